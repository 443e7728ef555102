/*
 * Shows the page of the current mat or activity and keeps the toolbar in step with it. Buttons and
 * page links ask the session for a step or the sounds for an action; the panel then redraws from
 * their signals, reading the session's mat and its ActivityIndex afresh each time instead of
 * keeping a copy. A new mat may also show or hide the panel, which a new activity does not. The
 * session, sounds and guard are held by reference and have to outlive the panel.
 */
#include "activitypanel.h"

#include "pagewords.h"
#include "activity.h"
#include "activitypages.h"
#include "announcer.h"
#include "kivoaction.h"
#include "kivocontent.h"
#include "kvutils.h"
#include "linkkeys.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>

TActivityPanel::TActivityPanel(TKivoSession &session,
                               TRunController &run,
                               TKivoSounds &sounds,
                               const TKivoGuard &guard,
                               const TKVStartupFolders &folders,
                               QWidget *parent)
    : QDockWidget(tr("Activity"), parent)
    , m_session(session)
    , m_sounds(sounds)
    , m_guard(guard)
    , m_folders(folders)
    , m_icons(folders.HtmlImagesFolder)
{
    setObjectName(QStringLiteral("ActivityDock"));
    nextAction = MakeKivoAction(this, m_icons, "actNextActivity", tr("Next activity"), QString(),
                                QStringLiteral("next-activity"));
    previousAction = MakeKivoAction(this, m_icons, "actPreviousActivity", tr("Previous activity"), QString(),
                                    QStringLiteral("previous-activity"));
    resetAction = MakeKivoAction(this, m_icons, "actResetActivity", tr("Reset to start"), QString(),
                                 QStringLiteral("reset"));
    playAction = MakeKivoAction(this, m_icons, "actPlaySound", tr("Play audio instructions"), QString(),
                                QStringLiteral("sound-play"));
    pauseAction
        = MakeKivoAction(this, m_icons, "actPauseSound", tr("Pause"), QString(), QStringLiteral("sound-pause"));
    stopAction
        = MakeKivoAction(this, m_icons, "actStopSound", tr("Stop"), QString(), QStringLiteral("stop"));
    showAction
        = MakeKivoAction(this, m_icons, "actShowInstructions", tr("Show instructions for the activity"),
                         QString(), QStringLiteral("instructions"));
    // Offered only after the panel has been closed; closeEvent() turns it on.
    showAction->setVisible(false);
    guard.onTriggered(nextAction, [this](bool) { ChooseActivity(TActivityStep::Next); });
    guard.onTriggered(previousAction, [this](bool) { ChooseActivity(TActivityStep::Previous); });
    guard.onTriggered(resetAction, [this](bool) { ChooseActivity(TActivityStep::Reset); });
    guard.onTriggered(playAction, [this](bool) { playInstructions(); });
    guard.onTriggered(pauseAction, [this](bool) { m_sounds.pause(); });
    guard.onTriggered(stopAction, [this](bool) { m_sounds.stop(); });
    // Clearing m_closedByUser lets matChanged() show the panel by itself again for later mats.
    connect(showAction, &QAction::triggered, this, [this]() {
        m_closedByUser = false;
        show();
        showAction->setVisible(false);
    });

    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolBar = new QToolBar(page);
    m_toolBar->setObjectName(QStringLiteral("ActivityToolBar"));
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->addActions(
        {nextAction, previousAction, resetAction, playAction, pauseAction, stopAction});
    m_browser = new QTextBrowser(page);
    m_browser->setObjectName(QStringLiteral("ActivityBrowser"));
    m_browser->setAccessibleName(tr("Activity page"));
    DescribeByItsText(m_browser);
    new TLinkKeys(m_browser);
    // Otherwise the browser would try to load "go" as a page. With this off a click only raises
    // anchorClicked(), and ActivityLinkClicked() decides.
    m_browser->setOpenLinks(false);
    m_browser->setContextMenuPolicy(Qt::NoContextMenu);
    // The page scrolls: on a short window it can give its room to the index below.
    m_browser->setMinimumHeight(60);
    m_browser->setSearchPaths({m_folders.HtmlFolder});
    connect(m_browser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &url) { m_guard.run([&]() { ActivityLinkClicked(url); }); });
    layout->addWidget(m_toolBar);
    layout->addWidget(m_browser);
    setWidget(page);

    connect(&m_session, &TKivoSession::currentMatChanged, this, &TActivityPanel::matChanged);
    connect(&m_session, &TKivoSession::activityChanged, this, [this]() {
        ShowActivityPage();
        refreshToolbar();
    });
    connect(&m_sounds, &TKivoSounds::stateChanged, this, &TActivityPanel::refreshToolbar);
    connect(&run, &TRunController::controlsChanged, this, &TActivityPanel::refreshToolbar);
}

