#pragma once

#include "kvdialog.h"

class QListWidget;

// The import list: the mats of another mat-set file, one to be chosen.
class TImportFrm : public TKVDialog
{
    Q_OBJECT
public:
    explicit TImportFrm(QWidget *parent = nullptr);

    // Lists the names with the first one chosen.
    void SetNames(const QStringList &names);
    // The chosen entry, or -1.
    int SelectedIndex() const;

    QListWidget *MatListbox = nullptr;
    QPushButton *ImportBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
};
