#include "toolcommand.h"

namespace {
std::vector<TToolCommand> &registry()
{
    static std::vector<TToolCommand> commands;
    return commands;
}

void printUsage(QTextStream &err)
{
    err << "usage:\n";
    for (const TToolCommand &c : registry())
        err << "  kivo-tool " << c.usage << "\n";
    err.flush();
}
} // namespace

bool registerToolCommand(const TToolCommand &command)
{
    registry().push_back(command);
    return true;
}

const std::vector<TToolCommand> &toolCommands()
{
    return registry();
}

int runKivoTool(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printUsage(err);
        return 2;
    }
    for (const TToolCommand &c : registry()) {
        if (args.first() == QLatin1String(c.name))
            return c.run(args.mid(1), out, err);
    }
    err << "kivo-tool: unknown command '" << args.first() << "'\n";
    printUsage(err);
    return 2;
}
