// Writes a small program file for the simulator's start-up test: the shipped
// mats with two commands on the race track, the mat the file opens on. With
// --activities each race-track activity gets a short program too, as a
// child's file has (the class report's benchmark reads them).
#include "matset.h"
#include "programfile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool activities = argc == 4 && QByteArray(argv[3]) == "--activities";
    if (argc != 3 && !activities) {
        std::fprintf(stderr, "usage: writeprogram CONTENT_FOLDER FILE [--activities]\n");
        return 2;
    }
    try {
        TMatSetFile set = ReadMatSet(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/mats/default.kvm"),
                                     QStringLiteral("bad mat set"));
        constexpr qint32 RaceTrack = 8;
        bool found = false;
        for (const auto &mat : set.Mats) {
            if (mat->ID == RaceTrack) {
                mat->AddCommand(CmdForward);
                mat->AddCommand(CmdRight);
                for (int i = 0; activities && i < mat->ActivityCount(); ++i)
                    for (quint8 code : {CmdLeft, CmdForward, CmdForward, CmdRight, CmdForward})
                        mat->GetActivity(i)->Commands.push_back(std::make_unique<TKVCommand>(code));
                found = true;
            }
        }
        if (!found) {
            std::fprintf(stderr, "no race track in the mat set\n");
            return 1;
        }
        SaveProgramFile(QString::fromLocal8Bit(argv[2]), set.Mats, RaceTrack, nullptr);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
