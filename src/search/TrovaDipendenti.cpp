#include "search/TrovaDipendenti.h"

#include "archive/ArchiveTexts.h"
#include "archive/ProgramDir.h"
#include "platform/CentredPanel.h"
#include "platform/Colors.h"
#include "platform/EnterCycle.h"
#include "platform/FocusHighlight.h"
#include "platform/Fonts.h"
#include "platform/GradientBackground.h"
#include "platform/Guarded.h"
#include "platform/LineList.h"
#include "platform/Platform.h"
#include "platform/WindowParts.h"
#include "reports/ReportLayout.h"
#include "reports/ReportOutput.h"
#include "reports/SummaryList.h"
#include "search/EmployeeSearch.h"
#include "search/QuickFind.h"
#include "search/SearchTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;
using namespace WindowParts;

namespace {

constexpr QSize kWindowSize(862, 560);
constexpr QSize kPanelSize(833, 529);
constexpr int kItemWidth = 1600;
const QColor kDarkCyan(0x00, 0x8B, 0x8B);
const QColor kCrimson(0xDC, 0x14, 0x3C);
const QColor kFieldsTop(0x96, 0xBA, 0xD7);

struct Filter
{
    const char16_t *name;
    QPoint at;
    const char16_t *highlight;
};
// In Enter order; the captions come from SearchTexts in the same order.
constexpr Filter kFilters[10] = {
    {u"txtDipendente", {144, 141}, u"effCampo01"},   {u"txtDataNasc", {488, 141}, u"effCampo02"},
    {u"txtCittadinanza", {144, 211}, u"effCampo09"}, {u"txtLuogoNasc", {488, 211}, u"effCampo10"},
    {u"txtCodFisc", {144, 281}, u"effCampo05"},      {u"txtLingue", {488, 281}, u"effCampo06"},
    {u"txtQualifica", {144, 351}, u"effCampo07"},    {u"txtReparto", {488, 351}, u"effCampo08"},
    {u"txtMansioni", {144, 421}, u"effCampo03"},     {u"txtNote", {488, 421}, u"effCampo04"},
};

// A decorative picture drawn from the program's own pieces: a fade from top
// to bottom, an icon of the resources on the left (or centred, without a
// text) and a text beside it.
QPixmap drawnPicture(QSize size, const QColor &top, const QColor &bottom, const QString &icon,
                     const QString &text = {}, const QColor &ink = Qt::black, const QFont &font = QFont())
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient fade(0, 0, 0, size.height());
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter.fillRect(picture.rect(), fade);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPixmap image(icon);
    int textLeft = 8;
    if (!image.isNull()) {
        const QSize room = text.isEmpty() ? size - QSize(4, 4) : QSize(size.height() - 4, size.height() - 4);
        image = image.scaled(room.boundedTo(image.size().expandedTo(room)), Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
        const int x = text.isEmpty() ? (size.width() - image.width()) / 2 : 6;
        painter.drawPixmap(x, (size.height() - image.height()) / 2, image);
        textLeft = x + image.width() + 10;
    }
    if (!text.isEmpty()) {
        painter.setPen(ink);
        painter.setFont(font);
        painter.drawText(QRect(textLeft, 0, size.width() - textLeft - 8, size.height()),
                         Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text);
    }
    return picture;
}

QLabel *addDrawnPicture(QWidget *parent, const QString &name, const QRect &geometry, const QPixmap &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setGeometry(geometry);
    return label;
}

QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
                 const QColor &colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(Fonts::verdana(10));
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    if (colour.isValid())
        label->setStyleSheet(u"color: %1;"_s.arg(colour.name()));
    return label;
}

} // namespace

frmTrovaDipendenti::frmTrovaDipendenti(QWidget *parent)
    : FixedDialog(parent, u"frmTrovaDipendenti"_s, SearchTexts::caption(), kWindowSize,
                  Placement::ScreenCentre),
      m_summaryList(SummaryList::listTemplate())
{
    auto *background = addBackground(this, u"bkgTrova"_s, Colors::SteelBlue, Colors::White);
    m_panAvvio = new CentredPanel(kPanelSize, background);
    m_panAvvio->setObjectName(u"panAvvio"_s);
    m_panContainer = new CentredPanel(kPanelSize, background);
    m_panContainer->setObjectName(u"panContainer"_s);
    buildFilterPanel();
    buildResultPanel();
    m_panContainer->hide();

    for (QPushButton *button : std::as_const(m_buttons)) {
        button->setCursor(Qt::PointingHandCursor);
        installEnterPresses(button);
    }
}

