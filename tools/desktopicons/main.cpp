// Draws the icons of the two programs and of their three file types, as SVG
// (the one source) and as PNG at the sizes a desktop's icon theme looks for.
//
//   kivo-make-desktop-icons <desktop folder>
//
// writes <desktop folder>/icons/hicolor/{scalable,NxN}/{apps,mimetypes}/.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// Edge lengths in pixels; make() draws one PNG for each and puts it into the NxN folder of the
// same size.
const int pngSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Wraps shapes in a document of 256 x 256 units, the space all the coordinates below are meant
// for. The body is inserted as it stands, so it must already be well-formed SVG, and later shapes
// cover earlier ones.
QString svg(const QString &body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                          "viewBox=\"0 0 256 256\">\n")
           + body + QStringLiteral("</svg>\n");
}

// The mat: a rounded blue board of 4 x 4 squares, the lighter ones in a checker.
QString mat(int x, int y, int size, const char *dark, const char *light)
{
    QString s;
    // Integer division: the sizes in use, 232 and 136, both divide by 4 and give squares of 58 and
    // 34 units. Another size should be a multiple of 4 too, or the squares stop short of the
    // board's edge.
    const int cell = size / 4;
    s += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" rx=\"%4\" fill=\"%5\"/>\n")
             .arg(x).arg(y).arg(size).arg(size / 7).arg(QLatin1String(dark));
    // Squares with an odd r + c are light. Two of these, (0, 3) and (3, 0), are corners and are
    // left out, since a square-cornered tile would stick out over the board's rounded corner. That
    // leaves six light squares.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if ((r + c) % 2 == 1 && !((r == 0 || r == 3) && (c == 0 || c == 3)))
                s += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n")
                         .arg(x + c * cell).arg(y + r * cell).arg(cell).arg(QLatin1String(light));
    // Three lines each way between the squares, stopping 4 units short of the board's edge. Their
    // width follows the size: 232 / 64 + 1 = 4 units, 136 / 64 + 1 = 3.
    for (int i = 1; i < 4; ++i) {
        s += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" "
                            "stroke-width=\"%4\"/>\n")
                 .arg(x + i * cell).arg(y + 4).arg(y + size - 4).arg(size / 64 + 1);
        s += QStringLiteral("<line x1=\"%2\" y1=\"%1\" x2=\"%3\" y2=\"%1\" stroke=\"#ffffff\" stroke-opacity=\"0.7\" "
                            "stroke-width=\"%4\"/>\n")
                 .arg(y + i * cell).arg(x + 4).arg(x + size - 4).arg(size / 64 + 1);
    }
    return s;
}

// The robot from above, facing up, centred on (cx, cy) at scale k (1 = 256 icon).
QString robot(double cx, double cy, double k)
{
    // The shapes below are given in the robot's own units, with y growing downwards. n scales a
    // length, px and py also move a position to the centre. With cy = 132 and k = 0.92, py(8)
    // gives 139.4. QString::number writes a decimal point in any locale, as SVG needs.
    auto n = [k](double v) { return QString::number(v * k, 'f', 1); };
    auto px = [cx, k](double v) { return QString::number(cx + v * k, 'f', 1); };
    auto py = [cy, k](double v) { return QString::number(cy + v * k, 'f', 1); };
    QString s;
    // The shadow comes first, moved 6 right and 14 down, so that the body covers all but its rim.
    s += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%3\" fill=\"#000000\" fill-opacity=\"0.25\"/>\n")
             .arg(px(6), py(14), n(78));
    s += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#ffcf24\" stroke=\"#5b4300\" stroke-width=\"%4\"/>\n")
             .arg(px(0), py(8), n(76), n(6));
    s += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" stroke=\"#26221a\" stroke-width=\"%4\"/>\n")
             .arg(px(0), py(8), n(58), n(10));
    s += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#ffe150\" stroke=\"#5b4300\" stroke-width=\"%4\"/>\n")
             .arg(px(0), py(-62), n(34), n(6));
    // The two eyes mirror each other about the middle. The pupils sit 3 units higher than the
    // whites, so the robot looks the way it is heading.
    for (int side : {-1, 1}) {
        s += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#ffffff\" stroke=\"#26221a\" stroke-width=\"%4\"/>\n")
                 .arg(px(side * 14), py(-70), n(10), n(3));
        s += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#26221a\"/>\n").arg(px(side * 14), py(-73), n(5));
    }
    // The go button between the four arrows of the robot's back.
    s += QStringLiteral("<path d=\"M%1,%2 L%3,%4 L%5,%4 Z\" fill=\"#2fb64d\" stroke=\"#135c22\" stroke-width=\"%6\" "
                        "stroke-linejoin=\"round\"/>\n")
             .arg(px(0), py(-28), px(24), py(4), px(-24), n(5));
    s += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"#e2473b\" stroke=\"#7a1b14\" stroke-width=\"%4\"/>\n")
             .arg(px(0), py(28), n(13), n(4));
    return s;
}

