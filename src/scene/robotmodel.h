#pragma once

#include <QString>
#include <QVector4D>

#include <memory>

class TMeshNode;
class TMaterialLibrary;
class TRobotCollision;
struct T3DSFileData;

// Robot model parts a shell dresses.
inline const QString RobotBodyMaterial = QStringLiteral("yellow1");
inline const QString RobotStripeMaterial = QStringLiteral("black1");
inline const QString RobotHeadMaterial = QStringLiteral("yellow");
// The robot model carries this tag; board parts carry 0 and placed objects their library number.
inline constexpr int RobotTag = 1;

// Loads "Kivo.3ds" from the program folder's 3ds folder (the name matched
// without regard to case) into `kivoFF`, its materials into `kivoLib` with
// textures from the kvtexture folder, then gives every material of the library
// shininess 20 and the given specular colour (the simulator's 0.5 grey, the
// editor's 0.9). The collision test's triangles are rebuilt. A missing or
// unreadable model leaves the node empty (the robot invisible, nothing hit)
// and returns false.
bool LoadRobotModel(TMeshNode &kivoFF,
                    TMaterialLibrary &kivoLib,
                    const QString &programFolder,
                    TRobotCollision *collision = nullptr,
                    const QVector4D &specular = QVector4D(0.5f, 0.5f, 0.5f, 1.0f),
                    QString *error = nullptr);
// The same with the model file already read by ReadRobotModel (nullptr:
// read it now).
bool LoadRobotModel(TMeshNode &kivoFF,
                    TMaterialLibrary &kivoLib,
                    const QString &programFolder,
                    std::shared_ptr<const T3DSFileData> readAhead,
                    TRobotCollision *collision = nullptr,
                    const QVector4D &specular = QVector4D(0.5f, 0.5f, 0.5f, 1.0f),
                    QString *error = nullptr);
// Reads the robot's model file of the program folder, textures looked up,
// without touching any scene object: safe on another thread while the window
// is being made. nullptr (with the reason in `error`) when it cannot.
std::shared_ptr<const T3DSFileData> ReadRobotModel(const QString &programFolder, QString *error = nullptr);

// Path of the robot model in the program folder, or empty when there is none.
QString RobotModelPath(const QString &programFolder);
