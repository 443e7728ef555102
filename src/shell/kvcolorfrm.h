#pragma once

#include "kvdialog.h"

#include <QColor>
#include <QToolButton>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class TKVColorPalette;
class TKVRobotSidePic;

// A button that shows one of the robot's colours as a swatch and drops down
// the colours dialog's menu when pressed.
class TKVSwatchButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TKVSwatchButton(QWidget *parent = nullptr);
    QColor Color() const { return m_color; }
    void SetColor(const QColor &color);

    QSize sizeHint() const override { return QSize(46, 32); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor m_color;
};

// "Change Kivo's colours": a side picture of the robot with a button under
// its body, one stripe and its head. Each button drops down one shared menu
// (the default colour, a palette, "More colours") that sets the colour of
// the part whose button was pressed last. The caller sets the three colours,
// shows the dialog and reads them back after OK.
class TKVColorFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TKVColorFrm(QWidget *parent = nullptr);

    void SetColors(QColor body, QColor stripe, QColor head);
    QColor BodyColor() const { return m_colors[0]; }
    QColor StripeColor() const { return m_colors[1]; }
    QColor HeadColor() const { return m_colors[2]; }

    // Asks for any colour for "More colours", starting from the part's
    // current one; an invalid colour means the user changed their mind. The
    // system colour dialog unless set (tests answer it themselves).
    void SetMoreColoursChooser(std::function<QColor(const QColor &current)> chooser);

    // The part the menu acts on: 0 body, 1 stripes, 2 head (the buttons' tags).
    int ActiveTag() const { return m_active; }

    // The controls, by their names.
    TKVRobotSidePic *KivoPic = nullptr;
    TKVSwatchButton *BodyBtn = nullptr;
    TKVSwatchButton *StripeBtn = nullptr;
    TKVSwatchButton *HeadBtn = nullptr;
    QMenu *ColorMenu = nullptr;
    QAction *DefaultColoursItem = nullptr;
    TKVColorPalette *ColorPalette = nullptr;
    QAction *MoreColoursItem = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void ColorBtnClick(int tag);
    void DefaultColoursClick();
    void MoreColoursClick();
    void PaletteChange(const QColor &color);

private:
    void setColor(int tag, const QColor &color);
    TKVSwatchButton *button(int tag) const;

    QColor m_colors[3];
    int m_active = 0;
    std::function<QColor(const QColor &)> m_chooser;
};

// The robot seen from its left side, facing right, in the dialog's three
// colours, with a line from its body, one stripe and its head down to the
// bottom edge at the given x positions (where the buttons sit).
class TKVRobotSidePic : public QWidget
{
    Q_OBJECT
public:
    explicit TKVRobotSidePic(QWidget *parent = nullptr);
    void SetColors(const QColor &body, const QColor &stripe, const QColor &head);
    void SetLineEnds(int bodyX, int stripeX, int headX);
    // The picture as it is drawn.
    QImage Render() const;
    // Where the line of each part (0 body, 1 stripe, 2 head) starts: a point
    // that shows that part's colour.
    static QPoint PartPoint(int tag);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void draw(QPainter &p) const;

    QColor m_body, m_stripe, m_head;
    int m_lineX[3] = {0, 0, 0};
};
