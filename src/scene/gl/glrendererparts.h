#pragma once
// The renderer's own parts, shared by its two files: the GPU copies of
// meshes and pictures, what a frame draws, the shader programs, and
// TGLRenderer::Impl. Nothing outside scene/gl includes this.

#include "edgesmoothing.h"
#include "glrenderer.h"

#include "light.h"

#include <QOpenGLContext>
#include <QOpenGLShaderProgram>

#include <unordered_map>

namespace glparts {

// The per-vertex lighting and texturing programs' sources (glrenderer.cpp).
extern const char *const VertexShader;
extern const char *const FragmentShader;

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
inline bool outsideView(const TBoundingBox &box, const QMatrix4x4 &mvp)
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

inline bool isBlended(const TMaterial &m)
{
    return m.blending() != TBlendingMode::Opaque || m.diffuse().w() < 0.999f;
}

inline bool isPowerOfTwo(int v)
{
    return v > 0 && (v & (v - 1)) == 0;
}

inline int nextPowerOfTwo(int v)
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
QImage halved(const QImage &image);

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

    bool build(const QByteArray &header, QString *error);
};

} // namespace glparts

struct TGLRenderer::Impl
{
    using ShaderProgram = glparts::ShaderProgram;
    using ProgramKey = glparts::ProgramKey;
    using GpuMesh = glparts::GpuMesh;
    using GpuTexture = glparts::GpuTexture;
    static constexpr int MaxLights = glparts::MaxLights;
    static constexpr int ProgramCount = glparts::ProgramCount;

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
    bool edgeSmoothing = false;
    TEdgeSmoothing edges;
    struct Frame;
};

