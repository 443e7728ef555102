#include "glrenderer.h"

#include "light.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

#include <algorithm>
#include <unordered_map>

namespace {

// Per-vertex lighting as the fixed pipeline did it (so old machines and the
// software renderer stay fast). LIGHTS is the number of lights, fixed in each
// program: the software renderer runs every turn of a loop and both sides of
// a branch for all vertices, so a count or an on/off switch held in a uniform
// would cost the work of all four lights even for one. Without LIT the
// surface shows its own colour.
const char *VertexShader = R"(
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
const char *FragmentShader = R"(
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

constexpr int MaxLights = 4;
constexpr int TextureModes = 4;
// A program for each way of drawing: blended (drops clear pixels) or not,
// lit from both sides or only the front, texture mode, number of lights.
struct ProgramKey
{
    bool blended = false;
    bool twoSided = false;
    int textureMode = 0;
    bool lit = false;
    int lights = 0;

    int index() const
    {
        return (((int(blended) * 2 + int(twoSided)) * TextureModes + textureMode) * 2 + int(lit)) * (MaxLights + 1)
               + lights;
    }
};
constexpr int ProgramCount = 2 * 2 * TextureModes * 2 * (MaxLights + 1);
// GPU copies unused for this many frames are freed.
constexpr quint64 KeepFrames = 60;

struct Vertex
{
    float pos[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// One corner of a smooth line's band: both ends of its segment, the side
// and the end the corner lies at (see SMOOTH_LINE in the vertex shader).
struct SmoothLineVertex
{
    float start[3];
    float end[3];
    float sideAndEnd[2];
};

struct GpuMesh
{
    GLuint vbo = 0;
    GLuint ibo = 0;
    quint64 revision = 0;
    quint64 lastUsed = 0;
    bool hasColors = false;
    // The mesh's bounds at boundsRevision (counting them walks every vertex).
    TBoundingBox bounds;
    quint64 boundsRevision = ~quint64(0);
};

// True when the box, placed by `mvp`, lies wholly outside one side of the view.
bool outsideView(const TBoundingBox &box, const QMatrix4x4 &mvp)
{
    QVector4D corners[8];
    for (int i = 0; i < 8; ++i) {
        const QVector3D p((i & 1) ? box.max.x() : box.min.x(), (i & 2) ? box.max.y() : box.min.y(),
                          (i & 4) ? box.max.z() : box.min.z());
        corners[i] = mvp * QVector4D(p, 1.0f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        bool allBelow = true, allAbove = true;
        for (const QVector4D &c : corners) {
            allBelow = allBelow && c[axis] < -c.w();
            allAbove = allAbove && c[axis] > c.w();
        }
        if (allBelow || allAbove)
            return true;
    }
    return false;
}

struct GpuTexture
{
    GLuint id = 0;
    quint64 lastUsed = 0;
};

struct DrawItem
{
    const TMesh *mesh = nullptr;
    const TSubMesh *part = nullptr; // nullptr: all indices
    const TMaterial *material = nullptr;
    QMatrix4x4 model;
    float depth = 0.0f;
    bool flat = false;
    bool underLines = false;
};

struct LineItem
{
    const TLinesNode *node = nullptr;
    QMatrix4x4 model;
};

struct LightItem
{
    QVector4D eyePos;
    const TLightNode *light = nullptr;
};

bool isBlended(const TMaterial &m)
{
    return m.blending() != TBlendingMode::Opaque || m.diffuse().w() < 0.999f;
}

bool isPowerOfTwo(int v)
{
    return v > 0 && (v & (v - 1)) == 0;
}

int nextPowerOfTwo(int v)
{
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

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

// One linked shader program and where its inputs are.
struct ShaderProgram
{
    QOpenGLShaderProgram *program = nullptr;
    bool failed = false;
    // The frame whose lights were last given to the program.
    quint64 lightsFrame = 0;
    int uMVP = -1, uModelView = -1, uNormalMatrix = -1, uVertexColor = -1;
    int uAmbient = -1, uDiffuse = -1, uSpecular = -1, uEmission = -1, uShininess = -1;
    int uSceneAmbient = -1, uLightPos = -1, uLightAmbient = -1, uLightDiffuse = -1, uLightSpecular = -1;
    int uTexScale = -1, uTexture = -1, uDecal = -1;
    int uHalfViewport = -1, uLineHalfWidth = -1, uLineReach = -1;

    bool build(const QByteArray &header, QString *error)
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
};

} // namespace

struct TGLRenderer::Impl
{
    // Opaque geometry uses programs without discard, so the software
    // renderer can reject hidden fragments before shading them; blended
    // geometry drops its clear pixels so they leave the depth alone.
    // Closed solids show only their fronts: lighting the back too is wasted
    // work. Programs are built when first needed: each one costs the
    // software renderer a compile, and most scenes need only a few.
    ShaderProgram programs[ProgramCount];
    // Lines drawn as bands with soft edges, where the framebuffer is not
    // multisampled (a software renderer's: GL lines would show stairs).
    ShaderProgram smoothLineProgram;
    QByteArray header;
    void deletePrograms()
    {
        for (ShaderProgram &sp : programs) {
            delete sp.program;
            sp = ShaderProgram();
        }
        delete smoothLineProgram.program;
        smoothLineProgram = ShaderProgram();
    }
    ShaderProgram *smoothLines()
    {
        if (smoothLineProgram.program)
            return &smoothLineProgram;
        if (smoothLineProgram.failed)
            return nullptr;
        if (!smoothLineProgram.build(header + "#define SMOOTH_LINE\n#define TEXMODE 0\n#define LIGHTS 0\n", &error))
            return nullptr;
        ++stats.programBuilds;
        return &smoothLineProgram;
    }
    // The program for `key`, built on first use; nullptr if it cannot be built.
    ShaderProgram *program(const ProgramKey &key)
    {
        ShaderProgram &sp = programs[key.index()];
        if (sp.program)
            return &sp;
        if (sp.failed)
            return nullptr;
        QByteArray defines = header;
        if (key.blended)
            defines += "#define DISCARD_CLEAR\n";
        if (key.twoSided)
            defines += "#define TWO_SIDED\n";
        defines += "#define TEXMODE " + QByteArray::number(key.textureMode) + '\n';
        if (key.lit)
            defines += "#define LIT\n";
        defines += "#define LIGHTS " + QByteArray::number(key.lights) + '\n';
        if (!sp.build(defines, &error))
            return nullptr;
        ++stats.programBuilds;
        return &sp;
    }

    // This frame's lights, in eye space.
    int lightCount = 0;
    QVector4D lightPos[MaxLights], lightAmbient[MaxLights], lightDiffuse[MaxLights], lightSpecular[MaxLights];

    bool initialized = false;
    bool gles = false;
    QString error;
    quint64 frame = 0;
    std::unordered_map<quint64, GpuMesh> meshes;
    std::unordered_map<quint64, GpuTexture> textures;
    // Line points by the lines' revision: replacing a buffer the GPU still
    // reads would make the software renderer finish the frame so far first.
    std::unordered_map<quint64, GpuMesh> lineBuffers;
    // The same lines as bands of quads for smooth drawing, by revision.
    std::unordered_map<quint64, GpuMesh> bandBuffers;
    Stats stats;
    struct Frame;
};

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
    d->deletePrograms();
    d->initialized = false;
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

// One frame's drawing in the steps it has: gather what to draw in one walk,
// then the opaque surfaces, the lines and the see-through surfaces. It keeps
// the GL state the draws have set so far, so each draw changes only what
// differs from the one before it.
struct TGLRenderer::Impl::Frame
{
    Impl &d;
    QOpenGLFunctions &gl;
    QMatrix4x4 view;
    QMatrix4x4 viewProjection;
    QSize viewport;
    // Whether the framebuffer multisamples: without it, lines are drawn smooth by hand.
    bool multisampled = false;
    std::vector<DrawItem> opaque, blended;
    std::vector<LineItem> lines;
    std::vector<LightItem> lights;
    ShaderProgram *sp = nullptr;
    bool culling = false;
    bool offsetting = false;
    bool drawingBlended = false;
    const TMesh *boundMesh = nullptr;

    // Every program reads its inputs from locations 0-3 (bound in build()).
    // The arrays are set for all four even where a program leaves one unused,
    // because the next program may read it from the same binding.
    enum { LocPos = 0, LocNormal = 1, LocUV = 2, LocColor = 3 };

    Frame(Impl &impl, QOpenGLFunctions &functions, const TCameraNode &camera, const QSize &viewport)
        : d(impl)
        , gl(functions)
        , view(camera.viewMatrix())
        , viewProjection(camera.projectionMatrix(viewport) * view)
        , viewport(viewport)
    {
        GLint samples = 0;
        gl.glGetIntegerv(GL_SAMPLES, &samples);
        multisampled = samples > 1;
    }

    void gather(const TSceneNode &root, const TCameraNode &camera)
    {
        const QMatrix4x4 start = root.parent() ? root.parent()->absoluteMatrix() : QMatrix4x4();
        const TSceneNode *unseen = camera.hiddenNode();
        walkScene(root, start, [&](const TSceneNode &node, const QMatrix4x4 &model, const TSceneNode *) {
            if (&node == unseen)
                return false;
            switch (node.kind()) {
            case TNodeKind::Mesh:
                gatherMesh(static_cast<const TMeshNode &>(node), model);
                break;
            case TNodeKind::Lines: {
                const auto &linesNode = static_cast<const TLinesNode &>(node);
                if (linesNode.points().size() >= 2)
                    lines.push_back({&linesNode, model});
                break;
            }
            case TNodeKind::Light:
                gatherLight(static_cast<const TLightNode &>(node), model);
                break;
            default:
                break;
            }
            return true;
        });
        d.lightCount = int(lights.size());
        for (size_t i = 0; i < lights.size(); ++i) {
            d.lightPos[i] = lights[i].eyePos;
            d.lightAmbient[i] = lights[i].light->ambient();
            d.lightDiffuse[i] = lights[i].light->diffuse();
            d.lightSpecular[i] = lights[i].light->specular();
        }
    }

    void gatherMesh(const TMeshNode &meshNode, const QMatrix4x4 &model)
    {
        const TMesh *mesh = meshNode.mesh();
        if (!mesh || mesh->indices.empty())
            return;
        GpuMesh &cached = d.meshes[mesh->serial()];
        cached.lastUsed = d.frame;
        if (cached.boundsRevision != mesh->revision()) {
            cached.bounds = mesh->bounds();
            cached.boundsRevision = mesh->revision();
        }
        const TBoundingBox &bounds = cached.bounds;
        // What lies wholly outside the view is not sent at all.
        if (outsideView(bounds, viewProjection * model)) {
            ++d.stats.culledMeshes;
            return;
        }
        // Distance of the mesh's middle from the eye (larger is nearer).
        const float depth = (view * model).map(bounds.center()).z();
        // Flat: thinner than a hundredth of its length.
        const QVector3D extent = bounds.size();
        const float longest = std::max({extent.x(), extent.y(), extent.z()});
        const bool flat = std::min({extent.x(), extent.y(), extent.z()}) < 0.01f * longest;
        auto add = [&](const TSubMesh *part) {
            DrawItem item;
            item.mesh = mesh;
            item.part = part;
            item.material = part ? meshNode.resolveMaterial(*part) : &meshNode.material();
            item.model = model;
            item.depth = depth;
            item.flat = flat;
            item.underLines = meshNode.underLines();
            if (isBlended(*item.material))
                blended.push_back(item);
            else
                opaque.push_back(item);
        };
        if (mesh->subMeshes.empty()) {
            add(nullptr);
        } else {
            for (const TSubMesh &part : mesh->subMeshes) {
                if (part.visible && part.indexCount > 0)
                    add(&part);
            }
        }
    }

    void gatherLight(const TLightNode &light, const QMatrix4x4 &model)
    {
        if (!light.shining() || int(lights.size()) >= MaxLights)
            return;
        LightItem item;
        item.light = &light;
        if (light.style() == TLightNode::Style::Parallel) {
            // Shines along its direction: the vector towards the light is the opposite.
            const QVector3D towards = -(view * model).mapVector(QVector3D(0, 0, 1)).normalized();
            item.eyePos = QVector4D(towards, 0.0f);
        } else {
            item.eyePos = QVector4D((view * model).map(QVector3D()), 1.0f);
        }
        lights.push_back(item);
    }

    void beginDrawing()
    {
        gl.glEnable(GL_DEPTH_TEST);
        gl.glDepthFunc(GL_LEQUAL);
        gl.glCullFace(GL_BACK);
        gl.glFrontFace(GL_CCW);
        culling = false;
        gl.glDisable(GL_CULL_FACE);
        offsetting = false;
        gl.glDisable(GL_POLYGON_OFFSET_FILL);
        gl.glActiveTexture(GL_TEXTURE0);
    }

    // Nearest first: what lies behind drawn surfaces is then rejected before
    // it is shaded, which is most of the cost on a software renderer. Parts
    // of one mesh stay together. Flat things (the board's tiles and base)
    // come after the rest: they hide almost nothing that stands on them, and
    // drawn last their pixels under the objects are rejected.
    void drawOpaque()
    {
        std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem &a, const DrawItem &b) {
            if (a.flat != b.flat)
                return b.flat;
            if (a.depth != b.depth)
                return a.depth > b.depth;
            return a.mesh->serial() < b.mesh->serial();
        });
        gl.glDisable(GL_BLEND);
        for (const DrawItem &item : opaque)
            drawItem(item);
    }

    void drawLines()
    {
        if (lines.empty())
            return;
        if (!multisampled && d.smoothLines()) {
            drawSmoothLines();
            return;
        }
        if (!useProgram(ProgramKey()))
            return;
        QOpenGLShaderProgram &p = *sp->program;
        disableArray(LocNormal);
        disableArray(LocUV);
        disableArray(LocColor);
        gl.glVertexAttrib4f(GLuint(LocColor), 1, 1, 1, 1);
        p.setUniformValue(sp->uVertexColor, false);
        p.setUniformValue(sp->uEmission, QVector4D(0, 0, 0, 1));
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        boundMesh = nullptr;
        if (culling) {
            culling = false;
            gl.glDisable(GL_CULL_FACE);
        }
        gl.glEnableVertexAttribArray(GLuint(LocPos));
        for (const LineItem &item : lines) {
            const auto &pts = item.node->points();
            GpuMesh &buffer = d.lineBuffers[item.node->revision()];
            buffer.lastUsed = d.frame;
            if (buffer.vbo == 0) {
                gl.glGenBuffers(1, &buffer.vbo);
                gl.glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
                gl.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pts.size() * sizeof(QVector3D)), pts.data(),
                                GL_STATIC_DRAW);
                ++d.stats.meshUploads;
            } else {
                gl.glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
            }
            gl.glVertexAttribPointer(GLuint(LocPos), 3, GL_FLOAT, GL_FALSE, sizeof(QVector3D), nullptr);
            p.setUniformValue(sp->uMVP, viewProjection * item.model);
            p.setUniformValue(sp->uDiffuse, item.node->color());
            gl.glLineWidth(item.node->lineWidth());
            gl.glDrawArrays(item.node->mode() == TLinesNode::Mode::Strip ? GL_LINE_STRIP : GL_LINES, 0,
                            GLsizei(pts.size()));
            ++d.stats.drawCalls;
        }
        gl.glLineWidth(1.0f);
    }

