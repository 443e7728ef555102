#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class TKivoIcons;
class QObject;

// A command of either program's window: its object name (tests and the
// toolbars' buttons are found by it), its text, the hint shown as tool tip
// and in the status bar (the text when empty) and its picture from `icons`
// (none when empty).
QAction *MakeKivoAction(QObject *parent,
                        const TKivoIcons &icons,
                        const char *name,
                        const QString &text,
                        const QString &hint = QString(),
                        const QString &icon = QString());

class QWidget;

// Gives `action` its keys and names the first in its hints ("Turn right
// (Num+6)"), so a child who cannot use the mouse finds them where the pointer
// would. With a `scope` the keys work only while the keyboard is inside it
// (WidgetWithChildrenShortcut): a single key then never takes a key from a
// text box or a view elsewhere in the window.
void SetActionKeys(QAction *action, const QList<QKeySequence> &keys, QWidget *scope = nullptr);
