#include "edgesmoothing.h"

#include <QOpenGLShaderProgram>

#include <algorithm>
#include <cmath>

namespace {

// Corners in pixels; the picture's coordinates follow from the position.
const char *const VertexShader = R"(
attribute vec2 aPos;
uniform vec2 uTexel;
varying vec2 vUV;
void main()
{
    vUV = aPos * uTexel;
    gl_Position = vec4(vUV * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The brightness of the four diagonal neighbours (each tap between four
// pixels, so the picture's filter averages them) and of the pixel tell
// whether it lies on an edge and which way the edge runs. Off an edge the
// pixel is kept. On one, the pixel becomes the mean of taps along the edge:
// the wider mean where it stays within the neighbours' brightness (a long,
// shallow step), else the narrower one (a corner or a thin line, which the
// wider one would wash out). Lines of the grid are already smooth bands and
// are too faint against the board to count as edges.
const char *const FragmentShader = R"(
uniform sampler2D uFrame;
uniform vec2 uTexel;
varying vec2 vUV;

float brightness(vec3 c)
{
    return dot(c, vec3(0.299, 0.587, 0.114));
}

void main()
{
    vec3 middle = texture2D(uFrame, vUV).rgb;
    float bNW = brightness(texture2D(uFrame, vUV + vec2(-0.5, 0.5) * uTexel).rgb);
    float bNE = brightness(texture2D(uFrame, vUV + vec2(0.5, 0.5) * uTexel).rgb);
    float bSW = brightness(texture2D(uFrame, vUV + vec2(-0.5, -0.5) * uTexel).rgb);
    float bSE = brightness(texture2D(uFrame, vUV + vec2(0.5, -0.5) * uTexel).rgb);
    float bM = brightness(middle);
    float lowest = min(bM, min(min(bNW, bNE), min(bSW, bSE)));
    float highest = max(bM, max(max(bNW, bNE), max(bSW, bSE)));
    if (highest - lowest < max(0.06, highest * 0.15)) {
        gl_FragColor = vec4(middle, 1.0);
        return;
    }
    vec2 along = vec2(-((bNW + bNE) - (bSW + bSE)), (bNW + bSW) - (bNE + bSE));
    float soften = max((bNW + bNE + bSW + bSE) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + soften);
    along = clamp(along * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 narrow = 0.5 * (texture2D(uFrame, vUV - along * (1.0 / 6.0)).rgb
                         + texture2D(uFrame, vUV + along * (1.0 / 6.0)).rgb);
    vec3 wide = 0.5 * narrow + 0.25 * (texture2D(uFrame, vUV - along * 0.5).rgb
                                       + texture2D(uFrame, vUV + along * 0.5).rgb);
    float bWide = brightness(wide);
    gl_FragColor = vec4(bWide < lowest || bWide > highest ? narrow : wide, 1.0);
}
)";

// How far the pass reaches on each side of an outline: the stair steps lie
// within a pixel of it, and a shape's box may touch its outline.
constexpr float Reach = 2.0f;
// The pixels around a region that the pass reads (its taps along an edge go
// up to eight pixels away).
constexpr int ReadMargin = 10;

float cross(const QVector2D &o, const QVector2D &a, const QVector2D &b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull, counter-clockwise (the monotone chain).
std::vector<QVector2D> hullOf(std::vector<QVector2D> points)
{
    std::sort(points.begin(), points.end(), [](const QVector2D &a, const QVector2D &b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (points.size() < 3)
        return points;
    std::vector<QVector2D> hull(2 * points.size());
    size_t k = 0;
    for (const QVector2D &p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        const QVector2D &p = points[i - 1];
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    hull.resize(k - 1);
    return hull;
}

QRect boundsOf(std::initializer_list<QVector2D> points)
{
    float left = points.begin()->x(), right = left, bottom = points.begin()->y(), top = bottom;
    for (const QVector2D &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        bottom = std::min(bottom, p.y());
        top = std::max(top, p.y());
    }
    return QRect(QPoint(int(std::floor(left)) - ReadMargin, int(std::floor(bottom)) - ReadMargin),
                 QPoint(int(std::ceil(right)) + ReadMargin, int(std::ceil(top)) + ReadMargin));
}

} // namespace

void AddOutlineRegion(std::vector<QVector2D> corners, const QSize &viewport, std::vector<QVector2D> &triangles,
                      std::vector<QRect> &copies)
{
    const std::vector<QVector2D> hull = hullOf(std::move(corners));
    if (hull.size() < 3)
        return;
    const QRect view(QPoint(0, 0), viewport);
    float area = 0;
    QVector2D centre;
    for (size_t i = 0; i < hull.size(); ++i) {
        area += cross(QVector2D(), hull[i], hull[(i + 1) % hull.size()]) / 2;
        centre += hull[i] / float(hull.size());
    }
    if (area < 1.0f)
        return;
    if (area <= float(viewport.width()) * float(viewport.height()) / 8) {
        // The whole hull, grown a little so pixels just outside its box are in.
        std::vector<QVector2D> grown;
        grown.reserve(hull.size());
        for (const QVector2D &p : hull)
            grown.push_back(p + (p - centre).normalized() * Reach);
        for (size_t i = 1; i + 1 < grown.size(); ++i)
            triangles.insert(triangles.end(), {grown[0], grown[i], grown[i + 1]});
        QRect box = boundsOf({grown[0]});
        for (const QVector2D &p : grown)
            box |= boundsOf({p});
        if (box.intersects(view))
            copies.push_back(box & view);
        return;
    }
    // A band along each side of the hull, past its ends so the corners are in.
    for (size_t i = 0; i < hull.size(); ++i) {
        const QVector2D a = hull[i], b = hull[(i + 1) % hull.size()];
        const QVector2D along = (b - a).normalized() * Reach;
        const QVector2D across(-along.y(), along.x());
        const QVector2D p0 = a - along - across, p1 = b + along - across, p2 = b + along + across,
                        p3 = a - along + across;
        const QRect box = boundsOf({p0, p1, p2, p3});
        if (!box.intersects(view))
            continue;
        triangles.insert(triangles.end(), {p0, p1, p2, p0, p2, p3});
        copies.push_back(box & view);
    }
}

TEdgeSmoothing::~TEdgeSmoothing()
{
    // The program object is a plain pointer so that nothing here touches GL.
}

bool TEdgeSmoothing::build(const QByteArray &header, QString *error)
{
    auto *program = new QOpenGLShaderProgram;
    program->bindAttributeLocation("aPos", 0);
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, header + VertexShader)
        || !program->addShaderFromSourceCode(QOpenGLShader::Fragment, header + FragmentShader)
        || !program->link()) {
        if (error)
            *error = program->log();
        delete program;
        m_failed = true;
        return false;
    }
    m_program = program;
    m_uTexel = program->uniformLocation("uTexel");
    program->bind();
    program->setUniformValue(program->uniformLocation("uFrame"), 0);
    program->release();
    return true;
}

bool TEdgeSmoothing::apply(const QSize &viewport, const std::vector<QVector2D> &triangles,
                           const std::vector<QRect> &copies, const QByteArray &header, QString *error)
{
    if (m_failed || viewport.isEmpty() || triangles.size() < 3)
        return false;
    if (!m_functions) {
        initializeOpenGLFunctions();
        m_functions = true;
    }
    if (!m_program && !build(header, error))
        return false;
    glActiveTexture(GL_TEXTURE0);
    if (m_texture == 0) {
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, m_texture);
    }
    // The picture is made anew only when the view's size changes; only the
    // parts the pass reads are copied into it.
    if (m_textureSize != viewport) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, viewport.width(), viewport.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        m_textureSize = viewport;
    }
    const QRect view(QPoint(0, 0), viewport);
    for (const QRect &copy : copies) {
        const QRect part = copy & view;
        if (!part.isEmpty())
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, part.x(), part.y(), part.x(), part.y(), part.width(), part.height());
    }

    if (m_corners == 0)
        glGenBuffers(1, &m_corners);
    glBindBuffer(GL_ARRAY_BUFFER, m_corners);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles.size() * sizeof(QVector2D)), triangles.data(), GL_STREAM_DRAW);
    // Every pixel is written once: no depth, no blending.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    m_program->bind();
    m_program->setUniformValue(m_uTexel, QVector2D(1.0f / viewport.width(), 1.0f / viewport.height()));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(QVector2D), nullptr);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(triangles.size() / 3 * 3));
    glDisableVertexAttribArray(0);
    m_program->release();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    return true;
}

void TEdgeSmoothing::release()
{
    if (m_texture)
        glDeleteTextures(1, &m_texture);
    if (m_corners)
        glDeleteBuffers(1, &m_corners);
    m_texture = 0;
    m_corners = 0;
    m_textureSize = QSize();
    delete m_program;
    m_program = nullptr;
    m_failed = false;
}
