#pragma once

#include <QString>

class QWidget;
class TPictureStartFolder;

// The open dialog for a picture of the user's own over `parent`: it opens
// where `start` says, is large enough to show its columns whole on any
// screen it fits, and tells `start` the folder of the picture picked. Empty
// when cancelled.
QString ChooseOwnPictureFile(QWidget *parent, const QString &title, const QString &filter,
                             TPictureStartFolder &start);
// The same with the folder the dialogs of this run share.
QString ChooseOwnPictureFile(QWidget *parent, const QString &title, const QString &filter);
