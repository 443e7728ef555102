#include "edgesmoothing.h"

#include <QOpenGLShaderProgram>

namespace {

// One triangle that covers the whole view; the picture's coordinates follow
// from the position.
const char *const VertexShader = R"(
attribute vec2 aPos;
varying vec2 vUV;
void main()
{
    vUV = aPos * 0.5 + 0.5;
    gl_Position = vec4(aPos, 0.0, 1.0);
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

} // namespace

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

bool TEdgeSmoothing::apply(const QSize &viewport, const QByteArray &header, QString *error)
{
    if (m_failed || viewport.isEmpty())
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
    // The picture is made anew only when the view's size changes.
    if (m_textureSize != viewport) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, viewport.width(), viewport.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        m_textureSize = viewport;
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, viewport.width(), viewport.height());

    if (m_corners == 0) {
        const GLfloat corners[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
        glGenBuffers(1, &m_corners);
        glBindBuffer(GL_ARRAY_BUFFER, m_corners);
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    } else {
        glBindBuffer(GL_ARRAY_BUFFER, m_corners);
    }
    // Every pixel is written once: no depth, no blending.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    m_program->bind();
    m_program->setUniformValue(m_uTexel, QVector2D(1.0f / viewport.width(), 1.0f / viewport.height()));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 3);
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
