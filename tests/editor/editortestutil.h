#pragma once

// Helpers of the editor's window tests: answering modal dialogs once they are
// up, choosing entries of a button's drop-down menu, and clicking squares of
// an activity dialog's picture, all through the window system.
#include "activityfrm.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "common/uievents.h"
#include "common/whenshown.h"

#include <gtest/gtest.h>

#include <memory>

namespace edtest {

using ui::whenShown;

// Opens the drop-down of `button` with a click and clicks `item` in it.
inline void chooseFromMenu(QToolButton *button, QAction *item)
{
    QMenu *menu = button->menu();
    ASSERT_TRUE(menu);
    // The step holds itself only weakly: the pending timer keeps it alive,
    // and it is freed once the menu was handled.
    auto pick = std::make_shared<std::function<void(int)>>();
    *pick = [menu, item, self = std::weak_ptr(pick)](int triesLeft) {
        if (!menu->isVisible() && triesLeft > 0) {
            QTimer::singleShot(10, [next = self.lock(), triesLeft] { (*next)(triesLeft - 1); });
            return;
        }
        if (!menu->isVisible()) {
            ADD_FAILURE() << "the menu did not open";
            return;
        }
        ui::click(menu, menu->actionGeometry(item).center());
    };
    QTimer::singleShot(10, [pick] { (*pick)(500); });
    ui::click(button);
}

// Opens the drop-down of `button`, hands it to `look` and closes it again.
inline void lookAtMenu(QToolButton *button, std::function<void(QMenu *)> look)
{
    QMenu *menu = button->menu();
    ASSERT_TRUE(menu);
    auto wait = std::make_shared<std::function<void(int)>>();
    *wait = [menu, look, self = std::weak_ptr(wait)](int triesLeft) {
        if (!menu->isVisible() && triesLeft > 0) {
            QTimer::singleShot(10, [next = self.lock(), triesLeft] { (*next)(triesLeft - 1); });
            return;
        }
        look(menu);
        ui::key(menu, Qt::Key_Escape);
    };
    QTimer::singleShot(10, [wait] { (*wait)(500); });
    ui::click(button);
}

// The centre of square `name` ("C2") in the dialog's picture.
inline QPoint squareCentre(const TActivityFrm &frm, const char *name)
{
    const int cell = (name[1] - '1') * frm.Targets().Cols() + (name[0] - 'A');
    const SquareMarkInfo *c = frm.Targets().Cell(cell);
    if (!c)
        return QPoint(-100, -100);
    return QPoint((c->Left + c->Right) / 2, (c->Top + c->Bottom) / 2);
}

// A click on square `name` of the picture with a button and keys held.
inline void clickSquare(TActivityFrm &frm,
                        const char *name,
                        Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(ui::windowOf(frm.Pic), button, modifiers,
                      ui::inWindow(frm.Pic, squareCentre(frm, name)));
}

// The lines of the dialog's target list as shown.
inline QStringList listTexts(const TActivityFrm &frm)
{
    QStringList texts;
    for (int i = 0; i < frm.TargetList->count(); ++i)
        texts << frm.TargetList->item(i)->text();
    return texts;
}

} // namespace edtest
