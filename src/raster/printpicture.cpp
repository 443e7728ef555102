/*
 * Builds the printed mat by painting layers over an ARGB32 copy of its picture: activity marks,
 * the robot's path, the robot, and the grid last so that its lines stay on top. The file version
 * of MakePrintPicture reads the picture and hands it to the version that paints. Pixel sizes come
 * from dividing the picture's size by the mat's columns and rows.
 */
#include "printpicture.h"

#include "activity.h"
#include "boundedpicture.h"
#include "homesquarelayout.h"
#include "kvglobal.h"
#include "kvmat.h"
#include "pathpicture.h"
#include "squaremarks.h"

#include <QFileInfo>
#include <QPainter>

namespace {

// One square of the mat is this many scene units wide.
constexpr double SceneUnitsPerSquare = 7.0;

// `c` is the side of a square in pixels and serves both directions. It is 0 when the mat has no
// columns or more columns than the picture has pixels across, and then nothing is drawn.
void drawMarks(QImage &b, const TKVMat &mat, int c)
{
    const TActivity *activity = mat.CurrentActivity();
    if (!activity || c <= 0)
        return;
    for (int e = 0; e < mat.Rows; ++e) {
        for (int h = 0; h < mat.Cols; ++h) {
            const auto mark = activity->MarkAt(h, e);
            if (!mark)
                continue;
            SquareMarkInfo info;
            info.Left = c * h;
            info.Top = c * e;
            info.Right = c * (h + 1);
            info.Bottom = c * (e + 1);
            info.Selected = true;
            info.Task = mark->Task;
            info.Marker = mark->Marker;
            info.Color = mark->Color;
            info.Value = mark->Value;
            DrawSquareMark(b, info);
        }
    }
}

void drawGrid(QImage &b, const TKVMat &mat)
{
    if (!mat.ShowGrid || mat.Cols <= 0 || mat.Rows <= 0)
        return;
    const int w = b.width(), h = b.height();
    // Whole-number division: 905 pixels over 30 columns gives 30 each, so the last line is drawn
    // at 899 and the pixels left over lie beyond it.
    const int cw = w / mat.Cols, ch = h / mat.Rows;
    const TVector4f &g = mat.GridColor;
    const QColor colour = QColor::fromRgbF(qBound(0.f, g.X, 1.f), qBound(0.f, g.Y, 1.f),
                                           qBound(0.f, g.Z, 1.f));
    QPainter p(&b);
    // One-pixel lines on whole pixels: no smoothing.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i <= mat.Cols; ++i) {
        // The last line would fall just outside a picture of whole squares.
        const int x = i * cw - (i == mat.Cols ? 1 : 0);
        p.fillRect(QRect(x, 0, 1, h), colour);
    }
    for (int i = 0; i <= mat.Rows; ++i) {
        const int y = i * ch - (i == mat.Rows ? 1 : 0);
        p.fillRect(QRect(0, y, w, 1), colour);
    }
}

} // namespace

QPoint PrintRobotCentre(const TKVMat &mat, int width, int height)
{
    if (mat.Cols <= 0 || mat.Rows <= 0)
        return QPoint(width / 2, height / 2);
    // The home position is counted from the middle of the mat, X to the right and Z down. On a
    // picture 700 pixels wide with 10 columns, a home X of 14 gives 14 * 70 / 7 = 140, so the
    // centre lies at 350 + 140 = 490.
    const TVector4f home = mat.CurrentHomePos();
    const double sx = double(width) / mat.Cols, sy = double(height) / mat.Rows;
    return QPoint(roundHalfEven(home.X * sx / SceneUnitsPerSquare) + width / 2,
                  roundHalfEven(home.Z * sy / SceneUnitsPerSquare) + height / 2);
}

QImage MakePrintPicture(const TKVMat &mat, const QImage &picture, const QImage &robotTop,
                        const TRobotPath *path)
{
    if (picture.isNull())
        return {};
    QImage b = picture.convertToFormat(QImage::Format_ARGB32);
    const int c = mat.Cols > 0 ? b.width() / mat.Cols : 0;
    drawMarks(b, mat, c);
    if (path)
        DrawRobotPath(b, *path);

    const QImage robot = TurnRobotPicture(robotTop, mat.CurrentHomeHeading());
    if (!robot.isNull()) {
        const QPoint centre = PrintRobotCentre(mat, b.width(), b.height());
        // This painter has to end with the block, because drawGrid begins another on the same
        // image and an image takes one painter at a time.
        QPainter p(&b);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(centre - QPoint(robot.width() / 2, robot.height() / 2), robot);
    }
    drawGrid(b, mat);
    return b;
}

QImage MakePrintPicture(const TKVMat &mat, const QString &picturePath, const QImage &robotTop,
                        QString *error, const TRobotPath *path)
{
    // `error` is left untouched here, which lets a caller tell a missing file from one that could
    // not be read.
    if (picturePath.isEmpty() || !QFileInfo(picturePath).isFile())
        return {};
    QString why;
    const QImage picture = ReadBoundedPictureFile(picturePath, TPictureKind::MatPicture, &why);
    if (picture.isNull()) {
        if (error)
            *error = why;
        return {};
    }
    return MakePrintPicture(mat, picture, robotTop, path);
}
