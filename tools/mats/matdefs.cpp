/*
 * Builds two sets of mats for a simulated robot, with the texts to be spoken, a worked-out program
 * for the activities and a list of errors. One Builder passes from mat function to mat function;
 * each starts its mat with newMat, which makes it current, and then adds activities to it. For an
 * activity, a plan of squares is written out or picked from candidates, a cheapest-path search
 * turns it into command codes leg by leg, and the simulator's check is run on the result. Problems
 * go into the error list and building carries on. A play order, where given, comes after the mat's
 * last activity, because it must name them all and renumbers the stored programs.
 */
#include "matdefs.h"

#include "activitycheck.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <queue>

namespace {

// ------------------------------------------------------------------ grid search

struct Cell
{
    int c = 0, r = 0; // r counted from the picture's bottom, as the mat stores it
    // Column first, then row. Grid's blocked set finds squares by this order, and anyOrder
    // permutes its targets by it, so it has to tell apart the same squares that operator== does.
    bool operator<(const Cell &o) const { return c != o.c ? c < o.c : r < o.r; }
    bool operator==(const Cell &o) const { return c == o.c && r == o.r; }
};

struct Pose
{
    // The heading is 0 towards higher columns, 90 towards higher rows, 180 and 270 the opposite
    // ways. It must stay one of these four, since route numbers its states by h / 90.
    Cell at;
    int h = 90; // degrees
};

struct Grid
{
    int cols = 0, rows = 0;
    std::set<Cell> blocked;
    // Squares off the board count as not free, so route needs no bounds check of its own. A Grid
    // left at 0 x 0 has no free square at all.
    bool free(Cell x) const { return x.c >= 0 && x.r >= 0 && x.c < cols && x.r < rows && !blocked.count(x); }
};

// Moves one square along the heading, or against it when dir is -1; the heading itself stays the
// same. Nothing stops the result from leaving the board, so route tests it with Grid::free
// afterwards.
Cell step(Cell x, int h, int dir)
{
    switch (h) {
    case 0: x.c += dir; break;
    case 90: x.r += dir; break;
    case 180: x.c -= dir; break;
    default: x.r -= dir; break;
    }
    return x;
}

// Cheapest program from `from` to any heading on `to`, never entering a blocked
// square. A backward move costs more than a forward move or a turn, so programs read
// the way a child would write them.
bool route(const Grid &g, Pose &from, Cell to, std::vector<int> &out)
{
    // Already there: succeed with no commands. A plan may therefore begin on the start square, and
    // a pause there becomes the first command.
    if (from.at == to)
        return true;
    // Numbers a state by square and heading, four states to a square. With 6 columns, column 1,
    // row 0, heading 90 gives (0 * 6 + 1) * 4 + 1 = 5. Two poses share a number only if they are
    // equal, as long as the column is on the board.
    auto key = [&](const Pose &p) { return (p.at.r * g.cols + p.at.c) * 4 + p.h / 90; };
    std::map<int, std::pair<int, int>> prev; // state -> (previous state, code)
    std::map<int, double> best;
    std::map<int, Pose> poses;
    using Item = std::pair<double, int>;
    // std::greater turns the queue round so that the cheapest entry is on top.
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    best[key(from)] = 0;
    poses[key(from)] = from;
    // The -1 marks the start state and ends the walk back along prev.
    prev[key(from)] = {-1, -1};
    queue.push({0.0, key(from)});
    while (!queue.empty()) {
        const auto [cost, k] = queue.top();
        queue.pop();
        // A state is queued again when a cheaper way to it turns up, and its older entry stays in
        // the queue. That entry is dropped here. The exact comparison works because the same sum
        // is stored in best and pushed.
        if (cost > best[k])
            continue;
        const Pose p = poses[k];
        // The goal is tested when a state leaves the queue, not when it enters: all costs are
        // positive, so the first goal state taken out is the cheapest. Whatever heading it has is
        // accepted.
        if (p.at == to) {
            std::vector<int> codes;
            // Follows the links from the goal back to the start, so the codes come out last first
            // and have to be reversed before they are appended.
            for (int s = k; prev[s].first >= 0; s = prev[s].first)
                codes.push_back(prev[s].second);
            std::reverse(codes.begin(), codes.end());
            out.insert(out.end(), codes.begin(), codes.end());
            // Hands the final square and heading back to the caller, so the next leg starts where
            // this one ended. Each leg is cheapest for itself; the heading it leaves is not
            // weighed against later legs.
            from = p;
            return true;
        }
        // 0 moves forward, 1 moves backward, 2 takes 90 off the heading and 3 adds 90.
        for (int code : {0, 2, 3, 1}) {
            Pose n = p;
            double c = 1.0;
            if (code == 0)
                n.at = step(p.at, p.h, 1);
            else if (code == 1)
                n.at = step(p.at, p.h, -1), c = 1.6;
            else if (code == 2)
                n.h = (p.h + 270) % 360;
            else
                n.h = (p.h + 90) % 360;
            // This also applies to turns, which stay on the same square. If the start square is
            // itself blocked, the robot can't turn there and can only leave it straight ahead or
            // backwards.
            if (!g.free(n.at))
                continue;
            const int nk = key(n);
            // The count test comes first because best[nk] would create a missing entry with cost
            // 0, and the state would then look already reached. The small tolerance treats sums
            // that differ only by rounding as equal, so the way found first is kept.
            if (best.count(nk) && best[nk] <= cost + c + 1e-9)
                continue;
            best[nk] = cost + c;
            poses[nk] = n;
            prev[nk] = {k, code};
            queue.push({cost + c, nk});
        }
    }
    // No state is left to try. `from` and `out` are unchanged, since both are written only on
    // success.
    return false;
}

// ------------------------------------------------------------------ mat building

struct Target
{
    Cell at;
    quint8 task = TaskVisit;
    // Matters for the number and coin mats, whose targets carry what they add to a sum. The other
    // targets leave it at 0.
    qint32 value = 0;
    quint8 marker = MarkerNone;
    QColor colour = Qt::red;
};

// Holds what the mat functions share. `out` must be set before newMat is called, `mat` is the
// current mat and is owned by out->Mats, and `soundStem` names the sound files of the activities
// added next.
struct Builder
{
    TMatBuild *out = nullptr;
    TKVMat *mat = nullptr;
    QString soundStem;
    int rowsTop(int rTop) const { return mat->Rows - 1 - rTop; }
    // Turns a row counted from the top of the picture into the stored row counted from the bottom.
    // On a mat with 4 rows, top row 3 becomes row 0. It needs a current mat, because the answer
    // depends on that mat's Rows.
    Cell at(int c, int rTop) const { return Cell{c, mat->Rows - 1 - rTop}; }

