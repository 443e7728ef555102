#include "picturestartfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

TPictureStartFolder::TPictureStartFolder(QString pictures, QString myKivo)
    : m_pictures(std::move(pictures))
    , m_myKivo(std::move(myKivo))
{}

QString TPictureStartFolder::Folder() const
{
    for (const QString &folder : {m_last, m_pictures}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return m_myKivo;
}

void TPictureStartFolder::Picked(const QString &file)
{
    if (!file.isEmpty())
        m_last = QFileInfo(file).absolutePath();
}

TPictureStartFolder &TPictureStartFolder::Session()
{
    // Pictures is only the system's folder when it is not the home folder
    // itself, which Qt answers when none is set up.
    static TPictureStartFolder session = [] {
        QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (QDir(pictures) == QDir(QDir::homePath()))
            pictures.clear();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return TPictureStartFolder(pictures, documents + QStringLiteral("/MyKivo"));
    }();
    return session;
}
