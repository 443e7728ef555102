/*
 * Tries OpenGL out without a window: a context in the application's default format is created,
 * then an offscreen surface, and the one is made current on the other. The first step that fails
 * ends the attempt with its own reason, so a later step can rely on those before it. The trial
 * objects live on the stack and go away on return, whatever the result.
 */
#include "glcheck.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

bool OpenGLAvailable(QString *details)
{
    const auto fail = [details](const QString &why) {
        if (details)
            *details = why;
        return false;
    };
    // These platforms may hand out a context (through the X server when one
    // is about) but cannot put an OpenGL widget on a screen.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return fail(QStringLiteral("the platform \"%1\" shows no OpenGL widget").arg(platform));
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create())
        return fail(QStringLiteral("no OpenGL context on the platform \"%1\"")
                        .arg(QGuiApplication::platformName()));
    QOffscreenSurface surface;
    // The created context may have got another format than it asked for; the surface follows what
    // it really has.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid())
        return fail(QStringLiteral("no surface for OpenGL"));
    if (!context.makeCurrent(&surface))
        return fail(QStringLiteral("the OpenGL context cannot be made current"));
    context.doneCurrent();
    return true;
}

QString NoOpenGLMessage()
{
    return QCoreApplication::translate(
        "OpenGL",
        "Kivo cannot show its 3D view on this computer: the graphics driver offers no OpenGL.\n"
        "Install or update the graphics driver, then start Kivo again.");
}
