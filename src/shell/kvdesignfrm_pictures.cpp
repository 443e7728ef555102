// The designer's side of its dialogs and of the picture panel.
#include "kvdesignfrm.h"

#include "kvcolorfrm.h"
#include "loadpicfrm.h"
#include "texturepanel.h"

#include <QMessageBox>

// The panel is built with the three folders and only sends requests; this window carries them out
// on its own drawing and robot.
QWidget *TKVDesignFrm::createTexturePanel(QWidget *parent)
{
    TTexturePanelOptions options;
    options.ShippedFolder = m_folders.RobotTextureFolder;
    options.UserFolder = m_folders.UserFolder;
    options.LegacyTextureFolder = m_folders.LegacyTextureFolder;
    TexturePanel = new TTexturePanel(options, parent);
    connect(TexturePanel, &TTexturePanel::addToDrawingRequested, this, &TKVDesignFrm::AddToDrawing);
    connect(TexturePanel, &TTexturePanel::addToKivoRequested, this, &TKVDesignFrm::AddToKivo);
    connect(TexturePanel, &TTexturePanel::addFromDrawingRequested, this, [this]() {
        QString error;
        if (!AddDrawingToMyPictures(&error))
            showError(error);
    });
    return TexturePanel;
}

// The three colours go in as the dialog's starting values and are written back only on OK, so
// after false the caller still holds what it passed.
bool TKVDesignFrm::chooseColours(TKVColor &body, TKVColor &stripe, TKVColor &head)
{
    TKVColorFrm dialog(this);
    dialog.SetColors(kvToQColor(body), kvToQColor(stripe), kvToQColor(head));
    if (dialog.exec() != mrOk)
        return false;
    body = kvFromQColor(dialog.BodyColor());
    stripe = kvFromQColor(dialog.StripeColor());
    head = kvFromQColor(dialog.HeadColor());
    return true;
}

// A null image means a failed load, already reported here, or a cancelled dialog, so the caller
// need not show a message of its own.
QImage TKVDesignFrm::chooseSquare(const QString &file)
{
    TLoadPicFrm dialog(this, file);
    if (!dialog.Loaded()) {
        showError(dialog.ErrorText());
        return QImage();
    }
    if (dialog.exec() != mrOk)
        return QImage();
    return dialog.Picture();
}

bool TKVDesignFrm::AddDrawingToMyPictures(QString *error)
{
    if (!TexturePanel || !TexturePanel->AddDrawingToMyPictures(m_design.Drawing().Picture(), error))
        return false;
    // Reached only when the panel took the picture; a failed add leaves the drawing's unsaved flag
    // as it was.
    m_design.DrawingKept();
    return true;
}
