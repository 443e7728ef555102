/*
 * Puts the selected object's place and heading into translated sentences. Selected builds the
 * sentence and ViewName puts the mat's name before it; nothing is stored between calls.
 */
#include "objectwords.h"

#include "kvmat.h"
#include "placingrules.h"
#include "scenenode.h"
#include "squarewords.h"

#include <cmath>

QString TObjectWords::Selected(const TKVMat &mat, const TSceneNode *object, const QString &what)
{
    if (!object)
        return tr("No object selected");
    const QString square
        = TSquareWords::SquareName(SquareUnder(toVector4f(object->position()), mat.Cols, mat.Rows));
    // A tipped-over object faces no way on the mat.
    const bool upright = std::abs(object->up().y()) > 0.99f;
    // The 0.99 allows a lean of about 8 degrees, and an object standing on its head counts as
    // upright too. An empty facing selects the shorter sentence.
    const QString facing = upright ? TSquareWords::Facing(object->turnAngle()) : QString();
    if (facing.isEmpty())
        return tr("%1 on square %2").arg(what, square);
    return tr("%1 on square %2, facing %3").arg(what, square, facing);
}

QString TObjectWords::ViewName(const TKVMat &mat, const TSceneNode *object, const QString &what)
{
    return mat.Name + QStringLiteral(". ") + Selected(mat, object, what);
}

QString TObjectWords::Keys()
{
    return tr(
        "Tab selects the next object. The arrow keys move it a square, R turns it and F flips it.");
}
