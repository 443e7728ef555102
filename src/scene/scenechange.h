#pragma once

#include <QObject>

// Every change to anything a view draws (a node, a mesh, a material, a light)
// bumps one counter and, once per turn of the event loop, emits changed().
// Views redraw on that signal only, so an idle scene costs no frames.
class TSceneChangeNotifier : public QObject
{
    Q_OBJECT
public:
    static TSceneChangeNotifier *instance();

    // Count of changes since start; a view compares it with the one it last drew.
    static quint64 revision();
    // Records a change; the signal follows later from the event loop, once
    // for any number of changes made in between.
    static void notify();

signals:
    void changed();

private:
    TSceneChangeNotifier() = default;
    void flush();
    bool m_pending = false;
};
