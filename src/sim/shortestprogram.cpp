#include "shortestprogram.h"

#include "activitycheck.h"
#include "robotstate.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <tuple>

namespace {

// Squares as indices row * Cols + column; a grid holds at most 10 x 10 of them,
// and the activity's target set at most 256.
using TIndexBits = std::array<quint64, 4>;

bool hasBit(const TIndexBits &bits, int i)
{
    return i >= 0 && i < 256 && (bits[size_t(i / 64)] >> (i % 64) & 1u);
}

void setBit(TIndexBits &bits, int i)
{
    if (i >= 0 && i < 256)
        bits[size_t(i / 64)] |= quint64(1) << (i % 64);
}

// The robot's place and how far the check has got after the home step and the
// commands so far, each taken as a step before the last.
struct TNode
{
    int Col = 0;
    int Row = 0;
    int Heading = 90;
    int Pointer = 0;         // sequence and spelling: the target square next in turn
    int LastMatched = -1;    // sequence: the square matched last
    qint64 Sum = 0;          // number sum: the values paused on
    bool TouchedTarget = false; // finish on a target: a target was dealt with
    TIndexBits DealtWith{};  // any order: the target and avoid squares dealt with

    bool operator<(const TNode &o) const
    {
        return std::tie(Col, Row, Heading, Pointer, LastMatched, Sum, TouchedTarget, DealtWith)
               < std::tie(o.Col, o.Row, o.Heading, o.Pointer, o.LastMatched, o.Sum, o.TouchedTarget, o.DealtWith);
    }
};

class TSearch
{
public:
    explicit TSearch(const TActivity &a)
        : m_a(a)
        , m_blocked(BlockedSquares(a))
    {
        const std::bitset<256> targets = a.TargetSet();
        for (int i = 0; i < 256; ++i)
            if (targets.test(size_t(i)))
                setBit(m_targets, i);
        for (const auto &square : a.Squares)
            m_valuesNeverNegative = m_valuesNeverNegative && square->Value >= 0;
    }

    bool onFreeSquare(int col, int row) const
    {
        return col >= 0 && row >= 0 && col < m_a.Cols && row < m_a.Rows
               && !m_blocked.count(row * m_a.Cols + col);
    }

    // The square a command reaches and the heading it leaves, as the check
    // replays it: a move shifts one square along the heading (a heading that is
    // none of the four moves nothing), a turn keeps the square.
    TNode moved(const TNode &n, int code) const
    {
        TNode m = n;
        if (code == CmdForward || code == CmdBack) {
            const int d = code == CmdForward ? 1 : -1;
            switch (n.Heading) {
            case 0: m.Col += d; break;
            case 90: m.Row += d; break;
            case 180: m.Col -= d; break;
            case 270: m.Row -= d; break;
            default: break;
            }
        } else if (code == CmdRight) {
            m.Heading = TurnRightHeading(n.Heading);
        } else if (code == CmdLeft) {
            m.Heading = TurnLeftHeading(n.Heading);
        }
        return m;
    }

    TNode home() const
    {
        const TSquarePos at = m_a.HomeSquare();
        TNode n;
        n.Col = at.Col;
        n.Row = at.Row;
        n.Heading = m_a.HomeHeading;
        step(n, -1);
        return n;
    }

    // `n` already moved by command `code` (-1 for the home step): the check's
    // progress for a step that is not the last.
    void step(TNode &n, int code) const
    {
        const int index = n.Row * m_a.Cols + n.Col;
        switch (m_a.Kind) {
        case KindSequence:
            if (const TSquare *s = m_a.GetSquare(n.Pointer); s && s->Col == n.Col && s->Row == n.Row)
                advance(n, *s, index, code);
            break;
        case KindSpelling:
            if (const TSquare *s = m_a.GetSquare(n.Pointer);
                s && s->Col == n.Col && s->Row == n.Row && s->Task == TaskPause && code == CmdPause)
                ++n.Pointer;
            break;
        case KindSum:
            if (m_a.TaskAt(index) == TaskPause && code == CmdPause)
                n.Sum += valueAt(n);
            break;
        case KindSet:
            n.TouchedTarget = n.TouchedTarget || (dealtWith(index, code) && hasBit(m_targets, index));
            break;
        default:
            if (dealtWith(index, code))
                setBit(n.DealtWith, index);
            break;
        }
    }

    // `n` already moved by the program's last command `code`: does the check pass?
    bool passesAsLast(const TNode &n, int code) const
    {
        const int index = n.Row * m_a.Cols + n.Col;
        switch (m_a.Kind) {
        case KindSequence: {
            TNode m = n;
            if (const TSquare *s = m_a.GetSquare(m_a.SquareCount() - 1); s && s->Col == n.Col && s->Row == n.Row)
                advance(m, *s, index, code);
            return m.Pointer == m_a.RequiredCount();
        }
        case KindSpelling: {
            const TSquare *s = m_a.GetSquare(m_a.SquareCount() - 1);
            const bool onLast = s && s->Col == n.Col && s->Row == n.Row;
            return n.Pointer + (onLast ? 1 : 0) == m_a.RequiredCount();
        }
        case KindSum: {
            const qint64 last = code == CmdRight || code == CmdLeft ? 0 : valueAt(n);
            return n.Sum + last == m_a.SumAnswer;
        }
        case KindSet:
            return hasBit(m_targets, index)
                   && (n.TouchedTarget || dealtWith(index, code));
        default: {
            TNode m = n;
            if (dealtWith(index, code))
                setBit(m.DealtWith, index);
            return hasBit(m_targets, index) && m.DealtWith == m_targets;
        }
        }
    }

