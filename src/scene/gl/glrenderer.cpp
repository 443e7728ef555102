#include "glrendererparts.h"

#include <algorithm>

namespace glparts {


// Per-vertex lighting as the fixed pipeline did it (so old machines and the
// software renderer stay fast). LIGHTS is the number of lights, fixed in each
// program: the software renderer runs every turn of a loop and both sides of
// a branch for all vertices, so a count or an on/off switch held in a uniform
// would cost the work of all four lights even for one. Without LIT the
// surface shows its own colour.
const char *const VertexShader = R"(
attribute vec3 aPos;
attribute vec3 aNormal;
attribute vec2 aUV;
attribute vec4 aColor;
uniform mat4 uMVP;
uniform bool uVertexColor;
uniform vec4 uDiffuse;
uniform vec4 uEmission;
#ifdef LIT
uniform mat4 uModelView;
uniform mat3 uNormalMatrix;
uniform vec4 uAmbient;
uniform vec4 uSpecular;
uniform float uShininess;
uniform vec4 uSceneAmbient;
#endif
#if LIGHTS > 0
uniform vec4 uLightPos[LIGHTS];
uniform vec4 uLightAmbient[LIGHTS];
uniform vec4 uLightDiffuse[LIGHTS];
uniform vec4 uLightSpecular[LIGHTS];
#endif
#if TEXMODE != 0
uniform vec2 uTexScale;
varying vec2 vUV;
#endif
varying vec4 vFront;
#ifdef TWO_SIDED
varying vec4 vBack;
#endif
#ifdef SMOOTH_LINE
uniform vec2 uHalfViewport;
uniform float uLineHalfWidth;
uniform float uLineReach;
varying float vEdge;
#endif

#ifdef LIT
vec4 shade(vec3 n, vec3 p, vec4 amb, vec4 dif)
{
    vec3 c = uEmission.rgb + uSceneAmbient.rgb * amb.rgb;
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 l = uLightPos[i].w == 0.0 ? normalize(uLightPos[i].xyz) : normalize(uLightPos[i].xyz - p);
        float d = max(dot(n, l), 0.0);
        c += uLightAmbient[i].rgb * amb.rgb + uLightDiffuse[i].rgb * dif.rgb * d;
        if (d > 0.0 && uShininess > 0.0) {
            vec3 h = normalize(l + vec3(0.0, 0.0, 1.0));
            c += uLightSpecular[i].rgb * uSpecular.rgb * pow(max(dot(n, h), 0.0), uShininess);
        }
    }
#endif
    return vec4(clamp(c, 0.0, 1.0), dif.a);
}
#endif

void main()
{
    vec4 dif = uVertexColor ? aColor : uDiffuse;
#ifdef LIT
    vec4 amb = uVertexColor ? aColor : uAmbient;
    vec3 p = (uModelView * vec4(aPos, 1.0)).xyz;
    vec3 n = normalize(uNormalMatrix * aNormal);
    vFront = shade(n, p, amb, dif);
#ifdef TWO_SIDED
    vBack = shade(-n, p, amb, dif);
#endif
#else
    vFront = vec4(clamp(dif.rgb + uEmission.rgb, 0.0, 1.0), dif.a);
#endif
#if TEXMODE != 0
    vUV = aUV * uTexScale;
#endif
#ifdef SMOOTH_LINE
    // A line as a band of quads, widened on screen: aPos and aNormal are the
    // segment's two ends, aUV.x the side (-1 or 1) and aUV.y the end (0 or 1).
    // A part behind the eye is cut off first, so the band keeps its direction.
    vec4 a = uMVP * vec4(aPos, 1.0);
    vec4 b = uMVP * vec4(aNormal, 1.0);
    const float nearW = 0.0001;
    if (a.w < nearW && b.w >= nearW)
        a = mix(a, b, (nearW - a.w) / (b.w - a.w));
    else if (b.w < nearW && a.w >= nearW)
        b = mix(b, a, (nearW - b.w) / (a.w - b.w));
    vec2 along = b.xy / b.w * uHalfViewport - a.xy / a.w * uHalfViewport;
    along = length(along) > 0.0 ? normalize(along) : vec2(1.0, 0.0);
    vec4 p = mix(a, b, aUV.y);
    // Across by the reach (half the width and a pixel of fading), along by
    // half the width, so that lines meeting at a corner close it.
    vec2 offset = vec2(-along.y, along.x) * aUV.x * uLineReach + along * (aUV.y * 2.0 - 1.0) * uLineHalfWidth;
    p.xy += offset / uHalfViewport * p.w;
    vEdge = aUV.x;
    gl_Position = p;
#else
    gl_Position = uMVP * vec4(aPos, 1.0);
#endif
}
)";

