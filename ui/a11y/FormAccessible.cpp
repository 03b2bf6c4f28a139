#include "a11y/FormAccessible.h"

#include "windows/ObjectNames.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QWidget>

namespace {

QAccessibleInterface* formFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Any program's window too: Orca says nothing of the focus in what it does not take for an
    // active window.
    if (className == QLatin1String("TForm1") || className == QLatin1String("ProgramWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Only the form's own panels: other frames (the scroll box, the memo) have richer interfaces.
    if (className == QLatin1String("QFrame") &&
        widget->objectName().startsWith(names::kPanelPrefix))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (widget->objectName() == QLatin1String(names::kAnnouncement))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installFormAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(formFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
