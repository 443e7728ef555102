/*
 * Replays a program of commands on an activity's grid and judges the squares it reaches by the
 * rule for the activity's kind. CheckActivity takes the mat's current activity, CheckProgram has
 * ReplayProgram turn the commands into steps and hands them to one checker, and the outcome goes
 * back into the activity's Done. The checkers share one list layout: the start first, then one
 * step for each command. Apart from this, the score text is put together here, and a reward is
 * timed by the milliseconds its caller reports.
 */
#include "activitycheck.h"

#include "activity.h"
#include "kvmat.h"

#include <QCoreApplication>
#include <set>

namespace {

// The square a command reaches from the state it starts from: the square under
// the robot, shifted by one for a move along the heading.
TSquarePos squareReached(const TStepState &from, int code, int cols, int rows)
{
    TSquarePos sq = SquareUnder(from.Position, cols, rows);
    if (code != CmdForward && code != CmdBack)
        return sq;
    const int d = code == CmdForward ? 1 : -1;
    // Moving back turns the sign: CmdBack at heading 90 goes from Row 2 to Row 1. No limit is
    // applied, so a move over the edge can give Col -1, which makeStep then marks as off the grid.
    switch (from.Heading) {
    case 0:
        sq.Col += d;
        break;
    case 90:
        sq.Row += d;
        break;
    case 180:
        sq.Col -= d;
        break;
    case 270:
        sq.Row -= d;
        break;
    default:
        break;
    }
    return sq;
}

TReplayStep makeStep(const TSquarePos &sq, int code, int cols, int rows)
{
    TReplayStep step;
    step.Square = sq;
    step.Code = code;
    step.OnGrid = sq.Col >= 0 && sq.Col < cols && sq.Row >= 0 && sq.Row < rows;
    // Squares are numbered row by row: with 6 columns, Col 2, Row 1 is 1 * 6 + 2 = 8. Off the grid
    // it is -1, which is no square's number.
    step.Index = step.OnGrid ? sq.Row * cols + sq.Col : -1;
    return step;
}

bool sameSquare(const TSquare &square, const TReplayStep &step)
{
    return step.OnGrid && square.Col == step.Square.Col && square.Row == step.Square.Row;
}

// Visit squares in list order. An avoid square reached in its turn counts as a
// match, which RequiredCount leaves out, so reaching it fails the check; the
// same square cannot match twice in a row.
bool checkSequence(const TActivity &a, const std::vector<TReplayStep> &steps)
{
    // With visit A, avoid X, visit B listed, `k` waits at X after A. Ending on B then makes two
    // matches, as required, while A, X, B makes three and fails.
    int k = 0;
    int matches = 0;
    int lastIndex = -1;
    auto advance = [&](const TSquare &square, const TReplayStep &step) {
        const bool counts = square.Task == TaskVisit || square.Task == TaskAvoid
                            || (square.Task == TaskPause && step.Code == CmdPause);
        if (counts && step.Index != lastIndex) {
            ++k;
            ++matches;
            lastIndex = step.Index;
        }
    };
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const TSquare *square = a.GetSquare(k);
        if (square && sameSquare(*square, steps[i]))
            advance(*square, steps[i]);
    }
    // The last step is held against the last target, wherever the pointer stands.
    const TSquare *last = a.GetSquare(a.SquareCount() - 1);
    // If the loop has just matched this square, lastIndex keeps it from counting twice: with A, B
    // listed, going from A to B and pausing there still makes two.
    if (last && sameSquare(*last, steps.back()))
        advance(*last, steps.back());
    return matches == a.RequiredCount();
}

// Pause on the letters in list order; the word's last letter only has to be
// reached. A letter listed twice is matched by pausing on it twice.
bool checkSpelling(const TActivity &a, const std::vector<TReplayStep> &steps)
{
    int k = 0;
    int matches = 0;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const TSquare *square = a.GetSquare(k);
        if (square && sameSquare(*square, steps[i]) && square->Task == TaskPause
            && steps[i].Code == CmdPause) {
            ++k;
            ++matches;
        }
    }
    // For a word of three letters, pausing on the first two and ending on the third makes three
    // matches.
    const TSquare *last = a.GetSquare(a.SquareCount() - 1);
    if (last && sameSquare(*last, steps.back()))
        ++matches;
    return matches == a.RequiredCount();
}

// The indices of the squares dealt with: every visit or avoid square touched,
// and every pause square paused on.
std::set<int> dealtWith(const TActivity &a, const std::vector<TReplayStep> &steps)
{
    std::set<int> visited;
    for (const TReplayStep &step : steps) {
        if (!step.OnGrid)
            continue;
        const int task = a.TaskAt(step.Index);
        if (task == TaskVisit || task == TaskAvoid || (task == TaskPause && step.Code == CmdPause))
            visited.insert(step.Index);
    }
    return visited;
}

std::set<int> targetSet(const TActivity &a)
{
    // The bits must follow the same numbering as TReplayStep::Index, since the checkers compare
    // the two.
    const std::bitset<256> bits = a.TargetSet();
    std::set<int> targets;
    for (int i = 0; i < 256; ++i) {
        if (bits.test(size_t(i)))
            targets.insert(i);
    }
    return targets;
}

bool endsOnTarget(const std::set<int> &targets, const std::vector<TReplayStep> &steps)
{
    return steps.back().OnGrid && targets.count(steps.back().Index) > 0;
}