void frmTrovaDipendenti::buildFilterPanel()
{
    QWidget *panel = m_panAvvio;
    addSheet(panel, u"shpSpiega"_s, QRect(14, 12, 779, 69));
    addDrawnPicture(panel, u"imgSpiega"_s, QRect(18, 16, 771, 61),
                    drawnPicture(QSize(771, 61), Colors::White, Colors::White,
                                 u":/images/employees/cmdTrova.png"_s, SearchTexts::explanation(),
                                 QColor(0x1E, 0x3A, 0x57), Fonts::verdana(9)));
    addDrawnPicture(
        panel, u"imgTrova01"_s, QRect(24, 112, 98, 350),
        drawnPicture(QSize(98, 350), Colors::SteelBlue, Colors::White, u":/images/launcher/staff_app.png"_s));

    auto *fields = new GradientBackground(kFieldsTop, Colors::White, panel);
    fields->setObjectName(u"bkgCampi"_s);
    fields->setGeometry(132, 106, 688, 352);

    QList<QWidget *> cycle;
    for (int i = 0; i < 10; ++i) {
        const Filter &filter = kFilters[i];
        const QString name = QString::fromUtf16(filter.name);
        auto *caption = addLabel(panel, u"lbl"_s + name.mid(3), SearchTexts::filterCaption(i),
                                 QRect(filter.at.x(), filter.at.y() - 21, 320, 18), QColor());
        caption->setFont(Fonts::verdana(12));
        auto *field = new QLineEdit(panel);
        field->setObjectName(name);
        field->setFont(Fonts::verdana(12, true));
        field->setGeometry(QRect(filter.at, QSize(320, 22)));
        caption->setBuddy(field);
        FocusHighlight::attach(field, QRect(filter.at - QPoint(4, 4), QSize(328, 30)),
                               QString::fromUtf16(filter.highlight));
        m_filters.append(field);
        cycle.append(field);
    }
    installEnterCycle(cycle);

    m_lblAttendere =
        addLabel(panel, u"lblAttendere"_s, SearchTexts::waiting(), QRect(177, 494, 480, 22), kDarkCyan);
    m_lblAttendere->hide();
    m_lblConta = addLabel(panel, u"lblConta"_s, u"0"_s, QRect(0, 0, 40, 18), QColor());
    m_lblConta->hide();
    m_lblMemory = addLabel(panel, u"lblMemory"_s, QString(), QRect(0, 0, 80, 18), QColor());
    m_lblMemory->hide();

    auto *btnAnnulla = addCommand(panel, u"btnAnnulla"_s, SearchTexts::close(), QRect(8, 488, 150, 30));
    auto *btnCerca = addCommand(panel, u"btnCerca"_s, SearchTexts::search(), QRect(675, 488, 150, 30));
    setTabOrder(m_filters.last(), btnCerca);
    setTabOrder(btnCerca, btnAnnulla);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmTrovaDipendenti::btnChiudiClick);
    connect(btnCerca, &QPushButton::pressed, this, &frmTrovaDipendenti::btnCercaMouseDown);
    connect(btnCerca, &QPushButton::clicked, this, &frmTrovaDipendenti::btnCercaClick);
    m_buttons << btnAnnulla << btnCerca;
}

void frmTrovaDipendenti::buildResultPanel()
{
    QWidget *panel = m_panContainer;
    const QFont heading = Fonts::verdana(16, true);
    addDrawnPicture(panel, u"imgLogo"_s, QRect(8, 8, 817, 53),
                    drawnPicture(QSize(817, 53), Colors::SteelBlue, Colors::SteelBlue.lighter(160),
                                 u":/images/launcher/staff_app.png"_s, SearchTexts::banner(), Colors::White,
                                 heading));
    addDrawnPicture(panel, u"icoIstruzioni01"_s, QRect(8, 66, 645, 31),
                    drawnPicture(QSize(645, 31), Colors::White, QColor(0xE6, 0xEF, 0xF7),
                                 u":/images/reports/icoInf.png"_s, SearchTexts::instructions(),
                                 QColor(0x1E, 0x3A, 0x57), Fonts::verdana(10)));
    addSheet(panel, u"shpLente"_s, QRect(12, 108, 72, 49));
    addDrawnPicture(
        panel, u"imgLente"_s, QRect(16, 112, 64, 41),
        drawnPicture(QSize(64, 41), Colors::White, Colors::White, u":/images/employees/cmdTrova.png"_s));

    m_txtTrova = new QLineEdit(panel);
    m_txtTrova->setObjectName(u"txtTrova"_s);
    m_txtTrova->setFont(Fonts::verdana(12, true));
    m_txtTrova->setGeometry(112, 122, 593, 22);
    m_btnTrova = addCommand(panel, u"btnTrova"_s, SearchTexts::quickFind(), QRect(710, 117, 105, 30));
    installEnterMovesFocus(m_txtTrova, m_btnTrova);
    connect(m_btnTrova, &QPushButton::clicked, this, &frmTrovaDipendenti::btnTrovaClick);

    m_lstRecords = LineList::add(panel, u"lstRecords"_s, QRect(16, 176, 801, 273));
    m_lstRecords->viewport()->installEventFilter(this);

    addLabel(panel, u"lblRigo03"_s, SearchTexts::doubleClickHint(), QRect(16, 454, 801, 22), kCrimson,
             Qt::AlignCenter);
    m_lblTrovate = addLabel(panel, u"lblTrovate"_s, SearchTexts::count(0), QRect(168, 494, 497, 22),
                            kDarkCyan, Qt::AlignCenter);

    auto *btnChiudi = addCommand(panel, u"btnChiudi"_s, SearchTexts::close(), QRect(8, 488, 150, 30));
    auto *btnStampa = addCommand(panel, u"btnStampa"_s, SearchTexts::print(), QRect(675, 488, 150, 30));
    connect(btnChiudi, &QPushButton::clicked, this, &frmTrovaDipendenti::btnChiudiClick);
    connect(btnStampa, &QPushButton::clicked, this, &frmTrovaDipendenti::btnStampaClick);
    setTabOrder(m_txtTrova, m_btnTrova);
    setTabOrder(m_btnTrova, m_lstRecords);
    setTabOrder(m_lstRecords, btnStampa);
    setTabOrder(btnStampa, btnChiudi);
    m_buttons << m_btnTrova << btnChiudi << btnStampa;
}

