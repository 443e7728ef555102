/*
 * Paints a ten by ten grid of fixed colours and reports the one the user picks by click or key.
 * The colour list is built once, and an index from 0 to 99 into it is the common coin: SwatchRect
 * turns an index into a cell, SwatchAt turns a point back into an index. The mouse and the keys
 * both move the same current index, and picking emits colorPicked.
 */
#include "shellpalette.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TShellPalette::TShellPalette(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mbColorPalette"));
    setFixedSize(180, 180);
    setFocusPolicy(Qt::StrongFocus);
    setToolTip(tr("Click to set the colour"));
}

const QVector<QColor> &TShellPalette::Colors()
{
    static const QVector<QColor> colors = []() {
        QVector<QColor> c;
        for (int i = 0; i < 10; ++i) {
            // Adding 4 before dividing by 9 rounds to the nearest grey: step 1 gives 259 / 9 = 28,
            // step 5 gives 142, and the ends come out as exactly 0 and 255.
            const int v = (255 * i + 4) / 9;
            c.append(QColor(v, v, v));
        }
        // Ten hues a child names: red, orange, yellow, lime, green, turquoise,
        // sky, blue, purple, pink; each from pale to deep.
        const int hues[10] = {0, 28, 55, 85, 120, 170, 200, 225, 275, 320};
        const int sat[9] = {60, 110, 170, 230, 255, 255, 255, 255, 255};
        const int val[9] = {255, 255, 255, 255, 255, 215, 175, 135, 95};
        // Rows outside, hues inside, so that index / 10 is the row and index % 10 the hue. With
        // the greys this makes 100 colours, the number SwatchRect and the key handling count on.
        for (int row = 0; row < 9; ++row)
            for (int h : hues)
                c.append(QColor::fromHsv(h, sat[row], val[row]).toRgb());
        return c;
    }();
    return colors;
}

QRect TShellPalette::SwatchRect(int index) const
{
    // Whole-pixel cells: 180 / 10 = 18, so index 23 lies in column 3, row 2, at (54, 36).
    const int w = width() / Columns;
    const int h = height() / Rows;
    return QRect((index % Columns) * w, (index / Columns) * h, w, h);
}

int TShellPalette::SwatchAt(const QPoint &point) const
{
    if (!rect().contains(point))
        return -1;
    const int col = point.x() / (width() / Columns);
    const int row = point.y() / (height() / Rows);
    // Matters only if the size does not divide evenly: at a width of 185 the cells are still 18
    // wide, and x = 183 would give column 10.
    if (col >= Columns || row >= Rows)
        return -1;
    return row * Columns + col;
}

bool TShellPalette::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int i = SwatchAt(help->pos());
        if (i < 0) {
            QToolTip::hideText();
            return true;
        }
        const QColor c = Colors().at(i);
        const QString hex = QStringLiteral("%1%2%3")
                                .arg(c.red(), 2, 16, QLatin1Char('0'))
                                .arg(c.green(), 2, 16, QLatin1Char('0'))
                                .arg(c.blue(), 2, 16, QLatin1Char('0'))
                                .toUpper();
        // The swatch's rectangle makes the tip vanish once the pointer leaves that colour.
        QToolTip::showText(help->globalPos(),
                           tr("RGB(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()) + QLatin1Char('\n')
                               + tr("Hex: %1").arg(hex),
                           this, SwatchRect(i));
        return true;
    }
    return QWidget::event(event);
}

void TShellPalette::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const auto &colors = Colors();
    for (int i = 0; i < colors.size(); ++i) {
        const QRect r = SwatchRect(i);
        p.fillRect(r.adjusted(1, 1, -1, -1), colors.at(i));
        p.setPen(QColor(127, 127, 127));
        // drawRect draws one pixel beyond the given width and height, hence the -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (hasFocus()) {
        const QRect r = SwatchRect(m_current);
        p.setPen(QPen(palette().highlight().color(), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void TShellPalette::mousePressEvent(QMouseEvent *event)
{
    const int i = SwatchAt(event->position().toPoint());
    if (i < 0 || event->button() != Qt::LeftButton)
        return;
    m_current = i;
    update();
    emit colorPicked(Colors().at(i));
}

void TShellPalette::keyPressEvent(QKeyEvent *event)
{
    int next = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
        // Arrows stop at the edges instead of wrapping: Left at 30 stays at 30. They only move the
        // frame; nothing is emitted until Space or Enter.
        next = m_current % Columns ? m_current - 1 : m_current;
        break;
    case Qt::Key_Right:
        next = m_current % Columns < Columns - 1 ? m_current + 1 : m_current;
        break;
    case Qt::Key_Up:
        next = m_current >= Columns ? m_current - Columns : m_current;
        break;
    case Qt::Key_Down:
        next = m_current + Columns < Columns * Rows ? m_current + Columns : m_current;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit colorPicked(Colors().at(m_current));
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    m_current = next;
    update();
}