bool checkAnyOrder(const TActivity &a, const std::vector<TReplayStep> &steps)
{
    const std::set<int> targets = targetSet(a);
    // Equality works both ways: with targets 3 and 7, dealing with 3 alone leaves one out, and
    // touching avoid square 5 as well puts one too many in. Order and repeats do not matter.
    return endsOnTarget(targets, steps) && dealtWith(a, steps) == targets;
}

bool checkFinishOnTarget(const TActivity &a, const std::vector<TReplayStep> &steps)
{
    const std::set<int> targets = targetSet(a);
    if (!endsOnTarget(targets, steps))
        return false;
    // A pause square that was merely driven onto satisfies the test above but is not dealt with,
    // so some target, not necessarily the last one, must be dealt with too.
    for (int index : dealtWith(a, steps)) {
        if (targets.count(index))
            return true;
    }
    return false;
}

qint64 valueAt(const TActivity &a, const TReplayStep &step)
{
    if (!step.OnGrid)
        return 0;
    const std::optional<TSquareMark> mark = a.FindSquare(step.Square.Col, step.Square.Row);
    return mark ? mark->Value : 0;
}

// The values of the squares paused on, plus the value of the square the program
// ends on unless it ends with a turn.
bool checkSum(const TActivity &a, const std::vector<TReplayStep> &steps)
{
    qint64 sum = 0;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        const TReplayStep &step = steps[i];
        if (step.OnGrid && a.TaskAt(step.Index) == TaskPause && step.Code == CmdPause)
            sum += valueAt(a, step);
    }
    const TReplayStep &end = steps.back();
    // Pausing on 4 and 5 and ending with a move onto 3 gives 12. The loop stops short of the final
    // step, so a final pause is added once, here.
    if (end.Code != CmdRight && end.Code != CmdLeft)
        sum += valueAt(a, end);
    return sum == a.SumAnswer;
}

} // namespace

std::vector<TReplayStep> ReplayProgram(const TVector4f &home, int heading, int cols, int rows,
                                       const TCommandList &commands)
{
    std::vector<TReplayStep> steps;
    steps.reserve(commands.size() + 1);
    TStepState state = HomeState(home, heading, commands);
    // The start is a step of its own, with -1 for no command, so the list is never empty and the
    // checkers can call steps.back().
    steps.push_back(makeStep(SquareUnder(state.Position, cols, rows), -1, cols, rows));
    steps.back().Heading = state.Heading;
    for (const auto &command : commands) {
        // The square is worked out from the state before the command, the stored heading from the
        // state after it, so ApplyCommand has to come between the two.
        steps.push_back(
            makeStep(squareReached(state, command->Code, cols, rows), command->Code, cols, rows));
        state = ApplyCommand(state, command->Code);
        steps.back().Heading = state.Heading;
    }
    return steps;
}

std::vector<TReplayStep> ReplayProgram(const TActivity &activity, const TCommandList &commands)
{
    return ReplayProgram(activity.HomePos, activity.HomeHeading, activity.Cols, activity.Rows, commands);
}

TCheckOutcome CheckProgram(const TActivity &activity, const TCommandList &commands)
{
    // Also spares the checkers an activity without squares, for which the last square's index
    // would be -1.
    if (activity.SquareCount() == 0 || commands.empty())
        return TCheckOutcome::Skipped;
    const std::vector<TReplayStep> steps = ReplayProgram(activity, commands);
    bool passed = false;
    switch (activity.Kind) {
    case KindSequence:
        passed = checkSequence(activity, steps);
        break;
    case KindSet:
        passed = checkFinishOnTarget(activity, steps);
        break;
    case KindSum:
        passed = checkSum(activity, steps);
        break;
    case KindSpelling:
        passed = checkSpelling(activity, steps);
        break;
    default:
        passed = checkAnyOrder(activity, steps);
        break;
    }
    return passed ? TCheckOutcome::Passed : TCheckOutcome::Failed;
}

TCheckOutcome CheckActivity(TKVMat *mat)
{
    TActivity *activity = mat ? mat->CurrentActivity() : nullptr;
    if (!activity)
        return TCheckOutcome::Skipped;
    const TCheckOutcome outcome = CheckProgram(*activity, activity->Commands);
    // A failed program clears an earlier pass, while a skipped check leaves Done as it was.
    if (outcome != TCheckOutcome::Skipped)
        activity->Done = outcome == TCheckOutcome::Passed;
    return outcome;
}

// Each "%d" takes the next number: "Score: %d/%d" with 3 and 5 gives "Score: 3/5". With too few
// numbers the remaining "%d" stays as text, and numbers left over are dropped.
QString FillNumbers(const QString &text, std::initializer_list<int> numbers)
{
    QString result;
    auto next = numbers.begin();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1] == QLatin1Char('d')
            && next != numbers.end()) {
            result += QString::number(*next++);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

QString ScoreText(const TKVMat *mat)
{
    if (!mat || mat->DoneCount() < 1)
        return QString();
    return FillNumbers(QCoreApplication::translate("TActivityCheck", "Score: %d/%d"),
                       {mat->DoneCount(), mat->ActivityCount()});
}

// Showing it again while it is visible starts its time over and counts as another showing.
void TReward::show()
{
    m_visible = true;
    m_elapsedMs = 0;
    ++m_shownCount;
}

void TReward::hide()
{
    m_visible = false;
    m_elapsedMs = 0;
}

void TReward::elapse(int milliseconds)
{
    if (!m_visible)
        return;
    // The pieces of time add up, and the first call that brings the total to RewardTimeoutMs or
    // beyond hides the reward.
    m_elapsedMs += milliseconds;
    if (m_elapsedMs >= RewardTimeoutMs)
        hide();
}
