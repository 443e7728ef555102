#pragma once

#include "kvdocument.h"

#include <QString>

class QWidget;

// The question before a save over a file that changed on disk since it was
// opened or saved here: "Overwrite", "Save as" and "Cancel" (also Escape).
TKVOnDiskAnswer AskChangedOnDiskBox(QWidget *parent, const QString &title, const QString &question);
