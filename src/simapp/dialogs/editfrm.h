#pragma once

#include "kvdialog.h"

#include <array>

class QPushButton;
class QRadioButton;

// Changes one command of the list into another. The caller sets the command's
// code, disables "OK" and shows the dialog; on OK it reads ChosenCode().
// "OK" can be pressed only while a different command is chosen.
class TEditFrm : public TKVDialog
{
    Q_OBJECT
public:
    // The command pictures are the shipped ones of `imagesFolder` (empty: none).
    TEditFrm(QWidget *parent, const QString &imagesFolder);

    // The old and the chosen code both become `code` (forward 0, back 1, turn
    // right 2, turn left 3, pause 4) and its button is checked.
    void SetCommandCode(int code);
    int OldCode() const { return m_oldCode; }
    int ChosenCode() const { return m_chosenCode; }

    // The radio buttons top to bottom: forward, back, turn right, turn left, pause.
    std::array<QRadioButton *, 5> CommandBtns{};
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    void chooseCode(int code);

    int m_oldCode = -1;
    int m_chosenCode = -1;
};
