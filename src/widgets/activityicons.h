#pragma once

#include <QIcon>
#include <QString>

// The pictures of the activity dialogs' buttons, drawn here: "apply",
// "cancel", "type", "sum", "rotate-cw", "rotate-acw", "sound", "help", "up",
// "down". Bold shapes with a dark outline, readable greyed out too.
QIcon ActivityIcon(const QString &name);