    TVector4f centre(Cell x) const
    {
        // Squares are 7 units wide and the board is centred on the origin. Rows grow towards
        // negative Z. On a 6 x 4 mat, column 1, row 0 lies at X = 7 * (1 - 2.5) = -10.5 and Z = 7
        // * (1.5 - 0) = 10.5. activity() inverts this formula, so the two must change together.
        return TVector4f(7.0f * (x.c - (mat->Cols - 1) / 2.0f), 0.0f, 7.0f * ((mat->Rows - 1) / 2.0f - x.r), 0.0f);
    }

    TKVMat *newMat(int id, const QString &name, const QString &picture, int cols, int rows, quint8 location, Cell home,
                   int heading, const QString &sound, const QString &spoken)
    {
        auto m = std::make_unique<TKVMat>();
        // Makes the new mat current before its fields are filled, since centre() and at() read the
        // current mat.
        mat = m.get();
        m->ID = id;
        m->Name = name;
        m->PictureFile = picture;
        m->Cols = cols;
        m->Rows = rows;
        m->Location = location;
        // Cols and Rows must be set by now, because centre() divides the board by them. `home`
        // uses stored rows, and callers write it as a plain Cell because at() would still refer to
        // the mat before this one, or to none.
        m->HomePos = centre(home);
        m->HomeHeading = heading;
        m->ShowGrid = true;
        m->GridColor = TVector4f(0.2f, 0.2f, 0.2f, 1.0f);
        // Stored views for a 1152 x 811 viewer: the whole board with a margin. The
        // camera (focal length 200) shows w x d / 1512 scene units across a w-pixel
        // view at distance d.
        m->ViewRect = TViewRect{0, 0, 1152, 811};
        // A margin of 2.5 units on each side: a 6 x 4 mat gives 47 x 33.
        const float boardW = cols * 7.0f + 5.0f, boardD = rows * 7.0f + 5.0f;
        // Solves the formula above for the distance, once for the width and once for the height,
        // and takes the larger so that both fit. For 47 x 33 the width needs about 61.7 and the
        // height about 61.5, so the width decides.
        const float top = std::max(boardW * 1512.0f / 1152.0f, boardD * 1512.0f / 811.0f);
        m->TopCamera = TVector4f(0.0f, top, top * 0.025f, 1.0f);
        const float elev = 40.0f * float(M_PI) / 180.0f;
        // Seen from 40 degrees, the board's depth shrinks by the sine of that angle, so a depth of
        // 33 counts as about 21.2 before the extra 6 units. The larger distance is then raised by
        // a quarter.
        const float persp = std::max(boardW * 1512.0f / 1152.0f, (boardD * std::sin(elev) + 6.0f) * 1512.0f / 811.0f) * 1.25f;
        // Sine and cosine of one angle place the camera exactly `persp` units from the board's
        // centre.
        m->PerspCamera = TVector4f(0.0f, persp * std::sin(elev), persp * std::cos(elev), 1.0f);
        if (!sound.isEmpty()) {
            m->SoundFile = sound;
            // Pairs the file name with the words it should contain. A mat without a sound gets no
            // entry.
            out->Speech.push_back({sound, spoken});
        }
        // Ownership passes to the result here. `mat` stays usable because the mat itself does not
        // move, only the pointer that owns it.
        out->Mats.push_back(std::move(m));
        return mat;
    }

    // The list may belong to the mat or to one activity, but the position is worked out from the
    // current mat in both cases. The default direction points along positive Z, towards the bottom
    // row of the picture.
    void object(std::vector<std::unique_ptr<TKVSceneObject>> &list, int libID, Cell x, TVector4f dir = TVector4f(0, 0, 1, 0))
    {
        auto o = std::make_unique<TKVSceneObject>();
        o->LibID = libID;
        o->Position = centre(x);
        o->Direction = dir;
        list.push_back(std::move(o));
    }

    // Adds an activity, finds its program and checks it with the simulator's check.
    // `plan` lists the squares to reach in order, each with whether to pause there.
    void activity(quint8 kind, const QString &text, const std::vector<Target> &targets, qint32 sumAnswer,
                  const std::vector<std::pair<Cell, bool>> &plan, Cell home, int heading, const Grid &grid,
                  std::function<void(TActivity &)> extra = {}, bool speak = true)
    {
        // `targets` is what the check will judge, while `plan` is only the way our own program
        // takes. They can differ: a sum on the number mat passes all twenty squares as targets and
        // a plan of one to three.
        auto a = std::make_unique<TActivity>();
        a->Kind = kind;
        a->Instructions = text;
        a->IsHTML = false;
        a->SumAnswer = sumAnswer;
        a->HomePos = centre(home);
        a->HomeHeading = heading;
        // The squares keep the order of `targets`. In a sequence that is the order in which they
        // have to be reached.
        for (const Target &t : targets) {
            auto s = std::make_unique<TSquare>();
            s->Col = t.at.c;
            s->Row = t.at.r;
            s->Task = t.task;
            s->Value = t.value;
            s->Marker = t.marker;
            if (t.marker != MarkerNone)
                s->MarkerColor = TVector4f(float(t.colour.redF()), float(t.colour.greenF()), float(t.colour.blueF()), 1.0f);
            a->Squares.push_back(std::move(s));
        }
        // Has to run before the program is searched for, because objects added here become
        // obstacles below.
        if (extra)
            extra(*a);
        // Taken before the activity is added, so it is the zero-based place the activity is about
        // to get. The sound name counts from one with two digits: the first race track activity
        // uses racetrack-01.mp3.
        const int index = mat->ActivityCount();
        if (speak) {
            a->SoundFile = QStringLiteral("%1-%2.mp3").arg(soundStem).arg(index + 1, 2, 10, QLatin1Char('0'));
            out->Speech.push_back({a->SoundFile, text});
        }
        // `a` is empty after the move, so from here on the activity is reached through `act`.
        TActivity *act = mat->AddActivity(std::move(a));

        // The program: visit the plan's squares in order.
        Grid g = grid;
        // Works back from an object's position to its square, the reverse of centre(). On a 5 x 5
        // mat X = -7 gives -1 + 2 = column 1. Rounding to the nearest whole number absorbs small
        // float errors that plain truncation could turn into the wrong square.
        for (const auto &o : act->Objects) {
            const int c = int(std::lround(o->Position.X / 7.0f + (mat->Cols - 1) / 2.0f));
            const int r = int(std::lround((mat->Rows - 1) / 2.0f - o->Position.Z / 7.0f));
            g.blocked.insert(Cell{c, r});
        }
        // Squares to avoid are blocked for our program in whatever kind of activity they appear.
        for (const Target &t : targets)
            if (t.task == TaskAvoid)
                g.blocked.insert(t.at);
        // One pose runs through all the legs, so each leg starts with the heading the last one
        // ended on.
        Pose pose{home, heading};
        std::vector<int> codes;
        for (const auto &[cell, pause] : plan) {
            if (!route(g, pose, cell, codes)) {
                // The activity stays on the mat, but without an entry in Solutions. playOrder
                // copes with such a gap because it looks programs up by number and not by
                // position.
                out->Errors << QStringLiteral("mat %1 activity %2: no route").arg(mat->ID).arg(index);
                return;
            }
            // The pause comes after the moves that reach the square. It is added even if the leg
            // needed no moves.
            if (pause)
                codes.push_back(CmdPause);
        }
        TCommandList program;
        for (int c : codes)
            program.push_back(std::make_unique<TKVCommand>(quint8(c)));
        // A program that fails is reported but still stored below, so Solutions alone does not
        // show that it passed.
        if (CheckProgram(*act, program) != TCheckOutcome::Passed)
            out->Errors << QStringLiteral("mat %1 activity %2 (%3): the found program fails the check").arg(mat->ID).arg(index).arg(text);
        // `index` is the place as written. playOrder changes it later if it moves the activity.
        out->Solutions.push_back({mat->ID, index, codes});
    }

