/*
 * Copies a target square and streams it; the order of the reads and writes is itself the layout,
 * so both methods have to change together.
 */
#include "square.h"

qint64 TSquare::StreamSize(qint32 version)
{
    // Two 4-byte coordinates, 16 reserved bytes, two single bytes and a 16-byte colour make 42;
    // the 4-byte value makes 46.
    return version >= MatVersion4 ? 46 : 42;
}

void TSquare::Assign(const TSquare &source)
{
    Col = source.Col;
    Row = source.Row;
    Reserved = source.Reserved;
    Task = source.Task;
    Marker = source.Marker;
    MarkerColor = source.MarkerColor;
    Value = source.Value;
}

void TSquare::LoadFromStream(TKVReader &reader, qint32 version)
{
    Col = reader.readInt32();
    Row = reader.readInt32();
    for (quint8 &b : Reserved)
        b = reader.readUInt8();
    Task = reader.readUInt8();
    Marker = reader.readUInt8();
    MarkerColor = reader.readVector();
    // Older layouts have no value: such squares count as 0 in a sum.
    Value = version >= MatVersion4 ? reader.readInt32() : 0;
}

// Takes no version: the value is written each time, so the result is the newest layout.
void TSquare::SaveToStream(TKVWriter &writer) const
{
    writer.writeInt32(Col);
    writer.writeInt32(Row);
    for (quint8 b : Reserved)
        writer.writeUInt8(b);
    writer.writeUInt8(Task);
    writer.writeUInt8(Marker);
    writer.writeVector(MarkerColor);
    writer.writeInt32(Value);
}
