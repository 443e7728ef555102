#pragma once

#include <QOpenGLFunctions>
#include <QSize>
#include <QString>

class QOpenGLShaderProgram;

// A pass over a finished frame that softens the stair steps along the edges
// of solid shapes (the board's outline, the robot's silhouette) where the
// framebuffer is not multisampled. Each pixel whose neighbours differ much in
// brightness is blended with its neighbours along the edge it lies on; flat
// areas stay as they are. It costs one copy of the frame into a picture of
// the view's size and one draw over the view, where multisampling would keep
// four samples of colour and depth for every pixel.
class TEdgeSmoothing : protected QOpenGLFunctions
{
public:
    TEdgeSmoothing() = default;
    // Touches no GL: the owner calls release() while the context exists.
    ~TEdgeSmoothing();
    TEdgeSmoothing(const TEdgeSmoothing &) = delete;
    TEdgeSmoothing &operator=(const TEdgeSmoothing &) = delete;

    // Smooths the bound framebuffer's `viewport` in place, with the frame's
    // context current. `header` is the shading language's version lines.
    // False (with the reason in `error`) when its program cannot be built;
    // the frame is then left as it was.
    bool apply(const QSize &viewport, const QByteArray &header, QString *error);

    // Frees the picture, the program and the buffer; needs the context current.
    void release();

private:
    bool build(const QByteArray &header, QString *error);

    bool m_functions = false;
    bool m_failed = false;
    QOpenGLShaderProgram *m_program = nullptr;
    int m_uTexel = -1;
    GLuint m_texture = 0;
    GLuint m_corners = 0;
    QSize m_textureSize;
};
