/*
 * Prints one picture as a modal job. The window is disabled, a progress window is shown, and
 * PrintPicturePage calls back after each band to update it and to learn whether to go on. Failure,
 * cancelling and success each close the progress window, end the painter and enable the window
 * again before any message is shown.
 */
#include "printbitmap.h"

#include "kivoquestions.h"
#include "printabortfrm.h"
#include "printpages.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace {

// Without a Questions object the outcome is known only from the return value.
void tell(const TPrintSetup &setup, const QString &text)
{
    if (setup.Questions)
        setup.Questions->information(text);
}

} // namespace

bool PrintBitmap(QWidget *window, const QImage &picture, const QString &title, const TPrintSetup &setup)
{
    if (!setup.printerFree(QCoreApplication::translate("PrintBitmap", "Printer busy... Please try again later.")))
        return false;
    QPrinter *printer = setup.Printer;
    const QImage page = picture.convertToFormat(QImage::Format_RGB32);
    // Tested before the window is disabled; a null picture ends here without a message.
    if (page.isNull())
        return false;

    // Every return below this point must call enableWindow first, or the window stays disabled.
    if (window)
        window->setEnabled(false);
    const auto enableWindow = [window]() {
        if (window)
            window->setEnabled(true);
    };
    // The name has to be set before begin() starts the job.
    printer->setDocName(title);
    QPainter painter;
    if (!painter.begin(printer)) {
        enableWindow();
        tell(setup, QCoreApplication::translate("PrintBitmap", "Printer corrupt or not installed."));
        return false;
    }
    auto abort = std::make_unique<TPrintAbortFrm>(window);
    abort->show();
    QApplication::processEvents();

    bool printed = false;
    try {
        printed = PrintPicturePage(painter, printer->pageLayout(), printer->resolution(), page, title,
                                   [&](int percent) {
                                       // One page: column 1, row 1.
                                       abort->ShowProgress(1, 1, percent);
                                       if (setup.BandPrinted)
                                           setup.BandPrinted();
                                       // Pending events run here so that a click on "&Cancel"
                                       // arrives between bands; the result then asks for the print
                                       // to stop.
                                       QApplication::processEvents();
                                       return !abort->Cancelled();
                                   });
    } catch (const std::exception &) {
        abort.reset();
        printer->abort();
        painter.end();
        enableWindow();
        tell(setup, QCoreApplication::translate("PrintBitmap", "Printer corrupt or not installed."));
        return false;
    }
    abort.reset();
    if (!printed) {
        // A file being written is not left behind half printed.
        const QString file = printer->outputFileName();
        // When the printer cannot abort, the painter is ended first, so the output is closed
        // before its file is removed.
        if (!printer->abort()) {
            painter.end();
            if (!file.isEmpty())
                QFile::remove(file);
        } else {
            painter.end();
        }
        enableWindow();
        tell(setup, QCoreApplication::translate("PrintBitmap", "Printing Aborted!"));
        return false;
    }
    // Closing the job can still fail, so success is known only after end().
    const bool ended = painter.end();
    enableWindow();
    if (!ended) {
        tell(setup, QCoreApplication::translate("PrintBitmap", "Printer corrupt or not installed."));
        return false;
    }
    return true;
}
