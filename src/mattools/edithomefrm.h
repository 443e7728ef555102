#pragma once

#include "squaremarks.h"
#include "startupfolders.h"

#include <QDialog>
#include <QImage>
#include <memory>

class QLabel;
class QPushButton;
class TActivity;
class TKVMat;
class TEditHomeFrm;

// The flat mat picture with its squares, marks and robot; any mouse button
// sets the home square.
class THomePicture : public QWidget
{
public:
    explicit THomePicture(TEditHomeFrm *frm, QWidget *parent);
    QImage Image;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    TEditHomeFrm *m_frm;
};

// A ruler beside the picture: column letters under it, row numbers (1 at the
// bottom) on its left.
class THomeRuler : public QWidget
{
public:
    THomeRuler(Qt::Orientation orientation, int count, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Qt::Orientation m_orientation;
    int m_count;
};

// What differs between the simulator's and the editor's copy.
struct TEditHomeOptions
{
    // The editor's copy: no caption of its own (its callers set it), its own
    // hint, a 504-pixel panel in the button-face colour and smaller buttons.
    bool EditorCopy = false;
    // The robot's top view facing up (60 x 75 with transparency). When null,
    // the shipped "HTML/images/kivotop.png" is used.
    QImage RobotPicture;
};

// The home-square editor: the mat's picture cut into its squares, with the
// robot on the home square of the mat or of one of its activities. Clicks
// move the robot, the two buttons turn it; OK writes back only the home
// (the mat's HomePos and HomeHeading, or the whole working activity).
class TEditHomeFrm : public QDialog
{
    Q_OBJECT
public:
    // activityIndex -1 edits the mat's own home, else that activity's. The
    // mat's picture and the shipped robot picture come from `folders`.
    TEditHomeFrm(QWidget *owner,
                 const TKVStartupFolders &folders,
                 int activityIndex,
                 TKVMat *mat,
                 TEditHomeOptions options = {});
    ~TEditHomeFrm() override;

    QWidget *Panel = nullptr;
    THomePicture *Pic = nullptr;
    THomeRuler *XPic = nullptr;
    THomeRuler *YPic = nullptr;
    QPushButton *RotateCW = nullptr;
    QPushButton *RotateACW = nullptr;
    QPushButton *ApplyBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The home being edited (a copy until OK).
    const TActivity &WorkingActivity() const { return *m_work; }
    const TSquareArray &Cells() const { return m_cells; }
    // The picture control's rectangle in the panel.
    QRect PictureRect() const;
    // What the picture control shows, overlay included.
    QImage RenderedPicture() const;

    // A click at a point of the picture control (any mouse button).
    void PicMouseDown(const QPoint &pos);
    void RotateCWClick();
    void RotateACWClick();
    void ApplyBtnClick();

private:
    void RedrawOverlay();

    TKVMat *m_mat;
    TActivity *m_target = nullptr;
    std::unique_ptr<TActivity> m_work;
    TSquareArray m_cells;
    QImage m_robot;
    QImage m_base; // the picture fitted into the control, without overlay
    QImage m_shown;
};
