#pragma once

#include <QString>

// Whether this computer can give the 3D view an OpenGL context at all: a
// driver missing, a remote session without GL or a platform plugin without
// it. Asked before any window with a 3D view is made, so the programs can say
// so and leave cleanly instead of failing inside the view. On false, `details`
// says what failed (for the debug output). The check's context also tells
// which renderer draws (see OpenGLRendererName()).
bool OpenGLAvailable(QString *details = nullptr);

// The message both programs show then.
QString NoOpenGLMessage();

// GL_RENDERER of the context the check made; the check runs on the first
// call if it has not run yet. Empty when there is no OpenGL.
QString OpenGLRendererName();

// Mesa's renderers that draw with the processor (llvmpipe, softpipe, swrast):
// there every multisampled pixel is paid for in processor time and memory.
bool IsSoftwareRenderer(const QString &rendererName);

// How the 3D views smooth their edges. Automatic multisamples on a graphics
// chip and not on a software renderer, where the renderer smooths the lines
// itself and softens the outlines of shapes in a pass over the frame; Best
// always multisamples; Fastest does neither.
enum class TViewQuality { Automatic, Best, Fastest };
void SetViewQuality(TViewQuality quality);
TViewQuality ViewQuality();

// The multisampling samples a view that wants `wanted` gets under the
// current quality and renderer (0: none).
int ViewSamples(int wanted);

// Whether a view's renderer softens the outlines of shapes where its
// framebuffer is not multisampled (all but Fastest).
bool ViewSmoothsEdges();
