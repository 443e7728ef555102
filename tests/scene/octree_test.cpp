// The exact box-triangle test and the octree that feeds it.
#include "meshbuilders.h"
#include "octree.h"

#include <gtest/gtest.h>

TEST(BoxTriangle, TableOfCases)
{
    const QVector3D lo(-1, -1, -1), hi(1, 1, 1);
    struct Case
    {
        const char *what;
        QVector3D a, b, c;
        bool hits;
    };
    const Case cases[] = {
        {"triangle inside the box", {-0.1f, 0, 0}, {0.1f, 0, 0}, {0, 0.1f, 0}, true},
        {"box inside a big triangle", {-10, -10, 0}, {10, -10, 0}, {0, 10, 0}, true},
        {"triangle beside the box", {2, 0, 0}, {3, 0, 0}, {2, 1, 0}, false},
        {"touching a face", {1, -0.5f, 0}, {2, -0.5f, 0}, {1, 0.5f, 0}, true},
        {"touching at a corner only", {1, 1, 1}, {2, 1, 1}, {1, 2, 1}, true},
        {"just past a face", {1.001f, -0.5f, 0}, {2, -0.5f, 0}, {1.001f, 0.5f, 0}, false},
        // All three corners lie outside the box's slabs pairwise, but an edge cuts through it.
        {"edge through the box", {-5, 0, 0}, {5, 0, 0}, {0, 50, 50}, true},
        // Bounding boxes overlap, yet the plane of the triangle misses the box corner.
        {"near a corner, plane misses", {1.5f, 0.9f, 0}, {0.9f, 1.5f, 0}, {1.5f, 1.5f, 0}, false},
        // Only a cross-product axis separates this one.
        {"diagonal miss off an edge", {1.2f, 1.2f, -5}, {1.2f, 1.2f, 5}, {3, 3, 0}, false},
        {"degenerate triangle through the box", {-3, 0, 0}, {3, 0, 0}, {3, 0, 0}, true},
        {"degenerate triangle away", {-3, 2, 0}, {3, 2, 0}, {3, 2, 0}, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(boxIntersectsTriangle(lo, hi, c.a, c.b, c.c), c.hits) << c.what;
}

TEST(TriangleOctree, AgreesWithTestingEveryTriangle)
{
    // A ball of triangles and boxes swept across it: the octree must find
    // exactly what a test of every triangle finds.
    auto ball = buildRevolution({{0, 2}, {1, 1.7f}, {1.7f, 1}, {2, 0}, {1.7f, -1}, {1, -1.7f}, {0, -2}}, 24);
    TTriangleOctree tree;
    tree.build(*ball, 3);
    ASSERT_EQ(tree.triangleCount(), ball->triangleCount());
    int hits = 0, misses = 0;
    for (float x = -3; x <= 3; x += 0.37f) {
        for (float y = -3; y <= 3; y += 0.53f) {
            const QVector3D lo(x, y, -0.2f), hi(x + 0.3f, y + 0.3f, 0.2f);
            bool brute = false;
            for (size_t t = 0; t + 2 < ball->indices.size() && !brute; t += 3) {
                brute = boxIntersectsTriangle(lo, hi, ball->positions[ball->indices[t]],
                                              ball->positions[ball->indices[t + 1]],
                                              ball->positions[ball->indices[t + 2]]);
            }
            ASSERT_EQ(tree.intersectsAlignedBox(lo, hi), brute) << x << "," << y;
            (brute ? hits : misses)++;
        }
    }
    EXPECT_GT(hits, 10);
    EXPECT_GT(misses, 10);
    // A box wholly inside the hollow ball touches no triangle.
    EXPECT_FALSE(tree.intersectsAlignedBox(QVector3D(-0.5f, -0.5f, -0.5f), QVector3D(0.5f, 0.5f, 0.5f)));
}

TEST(TriangleOctree, BoxAndMeshInTheirScenePlaces)
{
    // A wall of two triangles in the mesh's frame: the plane x = 0, |y|, |z| <= 1.
    TTriangleOctree tree;
    tree.build({{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, -1}, {0, 1, 1}, {0, -1, 1}});
    const QVector3D lo(-0.25f, -0.25f, -0.25f), hi(0.25f, 0.25f, 0.25f);

    QMatrix4x4 meshAt; // the mesh moved 10 along X
    meshAt.translate(10, 0, 0);
    QMatrix4x4 boxAt;
    boxAt.translate(10.2f, 0, 0);
    EXPECT_TRUE(tree.intersectsBox(lo, hi, boxAt, meshAt));
    boxAt.setToIdentity();
    boxAt.translate(10.3f, 0, 0);
    EXPECT_FALSE(tree.intersectsBox(lo, hi, boxAt, meshAt));
    // Turned by 45 degrees, the same box reaches 0.354 along X.
    boxAt.rotate(45, 0, 1, 0);
    EXPECT_TRUE(tree.intersectsBox(lo, hi, boxAt, meshAt));
    // Turning the mesh instead: the wall now lies along X and the box beside it misses.
    meshAt.rotate(90, 0, 1, 0);
    boxAt.setToIdentity();
    boxAt.translate(10.0f, 0, 0.5f);
    EXPECT_FALSE(tree.intersectsBox(lo, hi, boxAt, meshAt));
    boxAt.translate(0, 0, -0.3f);
    EXPECT_TRUE(tree.intersectsBox(lo, hi, boxAt, meshAt));

    TTriangleOctree empty;
    EXPECT_FALSE(empty.intersectsBox(lo, hi, QMatrix4x4(), QMatrix4x4()));
}
