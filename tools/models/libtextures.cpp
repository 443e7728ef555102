/*
 * Paints the pictures that the library models wear: repeating wall and fence textures, sign faces,
 * and one atlas each for a vehicle, shop or building. The public functions create an image, paint
 * it with QPainter and return it; the helpers draw into a painter, and the caller has to expect
 * its pen and brush to change. In the atlases, region() turns texture units into pixels, so its
 * arguments must stay in step with the texture coordinates used by the models. Shade variation
 * comes from generators seeded by name, which makes a repeated call paint the same picture. Shops
 * and buildings share facade(), with the front going through frontInto() first.
 */
#include "libtextures.h"

#include "paint.h"

#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

namespace {

// Seeding from a fixed name instead of the clock keeps the pattern the same from run to run. Qt
// does not promise equal hash values across its versions, so an upgrade may shift the pattern.
QRandomGenerator rng(QStringView seed)
{
    return QRandomGenerator(qHash(seed.toString()));
}

// Rows share the height equally, while widths are random. Stones may stick out past the left and
// right of the area and are not clipped here, so the area should span the full width of the image.
void roundedStones(QPainter &p, QRectF area, QRandomGenerator &r, QColor base, int rows)
{
    const double rowH = area.height() / rows;
    for (int row = 0; row < rows; ++row) {
        // Each row starts 0 to 39 pixels outside the left edge, so the upright joints of
        // neighbouring rows do not line up and no gap opens at the border.
        double x = area.left() - r.bounded(40);
        while (x < area.right()) {
            // Widths run from 40 to 89. The narrowest stone is drawn 36 wide, which still leaves a
            // 20 pixel highlight after the inset of 8 at both ends.
            const double w = 40 + r.bounded(50);
            // The range is -22 to 21, so the factor is 78 to 121; lighter() darkens when its
            // factor is below 100.
            const int shade = r.bounded(-22, 22);
            QColor c = base.lighter(100 + shade);
            QRectF s(x + 2, area.top() + row * rowH + 2, w - 4, rowH - 4);
            p.setPen(QPen(base.darker(170), 2));
            p.setBrush(c);
            p.drawRoundedRect(s, 9, 9);
            // a soft highlight on the top edge
            p.setPen(QPen(c.lighter(125), 2));
            p.drawLine(QPointF(s.left() + 8, s.top() + 3), QPointF(s.right() - 8, s.top() + 3));
            x += w;
        }
    }
}

// Fills the area with mortar and lays bricks 3 pixels smaller than their cell, so the mortar shows
// as joints. brickH and brickW must be above zero or the loops never end.
void bricks(QPainter &p, QRectF area, QColor brick, QColor mortar, double brickH, double brickW,
            QRandomGenerator &r)
{
    p.fillRect(area, mortar);
    int row = 0;
    for (double y = area.top(); y < area.bottom(); y += brickH, ++row) {
        // Odd rows start half a brick to the left, which gives the running bond.
        double x = area.left() - ((row % 2) ? brickW / 2 : 0);
        for (; x < area.right(); x += brickW) {
            QColor c = brick.lighter(100 + r.bounded(-12, 12));
            // Clipping to the area cuts the half bricks at the borders, so a wall in one atlas
            // region cannot spill into its neighbour.
            p.fillRect(QRectF(x + 1.5, y + 1.5, brickW - 3, brickH - 3).intersected(area), c);
        }
    }
}

// Draws a frame, glass inset by a tenth on each side and a cross of bars. It leaves its own pen
// and brush set on the painter, so callers must choose theirs again before drawing outlines or
// shapes.
void window(QPainter &p, QRectF r, QColor frame, QColor glass = QColor(150, 205, 240))
{
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawRect(r);
    QRectF g = r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.1);
    QLinearGradient lg(g.topLeft(), g.bottomRight());
    lg.setColorAt(0, glass.lighter(125));
    lg.setColorAt(1, glass.darker(115));
    p.setBrush(lg);
    p.drawRect(g);
    // Bars are 6% of the width but at least 2 pixels, so they stay visible in small windows.
    p.setPen(QPen(frame, std::max(2.0, r.width() * 0.06)));
    p.drawLine(QPointF(g.center().x(), g.top()), QPointF(g.center().x(), g.bottom()));
    p.drawLine(QPointF(g.left(), g.center().y()), QPointF(g.right(), g.center().y()));
}

