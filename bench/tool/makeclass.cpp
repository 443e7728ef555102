// Writes one child's program file for bench/check.sh: two mats with five
// activities that have targets and programs of their own, as a class's
// files have them.
#include "activity.h"
#include "kvcommand.h"
#include "kvmat.h"
#include "matset.h"
#include "programfile.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

std::unique_ptr<TKVMat> makeMat(qint32 id, const QString &name, int activities)
{
    auto mat = std::make_unique<TKVMat>();
    mat->ID = id;
    mat->Name = name;
    mat->Cols = 6;
    mat->Rows = 4;
    for (int i = 0; i < activities; ++i) {
        TActivity *a = mat->AddActivity(std::make_unique<TActivity>());
        a->Kind = quint8(i % 3);
        a->SetHomeSquare(0);
        for (int k = 0; k <= i; ++k) {
            TSquare s;
            s.Col = k + 1;
            s.Row = 0;
            s.Task = TaskVisit;
            a->AddSquare(s);
        }
        for (int k = 0; k < 7; ++k)
            a->Commands.push_back(std::make_unique<TKVCommand>(quint8(k == 3 ? CmdRight : CmdForward)));
        a->Done = i % 2 == 0;
    }
    return mat;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeclass OUT.kv1\n");
        return 2;
    }
    TMatSet mats;
    mats.push_back(makeMat(8, QStringLiteral("Race track"), 3));
    mats.push_back(makeMat(9, QStringLiteral("Island"), 2));
    SaveProgramFile(QString::fromLocal8Bit(argv[1]), mats, 8, nullptr);
    return 0;
}
