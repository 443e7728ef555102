// Every input that ever made a reader fail under the fuzzer (kept in
// tests/data/fuzz/READER/ by scripts/fuzz.sh) is fed to that reader again on
// every run of the tests: a refusal is fine, a crash or a fault is not.
#include "../../fuzz/fuzzinputs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

TEST(FuzzReplay, EveryKeptInputIsHandled)
{
    const QDir kept(QStringLiteral(KIVO_TEST_DATA "/fuzz"));
    ASSERT_TRUE(kept.exists());
    int replayed = 0;
    for (const QString &folder : kept.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const kivofuzz::TFuzzReader *reader = kivofuzz::readerNamed(folder.toStdString());
        ASSERT_TRUE(reader) << "no reader for " << folder.toStdString();
        QDirIterator it(kept.filePath(folder), QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            SCOPED_TRACE(f.fileName().toStdString());
            reader->run(f.readAll());
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}
