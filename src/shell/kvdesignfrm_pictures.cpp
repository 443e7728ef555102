#include "kvdesignfrm.h"

// Stand-ins until the colours dialog, the load-picture dialog and the
// picture panel are in: nothing is offered.
QWidget *TKVDesignFrm::createTexturePanel(QWidget *)
{
    return nullptr;
}

bool TKVDesignFrm::chooseColours(TKVColor &, TKVColor &, TKVColor &)
{
    return false;
}

QImage TKVDesignFrm::chooseSquare(const QString &)
{
    return QImage();
}

void TKVDesignFrm::setPanelDrawingHasContent(bool) {}

bool TKVDesignFrm::AddDrawingToMyPictures(QString *)
{
    return false;
}
