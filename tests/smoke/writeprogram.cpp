// Writes a small program file for the simulator's start-up test: the shipped
// mats with two commands on the race track, the mat the file opens on.
#include "matset.h"
#include "programfile.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: writeprogram CONTENT_FOLDER FILE\n");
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
