#pragma once

// Answering a modal dialog in a window test: the click that opens it does not
// return until the dialog ends, so the answer is set up beforehand and runs
// once the dialog is up.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace ui {

// Runs `fill` on the modal dialog of type T once it is shown: looked for
// again every few milliseconds, without holding up the click that opens it.
// A dialog that never comes is a test failure, and whatever modal window is
// up instead is closed so that the test does not hang.
template<typename T>
void whenShown(std::function<void(T *)> fill, int triesLeft = 500)
{
    QTimer::singleShot(10, [fill, triesLeft]() {
        T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (triesLeft > 0) {
                whenShown<T>(fill, triesLeft - 1);
                return;
            }
            ADD_FAILURE() << "no dialog of the expected kind";
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        fill(dialog);
    });
}

} // namespace ui
