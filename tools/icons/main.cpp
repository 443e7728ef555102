// Renders the object library's icons with the programs' own scene and GL renderer,
// so each icon shows the object exactly as the 3D view draws it. Needs a GL context
// (run under an X server, e.g. xvfb-run). Run after kivo-make-models, which makes
// the models and textures (and first icons from its software renderer).
//
//   kivo-render-icons <content folder>
//   kivo-render-icons <content folder> --shells OUT.png
//
// The second form draws the shapes mat from above with the robot in each shell of
// the shipped gallery, side by side, to check the shell pictures' placement.

#include "kivoscene.h"
#include "kvgallery.h"
#include "matrender.h"
#include "matset.h"
#include "kvmat.h"
#include "mesh.h"
#include "objectlibrary.h"
#include "gl/offscreenrenderer.h"
#include "paint.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// Icon file of each library entry (the entry's name unless the table gives another).
const std::map<int, const char *> &iconNames()
{
    static const std::map<int, const char *> names = {
        {900, "po_van"}, {901, "copcar"}, {902, "ambulans"}, {903, "fire_eng"}, {904, "taxi"}, {905, "bus"},
        {812, "StreetLight"}, {800, "parking"}, {801, "stop"}, {802, "Diamond"}, {803, "dnTriangle"},
        {804, "UpTriangle1"}, {805, "Redcircle"}, {806, "RedBar"}, {807, "RedX"}, {808, "UpTriangle2"},
        {809, "UpTriangle3"}, {810, "MumChild"}, {811, "Bike"}, {813, "tlight_red"}, {814, "tlight_amber"},
        {815, "tlight_green"}, {700, "pinetree"}, {701, "flattree"}, {702, "palmtree"}, {703, "apple"},
        {200, "stone"}, {204, "redbrick"}, {201, "fence"}, {202, "gate"}, {203, "trafcone"}, {206, "traf2cone"},
        {205, "stripefence"}, {3000, "archRR"}, {3001, "archBT"}, {3002, "archGS"}, {3003, "archYR"},
        {3100, "tunnel1"}, {3101, "tunnel2"}, {3200, "xstore"}, {3201, "xbank"}, {3202, "xflorist"},
        {3203, "xflats"}, {3204, "xhouse"}, {3205, "xpostoff"}, {3206, "xtravel"}, {3207, "xbarber"},
        {3208, "xgarage"}, {3209, "xgrocer"}, {3210, "xschool"}, {3211, "xpark"}, {3212, "xteashop"},
        {3300, "cafe"}, {3301, "church"}, {3302, "school"}, {3303, "house"}, {3304, "bank"}, {3305, "hospital"},
        {3306, "shop"}};
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: kivo-render-icons <content folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    if (argc > 3 && QByteArray(argv[2]) == "--shells") {
        TKVGallery gallery;
        gallery.LoadFromFile(root + QStringLiteral("/kvshells/shellgallery.ksg"));
        TMatSetFile set = ReadMatSet(root + QStringLiteral("/mats/default.kvm"), QStringLiteral("bad file"));
        TKVMat *mat = FindMatByID(set.Mats, 10);
        if (!mat || gallery.Count() == 0)
            return 1;
        QImage sheet(300 * gallery.Count(), 300, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        for (int i = 0; i < gallery.Count(); ++i) {
            TMatRenderRequest request;
            request.View = TViewKind::Top;
            request.Size = QSize(1200, 1200);
            request.ContentFolder = root;
            request.Shell = gallery.Items(i);
            QString error;
            const QImage img = RenderMat(*mat, request, &error);
            if (img.isNull()) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            // The robot stands on square B1: crop round it.
            p.drawImage(QRectF(i * 300, 0, 300, 300), img, QRectF(370, 825, 300, 300));
        }
        p.end();
        return sheet.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    TKivoScene scene;
    scene.LoadContent(root);
    TOffscreenRenderer renderer;
    if (!renderer.isValid()) {
        std::fprintf(stderr, "no GL context: %s\n", qPrintable(renderer.error()));
        return 1;
    }
    int made = 0, failures = 0;
    for (const auto &entry : scene.library()) {
        const auto name = iconNames().find(entry->LibID);
        if (name == iconNames().end())
            continue;
        TKVMat mat;
        mat.Cols = 1;
        mat.Rows = 1;
        mat.ID = 1;
        mat.AddObject(entry->LibID, 0, TVector4f());
        // Signs and lights are seen from the front, the rest from the front right.
        const bool front = entry->Category == 9 || entry->Category == 10 || entry->Category == 14;
        TKVSceneObject *record = mat.GetObject(0);
        if (front && entry->LibID < 813)
            record->Direction = TVector4f(0, 0, 1, 0);
        scene.ShowMat(mat, QImage(), TViewRect{0, 0, 192, 192});
        // Only the object: no board, robot, sky or ground.
        for (int i = 0; i < scene.sceneBase()->childCount(); ++i) {
            TSceneNode *n = scene.sceneBase()->child(i);
            n->setVisible(n == scene.extraDC());
        }
        if (scene.skyDome())
            scene.skyDome()->setVisible(false);
        if (scene.ground())
            scene.ground()->setVisible(false);
        scene.sceneBase()->setPosition(0, 0, 0);
        TBoundingBox box = scene.extraDC()->boundingBox(true);
        if (!box.valid) {
            ++failures;
            continue;
        }
        // Centre the object on the camera's target and back off until it fits.
        QVector3D centre = box.center();
        float radius = box.size().length() * 0.5f;
        if (entry->LibID >= 800 && entry->LibID <= 811) {
            // A sign is its face: frame the plate at the top of the post.
            centre = QVector3D(centre.x(), box.max.y() - 0.85f, centre.z());
            radius = 1.15f;
        } else if (entry->LibID >= 813 && entry->LibID <= 815) {
            centre = QVector3D(centre.x(), box.max.y() - 1.9f, centre.z());
            radius = 2.3f;
        }
        scene.sceneBase()->setPosition(-centre);
        const float yaw = float((front ? 20.0 : 35.0) * M_PI / 180), pitch = float(22.0 * M_PI / 180);
        // Focal length 200: a 192-pixel view shows 192 d / 1512 units at distance d.
        const float dist = 2.0f * radius * 1.08f * 1512.0f / 192.0f;
        const QVector3D dir(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
        scene.glCamera()->setPosition(dir * dist);
        const QImage big = renderer.render(scene.root(), *scene.glCamera(), QSize(192, 192), Qt::white, 4);
        if (big.isNull()) {
            ++failures;
            continue;
        }
        const QImage icon = big.scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (savePng(icon, root + QStringLiteral("/IndexPics/%1.png").arg(QLatin1String(name->second))))
            ++made;
        else
            ++failures;
    }
    std::printf("%d icons rendered, %d failures\n", made, failures);
    return failures ? 1 : 0;
}
