#pragma once

#include "kvdialog.h"
#include "warpmap.h"

#include <memory>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSlider;

// The brush's outline on the result view, in place of the mouse pointer: a
// circle of straight segments in alternating light and dark, so it shows on
// any picture.
class TBrushLayer
{
public:
    bool Visible() const { return m_visible; }
    QPoint Centre() const { return m_centre; }
    int Radius() const { return m_radius; }
    // Each returns the squares to redraw: the old one and the new one.
    QRegion SetVisible(bool visible);
    QRegion SetCentre(QPoint centre);
    QRegion SetRadius(int radius);
    void Paint(QPainter &painter) const;
    QRect Square() const;

private:
    bool m_visible = false;
    QPoint m_centre;
    int m_radius = 25;
};

// The picture under the brush, with the brush outline over it.
class TWarpView : public QWidget
{
    Q_OBJECT
public:
    TWarpView(TWarpMap *warp, QWidget *parent);
    TBrushLayer &Layer() { return m_layer; }
    void RedrawLayer(const QRegion &region);

signals:
    void pressed(QPoint point);
    void dragged(QPoint point);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    TWarpMap *m_warp;
    TBrushLayer m_layer;
};

// "Warp the picture": bends the designer's drawing with a circular brush.
// Construct with the drawing, exec, and after OK draw Result() over the
// drawing in blend mode (what was pulled in from beyond the edge is
// transparent and shows the drawing below).
class TWarpFrm : public TKVDialog
{
    Q_OBJECT
public:
    TWarpFrm(QWidget *parent, const QImage &drawing);
    ~TWarpFrm() override;

    // The warped picture, non-premultiplied ARGB, the drawing's size.
    QImage Result() const;
    TWarpMap &Warp() { return *m_warp; }

    // The controls, by their names.
    TWarpView *DstImg = nullptr;
    QGroupBox *ToolGroup = nullptr;
    QRadioButton *ToolButtons[4] = {};
    QPushButton *ResetBtn = nullptr;
    QSlider *SizeBar = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *OkBtn = nullptr;

    void ToolGroupClick(int index);
    void ResetBtnClick();
    void SizeBarChange(int value);

private:
    void brushDown(QPoint point);
    void brushMove(QPoint point);

    std::unique_ptr<TWarpMap> m_warp;
    QButtonGroup *m_tools = nullptr;
};
