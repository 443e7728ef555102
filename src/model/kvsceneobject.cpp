/*
 * Copies the record of a placed object field by field and stores it as 56 bytes, two int32 values
 * and three vectors of four floats (2 * 4 + 3 * 16); loading and saving must keep the same order.
 */
#include "kvsceneobject.h"

void TKVSceneObject::Assign(const TKVSceneObject &source)
{
    LibID = source.LibID;
    Position = source.Position;
    NoCollision = source.NoCollision;
    Up = source.Up;
    Direction = source.Direction;
}

// The stored order differs from the field order: the two integers come first.
void TKVSceneObject::LoadFromStream(TKVReader &reader)
{
    LibID = reader.readInt32();
    NoCollision = reader.readInt32();
    Position = reader.readVector();
    Up = reader.readVector();
    Direction = reader.readVector();
}

void TKVSceneObject::SaveToStream(TKVWriter &writer) const
{
    writer.writeInt32(LibID);
    writer.writeInt32(NoCollision);
    writer.writeVector(Position);
    writer.writeVector(Up);
    writer.writeVector(Direction);
}
