#include "printsetup.h"

#include "kivoquestions.h"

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

bool TPrintSetup::printerFree(const QString &busyText) const
{
    if (!Printer)
        return false;
    if (Printer->printerState() == QPrinter::Active) {
        if (Questions)
            Questions->information(busyText);
        return false;
    }
    return true;
}
