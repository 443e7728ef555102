// One libFuzzer target; KIVO_FUZZ_READER names the reader it feeds (see
// fuzzinputs.h). Built by scripts/fuzz.sh only, never by the normal build.

#include "../fuzzinputs.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt's picture plugins are found through the application object.
    static QCoreApplication app(*argc, *argv);
    // A damaged picture must not flood the run with the decoders' complaints;
    // standard error itself stays open for the sanitizers' reports.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg)
            kivofuzz::fault(qPrintable(message));
    });
    if (!kivofuzz::readerNamed(KIVO_FUZZ_READER))
        kivofuzz::fault("no such reader");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const kivofuzz::TFuzzReader *reader = kivofuzz::readerNamed(KIVO_FUZZ_READER);
    reader->run(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