    // Puts the current mat's activities in the order a child meets them: place p
    // gets the activity written as number order[p]. Each activity keeps its own
    // sound, numbered as written, so a new activity never renames another's.
    void playOrder(const std::vector<int> &order)
    {
        const int n = mat->ActivityCount();
        // Sorting a copy and comparing it with 0, 1, 2 and so on catches a missing, repeated or
        // out-of-range number in one pass. The length is compared first, so the element is not
        // read past the end. On a mismatch nothing has been moved yet.
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int i = 0; i < n; ++i)
            if (int(sorted.size()) != n || sorted[size_t(i)] != i) {
                out->Errors << QStringLiteral("mat %1: the play order must name each of its %2 activities once").arg(mat->ID).arg(n);
                return;
            }
        // The activities are owned by unique pointers, so they are moved out and put back one by
        // one. This is why the order had to be checked first: a number used twice would put an
        // empty pointer in the list.
        std::vector<std::unique_ptr<TActivity>> written = std::move(mat->Activities);
        mat->Activities.clear();
        std::vector<int> placeOf(size_t(n), 0);
        for (int p = 0; p < n; ++p) {
            mat->Activities.push_back(std::move(written[size_t(order[size_t(p)])]));
            // Keeps the reverse of `order`. On the race track order[0] is 8, so placeOf[8] becomes
            // 0: that activity is met first and still plays racetrack-09.mp3.
            placeOf[size_t(order[size_t(p)])] = p;
        }
        // Programs were stored under the written numbers and have to follow their activities to
        // the new places.
        for (auto &s : out->Solutions)
            if (s.MatID == mat->ID)
                s.Activity = placeOf[size_t(s.Activity)];
        // This mat's programs are the last ones listed; list them in play order.
        auto first = std::find_if(out->Solutions.begin(), out->Solutions.end(),
                                  [&](const TSolution &s) { return s.MatID == mat->ID; });
        // Sorts from this mat's first program to the end of the list, which is right only while no
        // other mat's programs come after it. Call playOrder before the next mat is started.
        std::sort(first, out->Solutions.end(), [](const TSolution &a, const TSolution &b) { return a.Activity < b.Activity; });
    }

    // Cheapest plan among candidates (each a list of squares with pauses).
    std::vector<std::pair<Cell, bool>> cheapest(const std::vector<std::vector<std::pair<Cell, bool>>> &options, Cell home,
                                                int heading, const Grid &g)
    {
        // Plans are compared by number of commands, pauses included, and not by route's weighted
        // cost. A backward move counts as one here.
        size_t best = SIZE_MAX;
        std::vector<std::pair<Cell, bool>> chosen;
        for (const auto &plan : options) {
            // Each candidate starts afresh from the home pose.
            Pose pose{home, heading};
            std::vector<int> codes;
            bool ok = true;
            for (const auto &[cell, pause] : plan) {
                if (!route(g, pose, cell, codes)) {
                    ok = false;
                    break;
                }
                if (pause)
                    codes.push_back(CmdPause);
            }
            // The strict comparison keeps the first of equally short plans, so the order of the
            // candidates decides ties.
            if (ok && codes.size() < best) {
                best = codes.size();
                chosen = plan;
            }
        }
        // Empty if no candidate could be driven. activity() then has no leg to fail on and checks
        // a program without commands.
        return chosen;
    }

    // Plans for "visit every target" in the best order; the last one reached ends the run.
    std::vector<std::pair<Cell, bool>> anyOrder(std::vector<Target> targets, Cell home, int heading, const Grid &grid)
    {
        // Squares to avoid are no stops, so they are taken out of the visiting list and blocked in
        // a local copy of the grid. The caller's grid is untouched, and activity() blocks them
        // again for the final program.
        std::vector<Target> req;
        Grid g = grid;
        for (const auto &t : targets)
            if (t.task == TaskAvoid)
                g.blocked.insert(t.at);
            else
                req.push_back(t);
        // next_permutation stops after the last order in sequence, so it goes through all of them
        // only when it starts from the sorted one. It must use the same comparison. Three targets
        // give 6 plans and four give 24, so long lists quickly become slow.
        std::sort(req.begin(), req.end(), [](const Target &a, const Target &b) { return a.at < b.at; });
        std::vector<std::vector<std::pair<Cell, bool>>> options;
        do {
            std::vector<std::pair<Cell, bool>> plan;
            for (const auto &t : req)
                plan.push_back({t.at, t.task == TaskPause});
            options.push_back(plan);
        } while (std::next_permutation(req.begin(), req.end(), [](const Target &a, const Target &b) { return a.at < b.at; }));
        return cheapest(options, home, heading, g);
    }
};

