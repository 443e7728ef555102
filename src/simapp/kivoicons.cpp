/*
 * Supplies button icons and the reward picture, preferring PNG files from the HTML folder for a
 * few names and painting everything else with QPainter. Icon() tries a file for the five command
 * names and falls back to drawn(), while CommandIcon() turns a code into a name and goes through
 * Icon(). RewardPicture() follows the same file-first pattern with its own fallback. The only
 * shared state is the folder set by SetHtmlFolder(), which has to be called before the icons are
 * made, since without it everything is drawn. Nothing is cached, so icons already handed out don't
 * change with the folder.
 */
#include "kivoicons.h"

#include "kvutils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// The string lives inside the function, so it is created on first use and one reference serves
// both the setter and the reader.
QString &htmlFolder()
{
    static QString folder;
    return folder;
}

// Every failure gives a null pixmap, whether the folder is unset, the file is missing or the image
// can't be decoded, so callers need only isNull() to choose the drawn fallback.
QPixmap shippedPicture(const QString &name)
{
    // With an empty folder the path below would become the relative "images/", looked up in
    // whatever the current directory is.
    if (htmlFolder().isEmpty())
        return {};
    // The subfolder is appended without a separator: "a/html/" gives "a/html/images/", but
    // "a/html" would give "a/htmlimages/".
    const QString path = FindFileNoCase(htmlFolder() + QStringLiteral("images/"), name);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    return QPixmap(path);
}

// For s = 100 the tip is at (50, 10), the head spans x 12 to 88 at y 50, and the shaft spans x 36
// to 64 down to y 90. The shape stays within 12 of the left and right edges and 10 of the top and
// bottom, so quarter turns about the centre keep it inside the box.
QPainterPath arrow(qreal s)
{
    // An arrow pointing up, in a box of side s.
    QPainterPath p;
    p.moveTo(s * 0.5, s * 0.1);
    p.lineTo(s * 0.88, s * 0.5);
    p.lineTo(s * 0.64, s * 0.5);
    p.lineTo(s * 0.64, s * 0.9);
    p.lineTo(s * 0.36, s * 0.9);
    p.lineTo(s * 0.36, s * 0.5);
    p.lineTo(s * 0.12, s * 0.5);
    p.closeSubpath();
    return p;
}

