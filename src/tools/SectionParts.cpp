#include "tools/SectionParts.h"

#include "platform/Fonts.h"
#include "platform/Palette.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace SectionParts {

void addHeading(QWidget *section, const QString &name, const QString &text)
{
    auto *heading = new QLabel(text, section);
    heading->setObjectName(u"tit"_s + name);
    heading->setGeometry(0, 0, kWidth, 30);
    heading->setFont(Fonts::arial(14, true));
    heading->setStyleSheet(u"color: %1;"_s.arg(Palette::CheckTitle.name()));
    HintLine::keepsHint(heading);
    WindowParts::addSteelBar(section, u"lin"_s + name, QRect(0, 32, kWidth, 4));
}

QLabel *addCaption(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(Fonts::verdana(10));
    label->setStyleSheet(u"color: %1;"_s.arg(Palette::CheckTitle.name()));
    HintLine::keepsHint(label);
    return label;
}

QFont inPixels(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

} // namespace SectionParts
