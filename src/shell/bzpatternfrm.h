#pragma once

#include "bzpattern.h"
#include "kvdialog.h"

#include <QStyledItemDelegate>

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QToolButton;
class TKVColorButton;

// The pattern generator's paint box: 10 x 10 colours in 20-pixel cells, ten
// greys from black to white first. The left button picks the line colour,
// the right button the fill colour; from the keyboard the arrows move,
// Space picks the line colour and Enter the fill colour.
class TBzColorPalette : public QWidget
{
    Q_OBJECT
public:
    explicit TBzColorPalette(QWidget *parent = nullptr);
    static const QVector<QColor> &Colors();
    int SwatchAt(const QPoint &point) const;
    QRect SwatchRect(int index) const;
    QSize sizeHint() const override { return QSize(200, 200); }

signals:
    // `fill` is true for the right button (or Enter).
    void colorPicked(const QColor &color, bool fill);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    int m_current = 0;
};

// The pattern canvas: draws the pattern and turns mouse drags on its handles
// into MoveHandle calls.
class TBzCanvas : public QWidget
{
    Q_OBJECT
public:
    TBzCanvas(TBzPattern *pattern, const QColor *background, QWidget *parent);
    // The canvas as it is drawn.
    QImage Render();
    int DraggedHandle() const { return m_handle; }

signals:
    void handleReleased();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    TBzPattern *m_pattern;
    const QColor *m_background;
    int m_handle = -1;
};

// A list item: the shape alone, fitted into the item, framed in red when selected.
class TBzShapeDelegate : public QStyledItemDelegate
{
public:
    TBzShapeDelegate(TBzPattern *pattern, QObject *parent);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return QSize(64, 64); }

private:
    TBzPattern *m_pattern;
};

// "Pattern generator": symmetric shapes dragged by two handles each, stamped
// onto the designer's drawing. Made once and kept, so the pattern is still
// there next time. Ends with Cancel, OK ("Pattern only") or Yes ("Pattern +
// background"); the caller then calls StampPattern.
class TbzPatternFrm : public TKVDialog
{
    Q_OBJECT
public:
    static constexpr int CanvasSize = 450;

    explicit TbzPatternFrm(QWidget *parent = nullptr);

    TBzPattern &Pattern() { return m_pattern; }
    QColor BackgroundColor() const { return m_background; }
    QColor LineColor() const { return m_lineColor; }
    // Draws the pattern onto the drawing, with the background for Yes.
    void StampPattern(QImage &drawing, bool withBackground);

    // The controls, by their names.
    QLabel *TopLabel = nullptr;
    TBzCanvas *pic = nullptr;
    QToolButton *MoveUp = nullptr;
    QToolButton *MoveDn = nullptr;
    QToolButton *DeleteBtn = nullptr;
    QListWidget *Listbox = nullptr;
    TBzColorPalette *ColorPalette = nullptr;
    QLabel *PaletteHint = nullptr; // says how a colour is used for the line and the fill
    QToolButton *NewBtn = nullptr;
    TKVColorButton *BgndBtn = nullptr;
    QToolButton *ClearBtn = nullptr;
    QWidget *LinePic = nullptr;
    QSlider *bzPenTB = nullptr;
    QWidget *SymPic = nullptr;
    QSlider *bzTB = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *PatternOnlyBtn = nullptr;
    QPushButton *PatternBgndBtn = nullptr;

    void NewBtnClick();
    void DeleteBtnClick();
    void ClearBtnClick();
    void MoveClick(int direction);
    void ListboxClick(int row);
    void PaletteClick(const QColor &color, bool fill);
    void BgndPaletteChange(const QColor &color);
    void bzPenTBChange(int value);
    void bzTBChange(int value);

private:
    void refresh();
    void fillList();
    void selectRow(int row);
    void updateButtons();

    TBzPattern m_pattern;
    QColor m_background = Qt::white;
    QColor m_lineColor = Qt::black;
};
