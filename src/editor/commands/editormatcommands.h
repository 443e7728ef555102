#pragma once

#include "editorcommandparts.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;
class TKVEditorBoard;
class TKVEditorDocument;
class TKVEditorGuard;

// The editor's commands on the mats: a new mat through the wizard (or a
// maker's mat without one), rename, delete, move up and down, the home
// square and the mat's ID.
class TKVEditorMatCommands : public TKVEditorCommandGroup
{
    Q_OBJECT
public:
    TKVEditorMatCommands(QWidget *window,
                         TKVEditorDocument &document,
                         TKVEditorBoard &board,
                         const TKVEditorGuard &guard,
                         std::function<QString()> choosePicture);

    void newMat();
    void addMakersMat();
    void renameMat();
    void deleteMat();
    void moveMat(int delta);
    void matHome();
    void matID();

    QAction *addMakersMatAction = nullptr;
    QAction *newMatAction = nullptr;
    QAction *deleteMatAction = nullptr;
    QAction *matHomeAction = nullptr;
    QAction *renameMatAction = nullptr;
    QAction *matUpAction = nullptr;
    QAction *matDownAction = nullptr;
    QAction *matIDAction = nullptr;

private:
    void refreshStates();

    TKVEditorBoard &m_board;
    std::function<QString()> m_choosePicture;
};
