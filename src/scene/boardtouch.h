#pragma once

#include <QPointF>
#include <QtGlobal>

#include <optional>
#include <vector>

class TBoardInteraction;

// Fingers on the board's 3D view, without any widget or event: the rules that
// turn touch points into what the mouse does, so that a whiteboard or a touch
// laptop drives the board as the mouse does.
//
// One finger is the left button: on a placed object it picks the object up
// and a drag moves it (a tap selects it), elsewhere a drag orbits. A finger
// that has not yet moved beyond Slop pixels moves nothing, so a tap does not
// nudge the camera or the object. Held still for LongPressMs it is a long
// press: whatever it picked up is put down unmoved, further moves of that
// finger do nothing, and the caller opens the view's context menu there. Two fingers pinch to zoom, move together to pan
// and twist to turn the board; once a second finger came, nothing more
// happens until every finger has left the screen, so lifting one of the two
// never starts an orbit with a jump.
//
// Points are pixels of the view from its top-left corner; times are
// milliseconds of any one clock.
class TBoardTouch
{
public:
    struct TPoint
    {
        int id = 0;
        QPointF pos;
    };
    enum class TResult { Nothing, CameraMoved, ObjectMoved };

    static constexpr qreal Slop = 12.0;
    static constexpr qint64 LongPressMs = 700;
    // Two fingers closer than this give no steady angle or spread.
    static constexpr qreal MinSpread = 16.0;

    // The interaction must outlive this.
    explicit TBoardTouch(TBoardInteraction &interaction);

    // The fingers on the screen now (pressed, moved or held), after any change.
    TResult update(const std::vector<TPoint> &down, qint64 ms);
    // The last finger left the screen at `pos` (its last point).
    void end(const QPointF &pos);
    // The system took the touch away: any drag ends where it is.
    void cancel();
    // Asked when LongPressMs may have passed: the point of a finger held
    // still since it came down, once; nothing otherwise.
    std::optional<QPointF> longPress(qint64 ms);

    bool active() const { return m_state != TState::Idle; }
    // A single finger that may still become a long press.
    bool waitingForLongPress() const { return m_state == TState::Pending; }

private:
    enum class TState { Idle, Pending, OneFinger, TwoFingers, Finished };
    const TPoint *find(const std::vector<TPoint> &down, int id) const;
    TResult twoFingers(const TPoint &a, const TPoint &b);
    void startTwoFingers(const std::vector<TPoint> &down);

    TBoardInteraction &m_interaction;
    TState m_state = TState::Idle;
    int m_first = -1;
    QPointF m_start;
    QPointF m_last;
    qint64 m_startMs = 0;
    int m_ids[2] = {-1, -1};
    QPointF m_prev[2];
};
