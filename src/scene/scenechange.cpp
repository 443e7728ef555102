/*
 * Counts scene changes at once but folds their signals into one queued call.
 */
#include "scenechange.h"

#include <QMetaObject>

namespace {
quint64 g_revision = 1;
}

TSceneChangeNotifier *TSceneChangeNotifier::instance()
{
    // Never destroyed: nodes may change after the application object is gone.
    static TSceneChangeNotifier *notifier = new TSceneChangeNotifier;
    return notifier;
}

quint64 TSceneChangeNotifier::revision()
{
    return g_revision;
}

void TSceneChangeNotifier::notify()
{
    ++g_revision;
    TSceneChangeNotifier *n = instance();
    if (n->m_pending)
        return;
    n->m_pending = true;
    QMetaObject::invokeMethod(n, &TSceneChangeNotifier::flush, Qt::QueuedConnection);
}

void TSceneChangeNotifier::flush()
{
    // Cleared before the signal goes out, so that a change made by a slot of changed() queues
    // another flush.
    m_pending = false;
    emit changed();
}
