#pragma once

#include "kvdialog.h"

#include <QImage>
#include <QRectF>

class QPushButton;
class TLoadPicFrm;

// The load-picture dialog's view: the picture scaled to fit and centred, and
// over it the square frame with a handle at each corner. Dragging inside the
// frame moves it, dragging a handle resizes it; the arrow keys move it (with
// Shift in larger steps) and + and - resize it.
class TLoadPicView : public QWidget
{
    Q_OBJECT
public:
    explicit TLoadPicView(TLoadPicFrm *frm);

    // The picture shown; the view keeps a copy scaled to fit (Lanczos).
    void SetPicture(const QImage &picture);
    // Picture pixels to view pixels and back.
    QPointF ToView(const QPointF &picturePoint) const;
    QPointF ToPicture(const QPointF &viewPoint) const;
    QRectF ToView(const QRectF &pictureRect) const;
    // Where the picture lies in the view.
    QRectF PictureRect() const;
    // The frame's corner handles in view pixels: top-left, top-right,
    // bottom-right, bottom-left.
    QRectF HandleRect(int corner) const;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void fit();
    int handleAt(const QPointF &viewPoint) const;

    TLoadPicFrm *m_frm;
    QImage m_picture;
    QImage m_shown;
    double m_scale = 1;
    QPointF m_offset;
    enum class TDrag { None, Move, Resize } m_drag = TDrag::None;
    QPointF m_grab;   // move: the pointer's offset from the frame's corner, in picture pixels
    QPointF m_anchor; // resize: the corner that stays, in picture pixels
};

// "Choose the part of the picture to use": shows a picture file with a square
// frame over it; "Crop" cuts the framed square out, "Reset to start" brings
// the whole picture back, and "OK" (only after a crop) hands the square to
// the caller. A file that cannot be read leaves Loaded() false, and the
// caller shows ErrorText() instead of the dialog.
class TLoadPicFrm : public TKVDialog
{
    Q_OBJECT
public:
    TLoadPicFrm(QWidget *parent, const QString &file);

    bool Loaded() const { return !m_original.isNull(); }
    QString ErrorText() const { return m_error; }
    // The square cut out by "Crop" (null before a crop).
    QImage Picture() const { return m_cropped; }

    // The frame in picture pixels, and whether it is shown.
    QRectF Selection() const { return m_selection; }
    bool SelectionVisible() const { return m_frameShown; }
    // Moves the frame to `frame` (picture pixels), kept square and inside.
    void SetSelection(const QRectF &frame);
    // The picture being framed: the file's picture, or the square after a crop.
    const QImage &ShownPicture() const;

    TLoadPicView *Image32 = nullptr;
    QPushButton *CropBtn = nullptr;
    QPushButton *ResetBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void CropBtnClick();
    void ResetBtnClick();

private:
    friend class TLoadPicView;
    void updateButtons();

    QImage m_original; // the file's picture, never changed
    QImage m_cropped;
    QString m_error;
    QRectF m_selection;
    bool m_frameShown = true;
};