Target visit(Cell x)
{
    return Target{x, TaskVisit};
}
Target avoid(Cell x)
{
    // The cross and its colour are what the child sees; keeping our own program off the square
    // comes from TaskAvoid.
    return Target{x, TaskAvoid, 0, MarkerCross, QColor(220, 20, 20)};
}
Target pauseOn(Cell x, quint8 marker = MarkerNone)
{
    // The colour takes effect only with a marker, as activity() ignores it for MarkerNone.
    return Target{x, TaskPause, 0, marker, QColor(30, 120, 230)};
}

// Gives an empty board of the mat's size, so it has to be called after newMat. Objects and squares
// to avoid are added later by whoever searches.
Grid gridOf(const TKVMat *m)
{
    Grid g;
    g.cols = m->Cols;
    g.rows = m->Rows;
    return g;
}

// ------------------------------------------------------------------ default mats

void raceTrack(Builder &b)
{
    b.soundStem = QStringLiteral("racetrack");
    b.newMat(8, QStringLiteral("Race track"), QStringLiteral("racetrack.png"), 6, 4, LocationShipped, Cell{1, 0}, 0,
             QStringLiteral("mat-racetrack.mp3"),
             QStringLiteral("This is the race track. Kivo starts on the start line. Can you drive Kivo round the track?"));
    const Grid g = gridOf(b.mat);
    // The same square as the Cell{1, 0} given to newMat, now written with the row from the top.
    // The two must agree, or the programs would start somewhere other than the mat's home.
    const Cell home = b.at(1, 3);
    const Cell trophy = b.at(1, 1), pit = b.at(2, 1), tree = b.at(3, 1), chequered = b.at(4, 1);
    const Cell fuel = b.at(1, 2), cone = b.at(2, 2), pond = b.at(3, 2), green = b.at(4, 2);
    // Plans the stops in the order listed, without pauses. Squares to avoid are left out of the
    // plan but still passed on as targets.
    auto seq = [&](const QString &text, const std::vector<Target> &t) {
        std::vector<std::pair<Cell, bool>> plan;
        for (const auto &x : t)
            if (x.task != TaskAvoid)
                plan.push_back({x.at, false});
        b.activity(KindSequence, text, t, 0, plan, home, 0, g);
    };
    // One target with a square to keep off: checked as "any order", where touching
    // the square to avoid fails. In a sequence an avoid square listed before the
    // target would count as reached in turn, so driving over it would pass.
    auto keepOff = [&](const QString &text, const std::vector<Target> &t) {
        b.activity(KindAnyOrder, text, t, 0, b.anyOrder(t, home, 0, g), home, 0, g);
    };
    seq(QStringLiteral("Drive Kivo to the gold cup."), {visit(trophy)});
    seq(QStringLiteral("Go to the fuel pump.\r\nThen go to the pit stop."), {visit(fuel), visit(pit)});
    keepOff(QStringLiteral("Drive to the green flag.\r\nKeep out of the pond!"), {avoid(pond), visit(green)});
    keepOff(QStringLiteral("Go to the black and white flag.\r\nDo not touch the cone!"), {avoid(cone), visit(chequered)});
    seq(QStringLiteral("Visit the tree, then the gold cup, then the pit stop."), {visit(tree), visit(trophy), visit(pit)});
    // Naming the four corners forces the whole lap, since route would otherwise take the shortest
    // way. The program has 4 + 3 + 5 + 3 + 1 = 16 moves and 4 turns. The start line comes last as
    // a target of its own.
    seq(QStringLiteral("Drive all the way round the track and back to the start line."),
        {visit(b.at(5, 3)), visit(b.at(5, 0)), visit(b.at(0, 0)), visit(b.at(0, 3)), visit(home)});
    keepOff(QStringLiteral("Drive to the pit stop.\r\nKeep off the red cross!"), {avoid(b.at(2, 3)), visit(pit)});
    seq(QStringLiteral("Go to the fuel pump, then the cone, then the pond.\r\nMiss the tree!"),
        {visit(fuel), visit(cone), avoid(tree), visit(pond)});
    // First steps: one turn and one or two moves.
    seq(QStringLiteral("Drive Kivo to the fuel pump."), {visit(fuel)});
    seq(QStringLiteral("Drive Kivo to the cone."), {visit(cone)});
    // Easy to hard: 2, 3 and 3 commands first, the whole lap last.
    b.playOrder({8, 0, 9, 1, 6, 2, 7, 3, 4, 5});
}

void island(Builder &b)
{
    b.soundStem = QStringLiteral("island");
    const Cell home = Cell{2, 0};
    b.newMat(9, QStringLiteral("Treasure island"), QStringLiteral("island.png"), 5, 5, LocationShipped, home, 90,
             QStringLiteral("mat-island.mp3"),
             QStringLiteral("Welcome to treasure island. Kivo is in the sea. Help Kivo find the treasure!"));
    const Grid g = gridOf(b.mat);
    const Cell lighthouse = b.at(0, 0), boat = b.at(4, 0), palm = b.at(1, 1), mountain = b.at(2, 1), hut = b.at(3, 1);
    const Cell shellC = b.at(1, 2), chest = b.at(2, 2), parrot = b.at(3, 2), xmark = b.at(1, 3), fire = b.at(2, 3),
               crab = b.at(3, 3), fishL = b.at(0, 4), fishR = b.at(4, 4);
    auto any = [&](const QString &text, const std::vector<Target> &t) {
        b.activity(KindAnyOrder, text, t, 0, b.anyOrder(t, home, 90, g), home, 90, g);
    };
    // Reaching one of the targets is enough, so each becomes a plan of its own and the shortest is
    // used.
    auto finish = [&](const QString &text, const std::vector<Target> &t) {
        std::vector<std::vector<std::pair<Cell, bool>>> options;
        for (const auto &x : t)
            options.push_back({{x.at, false}});
        b.activity(KindSet, text, t, 0, b.cheapest(options, home, 90, g), home, 90, g);
    };
    finish(QStringLiteral("Find the treasure chest."), {visit(chest)});
    any(QStringLiteral("Visit the palm tree and the hut."), {visit(palm), visit(hut)});
    // Both fish lie in the bottom row, two squares from the start, and take one turn and two
    // moves. The tie goes to the one listed first.
    finish(QStringLiteral("Swim to one of the fish."), {visit(fishL), visit(fishR)});
    any(QStringLiteral("Visit the parrot, the crab and the shell."), {visit(parrot), visit(crab), visit(shellC)});
    any(QStringLiteral("Pause at the campfire.\r\nThen go to the hut."), {pauseOn(fire, MarkerCircle), visit(hut)});
    finish(QStringLiteral("Go to the boat or the lighthouse."), {visit(boat), visit(lighthouse)});
    any(QStringLiteral("Dig for treasure: pause on the red X.\r\nThen go to the treasure chest."), {pauseOn(xmark), visit(chest)});
    any(QStringLiteral("Visit the mountain and the shell.\r\nKeep away from the crab!"), {visit(mountain), visit(shellC), avoid(crab)});
    // Easy to hard: the chest and a fish first, three places to visit last.
    b.playOrder({0, 2, 4, 6, 7, 1, 5, 3});
}

