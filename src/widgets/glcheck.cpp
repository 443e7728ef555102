/*
 * Finds out once per run whether OpenGL works and which renderer draws, and from that and the
 * chosen quality decides how many samples a view gets. OpenGLAvailable makes a throwaway context
 * and stores the outcome in a function-local static; OpenGLRendererName runs it when needed, and
 * ViewSamples relies on that name in Automatic mode. The QGuiApplication must exist before the
 * first check.
 */
#include "glcheck.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace {

struct TCheckResult
{
    bool done = false;
    bool available = false;
    QString details;
    QString renderer;
};

TCheckResult &checkResult()
{
    static TCheckResult result;
    return result;
}

TViewQuality &quality()
{
    static TViewQuality q = TViewQuality::Automatic;
    return q;
}

} // namespace

bool OpenGLAvailable(QString *details)
{
    TCheckResult &result = checkResult();
    // Each way out goes through here, so a later call gets the stored reason too. On success the
    // caller's string is left untouched.
    const auto answer = [&result, details]() {
        if (details && !result.available)
            *details = result.details;
        return result.available;
    };
    if (result.done)
        return answer();
    // Set before the work starts, so a failed check is remembered and not tried again.
    result.done = true;
    // These platforms may hand out a context (through the X server when one
    // is about) but cannot put an OpenGL widget on a screen.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        result.details = QStringLiteral("the platform \"%1\" shows no OpenGL widget").arg(platform);
        return answer();
    }
    QOpenGLContext context;
    context.setFormat(QSurfaceFormat::defaultFormat());
    if (!context.create()) {
        result.details = QStringLiteral("no OpenGL context on the platform \"%1\"").arg(platform);
        return answer();
    }
    QOffscreenSurface surface;
    // The format the context really got, which can differ from the one asked for, so that surface
    // and context match.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid()) {
        result.details = QStringLiteral("no surface for OpenGL");
        return answer();
    }
    if (!context.makeCurrent(&surface)) {
        result.details = QStringLiteral("the OpenGL context cannot be made current");
        return answer();
    }
    // glGetString needs the context current, so the name is copied into a QString before
    // doneCurrent().
    const GLubyte *name = context.functions()->glGetString(GL_RENDERER);
    result.renderer = name ? QString::fromLatin1(reinterpret_cast<const char *>(name)) : QString();
    context.doneCurrent();
    result.available = true;
    return answer();
}

QString NoOpenGLMessage()
{
    return QCoreApplication::translate(
        "OpenGL",
        "Kivo cannot show its 3D view on this computer: the graphics driver offers no OpenGL.\n"
        "Install or update the graphics driver, then start Kivo again.");
}

QString OpenGLRendererName()
{
    OpenGLAvailable();
    return checkResult().renderer;
}

bool IsSoftwareRenderer(const QString &rendererName)
{
    for (const char *software : {"llvmpipe", "softpipe", "swrast"}) {
        if (rendererName.contains(QLatin1String(software), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void SetViewQuality(TViewQuality q)
{
    // A view reads this when it is built and when its GL is set up, so a change does not alter the
    // samples of views already made.
    quality() = q;
}

TViewQuality ViewQuality()
{
    return quality();
}

int ViewSamples(int wanted)
{
    // One sample is no multisampling, so 0 and 1 both give 0 whatever the quality.
    if (wanted <= 1)
        return 0;
    switch (quality()) {
    case TViewQuality::Best:
        return wanted;
    case TViewQuality::Fastest:
        return 0;
    case TViewQuality::Automatic:
        break;
    }
    // Unknown (no OpenGL at all): as asked, the view fails either way.
    const QString renderer = OpenGLRendererName();
    // For 4 wanted samples, a renderer name containing "llvmpipe" gives 0, while another name or
    // an empty one gives 4.
    return !renderer.isEmpty() && IsSoftwareRenderer(renderer) ? 0 : wanted;
}

bool ViewSmoothsEdges()
{
    return quality() != TViewQuality::Fastest;
}
