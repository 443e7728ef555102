/*
 * Keeps exceptions thrown by the window's handlers away from Qt's event loop by turning them into
 * error questions, with onTriggered passing action handlers through run.
 */
#include "kivoguard.h"

#include "kivoquestions.h"
#include "kvfile.h"
#include "kvstream.h"

#include <QAction>
#include <QCoreApplication>
#include <exception>

bool TKivoGuard::run(const std::function<void()> &work) const
{
    try {
        work();
        return true;
    } catch (const EKivoError &e) {
        // Caught ahead of the general cases, so message() reaches the user as it is, without the
        // UTF-8 conversion what() needs.
        m_questions.error(e.message());
    } catch (const std::exception &e) {
        m_questions.error(QString::fromUtf8(e.what()));
    } catch (...) {
        m_questions.error(QCoreApplication::translate("TKivoFrm", "An unexpected error occurred."));
    }
    return false;
}

bool TKivoGuard::runOnFile(const QString &path, const std::function<void()> &work) const
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        m_questions.error(FileOpenErrorText(path, FileErrorDetail(e)));
    } catch (...) {
        m_questions.error(FileOpenErrorText(path, QString()));
    }
    return false;
}

void TKivoGuard::onTriggered(QAction *action, std::function<void(bool checked)> handler) const
{
    // The action is the connection's context, so both end together; the lambda keeps a pointer to
    // this guard, which must still exist at each trigger.
    QObject::connect(
        action, &QAction::triggered, action,
        [this, handler = std::move(handler)](bool checked) { run([&]() { handler(checked); }); });
}
