// Writes the shipped mat sets, the shell gallery, the list of spoken texts and the
// correct programs of the shipped activities.
//
//   kivo-make-mats <content folder> <solutions file> <speech list> [solved folder]
//
// With a fourth argument it also writes copies of both mat sets whose activities
// hold their correct programs, for `kivo-tool check` to replay.
// Run after kivo-make-pictures: the gallery takes its shell pictures from
// <content>/kvtexture.

#include "kvcolorscheme.h"
#include "kvgallery.h"
#include "matdefs.h"
#include "matset.h"
#include "robot.h"
#include "softrender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

// One row of the shell table in main(). Rows are filled by position, so the order of the fields
// matters: swapping two of the flags would still compile and quietly change the shells.
struct TShellDef
{
    const char *name;
    QColor body, stripes, head;
    const char *picture; // in kvtexture, or nullptr
    // The first two choose which parts wear the picture: "ladybird" has it on body and stripes,
    // "checks" on the stripes alone. Rows without a picture keep both false.
    bool bodyTextured, stripesTextured, buttons;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: kivo-make-mats <content folder> <solutions file> <speech list>\n");
        return 2;
    }
    // The slash is added here because the paths below are joined on without one.
    const QString root = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QDir().mkpath(root + QStringLiteral("mats"));
    QDir().mkpath(root + QStringLiteral("kvshells"));

    TMatBuild def = BuildDefaultMats();
    TMatBuild extra = BuildExtraMats();
    // Both sets are built and all their messages printed before giving up, so one run shows every
    // problem and no mat file is written from a faulty definition.
    const QStringList errors = def.Errors + extra.Errors;
    for (const QString &e : errors)
        std::fprintf(stderr, "%s\n", qPrintable(e));
    if (!errors.isEmpty())
        return 1;
    // These saves must come before the block below, which puts the solutions into the same mats in
    // memory. Saved later, the shipped activities would already hold their answers.
    SaveMatSet(root + QStringLiteral("mats/default.kvm"), def.Mats);
    SaveMatSet(root + QStringLiteral("mats/KV1ExtraMats.kvm"), extra.Mats);
    if (argc > 4) {
        const QString solved = QString::fromLocal8Bit(argv[4]) + QLatin1Char('/');
        QDir().mkpath(solved);
        for (auto *b : {&def, &extra}) {
            for (const auto &s : b->Solutions) {
                // A solution names its mat by ID and its activity by index. If either cannot be
                // found, the run ends with 1 instead of leaving that solution out.
                TKVMat *m = FindMatByID(b->Mats, s.MatID);
                TActivity *a = m ? m->GetActivity(s.Activity) : nullptr;
                if (!a)
                    return 1;
                // Emptied first, so that the activity holds the solution's commands and nothing
                // else.
                a->Commands.clear();
                for (int c : s.Codes)
                    a->Commands.push_back(std::make_unique<TKVCommand>(quint8(c)));
            }
        }
        SaveMatSet(solved + QStringLiteral("default.kvm"), def.Mats);
        SaveMatSet(solved + QStringLiteral("KV1ExtraMats.kvm"), extra.Mats);
    }

    {
        QFile f(QString::fromLocal8Bit(argv[2]));
        QDir().mkpath(QFileInfo(f).absolutePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
            return 1;
        // The stream is declared after the file and so destroyed before it: leaving the block
        // flushes the text and then closes the file.
        QTextStream out(&f);
        out << "# A correct program for every shipped activity, made by tools/mats (kivo-make-mats).\n"
               "# mat-set file, mat ID, activity index (file order), command codes:\n"
               "# 0 forward, 1 back, 2 turn right, 3 turn left, 4 pause\n";
        auto write = [&](const char *file, const TMatBuild &b) {
            // One line per solution, in the order the header gives. Mat 10, activity 2 with
            // forward, forward, right would read "default.kvm 10 2 0 0 2".
            for (const auto &s : b.Solutions) {
                out << file << ' ' << s.MatID << ' ' << s.Activity;
                for (int c : s.Codes)
                    out << ' ' << c;
                out << '\n';
            }
        };
        write("default.kvm", def);
        write("KV1ExtraMats.kvm", extra);
    }
    {
        QFile f(QString::fromLocal8Bit(argv[3]));
        QDir().mkpath(QFileInfo(f).absolutePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text))
            return 1;
        QTextStream out(&f);
        out << "# Spoken instructions of the shipped mats, made by kivo-make-mats: file|text\n";
        // Each record must fit on one line, so line breaks in the text become spaces. The
        // replacing is done on a copy, as replace() changes the string it is called on.
        for (const auto *b : {&def, &extra})
            for (const auto &s : b->Speech)
                out << s.File << '|' << QString(s.Text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) << '\n';
    }

    // ---- the shipped shell gallery
    const TShellDef shells[] = {
        {"classic", QColor(255, 219, 19), QColor(0, 0, 0), QColor(255, 219, 19), nullptr, false, false, true},
        {"rainbow", QColor(255, 219, 19), QColor(0, 0, 0), QColor(255, 219, 19), "rainbow", true, false, true},
        {"ladybird", QColor(225, 30, 30), QColor(20, 20, 20), QColor(30, 30, 30), "ladybird", true, true, true},
        {"flower", QColor(255, 170, 220), QColor(40, 160, 60), QColor(255, 215, 0), "flower", true, false, true},
        {"stars", QColor(25, 30, 90), QColor(25, 30, 90), QColor(250, 230, 120), "stars", true, true, false},
        {"tiger", QColor(255, 150, 20), QColor(30, 20, 10), QColor(255, 150, 20), "tiger", true, false, true},
        {"ocean", QColor(40, 120, 230), QColor(255, 255, 255), QColor(40, 120, 230), nullptr, false, false, true},
        {"fire", QColor(220, 30, 30), QColor(255, 210, 0), QColor(220, 30, 30), nullptr, false, false, true},
        {"frog", QColor(90, 200, 70), QColor(20, 110, 40), QColor(90, 200, 70), nullptr, false, false, false},
        {"checks", QColor(255, 255, 255), QColor(40, 170, 70), QColor(40, 170, 70), "checks", false, true, true},
    };
    TKVGallery gallery;
    const TToolModel robot = robotModel();
    TRenderView view;
    view.Yaw = 40;
    // With this margin about 2 pixels stay free on each side of a 64-pixel thumbnail, where the
    // default would leave about 4.
    view.Pitch = 28;
    view.Margin = 0.03f;
    for (const auto &d : shells) {
        auto s = std::make_unique<TKVColorScheme>();
        s->BodyColor = kvFromQColor(d.body);
        s->StripeColor = kvFromQColor(d.stripes);
        s->HeadColor = kvFromQColor(d.head);
        s->BodyTextured = d.bodyTextured;
        s->StripesTextured = d.stripesTextured;
        s->ShowButtons = d.buttons;
        // Stays a null image for shells without a picture, and is passed on to dressRobot() like
        // that.
        QImage picture;
        if (d.picture) {
            picture.load(root + QStringLiteral("kvtexture/%1.png").arg(QLatin1String(d.picture)));
            // A picture that is missing or unreadable ends the run before the gallery is saved;
            // the mats and text files are written by then.
            if (picture.isNull()) {
                std::fprintf(stderr, "missing shell picture %s (run kivo-make-pictures first)\n", d.picture);
                return 1;
            }
            // PNGs may load in various pixel formats; after this the scheme and the model both get
            // 32-bit ARGB.
            picture = picture.convertToFormat(QImage::Format_ARGB32);
            s->SetTexture(picture);
        }
        // Each shell dresses a fresh copy, so colours and pictures from the one before cannot
        // carry over; the bare robot is built just once.
        TToolModel dressed = robot;
        dressRobot(dressed, d.body, d.stripes, d.head, picture, d.bodyTextured, d.stripesTextured, d.buttons);
        s->SetThumbnail(RenderModel(dressed, QSize(64, 64), view));
        // If the variable is set, it names a folder that also receives each thumbnail as a PNG
        // under the shell's name.
        if (qEnvironmentVariableIsSet("KIVO_DUMP_THUMBNAILS"))
            s->Thumbnail.save(qEnvironmentVariable("KIVO_DUMP_THUMBNAILS") + QStringLiteral("/%1.png").arg(QLatin1String(d.name)));
        // Ownership goes to the gallery and s is null afterwards, so everything set on the scheme
        // has to come before this line.
        gallery.Add(std::move(s));
    }
    gallery.SaveToFile(root + QStringLiteral("kvshells/shellgallery.ksg"));

    std::printf("mats done: %d default mats, %d extra mats, %zu solutions, %d shells\n", int(def.Mats.size()),
                int(extra.Mats.size()), def.Solutions.size() + extra.Solutions.size(), gallery.Count());
    return 0;
}
