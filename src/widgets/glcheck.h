#pragma once

#include <QString>

// Whether this computer can give the 3D view an OpenGL context at all: a
// driver missing, a remote session without GL or a platform plugin without
// it. Asked before any window with a 3D view is made, so the programs can say
// so and leave cleanly instead of failing inside the view. On false, `details`
// says what failed (for the debug output).
bool OpenGLAvailable(QString *details = nullptr);

// The message both programs show then.
QString NoOpenGLMessage();
