#pragma once

#include "kvglobal.h"
#include "kvstream.h"

// One 3D object placed on a mat or in an activity. The placed scene node keeps
// a pointer back to its record; position, up and direction are copied between them.
class TKVSceneObject
{
public:
    qint32 LibID = 0;
    TVector4f Position;
    qint32 NoCollision = 0;
    TVector4f Up{0.0f, 1.0f, 0.0f, 0.0f};
    TVector4f Direction{0.0f, 0.0f, 1.0f, 0.0f};

    static constexpr qint64 StreamSize = 56;

    TKVSceneObject() = default;
    TKVSceneObject(qint32 libID, qint32 noCollision, const TVector4f &position)
        : LibID(libID)
        , Position(position)
        , NoCollision(noCollision)
    {}

    void Assign(const TKVSceneObject &source);
    void LoadFromStream(TKVReader &reader);
    void SaveToStream(TKVWriter &writer) const;
};