    // A state from which no program can pass any more.
    bool hopeless(const TNode &n) const
    {
        switch (m_a.Kind) {
        case KindSequence:
        case KindSpelling:
        case KindSet:
            return false;
        case KindSum:
            return m_valuesNeverNegative && n.Sum > m_a.SumAnswer;
        default:
            // An avoid square once touched stays in the set for good.
            for (size_t w = 0; w < n.DealtWith.size(); ++w)
                if (n.DealtWith[w] & ~m_targets[w])
                    return true;
            return false;
        }
    }

private:
    // Sequence: a square in its turn counts once (an avoid square too, which then
    // makes the count wrong), a pause target only when paused on.
    static void advance(TNode &n, const TSquare &s, int index, int code)
    {
        const bool counts = s.Task == TaskVisit || s.Task == TaskAvoid || (s.Task == TaskPause && code == CmdPause);
        if (counts && index != n.LastMatched) {
            ++n.Pointer;
            n.LastMatched = index;
        }
    }

    bool dealtWith(int index, int code) const
    {
        const int task = m_a.TaskAt(index);
        return task == TaskVisit || task == TaskAvoid || (task == TaskPause && code == CmdPause);
    }

    qint64 valueAt(const TNode &n) const
    {
        const std::optional<TSquareMark> mark = m_a.FindSquare(n.Col, n.Row);
        return mark ? mark->Value : 0;
    }

    const TActivity &m_a;
    std::set<int> m_blocked;
    TIndexBits m_targets{};
    bool m_valuesNeverNegative = true;
};

// Forward first, so that of several shortest programs the one found reads the
// way a child would write it.
constexpr int CommandOrder[] = {CmdForward, CmdRight, CmdLeft, CmdPause, CmdBack};

} // namespace

std::set<int> BlockedSquares(const std::vector<std::unique_ptr<TKVSceneObject>> &objects, int cols,
                             int rows)
{
    std::set<int> blocked;
    for (const auto &object : objects) {
        if (object->NoCollision > 0)
            continue;
        const TSquarePos at = SquareUnder(object->Position, cols, rows);
        if (at.Col >= 0 && at.Row >= 0 && at.Col < cols && at.Row < rows)
            blocked.insert(at.Row * cols + at.Col);
    }
    return blocked;
}

std::set<int> BlockedSquares(const TActivity &activity)
{
    return BlockedSquares(activity.Objects, activity.Cols, activity.Rows);
}

bool StaysOnFreeSquares(const TActivity &activity, const std::vector<quint8> &codes)
{
    const TSearch search(activity);
    TNode n = search.home();
    for (quint8 code : codes) {
        n = search.moved(n, code);
        if (!search.onFreeSquare(n.Col, n.Row))
            return false;
    }
    return true;
}

TShortestProgram ShortestProgram(const TActivity &activity, int maxCommands)
{
    TShortestProgram result;
    if (activity.SquareCount() == 0 || activity.Cols < 1 || activity.Rows < 1)
        return result;
    const TSearch search(activity);

    struct TEntry
    {
        TNode Node;
        int Parent;
        int Code;
    };
    std::vector<TEntry> entries{{search.home(), -1, -1}};
    std::set<TNode> seen{entries[0].Node};
    std::vector<int> layer{0};

    auto programTo = [&](int entry, int lastCode) {
        std::vector<quint8> codes{quint8(lastCode)};
        for (int e = entry; entries[size_t(e)].Parent >= 0; e = entries[size_t(e)].Parent)
            codes.push_back(quint8(entries[size_t(e)].Code));
        std::reverse(codes.begin(), codes.end());
        return codes;
    };

    for (int length = 1; length <= maxCommands && !layer.empty(); ++length) {
        // Programs of `length` commands: every state after length - 1 of them,
        // ended by each command.
        for (int e : layer) {
            for (int code : CommandOrder) {
                const TNode last = search.moved(entries[size_t(e)].Node, code);
                if (!search.onFreeSquare(last.Col, last.Row) || !search.passesAsLast(last, code))
                    continue;
                result.Codes = programTo(e, code);
                TCommandList program;
                for (quint8 c : result.Codes)
                    program.push_back(std::make_unique<TKVCommand>(c));
                result.Found = CheckProgram(activity, program) == TCheckOutcome::Passed;
                result.CheckDisagrees = !result.Found;
                return result;
            }
        }
        if (length == maxCommands)
            break;
        std::vector<int> next;
        for (int e : layer) {
            for (int code : CommandOrder) {
                TNode n = search.moved(entries[size_t(e)].Node, code);
                if (!search.onFreeSquare(n.Col, n.Row))
                    continue;
                search.step(n, code);
                if (search.hopeless(n) || !seen.insert(n).second)
                    continue;
                entries.push_back({n, e, code});
                next.push_back(int(entries.size()) - 1);
            }
        }
        layer = std::move(next);
    }
    return result;
}

QStringList EasyToHardBreaks(const std::vector<int> &lengths, int firstMost)
{
    QStringList breaks;
    if (!lengths.empty() && lengths[0] > firstMost)
        breaks << QStringLiteral("the first activity needs %1 commands, more than %2").arg(lengths[0]).arg(firstMost);
    for (size_t i = 1; i < lengths.size(); ++i)
        if (lengths[i] < lengths[i - 1] - 1)
            breaks << QStringLiteral("activity %1 needs %2 commands, more than one fewer than the %3 of activity %4")
                          .arg(i)
                          .arg(lengths[i])
                          .arg(lengths[i - 1])
                          .arg(i - 1);
    return breaks;
}
