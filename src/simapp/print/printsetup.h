#pragma once

#include <QPageSize>

#include <functional>

class QPrinter;
class QString;
class QWidget;
class TKivoQuestions;

// What the simulator's printing shares: the one printer of the run (its
// choice and page setup are kept between prints, as a user expects) and the
// ways of asking the user about it.
struct TPrintSetup
{
    QPrinter *Printer = nullptr;
    // The paper chosen in "Printer setup" for the run (invalid when none
    // was): every preview and print uses it. A system print dialog sets the
    // printer's own default paper again, so it is put back after it.
    QPageSize Paper;
    TKivoQuestions *Questions = nullptr;
    // The print dialog over `parent`: true when the user confirmed it. The
    // system's dialog when not given; tests give the printer a file here.
    std::function<bool(QPrinter &, QWidget *parent)> ChoosePrinter;
    // Called after each band of a picture is printed (tests press "&Cancel" there).
    std::function<void()> BandPrinted;

    bool choosePrinter(QWidget *parent) const;
    // True when there is a printer and it is not printing; a busy printer is
    // reported with `busyText`, as each print command words it.
    bool printerFree(const QString &busyText) const;
};
