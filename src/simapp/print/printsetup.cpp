/*
 * Lets the user confirm the shared printer and tells whether it can take a job; with no printer,
 * both answers are false.
 */
#include "printsetup.h"

#include "kivoquestions.h"

#include <QPrintDialog>
#include <QPrinter>

bool TPrintSetup::choosePrinter(QWidget *parent) const
{
    if (!Printer)
        return false;
    bool chosen = false;
    if (ChoosePrinter) {
        chosen = ChoosePrinter(*Printer, parent);
    } else {
        QPrintDialog dialog(Printer, parent);
        chosen = dialog.exec() == QDialog::Accepted;
    }
    if (chosen && Paper.isValid())
        Printer->setPageSize(Paper);
    return chosen;
}

bool TPrintSetup::printerFree(const QString &busyText) const
{
    if (!Printer)
        return false;
    // A busy printer gives false even when Questions is null; then the user is just not told.
    if (Printer->printerState() == QPrinter::Active) {
        if (Questions)
            Questions->information(busyText);
        return false;
    }
    return true;
}
