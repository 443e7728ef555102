#pragma once

#include <QOpenGLFunctions>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector2D>

#include <vector>

class QOpenGLShaderProgram;

// Where the pass runs for one shape, from its bounding box's corners on
// screen (pixels from the view's lower left): the whole hull of the corners
// when it covers little of the view (a robot: its inner edges too), else only
// a band a few pixels wide along the hull (a board: the hull of a box is its
// outline, and its inside is left as it is). Adds the triangles and the parts
// of the frame they read.
void AddOutlineRegion(std::vector<QVector2D> corners, const QSize &viewport, std::vector<QVector2D> &triangles,
                      std::vector<QRect> &copies);

// A pass over a finished frame that softens the stair steps along the edges
// of solid shapes (the board's outline, the robot's silhouette) where the
// framebuffer is not multisampled. Each pixel whose neighbours differ much in
// brightness is blended with its neighbours along the edge it lies on; flat
// areas stay as they are. A software renderer pays for every pixel of the
// pass (over a whole view it costs as much as multisampling), so it runs only
// where it is asked: over triangles around the outlines, reading copies of
// the frame's parts under them.
class TEdgeSmoothing : protected QOpenGLFunctions
{
public:
    TEdgeSmoothing() = default;
    // Touches no GL: the owner calls release() while the context exists.
    ~TEdgeSmoothing();
    TEdgeSmoothing(const TEdgeSmoothing &) = delete;
    TEdgeSmoothing &operator=(const TEdgeSmoothing &) = delete;

    // Smooths the pixels of the bound framebuffer under `triangles` (three
    // corners each, in pixels from the lower left of `viewport`) in place,
    // with the frame's context current. `copies` are the parts of the frame
    // the pass reads (each triangle's pixels and some pixels around them).
    // `header` is the shading language's version lines. False when there was
    // nothing to smooth, or (with the reason in `error`) when its program
    // cannot be built; the frame is then left as it was.
    bool apply(const QSize &viewport, const std::vector<QVector2D> &triangles, const std::vector<QRect> &copies,
               const QByteArray &header, QString *error);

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
