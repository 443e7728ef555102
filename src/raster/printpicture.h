#pragma once

#include <QImage>
#include <QString>

class TKVMat;
struct TRobotPath;

// The mat as it is printed: its picture with the current activity's marks,
// the robot's top view turned to its home heading and standing on its home,
// and the grid lines when the mat shows its grid. `robotTop` is the robot
// seen from above facing the picture's top edge (drawn with its alpha). With a
// `path`, the way the program took the robot is drawn under the robot.
//
// Null when the picture file does not exist. A file that exists but cannot
// be read gives a null picture and the reason in `error`.
QImage MakePrintPicture(const TKVMat &mat, const QString &picturePath, const QImage &robotTop,
                        QString *error = nullptr, const TRobotPath *path = nullptr);

// The same over a picture already read (any format; the result is ARGB32).
QImage MakePrintPicture(const TKVMat &mat, const QImage &picture, const QImage &robotTop,
                        const TRobotPath *path = nullptr);

// Where the centre of the robot lies on a printed picture of `width` x
// `height` pixels: the home position scaled from scene units to pixels.
QPoint PrintRobotCentre(const TKVMat &mat, int width, int height);
