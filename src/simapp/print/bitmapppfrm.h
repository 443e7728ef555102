#pragma once

#include "printpreviewfrm.h"

// The print preview of the 3D view's picture: a margin of an eighth and a
// half of the page's width (its height in landscape) in all, the picture
// fitted into the rest and centred.
class TBitmapPPFrm : public TPrintPreviewFrm
{
    Q_OBJECT
public:
    using TPrintPreviewFrm::TPrintPreviewFrm;

protected:
    QSize PictureRoom(const QRect &page) const override;
    QString BusyText() const override;
};