// Rectangle of an atlas region given in texture units (v from the bottom).
QRectF region(const QImage &img, double u0, double v0, double u1, double v1)
{
    // Image rows count from the top and v from the bottom, so the upper edge comes from v1. On a
    // 512 pixel atlas, (0, 0.25, 0.25, 0.5) gives x 0, y 256 and a size of 128 x 128.
    return QRectF(u0 * img.width(), (1 - v1) * img.height(), (u1 - u0) * img.width(),
                  (v1 - v0) * img.height());
}

} // namespace

QImage stoneTexture()
{
    QImage img = newImage(512, 160, QColor(120, 118, 112));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    auto r = rng(u"stone");
    roundedStones(p, img.rect(), r, QColor(170, 166, 155), 4);
    return img;
}

// The size holds exactly 8 rows of 20 and 8 bricks of 64. With an even number of rows the
// half-brick shift also carries on when the picture is repeated vertically.
QImage brickTexture()
{
    QImage img = newImage(512, 160, QColor(210, 200, 185));
    QPainter p(&img);
    auto r = rng(u"brick");
    bricks(p, img.rect(), QColor(178, 60, 40), QColor(215, 205, 190), 20, 64, r);
    return img;
}

QImage woodTexture()
{
    QImage img = newImage(256, 256, QColor(176, 124, 74));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    auto r = rng(u"wood");
    for (int i = 0; i < 40; ++i) {
        // The floating-point argument picks the overload that returns fractions, so grain lines
        // are not tied to whole pixels.
        const double y = r.bounded(256.0);
        QColor c = QColor(176, 124, 74).darker(108 + r.bounded(30));
        p.setPen(QPen(c, 1 + r.bounded(3.0)));
        // The line index shifts the phase, so the waves differ. Over the full width the angle
        // grows by 256 / 40 = 6.4, close to a full turn of 6.28, so a line leaves the right edge
        // at almost the height where it entered on the left.
        QPainterPath path;
        path.moveTo(0, y);
        for (int x = 0; x <= 256; x += 32)
            path.lineTo(x, y + 3 * std::sin(x / 40.0 + i));
        // No brush is set, so the open path is stroked and not filled.
        p.drawPath(path);
    }
    return img;
}

QImage stripeTexture()
{
    QImage img = newImage(256, 64, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 30, 30));
    // Each band is 32 wide and leans 32 to the right over the height. The step of 64 goes four
    // times into 256, so the stripes continue across the seam when the picture repeats sideways.
    for (int x = -64; x < 320; x += 64) {
        QPolygonF band({QPointF(x, 64), QPointF(x + 32, 64), QPointF(x + 64, 0), QPointF(x + 32, 0)});
        p.drawPolygon(band);
    }
    return img;
}

// Squares with an odd x + y turn dark, so the top left one stays yellow. Four squares each way is
// an even number, which keeps the chequer unbroken when the picture is repeated.
QImage ybSquaresTexture()
{
    QImage img = newImage(256, 256, QColor(255, 214, 0));
    QPainter p(&img);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x + y) % 2)
                p.fillRect(x * 64, y * 64, 64, 64, QColor(25, 25, 25));
    return img;
}

