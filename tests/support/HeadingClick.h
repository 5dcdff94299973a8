// A mouse click on a column heading of a list, as the user sorts it.
#pragma once

#include <QHeaderView>
#include <QTest>

inline void clickHeading(QHeaderView *header, int section)
{
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}