void shapes(Builder &b)
{
    b.soundStem = QStringLiteral("shapes");
    const Cell home = Cell{1, 0};
    b.newMat(10, QStringLiteral("Shapes"), QStringLiteral("shapes.png"), 4, 4, LocationShipped, home, 90,
             QStringLiteral("mat-shapes.mp3"),
             QStringLiteral("This mat has lots of shapes. Can you find circles, squares, triangles and stars?"));
    const Grid g = gridOf(b.mat);
    auto A = [&](int c, int r) { return b.at(c, r); };
    const Cell redCircle = A(0, 0), blueSquare = A(1, 0), greenTri = A(2, 0), yellowStar = A(3, 0);
    const Cell pinkHeart = A(0, 1), diamond = A(1, 1), blueCircle = A(2, 1), redTri = A(3, 1);
    const Cell greenSquare = A(0, 2), purpleStar = A(1, 2), oval = A(2, 2), redHeart = A(3, 2);
    // Column 1 is missing from this bottom row because that is where the robot starts.
    const Cell blueTri = A(0, 3), redSquare = A(2, 3), greenCircle = A(3, 3);
    auto any = [&](const QString &text, const std::vector<Target> &t) {
        b.activity(KindAnyOrder, text, t, 0, b.anyOrder(t, home, 90, g), home, 90, g);
    };
    auto finish = [&](const QString &text, const std::vector<Target> &t) {
        std::vector<std::vector<std::pair<Cell, bool>>> options;
        for (const auto &x : t)
            options.push_back({{x.at, false}});
        b.activity(KindSet, text, t, 0, b.cheapest(options, home, 90, g), home, 90, g);
    };
    // The green circle wins although it is listed last: one turn and two moves make 3 commands,
    // against 4 for the blue circle and 5 for the red one.
    finish(QStringLiteral("Go to a circle."), {visit(redCircle), visit(blueCircle), visit(greenCircle)});
    finish(QStringLiteral("Go to a star."), {visit(yellowStar), visit(purpleStar)});
    any(QStringLiteral("Visit both hearts."), {visit(pinkHeart), visit(redHeart)});
    any(QStringLiteral("Visit all the red shapes."), {visit(redCircle), visit(redTri), visit(redHeart), visit(redSquare)});
    finish(QStringLiteral("Find a triangle."), {visit(greenTri), visit(redTri), visit(blueTri)});
    any(QStringLiteral("Visit every square."), {visit(blueSquare), visit(greenSquare), visit(redSquare)});
    any(QStringLiteral("Visit the three blue shapes.\r\nDo not touch the yellow oval!"),
        {visit(blueSquare), visit(blueCircle), visit(blueTri), avoid(oval)});
    any(QStringLiteral("Pause on the orange diamond.\r\nThen go to the green circle."), {pauseOn(diamond), visit(greenCircle)});
    // Easy to hard: one shape nearby first, all the red shapes last.
    b.playOrder({1, 4, 0, 7, 2, 5, 6, 3});
}

// Makes an activity for one word. All letters are targets to pause on, but our own program pauses
// only before the last letter and simply stops there. For "cat" the plan is c with a pause, a with
// a pause, t without.
void spelling(Builder &b, const QString &word, const std::map<QChar, Cell> &letters, Cell home, int heading, const Grid &g,
              bool upper)
{
    std::vector<Target> t;
    std::vector<std::pair<Cell, bool>> plan;
    for (int i = 0; i < word.size(); ++i) {
        // at() throws if the letter is not on the mat, so a word can only use letters its map
        // holds.
        const Cell x = letters.at(word[i]);
        t.push_back(pauseOn(x));
        plan.push_back({x, i + 1 < word.size()});
    }
    QString pauses;
    // Joins all letters but the last with "and": "cat" gives "c and a".
    for (int i = 0; i + 1 < word.size(); ++i)
        pauses += (i ? QStringLiteral(" and ") : QString()) + QString(word[i]);
    // word.back() needs at least one letter, so an empty word must not be passed in.
    const QString text = QStringLiteral("Spell %1.\r\nPause on %2, then stop on %3.").arg(word, pauses, QString(word.back()));
    Q_UNUSED(upper);
    b.activity(KindSpelling, text, t, 0, plan, home, heading, g);
}

void alphabet(Builder &b)
{
    b.soundStem = QStringLiteral("alphabet");
    const Cell home = Cell{2, 0};
    b.newMat(11, QStringLiteral("Alphabet"), QStringLiteral("alphabet.png"), 6, 5, LocationShipped, home, 90,
             QStringLiteral("mat-alphabet.mp3"),
             QStringLiteral("Here are all the letters from A to Z. Kivo can spell words by pausing on letters."));
    const Grid g = gridOf(b.mat);
    std::map<QChar, Cell> letters;
    // Fills rows of six from the top left. A is at column 0 of the top row; Z, with i = 25, falls
    // at column 1 of the fifth row, right beside the start square.
    for (int i = 0; i < 26; ++i)
        letters[QChar('A' + i)] = b.at(i % 6, i / 6);
    b.activity(KindSequence, QStringLiteral("Drive to A, then to B, then to C."),
               {visit(letters[u'A']), visit(letters[u'B']), visit(letters[u'C'])}, 0,
               {{letters[u'A'], false}, {letters[u'B'], false}, {letters[u'C'], false}}, home, 90, g);
    // This mat has no play order, so the words are met as listed, after the sequence above.
    for (const char *w : {"CAT", "DOG", "SUN", "BUS", "HAT", "FOX", "JAM", "ZIP", "VAN", "KEY", "MOP", "WEB", "LEG", "YES"})
        spelling(b, QString::fromLatin1(w), letters, home, 90, g, true);
}

