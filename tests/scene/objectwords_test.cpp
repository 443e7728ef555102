/*
 * Checks the text given for a selection on a mat: without an object it is the mat's name and a
 * fixed phrase, with one it is the caption, the square and, for an untipped object at a quarter
 * turn, the way it faces.
 */
#include "kvmat.h"
#include "objectwords.h"
#include "scenenode.h"

#include <gtest/gtest.h>

TEST(ObjectWords, NameTheSquareAndTheWayAnUprightObjectFaces)
{
    TKVMat mat;
    mat.Name = QStringLiteral("Garden");
    mat.Cols = 4;
    mat.Rows = 4;
    const QString wall = QStringLiteral("Stone wall");
    EXPECT_EQ(TObjectWords::ViewName(mat, nullptr, wall),
              QStringLiteral("Garden. No object selected"));

    struct Row
    {
        // A square follows from 7-unit steps off the mat's edges: x 3.5 is (3.5 + 14) / 7 = 2.5,
        // the third column, and z -3.5 is 2.5 squares from the near edge, so C3.
        QVector3D position;
        float turn;
        bool tipped;
        const char *said;
    };
    // On a 4 x 4 mat square centres lie at -10.5, -3.5, 3.5 and 10.5; row 1
    // is the one nearest the viewer (largest z).
    const Row rows[] = {
        {{-10.5f, 0, 10.5f}, 0.0f, false, "Stone wall on square A1, facing right"},
        {{3.5f, 0, -3.5f}, 90.0f, false, "Stone wall on square C3, facing up"},
        {{10.5f, 0, -10.5f}, 180.0f, false, "Stone wall on square D4, facing left"},
        {{-3.5f, 0, 3.5f}, -90.0f, false, "Stone wall on square B2, facing down"},
        {{-3.5f, 0, 3.5f}, 45.0f, false, "Stone wall on square B2"},
        {{-3.5f, 0, 3.5f}, 0.0f, true, "Stone wall on square B2"},
    };
    for (const Row &row : rows) {
        TSceneNode object;
        object.setPosition(row.position);
        object.setTurnAngle(row.turn);
        if (row.tipped)
            object.pitch(90.0f);
        EXPECT_EQ(TObjectWords::Selected(mat, &object, wall), QString::fromUtf8(row.said));
    }
}
