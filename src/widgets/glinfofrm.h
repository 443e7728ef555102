#pragma once

#include "kvdialog.h"

class QLabel;
class TGLView;
class QPushButton;

// Shows what OpenGL the 3D view draws with: vendor, graphics card, whether the
// drawing is done in hardware, and the version. Both programs use it.
class TGLInfoFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TGLInfoFrm(QWidget *parent = nullptr);

    // Reads the facts from the view's rendering context. Without a context
    // (a view never shown) every value stays "???".
    void FillGLInfo(TGLView *view);
    // Fills the values from facts read elsewhere.
    void FillGLInfo(const QString &vendor, const QString &renderer, const QString &version);

    // "Generic Software Driver" for Mesa's software renderers (llvmpipe,
    // softpipe, swrast), "Installable Client Driver" for anything else.
    static QString AccelerationText(const QString &renderer);
    // The web site the logo opens.
    static QString SceneLibrarySite();

    QLabel *VendorLabel = nullptr;
    QLabel *RendererLabel = nullptr;
    QLabel *AccLabel = nullptr;
    QLabel *VersionLabel = nullptr;
    QLabel *LogoLabel = nullptr;
    QPushButton *CloseBtn = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
