// "Check a class's files…" in the File menu: the teacher chooses the
// children's program files and reads the report in a window of its own.
#include "classreportfrm.h"
#include "matset.h"
#include "pathpicture.h"
#include "programfile.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "common/uievents.h"
#include "kivofrmfixture.h"
#include "windowinput.h"

#include <gtest/gtest.h>

namespace {

class KivoClassReportTest : public KivoFrmFixture
{
protected:
    // A child's program file on the shipped race track, with a program for
    // its first activity (turn left, forward solves it).
    QString childFile(const QString &name, std::initializer_list<int> codes)
    {
        TMatSetFile set = ReadMatSet(contentFolder() + QStringLiteral("mats/default.kvm"), QStringLiteral("bad"));
        TKVMat *race = FindMatByID(set.Mats, 8);
        for (int c : codes)
            race->GetActivity(0)->Commands.push_back(std::make_unique<TKVCommand>(quint8(c)));
        const QString path = dir.filePath(name + QStringLiteral(".kv1"));
        SaveProgramFile(path, set.Mats, 8, nullptr);
        return path;
    }
};

int pathPixels(const QImage &shot)
{
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (std::abs(c.red() - PathColour.red()) < 30 && c.green() < 50
                && std::abs(c.blue() - PathColour.blue()) < 40)
                ++n;
        }
    return n;
}

} // namespace

TEST_F(KivoClassReportTest, TheChosenFilesAreReportedInTheirOwnWindowWithTheirPaths)
{
    const QString solves = childFile(QStringLiteral("amira"), {CmdLeft, CmdForward});
    const QString misses = childFile(QStringLiteral("ben"), {CmdForward, CmdForward});
    const QString damaged = dir.filePath(QStringLiteral("cem.kv1"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("KV1 but nothing else");
    }
    questions.classFiles = {solves, misses, damaged};
    chooseFromMenu(QStringLiteral("&File"), QStringLiteral("Check a class's files…"));

    auto *window = frm->findChild<TClassReportFrm *>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window->isVisible(); }, 10000));
    EXPECT_TRUE(window->isWindow());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    const QString text = window->Browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Race track, activity 1"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("amira")));
    EXPECT_TRUE(text.contains(QStringLiteral("2 commands, fewest 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("not solved")));
    EXPECT_TRUE(text.contains(QStringLiteral("This file cannot be read")));
    EXPECT_TRUE(text.contains(QStringLiteral("1 of 2 solved (2 tried)")));

    // The pictures inside the page show, with the robot's path drawn in them.
    const QImage shot = window->Browser()->viewport()->grab().toImage();
    EXPECT_GT(pathPixels(shot), 40);
    if (const QByteArray folder = qgetenv("KIVO_SCREENSHOT_DIR"); !folder.isEmpty())
        window->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/class-report-window.png"));

    // A click on a column's head sorts the rows: the names turned round, then
    // the first activity, solved first.
    const auto order = [&]() {
        const QString t = window->Browser()->toPlainText();
        return QList<qsizetype>{t.indexOf(QStringLiteral("\namira")), t.indexOf(QStringLiteral("\nben")),
                                t.indexOf(QStringLiteral("\ncem"))};
    };
    const auto clickHead = [&](const QString &head) {
        QTextCursor at = window->Browser()->document()->find(head);
        ASSERT_FALSE(at.isNull()) << head.toStdString();
        at.setPosition(at.selectionStart() + 1);
        ui::click(window->Browser()->viewport(), window->Browser()->cursorRect(at).center());
    };
    ASSERT_TRUE(order()[0] < order()[1] && order()[1] < order()[2]);
    clickHead(QStringLiteral("Name"));
    clickHead(QStringLiteral("Name"));
    EXPECT_TRUE(order()[2] < order()[1] && order()[1] < order()[0]) << "names from Z to A";
    clickHead(QStringLiteral("Race track, activity 1"));
    EXPECT_TRUE(order()[0] < order()[1] && order()[1] < order()[2]) << "solved, tried, unreadable";

    // A cancelled choice leaves the report as it was.
    questions.classFiles.clear();
    chooseFromMenu(QStringLiteral("&File"), QStringLiteral("Check a class's files…"));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("amira")));
}
