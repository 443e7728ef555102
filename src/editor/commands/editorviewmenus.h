#pragma once

#include "editorcommandparts.h"
#include "kvskins.h"

#include <QColor>
#include <QList>
#include <QObject>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QToolButton;
class QWidget;
class TKVEditorBoard;
class TKVEditorDocument;
class TKVEditorGuard;

// The editor's commands on its 3D view: the grid and its colour, the axes,
// the views each mat keeps, the selected object (delete, rotate, flip, snap)
// and the skins of the Appearance menu.
class TKVEditorViewMenus : public TKVEditorCommandGroup
{
    Q_OBJECT
public:
    TKVEditorViewMenus(QWidget *window, TKVEditorDocument &document, TKVEditorBoard &board, const TKVEditorGuard &guard);

    // The grid and view-defaults drop-downs, then the object buttons.
    void addToolButtons(QToolBar *bar);
    // Puts on the skin of `index`; unless `always`, only when another skin is on.
    void chooseSkin(int index, bool always = false);

    void showGrid(bool on);
    void chooseGridColour(const QColor &colour);
    void showAxes(bool on);
    void useViewFor(bool perspective);

    // The grid colour palette's colours, in the order it shows them.
    static QList<QColor> GridPalette();

    QAction *showGridAction = nullptr;
    QAction *showAxesAction = nullptr;
    QAction *usePerspAction = nullptr;
    QAction *useTopAction = nullptr;
    QAction *deleteObjectAction = nullptr;
    QAction *rotateObjectAction = nullptr;
    QAction *flipObjectAction = nullptr;
    QAction *snapAction = nullptr;
    QAction *skins[TKVSkins::Count] = {};
    QMenu *gridMenu = nullptr;
    QMenu *gridColourMenu = nullptr;
    QMenu *viewDefaultsMenu = nullptr;
    QMenu *appearanceMenu = nullptr;
    QToolButton *gridButton = nullptr;
    QToolButton *viewDefaultsButton = nullptr;
    QToolButton *rotateButton = nullptr;
    QToolButton *flipButton = nullptr;

private:
    void makeGridMenu();
    void refreshGridMenu();
    void refreshStates();
    void refreshObjectButtons();

    TKVEditorBoard &m_board;
    QActionGroup *m_skinGroup = nullptr;
};
