#pragma once

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

// The look both programs draw with: Fusion, with a frame a child sees round
// whatever has the keyboard. Fusion's own focus mark is a faint one-pixel line
// shown only after a key moved the focus; here every focused button, tool
// button, check box, tab, list and page gets a frame `FrameWidth` pixels wide
// in the palette's highlight colour (see FrameColour), so the skins' colours
// carry it. The 3D
// views draw their own.
class TFocusFrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    static constexpr int FrameWidth = 3;

    // The frame's colour in `palette`: its highlight, made dark or light
    // enough to stand out against its window.
    static QColor FrameColour(const QPalette &palette);

    // Over a new Fusion style, owned by this style.
    TFocusFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
