// Any window of the program on screen for a test: a persistent window
// shown, a per-use window opened through the registry by the launcher, or
// the preview of an employee sheet with all its buttons.
#pragma once

#include "ShellFixture.h"

#include "reports/EmployeeSheet.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreview.h"
#include "support/SampleEmployees.h"

#include <QDialog>

#include <functional>

// The preview window of the printouts, which no other window registers.
inline const QString kPreview = QStringLiteral("ReportPreview");

// Runs look(window) on the window of that name, on screen: a persistent
// window shown, a per-use window opened through the registry by the
// launcher (look runs while it is up), or the preview of an employee sheet.
inline void withWindow(ShellFixture &shell, const QString &name, const std::function<void(QWidget *)> &look)
{
    QWidget *launcher = shell.window(QStringLiteral("frmAvvio"));
    if (name == kPreview) {
        Report::Template sheet = EmployeeSheet::sheetTemplate();
        // Every button a preview can offer, those of the longer lists too.
        sheet.preview.buttons = Report::PreviewButton::All;
        EmployeeSheet::fill(sheet, SampleEmployees::complete(), QImage());
        ReportPreview preview(launcher, *Report::prepare(sheet, QDate(2026, 3, 15)), sheet.preview,
                              sheet.print);
        preview.show();
        look(&preview);
    } else if (shell.windows.isPersistent(name)) {
        QWidget *window = shell.window(name);
        window->show();
        look(window);
    } else {
        shell.platform.queueModal([&](QDialog *dialog) {
            look(dialog);
            return int(QDialog::Rejected);
        });
        QVERIFY(shell.windows.openRegistered(name, launcher));
        QCOMPARE(shell.platform.modalDriven, QStringList{name});
    }
}
