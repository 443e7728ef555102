#pragma once

#include "glview.h"
#include "shellpreviewscene.h"

#include <QPointF>

// The designer's 3D preview: the robot wearing the shell being made. The
// left button turns the camera round the robot, the right one slides the
// robot across the view, the wheel moves nearer or farther.
class TShellPreview : public TGLView
{
    Q_OBJECT
public:
    explicit TShellPreview(QWidget *parent = nullptr);

    TShellPreviewScene &previewScene() { return m_scene; }
    // Draws the preview as it stands into a picture of the view's size;
    // a null picture when that fails.
    QImage Snapshot();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    TShellPreviewScene m_scene;
    QPointF m_last;
};
