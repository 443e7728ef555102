#include "glwalls.h"

#include <QMatrix4x4>

TGLWall::TGLWall()
{
    rebuild();
}

TGLWall::TGLWall(float width, float height, float depth, unsigned faces)
    : Width(width)
    , Height(height)
    , Depth(depth)
    , Faces(faces)
{
    rebuild();
}

void TGLWall::rebuild()
{
    std::shared_ptr<TMesh> mesh = buildBox(Width, Height, Depth, Faces);
    // The wall stands on its origin so that a wall placed at y = 0 rests on the board.
    QMatrix4x4 lift;
    lift.translate(0.0f, Height / 2.0f, 0.0f);
    mesh->transform(lift);
    mesh->markChanged();
    setMesh(mesh);
}

bool TGLWall::ownBounds(TBoundingBox &box) const
{
    const QVector3D half(Width / 2.0f, Height / 2.0f, Depth / 2.0f);
    box = TBoundingBox();
    box.add(-half);
    box.add(half);
    return true;
}
