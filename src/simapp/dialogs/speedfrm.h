#pragma once

#include "kvdialog.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;

// Asks for one number: the robot's speed or the pause time. The caller sets
// the caption, the label and the spin box (postfix, range, value), shows the
// dialog and, on OK, reads the value.
class TSpeedFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TSpeedFrm(QWidget *parent = nullptr);

    // The two uses of the main window, ready to show: "Set speed" shows the
    // move rate halved (1 to 10), "Set pause time" the pause in seconds (0 to 5).
    void SetUpSpeed(double moveRate);
    void SetUpPauseTime(double pauseTime);
    // After "Set speed": the move rate the chosen speed gives (twice the value).
    double MoveRate() const;
    double Value() const;

    QLabel *Label1 = nullptr;
    QDoubleSpinBox *SpeedSE = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};
