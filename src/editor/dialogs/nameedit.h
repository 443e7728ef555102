#pragma once

#include "kvdialog.h"

class QLineEdit;

// "Re-name the selected mat": one field with the mat's name; OK only while
// the field holds text.
class TNameEdit : public TKVDialog
{
    Q_OBJECT
public:
    explicit TNameEdit(QWidget *parent = nullptr);

    QLineEdit *NameEdit = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void SetName(const QString &name);
    QString Name() const;

private:
    void NameEditChange();
};
