/*
 * A grid of fixed colours to pick from by mouse or keyboard, and a tool button that opens the grid
 * in a menu and shows the chosen colour. The button holds the colour that counts: it hands it to
 * the grid whenever the menu opens and takes a new one only from colorPicked. Arrow keys merely
 * move the mark in the grid; a choice leaves it through Pick().
 */
#include "kvcolorpalette.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QWidgetAction>

namespace {

constexpr int Columns = 8;
constexpr int Swatch = 18;
constexpr int Gap = 4;
constexpr int Margin = 6;

} // namespace

TKVColorPalette::TKVColorPalette(QWidget *parent)
    : QWidget(parent)
{
    // Takes the focus by Tab and by click, which the arrow keys need.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

const QVector<QColor> &TKVColorPalette::StandardColors()
{
    // Built once, at the first call. A colour's place in the list is the index used throughout,
    // counted row by row.
    static const QVector<QColor> colors = [] {
        static const QRgb rgb[] = {
            0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
            0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
            0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
            0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
            0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
            0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0xE0E0E0, 0xFFFFFF,
        };
        QVector<QColor> list;
        // This QColor constructor ignores the alpha byte, so the values above become opaque
        // colours.
        for (QRgb c : rgb)
            list << QColor(c);
        return list;
    }();
    return colors;
}

QSize TKVColorPalette::sizeHint() const
{
    // Rounded up, so a part-filled last row still gets its space. The 48 colours make (48 + 7) / 8
    // = 6 rows, and the widget 184 by 140 pixels.
    const int rows = (int(StandardColors().size()) + Columns - 1) / Columns;
    return QSize(2 * Margin + Columns * Swatch + (Columns - 1) * Gap,
                 2 * Margin + rows * Swatch + (rows - 1) * Gap);
}

QRect TKVColorPalette::SwatchRect(int index) const
{
    // Swatches start 22 pixels apart: index 10 is column 2 of row 1, at x = 6 + 44 = 50 and y = 6
    // + 22 = 28.
    return QRect(Margin + (index % Columns) * (Swatch + Gap),
                 Margin + (index / Columns) * (Swatch + Gap), Swatch, Swatch);
}

int TKVColorPalette::SwatchAt(const QPoint &point) const
{
    for (int i = 0; i < StandardColors().size(); ++i)
        if (SwatchRect(i).contains(point))
            return i;
    // The point is in a gap or in the margin.
    return -1;
}

QColor TKVColorPalette::CurrentColor() const
{
    return m_current >= 0 ? StandardColors().at(m_current) : QColor();
}

void TKVColorPalette::SetCurrentColor(const QColor &color)
{
    // A colour that is not in the grid leaves nothing marked.
    m_current = -1;
    const auto &colors = StandardColors();
    // rgb() leaves out the transparency, so a half-transparent red still marks the red swatch.
    for (int i = 0; i < colors.size(); ++i)
        if (colors[i].rgb() == color.rgb())
            m_current = i;
    update();
}

void TKVColorPalette::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const auto &colors = StandardColors();
    for (int i = 0; i < colors.size(); ++i) {
        const QRect r = SwatchRect(i);
        p.fillRect(r, colors[i]);
        p.setPen(QColor(128, 128, 128));
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and
        // height; taking one off keeps the outline on the swatch.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (m_current >= 0) {
        // The chosen swatch in a black and white double frame, seen on any colour.
        const QRect r = SwatchRect(m_current).adjusted(-2, -2, 1, 1);
        // The black ring runs 2 pixels outside the swatch, the white one 1 pixel and the dotted
        // focus ring 3. The gap of 4 keeps them all off the neighbouring swatches.
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(r);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            p.drawRect(r.adjusted(-1, -1, 1, 1));
        }
    }
}

void TKVColorPalette::mousePressEvent(QMouseEvent *e)
{
    const int index = SwatchAt(e->position().toPoint());
    if (index >= 0)
        Pick(index);
}

void TKVColorPalette::keyPressEvent(QKeyEvent *e)
{
    const int count = int(StandardColors().size());
    // With nothing marked the keys start from the first swatch: Enter picks it, Right moves to the
    // second.
    int next = m_current < 0 ? 0 : m_current;
    switch (e->key()) {
    case Qt::Key_Left:
        // Left and Right run on across the row ends, from index 8 to 7, and stop at the first and
        // last colour.
        next = std::max(0, next - 1);
        break;
    case Qt::Key_Right:
        next = std::min(count - 1, next + 1);
        break;
    case Qt::Key_Up:
        // Up and Down keep the column and stay put at the edge: 13 goes up to 5, but 5 stays, and
        // so does 45 on the way down.
        next = next >= Columns ? next - Columns : next;
        break;
    case Qt::Key_Down:
        next = next + Columns < count ? next + Columns : next;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Pick(next);
        return;
    default:
        // The base class lets the key go on to the parent.
        QWidget::keyPressEvent(e);
        return;
    }
    m_current = next;
    update();
}

void TKVColorPalette::Pick(int index)
{
    // Set before the signal, so a handler that asks for CurrentColor() gets the new one.
    m_current = index;
    update();
    emit colorPicked(StandardColors().at(index));
}

TKVColorButton::TKVColorButton(QWidget *parent)
    : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(this);
    m_palette = new TKVColorPalette(m_menu);
    auto *holder = new QWidgetAction(m_menu);
    // The action takes ownership of the grid.
    holder->setDefaultWidget(m_palette);
    m_menu->addAction(holder);
    setMenu(m_menu);
    // Done at each opening, so a mark that was moved with the arrows but never picked is
    // forgotten.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        m_palette->SetCurrentColor(m_color);
        m_palette->setFocus();
    });
    connect(m_palette, &TKVColorPalette::colorPicked, this, [this](const QColor &c) {
        m_menu->close();
        // The colour and the picture are new before colorChanged goes out, so its handlers see the
        // button up to date.
        m_color = c;
        UpdateSwatch();
        emit colorChanged(c);
    });
    setMinimumSize(64, 30);
    UpdateSwatch();
}

void TKVColorButton::SetColor(const QColor &color)
{
    // Does not emit colorChanged, which is kept for the user's own picks.
    m_color = color;
    UpdateSwatch();
}

void TKVColorButton::UpdateSwatch()
{
    // The button's picture: the colour inside a one-pixel outline.
    QPixmap swatch(20, 20);
    swatch.fill(m_color);
    QPainter p(&swatch);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(0, 0, 19, 19);
    // The painter has to let go of the pixmap before the icon is made from it.
    p.end();
    setIcon(QIcon(swatch));
    update();
}

void TKVColorButton::paintEvent(QPaintEvent *)
{
    // The button with its drop-down arrow, but with the colour drawn large
    // in place of the small picture.
    QStylePainter sp(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // Cleared only in this drawing option; the button keeps its icon.
    option.icon = QIcon();
    option.text.clear();
    sp.drawComplexControl(QStyle::CC_ToolButton, option);
    // Only one painter may be active on the widget, so this one ends before the next begins.
    sp.end();
    // A square of the colour 5 pixels in from the top left, as high as the
    // button less 10 pixels, so the colour reads at a glance at any size.
    const int side = std::max(0, height() - 10);
    QPainter p(this);
    p.fillRect(QRect(5, 5, side, side), isEnabled() ? m_color : m_color.lighter(160));
    p.setPen(QColor(64, 64, 64));
    p.drawRect(QRect(5, 5, side - 1, side - 1));
}
