#pragma once

#include <QString>
#include <functional>

class QAction;
class TKivoQuestions;

// The one place where the simulator's window catches what its handlers throw
// (a file that cannot be read or written, a picture that cannot be decoded):
// the message is shown and the event handler returns normally.
class TKivoGuard
{
public:
    explicit TKivoGuard(TKivoQuestions &questions)
        : m_questions(questions)
    {}

    TKivoQuestions &questions() const { return m_questions; }

    // Runs `work`; whatever it throws is shown as an error. Returns false then.
    bool run(const std::function<void()> &work) const;
    // Runs `work`, which reads the file at `path`; whatever it throws is shown
    // as an error box that names the file and says it could not be opened,
    // with the reason on a second line. Returns false then.
    bool runOnFile(const QString &path, const std::function<void()> &work) const;
    // Runs `handler` each time `action` is triggered, guarded.
    void onTriggered(QAction *action, std::function<void(bool checked)> handler) const;

private:
    TKivoQuestions &m_questions;
};
