#include "robot.h"

#include "libmodels.h"

#include <cmath>

namespace {

const float XC = -0.3f; // centre of the shell along X
const float A = 3.0f;   // half length of the shell
const float B = 2.7f;   // half width
// Low enough that the robot's-eye camera (3.2 above the floor, just behind the middle)
// looks out over the shell and the head: everything stays below 2.7.
const float RIM = 0.75f; // height of the shell's edge
const float DOME = 1.55f;
const float HX = 2.5f;   // centre of the head
const float HY = 1.15f;
const QVector3D HR(0.95f, 0.88f, 1.55f); // radii of the head
const float UVR = 3.0f; // half size of the square the shell picture covers

float shellHeight(float x, float z)
{
    const float s = (x - XC) / A;
    const float rho2 = s * s + (z / B) * (z / B);
    return RIM + DOME * std::sqrt(std::max(0.0f, 1.0f - rho2));
}

QPointF shellUV(float x, float z)
{
    // Picture up = robot's forward (+X); picture right = robot's right (+Z).
    return QPointF(0.5 + z / (2 * UVR), 0.5 + (x - XC) / (2 * UVR));
}

TToolMaterial colour(const QString &name, QColor c)
{
    TToolMaterial m;
    m.Name = name;
    m.Diffuse = c;
    return m;
}

bool inStripe(double s)
{
    static const double bands[3][2] = {{-0.80, -0.64}, {-0.46, -0.30}, {-0.12, 0.04}};
    for (const auto &b : bands)
        if (s > b[0] && s < b[1])
            return true;
    return false;
}

} // namespace

