#include "windowplacement.h"

namespace {

bool isWideScreen(const TKVScreenSize &screen)
{
    return screen.Height > 0 && double(screen.Width) / double(screen.Height) > 1.4;
}

TKVRect centredOnScreen(const TKVRect &rect, const TKVScreenSize &screen)
{
    const qint32 width = rect.Width();
    TKVRect r = rect;
    r.Left = (screen.Width - width) / 2;
    r.Right = r.Left + width;
    return r;
}

TKVRect narrowedToFourThirds(const TKVRect &workArea)
{
    TKVRect r = workArea;
    r.Right = r.Left + MulDiv(workArea.Height(), 4, 3);
    return r;
}

} // namespace

qint32 MulDiv(qint32 a, qint32 b, qint32 c)
{
    if (c == 0)
        return 0;
    const qint64 product = qint64(a) * qint64(b);
    const qint64 half = (c < 0 ? -qint64(c) : qint64(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const qint64 absProduct = product < 0 ? -product : product;
    const qint64 absC = c < 0 ? -qint64(c) : qint64(c);
    const qint64 q = (absProduct + half) / absC;
    return qint32(negative ? -q : q);
}

std::optional<TKVRect> DefaultWindowPlacement(const TKVScreenSize &screen,
                                              const std::optional<TKVRect> &workArea,
                                              int neededWidth)
{
    if (!workArea)
        return std::nullopt;
    if (!isWideScreen(screen))
        return *workArea;
    const TKVRect narrowed = narrowedToFourThirds(*workArea);
    if (narrowed.Width() < neededWidth)
        return std::nullopt;
    return centredOnScreen(narrowed, screen);
}

TKVRect MaximisedWindowPosition(const TKVScreenSize &screen, const std::optional<TKVRect> &workArea)
{
    TKVRect r = workArea.value_or(TKVRect{0, 0, 1024, 768});
    if (isWideScreen(screen))
        r = narrowedToFourThirds(r);
    return centredOnScreen(r, screen);
}