// Coordinates are fractions of the side, so one set of numbers serves every size. Branches that
// need another pen replace the shared outline pen set at the top.
QPixmap drawn(const QString &name, int size)
{
    QPixmap pix(size, size);
    // A new pixmap has undefined contents; without this fill, the area around the shape would show
    // garbage.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QColor blue(40, 90, 180), green(40, 150, 60), red(200, 40, 40), dark(60, 60, 60);
    // The outline scales with the icon but never goes below one pixel: 48 gives 3, 16 gives 1, and
    // smaller sizes stay at 1.
    QPen pen(dark, qMax(1.0, s / 16.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // Painter transforms apply to points in reverse order: the box's centre moves to the origin,
    // the arrow turns, then it moves back. Since y runs downwards, positive degrees turn
    // clockwise, so 90 points right and -90 left. The save and restore keep the turn and the brush
    // from leaking into later drawing.
    auto rotated = [&](qreal degrees, const QColor &color) {
        p.save();
        p.translate(s / 2, s / 2);
        p.rotate(degrees);
        p.translate(-s / 2, -s / 2);
        p.setBrush(color);
        p.drawPath(arrow(s));
        p.restore();
    };
    if (name == QLatin1String("forward"))
        rotated(0, green);
    else if (name == QLatin1String("back"))
        rotated(180, green);
    else if (name == QLatin1String("right"))
        rotated(90, blue);
    else if (name == QLatin1String("left"))
        rotated(-90, blue);
    else if (name == QLatin1String("pause")) {
        p.setBrush(QColor(230, 170, 30));
        p.drawRect(QRectF(s * 0.22, s * 0.15, s * 0.2, s * 0.7));
        p.drawRect(QRectF(s * 0.58, s * 0.15, s * 0.2, s * 0.7));
    } else if (name == QLatin1String("go") || name == QLatin1String("play")) {
        QPainterPath t;
        t.moveTo(s * 0.25, s * 0.15);
        t.lineTo(s * 0.85, s * 0.5);
        t.lineTo(s * 0.25, s * 0.85);
        t.closeSubpath();
        p.setBrush(green);
        p.drawPath(t);
    } else if (name == QLatin1String("stop")) {
        p.setBrush(red);
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), s * 0.08, s * 0.08);
    } else if (name == QLatin1String("home") || name == QLatin1String("reset")) {
        QPainterPath h;
        h.moveTo(s * 0.5, s * 0.12);
        h.lineTo(s * 0.88, s * 0.48);
        h.lineTo(s * 0.76, s * 0.48);
        h.lineTo(s * 0.76, s * 0.88);
        h.lineTo(s * 0.24, s * 0.88);
        h.lineTo(s * 0.24, s * 0.48);
        h.lineTo(s * 0.12, s * 0.48);
        h.closeSubpath();
        p.setBrush(QColor(230, 200, 80));
        p.drawPath(h);
    } else if (name == QLatin1String("next") || name == QLatin1String("previous")) {
        rotated(name == QLatin1String("next") ? 90 : -90, blue);
    } else if (name == QLatin1String("delete") || name == QLatin1String("delete-all")) {
        p.setPen(QPen(red, s / 7.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
        p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
        if (name == QLatin1String("delete-all")) {
            // The thick red pen is swapped back for the thin outline, and the empty brush keeps
            // the frame from covering the cross just drawn.
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        }
    } else if (name == QLatin1String("zoom-in") || name == QLatin1String("zoom-out")) {
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.5, s * 0.5));
        p.drawLine(QPointF(s * 0.55, s * 0.55), QPointF(s * 0.88, s * 0.88));
        // The lens is 0.5 wide from 0.12, so its centre is at 0.37 in both directions. This bar is
        // the minus sign, and the upright one added for "zoom-in" crosses it there to make a plus.
        p.drawLine(QPointF(s * 0.25, s * 0.37), QPointF(s * 0.49, s * 0.37));
        if (name == QLatin1String("zoom-in"))
            p.drawLine(QPointF(s * 0.37, s * 0.25), QPointF(s * 0.37, s * 0.49));
    } else if (name == QLatin1String("rotate")) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(blue, s / 9.0, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arc runs from 30 to 300 degrees, leaving a gap at the lower right, and the arrowhead
        // below sits at its 30 degree end.
        p.drawArc(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), 30 * 16, 270 * 16);
        p.setBrush(blue);
        QPainterPath head;
        head.moveTo(s * 0.82, s * 0.18);
        head.lineTo(s * 0.86, s * 0.46);
        head.lineTo(s * 0.6, s * 0.36);
        head.closeSubpath();
        p.drawPath(head);
    } else if (name == QLatin1String("flip")) {
        p.setBrush(QColor(160, 110, 60));
        p.drawRect(QRectF(s * 0.15, s * 0.55, s * 0.7, s * 0.2));
        p.setBrush(QColor(200, 150, 90));
        p.drawRect(QRectF(s * 0.4, s * 0.1, s * 0.2, s * 0.4));
    } else if (name == QLatin1String("snap") || name == QLatin1String("index")) {
        // Tiles of 0.24 at steps of 0.26 leave gaps of 0.02. The last one ends at 0.12 + 0.52 +
        // 0.24 = 0.88, so the margin is 0.12 on both sides.
        p.setBrush(Qt::white);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawRect(QRectF(s * (0.12 + i * 0.26), s * (0.12 + j * 0.26), s * 0.24, s * 0.24));
    } else {
        // A labelled tile for everything else.
        static const QHash<QString, QString> letters{
            {QStringLiteral("new-mat"), QStringLiteral("+")},
            {QStringLiteral("open"), QStringLiteral("O")},
            {QStringLiteral("save"), QStringLiteral("S")},
            {QStringLiteral("print"), QStringLiteral("P")},
            {QStringLiteral("colours"), QStringLiteral("C")},
            {QStringLiteral("view3d"), QStringLiteral("3D")},
            {QStringLiteral("viewtop"), QStringLiteral("T")},
            {QStringLiteral("vieweye"), QStringLiteral("E")},
            {QStringLiteral("steps"), QStringLiteral("1")},
            {QStringLiteral("instructions"), QStringLiteral("?")},
            {QStringLiteral("insert"), QStringLiteral("+")},
            {QStringLiteral("edit"), QStringLiteral("E")},
            {QStringLiteral("shell"), QStringLiteral("K")},
            {QStringLiteral("gallery"), QStringLiteral("G")},
        };
        p.setBrush(QColor(250, 215, 80));
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84), s * 0.15, s * 0.15);
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        // Size 48 gives 20 pixel letters and size 16 gives 6; the lower bound keeps tiny icons
        // from asking for a font size of zero.
        f.setPixelSize(qMax(6, int(s * 0.42)));
        p.setFont(f);
        p.setPen(dark);
        // A name missing from the table shows its first letter in upper case, so "zebra" would
        // show "Z"; an empty name leaves the tile blank.
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, letters.value(name, name.left(1).toUpper()));
    }
    return pix;
}
} // namespace

void TKivoIcons::SetHtmlFolder(const QString &folder)
{
    htmlFolder() = folder;
}

QIcon TKivoIcons::Icon(const QString &name, int size)
{
    static const QStringList shipped{QStringLiteral("forward"), QStringLiteral("back"),
                                     QStringLiteral("right"), QStringLiteral("left"),
                                     QStringLiteral("pause")};
    if (shipped.contains(name)) {
        // Sizes above 32 take the big file: 48 looks for "forward_big.png", while 32 and 20 look
        // for "forward.png". The picture is used at its own size, not scaled to the requested one.
        const QPixmap pix = shippedPicture(name + (size > 32 ? QStringLiteral("_big.png")
                                                             : QStringLiteral(".png")));
        if (!pix.isNull())
            return QIcon(pix);
    }
    return QIcon(drawn(name, size));
}

QIcon TKivoIcons::CommandIcon(int code, int size)
{
    // The position in this array is the command code, so the order must not change: 0 is forward
    // and 4 is pause. Codes such as -1 or 7 are sent to 4 before indexing, which keeps the read
    // inside the array.
    static const char *names[] = {"forward", "back", "right", "left", "pause"};
    const int i = code >= 0 && code < 5 ? code : 4;
    return Icon(QString::fromLatin1(names[i]), size);
}

QImage TKivoIcons::RewardPicture()
{
    const QPixmap pix = shippedPicture(QStringLiteral("welldone.png"));
    if (!pix.isNull())
        return pix.toImage();
    QImage image(346, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 230, 60));
    p.setPen(QPen(QColor(200, 120, 0), 4));
    // The frame ends at 342 by 92, and half of the 4 pixel pen falls outside it, so the stroke
    // reaches 344 by 94 and isn't cut off by the 346 by 96 image.
    p.drawRoundedRect(QRectF(4, 4, 338, 88), 30, 30);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(48);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(200, 40, 40));
    // The class is not a QObject and has no tr() of its own, so the translation context is spelled
    // out; another context would not find the translated text.
    p.drawText(image.rect(), Qt::AlignCenter, QCoreApplication::translate("TKivoFrm", "Well done!"));
    return image;
}
