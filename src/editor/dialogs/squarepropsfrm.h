#pragma once

#include "kvdialog.h"
#include "squaremarks.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TKVColorButton;

// The properties of one target square of an activity: its task, the marker
// drawn on it, the marker's colour and its number for sums. Works on a copy of
// the square's cell; the caller takes Cell() back after OK.
class TSquarePropsFrm : public TKVDialog
{
    Q_OBJECT
public:
    TSquarePropsFrm(QWidget *owner, const SquareMarkInfo &cell);

    // The working copy: rectangle and selection as given, the four properties
    // as chosen.
    const SquareMarkInfo &Cell() const { return m_cell; }

    QGroupBox *TaskGroup = nullptr;
    QButtonGroup *TaskButtons = nullptr;
    QGroupBox *MarkerGroup = nullptr;
    QButtonGroup *MarkerButtons = nullptr;
    TKVColorButton *ColorBtn = nullptr;
    // "Numerical value": callers hide it for activities that have no sum.
    QGroupBox *ValueBox = nullptr;
    QLabel *ValuePanel = nullptr;
    QPushButton *ValueBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void ValueBtnClick();

private:
    SquareMarkInfo m_cell;
};
