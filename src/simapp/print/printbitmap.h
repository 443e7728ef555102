#pragma once

#include "printsetup.h"

#include <QImage>
#include <QString>

class QWidget;

// Prints `picture` on one page of the setup's printer, scaled to the area the
// printer can print on with the same margin all round, with `title` at its
// top left. While it prints, `window` is disabled and a small window shows
// the progress with "&Cancel". Every outcome the user must know of (busy
// printer, cancelled print, failed printer) is told through the setup's
// questions. True when the page was printed.
bool PrintBitmap(QWidget *window, const QImage &picture, const QString &title, const TPrintSetup &setup);