QString kivoIcon()
{
    // The board spans 12 to 244 on both axes, leaving an even border in the picture; the robot is
    // added after it and so stands on top.
    return svg(mat(12, 12, 232, "#2f83d6", "#56a6ee") + robot(128, 132, 0.92));
}

QString editorIcon()
{
    QString s = mat(12, 12, 232, "#3b9a4a", "#5cbc64");
    // A square marked as the child's target, and the teacher's pencil.
    s += QStringLiteral("<rect x=\"70\" y=\"70\" width=\"58\" height=\"58\" fill=\"none\" stroke=\"#e23b2e\" "
                        "stroke-width=\"10\" rx=\"6\"/>\n");
    // The pencil is drawn lying flat with its tip at (70, 150), then the group is turned 45
    // degrees anticlockwise about (150, 150). The tip ends up at the lower left, near (93, 207),
    // and the rubber at the upper right. The shadow's shift of (6, 10) is turned as well and falls
    // about 11 units right and 3 down.
    s += QStringLiteral(
        "<g transform=\"rotate(-45 150 150)\">\n"
        "<rect x=\"86\" y=\"126\" width=\"150\" height=\"48\" rx=\"6\" fill=\"#000000\" fill-opacity=\"0.25\" "
        "transform=\"translate(6 10)\"/>\n"
        "<rect x=\"110\" y=\"126\" width=\"118\" height=\"48\" fill=\"#ffc21a\" stroke=\"#6b4a00\" stroke-width=\"6\"/>\n"
        "<line x1=\"110\" y1=\"150\" x2=\"228\" y2=\"150\" stroke=\"#e0a200\" stroke-width=\"6\"/>\n"
        "<rect x=\"228\" y=\"126\" width=\"22\" height=\"48\" rx=\"6\" fill=\"#f08aa0\" stroke=\"#7a3040\" "
        "stroke-width=\"6\"/>\n"
        "<path d=\"M110,126 L70,150 L110,174 Z\" fill=\"#f4d3a2\" stroke=\"#6b4a00\" stroke-width=\"6\" "
        "stroke-linejoin=\"round\"/>\n"
        "<path d=\"M84,142 L70,150 L84,158 Z\" fill=\"#2b2b2b\"/>\n"
        "</g>\n");
    return svg(s);
}

// A page with its corner turned down, for the file types.
QString page()
{
    // The fold's path is left open: its fill closes by itself, while its stroke draws just the two
    // inner sides. The slanted side already belongs to the page's outline.
    return QStringLiteral(
        "<path d=\"M48,16 H172 L216,60 V240 H48 Z\" fill=\"#ffffff\" stroke=\"#5f6b7a\" stroke-width=\"8\" "
        "stroke-linejoin=\"round\"/>\n"
        "<path d=\"M172,16 V60 H216\" fill=\"#d8dee6\" stroke=\"#5f6b7a\" stroke-width=\"8\" "
        "stroke-linejoin=\"round\"/>\n");
}

