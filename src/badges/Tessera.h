// The badge window frmTessera: an enlarged badge whose company part (name,
// two detail lines, annotations, logo) comes from the company data and is
// edited by clicking it, and whose employee part (name, department,
// qualification, dates, photo) is filled from the archive with the four
// record arrows or through the import window. From here the badge is
// previewed or printed.
//
// The window is persistent: created once, shown from the launcher (every
// showing starts from a cleared badge and freshly read company data and
// logo) and hidden again when it is left, once the company data and the
// logo are stored; then it emits closed(). The per-use windows it opens are
// reached through the openers the program sets.
#pragma once

#include "archive/EmployeeRecord.h"
#include "badges/BadgeSettings.h"
#include "badges/BadgeTemplate.h"
#include "platform/MaximisedWindow.h"

#include <QImage>
#include <QKeySequence>

#include <functional>

class ClickableLabel;
class HintLine;
class PhotoView;
class PictureButton;
class QLabel;

class frmTessera : public MaximisedWindow
{
    Q_OBJECT

public:
    // The memory label the badge's per-use windows are given.
    static constexpr QStringView kMemory = u"tessera";

    struct Openers
    {
        using Window = std::function<void(frmTessera &window)>;
        Window importer;    // its pick calls showImported()
        Window companyData; // its fields get companyTexts(); Apply calls setCompanyTexts()
        Window preview;     // reads content()
        Window print;       // reads content()
        std::function<void(QWidget *parent, const QString &title, const QString &text)> help;
    };
    Openers &openers() { return m_openers; }

    frmTessera();

    // The badge as the preview and print windows take it: the nine texts
    // and the two pictures.
    BadgeTemplate::Content content() const;
    // The four company labels, trimmed, in the order of CompanyData::Texts.
    CompanyData::Texts companyTexts() const;
    // What the company data dialog applies: the labels take the texts as
    // they are, empty ones included.
    void setCompanyTexts(const CompanyData::Texts &texts);
    // An employee chosen in the import window: the five labels, the
    // position and the photo; nothing else changes.
    void showImported(const EmployeeRecord &record, qint64 number);

    QLabel *lblPosizione() const { return m_lblPosizione; }
    QLabel *panInfo() const { return m_panInfo; }
    PhotoView *imgFoto() const { return m_imgFoto; }
    PhotoView *imgLogo() const { return m_imgLogo; }

    // The commands.
    void cmdNuovoClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void imgLogoClick();
    void companyClick();
    void btnCancFotoClick();
    void btnCancLogoClick();
    void imgGuidaClick();
    void imgEsciClick();

Q_SIGNALS:
    // The window was left and its data stored: the launcher comes back.
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildCommands(QWidget *panel);
    void buildWorkArea(QWidget *panel);
    void buildBadge(QWidget *panel);
    void buildBottom(QWidget *panel);
    // A picture command of the window, its key from the window's table; the
    // arrows, added without a click, are wired by RecordSteps::wire.
    PictureButton *addCommand(QWidget *panel, const QString &name, const QString &resource,
                              const QRect &geometry, void (frmTessera::*click)());
    QLabel *addBadgeLabel(QWidget *panel, const QString &name, const QRect &geometry, int pixels, bool bold,
                          const QColor &colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // What the labels and pictures show of a badge built by BadgeContent.
    void showCompany(const BadgeTemplate::Content &content);
    void showEmployee(const BadgeTemplate::Content &content);
    void clearBadge();
    // The company data and the logo, with their placeholders.
    void readCompanyData();
    void saveLogo();
    // Writes the company data and stores the logo; false, after the general
    // error report, when the company data cannot be written.
    bool storeOnLeaving();
    void showRecord(const EmployeeRecord &record, qint64 number);
    // The photo of the record lblPosizione names; null when it has none.
    QImage recordPhoto() const;
    void openWindow(const Openers::Window &opener);

    Openers m_openers;
    HintLine *m_hintLine;
    std::array<QLabel *, 4> m_company{};  // in the order of CompanyData::Texts
    std::array<QLabel *, 5> m_employee{}; // txtTesserato ... txtDataScade
    QLabel *m_lblPosizione = nullptr;
    QLabel *m_panInfo = nullptr;
    PhotoView *m_imgFoto = nullptr;
    PhotoView *m_imgLogo = nullptr;
    PhotoView *m_blankPhoto = nullptr;      // hidden imgBianco: the photo of a record without one
    PhotoView *m_logoPlaceholder = nullptr; // hidden imgBlank: the logo box before a logo is chosen
    PhotoView *m_whitePicture = nullptr;    // hidden imgPuntino: plain white, shown while clearing
    bool m_leaving = false;
};