void frmTrovaDipendenti::setMemory(const QString &memory)
{
    m_lblMemory->setText(memory);
}

void frmTrovaDipendenti::btnCercaMouseDown()
{
    m_lblAttendere->show();
    m_lblAttendere->repaint(); // seen while the search runs
}

void frmTrovaDipendenti::btnCercaClick()
{
    EmployeeSearch::Filters filters;
    for (int i = 0; i < 10; ++i)
        filters[size_t(i)] = m_filters[i]->text();
    m_lblConta->setText(QString::number(EmployeeSearch::givenCount(filters)));
    m_lstRecords->clear();
    m_lines.clear();

    EmployeeSearch::Result result = EmployeeSearch::search(DataFiles::archive(), filters);
    m_lblAttendere->hide();
    if (!result.ok) {
        Messages::plain(this, ArchiveTexts::accessError());
        return;
    }
    m_lines = std::move(result.lines);
    // Long lines scroll sideways: every line is at least 1600 units wide.
    LineList::setLines(m_lstRecords, m_lines, kItemWidth);

    m_lblTrovate->setText(SearchTexts::count(m_lines.size()));
    m_panContainer->show();
    m_panAvvio->hide();
    m_txtTrova->clear();
    m_txtTrova->setFocus();
}

void frmTrovaDipendenti::btnTrovaClick()
{
    const int selected = m_lstRecords->currentRow();
    const QuickFind::Step step = QuickFind::step(m_lines, selected, m_lastFind, m_txtTrova->text());
    if (!step.applicable) {
        Messages::plain(this, SearchTexts::quickFindNotApplicable());
        return;
    }
    m_lastFind = step.lastText;
    LineList::select(m_lstRecords, step.selected);
}

void frmTrovaDipendenti::lstRecordsDblClick()
{
    const QList<QListWidgetItem *> selected = m_lstRecords->selectedItems();
    if (!selected.isEmpty()) {
        const EmployeeSearch::Choice choice =
            EmployeeSearch::choose(DataFiles::archive(), selected.first()->text());
        // A read failure part of the way keeps the last record found before
        // it, as if the records had been loaded one by one.
        if (choice.number > 0 && m_lblMemory->text().trimmed() == kMemoryRecords && m_target)
            m_target(choice.record, choice.number);
    }
    closeWindow();
}

void frmTrovaDipendenti::btnStampaClick()
{
    SummaryList::fill(m_summaryList, SearchTexts::printTitle(), m_lines);
    printReport(this, m_summaryList);
}

void frmTrovaDipendenti::done(int result)
{
    m_lstRecords->clear();
    m_lines.clear();
    m_lblAttendere->hide();
    FixedDialog::done(result);
}

void frmTrovaDipendenti::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_lastFind.clear();
    m_lstRecords->setCurrentRow(0);
    m_txtTrova->clear();
    m_lblAttendere->hide();
    if (m_panAvvio->isVisible())
        m_filters.first()->setFocus();
}

bool frmTrovaDipendenti::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_lstRecords->viewport()) {
        guarded([this] { lstRecordsDblClick(); });
        return true;
    }
    return FixedDialog::eventFilter(watched, event);
}
