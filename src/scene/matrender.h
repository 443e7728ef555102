#pragma once

#include "kivoscene.h"
#include "startupfolders.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class TKVMat;
class TKVColorScheme;

// What to draw: a mat as the simulator shows it, in one view, at one size.
struct TMatRenderRequest
{
    TViewKind View = TViewKind::Perspective;
    QSize Size{800, 600};
    // Folder of the shipped content (3ds, Texture, IndexPics, kvtexture, mats ...);
    // it stands for the program folder when the mat's picture is looked up.
    QString ContentFolder;
    // Where the mat's picture is looked for, by its location: the shipped
    // folders, the shared data folder, the user's folder. When not given,
    // only the folders beside ContentFolder are known.
    std::optional<TKVStartupFolders> Folders;
    // The picture of the mat; when null it is loaded from the mat's picture path.
    QImage Picture;
    // The robot's shell; nullptr for its own colours.
    const TKVColorScheme *Shell = nullptr;
    QColor Background = Qt::black;
    int Samples = 4;
};

// Builds the simulator's scene for the mat (board with the current activity's
// marks and axis labels when shown, robot on its home, the current placed
// objects), puts the stored view fitted to the size and draws it offscreen.
// Needs a platform that can make GL contexts. Returns a null image with the
// reason in `error` when it cannot draw; `warning` tells of a missing picture
// or robot model, which are drawn without.
QImage RenderMat(TKVMat &mat, const TMatRenderRequest &request, QString *error = nullptr, QString *warning = nullptr);
