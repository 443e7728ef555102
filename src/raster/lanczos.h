#pragma once

#include <QImage>

// Resamples `source` to width x height with a separable Lanczos-3 filter,
// for shrinking as well as enlarging. Colours are filtered weighted by their
// alpha, so transparent pixels lend no colour to their neighbours (no dark
// fringes round cut-out pictures); the result is non-premultiplied
// Format_ARGB32 with every channel clamped to 0..255. A null source or a
// size below 1 gives a null picture.
QImage LanczosResize(const QImage &source, int width, int height);
