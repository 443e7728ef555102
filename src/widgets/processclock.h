#pragma once

#include <QtGlobal>

// Milliseconds since the operating system started this process (loading the
// libraries included), for the start-up time the benchmarks report. Where the
// system does not tell, it counts from the first call.
qint64 MillisecondsSinceProcessStart();
