#pragma once

#include "kvdialog.h"

class QCheckBox;
class QLabel;

// The opening prompt: "Would you like to add a new mat?" with Yes and No and
// "Don't ask me again". The caller reads the check box whatever the answer.
class TIntroFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TIntroFrm(QWidget *parent = nullptr);

    bool DontAskAgain() const;

    QLabel *QuestionLabel = nullptr;
    QCheckBox *DontAskCB = nullptr;
    QPushButton *YesBtn = nullptr;
    QPushButton *NoBtn = nullptr;
};