void cvc(Builder &b)
{
    b.soundStem = QStringLiteral("cvc");
    const Cell home = Cell{2, 0};
    b.newMat(15, QStringLiteral("Three-letter words"), QStringLiteral("cvc.png"), 5, 4, LocationShipped, home, 90,
             QStringLiteral("mat-cvc.mp3"),
             QStringLiteral("Kivo can make three letter words. Pause on the first two letters and stop on the last one."));
    const Grid g = gridOf(b.mat);
    // One string for each picture row, from the top. Its letters must match the picture, and each
    // string needs at least five because the loop below reads that many.
    const char *rows[4] = {"catbh", "dogje", "sunmw", "pirfl"};
    std::map<QChar, Cell> letters;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            letters[QLatin1Char(rows[r][c])] = b.at(c, r);
    // The words use only the twenty letters above. The start square holds r, so the program for
    // "run" begins with the pause and no move.
    for (const char *w : {"cat", "dog", "sun", "pig", "hen", "bus", "hat", "map", "bed", "cup", "jam", "web", "fan", "pen", "run", "sit"})
        spelling(b, QString::fromLatin1(w), letters, home, 90, g, false);
}

void busyStreet(Builder &b)
{
    b.soundStem = QStringLiteral("busystreet");
    const Cell home = Cell{2, 0}; // bottom road
    b.newMat(12, QStringLiteral("Busy street"), QStringLiteral("busystreet.png"), 5, 5, LocationShipped, home, 90,
             QStringLiteral("mat-busystreet.mp3"),
             QStringLiteral("This is a busy street with shops all round. Kivo drives on the roads. Where will Kivo go?"));
    const TVector4f south(0, 0, 1, 0), north(0, 0, -1, 0), east(1, 0, 0, 0), west(-1, 0, 0, 0);
    // One object with its square and the way it faces. The row counts from the top, unlike the row
    // in Cell.
    struct Placed
    {
        int lib, c, rTop;
        TVector4f dir;
    };
    const std::vector<Placed> town = {{3201, 1, 0, south}, {3205, 3, 0, south}, {3202, 0, 1, east},  {3209, 4, 1, west},
                                      {3210, 0, 3, east},  {3212, 4, 3, west},  {3208, 1, 4, north}, {3200, 3, 4, north},
                                      {3204, 0, 0, south}, {3203, 4, 0, south}, {701, 0, 4, south},  {700, 4, 4, south},
                                      {703, 2, 2, south}};
    // Puts the town on the mat itself, for when no activity is current.
    for (const auto &p : town)
        b.object(b.mat->Objects, p.lib, b.at(p.c, p.rTop), p.dir);
    Grid g = gridOf(b.mat);
    // anyOrder searches on this grid before the activity's objects exist, so the town has to be
    // blocked here as well.
    for (const auto &p : town)
        g.blocked.insert(b.at(p.c, p.rTop));
    // Each activity shows the town too: while an activity is current only its own
    // objects stand on the board.
    auto withTown = [&](std::vector<Placed> extra) {
        // `town` and `extra` are captured by copy. `extra` is a parameter that is gone once
        // withTown returns, so a reference to it would dangle when activity() calls the function.
        // The Builder outlives the call and is taken by reference.
        return [&b, town, extra](TActivity &a) {
            for (const auto &p : town)
                b.object(a.Objects, p.lib, b.at(p.c, p.rTop), p.dir);
            // These objects are not in `g`. activity() finds them among the activity's objects and
            // blocks their squares before it searches.
            for (const auto &p : extra)
                b.object(a.Objects, p.lib, b.at(p.c, p.rTop), p.dir);
        };
    };
    // Activities aim at road squares beside the buildings. The buildings' own squares are blocked,
    // so a target on one would have no route.
    const Cell bankCorner = b.at(1, 1), postCorner = b.at(3, 1), schoolCorner = b.at(1, 3), teaCorner = b.at(3, 3);
    auto finish = [&](const QString &text, Cell target, std::vector<Placed> extra = {}) {
        b.activity(KindSet, text, {visit(target)}, 0, {{target, false}}, home, 90, g, withTown(extra));
    };
    auto seq = [&](const QString &text, std::vector<Cell> cells) {
        std::vector<Target> t;
        std::vector<std::pair<Cell, bool>> plan;
        for (Cell x : cells) {
            t.push_back(visit(x));
            plan.push_back({x, false});
        }
        b.activity(KindSequence, text, t, 0, plan, home, 90, g, withTown({}));
    };
    finish(QStringLiteral("Drive to the bank."), bankCorner);
    finish(QStringLiteral("Drive to the post office."), postCorner);
    seq(QStringLiteral("Go to the garage.\r\nThen go to the toy store."), {schoolCorner, teaCorner});
    seq(QStringLiteral("Visit the school, then the bank, then the post office."), {schoolCorner, bankCorner, postCorner});
    // The object at column 1, top row 2 closes the left-hand road. The program has to go round the
    // other side of the park, with 9 commands where the open road would take 6.
    finish(QStringLiteral("Road works! Find another way to the flower shop."), bankCorner, {{206, 1, 2, south}});
    finish(QStringLiteral("A cone blocks the road.\r\nFind a way to the fruit shop."), postCorner, {{203, 3, 2, south}});
    {
        const std::vector<Target> t = {visit(schoolCorner), visit(teaCorner)};
        b.activity(KindAnyOrder, QStringLiteral("Stop by the garage and by the tea shop."), t, 0, b.anyOrder(t, home, 90, g),
                   home, 90, g, withTown({}));
    }
    // The corners are listed so that the route goes right round; without them the cheapest way
    // would apply.
    seq(QStringLiteral("Drive all the way round the park and back to the start."),
        {b.at(2, 3), schoolCorner, bankCorner, postCorner, teaCorner, home});
    finish(QStringLiteral("A bus is parked by the bank.\r\nDrive to the tea shop."), teaCorner, {{905, 2, 1, east}, {904, 0, 2, east}});
    // First steps: straight up the road, then one turn.
    finish(QStringLiteral("Drive up the road to the park."), b.at(2, 3));
    finish(QStringLiteral("Drive to the garage."), schoolCorner);
    // Easy to hard: 1, 3 and 3 commands first, the way round the park last.
    b.playOrder({9, 10, 8, 2, 6, 0, 1, 3, 4, 5, 7});
}

