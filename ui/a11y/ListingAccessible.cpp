/*
 * Presents the widget that holds the listing to assistive technology as a pane whose children are
 * the code lines in listing order. Qt calls the factory for a widget, and the interface it returns
 * finds the line labels by their object names.
 */
#include "a11y/ListingAccessible.h"

#include "Listing.h"
#include "windows/ObjectNames.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {

class ListingAccessible final : public QAccessibleWidget {
public:
    explicit ListingAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}

    int childCount() const override { return kListingLines; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kListingLines)
            return nullptr;
        auto* line =
            widget()->findChild<QLabel*>(names::listingLine(index + 1), Qt::FindDirectChildrenOnly);
        return line ? QAccessible::queryAccessibleInterface(line) : nullptr;
    }

    // The reverse of child(): the number after the name's first four characters, less one.
    // Anything that is not a line of this very widget gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object())
            return -1;
        const QString name = child->object()->objectName();
        if (!names::isListingLine(name) || child->object()->parent() != widget())
            return -1;
        bool ok = false;
        const int line = name.mid(4).toInt(&ok);
        return ok && line >= 1 && line <= kListingLines ? line - 1 : -1;
    }
};

QAccessibleInterface* listingFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->objectName() == names::kListingContent)
        return new ListingAccessible(widget);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void installListingAccessibility() {
    // A static initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(listingFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
