#pragma once

// The new-mat wizard answered as a user answers it: keys and clicks through
// its window.
#include "common/uievents.h"
#include "newmatfrm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <utility>

#include <gtest/gtest.h>

// Answers the shown new-mat wizard as a user does: types the name, Next,
// the picture through its button (whatever answers the wizard's picture
// chooser gives the file), Next,
// the numbers of squares typed when asked for, then Apply.
inline void makeWizardMat(TNewMatFrm *wizard, const QString &name, int xSquares = 0, int ySquares = 0)
{
    ui::click(wizard->NameEdit);
    ui::type(wizard, name);
    ui::click(wizard->FwdBtn);
    ui::click(wizard->PicBtn);
    if (!wizard->FwdBtn->isEnabled()) {
        ADD_FAILURE() << "no picture";
        ui::click(wizard->CancelBtn);
        return;
    }
    ui::click(wizard->FwdBtn);
    for (const auto &[box, value] : {std::pair{wizard->XSizeSE, xSquares}, std::pair{wizard->YSizeSE, ySquares}}) {
        if (value <= 0)
            continue;
        ui::click(box);
        ui::key(box, Qt::Key_A, Qt::ControlModifier);
        ui::type(box, QString::number(value));
    }
    ui::click(wizard->OKBtn);
}

