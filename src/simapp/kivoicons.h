#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// Pictures of the simulator's buttons. The robot's command buttons use the
// shipped pictures of the HTML folder when they are there; the others are
// drawn here (bold shapes, a dark outline, bright fills, so they read on every
// skin and when greyed out), and the window never shows an empty button.
class TKivoIcons
{
public:
    // `htmlFolder` ends with '/'.
    static void SetHtmlFolder(const QString &htmlFolder);
    // "forward", "back", "right", "left", "pause" (robot commands), "go",
    // "stop", "home", "new-mat", "open", "save", "print", "colours", "view3d",
    // "viewtop", "vieweye", "zoom-in", "zoom-out", "steps", "delete",
    // "rotate", "flip", "snap", "instructions", "index", "next", "previous",
    // "reset", "play", "delete-all", "insert", "edit", "shell", "gallery".
    // A drawn picture is drawn afresh at each size it is shown at (16, 24,
    // 32, 48 and 64 pixels are offered), so it stays sharp in menus and small
    // toolbars; `size` only picks between the small and big shipped pictures.
    // An unknown name gets a yellow tile with its first letter.
    static QIcon Icon(const QString &name, int size = 48);
    // The command picture of a command code (unknown codes show the pause picture).
    static QIcon CommandIcon(int code, int size = 20);
    // The well-done picture shown over the view after a successful run.
    static QImage RewardPicture();
};
