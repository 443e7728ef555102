#pragma once

#include "glview.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace ui {

// The samples of the framebuffer a view draws into (0 or 1: none).
inline int framebufferSamples(TGLView *view)
{
    view->makeCurrent();
    GLint samples = 0;
    view->context()->functions()->glGetIntegerv(GL_SAMPLES, &samples);
    view->doneCurrent();
    return samples > 1 ? samples : 0;
}

} // namespace ui
