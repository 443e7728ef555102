#pragma once

#include <QtGlobal>

// Milliseconds since the operating system started this process (loading the
// libraries included), for the start-up time the benchmarks report. Where the
// system does not tell, it counts from the first call.
qint64 MillisecondsSinceProcessStart();

// With KIVO_STARTUP_TRACE set, writes "startup <ms> <what>" to standard
// error: the milliseconds since the process started, to the tenth, for
// finding where the time before the first frame goes. Costs nothing without.
void StartupMark(const char *what);