namespace {

// Paints discs from the largest to the smallest, each covering the middle of the one before. A
// white rim of 5 pixels stays outside the ring, and the default ringWidth of 30 leaves an inner
// radius of 92. The centre assumes a 256 x 256 picture.
void roundSign(QPainter &p, QColor ring, QColor inside, double ringWidth = 30)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(128, 128), 127, 127);
    p.setBrush(ring);
    p.drawEllipse(QPointF(128, 128), 122, 122);
    p.setBrush(inside);
    p.drawEllipse(QPointF(128, 128), 122 - ringWidth, 122 - ringWidth);
}

void triangleSign(QPainter &p, bool apexUp, QColor border)
{
    // Matches the face's texture coordinates: apex (0.5, 1), base corners (0.067/0.933, 0.25).
    auto pt = [](double u, double v) { return QPointF(u * 256, (1 - v) * 256); };
    QPolygonF outer = apexUp ? QPolygonF({pt(0.5, 1.0), pt(0.933, 0.25), pt(0.067, 0.25)})
                             : QPolygonF({pt(0.5, 0.0), pt(0.067, 0.75), pt(0.933, 0.75)});
    // The pen is centred on the outline, so 17 of its 34 pixels fall outside the polygon. That is
    // why the triangle is shrunk before it is drawn.
    p.setPen(QPen(border, 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    QPolygonF inner;
    // Shrinking about the centroid keeps the border even. With the apex up the centroid is at y
    // 128, so the apex moves from 0 to about 18 and the rounded border ends just inside the
    // picture. The base moves from 64 to 55 pixels below the centre, and the border reaches 72,
    // covering the face's edge.
    const QPointF c = (outer[0] + outer[1] + outer[2]) / 3;
    for (auto q : outer)
        inner << c + (q - c) * 0.86;
    p.drawPolygon(inner);
}

// All parts are fractions of h measured up from the feet, so figures of different sizes can share
// one ground line. The head's top ends at 1.03 h, slightly above the nominal height.
void person(QPainter &p, QPointF feet, double h, QColor c)
{
    p.setPen(QPen(c, h * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF hip = feet - QPointF(0, h * 0.45);
    const QPointF neck = feet - QPointF(0, h * 0.8);
    p.drawLine(hip, feet + QPointF(-h * 0.15, 0));
    p.drawLine(hip, feet + QPointF(h * 0.15, 0));
    p.drawLine(hip, neck);
    p.drawLine(neck + QPointF(0, h * 0.08), neck + QPointF(-h * 0.18, h * 0.35));
    p.drawLine(neck + QPointF(0, h * 0.08), neck + QPointF(h * 0.18, h * 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(neck - QPointF(0, h * 0.12), h * 0.11, h * 0.11);
}

// s is the distance between the wheel centres. With wheels of radius 0.3 s the drawing is 1.6 s
// wide plus the pen, so 150 takes 240 of the picture's 256 pixels.
void bike(QPainter &p, QPointF centre, double s, QColor c)
{
    p.setPen(QPen(c, s * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF w1 = centre + QPointF(-s * 0.5, s * 0.2), w2 = centre + QPointF(s * 0.5, s * 0.2);
    p.drawEllipse(w1, s * 0.3, s * 0.3);
    p.drawEllipse(w2, s * 0.3, s * 0.3);
    const QPointF seat = centre + QPointF(-s * 0.15, -s * 0.25);
    const QPointF bar = centre + QPointF(s * 0.35, -s * 0.32);
    const QPointF crank = centre + QPointF(0, s * 0.2);
    // Ending on w1 again closes the rear triangle of the frame, as drawPolyline does not close it
    // itself.
    p.drawPolyline(QPolygonF({w1, seat, crank, w1}));
    p.drawLine(seat, bar);
    p.drawLine(crank, bar);
    p.drawLine(bar, w2);
}

} // namespace

// The name must match exactly, including case; an unknown one falls through all branches and gives
// a plain white picture. New signs need a branch here as well as an entry in the list in main.cpp.
QImage signFace(const QString &name)
{
    QImage img = newImage(256, 256, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor red(210, 20, 30), blue(20, 80, 190), black(20, 20, 20);
    if (name == QLatin1String("parking")) {
        img.fill(blue);
        p.setPen(QPen(Qt::white, 10));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(12, 12, 232, 232), 18, 18);
        drawFittedText(p, QRectF(0, 0, 256, 256), QStringLiteral("P"), Qt::white, 210);
    } else if (name == QLatin1String("stop")) {
        img.fill(red);
        QPolygonF oct;
        for (int k = 0; k < 8; ++k) {
            // Starting at 22.5 degrees puts flat sides at the top, bottom, left and right, 118 *
            // cos(22.5) = 109 pixels from the centre. The sine is subtracted because y grows
            // downwards.
            const double a = (22.5 + 45 * k) * M_PI / 180;
            oct << QPointF(128 + 118 * std::cos(a), 128 - 118 * std::sin(a));
        }
        p.setPen(QPen(Qt::white, 8));
        p.setBrush(red);
        p.drawPolygon(oct);
        drawFittedText(p, QRectF(20, 60, 216, 136), QStringLiteral("STOP"), Qt::white, 90);
    } else if (name == QLatin1String("Diamond")) {
        img.fill(QColor(255, 204, 0));
        p.setPen(QPen(black, 14));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(18, 18, 220, 220));
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        p.drawEllipse(QPointF(128, 128), 40, 40);
    } else if (name == QLatin1String("dnTriangle")) {
        triangleSign(p, false, red);
    } else if (name.startsWith(QLatin1String("UpTriangle"))) {
        // The prefix picks the shared triangle and the last character picks the symbol, with every
        // ending other than 1 or 2 getting the road works.
        triangleSign(p, true, red);
        if (name.endsWith(QLatin1Char('1'))) {
            drawFittedText(p, QRectF(88, 110, 80, 110), QStringLiteral("!"), black, 110);
        } else if (name.endsWith(QLatin1Char('2'))) {
            person(p, QPointF(105, 185), 80, black);
            person(p, QPointF(150, 185), 56, black);
        } else {
            // Road works: a digger's shovel and a heap.
            p.setPen(Qt::NoPen);
            p.setBrush(black);
            // Angles are in sixteenths of a degree, so this is the upper half of the ellipse. Its
            // flat side lies at 150 + 35 = 185, the same height as the person's feet.
            p.drawPie(QRectF(100, 150, 90, 70), 0, 180 * 16);
            person(p, QPointF(110, 185), 70, black);
        }
    } else if (name == QLatin1String("Redcircle")) {
        roundSign(p, red, Qt::white);
    } else if (name == QLatin1String("RedBar")) {
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(QPointF(128, 128), 126, 126);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(40, 106, 176, 44), 6, 6);
    } else if (name == QLatin1String("RedX")) {
        // The ring of 26 leaves an inner radius of 96. The bars' ends lie 68 * 1.414 = 96 from the
        // centre, so with flat caps they meet the ring.
        roundSign(p, red, blue, 26);
        p.setPen(QPen(red, 26, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(60, 60), QPointF(196, 196));
        p.drawLine(QPointF(196, 60), QPointF(60, 196));
    } else if (name == QLatin1String("MumChild")) {
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QPointF(128, 128), 126, 126);
        person(p, QPointF(105, 200), 130, Qt::white);
        person(p, QPointF(165, 200), 85, Qt::white);
    } else if (name == QLatin1String("Bike")) {
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QPointF(128, 128), 126, 126);
        bike(p, QPointF(128, 128), 150, Qt::white);
    }
    return img;
}

// Vehicle atlas, 512 x 512: left side (v 0.75-1), right side (v 0.5-0.75, drawn front-first),
// front (u 0-0.25, v 0.25-0.5), back (0.25-0.5), roof (0.5-1), cabin window band
// (u 0-0.5, v 0.125-0.25), tyre (0.5-0.75, v 0-0.25), body colour (0.75-1, v 0-0.25),
// lights (0.5-0.75, v 0.125-0.25 shares the tyre row's top half).
QImage vehicleAtlas(const TVehicleLook &look)
{
    QImage img = newImage(512, 512, look.Body);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Paints one side in local coordinates with the front at the right. For the other side the x
    // axis is mirrored, which keeps the windows, door line and handles in matching places on both
    // sides of the body.
    auto side = [&](QRectF r, bool frontRight) {
        p.save();
        p.translate(r.topLeft());
        if (!frontRight) {
            // The origin moves to the right edge before the flip, so that local x from 0 to w
            // still lands inside the region, running right to left.
            p.translate(r.width(), 0);
            p.scale(-1, 1);
        }
        const double w = r.width(), h = r.height();
        p.fillRect(QRectF(0, 0, w, h), look.Body);
        if (look.Checks) {
            // The 24 fields alternate, starting with white, and each is 512 / 24 = 21.3 pixels
            // wide.
            for (int i = 0; i < 24; ++i)
                p.fillRect(QRectF(i * w / 24, h * 0.55, w / 24, h * 0.12),
                           (i % 2) ? look.Accent : QColor(255, 255, 255));
        } else {
            p.fillRect(QRectF(0, h * 0.55, w, h * 0.14), look.Accent);
        }
        if (!look.Car) {
            // windows along the upper half
            const int n = look.Name == QLatin1String("bus") ? 6 : 3;
            for (int i = 0; i < n; ++i) {
                // Windows take 80% of the width and the gaps 16%, after a 4% margin. With 6
                // windows on 512 pixels that is 68 for a window and 14 for a gap.
                const double ww = w * 0.8 / n;
                window(p, QRectF(w * 0.04 + i * (ww + w * 0.16 / n), h * 0.08, ww, h * 0.36), look.Body.darker(130));
            }
        } else {
            p.setPen(QPen(look.Body.darker(160), 3));
            p.drawLine(QPointF(w * 0.5, h * 0.05), QPointF(w * 0.5, h * 0.95));
            p.fillRect(QRectF(w * 0.56, h * 0.40, w * 0.06, h * 0.05), QColor(60, 60, 60));
            p.fillRect(QRectF(w * 0.2, h * 0.40, w * 0.06, h * 0.05), QColor(60, 60, 60));
        }
        // The label reads the right way on both sides.
        p.restore();
        // Drawn after restore(), as mirrored axes would also mirror the letters. A white accent
        // would vanish against the white outline, so such a label is near black instead.
        if (!look.Label.isEmpty()) {
            QFont f = toolFont(h * 0.28, true);
            drawOutlinedText(p, QRectF(r.left(), r.top() + h * (look.Car ? 0.12 : 0.38), w, h * 0.3),
                             look.Label, f, look.Accent == QColor(255, 255, 255) ? QColor(20, 20, 20) : look.Accent.darker(150),
                             Qt::white, 6);
        }
        // wheel arches
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 40));
        // The arches sit at 20% and 80%, so they need no mirroring. Only the upper half of each
        // circle is drawn, which keeps it above the region's lower edge.
        for (double cx : {0.2, 0.8})
            p.drawPie(QRectF(r.left() + w * cx - h * 0.28, r.bottom() - h * 0.28, h * 0.56, h * 0.56), 0, 180 * 16);
    };
    side(region(img, 0, 0.75, 1, 1), true);
    side(region(img, 0, 0.5, 1, 0.75), false);
    // front
    {
        QRectF r = region(img, 0, 0.25, 0.25, 0.5);
        p.fillRect(r, look.Body);
        // Tall boxes carry the windscreen in this picture. Cars get none here because their cabin
        // glass has its own bands further down.
        if (!look.Car)
            window(p, QRectF(r.left() + 10, r.top() + 10, r.width() - 20, r.height() * 0.45), look.Body.darker(130));
        p.setBrush(QColor(255, 250, 200));
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.drawEllipse(QRectF(r.left() + 10, r.bottom() - 45, 30, 24));
        p.drawEllipse(QRectF(r.right() - 40, r.bottom() - 45, 30, 24));
        p.fillRect(QRectF(r.left() + 48, r.bottom() - 42, r.width() - 96, 20), QColor(70, 70, 70));
    }
    // back
    {
        QRectF r = region(img, 0.25, 0.25, 0.5, 0.5);
        p.fillRect(r, look.Body.darker(105));
        if (!look.Car)
            window(p, QRectF(r.left() + 20, r.top() + 14, r.width() - 40, r.height() * 0.35), look.Body.darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 20, 20));
        p.drawRect(QRectF(r.left() + 8, r.bottom() - 45, 26, 22));
        p.drawRect(QRectF(r.right() - 34, r.bottom() - 45, 26, 22));
    }
    // roof
    {
        QRectF r = region(img, 0.5, 0.25, 1, 0.5);
        p.fillRect(r, look.Body.lighter(105));
        if (!look.Label.isEmpty() && !look.Car) {
            QFont f = toolFont(r.height() * 0.28, true);
            drawOutlinedText(p, r, look.Label, f, look.Accent.darker(130), Qt::white, 5);
        }
    }
    // cabin window band (car cabins): glass with a pillar
    {
        QRectF r = region(img, 0, 0.125, 0.5, 0.25);
        p.fillRect(r, look.Body);
        window(p, r.adjusted(6, 6, -6, -4), look.Body.darker(120));
    }
    // windscreen band for cabin front/back
    {
        QRectF r = region(img, 0, 0, 0.5, 0.125);
        p.fillRect(r, look.Body);
        QLinearGradient lg(r.topLeft(), r.bottomRight());
        lg.setColorAt(0, QColor(190, 225, 250));
        lg.setColorAt(1, QColor(110, 160, 200));
        p.fillRect(r.adjusted(8, 6, -8, -6), lg);
    }
    p.fillRect(region(img, 0.5, 0, 0.75, 0.125), QColor(35, 35, 35));                 // tyre
    // The default Qt::transparent has alpha 0 and means no coloured lights, so light grey is
    // painted. The lights take the upper half of this column and the tyre the lower.
    p.fillRect(region(img, 0.5, 0.125, 0.75, 0.25),
               look.Lights.alpha() ? look.Lights : QColor(200, 200, 200));              // lights
    p.fillRect(region(img, 0.75, 0, 1, 0.25), look.Body);                              // plain body
    return img;
}

namespace {

// Positions are fractions of r, so the same code serves a square atlas region and the wider or
// narrower front image. Sign and Style matter only when front is true.
void facade(QPainter &p, QRectF r, const TFrontLook &look, bool front)
{
    p.fillRect(r, look.Wall);
    auto rr = rng(look.Name);
    // Strong red with little green counts as brick: (180, 70, 50) gets bricks, while (240, 225,
    // 180) stays plain. Changing a wall colour can therefore switch the pattern on or off.
    if (look.Wall.red() > 150 && look.Wall.green() < 110)
        bricks(p, r, look.Wall, look.Wall.lighter(140), r.height() / 26, r.width() / 9, rr);
    const double w = r.width(), h = r.height();
    if (!front) {
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 3; ++i)
                window(p, QRectF(r.left() + w * (0.1 + i * 0.3), r.top() + h * (0.12 + row * 0.45), w * 0.2, h * 0.28),
                       look.Trim);
        return;
    }
    const QRectF signR(r.left() + w * 0.06, r.top() + h * 0.05, w * 0.88, h * 0.2);
    p.setPen(QPen(look.Trim, 4));
    p.setBrush(look.SignColour);
    p.drawRoundedRect(signR, 8, 8);
    // Picks lettering that contrasts with the board. A sign of (250, 190, 0) has lightness 125 and
    // gets white text, while (240, 240, 240) gets dark text.
    const bool darkSign = look.SignColour.lightness() < 140;
    drawFittedText(p, signR.adjusted(8, 4, -8, -4), look.Sign, darkSign ? Qt::white : QColor(20, 20, 20), signR.height() * 0.7);
    // The sign board ends at 25% of the height, so the part below starts at 30% and every style
    // lays itself out inside it.
    const QRectF lower(r.left(), r.top() + h * 0.3, w, h * 0.7);
    switch (look.Style) {
    case 1: // pillars
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF(lower.left() + w * (0.08 + i * 0.26), lower.top(), w * 0.1, lower.height()),
                       QColor(235, 230, 215));
        p.fillRect(QRectF(lower.left() + w * 0.41, lower.top() + lower.height() * 0.35, w * 0.18, lower.height() * 0.65),
                   look.Trim);
        break;
    case 2: // flats and houses: windows and a door
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < 2; ++i)
                window(p, QRectF(lower.left() + w * (0.1 + i * 0.55), lower.top() + lower.height() * (0.05 + row * 0.5),
                                 w * 0.25, lower.height() * 0.32), look.Trim);
        // The door spans 41% to 59% of the width, between windows that end at 35% and start again
        // at 65%.
        p.fillRect(QRectF(lower.left() + w * 0.41, lower.top() + lower.height() * 0.5, w * 0.18, lower.height() * 0.5),
                   look.Trim.darker(130));
        break;
    case 3: // garage door
        p.fillRect(QRectF(lower.left() + w * 0.1, lower.top() + lower.height() * 0.2, w * 0.8, lower.height() * 0.8),
                   QColor(200, 200, 205));
        for (int i = 1; i < 6; ++i)
            p.fillRect(QRectF(lower.left() + w * 0.1, lower.top() + lower.height() * (0.2 + i * 0.13), w * 0.8, 3),
                       QColor(150, 150, 160));
        break;
    case 4: { // park gate with a tree
        p.fillRect(lower, QColor(120, 190, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 70, 40));
        p.drawRect(QRectF(lower.center().x() - w * 0.04, lower.top() + lower.height() * 0.4, w * 0.08, lower.height() * 0.6));
        p.setBrush(QColor(40, 140, 50));
        p.drawEllipse(QPointF(lower.center().x(), lower.top() + lower.height() * 0.35), w * 0.25, lower.height() * 0.3);
        // The railings come after the tree, so they stand in front of its trunk. Thirteen bars
        // make twelve equal gaps.
        p.setPen(QPen(QColor(30, 30, 30), 5));
        for (int i = 0; i <= 12; ++i)
            p.drawLine(QPointF(lower.left() + i * w / 12, lower.bottom()),
                       QPointF(lower.left() + i * w / 12, lower.bottom() - lower.height() * 0.3));
        p.drawLine(QPointF(lower.left(), lower.bottom() - lower.height() * 0.28),
                   QPointF(lower.right(), lower.bottom() - lower.height() * 0.28));
        break;
    }
    case 5: // school: many windows, a door
        for (int i = 0; i < 4; ++i)
            window(p, QRectF(lower.left() + w * (0.04 + i * 0.25), lower.top() + lower.height() * 0.08, w * 0.18,
                             lower.height() * 0.35), look.Trim);
        p.fillRect(QRectF(lower.left() + w * 0.4, lower.top() + lower.height() * 0.55, w * 0.2, lower.height() * 0.45),
                   look.Trim);
        break;
    // Style 0 and any value without a case of its own end up here.
    default: { // shop window and door
        window(p, QRectF(lower.left() + w * 0.06, lower.top() + lower.height() * 0.15, w * 0.55, lower.height() * 0.6),
               look.Trim);
        p.fillRect(QRectF(lower.left() + w * 0.68, lower.top() + lower.height() * 0.2, w * 0.24, lower.height() * 0.8),
                   look.Trim.darker(120));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 210, 60));
        p.drawEllipse(QPointF(lower.left() + w * 0.72, lower.top() + lower.height() * 0.62), 4, 4);
        break;
    }
    }
}

