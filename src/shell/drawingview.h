#pragma once

#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>
#include <QPointF>

// The view of the shell designer's drawing: the picture at a scale from 1
// to 5 (the wheel zooms), on the shadow colour, with scroll bars when it
// does not fit. It turns the mouse into drawing pixels and tells the
// designer; the pen or the fill cursor shows over the drawing area.
class TShellDrawingView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    enum class TTool { Pen, Fill };

    explicit TShellDrawingView(QWidget *parent = nullptr);

    // The picture shown (not owned; it must live while shown).
    void setPicture(const QImage *picture);
    // The picture changed: draw it again.
    void refresh();
    double scale() const { return m_scale; }
    void setScale(double scale);
    void setTool(TTool tool) { m_tool = tool; }

    // A point of the viewport in drawing pixels, and back.
    QPointF toDrawing(const QPointF &viewportPoint) const;
    QPointF fromDrawing(const QPointF &drawingPoint) const;

    static QCursor PenCursor();
    static QCursor FillCursor();

signals:
    void pressed(const QPointF &point, Qt::MouseButton button);
    // The mouse moved; `buttons` are those held.
    void moved(const QPointF &point, Qt::MouseButtons buttons);
    void spacePressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    QSize scaledSize() const;
    QPointF origin() const;
    void updateScrollBars();
    void updateCursor(const QPointF &drawingPoint);

    const QImage *m_picture = nullptr;
    double m_scale = 1.0;
    TTool m_tool = TTool::Pen;
};
