#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QString>

class QWidget;

// What a 3D view says to a screen reader: a name (where things are, in words)
// and a description (what is ahead). The program that owns the view fills it
// in; each change is sent on as an accessibility event, so a screen reader
// speaks it when the view has the focus.
class TViewWords : public QObject
{
    Q_OBJECT

public:
    // The words of `view`, made on first use and owned by it.
    static TViewWords *of(QWidget *view);
    // The words of `view` if it has any.
    static TViewWords *find(const QWidget *view);

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    // Changes the words; sends an event for each part that changed.
    void setWords(const QString &name, const QString &description);

signals:
    // The name or the description changed (and the events went out).
    void changed();

private:
    explicit TViewWords(QWidget *view);
    QWidget *m_view;
    QString m_name;
    QString m_description;
};

// The accessible element of a 3D view: a focusable canvas whose name and
// description are its TViewWords (its accessible name until it has words).
class TViewAccessible : public QAccessibleWidget
{
public:
    explicit TViewAccessible(QWidget *view);
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // The widgets over the picture (the focus frame, the reward), never the
    // GL window's container under them: a point on the picture is the canvas
    // itself unless a picture over it is shown there.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QList<QWidget *> parts() const;
};

// Makes every TGLView (and subclass) answer with a TViewAccessible. Once per
// program, before the first view is shown.
void InstallViewAccessibility();