// TEXMODE: 0 untextured, 1 modulate or decal, 3 replace. The software
// renderer runs both sides of a branch, so untextured surfaces need a program
// of their own that samples nothing. Modulate and decal differ only in a few
// sums after the one texture read, so they share a program (uDecal 0 or 1):
// one program less to compile when the first frame is drawn.
const char *const FragmentShader = R"(
#if TEXMODE != 0
uniform sampler2D uTexture;
varying vec2 vUV;
#endif
#if TEXMODE == 1
uniform float uDecal;
#endif
varying vec4 vFront;
#ifdef TWO_SIDED
varying vec4 vBack;
#endif
#ifdef SMOOTH_LINE
uniform float uLineReach;
varying float vEdge;
#endif

void main()
{
#ifdef TWO_SIDED
    vec4 c = gl_FrontFacing ? vFront : vBack;
#else
    vec4 c = vFront;
#endif
#if TEXMODE != 0
    vec4 t = texture2D(uTexture, vUV);
#if TEXMODE == 1
    c = mix(c * t, vec4(mix(c.rgb, t.rgb, t.a), c.a), uDecal);
#else
    c = t;
#endif
#endif
#ifdef SMOOTH_LINE
    // The part of this pixel the line covers, from its distance to the middle.
    c.a *= clamp(uLineReach * (1.0 - abs(vEdge)) - 0.5, 0.0, 1.0);
#endif
#ifdef DISCARD_CLEAR
    if (c.a < 0.004)
        discard;
#endif
    gl_FragColor = c;
}
)";

// The next smaller mipmap level of an RGBA8888 picture: each pixel the mean
// of a 2 x 2 block (the last row or column repeats where a size is odd), as
// the GL's own generator does. Made here because the software renderer makes
// each level with a draw and waits for it, which for a board's hundred
// pictures is most of the cost of showing a new mat.
QImage halved(const QImage &image)
{
    const int w = image.width(), h = image.height();
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    QImage out(nw, nh, QImage::Format_RGBA8888);
    for (int y = 0; y < nh; ++y) {
        const uchar *row0 = image.constScanLine(std::min(2 * y, h - 1));
        const uchar *row1 = image.constScanLine(std::min(2 * y + 1, h - 1));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < nw; ++x) {
            const int x0 = std::min(2 * x, w - 1) * 4, x1 = std::min(2 * x + 1, w - 1) * 4;
            for (int c = 0; c < 4; ++c)
                dst[x * 4 + c] = uchar((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
        }
    }
    return out;
}


bool ShaderProgram::build(const QByteArray &header, QString *error)
{
    program = new QOpenGLShaderProgram;
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, header + VertexShader)
        || !program->addShaderFromSourceCode(QOpenGLShader::Fragment, header + FragmentShader)) {
        *error = program->log();
        delete program;
        program = nullptr;
        failed = true;
        return false;
    }
    // Every program reads the vertex arrays from the same places.
    program->bindAttributeLocation("aPos", 0);
    program->bindAttributeLocation("aNormal", 1);
    program->bindAttributeLocation("aUV", 2);
    program->bindAttributeLocation("aColor", 3);
    if (!program->link()) {
        *error = program->log();
        delete program;
        program = nullptr;
        failed = true;
        return false;
    }
    QOpenGLShaderProgram &p = *program;
    uMVP = p.uniformLocation("uMVP");
    uModelView = p.uniformLocation("uModelView");
    uNormalMatrix = p.uniformLocation("uNormalMatrix");
    uVertexColor = p.uniformLocation("uVertexColor");
    uAmbient = p.uniformLocation("uAmbient");
    uDiffuse = p.uniformLocation("uDiffuse");
    uSpecular = p.uniformLocation("uSpecular");
    uEmission = p.uniformLocation("uEmission");
    uShininess = p.uniformLocation("uShininess");
    uSceneAmbient = p.uniformLocation("uSceneAmbient");
    uLightPos = p.uniformLocation("uLightPos");
    uLightAmbient = p.uniformLocation("uLightAmbient");
    uLightDiffuse = p.uniformLocation("uLightDiffuse");
    uLightSpecular = p.uniformLocation("uLightSpecular");
    uTexScale = p.uniformLocation("uTexScale");
    uDecal = p.uniformLocation("uDecal");
    uTexture = p.uniformLocation("uTexture");
    uHalfViewport = p.uniformLocation("uHalfViewport");
    uLineHalfWidth = p.uniformLocation("uLineHalfWidth");
    uLineReach = p.uniformLocation("uLineReach");
    p.bind();
    if (uTexture >= 0)
        p.setUniformValue(uTexture, 0);
    if (uSceneAmbient >= 0)
        p.setUniformValue(uSceneAmbient, QVector4D(0.2f, 0.2f, 0.2f, 1.0f));
    p.release();
    return true;
}

} // namespace glparts

