/*
 * Has the user confirm the printer through ChoosePrinter or, when that is unset, Qt's own dialog.
 */
#include "printsetup.h"

#include <QPrintDialog>
#include <QPrinter>

bool TPrintSetup::choosePrinter(QWidget *parent) const
{
    if (!Printer)
        return false;
    if (ChoosePrinter)
        return ChoosePrinter(*Printer, parent);
    QPrintDialog dialog(Printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
