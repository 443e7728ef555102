/*
 * Takes one combined margin off both dimensions of the page: a portrait page 850 wide loses 100.
 */
#include "bitmapppfrm.h"

#include "kvglobal.h"

QSize TBitmapPPFrm::PictureRoom(const QRect &page) const
{
    const int m = roundHalfEven((Landscape() ? page.height() : page.width()) / 8.5);
    return QSize(page.width() - m, page.height() - m);
}

QString TBitmapPPFrm::BusyText() const
{
    return tr("Printer busy... Please try again later.");
}
