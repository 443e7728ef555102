#pragma once

#include "kvstream.h"

#include <QString>

// Command codes as stored in files and program lists.
enum TKVCommandCode : quint8 {
    CmdForward = 0,
    CmdBack = 1,
    CmdRight = 2,
    CmdLeft = 3,
    CmdPause = 4,
};

// One robot command: one byte in every stream.
class TKVCommand
{
public:
    quint8 Code = CmdForward;

    static constexpr qint64 StreamSize = 1;

    TKVCommand() = default;
    explicit TKVCommand(quint8 code)
        : Code(code)
    {}

    void Assign(const TKVCommand &source);
    void LoadFromStream(TKVReader &reader);
    void SaveToStream(TKVWriter &writer) const;

    // The list text of this command ("Move forward" ...); empty for an unknown code.
    QString Text() const;
    // The list text of any code; empty for an unknown code.
    static QString TextOf(int code);
};
