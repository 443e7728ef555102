#pragma once

#include <QString>

// Where the dialogs that take a picture of the user's own (a new mat's
// picture, a picture for the shell) open: the folder of the last picture
// picked while it is still there, else the user's Pictures folder, else
// Documents/MyKivo. Never the folder the program was started from, which
// holds nothing of the user's.
class TPictureStartFolder
{
public:
    // `pictures` and `myKivo` as the system names them; either may be empty
    // or missing on disk.
    TPictureStartFolder(QString pictures, QString myKivo);

    QString Folder() const;
    // A picture was picked: its folder is where the next dialog opens.
    void Picked(const QString &file);

    // The one the dialogs of this run share, over the system's folders.
    static TPictureStartFolder &Session();

private:
    QString m_pictures;
    QString m_myKivo;
    QString m_last;
};
