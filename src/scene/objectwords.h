#pragma once

#include <QCoreApplication>
#include <QString>

class TKVMat;
class TSceneNode;

// What the editor's 3D view says to a screen reader: the mat, the selected
// placed object and its square ("Stone wall on square C4, facing up"), and
// which keys work on it. Widget-free.
class TObjectWords
{
    Q_DECLARE_TR_FUNCTIONS(TObjectWords)

public:
    // The object's name `what` (see PlacedObjectName), its square and (when
    // it stands upright on one of the four headings) the way it faces, with
    // the robot's sense of facing: a turn of 0 is right, 90 up. "No object
    // selected" for none.
    static QString Selected(const TKVMat &mat, const TSceneNode *object, const QString &what);
    // The view's name: the mat's name, then the selection in words.
    static QString ViewName(const TKVMat &mat, const TSceneNode *object, const QString &what);
    // What the keys do in the view.
    static QString Keys();
};
