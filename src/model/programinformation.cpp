/*
 * Recognises requests for help or version among raw arguments and writes the answer to a text
 * stream. The argc/argv check drops the program name and defers to the list check, which shares
 * its two matching helpers with the answering function. That function prints either one version
 * line or the help text built by QCommandLineParser.
 */
#include "programinformation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Whole arguments are compared, case-sensitively, so a combined form such as "-hv" matches neither
// helper.
bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h")
           || argument == QLatin1String("-?") || argument == QLatin1String("--help-all");
}

bool isVersion(const QString &argument)
{
    return argument == QLatin1String("--version") || argument == QLatin1String("-v");
}

} // namespace

bool AsksForProgramInformation(const QStringList &argumentsAfterName)
{
    for (const QString &argument : argumentsAfterName) {
        if (isHelp(argument) || isVersion(argument))
            return true;
    }
    return false;
}

bool AsksForProgramInformation(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return AsksForProgramInformation(arguments);
}

int AnswerProgramInformation(const QStringList &argumentsAfterName, const TProgramInformation &info,
                             QTextStream &out)
{
    // The first of the two that was asked for wins, as with most programs.
    bool help = true;
    // For "x --version --help" the loop skips "x", sets help to false at "--version" and stops;
    // with no match, help stays true and the help text is written.
    for (const QString &argument : argumentsAfterName) {
        if (isHelp(argument) || isVersion(argument)) {
            help = isHelp(argument);
            break;
        }
    }
    if (!help) {
        out << info.Name << ' ' << info.Version << '\n';
        out.flush();
        return 0;
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(info.Summary);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(info.Options);
    for (const TProgramInformation::TArgument &argument : info.Arguments)
        parser.addPositionalArgument(argument.Name, argument.Description, argument.Syntax);
    QString text = parser.helpText();
    // Qt names the program as it was started (a full path, or a test's own
    // name); the user types the bare name.
    const QStringList started = QCoreApplication::arguments();
    const qsizetype firstLineEnd = text.indexOf(QLatin1Char('\n'));
    // Only the first line is changed, so the same text in a description or option stays intact;
    // the newline itself comes back with mid().
    if (!started.isEmpty() && firstLineEnd > 0) {
        QString firstLine = text.left(firstLineEnd);
        firstLine.replace(started.constFirst(), info.Name);
        text = firstLine + text.mid(firstLineEnd);
    }
    out << text;
    if (!info.Epilogue.isEmpty())
        out << '\n' << info.Epilogue;
    out.flush();
    return 0;
}
