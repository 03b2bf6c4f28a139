#include "platform/LatinShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

// XKB key codes (the kernel's evdev codes + 8) of the three letter rows, left to right.
struct Row {
    quint32 first;
    const char* letters;
};
constexpr Row kRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

// A letter of a script other than Latin, as Qt's key code for it (the letter's upper case).
bool isOtherLetter(int key) {
    return key > 0xff && key < 0x10000 && QChar(char16_t(key)).isLetter();
}

bool contextAllows(const QAction* action, const QWidget* owner, const QWidget* focus) {
    switch (action->shortcutContext()) {
    case Qt::ApplicationShortcut:
    case Qt::WindowShortcut:
        return true;
    case Qt::WidgetWithChildrenShortcut:
        return owner == focus || owner->isAncestorOf(focus);
    case Qt::WidgetShortcut:
        return owner == focus;
    }
    return false;
}

// The enabled action of the focused widget's window that has this shortcut.
QAction* actionFor(QWidget* focus, const QKeySequence& sequence) {
    QWidget* window = focus->window();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* owner : widgets) {
        if (!owner->isVisible())
            continue;
        for (QAction* action : owner->actions())
            if (action->isEnabled() && action->shortcuts().contains(sequence) &&
                contextAllows(action, owner, focus))
                return action;
    }
    return nullptr;
}

class LatinShortcuts final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* press = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
        if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        if (!isOtherLetter(press->key()))
            return false;
        const int latin = latinKeyAt(press->nativeScanCode());
        auto* focus = qobject_cast<QWidget*>(watched);
        if (!latin || !focus)
            return false;
        const auto key = Qt::Key(latin);
        // The focused widget first, as Qt asks it before any shortcut.
        QKeyEvent override(QEvent::ShortcutOverride, key, modifiers);
        override.ignore();
        QCoreApplication::sendEvent(focus, &override);
        if (override.isAccepted()) {
            QKeyEvent latinPress(QEvent::KeyPress, key, modifiers);
            QCoreApplication::sendEvent(focus, &latinPress);
            return true;
        }
        if (QAction* action = actionFor(focus, QKeySequence(QKeyCombination(modifiers, key)))) {
            action->trigger();
            return true;
        }
        return false;
    }
};

} // namespace

int latinKeyAt(quint32 keycode) {
    for (const Row& row : kRows) {
        const auto length = static_cast<quint32>(qstrlen(row.letters));
        if (keycode >= row.first && keycode < row.first + length)
            return Qt::Key_A + (row.letters[keycode - row.first] - 'A');
    }
    return 0;
}

void installLatinShortcuts(QCoreApplication& app) {
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    app.installEventFilter(new LatinShortcuts(&app));
#else
    // There the key codes of shortcuts follow the US places already.
    Q_UNUSED(app);
#endif
}
