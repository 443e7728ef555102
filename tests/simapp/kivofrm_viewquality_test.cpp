// Options > View quality: chosen with the mouse and with the keyboard, kept
// in the user's store, said to apply at the next start, and used by the view
// of that next start.
#include "kivofrmfixture.h"

#include "glcheck.h"
#include "glview.h"
#include "kvviewqualitymenu.h"
#include "common/framebuffersamples.h"
#include "common/uievents.h"

#include <QMenu>
#include <QMenuBar>

namespace {

using ui::framebufferSamples;

class KivoFrmViewQuality : public KivoFrmFixture
{
protected:
    void TearDown() override
    {
        KivoFrmFixture::TearDown();
        // The quality is the program's, not the window's: leave it as a
        // start without a choice has it for the tests that follow.
        SetViewQuality(TViewQuality::Automatic);
    }
    TKVViewQualityMenu *qualityMenu() { return frm->findChild<TKVViewQualityMenu *>(); }
    QMenu *optionsMenu()
    {
        for (QAction *a : frm->findChild<QMenuBar *>()->actions())
            if (a->text() == QLatin1String("&Options"))
                return a->menu();
        return nullptr;
    }
    QAction *entry(const char *name) { return frm->findChild<QAction *>(QString::fromLatin1(name)); }
    QString stored()
    {
        return testStartOptions(dir, questions).OpenSettings()->value(QStringLiteral("ViewQuality")).toString();
    }
    // The samples the view's framebuffer was asked for under `quality` on this machine.
    static int expectedSamples(TViewQuality quality)
    {
        switch (quality) {
        case TViewQuality::Best:
            return 4;
        case TViewQuality::Fastest:
            return 0;
        case TViewQuality::Automatic:
            break;
        }
        return IsSoftwareRenderer(OpenGLRendererName()) ? 0 : 4;
    }
    // Presses Down in `menu` until `wanted` is the highlighted entry.
    static bool walkTo(QMenu *menu, QAction *wanted)
    {
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != wanted; ++i)
            ui::key(menu, Qt::Key_Down);
        return menu->activeAction() == wanted;
    }
};

} // namespace

TEST_F(KivoFrmViewQuality, ChosenWithMouseAndKeysAndUsedFromTheNextStart)
{
    // A first start: Automatic, and the view asks for what Automatic gives here.
    ASSERT_TRUE(qualityMenu());
    EXPECT_EQ(qualityMenu()->accessibleName(), QStringLiteral("View quality"));
    EXPECT_TRUE(entry("actViewQuality_automatic")->isChecked());
    EXPECT_EQ(ViewQuality(), TViewQuality::Automatic);
    EXPECT_EQ(framebufferSamples(frm->view()), expectedSamples(TViewQuality::Automatic));
    EXPECT_EQ(ViewSmoothsEdges(), true);

    // The mouse: Options, rest on "View quality", click "Best".
    QMenu *options = optionsMenu();
    ASSERT_TRUE(options);
    auto *bar = frm->findChild<QMenuBar *>();
    ui::click(bar, bar->actionGeometry(options->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return options->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    ui::moveTo(options, options->actionGeometry(qualityMenu()->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&]() { return qualityMenu()->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qualityMenu()));
    ui::click(qualityMenu(), qualityMenu()->actionGeometry(entry("actViewQuality_best")).center());
    EXPECT_EQ(stored(), QStringLiteral("best"));
    EXPECT_TRUE(entry("actViewQuality_best")->isChecked());
    ASSERT_EQ(questions.informations.size(), 1);
    EXPECT_EQ(questions.informations.first(), QStringLiteral("The new view quality applies when Kivo starts again."));
    // This start's view keeps the buffers it was made with.
    EXPECT_EQ(framebufferSamples(frm->view()), expectedSamples(TViewQuality::Automatic));

    // The next start reads it before its view is made.
    reopenWindow();
    EXPECT_EQ(ViewQuality(), TViewQuality::Best);
    EXPECT_EQ(framebufferSamples(frm->view()), 4);
    EXPECT_TRUE(entry("actViewQuality_best")->isChecked());

    // The keyboard: Alt+O opens Options, Down to "View quality", Right opens
    // it, Down to "Fastest", Return chooses it.
    ASSERT_TRUE(makeActive(frm.get()));
    ui::key(frm.get(), Qt::Key_O, Qt::AltModifier);
    options = optionsMenu();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return options->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    ASSERT_TRUE(walkTo(options, qualityMenu()->menuAction()));
    ui::key(options, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return qualityMenu()->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qualityMenu()));
    ASSERT_TRUE(walkTo(qualityMenu(), entry("actViewQuality_fastest")));
    ui::key(qualityMenu(), Qt::Key_Return);
    EXPECT_EQ(stored(), QStringLiteral("fastest"));
    EXPECT_EQ(questions.informations.size(), 2);
    // Choosing again what is kept says nothing more.
    entry("actViewQuality_fastest")->trigger();
    EXPECT_EQ(questions.informations.size(), 2);

    reopenWindow();
    EXPECT_EQ(ViewQuality(), TViewQuality::Fastest);
    EXPECT_EQ(framebufferSamples(frm->view()), 0);
    EXPECT_FALSE(ViewSmoothsEdges());
    EXPECT_TRUE(entry("actViewQuality_fastest")->isChecked());
}

// What the store holds is read leniently: another case, or a word it does
// not know (a hand-edited file), gives Automatic rather than a surprise.
TEST(ViewQualityStore, NamesAreReadWhateverTheirCaseAndUnknownOnesGiveAutomatic)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings store(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    const std::pair<const char *, TViewQuality> rows[] = {
        {"best", TViewQuality::Best},           {"Fastest", TViewQuality::Fastest},
        {"automatic", TViewQuality::Automatic}, {"sharpest", TViewQuality::Automatic},
        {"", TViewQuality::Automatic},
    };
    for (const auto &[text, quality] : rows) {
        SCOPED_TRACE(text);
        store.setValue(QStringLiteral("ViewQuality"), QString::fromLatin1(text));
        EXPECT_EQ(TKVViewQualityMenu::StoredQuality(store), quality);
    }
    for (const TViewQuality q : {TViewQuality::Fastest, TViewQuality::Best, TViewQuality::Automatic}) {
        TKVViewQualityMenu::StoreQuality(store, q);
        EXPECT_EQ(TKVViewQualityMenu::StoredQuality(store), q);
    }
}
