#pragma once

#include "windowplacement.h"

#include <optional>

class QWidget;

// Puts a main window where it was left (`stored`, maximised again when it
// was), or on a first start where it goes on this screen: the work area,
// narrowed on a wide screen, or maximised when the work area is unknown or
// the narrowed one is less wide than `neededWidth`.
void PlaceMainWindow(QWidget &window, const std::optional<TKVRect> &stored, bool maximised,
                     int neededWidth = 0);

// The position to store for the window as it stands now; for a maximised
// window, the rectangle a later un-maximise should have.
TKVRect MainWindowPositionToStore(const QWidget &window);
