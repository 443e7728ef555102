/*
 * Stores a robot command as a single byte and turns its code into translated list text. Loading
 * accepts any byte, so an unknown code survives a load and save and simply has an empty text.
 */
#include "kvcommand.h"

#include <QCoreApplication>

void TKVCommand::Assign(const TKVCommand &source)
{
    Code = source.Code;
}

void TKVCommand::LoadFromStream(TKVReader &reader)
{
    Code = reader.readUInt8();
}

void TKVCommand::SaveToStream(TKVWriter &writer) const
{
    writer.writeUInt8(Code);
}

QString TKVCommand::Text() const
{
    return TextOf(Code);
}

QString TKVCommand::TextOf(int code)
{
    // The context and the English text together are the lookup key, so rewording a text here loses
    // its existing translation.
    switch (code) {
    case CmdForward:
        return QCoreApplication::translate("TKVCommand", "Move forward");
    case CmdBack:
        return QCoreApplication::translate("TKVCommand", "Move back");
    case CmdRight:
        return QCoreApplication::translate("TKVCommand", "Turn right");
    case CmdLeft:
        return QCoreApplication::translate("TKVCommand", "Turn left");
    case CmdPause:
        return QCoreApplication::translate("TKVCommand", "Pause");
    default:
        return QString();
    }
}
