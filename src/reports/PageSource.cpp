/*
 * The default sizeCode tests a page's paper against A4 in either orientation. blank gives a page
 * with only its paper and code set, and no items.
 */
#include "reports/PageSource.h"

namespace Report {

int PageSource::sizeCode(int index) const
{
    const QSizeF size = paper(index);
    // Taking min and max lets landscape A4 (297 × 210) match too; qFuzzyCompare absorbs rounding
    // in mm sizes.
    const bool a4 = qFuzzyCompare(qMin(size.width(), size.height()), 210.0) &&
                    qFuzzyCompare(qMax(size.width(), size.height()), 297.0);
    return a4 ? kPaperA4 : kPaperCustom;
}

PreparedPage PageSource::blank(int index) const
{
    PreparedPage page;
    page.paper = paper(index);
    page.sizeCode = sizeCode(index);
    return page;
}

} // namespace Report
