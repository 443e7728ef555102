#pragma once

#include "printpreviewfrm.h"

// The print preview of the printed mat: half the 3D view preview's margin
// on every side, the picture resampled into the rest and centred.
class TMatPPFrm : public TPrintPreviewFrm
{
    Q_OBJECT
public:
    using TPrintPreviewFrm::TPrintPreviewFrm;

protected:
    QSize PictureRoom(const QRect &page) const override;
    QString BusyText() const override;
    QImage Fitted(const QSize &size) const override;
};
