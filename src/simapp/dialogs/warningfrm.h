#pragma once

#include "kvdialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The warning before a 41st command: the real robot holds only 40. "Yes" ends
// with Yes (6), "No" with No (7), the close box with Cancel (2), which the
// caller treats as Yes. The caller keeps the "Don't ask again" box's state
// after every close.
class TWarningFrm : public TKVDialog
{
    Q_OBJECT
public:
    // The picture "HTML/images/Kivo1.png" is looked up in `programFolder`.
    TWarningFrm(QWidget *parent, const QString &programFolder);

    bool DontAskAgain() const;

    QLabel *PictureLabel = nullptr;
    QLabel *MessageLabel = nullptr;
    QLabel *QuestionLabel = nullptr;
    QCheckBox *DontAskChk = nullptr;
    QPushButton *YesBtn = nullptr;
    QPushButton *NoBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