TToolModel robotModel()
{
    TToolModel model;
    model.Materials = {colour(QStringLiteral("yellow1"), QColor(255, 219, 19)),
                       colour(QStringLiteral("black1"), QColor(20, 20, 20)),
                       colour(QStringLiteral("yellow"), QColor(255, 219, 19)),
                       colour(QStringLiteral("trim"), QColor(60, 60, 66)),
                       colour(QStringLiteral("eye_white"), QColor(250, 250, 250)),
                       colour(QStringLiteral("pupil"), QColor(25, 25, 35)),
                       colour(QStringLiteral("btn_orange"), QColor(255, 140, 20)),
                       colour(QStringLiteral("btn_green"), QColor(40, 190, 70)),
                       colour(QStringLiteral("btn_red"), QColor(225, 40, 40)),
                       colour(QStringLiteral("btn_blue"), QColor(40, 110, 230)),
                       colour(QStringLiteral("btn_mark"), QColor(255, 255, 255)),
                       colour(QStringLiteral("tyre"), QColor(35, 35, 35))};

    auto &body = model.add(QStringLiteral("Body"), QStringLiteral("yellow1"));
    auto &stripes = model.add(QStringLiteral("Stripes"), QStringLiteral("black1"));
    auto &skirt = model.add(QStringLiteral("Skirt"), QStringLiteral("trim"));
    auto &head = model.add(QStringLiteral("Head"), QStringLiteral("yellow"));
    auto &eyeL = model.add(QStringLiteral("EyeL"), QStringLiteral("eye_white"));
    auto &eyeR = model.add(QStringLiteral("EyeR"), QStringLiteral("eye_white"));
    const char *btnNames[7] = {"BtnFwd", "BtnBack", "BtnLeft", "BtnRight", "BtnGo", "BtnClear", "BtnPause"};
    const char *btnMats[7] = {"btn_orange", "btn_orange", "btn_orange", "btn_orange", "btn_green", "btn_red", "btn_blue"};
    // Button centres on the back (x forward, z to the robot's right).
    const QPointF btnPos[7] = {{1.85, 0}, {0.35, 0}, {1.1, -0.78}, {1.1, 0.78}, {1.1, 0}, {-0.35, -1.05}, {-0.35, 1.05}};
    const float btnR[7] = {0.34f, 0.34f, 0.34f, 0.34f, 0.4f, 0.3f, 0.3f};
    std::vector<TToolMesh *> buttons;
    for (int i = 0; i < 7; ++i)
        buttons.push_back(&model.add(QString::fromLatin1(btnNames[i]), QString::fromLatin1(btnMats[i])));
    auto &pupilL = model.add(QStringLiteral("PupilL"), QStringLiteral("pupil"));
    auto &pupilR = model.add(QStringLiteral("PupilR"), QStringLiteral("pupil"));
    auto &base = model.add(QStringLiteral("Base"), QStringLiteral("trim"));
    auto &wheelL = model.add(QStringLiteral("WheelL"), QStringLiteral("tyre"));
    auto &wheelR = model.add(QStringLiteral("WheelR"), QStringLiteral("tyre"));
    const char *markNames[4] = {"MarkFwd", "MarkBack", "MarkLeft", "MarkRight"};
    std::vector<TToolMesh *> marks;
    for (int i = 0; i < 4; ++i)
        marks.push_back(&model.add(QString::fromLatin1(markNames[i]), QStringLiteral("btn_mark")));
    auto &smile = model.add(QStringLiteral("Smile"), QStringLiteral("pupil"));

    // Shell: a grid over (s, t) in [-1, 1]^2, s along the length, t across; the stripe
    // edges are grid lines so each cell is wholly body or stripe.
    std::vector<double> sv;
    const int sSteps = 36;
    for (int i = 0; i <= sSteps; ++i)
        sv.push_back(-1.0 + 2.0 * i / sSteps);
    for (double b : {-0.80, -0.64, -0.46, -0.30, -0.12, 0.04})
        sv.push_back(b);
    std::sort(sv.begin(), sv.end());
    sv.erase(std::unique(sv.begin(), sv.end(), [](double a, double b) { return std::abs(a - b) < 1e-4; }), sv.end());
    const int tSteps = 28;
    auto point = [&](double s, double t) {
        // Points crowd towards the rim so the curve there stays smooth.
        const double sc = std::sin(s * M_PI / 2);
        const double tc = std::sin(t * M_PI / 2);
        const float x = float(XC + A * sc);
        const float z = float(B * tc * std::sqrt(std::max(0.0, 1 - sc * sc)));
        return QVector3D(x, shellHeight(x, z), z);
    };
    for (size_t i = 0; i + 1 < sv.size(); ++i) {
        const double s0 = sv[i], s1 = sv[i + 1];
        TToolMesh &m = inStripe((s0 + s1) / 2) ? stripes : body;
        for (int j = 0; j < tSteps; ++j) {
            const double t0 = -1.0 + 2.0 * j / tSteps, t1 = -1.0 + 2.0 * (j + 1) / tSteps;
            const QVector3D p00 = point(s0, t0), p01 = point(s0, t1), p11 = point(s1, t1), p10 = point(s1, t0);
            auto add = [&](QVector3D a, QVector3D b, QVector3D c) {
                if (QVector3D::crossProduct(b - a, c - a).lengthSquared() < 1e-10f)
                    return;
                build::tri(m, a, b, c, shellUV(a.x(), a.z()), shellUV(b.x(), b.z()), shellUV(c.x(), c.z()), 1);
            };
            // Counter-clockwise seen from above.
            add(p00, p01, p11);
            add(p00, p11, p10);
        }
    }
    // Skirt: a band around the rim down towards the floor.
    {
        const int n = 64;
        for (int k = 0; k < n; ++k) {
            const double a0 = 2 * M_PI * k / n, a1 = 2 * M_PI * (k + 1) / n;
            const QVector3D r0(float(XC + A * std::cos(a0)), RIM, float(-B * std::sin(a0)));
            const QVector3D r1(float(XC + A * std::cos(a1)), RIM, float(-B * std::sin(a1)));
            const QVector3D f0(float(XC + A * 0.97 * std::cos(a0)), 0.35f, float(-B * 0.97 * std::sin(a0)));
            const QVector3D f1(float(XC + A * 0.97 * std::cos(a1)), 0.35f, float(-B * 0.97 * std::sin(a1)));
            build::quad(skirt, f0, f1, r1, r0, TUVRect(0, 0, 1, 1), 1);
        }
    }
    // Head: a rounded bump at the front.
    build::ellipsoid(head, at(HX, HY, 0), HR, 24, 16);
    for (int side : {-1, 1}) {
        TToolMesh &eye = side < 0 ? eyeL : eyeR;
        TToolMesh &pupil = side < 0 ? pupilL : pupilR;
        QMatrix4x4 e = at(3.26f, HY + 0.33f, side * 0.6f);
        e.rotate(side * 20.0f, 0, 1, 0);
        build::ellipsoid(eye, e, QVector3D(0.2f, 0.32f, 0.3f), 14, 10);
        QMatrix4x4 pp = at(3.44f, HY + 0.35f, side * 0.6f);
        build::ellipsoid(pupil, pp, QVector3D(0.1f, 0.15f, 0.14f), 10, 8);
    }
    {
        std::vector<QVector3D> pts;
        for (int k = 0; k <= 10; ++k) {
            const double a = -0.9 + 1.8 * k / 10;
            pts.push_back(QVector3D(float(HX + 0.96 * std::cos(a * 0.55)), float(HY - 0.225 - 0.13 * std::cos(a * 1.7)),
                                    float(0.55 * std::sin(a))));
        }
        tube(smile, pts, 0.05f, 6);
    }
    // Buttons: short discs standing on the shell, with arrows on the four moves.
    for (int i = 0; i < 7; ++i) {
        const float x = float(btnPos[i].x()), z = float(btnPos[i].y());
        const float y = shellHeight(x, z);
        build::cylinder(*buttons[i], at(x, y - 0.12f, z), btnR[i], btnR[i] * 0.92f, 0.26f, 20, false, true);
        if (i >= 4)
            continue;
        // Arrow pointing in the button's direction, laid on top of the button.
        const double ang[4] = {0, M_PI, -M_PI / 2, M_PI / 2}; // forward, back, left (-Z), right (+Z)
        std::vector<QPointF> arrow = {{0.2, 0}, {-0.05, 0.17}, {-0.05, 0.07}, {-0.18, 0.07}, {-0.18, -0.07}, {-0.05, -0.07}, {-0.05, -0.17}};
        QMatrix4x4 t = at(x, y + 0.145f, z);
        t.rotate(float(-ang[i] * 180 / M_PI), 0, 1, 0);
        t.rotate(-90, 1, 0, 0); // lay the X-Y outline flat, facing up
        // Reverse the outline so its caps face up after the turn.
        build::prism(*marks[i], t, arrow, 0.0f, 0.03f, TUVRect(0, 0, 1, 1), TUVRect(0, 0, 1, 1));
    }
    // Base and wheels under the skirt.
    {
        QMatrix4x4 t = at(XC, 0.22f, 0);
        t.scale(A * 0.95f, 1.0f, B * 0.95f);
        build::cylinder(base, t, 1.0f, 1.0f, 0.2f, 40, true, true);
        for (int side : {-1, 1}) {
            TToolMesh &w = side < 0 ? wheelL : wheelR;
            QMatrix4x4 m = at(XC, 0.42f, side * (B - 0.55f) - 0.12f);
            m.rotate(90, 1, 0, 0);
            build::cylinder(w, m, 0.42f, 0.42f, 0.24f, 18, true, true);
        }
    }
    return model;
}

void dressRobot(TToolModel &robot, QColor bodyC, QColor stripesC, QColor headC, const QImage &picture,
                bool bodyTextured, bool stripesTextured, bool buttons)
{
    for (auto &m : robot.Materials) {
        if (m.Name == QLatin1String("yellow1")) {
            m.Diffuse = bodyC;
            m.Image = bodyTextured ? picture : QImage();
        } else if (m.Name == QLatin1String("black1")) {
            m.Diffuse = stripesC;
            m.Image = stripesTextured ? picture : QImage();
        } else if (m.Name == QLatin1String("yellow")) {
            m.Diffuse = headC;
        }
    }
    for (int i = 0; i < int(robot.Meshes.size()); ++i)
        if ((i >= 6 && i <= 12) || (i >= 18 && i <= 21))
            robot.Meshes[i].Hidden = !buttons;
}
