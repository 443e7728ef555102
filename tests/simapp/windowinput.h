#pragma once

// What a window test needs to press what a user presses: the window made
// the active one (keys reach its shortcuts only then) and links clicked.
#include "common/uievents.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

// Makes `window` the active window. Test programs running side by side on one
// X server take the keyboard from each other, so this is asked again before
// keys are pressed. False when it could not be had.
inline bool makeActive(QWidget *window)
{
    for (int i = 0; i < 10; ++i) {
        if (QApplication::activeWindow() == window)
            return true;
        window->activateWindow();
        if (QTest::qWaitForWindowActive(window, 500))
            return true;
    }
    return false;
}

// The point of the browser's viewport over the first link to `href`, after
// scrolling it into view; nothing when the page has no such link.
inline std::optional<QPoint> linkPoint(QTextBrowser *browser, const QString &href)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser->document());
            cursor.setPosition(fragment.position());
            browser->setTextCursor(cursor);
            browser->ensureCursorVisible();
            const QPoint p = browser->cursorRect(cursor).center() + QPoint(3, 0);
            if (browser->anchorAt(p) == href)
                return p;
        }
    }
    return std::nullopt;
}

// Clicks the link; false when the page has none to `href`.
inline bool clickLink(QTextBrowser *browser, const QString &href)
{
    const std::optional<QPoint> p = linkPoint(browser, href);
    if (!p)
        return false;
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, *p);
    return true;
}

// Opens the window's menus along `path` by clicking their titles through the
// window and clicks the last entry, as the user picks it; `answer` runs once
// the entry's dialog holds the program in its own loop.
inline void chooseFromMenu(QWidget *window, const QStringList &path, std::function<void()> answer = {})
{
    ASSERT_TRUE(makeActive(window));
    auto *bar = window->findChild<QMenuBar *>();
    ASSERT_TRUE(bar);
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };
    QWidget *from = bar;
    QList<QAction *> entries = bar->actions();
    for (int i = 0; i < path.size(); ++i) {
        QAction *entry = nullptr;
        for (QAction *a : entries)
            if (plain(a->text()) == plain(path[i]))
                entry = a;
        ASSERT_TRUE(entry) << path[i].toStdString();
        ASSERT_TRUE(entry->isEnabled()) << path[i].toStdString();
        const QRect place = from == bar ? bar->actionGeometry(entry)
                                        : static_cast<QMenu *>(from)->actionGeometry(entry);
        if (i + 1 == path.size()) {
            if (answer)
                QTimer::singleShot(0, answer);
            ui::click(from, place.center());
            return;
        }
        QMenu *menu = entry->menu();
        ASSERT_TRUE(menu) << path[i].toStdString();
        ui::click(from, place.center());
        ASSERT_TRUE(QTest::qWaitFor([&]() { return menu->isVisible(); }, 5000)) << path[i].toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        from = menu;
        entries = menu->actions();
    }
}