// An arrow tile of a program: forward, or a turn to the right.
QString tile(int x, int y, bool turn)
{
    QString s = QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"120\" height=\"44\" rx=\"10\" fill=\"#2fb64d\" "
                               "stroke=\"#135c22\" stroke-width=\"5\"/>\n")
                    .arg(x).arg(y);
    // In both arrows the head starts 2 units before the shaft ends, so no gap shows between them.
    // The turn comes in from below, bends at y + 20 and points right; its tip reuses %3 and so
    // stays level with the shaft.
    if (turn)
        s += QStringLiteral("<path d=\"M%1,%2 V%3 H%4\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"9\" "
                            "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
                            "<path d=\"M%5,%6 L%7,%3 L%5,%8 Z\" fill=\"#ffffff\"/>\n")
                 .arg(x + 42).arg(y + 36).arg(y + 20).arg(x + 70).arg(x + 68).arg(y + 8).arg(x + 86).arg(y + 32);
    else
        s += QStringLiteral("<path d=\"M%1,%2 V%3\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"9\" "
                            "stroke-linecap=\"round\"/>\n"
                            "<path d=\"M%4,%5 L%1,%6 L%7,%5 Z\" fill=\"#ffffff\"/>\n")
                 .arg(x + 60).arg(y + 38).arg(y + 20).arg(x + 46).arg(y + 22).arg(y + 6).arg(x + 74);
    return s;
}

QString programIcon()
{
    // Tiles 44 high at steps of 52 leave gaps of 8 units. The first starts at 76, clear of the
    // fold that ends at 60, and x = 72 centres them on the page, whose middle is 132.
    return svg(page() + tile(72, 76, false) + tile(72, 128, true) + tile(72, 180, false));
}

QString matSetIcon()
{
    return svg(page() + mat(64, 84, 136, "#2f83d6", "#56a6ee"));
}

QString galleryIcon()
{
    QString s = page();
    const struct
    {
        int x, y;
        // Centres 56 to 59 units apart with a radius of 36 make the spots overlap, so the order
        // here decides which lies on top: the last one.
        const char *fill, *edge;
    } spots[] = {{104, 116, "#ffcf24", "#5b4300"}, {160, 116, "#e2473b", "#7a1b14"}, {132, 168, "#3b7fe0", "#173e78"}};
    for (const auto &spot : spots)
        s += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"36\" fill=\"%3\" stroke=\"%4\" stroke-width=\"6\"/>\n")
                 .arg(spot.x).arg(spot.y).arg(QLatin1String(spot.fill), QLatin1String(spot.edge));
    return svg(s);
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The order matters: QFile does not create folders, so the parent is made before opening, and
    // each step runs only if the one before it succeeded. Comparing the byte count also catches a
    // short write.
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Writes one drawing as SVG and then as a PNG of each size, all from the same bytes, so the
// formats cannot drift apart. Stops at the first failure, after printing a message, and leaves the
// files written so far.
bool make(const QString &root, const char *context, const QString &name, const QString &source)
{
    const QByteArray bytes = source.toUtf8();
    if (!write(QStringLiteral("%1/scalable/%2/%3.svg").arg(root, QLatin1String(context), name), bytes))
        return false;
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "the drawing of %s is not valid SVG\n", qPrintable(name));
        return false;
    }
    for (int size : pngSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it must be cleared before anything is blended
        // onto it.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a target rectangle the drawing is scaled to fill the whole image; at 16 pixels,
        // 16 drawing units share one pixel.
        renderer.render(&painter);
        painter.end();
        const QString path = QStringLiteral("%1/%2x%2/%3/%4.png").arg(root).arg(size).arg(QLatin1String(context), name);
        if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kivo-make-desktop-icons <desktop folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/icons/hicolor");
    // The first failure stops the chain. File names are the keys for theme lookup: a MIME type's
    // icon is found under the type with its slash turned into a dash, so
    // application/x-kivo-program needs application-x-kivo-program.
    const bool ok = make(root, "apps", QStringLiteral("org.lumo.Kivo1"), kivoIcon())
                    && make(root, "apps", QStringLiteral("org.lumo.KVEditor1"), editorIcon())
                    && make(root, "mimetypes", QStringLiteral("application-x-kivo-program"), programIcon())
                    && make(root, "mimetypes", QStringLiteral("application-x-kivo-matset"), matSetIcon())
                    && make(root, "mimetypes", QStringLiteral("application-x-kivo-gallery"), galleryIcon());
    return ok ? 0 : 1;
}