// The front is painted at the face's own proportions, then stretched into its square
// region, so that the model shows it undistorted.
void frontInto(QPainter &p, QRectF target, const TFrontLook &look)
{
    const int h = 256;
    // An aspect of 1.5 gives 384 x 256. The floor of 64 keeps a very narrow front from becoming
    // too small to paint, and an aspect of 1 already matches the 256 pixel region.
    const int w = std::max(64, int(std::lround(h * look.FrontAspect)));
    QImage img = newImage(w, h, look.Wall);
    {
        // The inner block ends this painter before the image is drawn into the atlas, so painting
        // is finished by then.
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        facade(q, QRectF(0, 0, w, h), look, true);
    }
    p.save();
    // Smooth scaling is set between save() and restore(), so it does not stay on for later
    // drawing.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, img);
    p.restore();
}

} // namespace

// Shop atlas, 512 x 512: front (u 0-0.5, v 0.5-1), side (0.5-1, 0.5-1), back (0-0.5, 0-0.5),
// roof (0.5-0.75, 0-0.5), awning stripes (0.75-1, 0.25-0.5), trim colour (0.75-1, 0-0.25).
QImage shopAtlas(const TFrontLook &look)
{
    QImage img = newImage(512, 512, look.Wall);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    frontInto(p, region(img, 0, 0.5, 0.5, 1), look);
    facade(p, region(img, 0.5, 0.5, 1, 1), look, false);
    facade(p, region(img, 0, 0, 0.5, 0.5), look, false);
    const QRectF roof = region(img, 0.5, 0, 0.75, 0.5);
    p.fillRect(roof, QColor(110, 110, 115));
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(roof.left(), roof.top() + i * roof.height() / 8, roof.width(), 2), QColor(90, 90, 95));
    // Eight stripes of 16 pixels, starting with the sign colour. They are painted whatever
    // look.Awning says, so the atlas layout is the same for all shops.
    const QRectF aw = region(img, 0.75, 0.25, 1, 0.5);
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(aw.left() + i * aw.width() / 8, aw.top(), aw.width() / 8, aw.height()),
                   (i % 2) ? Qt::white : look.SignColour);
    p.fillRect(region(img, 0.75, 0, 1, 0.25), look.Trim);
    return img;
}

