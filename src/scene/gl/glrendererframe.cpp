// A frame of the renderer (see TGLRenderer::render): what one walk of the
// scene gathers and the steps that draw it.
#include "glrendererparts.h"

#include <algorithm>

using namespace glparts;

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
    // The screen corners of the meshes under each node whose outline is
    // smoothed (see TSceneNode::outlineSmoothed), gathered when the edge
    // pass will run.
    struct Outline
    {
        const TSceneNode *owner = nullptr;
        std::vector<QVector2D> corners;
        bool behindEye = false;
    };
    std::vector<Outline> outlines;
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
        if (d.edgeSmoothing && !multisampled)
            gatherOutline(meshNode, viewProjection * model, bounds);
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

    void gatherOutline(const TSceneNode &node, const QMatrix4x4 &mvp, const TBoundingBox &box)
    {
        const TSceneNode *owner = &node;
        while (owner && !owner->outlineSmoothed())
            owner = owner->parent();
        if (!owner)
            return;
        auto group = std::find_if(outlines.begin(), outlines.end(),
                                  [owner](const Outline &o) { return o.owner == owner; });
        if (group == outlines.end())
            group = outlines.insert(outlines.end(), Outline{owner, {}, false});
        for (int i = 0; i < 8; ++i) {
            const QVector3D p((i & 1) ? box.max.x() : box.min.x(), (i & 2) ? box.max.y() : box.min.y(),
                              (i & 4) ? box.max.z() : box.min.z());
            const QVector4D c = mvp * QVector4D(p, 1.0f);
            // A shape reaching behind the eye has no outline on screen to follow.
            if (c.w() < 1e-3f) {
                group->behindEye = true;
                return;
            }
            group->corners.emplace_back((c.x() / c.w() + 1) * 0.5f * viewport.width(),
                                        (c.y() / c.w() + 1) * 0.5f * viewport.height());
        }
    }

    // The edge pass over the gathered outlines; false when there were none.
    bool smoothOutlines()
    {
        std::vector<QVector2D> triangles;
        std::vector<QRect> copies;
        for (Outline &o : outlines) {
            if (!o.behindEye)
                AddOutlineRegion(std::move(o.corners), viewport, triangles, copies);
        }
        return d.edges.apply(viewport, triangles, copies, d.header, &d.error);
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
    if (d->edgeSmoothing && !frame.multisampled)
        d->stats.edgesSmoothed = frame.smoothOutlines();
    frame.releaseUnused();
}