void TActivityPanel::matChanged(TKVMat *mat)
{
    if (!mat)
        return;
    // hide() sends no close event, so m_closedByUser stays as it was and the panel comes back with
    // the next mat that has activities.
    if (mat->ActivityCount() == 0)
        hide();
    else if (!m_closedByUser)
        show();
    // The page is filled even while the panel is hidden, so it is the right one when "Show
    // instructions" brings the panel back.
    ShowActivityPage();
    refreshToolbar();
}

void TActivityPanel::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    // The base class decides first: a refused close must not count as the user's wish.
    if (!event->isAccepted())
        return;
    m_closedByUser = true;
    showAction->setVisible(true);
}

// Chooses activity.html when an activity is current and info.html for the mat itself. If the file
// is not found, the page already on show stays.
void TActivityPanel::ShowActivityPage()
{
    TKVMat *mat = m_session.currentMat();
    if (!mat)
        return;
    const TActivity *activity = mat->CurrentActivity();
    const QString page = FindContentFile(m_folders.HtmlFolder, activity ? QStringLiteral("activity.html")
                                                               : QStringLiteral("info.html"));
    if (page.isEmpty())
        return;
    m_browser->document()->setBaseUrl(QUrl::fromLocalFile(m_folders.HtmlFolder));
    if (activity) {
        FillActivityPage();
        return;
    }
    m_browser->setSource(QUrl::fromLocalFile(page));
    // The mat's page names the toolbar's "Next activity"; it is a link too,
    // as on each activity's page, so that the first activity is chosen on the
    // page with the keyboard as the next ones are.
    if (mat->ActivityCount() > 0) {
        QTextCursor end(m_browser->document());
        end.movePosition(QTextCursor::End);
        // In the size of the page's last words.
        QTextBlock last = m_browser->document()->lastBlock();
        while (last.isValid() && last.text().trimmed().isEmpty())
            last = last.previous();
        // Taken from the first piece of the last block that has text. A size of 14 gives the link
        // "font-size: 14pt"; 0, from a page without text or a format without a point size, leaves
        // the style empty.
        const double points = last.isValid() ? last.begin().fragment().charFormat().fontPointSize() : 0;
        end.insertBlock();
        // The address "go" is what ActivityLinkClicked() takes for the next activity. One arg()
        // call fills both places, so a percent sign in the translated text is not mistaken for a
        // place marker.
        end.insertHtml(QStringLiteral("<a href=\"go\" style=\"%1\"><img src=\"images/forward.png\" width=\"32\" "
                                      "height=\"32\" style=\"vertical-align: middle\" /> %2</a>")
                           .arg(points > 0 ? QStringLiteral("font-size: %1pt").arg(points) : QString(),
                                nextAction->text().toHtmlEscaped()));
    }
}

