#pragma once

#include <QString>
#include <functional>

class QAction;
class TKVEditorQuestions;

// The one place where the editor's window catches what its handlers throw (a
// file that cannot be read or written, a picture or sound that cannot be
// copied): the message is shown and the event handler returns normally.
class TKVEditorGuard
{
public:
    explicit TKVEditorGuard(TKVEditorQuestions &questions)
        : m_questions(questions)
    {}

    TKVEditorQuestions &questions() const { return m_questions; }

    // Runs `work`; whatever it throws is shown as an error. Returns false then.
    bool run(const std::function<void()> &work) const;
    // Runs `handler` each time `action` is triggered, guarded.
    void onTriggered(QAction *action, std::function<void()> handler) const;

private:
    TKVEditorQuestions &m_questions;
};