using namespace glparts;

TGLRenderer::TGLRenderer()
    : d(std::make_unique<Impl>())
{}

TGLRenderer::~TGLRenderer()
{
    // GPU objects can only be freed with the context current; the owner calls
    // releaseResources() before the context goes. The program object is a
    // plain pointer so that nothing here touches GL.
}

bool TGLRenderer::isInitialized() const
{
    return d->initialized;
}

QString TGLRenderer::error() const
{
    return d->error;
}

bool TGLRenderer::initialize()
{
    if (d->initialized)
        return true;
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context) {
        d->error = QStringLiteral("No current OpenGL context");
        return false;
    }
    initializeOpenGLFunctions();
    d->gles = context->isOpenGLES();
    d->header = d->gles ? QByteArrayLiteral("#version 100\nprecision mediump float;\n")
                        : QByteArrayLiteral("#version 120\n");
    // The plainest program (lines and unlit surfaces) shows whether this GL
    // can build the shaders at all; the others follow when first needed.
    if (!d->program(ProgramKey())) {
        d->deletePrograms();
        return false;
    }
    d->initialized = true;
    return true;
}

void TGLRenderer::releaseResources()
{
    if (!d->initialized)
        return;
    for (auto &[key, m] : d->meshes) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    d->meshes.clear();
    for (auto &[key, t] : d->textures)
        glDeleteTextures(1, &t.id);
    d->textures.clear();
    for (auto &[key, m] : d->lineBuffers)
        glDeleteBuffers(1, &m.vbo);
    d->lineBuffers.clear();
    for (auto &[key, m] : d->bandBuffers)
        glDeleteBuffers(1, &m.vbo);
    d->bandBuffers.clear();
    d->edges.release();
    d->deletePrograms();
    d->initialized = false;
}

void TGLRenderer::setEdgeSmoothing(bool on)
{
    d->edgeSmoothing = on;
}

bool TGLRenderer::edgeSmoothing() const
{
    return d->edgeSmoothing;
}

TGLRenderer::Stats TGLRenderer::lastFrameStats() const
{
    return d->stats;
}

int TGLRenderer::cachedMeshCount() const
{
    return int(d->meshes.size());
}

int TGLRenderer::cachedTextureCount() const
{
    return int(d->textures.size());
}

int TGLRenderer::builtProgramCount() const
{
    return int(std::count_if(std::begin(d->programs), std::end(d->programs),
                             [](const ShaderProgram &sp) { return sp.program != nullptr; }))
           + (d->smoothLineProgram.program ? 1 : 0);
}

void TGLRenderer::clear(const QSize &viewport, const QColor &background)
{
    if (!d->initialized && !initialize())
        return;
    glViewport(0, 0, viewport.width(), viewport.height());
    glDepthMask(GL_TRUE);
    glClearColor(background.redF(), background.greenF(), background.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

