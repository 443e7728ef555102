#include "kivomessages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#if defined(Q_OS_WIN)
#include <io.h>
#define kivo_dup _dup
#define kivo_dup2 _dup2
#define kivo_close _close
#define kivo_open _open
constexpr const char *NullDevice = "NUL";
#else
#include <unistd.h>
#define kivo_dup dup
#define kivo_dup2 dup2
#define kivo_close close
#define kivo_open open
constexpr const char *NullDevice = "/dev/null";
#endif

namespace {

thread_local int t_decoding = 0;
// Standard error while the tool decodes a picture (see TDecoderMessages).
int g_savedStderr = -1;
QtMessageHandler g_previous = nullptr;
std::atomic<int> g_route{-1};
bool g_toolVerbose = false;

void routeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const auto route = static_cast<TMessageRoute>(g_route.load());
    if (route == TMessageRoute::Tool && type != QtFatalMsg && !g_toolVerbose)
        return;
    if (route == TMessageRoute::Program && t_decoding > 0 && type != QtFatalMsg)
        type = QtDebugMsg;
    if (g_previous) {
        g_previous(type, context, message);
        return;
    }
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void InstallMessageRoute(TMessageRoute route)
{
    g_toolVerbose = !qEnvironmentVariableIsEmpty("KIVO_DEBUG");
    const int before = g_route.exchange(int(route));
    // Installed once; a second call only changes the route.
    if (before < 0)
        g_previous = qInstallMessageHandler(routeMessage);
}

// libpng prints its errors itself, past any message handler. The tool runs
// on one thread and prints its own line only after the picture is done with,
// so there standard error is simply closed while a picture is decoded.
static bool silenceStderr()
{
    return g_route.load() == int(TMessageRoute::Tool) && !g_toolVerbose;
}

TDecoderMessages::TDecoderMessages()
{
    if (++t_decoding == 1 && silenceStderr() && g_savedStderr < 0) {
        std::fflush(stderr);
        const int null = kivo_open(NullDevice, O_WRONLY);
        if (null >= 0) {
            g_savedStderr = kivo_dup(2);
            kivo_dup2(null, 2);
            kivo_close(null);
        }
    }
}

TDecoderMessages::~TDecoderMessages()
{
    if (--t_decoding == 0 && g_savedStderr >= 0) {
        std::fflush(stderr);
        kivo_dup2(g_savedStderr, 2);
        kivo_close(g_savedStderr);
        g_savedStderr = -1;
    }
}

bool TDecoderMessages::active()
{
    return t_decoding > 0;
}