    // Each line as a band two triangles wide per segment whose edges fade
    // over a pixel: smooth without multisampling, at the cost of a few
    // vertices. The band is made on screen by the vertex shader, so its
    // buffer depends only on the line's points and is kept like theirs.
    void drawSmoothLines()
    {
        ShaderProgram *program = d.smoothLines();
        if (program != sp) {
            sp = program;
            sp->program->bind();
        }
        QOpenGLShaderProgram &p = *sp->program;
        disableArray(LocColor);
        gl.glVertexAttrib4f(GLuint(LocColor), 1, 1, 1, 1);
        p.setUniformValue(sp->uVertexColor, false);
        p.setUniformValue(sp->uEmission, QVector4D(0, 0, 0, 1));
        p.setUniformValue(sp->uHalfViewport, QVector2D(viewport.width() / 2.0f, viewport.height() / 2.0f));
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        boundMesh = nullptr;
        if (culling) {
            culling = false;
            gl.glDisable(GL_CULL_FACE);
        }
        gl.glEnable(GL_BLEND);
        gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        for (const LineItem &item : lines) {
            const auto &pts = item.node->points();
            GpuMesh &buffer = d.bandBuffers[item.node->revision()];
            buffer.lastUsed = d.frame;
            const bool strip = item.node->mode() == TLinesNode::Mode::Strip;
            const size_t segments = strip ? pts.size() - 1 : pts.size() / 2;
            if (buffer.vbo == 0) {
                std::vector<SmoothLineVertex> band;
                band.reserve(segments * 6);
                for (size_t i = 0; i < segments; ++i) {
                    const QVector3D &a = strip ? pts[i] : pts[2 * i];
                    const QVector3D &b = strip ? pts[i + 1] : pts[2 * i + 1];
                    for (const auto &[side, end] : {std::pair{-1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f},
                                                    {-1.0f, 0.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
                        band.push_back({{a.x(), a.y(), a.z()}, {b.x(), b.y(), b.z()}, {side, end}});
                }
                gl.glGenBuffers(1, &buffer.vbo);
                gl.glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
                gl.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(band.size() * sizeof(SmoothLineVertex)), band.data(),
                                GL_STATIC_DRAW);
                ++d.stats.meshUploads;
            } else {
                gl.glBindBuffer(GL_ARRAY_BUFFER, buffer.vbo);
            }
            const auto stride = GLsizei(sizeof(SmoothLineVertex));
            gl.glEnableVertexAttribArray(GLuint(LocPos));
            gl.glVertexAttribPointer(GLuint(LocPos), 3, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<void *>(offsetof(SmoothLineVertex, start)));
            gl.glEnableVertexAttribArray(GLuint(LocNormal));
            gl.glVertexAttribPointer(GLuint(LocNormal), 3, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<void *>(offsetof(SmoothLineVertex, end)));
            gl.glEnableVertexAttribArray(GLuint(LocUV));
            gl.glVertexAttribPointer(GLuint(LocUV), 2, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<void *>(offsetof(SmoothLineVertex, sideAndEnd)));
            const float halfWidth = std::max(item.node->lineWidth(), 1.0f) / 2.0f;
            p.setUniformValue(sp->uMVP, viewProjection * item.model);
            p.setUniformValue(sp->uDiffuse, item.node->color());
            p.setUniformValue(sp->uLineHalfWidth, halfWidth);
            p.setUniformValue(sp->uLineReach, halfWidth + 1.0f);
            gl.glDrawArrays(GL_TRIANGLES, 0, GLsizei(segments * 6));
            ++d.stats.drawCalls;
            d.stats.triangles += int(segments * 2);
        }
        gl.glDisable(GL_BLEND);
    }

    // See-through parts last, farthest first.
    void drawBlended()
    {
        if (blended.empty())
            return;
        std::stable_sort(blended.begin(), blended.end(),
                         [](const DrawItem &a, const DrawItem &b) { return a.depth < b.depth; });
        drawingBlended = true;
        boundMesh = nullptr;
        gl.glEnable(GL_BLEND);
        for (const DrawItem &item : blended)
            drawItem(item);
        gl.glDisable(GL_BLEND);
    }

    // Leaves the context as the frame found it, for whatever draws after us.
    void endDrawing()
    {
        disableArray(LocPos);
        disableArray(LocNormal);
        disableArray(LocUV);
        disableArray(LocColor);
        gl.glDisable(GL_CULL_FACE);
        gl.glDisable(GL_POLYGON_OFFSET_FILL);
        gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gl.glBindTexture(GL_TEXTURE_2D, 0);
        if (sp)
            sp->program->release();
    }

    // Frees GPU copies of meshes and pictures that are no longer drawn.
    void releaseUnused()
    {
        for (auto it = d.meshes.begin(); it != d.meshes.end();) {
            if (d.frame - it->second.lastUsed > KeepFrames) {
                gl.glDeleteBuffers(1, &it->second.vbo);
                gl.glDeleteBuffers(1, &it->second.ibo);
                it = d.meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto *buffers : {&d.lineBuffers, &d.bandBuffers}) {
            for (auto it = buffers->begin(); it != buffers->end();) {
                if (d.frame - it->second.lastUsed > KeepFrames) {
                    gl.glDeleteBuffers(1, &it->second.vbo);
                    it = buffers->erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto it = d.textures.begin(); it != d.textures.end();) {
            if (d.frame - it->second.lastUsed > KeepFrames) {
                gl.glDeleteTextures(1, &it->second.id);
                it = d.textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Binds the program for `key`; a program gets this frame's lights when
    // it is first used in the frame, so unused programs cost nothing.
    ShaderProgram *useProgram(const ProgramKey &key)
    {
        ShaderProgram *wanted = d.program(key);
        if (!wanted)
            return nullptr;
        if (wanted != sp) {
            sp = wanted;
            sp->program->bind();
        }
        if (key.lights > 0 && sp->lightsFrame != d.frame) {
            sp->lightsFrame = d.frame;
            QOpenGLShaderProgram &p = *sp->program;
            p.setUniformValueArray(sp->uLightPos, d.lightPos, key.lights);
            p.setUniformValueArray(sp->uLightAmbient, d.lightAmbient, key.lights);
            p.setUniformValueArray(sp->uLightDiffuse, d.lightDiffuse, key.lights);
            p.setUniformValueArray(sp->uLightSpecular, d.lightSpecular, key.lights);
        }
        return sp;
    }

    void enableArray(int location, int size, size_t offset)
    {
        if (location < 0)
            return;
        gl.glEnableVertexAttribArray(GLuint(location));
        gl.glVertexAttribPointer(GLuint(location), size, GL_FLOAT, GL_FALSE, GLsizei(sizeof(Vertex)),
                                 reinterpret_cast<void *>(offset));
    }

    void disableArray(int location)
    {
        if (location >= 0)
            gl.glDisableVertexAttribArray(GLuint(location));
    }

    GpuMesh &bindMesh(const TMesh &mesh)
    {
        GpuMesh &gpu = d.meshes[mesh.serial()];
        gpu.lastUsed = d.frame;
        if (boundMesh == &mesh && gpu.revision == mesh.revision())
            return gpu;
        boundMesh = &mesh;
        if (gpu.vbo == 0) {
            gl.glGenBuffers(1, &gpu.vbo);
            gl.glGenBuffers(1, &gpu.ibo);
        }
        gl.glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        if (gpu.revision != mesh.revision()) {
            std::vector<Vertex> data(mesh.positions.size());
            for (size_t i = 0; i < data.size(); ++i) {
                Vertex &v = data[i];
                const QVector3D &pp = mesh.positions[i];
                const QVector3D n = i < mesh.normals.size() ? mesh.normals[i] : QVector3D(0, 1, 0);
                const QVector2D uv = i < mesh.texCoords.size() ? mesh.texCoords[i] : QVector2D();
                const QVector4D c = i < mesh.colors.size() ? mesh.colors[i] : QVector4D(1, 1, 1, 1);
                v = {{pp.x(), pp.y(), pp.z()}, {n.x(), n.y(), n.z()}, {uv.x(), uv.y()}, {c.x(), c.y(), c.z(), c.w()}};
            }
            gl.glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(Vertex)), data.data(), GL_STATIC_DRAW);
            gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(quint32)),
                            mesh.indices.data(), GL_STATIC_DRAW);
            gpu.revision = mesh.revision();
            gpu.hasColors = !mesh.colors.empty();
            ++d.stats.meshUploads;
        }
        enableArray(LocPos, 3, offsetof(Vertex, pos));
        enableArray(LocNormal, 3, offsetof(Vertex, normal));
        enableArray(LocUV, 2, offsetof(Vertex, uv));
        enableArray(LocColor, 4, offsetof(Vertex, color));
        return gpu;
    }

    bool bindTexture(const TMaterial &m)
    {
        GpuTexture &tex = d.textures[m.textureSerial()];
        tex.lastUsed = d.frame;
        if (tex.id != 0) {
            gl.glBindTexture(GL_TEXTURE_2D, tex.id);
            return true;
        }
        QImage image = m.preparedTexture();
        if (image.isNull())
            return false;
        if (d.gles && (!isPowerOfTwo(image.width()) || !isPowerOfTwo(image.height())))
            image = image.scaled(nextPowerOfTwo(image.width()), nextPowerOfTwo(image.height()), Qt::IgnoreAspectRatio,
                                 Qt::SmoothTransformation);
        // GL's rows run bottom-up: texture coordinate (0, 0) is the picture's lower-left corner.
        image = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
        gl.glGenTextures(1, &tex.id);
        gl.glBindTexture(GL_TEXTURE_2D, tex.id);
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.constBits());
        GLenum minFilter = GL_LINEAR;
        if (m.minFilter() != TMinFilter::Linear) {
            int level = 0;
            for (QImage mip = image; mip.width() > 1 || mip.height() > 1;) {
                mip = halved(mip);
                gl.glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, mip.width(), mip.height(), 0, GL_RGBA,
                                GL_UNSIGNED_BYTE, mip.constBits());
            }
            minFilter = m.minFilter() == TMinFilter::LinearMipmapNearest ? GL_LINEAR_MIPMAP_NEAREST
                                                                           : GL_LINEAR_MIPMAP_LINEAR;
        }
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minFilter));
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = m.textureClamped() ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        ++d.stats.textureUploads;
        return true;
    }

