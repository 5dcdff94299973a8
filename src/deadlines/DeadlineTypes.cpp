#include "deadlines/DeadlineTypes.h"

#include "archive/ArchiveTexts.h"
#include "archive/IniFile.h"
#include "archive/ProgramDir.h"
#include "archive/TextRules.h"
#include "deadlines/DeadlineTexts.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString kMonths = u"Mesi"_s;
const QString kWarning = u"Preavviso"_s;
// The section of the calendar's identifier: no type may take its name.
const QString kCalendar = u"Calendario"_s;
const QString kId = u"Id"_s;

// A whole number from low to high, nothing for anything else.
std::optional<int> number(const QString &text, int low, int high)
{
    bool ok = false;
    const int value = TextRules::trimmed(text).toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The content with a section for each type.
QByteArray withTypes(QByteArray content, const std::vector<DeadlineType> &types)
{
    for (const DeadlineType &type : types) {
        const QString name = TextRules::trimmed(type.name);
        content = IniFile::withValue(content, name, kMonths,
                                     type.months ? QString::number(*type.months) : QString());
        content = IniFile::withValue(content, name, kWarning, QString::number(type.warningDays));
    }
    return content;
}

} // namespace

const DeadlineType *DeadlineTypeTable::find(const QString &name) const
{
    for (const DeadlineType &type : types) {
        if (TextRules::equalsCaseFolded(type.name, TextRules::trimmedView(name)))
            return &type;
    }
    return nullptr;
}

int DeadlineTypeTable::warningDays(const QString &name) const
{
    const DeadlineType *type = find(name);
    return type ? type->warningDays : DeadlineTypes::kDefaultWarningDays;
}

namespace DeadlineTypes {

std::vector<DeadlineType> delivered()
{
    // Common values, not the law's: how often a visit or a refresher is due
    // depends on the risks of each job, as the company's doctor and safety
    // officer decide them. The user changes them in the table.
    return {
        {u"Visita medica"_s, 12, 30},
        {u"Formazione generale"_s, std::nullopt, 30},
        {u"Formazione specifica"_s, 60, 60},
        {u"Aggiornamento formazione"_s, 60, 60},
        {u"Primo soccorso"_s, 36, 60},
        {u"Antincendio"_s, 60, 60},
        {u"Preposto"_s, 24, 60},
        {u"Carrello elevatore"_s, 60, 60},
        {u"Patente"_s, std::nullopt, 60},
        {u"Permesso di soggiorno"_s, std::nullopt, 60},
        {u"Documento d'identità"_s, std::nullopt, 30},
        {u"Contratto a termine"_s, std::nullopt, 30},
    };
}

DeadlineTypeTable read(const QString &dataFolder)
{
    const QString path = DataFiles::deadlineTypes(dataFolder);
    DeadlineTypeTable table;
    if (!QFileInfo::exists(path)) {
        table.types = delivered();
        table.delivered = true;
        return table;
    }
    const QByteArray content = IniFile(path).content();
    for (const QString &section : IniFile::sectionsIn(content)) {
        if (section.isEmpty() || TextRules::equalsCaseFolded(section, kCalendar))
            continue;
        DeadlineType type;
        type.name = section;
        type.months = number(IniFile::valueIn(content, section, kMonths), 1, kMaxMonths);
        type.warningDays = number(IniFile::valueIn(content, section, kWarning), 0, kMaxWarningDays)
                               .value_or(kDefaultWarningDays);
        table.types.push_back(std::move(type));
    }
    return table;
}

Failure write(const QString &dataFolder, const std::vector<DeadlineType> &types)
{
    QSet<QString> names;
    for (const DeadlineType &type : types) {
        const QString name = TextRules::trimmed(type.name);
        if (name.isEmpty())
            return {DeadlineTexts::blankType(), u"a type without a name"_s};
        // The name heads its section of the file.
        if (name.contains(u'[') || name.contains(u']'))
            return {DeadlineTexts::bracketsInType(name), name + u": brackets"_s};
        // The badges are listed under a type of their own.
        if (TextRules::equalsCaseFolded(name, kCalendar) ||
            TextRules::equalsCaseFolded(name, DeadlineTexts::badgeType()))
            return {DeadlineTexts::reservedType(name), name + u": reserved"_s};
        const QString key = TextRules::toLowerAscii(name);
        if (names.contains(key))
            return {DeadlineTexts::duplicateType(name), name + u": twice"_s};
        names.insert(key);
    }
    IniFile file(DataFiles::deadlineTypes(dataFolder));
    const bool written = file.change([&](const QByteArray &old) {
        // The types go whole; what else the file holds stays.
        QByteArray content = old;
        for (const QString &section : IniFile::sectionsIn(old)) {
            if (!TextRules::equalsCaseFolded(section, kCalendar))
                content = IniFile::withoutSection(content, section);
        }
        return withTypes(content, types);
    });
    if (!written)
        return {DeadlineTexts::typesNotWritten(file.errorString()), file.errorString()};
    return {};
}

Identifier calendarId(const QString &dataFolder)
{
    const QString path = DataFiles::deadlineTypes(dataFolder);
    Identifier made;
    IniFile file(path);
    // Made under the lock from a fresh read, so that two programs making
    // one at once end with the same.
    const bool written = file.change([&](const QByteArray &old) {
        made.id = IniFile::valueIn(old, kCalendar, kId);
        if (!made.id.isEmpty())
            return old;
        QRandomGenerator *random = QRandomGenerator::system();
        made.id = u"%1%2"_s.arg(qulonglong(random->generate64()), 16, 16, QChar(u'0'))
                      .arg(qulonglong(random->generate64()), 16, 16, QChar(u'0'));
        QByteArray content = old;
        // A new file starts with the delivered table, which then stays.
        if (old.isEmpty() && !QFileInfo::exists(path))
            content = withTypes(content, delivered());
        return IniFile::withValue(content, kCalendar, kId, made.id);
    });
    if (!written)
        made = {QString(), {DeadlineTexts::typesNotWritten(file.errorString()), file.errorString()}};
    return made;
}

QDate expiryAfter(QDate done, int months)
{
    // addMonths keeps the day where the month has it, else takes the last.
    return done.addMonths(months);
}

} // namespace DeadlineTypes