// Building atlas, 512 x 512: front (u 0-0.5, v 0.5-1), side (0.5-1, 0.5-1), back (0-0.5, 0-0.5),
// roof tiles (0.5-0.75, 0-0.5), accent (0.75-1, 0.25-0.5), dark (0.75-1, 0-0.25).
QImage buildingAtlas(const TFrontLook &look)
{
    QImage img = newImage(512, 512, look.Wall);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    frontInto(p, region(img, 0, 0.5, 0.5, 1), look);
    facade(p, region(img, 0.5, 0.5, 1, 1), look, false);
    facade(p, region(img, 0, 0, 0.5, 0.5), look, false);
    const QRectF roof = region(img, 0.5, 0, 0.75, 0.5);
    // Style 5, the school front, gets a grey roof and the other styles get red tiles. The hospital
    // in main.cpp uses this style too.
    const QColor tile = look.Style == 5 ? QColor(90, 90, 100) : QColor(170, 70, 50);
    p.fillRect(roof, tile);
    for (int i = 0; i < 12; ++i)
        p.fillRect(QRectF(roof.left(), roof.top() + i * roof.height() / 12, roof.width(), 3), tile.darker(130));
    // The accent area reuses the sign colour, so changing a sign's colour also changes the model
    // parts textured from here.
    p.fillRect(region(img, 0.75, 0.25, 1, 0.5), look.SignColour);
    p.fillRect(region(img, 0.75, 0, 1, 0.25), look.Trim);
    return img;
}
