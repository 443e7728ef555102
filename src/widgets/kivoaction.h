#pragma once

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
