// The small INI files beside the program (unins000.dll, Vallora.ini,
// Tesserini.ini): "[Section]" lines, then "Key=Value" lines. Reading never
// fails: a missing file, section or key gives the empty text. Writing one key
// changes that one line (or adds it, its section, or the file) and keeps every
// other line as it was. Section and key names match without regard to the
// case of a–z, as on the systems these files come from; blanks inside names
// ("Margini Stampa") are part of the name.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <QStringList>

#include <functional>
#include <optional>

class IniFile
{
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }

    // Reads the file afresh at each call.
    QString value(const QString &section, const QString &key) const;
    // The value only where the file was read whole and holds the key;
    // nothing for a file that is missing or cannot be read, or a missing
    // section or key. For a file that must be there whole.
    std::optional<QString> find(const QString &section, const QString &key) const;
    // Writes the file in place of the old one only once the new content is
    // complete: a failed write leaves the earlier file untouched.
    bool setValue(const QString &section, const QString &key, const QString &value);
    // Several keys changed as one: read once, written once in place of the
    // old file, under one lock, so that another program's change never comes
    // between them and a failure leaves every one of them as it was.
    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };
    bool setValues(const QList<Entry> &entries);
    // Any change of the content made as one, in the same way: edit is handed
    // the file as it stands under the lock and returns the new content.
    bool change(const std::function<QByteArray(const QByteArray &)> &edit);
    // The whole file as read under the lock (empty when missing or
    // unreadable), for reading several keys of one state with valueIn().
    QByteArray content() const;
    // Why the last setValue or setValues failed: the file and the system's
    // reason.
    QString errorString() const { return m_error; }

    // The same on file contents, for callers and tests that hold the bytes.
    static QString valueIn(const QByteArray &content, const QString &section, const QString &key);
    static std::optional<QString> findIn(const QByteArray &content, const QString &section,
                                         const QString &key);
    static QByteArray withValue(const QByteArray &content, const QString &section, const QString &key,
                                const QString &value);
    // The names of the sections, in file order, each once (the first line
    // of a name counts, as for reading).
    static QStringList sectionsIn(const QByteArray &content);
    // The content without the section's lines (its header to the next
    // section), every other line kept.
    static QByteArray withoutSection(const QByteArray &content, const QString &section);

private:
    // The file's bytes as read under the lock; whole (when asked) tells
    // whether it was opened and read to its end.
    QByteArray read(bool *whole) const;

    QString m_path;
    QString m_error;
};