// Builds the page anew from the template: the link is cut from the raw text first, then the
// instructions are put in and the result goes to the browser.
void TActivityPanel::FillActivityPage()
{
    TKVMat *mat = m_session.currentMat();
    const TActivity *activity = mat ? mat->CurrentActivity() : nullptr;
    if (!activity)
        return;
    const QString page = FindContentFile(m_folders.HtmlFolder, QStringLiteral("activity.html"));
    if (page.isEmpty())
        return;
    QString text = ReadTextFile(page);
    // After the last activity there is none to go on to (the toolbar's arrow is off too).
    if (mat->ActivityIndex >= mat->ActivityCount() - 1)
        text = LeaveOutNextActivityLink(text);
    m_browser->setSearchPaths({m_folders.HtmlFolder});
    m_browser->setHtml(SetContentInnerHTML(text, InstructionsHTML(*mat, *activity)));
    // A reader is told a new activity's instructions, as a seeing child reads them.
    const std::pair<qint32, int> shown{m_session.currentMatID(), mat->ActivityIndex};
    // Redrawing the same activity stays silent. The mat's ID is part of the pair because two mats
    // can both be at index 0.
    if (shown != m_instructionsSaid) {
        m_instructionsSaid = shown;
        // The page's words as a reader finds them (DescribeByItsText).
        TKVAnnouncer::of(m_browser->window())->announce(m_browser->accessibleDescription());
    }
}

void TActivityPanel::ChooseActivity(TActivityStep step)
{
    m_session.stepActivity(step);
    // A paused sound must not outlive the step: TKivoSounds::play() would go on with the old
    // recording, whatever path it is given.
    m_sounds.stop();
    // stop() signals only if the state changes, so the buttons are refreshed here as well.
    refreshToolbar();
}

void TActivityPanel::ActivityLinkClicked(const QUrl &url)
{
    if (LastURLSegment(url.toString()) == QLatin1String("go")) {
        ChooseActivity(TActivityStep::Next);
        return;
    }
    // resolved() replaces whatever follows the folder's last slash, so HtmlFolder has to end in
    // one: "html/" and "a.html" give "html/a.html", but "html" would give just "a.html".
    m_browser->setSource(QUrl::fromLocalFile(m_folders.HtmlFolder).resolved(url));
}

void TActivityPanel::playInstructions()
{
    TKVMat *mat = m_session.currentMat();
    if (!mat)
        return;
    const TActivity *activity = mat->CurrentActivity();
    const QString path = activity ? activity->SoundPath(m_folders) : mat->SoundPath(m_folders);
    // A recording comes before reading aloud. Only an activity has written instructions to fall
    // back on; for the mat itself nothing happens.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        // Without a recording the written instructions are read aloud.
        if (activity)
            m_sounds.readAloud(activity->Instructions);
        return;
    }
    m_sounds.play(path);
}

void TActivityPanel::refreshToolbar()
{
    TKVMat *mat = m_session.currentMat();
    const int n = mat ? mat->ActivityCount() : 0;
    const int a = mat ? mat->ActivityIndex : -1;
    // Index -1 is the mat's own page. With 3 activities, -1 allows only next, 0 and 1 allow all
    // three steps, and 2 allows previous and reset. Without a mat, n is 0 and a is -1, which turns
    // all three off.
    nextAction->setEnabled(n > 0 && a < n - 1);
    previousAction->setEnabled(n > 0 && a >= 0);
    resetAction->setEnabled(a >= 0);
    bool canPlay = false;
    if (mat) {
        if (const TActivity *activity = mat->CurrentActivity())
            canPlay = mat->CurrentActivityHasSound() || m_sounds.canReadAloud(activity->Instructions);
        else
            canPlay = !mat->SoundPath(m_folders).isEmpty() && QFileInfo::exists(mat->SoundPath(m_folders));
    }
    // Paused counts as not playing: play is offered again to go on, while pause and stop are off.
    const bool playing = m_sounds.state() == TSoundState::Playing;
    playAction->setEnabled(canPlay && !playing);
    pauseAction->setEnabled(playing);
    stopAction->setEnabled(playing);
}
