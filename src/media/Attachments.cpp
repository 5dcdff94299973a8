#include "media/Attachments.h"

#include "archive/EmployeeRecord.h"
#include "archive/ProgramDir.h"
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

bool copyFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(chunk.data(), kChunk);
        if (read < 0) {
            out.cancelWriting();
            return false;
        }
        if (read == 0)
            break;
        if (out.write(chunk.constData(), read) != read)
            return false;
    }
    // A write that fails while the buffer is flushed must not reach
    // commit(), which would put the short copy in place.
    return out.flush() && out.commit();
}

} // namespace Attachments
