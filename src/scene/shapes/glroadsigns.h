#pragma once

#include "scenenode.h"

#include <QPolygonF>
#include <memory>

class TMaterialLibrary;

// Sign plate outlines.
enum TRoadSignShape : quint8 {
    SignSquare = 0,    // "parking"
    SignOctagon = 1,   // "stop"
    SignCircle = 2,    // round signs
    SignDiamond = 3,   // square turned 45 degrees
    SignTriangleUp = 4,
    SignTriangleDown = 5,
};

inline constexpr float RoadSignHeightDefault = 7.0f * 0.733f;
inline constexpr float RoadSignWidthDefault = 7.0f * 0.733f * 0.31f;

// A road sign without its picture: pole, round foot and a plate of the chosen
// outline whose front is left open for the face. One material colours it all.
class TGLRoadSign : public TMeshNode
{
public:
    float SignWidth = RoadSignWidthDefault;
    float SignHeight = RoadSignHeightDefault;
    float SignDepth = RoadSignWidthDefault;
    int Slices = 32;
    int PoleSlices = 16;
    quint8 Shape = SignSquare;

    TGLRoadSign();
    void rebuild() override;
    bool ownBounds(TBoundingBox &box) const override;

    // Height of the plate's centre.
    float plateCentre() const;
    // The plate's outline around its centre, in the X-Y plane.
    QPolygonF plateOutline() const;
};

// The textured face of an octagonal or triangular sign, in its own X-Y plane
// facing +Z.
class TGLRoadsignFace : public TMeshNode
{
public:
    float SignWidth = RoadSignWidthDefault;
    quint8 Shape = SignOctagon;

    TGLRoadsignFace();
    void rebuild() override;
};

// A sign of `shape` in "brown" with its face, drawn in `faceMaterial`, on the
// plate's front. A shape above 5 gets no face.
std::unique_ptr<TGLRoadSign> BuildRoadSign(int shape, TMaterialLibrary &library, const QString &faceMaterial);
