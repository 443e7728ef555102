#pragma once
// The test command's sound server has a microphone, "kivo_mic", that hears
// whatever is played into its null output. On a busy machine the server, and
// Qt's list of its inputs, can take a while to be there: wait for the input
// instead of looking once. Under the test command (KIVO_TEST_COMMAND=1) the
// server is always started, so a microphone that never comes is a failure;
// anywhere else the recording tests are skipped with the reason.

#include "soundrecorder.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QList>
#include <QMediaDevices>
#include <QTest>
#include <gtest/gtest.h>

namespace kivotest {

inline bool underTestCommand()
{
    return qEnvironmentVariable("KIVO_TEST_COMMAND") == QLatin1String("1");
}

// The inputs as Qt lists them once "kivo_mic" is among them, or empty after
// the wait.
inline QList<QAudioDevice> inputsWithTestMicrophone(int timeoutMs = 20000)
{
    QList<QAudioDevice> inputs;
    const auto hasMic = [&inputs]() {
        inputs = QMediaDevices::audioInputs();
        for (const QAudioDevice &d : inputs) {
            if (d.description().contains(QLatin1String("kivo_mic")) || d.id().contains("kivo_mic"))
                return true;
        }
        return false;
    };
    if (QTest::qWaitFor(hasMic, timeoutMs))
        return inputs;
    return {};
}

// The recorder's number for the test microphone, or -1.
inline int testMicrophone(const TSoundRecorder &recorder)
{
    for (int i = 0; i < recorder.deviceCount(); ++i) {
        if (recorder.deviceName(i).contains(QLatin1String("kivo_mic")))
            return i;
    }
    return -1;
}

} // namespace kivotest

// Fails under the test command, skips elsewhere, when the inputs have no test
// microphone.
#define KIVO_REQUIRE_TEST_MICROPHONE(inputs)                                                      \
    do {                                                                                          \
        if ((inputs).isEmpty()) {                                                                 \
            if (kivotest::underTestCommand())                                                     \
                FAIL() << "the test command's sound server gave no kivo_mic input within 20 s";   \
            GTEST_SKIP() << "needs the test command's sound server with its kivo_mic input";      \
        }                                                                                         \
    } while (false)
