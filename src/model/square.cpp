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

namespace {
// Column (or row counted from the far edge) of a coordinate on an axis of
// `count` squares; square centres of an even count lie on half squares.
int squareOnAxis(float coord, int count)
{
    double units = double(coord) / SquareSize;
    // Positions come from files: keep nonsense far off the grid instead of
    // letting it overflow the integer conversion.
    if (!(units > -1e6))
        units = -1e6;
    else if (units > 1e6)
        units = 1e6;
    if (count % 2 == 1)
        return roundHalfEven(units) + count / 2;
    return roundHalfEven(units + 0.5) + count / 2 - 1;
}
} // namespace

TSquarePos SquareUnder(const TVector4f &position, int cols, int rows)
{
    TSquarePos pos;
    pos.Col = squareOnAxis(position.X, cols);
    pos.Row = rows - squareOnAxis(position.Z, rows) - 1;
    return pos;
}
