#include "media/Attachments.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
#include "archive/SaveFile.h"
#include "archive/SystemError.h"
#include "archive/TextRules.h"
#include "archive/Windows1252.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace Attachments {

namespace {

constexpr qsizetype kChunk = 1 << 20;
// An extension longer than this is no extension worth keeping whole.
constexpr qsizetype kLongestExtension = 16;

bool isFolderPart(char32_t c)
{
    return c == u'/' || c == u'\\' || c == u':';
}

// Characters that no file name on any desktop may hold, or that the record
// would store as another character.
bool isUnstorable(char32_t c)
{
    if (c < 32 || (c >= 0x7F && c <= 0x9F) || isFolderPart(c))
        return true;
    if (c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|')
        return true;
    return Windows1252::toByte(c) < 0;
}

} // namespace

int nameWidth()
{
    return kEmployeeLayout.width(int(EmployeeField::File01));
}

bool isBareName(QStringView name)
{
    const QStringView bare = TextRules::trimmedView(name);
    if (bare.isEmpty() || bare == u"." || bare == u"..")
        return false;
    for (QChar c : bare) {
        if (isFolderPart(c.unicode()))
            return false;
    }
    return true;
}

QString filePath(QStringView name)
{
    if (!isBareName(name))
        return {};
    return DataFiles::attachmentsDirectory() + u'/' + TextRules::trimmed(name);
}

QString storableName(QStringView chosen)
{
    QString name;
    for (char32_t c : QStringView(TextRules::trimmedView(chosen)).toUcs4())
        name += isUnstorable(c) ? u"_"_s : QString::fromUcs4(&c, 1);
    // One byte a character in the record, now that each has its own byte.
    const qsizetype width = nameWidth();
    if (name.size() > width) {
        const qsizetype dot = name.lastIndexOf(u'.');
        const bool hasExtension = dot > 0 && name.size() - dot <= kLongestExtension;
        const QString extension = hasExtension ? name.mid(dot) : QString();
        name = TextRules::trimmed(QStringView(name).left(width - extension.size())) + extension;
    }
    name = TextRules::trimmed(name);
    return isBareName(name) ? name : QString();
}

bool copyFile(const QString &source, const QString &target, QString *error)
{
    const auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(SystemError::onFile(in));
    // Without a commit the temporary file is removed.
    QSaveFile out(target);
    // Unbuffered, so that a write that fails (a full disk, a size limit)
    // fails at once with its reason.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(SystemError::onFile(out));
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(chunk.data(), kChunk);
        if (read < 0)
            return failed(SystemError::onFile(in));
        if (read == 0)
            break;
        if (!SaveFile::writeAll(out, QByteArrayView(chunk).first(read)))
            return failed(SystemError::onFile(out));
    }
    if (!out.commit())
        return failed(SystemError::onFile(out));
    return true;
}

} // namespace Attachments
