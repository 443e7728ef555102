/*
 * Runs the editor's handlers inside a catch-all: run() takes hold of whatever was thrown as an
 * exception_ptr, and messageOf() rethrows it to pick the text by type.
 */
#include "editorguard.h"

#include "editorquestions.h"
#include "kvstream.h"

#include <QAction>
#include <QCoreApplication>
#include <exception>

namespace {
// The message of the exception being handled.
QString messageOf(const std::exception_ptr &thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const EKivoError &e) {
        return e.message();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QCoreApplication::translate("TKVEditFrm", "An unexpected error occurred.");
}
} // namespace

bool TKVEditorGuard::run(const std::function<void()> &work) const
{
    try {
        work();
        return true;
    } catch (...) {
        m_questions.error(messageOf(std::current_exception()));
    }
    return false;
}

void TKVEditorGuard::onTriggered(QAction *action, std::function<void()> handler) const
{
    // The lambda keeps this guard's address, so the guard must outlive the connection, which ends
    // when the action is destroyed.
    QObject::connect(action, &QAction::triggered, action,
                     [this, handler = std::move(handler)]() { run(handler); });
}
