/*
 * Turns a function that paints pictures by name into a QIcon, and builds the path shapes such
 * pictures are drawn with. MakeDrawnIcon puts the function, the name and a size limit into an icon
 * engine. When Qt shows the icon, paint() works out the device pixels it needs and asks pixmap(),
 * which paints once for each key and then answers from the engine's cache. The path helpers keep
 * no state.
 */
#include "drawnicon.h"

#include "kivoicons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

// Draws a picture at the size it is first asked for, and keeps it. Making
// every size of every button up front cost a noticeable part of start-up,
// and most sizes of most pictures are never shown.
class TDrawnIconEngine : public QIconEngine
{
public:
    TDrawnIconEngine(TNamedIconPainter paint, const QString &name, int largest)
        : m_paint(paint)
        , m_name(name)
        , m_largest(largest)
    {
    }

    // The copy starts with an empty cache, so it paints its pictures again.
    QIconEngine *clone() const override { return new TDrawnIconEngine(m_paint, m_name, m_largest); }
    QString key() const override { return QStringLiteral("TDrawnIconEngine"); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(qMin(size.width(), size.height()), m_largest);
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : {16, 24, 32, 48, 64})
            if (side <= m_largest)
                sizes.append(QSize(side, side));
        return sizes;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // The shorter edge decides: 100 x 40 with a limit of 64 gives 40. The lower bound of 1
        // turns an empty size into a one-pixel picture.
        const int side = qBound(1, qMin(size.width(), size.height()), m_largest);
        // Mode and state fit in the low eight bits, so keys cannot clash: side 24, Disabled (1)
        // and Off (1) give 6144 + 2 + 1 = 6147.
        const quint64 key = (quint64(side) << 8) | (quint64(mode) << 1) | quint64(state);
        if (const auto found = m_cache.constFind(key); found != m_cache.constEnd())
            return *found;
        QPixmap pix = MakePaintedPixmap(side, [this](QPainter &p, qreal s) { m_paint(p, m_name, s); });
        // Style and palette belong to QApplication; under a plain QGuiApplication the picture
        // stays as painted.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            // Greyed and selected looks come from the style, as for any other icon.
            QStyleOption option;
            option.palette = QApplication::palette();
            const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, pix, &option);
            if (!styled.isNull())
                pix = styled;
        }
        m_cache.insert(key, pix);
        return pix;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QPixmap pix = pixmap(rect.size() * ratio, mode, state);
        // A picture held at its largest size sits in the middle, unscaled.
        QRect target(QPoint(), (pix.size() / ratio).boundedTo(rect.size()));
        // At ratio 2, a 100 x 100 place asks for 200 pixels; with a limit of 64 the picture covers
        // 32 x 32 in the middle.
        target.moveCenter(rect.center());
        painter->drawPixmap(target, pix);
    }

private:
    TNamedIconPainter m_paint;
    QString m_name;
    int m_largest;
    QHash<quint64, QPixmap> m_cache;
};

} // namespace

QIcon MakeDrawnIcon(TNamedIconPainter paint, const QString &name, int largest)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new TDrawnIconEngine(paint, name, largest));
}

QPainterPath ThickLine(const QPainterPath &path, qreal width, Qt::PenCapStyle cap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Merging the overlapping parts keeps inner edges out of the outline, for instance where the
    // two bars of a Cross meet.
    return stroker.createStroke(path).simplified();
}

QPainterPath Polyline(qreal side, std::initializer_list<QPointF> points, bool close)
{
    QPainterPath path;
    for (const QPointF &f : points) {
        if (path.elementCount() == 0)
            path.moveTo(f * side);
        else
            path.lineTo(f * side);
    }
    if (close)
        path.closeSubpath();
    return path;
}

QPainterPath Cross(qreal side, qreal inset)
{
    // With side 50 and inset 0.2 the lines run from (10, 10) to (40, 40) and from (40, 10) to (10,
    // 40).
    const qreal far = 1.0 - inset;
    QPainterPath cross = Polyline(side, {{inset, inset}, {far, far}}, false);
    cross.addPath(Polyline(side, {{far, inset}, {inset, far}}, false));
    return cross;
}
