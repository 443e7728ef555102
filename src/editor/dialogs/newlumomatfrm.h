#pragma once

#include "kvdialog.h"

class QLineEdit;
class QSpinBox;

// Adds a maker's mat whose picture is already in the shipped mats folder:
// its name, the picture's file name and the number of squares each way.
// OK is enabled only while both text fields hold text.
class TNewLumoMatFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TNewLumoMatFrm(QWidget *parent = nullptr);

    QLineEdit *MatEdit = nullptr;
    QLineEdit *FileEdit = nullptr;
    QSpinBox *XSqSE = nullptr;
    QSpinBox *YSqSE = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    void EditChange();
};
