// The command table and the one place where the tool turns failures into lines.
#include "kvstream.h"
#include "toolcommand.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

// An empty argument list counts as wrong use: exit code 2, the usage on the error stream and
// nothing on the output stream.
TEST(ToolCommand, UsageListsTheCommandsInTheirOrder)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    EXPECT_EQ(runKivoTool({}, outStream, errStream), 2);
    errStream.flush();
    const QStringList lines = err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The heading plus eight commands. It has to be an ASSERT because the lines below index up to
    // lines[8].
    ASSERT_EQ(lines.size(), 9) << err.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("usage:"));
    const char *const order[] = {"info", "resave", "check", "render", "thumbnail", "print", "jacket", "report"};
    for (int i = 0; i < 8; ++i) {
        // The space after the name makes it match as a whole word. The heading shifts the index by
        // one: for i = 3, lines[4] must begin with "  kivo-tool render ".
        EXPECT_TRUE(lines[i + 1].startsWith(QStringLiteral("  kivo-tool ") + QLatin1String(order[i]) + QLatin1Char(' ')))
            << lines[i + 1].toStdString();
        // The same index into the table ties its order to the printed one, so moving a command
        // means changing both this list and the table.
        EXPECT_STREQ(toolCommands()[size_t(i)].name, order[i]);
    }
    EXPECT_TRUE(out.isEmpty());
}

TEST(ToolCommand, EveryFailureBecomesOneUtf8LineNamingTheFile)
{
    // Messages carry file names, and file names are not ASCII everywhere.
    const QString file = QStringLiteral("/tmp/Zoë ☂.kvm");
    const QString name = QStringLiteral("Zoë ☂.kvm");
    const struct
    {
        const char *what;
        // Passed to runOnFile as the work to do on the file; each of these throws.
        std::function<void()> fail;
        // What must follow the file name on the line. For the library error the escaped bytes have
        // to decode to the same name as the QString cases; for bad_alloc the text is a fixed one.
        QString message;
    } cases[] = {
        {"bad file", [&] { throw EBadFile(name + QStringLiteral(" is not a Kivo file")); }, name + " is not a Kivo file"},
        {"read error", [&] { throw EReadError(QStringLiteral("Cannot read ") + name); }, "Cannot read " + name},
        {"write error", [&] { throw EWriteError(QStringLiteral("Cannot write ") + name); }, "Cannot write " + name},
        {"library error in UTF-8", [] { throw std::runtime_error("Cannot read Zo\xc3\xab \xe2\x98\x82.kvm"); },
         "Cannot read " + name},
        {"memory", [] { throw std::bad_alloc(); }, QStringLiteral("not enough memory")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString err;
        QTextStream errStream(&err);
        // The exception must not escape runOnFile; it comes back as exit code 1.
        EXPECT_EQ(runOnFile(file, errStream, c.fail), 1);
        // Comparing the whole string, not a part, also proves that a failure writes exactly one
        // line.
        EXPECT_EQ(err, QStringLiteral("kivo-tool: ") + file + QStringLiteral(": ") + c.message + QLatin1Char('\n'));
    }
    QString err;
    QTextStream errStream(&err);
    // Work that returns normally gives 0 and leaves the error stream untouched.
    EXPECT_EQ(runOnFile(file, errStream, [] {}), 0);
    EXPECT_TRUE(err.isEmpty());
}

TEST(ToolCommand, EachCommandNamesARefusedFileInUtf8)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zoë ☂.kvm"));
    QFile junk(file);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a kivo file at all");
    junk.close();
    // The arguments are complete for each command, so the refusal comes from the file's content
    // and gives 1, not the 2 of wrong use.
    const QStringList commands[] = {{"info", file}, {"resave", file, file + ".out"}, {"check", file},
                                    {"render", file, "--mat", "0", "-o", dir.filePath("x.png")}};
    for (const QStringList &args : commands) {
        SCOPED_TRACE(args.first().toStdString());
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        EXPECT_EQ(runKivoTool(args, outStream, errStream), 1);
        errStream.flush();
        EXPECT_TRUE(err.startsWith(QStringLiteral("kivo-tool: ") + file + QStringLiteral(": "))) << err.toStdString();
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    }
}