void numbers(Builder &b)
{
    b.soundStem = QStringLiteral("numbers");
    const Cell home = Cell{2, 0}; // 18
    b.newMat(13, QStringLiteral("Numbers"), QStringLiteral("numbers.png"), 5, 4, LocationShipped, home, 90,
             QStringLiteral("mat-numbers.mp3"),
             QStringLiteral("Here are the numbers from one to twenty. Kivo can add numbers by pausing on them."));
    const Grid g = gridOf(b.mat);
    std::vector<Target> all;
    std::map<int, Cell> where;
    for (int n = 1; n <= 20; ++n) {
        // Five numbers to a row from the top left. For 18, (18 - 1) % 5 = 2 and (18 - 1) / 5 = 3,
        // which is the bottom row and the start square.
        const Cell x = b.at((n - 1) % 5, (n - 1) / 5);
        where[n] = x;
        all.push_back(Target{x, TaskPause, n});
    }
    // Tries all ways to make the answer from `parts` different numbers and keeps the one with the
    // fewest commands. Order counts, since it changes the drive: 5 from two numbers gives 1+4,
    // 2+3, 3+2 and 4+1. The last number has no pause because the program ends there.
    auto sum = [&](const QString &text, int answer, int parts) {
        std::vector<std::vector<std::pair<Cell, bool>>> options;
        for (int a = 1; a <= 20; ++a) {
            if (parts == 1) {
                if (a == answer)
                    options.push_back({{where[a], false}});
                continue;
            }
            for (int c = 1; c <= 20; ++c) {
                if (c == a)
                    continue;
                if (parts == 2 && a + c == answer)
                    options.push_back({{where[a], true}, {where[c], false}});
                if (parts == 3)
                    for (int d = 1; d <= 20; ++d)
                        if (d != a && d != c && a + c + d == answer)
                            options.push_back({{where[a], true}, {where[c], true}, {where[d], false}});
            }
        }
        // All twenty squares are passed as targets with their values, not just those in the plan,
        // so that other ways of reaching the answer can be judged too.
        b.activity(KindSum, text, all, answer, b.cheapest(options, home, 90, g), home, 90, g);
    };
    for (int n : {3, 7, 12, 5, 9, 14, 20, 11, 1, 16})
        sum(QStringLiteral("Find number %1.\r\nStop on it.").arg(n), n, 1);
    for (int n : {5, 7, 9, 10, 12, 15, 6, 8, 11, 13})
        sum(QStringLiteral("Make %1 with two numbers.\r\nPause on one number, then stop on another.").arg(n), n, 2);
    for (int n : {10, 12, 15, 18})
        sum(QStringLiteral("Make %1 with three numbers.\r\nPause on two numbers, then stop on the third.").arg(n), n, 3);
}

// Writes an amount as on a price tag: 50 gives 50p, 200 gives £2 and 150 gives £1.50. The pence
// are filled to two digits, so 105 would read £1.05 and not £1.5.
QString money(int pence)
{
    if (pence < 100)
        return QStringLiteral("%1p").arg(pence);
    if (pence % 100 == 0)
        return QStringLiteral("£%1").arg(pence / 100);
    return QStringLiteral("£%1.%2").arg(pence / 100).arg(pence % 100, 2, 10, QLatin1Char('0'));
}

void moneyMat(Builder &b)
{
    b.soundStem = QStringLiteral("money");
    const Cell home = Cell{0, 0};
    b.newMat(14, QStringLiteral("Money"), QStringLiteral("money.png"), 4, 4, LocationShipped, home, 90,
             QStringLiteral("mat-money.mp3"),
             QStringLiteral("This mat has coins on it. Kivo can add up money by pausing on coins."));
    const Grid g = gridOf(b.mat);
    // Rows run from the top of the picture. The start square, at the bottom left, holds 100.
    const int values[4][4] = {{1, 2, 5, 10}, {20, 50, 100, 200}, {10, 5, 2, 1}, {100, 50, 20, 10}};
    std::vector<Target> all;
    std::vector<std::pair<Cell, int>> coins;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            all.push_back(Target{b.at(c, r), TaskPause, values[r][c]});
            coins.push_back({b.at(c, r), values[r][c]});
        }
    // Works on positions in the coin list and not on values, because several coins appear on more
    // than one square. The same square can't be used twice, but two squares with equal coins may
    // be.
    auto sum = [&](const QString &text, int answer, int parts) {
        std::vector<std::vector<std::pair<Cell, bool>>> options;
        const int n = int(coins.size());
        for (int i = 0; i < n; ++i) {
            // The start square is left out for a single coin, since a program to stop there would
            // have no commands. In sums it is allowed: £1.50 can begin with a pause on the £1 at
            // the start, then a turn and a move to the 50p, 3 commands in all.
            if (parts == 1 && coins[i].second == answer && !(coins[i].first == home))
                options.push_back({{coins[i].first, false}});
            for (int j = 0; parts > 1 && j < n; ++j) {
                if (j == i)
                    continue;
                if (parts == 2 && coins[i].second + coins[j].second == answer)
                    options.push_back({{coins[i].first, true}, {coins[j].first, false}});
                for (int k = 0; parts == 3 && k < n; ++k)
                    if (k != i && k != j && coins[i].second + coins[j].second + coins[k].second == answer)
                        options.push_back({{coins[i].first, true}, {coins[j].first, true}, {coins[k].first, false}});
            }
        }
        b.activity(KindSum, text, all, answer, b.cheapest(options, home, 90, g), home, 90, g);
    };
    // Single coins, then sums of two coins and of three.
    for (int v : {1, 2, 5, 10, 20, 50, 100, 200})
        sum(QStringLiteral("Find the %1 coin.\r\nStop on it.").arg(money(v)), v, 1);
    for (int v : {3, 6, 7, 11, 12, 15, 25, 30, 60, 70, 150, 300, 22})
        sum(QStringLiteral("Make %1 with two coins.\r\nPause on one coin, then stop on another.").arg(money(v)), v, 2);
    for (int v : {8, 16, 35, 80})
        sum(QStringLiteral("Make %1 with three coins.\r\nPause on two coins, then stop on the third.").arg(money(v)), v, 3);
    // The first eight keep their places when the rest are shuffled, so they are
    // the easiest, easy to hard: the coins nearest the start (the robot stands on
    // the £1 coin), then the first sum of two coins. The 2p coin, further away,
    // goes among the shuffled ones.
    b.playOrder({3, 6, 4, 5, 7, 0, 2, 15, 1, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24});
}

