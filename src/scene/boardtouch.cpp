#include "boardtouch.h"

#include "boardinteraction.h"

#include <QLineF>

#include <cmath>

TBoardTouch::TBoardTouch(TBoardInteraction &interaction)
    : m_interaction(interaction)
{
}

const TBoardTouch::TPoint *TBoardTouch::find(const std::vector<TPoint> &down, int id) const
{
    for (const TPoint &p : down) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

TBoardTouch::TResult TBoardTouch::update(const std::vector<TPoint> &down, qint64 ms)
{
    if (down.empty())
        return TResult::Nothing;
    switch (m_state) {
    case TState::Idle:
        if (down.size() >= 2) {
            startTwoFingers(down);
            return TResult::Nothing;
        }
        m_state = TState::Pending;
        m_first = down.front().id;
        m_start = m_last = down.front().pos;
        m_startMs = ms;
        // As the left button goes down: picks up an object or readies an orbit.
        m_interaction.press(m_start, Qt::LeftButton);
        return TResult::Nothing;
    case TState::Pending:
    case TState::OneFinger: {
        if (down.size() >= 2) {
            // The one-finger drag ends where it stands; the two fingers take over.
            m_interaction.release(m_last);
            startTwoFingers(down);
            return TResult::Nothing;
        }
        const TPoint *finger = find(down, m_first);
        if (!finger)
            return TResult::Nothing;
        if (m_state == TState::Pending && QLineF(m_start, finger->pos).length() < Slop)
            return TResult::Nothing;
        m_state = TState::OneFinger;
        m_last = finger->pos;
        switch (m_interaction.move(m_last)) {
        case TBoardInteraction::TMoveResult::CameraMoved:
            return TResult::CameraMoved;
        case TBoardInteraction::TMoveResult::ObjectMoved:
            return TResult::ObjectMoved;
        default:
            return TResult::Nothing;
        }
    }
    case TState::TwoFingers: {
        const TPoint *a = find(down, m_ids[0]);
        const TPoint *b = find(down, m_ids[1]);
        if (!a || !b) {
            // One of the two left: wait until the others do too.
            m_state = TState::Finished;
            return TResult::Nothing;
        }
        return twoFingers(*a, *b);
    }
    case TState::Finished:
        break;
    }
    return TResult::Nothing;
}

void TBoardTouch::startTwoFingers(const std::vector<TPoint> &down)
{
    m_state = TState::TwoFingers;
    m_ids[0] = down[0].id;
    m_ids[1] = down[1].id;
    m_prev[0] = down[0].pos;
    m_prev[1] = down[1].pos;
}

TBoardTouch::TResult TBoardTouch::twoFingers(const TPoint &a, const TPoint &b)
{
    TCameraController &camera = m_interaction.camera();
    const QLineF before(m_prev[0], m_prev[1]);
    const QLineF now(a.pos, b.pos);
    bool moved = false;
    if (before.length() >= MinSpread && now.length() >= MinSpread) {
        // Fingers apart bring the board nearer: the distance shrinks as the spread grows.
        moved |= camera.pinch(float(before.length() / now.length()));
        // QLineF's angles run anticlockwise as the screen shows them; turning
        // the camera the other way about the board's up axis turns the board
        // with the fingers.
        qreal turn = before.angleTo(now);
        if (turn > 180.0)
            turn -= 360.0;
        moved |= camera.turnBy(float(-turn));
    }
    moved |= camera.panBy(now.center() - before.center());
    m_prev[0] = a.pos;
    m_prev[1] = b.pos;
    return moved ? TResult::CameraMoved : TResult::Nothing;
}

void TBoardTouch::end(const QPointF &pos)
{
    if (m_state == TState::Pending || m_state == TState::OneFinger) {
        // A finger that never left its slop lifts where it came down.
        m_interaction.release(m_state == TState::Pending ? m_start : pos);
    }
    m_state = TState::Idle;
}

void TBoardTouch::cancel()
{
    if (m_state == TState::Pending || m_state == TState::OneFinger)
        m_interaction.cancelDrag();
    m_state = TState::Idle;
}

std::optional<QPointF> TBoardTouch::longPress(qint64 ms)
{
    if (m_state != TState::Pending || ms - m_startMs < LongPressMs)
        return std::nullopt;
    // Whatever the finger picked up goes down unmoved; the menu comes instead.
    m_interaction.release(m_start);
    m_state = TState::Finished;
    return m_start;
}
