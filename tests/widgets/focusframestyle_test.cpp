// The focus frame of both programs' look: Tab through a window of the kinds
// of control the programs have, and each shows a frame of the highlight
// colour (made to stand out against the window) round itself (or its current entry) while it has the keyboard, and
// none when it has not, in every skin.
#include "focusframestyle.h"
#include "highcontrast.h"
#include "kvskins.h"

#include "common/uievents.h"
#include "simapp/windowinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Pixels of `colour` in the band `band` pixels wide along the inside of the
// picture's edge.
int edgePixels(const QImage &picture, const QColor &colour, int band)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool edge = x < band || y < band || x >= picture.width() - band || y >= picture.height() - band;
            if (edge && picture.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
        }
    return count;
}

} // namespace

TEST(FocusFrameStyle, EveryKindOfControlShowsAFrameWhileTabHasGivenItTheKeyboard)
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    const QPalette paletteBefore = app->palette();
    const QString sheetBefore = app->styleSheet();

    for (int skin = 0; skin < TKVSkins::Count; ++skin) {
        TKVSkins::Apply(app, skin);
        if (TKVSkins::IsHighContrast(TKVSkins::SkinName(skin)))
            continue; // its style sheet draws its own thick focus border
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("Go"), &window);
        auto *tool = new QToolButton(&window);
        tool->setText(QStringLiteral("Forward"));
        tool->setAutoRaise(true);
        tool->setFocusPolicy(Qt::TabFocus);
        auto *check = new QCheckBox(QStringLiteral("Show steps"), &window);
        auto *list = new QListWidget(&window);
        list->addItems({QStringLiteral("1 of 2: Forward"), QStringLiteral("2 of 2: Right")});
        list->setCurrentRow(0);
        auto *page = new QTextBrowser(&window);
        page->setHtml(QStringLiteral("<p>Drive Kivo to the petrol pump.</p>"));
        auto *tabs = new QTabWidget(&window);
        tabs->addTab(new QWidget, QStringLiteral("Index"));
        tabs->addTab(new QWidget, QStringLiteral("3D objects"));
        for (QWidget *w : std::initializer_list<QWidget *>{button, tool, check, list, page, tabs})
            layout->addWidget(w);
        window.resize(300, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(makeActive(&window));
        const QColor highlight = TFocusFrameStyle::FrameColour(app->palette());
        EXPECT_GE(THighContrast::ContrastRatio(highlight, app->palette().color(QPalette::Window)), 3.0);

        // The tab bar, not its pages, takes the keyboard in a tab widget.
        QWidget *tabBar = tabs->findChild<QTabBar *>();
        const struct
        {
            const char *kind;
            QWidget *control;
            QWidget *painted; // where the frame shows
            int band;
        } controls[] = {
            {"push button", button, button, 6},       {"tool button", tool, tool, 6},
            {"check box", check, check, check->height() / 2},
            {"list", list, list, TFocusFrameStyle::FrameWidth},
            {"page", page, page, TFocusFrameStyle::FrameWidth},
            {"tab", tabBar, tabBar, tabBar->height() / 2},
        };
        button->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));
        for (size_t i = 0; i < std::size(controls); ++i) {
            const auto &c = controls[i];
            if (i > 0)
                ui::key(&window, Qt::Key_Tab);
            ASSERT_TRUE(QTest::qWaitFor([&] { return c.control->hasFocus(); }))
                << c.kind << " in skin " << skin << "; the keyboard is in "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
            // A ring at least two pixels wide round the control or its label.
            const int focused = edgePixels(c.painted->grab().toImage(), highlight, c.band);
            EXPECT_GT(focused, 2 * 2 * (c.painted->width() / 4)) << c.kind << " in skin " << skin;
        }
        // Away from them, none shows its frame.
        ui::key(&window, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));
        for (const auto &c : controls) {
            if (c.control != button) {
                EXPECT_LT(edgePixels(c.painted->grab().toImage(), highlight, c.band), c.painted->width() / 8)
                    << c.kind << " without the keyboard, skin " << skin;
            }
        }
    }
    app->setStyleSheet(sheetBefore);
    app->setPalette(paletteBefore);
}
