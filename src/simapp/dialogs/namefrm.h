#pragma once

#include "kvdialog.h"

class QLineEdit;
class QPushButton;

// Asks for the child's name before printing. "OK" (1) can be pressed only
// while the name is not empty (Return presses it then); "Cancel" gives 2.
class TNameFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TNameFrm(QWidget *parent = nullptr);

    // The typed name, as typed.
    QString UserName() const;

    QLineEdit *NameEdit = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};
