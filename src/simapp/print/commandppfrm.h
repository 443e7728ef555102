#pragma once

#include "kvdialog.h"
#include "printpreviewfrm.h"
#include "printsetup.h"

#include <QDate>
#include <memory>

class QAction;
class QPrintPreviewWidget;
class QTextDocument;

// The print preview of the command page: the pages as they will come out of
// the printer, with "Page n of N" at the top and the date at the bottom, and
// a toolbar to close it, print, turn the page and zoom. "Print.." asks for
// the printer and prints the pages on it, then ends the window with OK (1);
// "Close the print preview" ends it with Cancel (2).
class TCommandPPFrm : public TKVDialog, public TPreviewToolBar
{
    Q_OBJECT
public:
    // Shows `document` (kept by the window) as printed on the setup's printer.
    TCommandPPFrm(QWidget *parent, std::unique_ptr<QTextDocument> document, const TPrintSetup &setup,
                  const QDate &date = QDate::currentDate());
    ~TCommandPPFrm() override;

    QAction *ZoomInBtn = nullptr;
    QAction *ZoomOutBtn = nullptr;
    QPrintPreviewWidget *Preview = nullptr;

    // Pages in the preview.
    int PageCount() const;

private:
    void PrintBtnClick();

    std::unique_ptr<QTextDocument> m_document;
    TPrintSetup m_setup;
    QDate m_date;
};
