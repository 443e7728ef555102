#pragma once

#include <QColor>
#include <QToolButton>
#include <QVector>
#include <QWidget>

class QMenu;

// A grid of colour swatches to pick from with the mouse or the keyboard
// (arrow keys move, Enter or Space picks). The chosen swatch is framed.
class TKVColorPalette : public QWidget
{
    Q_OBJECT
public:
    explicit TKVColorPalette(QWidget *parent = nullptr);

    // The 48 colours offered: the usual basic colours of a colour dialog,
    // black and white among them, in 8 columns.
    static const QVector<QColor> &StandardColors();

    QColor CurrentColor() const;
    // Frames the swatch of `color` when the palette holds it.
    void SetCurrentColor(const QColor &color);
    // The swatch under a point, -1 between or outside the swatches.
    int SwatchAt(const QPoint &point) const;
    QRect SwatchRect(int index) const;

    QSize sizeHint() const override;

signals:
    void colorPicked(const QColor &color);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void Pick(int index);

    int m_current = -1;
};

// A button showing a colour; pressing it drops down a colour palette, and a
// colour picked there becomes the button's colour.
class TKVColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit TKVColorButton(QWidget *parent = nullptr);

    QColor Color() const { return m_color; }
    // Sets the colour without announcing it (colorChanged is for the user's picks).
    void SetColor(const QColor &color);
    TKVColorPalette *Palette() const { return m_palette; }
    QMenu *Popup() const { return m_menu; }

signals:
    void colorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    void UpdateSwatch();

    QColor m_color = Qt::black;
    QMenu *m_menu = nullptr;
    TKVColorPalette *m_palette = nullptr;
};
