#pragma once

#include "kvdialog.h"

class QLineEdit;
class QPushButton;

// Asks for the child's name before printing. "OK" (1) can be pressed only
// while the name is not empty; "Cancel" gives 2. Enter in the edit box does
// nothing.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
