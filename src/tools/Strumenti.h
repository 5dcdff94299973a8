// The tools window frmStrumenti: the program's service functions, one
// section each, chosen in the list on the left and shown on the right: the
// badges about to expire printed on A4 sheets, the archive check, the
// import of employees from a spreadsheet, the backup and restore of the
// installation's data, the employees' deadlines, and their personal data
// under the privacy law. The status line says what the section shown is
// for.
//
// The window is per use: created by the launcher's tools button, run
// modally and deleted when it closes. Its help window, the badge sheets and
// the records window are reached through the openers the program sets.
#pragma once

#include "platform/MaximisedWindow.h"
#include "tools/ArchiveCheckSection.h"
#include "tools/DeadlinesSection.h"
#include "tools/ExpiringBadgesSection.h"
#include "tools/ImportSection.h"

#include <QStringList>

#include <functional>

class BackupSection;
class PrivacySection;
class HintLine;
class QLabel;
class QListWidget;
class QStackedWidget;

class frmStrumenti : public MaximisedDialog
{
    Q_OBJECT

public:
    struct Openers
    {
        std::function<void(QWidget *parent, const QString &title, const QString &text)> help;
        BadgeSheetOpeners sheets;
        RecordOpener record; // a finding of the archive check, a badge's expiry
        DeadlineOpeners deadlines;
    };
    Openers &openers() { return m_openers; }

    explicit frmStrumenti(QWidget *parent);

    QListWidget *lstSezioni() const { return m_lstSezioni; }
    QStackedWidget *stkSezioni() const { return m_stkSezioni; }
    ExpiringBadgesSection *badges() const { return m_badges; }
    ArchiveCheckSection *archive() const { return m_archive; }
    BackupSection *backups() const { return m_backups; }
    ImportSection *importSection() const { return m_import; }
    DeadlinesSection *deadlines() const { return m_deadlines; }
    PrivacySection *privacy() const { return m_privacy; }
    QLabel *panInfo() const { return m_panInfo; }

    // Show step: the first section, its list read from the archive.
    void FormShow();

    void imgGuidaClick();
    void imgEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    // Back from the records window or another program: the list of
    // expiring badges follows the archive.
    void changeEvent(QEvent *event) override;

private:
    void buildHeading(QWidget *panel);
    void buildSections(QWidget *panel);
    void buildStatusBar(QWidget *panel);
    // The page of that line of lstSezioni, and what it is for in panInfo.
    void showSection(int row);

    Openers m_openers;
    HintLine *m_hintLine;
    QListWidget *m_lstSezioni = nullptr;
    QStackedWidget *m_stkSezioni = nullptr;
    ExpiringBadgesSection *m_badges = nullptr;
    ArchiveCheckSection *m_archive = nullptr;
    BackupSection *m_backups = nullptr;
    ImportSection *m_import = nullptr;
    DeadlinesSection *m_deadlines = nullptr;
    PrivacySection *m_privacy = nullptr;
    QLabel *m_panInfo = nullptr;
    QStringList m_abouts; // panInfo for each section, in their order
};
