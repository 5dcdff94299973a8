// What the tests of the records window share: a temporary program
// directory, the scripted platform and the window itself, shown with its
// whole panel in view and the mouse away from it.
#pragma once

#include "employees/Dipendenti.h"
#include "platform/PhotoView.h"
#include "platform/PictureButton.h"
#include "support/FakePlatform.h"
#include "support/RecordsWindowControls.h"
#include "support/TempProgramDir.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QTest>

#include <memory>

class RecordsWindowTest : public QObject
{
protected:
    void openWindow()
    {
        m_dir = std::make_unique<TempProgramDir>();
        m_platform = std::make_unique<FakePlatform>();
        // The mouse away from where the window will be: no command under it.
        QCursor::setPos(QPoint(2000, 1500));
        m_window = std::make_unique<frmDipendenti>();
        // The whole panel in view on the test screen.
        m_window->setWindowState(Qt::WindowNoState);
        m_window->setGeometry(0, 0, 996, 692);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void closeWindow()
    {
        m_window.reset();
        m_platform.reset();
        m_dir.reset();
    }

    void click(const QString &name)
    {
        auto *button = m_window->findChild<PictureButton *>(name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QLineEdit *edit(EmployeeField field) const { return RecordsWindowControls::field(m_window.get(), field); }
    QLabel *attachmentLabel(EmployeeField field) const
    {
        return RecordsWindowControls::attachmentLabel(m_window.get(), field);
    }
    QLabel *lblPosizione() const { return RecordsWindowControls::lblPosizione(m_window.get()); }
    PhotoView *imgFoto() const { return RecordsWindowControls::imgFoto(m_window.get()); }
    PhotoView *imgBianco() const { return RecordsWindowControls::imgBianco(m_window.get()); }
    QLabel *panInfo() const { return RecordsWindowControls::panInfo(m_window.get()); }
    QString position() const { return lblPosizione()->text(); }
    bool showsPlaceholder() const { return imgFoto()->picture() == imgBianco()->picture(); }

    std::unique_ptr<TempProgramDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<frmDipendenti> m_window;
};
