#pragma once

#include <QTableWidget>

// A grid of picture thumbnails in 70 x 70 cells, so many columns wide. Each
// filled cell holds its picture's full path and its thumbnail; empty cells
// cannot be selected. A cell is drawn white, or `selectedColor` when
// selected, with the thumbnail `inset` pixels in from its top-left corner.
// Emits deletePressed for the Delete key (the grid itself deletes nothing).
class TThumbGrid : public QTableWidget
{
    Q_OBJECT
public:
    TThumbGrid(int columns, const QColor &selectedColor, int inset, QWidget *parent = nullptr);

    static constexpr int CellSize = 70;

    // Empties the grid and makes room for `count` cells (at least one row).
    void Reset(int count);
    // Puts a picture into cell `index` (row index / columns, column index %
    // columns), adding a row when needed.
    void SetCell(int index, const QString &path, const QImage &thumbnail);
    // The path in cell `index`, empty for an empty cell.
    QString PathAt(int index) const;
    // The selected cell's index, -1 when no filled cell is selected.
    int SelectedIndex() const;
    QString SelectedPath() const { return PathAt(SelectedIndex()); }
    void SelectIndex(int index);
    // Where cell `index` lies in the viewport (for tests and pop-ups).
    QRect CellRect(int index) const;

    int Inset() const { return m_inset; }
    QColor SelectedColor() const { return m_selectedColor; }

signals:
    void deletePressed();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QColor m_selectedColor;
    int m_inset;
};
