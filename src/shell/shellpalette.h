#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>

// The designer's paint box: 10 x 10 colours, the first row ten greys from
// black to white, then nine rows of bright to deep colours in ten hues. A
// click (or the arrow keys and Space) picks one; the tooltip tells the
// colour's numbers.
class TShellPalette : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Columns = 10;
    static constexpr int Rows = 10;

    explicit TShellPalette(QWidget *parent = nullptr);

    static const QVector<QColor> &Colors();
    // The swatch under a point, -1 outside.
    int SwatchAt(const QPoint &point) const;
    QRect SwatchRect(int index) const;
    QSize sizeHint() const override { return QSize(180, 180); }

signals:
    void colorPicked(const QColor &color);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_current = 0;
};
