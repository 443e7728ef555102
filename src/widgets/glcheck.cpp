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
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create())
        return fail(QStringLiteral("no OpenGL context on the platform \"%1\"")
                        .arg(QGuiApplication::platformName()));
    QOffscreenSurface surface;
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