    void drawItem(const DrawItem &item)
    {
        const TMaterial &m = *item.material;
        const bool cull = m.faceCulling() == TFaceCulling::Back;
        int mode = 0;
        if (m.hasActiveTexture() && bindTexture(m)) {
            switch (m.textureMode()) {
            case TTextureMode::Modulate:
                mode = 1;
                break;
            case TTextureMode::Decal:
                mode = 2;
                break;
            case TTextureMode::Replace:
                mode = 3;
                break;
            }
        }
        // Replace shows the picture alone: lighting it would be wasted. Both
        // sides are lit only where both can be seen and light can fall on them.
        ProgramKey key;
        key.blended = drawingBlended;
        key.textureMode = mode == 2 ? 1 : mode;
        key.lit = m.lit() && mode != 3;
        key.lights = key.lit ? d.lightCount : 0;
        key.twoSided = !cull && key.lights > 0;
        // Vertex arrays are context state: switching programs keeps them.
        if (!useProgram(key))
            return;
        QOpenGLShaderProgram &p = *sp->program;
        const GpuMesh &gpu = bindMesh(*item.mesh);
        p.setUniformValue(sp->uMVP, viewProjection * item.model);
        if (key.lit) {
            const QMatrix4x4 modelView = view * item.model;
            p.setUniformValue(sp->uModelView, modelView);
            p.setUniformValue(sp->uNormalMatrix, modelView.normalMatrix());
            p.setUniformValue(sp->uAmbient, m.ambient());
            p.setUniformValue(sp->uSpecular, m.specular());
            p.setUniformValue(sp->uShininess, m.shininess());
        }
        p.setUniformValue(sp->uVertexColor, gpu.hasColors);
        p.setUniformValue(sp->uDiffuse, m.diffuse());
        p.setUniformValue(sp->uEmission, m.emission());
        if (mode != 0)
            p.setUniformValue(sp->uTexScale, m.textureScale());
        if (key.textureMode == 1)
            p.setUniformValue(sp->uDecal, mode == 2 ? 1.0f : 0.0f);
        if (cull != culling) {
            culling = cull;
            if (cull)
                gl.glEnable(GL_CULL_FACE);
            else
                gl.glDisable(GL_CULL_FACE);
        }
        if (item.underLines != offsetting) {
            offsetting = item.underLines;
            if (offsetting) {
                // Wide lines take the depth of their middle across their
                // width, and some renderers one depth for all samples of a
                // pixel: a surface seen at a slant would win against a line
                // lying just above it in every other pixel. Pushed back by
                // two pixels' worth of its slope, it never does.
                gl.glEnable(GL_POLYGON_OFFSET_FILL);
                gl.glPolygonOffset(2.0f, 2.0f);
            } else {
                gl.glDisable(GL_POLYGON_OFFSET_FILL);
            }
        }
        if (drawingBlended)
            gl.glBlendFunc(GL_SRC_ALPHA, m.blending() == TBlendingMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        const int first = item.part ? item.part->firstIndex : 0;
        int count = item.part ? item.part->indexCount : int(item.mesh->indices.size());
        count = std::min(count, int(item.mesh->indices.size()) - first);
        if (count <= 0)
            return;
        gl.glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void *>(size_t(first) * sizeof(quint32)));
        ++d.stats.drawCalls;
        d.stats.triangles += count / 3;
    }
};

void TGLRenderer::render(const TSceneNode &root, const TCameraNode &camera, const QSize &viewport, const QColor &background)
{
    if (!d->initialized && !initialize())
        return;
    ++d->frame;
    d->stats = Stats();
    clear(viewport, background);

    Impl::Frame frame(*d, *this, camera, viewport);
    frame.gather(root, camera);
    frame.beginDrawing();
    frame.drawOpaque();
    frame.drawLines();
    frame.drawBlended();
    frame.endDrawing();
    frame.releaseUnused();
}
