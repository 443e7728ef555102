#include "matppfrm.h"

#include "kvglobal.h"
#include "lanczos.h"

QSize TMatPPFrm::PictureRoom(const QRect &page) const
{
    const int m = roundHalfEven((Landscape() ? page.height() : page.width()) * 0.5 / 8.5);
    return QSize(page.width() - 2 * m, page.height() - 2 * m);
}

QString TMatPPFrm::BusyText() const
{
    return tr("Printer busy. Try again later.");
}

QImage TMatPPFrm::Fitted(const QSize &size) const
{
    // The mat's lines and marks stay sharp when it is made smaller.
    return LanczosResize(m_picture, size.width(), size.height());
}
