// The folder where a backup or a restore keeps its work while it runs
// (".vallora-copia-XXXXXX" beside the zip, ".vallora-ripristino-XXXXXX",
// ".vallora-importazione-XXXXXX" and ".vallora-modifica-XXXXXX" in the
// installation's folder). Its program keeps a file in it locked for as
// long as the folder is in use, so that any other program, on this computer
// or another one sharing the folder, tells a folder left by a program that
// was ended (killed, crashed, the power cut) from one in use, and removes
// the first kind only.
#pragma once

#include <QString>

class WorkFolder
{
public:
    // Makes a new folder in directory, named prefix and six random signs.
    WorkFolder(const QString &directory, const QString &prefix);
    // Removes the folder and all it holds, unless kept.
    ~WorkFolder();
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    // Whether the folder was made; else error() is the errno of why not.
    bool isValid() const { return !m_path.isEmpty(); }
    int error() const { return m_error; }
    QString path() const { return m_path; }
    // The folder's name, without the directory.
    QString name() const;
    QString filePath(const QString &relative) const;
    // Leaves the folder in place when this object goes: a note names it, and
    // whoever carries the note out removes it. Its lock still ends with the
    // program.
    void keep() { m_keep = true; }

    static QString backupPrefix();  // ".vallora-copia-"
    static QString restorePrefix(); // ".vallora-ripristino-"
    static QString importPrefix();  // ".vallora-importazione-"
    static QString changePrefix();  // ".vallora-modifica-": records changed as one
    // Whether name is one of these folders' names.
    static bool isWorkFolderName(const QString &name);

    // Removes a work folder: first renamed as one being removed, so that
    // a program ended half way through the removal leaves a folder the next
    // sweep removes without asking whose it was.
    static void remove(const QString &path);

    // Removes from directory every work folder whose program is gone,
    // except the one named keep (a note still needs it). A folder whose
    // lock file is missing is taken for gone only when older than a few
    // minutes: its program may be making it now.
    static void sweep(const QString &directory, const QString &keep = {});

private:
    QString m_path;
    int m_error = 0;
    int m_lock = -1;
    bool m_keep = false;
};