// ------------------------------------------------------------------ extra mats

void colours(Builder &b)
{
    b.soundStem = QStringLiteral("colours");
    const Cell home = Cell{0, 0};
    b.newMat(3000, QStringLiteral("Colours"), QStringLiteral("colours.png"), 4, 4, LocationExtra, home, 90,
             QStringLiteral("mat-colours.mp3"), QStringLiteral("A mat full of colours. Can you find red, blue and green?"));
    const Grid g = gridOf(b.mat);
    auto A = [&](int c, int r) { return b.at(c, r); };
    auto finish = [&](const QString &text, const std::vector<Target> &t) {
        std::vector<std::vector<std::pair<Cell, bool>>> options;
        for (const auto &x : t)
            options.push_back({{x.at, false}});
        b.activity(KindSet, text, t, 0, b.cheapest(options, home, 90, g), home, 90, g);
    };
    finish(QStringLiteral("Go to a red square."), {visit(A(0, 0)), visit(A(3, 2))});
    // The two squares are written out twice, once to be judged and once to be planned, and both
    // lists must stay the same.
    b.activity(KindAnyOrder, QStringLiteral("Visit both green squares."), {visit(A(3, 0)), visit(A(0, 2))}, 0,
               b.anyOrder({visit(A(3, 0)), visit(A(0, 2))}, home, 90, g), home, 90, g);
    // The plan is written by hand and has to follow the order of the targets, as the activity is a
    // sequence.
    b.activity(KindSequence, QStringLiteral("Go to black, then to pink."), {visit(A(2, 2)), visit(A(2, 1))}, 0,
               {{A(2, 2), false}, {A(2, 1), false}}, home, 90, g);
    {
        const std::vector<Target> t = {visit(A(1, 1)), avoid(A(3, 1))};
        b.activity(KindAnyOrder, QStringLiteral("Find purple.\r\nKeep off the brown square!"), t, 0, b.anyOrder(t, home, 90, g),
                   home, 90, g);
    }
}

void space(Builder &b)
{
    b.soundStem = QStringLiteral("space");
    const Cell home = Cell{0, 0};
    b.newMat(3001, QStringLiteral("Space"), QStringLiteral("space.png"), 5, 4, LocationExtra, home, 90,
             QStringLiteral("mat-space.mp3"), QStringLiteral("Kivo is in space! Fly to the planets, the moon and the stars."));
    const Grid g = gridOf(b.mat);
    auto A = [&](int c, int r) { return b.at(c, r); };
    b.activity(KindSet, QStringLiteral("Fly to the moon."), {visit(A(3, 1))}, 0, {{A(3, 1), false}}, home, 90, g);
    b.activity(KindSequence, QStringLiteral("Fly to the star, then to the planet with a ring."), {visit(A(2, 2)), visit(A(4, 0))}, 0,
               {{A(2, 2), false}, {A(4, 0), false}}, home, 90, g);
    {
        const std::vector<Target> t = {visit(A(0, 0)), visit(A(4, 2))};
        b.activity(KindAnyOrder, QStringLiteral("Visit the sun and the comet."), t, 0, b.anyOrder(t, home, 90, g), home, 90, g);
    }
    {
        // The star is blocked for this activity only. The shared grid `g` is not changed, so the
        // sequence above can still drive to it.
        const std::vector<Target> t = {visit(A(1, 1)), visit(A(3, 3)), avoid(A(2, 2))};
        b.activity(KindAnyOrder, QStringLiteral("Visit the blue planet and the robot.\r\nDo not bump into the star!"), t, 0,
                   b.anyOrder(t, home, 90, g), home, 90, g);
    }
}

void fruit(Builder &b)
{
    b.soundStem = QStringLiteral("fruit");
    const Cell home = Cell{0, 0};
    b.newMat(3002, QStringLiteral("Fruit"), QStringLiteral("fruit.png"), 4, 3, LocationExtra, home, 90,
             QStringLiteral("mat-fruit.mp3"), QStringLiteral("Lots of fruit to pick! Which one will Kivo find first?"));
    const Grid g = gridOf(b.mat);
    auto A = [&](int c, int r) { return b.at(c, r); };
    b.activity(KindSet, QStringLiteral("Find the banana."), {visit(A(1, 0))}, 0, {{A(1, 0), false}}, home, 90, g);
    {
        const std::vector<Target> t = {visit(A(1, 1)), visit(A(2, 1))};
        b.activity(KindAnyOrder, QStringLiteral("Pick the cherries and the strawberry."), t, 0, b.anyOrder(t, home, 90, g), home,
                   90, g);
    }
    // Two squares count as targets, but the plan names one of them directly and cheapest() is not
    // asked.
    b.activity(KindSet, QStringLiteral("Find a yellow fruit."), {visit(A(1, 0)), visit(A(3, 1))}, 0, {{A(3, 1), false}}, home, 90, g);
    b.activity(KindSequence, QStringLiteral("Go to the apple, then the pear."), {visit(A(0, 0)), visit(A(3, 0))}, 0,
               {{A(0, 0), false}, {A(3, 0), false}}, home, 90, g);
}

} // namespace

// The order of the calls is the order of the mats, texts and programs in the result. Each mat is
// finished before the next begins, which playOrder depends on. Nothing here stops on a problem, so
// a caller has to look at Errors to learn of one.
TMatBuild BuildDefaultMats()
{
    TMatBuild out;
    Builder b;
    b.out = &out;
    raceTrack(b);
    island(b);
    shapes(b);
    alphabet(b);
    busyStreet(b);
    numbers(b);
    moneyMat(b);
    cvc(b);
    return out;
}

// Works like BuildDefaultMats with a result and Builder of its own, so neither set depends on the
// other having been built. These mats set no play order and keep their activities as written.
TMatBuild BuildExtraMats()
{
    TMatBuild out;
    Builder b;
    b.out = &out;
    colours(b);
    space(b);
    fruit(b);
    return out;
}
