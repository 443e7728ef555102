#include "processclock.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

#if defined(Q_OS_LINUX)
#include <time.h>
#include <unistd.h>
#endif

namespace {
QElapsedTimer &fallbackClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

#if defined(Q_OS_LINUX)
// The process's start in milliseconds since boot: field 22 of /proc/self/stat,
// counted after the command name, which may itself hold blanks and brackets.
qint64 startSinceBootMs()
{
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = f.readAll();
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // Fields after the name start at field 3 (state).
    const int index = 22 - 3;
    if (fields.size() <= index)
        return -1;
    bool ok = false;
    const qint64 ticks = fields[index].toLongLong(&ok);
    const long hz = sysconf(_SC_CLK_TCK);
    if (!ok || hz <= 0)
        return -1;
    return ticks * 1000 / hz;
}
#endif
} // namespace

qint64 MillisecondsSinceProcessStart()
{
#if defined(Q_OS_LINUX)
    static const qint64 start = startSinceBootMs();
    timespec now{};
    if (start >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - start;
#endif
    return fallbackClock().elapsed();
}

void StartupMark(const char *what)
{
    static const bool on = qEnvironmentVariableIsSet("KIVO_STARTUP_TRACE");
    if (!on)
        return;
    // The process's start is known to a clock tick only; the steps after the
    // first mark are timed to the tenth of a millisecond from there.
    static const qint64 firstMs = MillisecondsSinceProcessStart();
    static QElapsedTimer sinceFirst = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    const double ms = double(firstMs) + double(sinceFirst.nsecsElapsed()) / 1e6;
    std::fprintf(stderr, "startup %7.1f %s\n", ms, what);
    std::fflush(stderr);
}
