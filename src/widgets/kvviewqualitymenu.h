#pragma once

#include "glcheck.h"

#include <QMenu>
#include <QSettings>

#include <functional>
#include <memory>

class QActionGroup;

// Options > View quality: how the 3D views smooth their edges (see
// TViewQuality). A view's buffers are made once, with the quality of the
// start, so the choice is kept for the user in the program's own store and
// takes effect at the next start; `tell` says so when a quality is chosen.
// The entries show the kept choice, which may not yet be the one in use.
class TKVViewQualityMenu : public QMenu
{
    Q_OBJECT
public:
    using TOpenStore = std::function<std::unique_ptr<QSettings>()>;

    TKVViewQualityMenu(QWidget *parent, TOpenStore openStore, std::function<void(const QString &)> tell);

    // Automatic, Best and Fastest, in that order.
    QList<QAction *> qualityActions() const;

    // The kept quality; Automatic when none is kept or it is unknown.
    static TViewQuality StoredQuality(QSettings &store);
    static void StoreQuality(QSettings &store, TViewQuality quality);
    // Makes the kept quality the views' own: called at start, before the
    // first view is made.
    static void ApplyStoredQuality(QSettings &store);

private:
    void chosen(QAction *action);

    QActionGroup *m_group;
    TOpenStore m_openStore;
    std::function<void(const QString &)> m_tell;
};
