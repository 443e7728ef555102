#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <functional>
#include <initializer_list>

class QPainter;

// How a drawn picture is painted: into a transparent square of `side`
// pixels, antialiasing on.
using TIconPainter = std::function<void(QPainter &p, qreal side)>;

// One square of `side` pixels painted by `paint`.
QPixmap MakePaintedPixmap(int side, const TIconPainter &paint);
// An icon painted afresh at each of `sizes`, so its lines stay sharp in menus
// and toolbars alike instead of being scaled from one picture.
QIcon MakePaintedIcon(const TIconPainter &paint, std::initializer_list<int> sizes = {16, 24, 32, 48});

// The picture of each robot command, by command code (forward 0, back 1,
// turn right 2, turn left 3, pause 4; any other code shows the pause): the
// name of its icon, and of its shipped pictures name + ".png" (small) and
// name + "_big.png".
QString CommandPictureName(int code);

// Pictures of the programs' buttons. The robot's command buttons use the
// shipped pictures when they are there; the others are drawn here (bold
// shapes, a dark outline, bright fills, so they read on every skin and when
// greyed out), and a window never shows an empty button.
class TKivoIcons
{
public:
    // The shipped pictures are looked up in `imagesFolder` ("HTML/images/" of
    // the program folder); with an empty folder every picture is drawn.
    explicit TKivoIcons(const QString &imagesFolder);
    // "forward", "back", "right", "left", "pause" (robot commands), "go",
    // "stop", "home", "new-mat", "open", "save", "print", "colours", "view3d",
    // "viewtop", "vieweye", "zoom-in", "zoom-out", "steps", "delete",
    // "rotate", "flip", "snap", "instructions", "index", "next", "previous"
    // (arrows along a list), "next-activity", "previous-activity" (a step
    // through the activities), "reset" (start the activities again), "sound-play", "sound-pause"
    // (the spoken instructions), "delete-all", "insert", "edit", "shell",
    // "gallery".
    // A drawn picture is drawn afresh at each size it is shown at (16, 24,
    // 32, 48 and 64 pixels are offered), so it stays sharp in menus and small
    // toolbars; `size` only picks between the small and big shipped pictures.
    // An unknown name gets a yellow tile with its first letter.
    QIcon Icon(const QString &name, int size = 48) const;
    // The command picture of a command code.
    QIcon CommandIcon(int code, int size = 20) const;
    // The shipped picture file of a command code (the small one unless `big`),
    // or empty when it is not there.
    QString CommandPictureFile(int code, bool big = false) const;
    // The well-done picture shown over the view after a successful run.
    // The shipped pictures carry English words: in another language (or
    // without them) the picture is drawn with the translated words.
    QImage RewardPicture() const;
    // The gentle "Try again" picture shown the same way after a run that
    // missed the activity.
    QImage TryAgainPicture() const;

private:
    QPixmap ShippedPicture(const QString &fileName) const;

    QString m_imagesFolder;
};
