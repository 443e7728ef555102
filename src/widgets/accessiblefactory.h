#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

// Makes every widget of class TWidget (and of its subclasses: Qt asks the
// factories with each class name up the chain) answer a screen reader with
// a TInterface made on it. However often called, installed once.
template <typename TWidget, typename TInterface>
void InstallAccessibleInterface()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &className, QObject *object) -> QAccessibleInterface * {
            if (className == QLatin1String(TWidget::staticMetaObject.className()) && object
                && object->isWidgetType())
                return new TInterface(static_cast<QWidget *>(object));
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
