#include "kivomessages.h"

#include <QtGlobal>
#include <atomic>

namespace {

thread_local int t_decoding = 0;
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
    if (g_previous)
        g_previous(type, context, message);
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

TDecoderMessages::TDecoderMessages()
{
    ++t_decoding;
}

TDecoderMessages::~TDecoderMessages()
{
    --t_decoding;
}

bool TDecoderMessages::active()
{
    return t_decoding > 0;
}
