#pragma once

#include "kvdialog.h"

#include <QImage>

class QPushButton;

// Picks the command to insert: five buttons laid out like the robot's own
// around a picture of the robot seen from above. A click chooses the command
// and ends the dialog with OK at once; the close box gives Cancel and the
// chosen code stays -1.
class TInsertCmdFrm : public TKVDialog
{
    Q_OBJECT
public:
    // `robotPicture` is the robot seen from above (60 x 75 with alpha); when
    // it is empty the shipped "kivotop.png" of `imagesFolder` is used. The
    // command pictures are the shipped ones there (empty folder: none).
    TInsertCmdFrm(QWidget *parent, const QString &imagesFolder, const QImage &robotPicture = QImage());

    // forward 0, back 1, turn right 2, turn left 3, pause 4; -1 before a click.
    int ChosenCode() const { return m_chosenCode; }

    QPushButton *ForwardBtn = nullptr;
    QPushButton *BackBtn = nullptr;
    QPushButton *RightBtn = nullptr;
    QPushButton *LeftBtn = nullptr;
    QPushButton *PauseBtn = nullptr;

    // Where the robot picture is drawn.
    static QRect RobotRect() { return QRect(75, 63, 60, 75); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void choose(int code);

    QImage m_robot;
    int m_chosenCode = -1;
};
