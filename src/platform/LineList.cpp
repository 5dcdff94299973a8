#include "platform/LineList.h"

#include "platform/Fonts.h"
#include "platform/Palette.h"

#include <QAbstractListModel>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QThreadPool>

#include <utility>

using namespace Qt::StringLiterals;

class LineListModel : public QAbstractListModel
{
public:
    static constexpr qsizetype kReleasedAside = 1000;

    using QAbstractListModel::QAbstractListModel;

    void setLines(QStringList lines, QSize lineSize)
    {
        beginResetModel();
        QStringList old = std::exchange(m_lines, std::move(lines));
        m_lineSize = lineSize;
        endResetModel();
        // Freeing a whole archive's lines would hold the window up for
        // milliseconds (a double-click closes it, after a search the next
        // lines are waiting to be shown): a large list goes on a worker.
        if (old.size() >= kReleasedAside)
            QThreadPool::globalInstance()->start([old = std::move(old)]() mutable { old = QStringList(); });
    }
    const QStringList &lines() const { return m_lines; }
    QSize lineSize() const { return m_lineSize; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_lines.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_lines.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_lines.at(index.row());
        if (role == Qt::SizeHintRole)
            return m_lineSize;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }

private:
    QStringList m_lines;
    QSize m_lineSize;
};

namespace {

// The desktop's own style may draw a scroll bar's thumb lighter than its
// track (Fusion does): a list shown from its first column then looks
// scrolled to its far end, the track read as the thumb. The lists' bars keep
// the style's arrows and sizes but show a light track and a grey thumb, as
// the office programs their users know.
class ScrollBarStyle : public QProxyStyle
{
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar || bar->minimum == bar->maximum)
            return;
        const QRect track = subControlRect(control, option, SC_ScrollBarGroove, widget);
        const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
        painter->save();
        painter->fillRect(track, Palette::PaleGrey);
        const bool pressed = (bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider);
        const bool hovered = (bar->state & State_MouseOver) && (bar->activeSubControls & SC_ScrollBarSlider);
        const QColor fill = pressed   ? Palette::ScrollThumbPressed
                            : hovered ? Palette::ScrollThumbHovered
                                      : Palette::ScrollThumb;
        const QRect inner =
            bar->orientation == Qt::Horizontal ? thumb.adjusted(0, 3, 0, -3) : thumb.adjusted(3, 0, -3, 0);
        painter->fillRect(inner, fill);
        painter->restore();
    }
};

} // namespace

LineList::LineList(QWidget *parent) : QListView(parent), m_model(new LineListModel(this))
{
    auto *barStyle = new ScrollBarStyle;
    barStyle->setParent(this);
    horizontalScrollBar()->setStyle(barStyle);
    verticalScrollBar()->setStyle(barStyle);
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The lines' own font and colour, whatever the style says.
    setFont(Fonts::courierNew(12));
    setStyleSheet(
        u"QListView { color: %1; background: %2; }"_s.arg(Palette::Black.name(), Palette::White.name()));
}

void LineList::setLines(QStringList lines, int minimumWidth)
{
    // In a font of fixed pitch the longest line is the widest, and only it
    // is measured.
    const QFontMetrics metrics(font());
    const bool fixedPitch = QFontInfo(font()).fixedPitch();
    qsizetype longest = -1;
    int width = minimumWidth;
    for (const QString &line : std::as_const(lines)) {
        if (fixedPitch && line.size() <= longest)
            continue;
        longest = line.size();
        width = std::max(width, metrics.horizontalAdvance(line) + 8);
    }
    m_model->setLines(std::move(lines), QSize(width, metrics.height() + 2));
    horizontalScrollBar()->setValue(0);
}

const QStringList &LineList::lines() const
{
    return m_model->lines();
}

int LineList::lineWidth() const
{
    return m_model->lineSize().width();
}

int LineList::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void LineList::setCurrentRow(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    if (!index.isValid()) {
        setCurrentIndex({});
        return;
    }
    setCurrentIndex(index);
    scrollTo(index);
}

int LineList::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}
