#pragma once

#include "kvmat.h"

#include <QString>
#include <QStringList>
#include <set>
#include <vector>

// One shipped activity's correct program, kept so tests can replay it.
struct TSolution
{
    int MatID = 0;
    int Activity = 0;
    std::vector<int> Codes;
};

// What a spoken instruction says and the file it goes to.
struct TSpeech
{
    QString File;
    QString Text;
};

struct TMatBuild
{
    TMatSet Mats;
    std::vector<TSolution> Solutions;
    std::vector<TSpeech> Speech;
    QStringList Errors;
};

// Builds the shipped mats: location 0 (default set) or 3 (extra mats). Every
// activity gets a program found by search on the grid and checked by the
// simulator's own activity check; a failure is listed in Errors.
TMatBuild BuildDefaultMats();
TMatBuild BuildExtraMats();
