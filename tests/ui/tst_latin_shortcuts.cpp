/*
 * Checks that shortcuts with a Latin letter work by the key's place when the layout yields
 * Cyrillic. One table feeds X key codes to latinKeyAt(); the other sends key events made by hand
 * to a window with three actions and compares the names of those that fired. The handler is
 * installed once on the application and serves every test, while the window, its actions and the
 * list of fired names are made anew before each row. The last test checks that a focused line edit
 * gets the shortcut before the window's action.
 */
#include "platform/LatinShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Qt's key codes of some Cyrillic capitals, and the XKB key codes of some keys.
constexpr int kEs = 0x0421; // С, on the C key in the Russian layout
constexpr int kPe = 0x041f; // П, on the G key
constexpr int kEm = 0x041c; // М, on the V key
constexpr quint32 kKeyC = 54, kKeyG = 42, kKeyV = 55, kKey1 = 10;

} // namespace

class TestLatinShortcuts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Installed on the application, not on a window, so it outlives the windows that init() and
    // cleanup() replace.
    void initTestCase() { installLatinShortcuts(*qApp); }
    void init();
    void cleanup() { m_window.reset(); }
    void keyPlaces_data();
    void keyPlaces();
    void shortcutsByPlace_data();
    void shortcutsByPlace();
    void focusedWidgetKeepsItsOwnShortcut();

private:
    // Builds the events by hand because a layout is imitated by two values that disagree: the
    // Cyrillic key and the native scan code of its place. QTest's key functions take no scan code.
    // sendEvent() delivers straight to the widget and returns when the event is handled, so
    // m_triggered can be compared at once.
    void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers, quint32 keycode) {
        const QString text(QChar(char16_t(key)).toLower());
        QKeyEvent down(QEvent::KeyPress, key, modifiers, keycode, 0, 0, text);
        QCoreApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, keycode, 0, 0, text);
        QCoreApplication::sendEvent(target, &up);
    }
    // Makes an action that notes its name when it fires. The lambda keeps only the pointer to the
    // name, so the name must outlive the action, as the string literals passed here do. The window
    // owns the action; the returned pointer lets the caller disable it.
    QAction* addAction(const char* name, QKeySequence key) {
        auto* action = new QAction(QLatin1String(name), m_window.get());
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, name] { m_triggered << name; });
        m_window->addAction(action);
        return action;
    }

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window, so it is valid only between init() and cleanup().
    QLineEdit* m_edit = nullptr;
    QStringList m_triggered;
};

// Starts from an empty list and a new window, so a row sees only what its own key press fired.
void TestLatinShortcuts::init() {
    m_triggered.clear();
    m_window = std::make_unique<QWidget>();
    m_edit = new QLineEdit(m_window.get());
    addAction("copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    addAction("go to", QKeySequence(Qt::CTRL | Qt::Key_G));
    addAction("disabled", QKeySequence(Qt::CTRL | Qt::Key_T))->setEnabled(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The focus goes to the window itself and not to the line edit, which has a Ctrl+C of its own.
    m_window->setFocus();
}

// Three runs of codes carry the 26 letters: 24 to 33, 38 to 46 and 52 to 58. The rows test the
// ends of the runs and the codes just outside, such as 23 and 34 around the top row, where 0
// stands for no letter.
void TestLatinShortcuts::keyPlaces_data() {
    QTest::addColumn<quint32>("keycode");
    QTest::addColumn<int>("latin");
    QTest::newRow("Q, first of the top row") << 24u << int(Qt::Key_Q);
    QTest::newRow("P, last of the top row") << 33u << int(Qt::Key_P);
    QTest::newRow("A, first of the middle row") << 38u << int(Qt::Key_A);
    QTest::newRow("L, last of the middle row") << 46u << int(Qt::Key_L);
    QTest::newRow("Z, first of the bottom row") << 52u << int(Qt::Key_Z);
    QTest::newRow("C") << kKeyC << int(Qt::Key_C);
    QTest::newRow("M, last of the bottom row") << 58u << int(Qt::Key_M);
    QTest::newRow("left of Q (Tab)") << 23u << 0;
    QTest::newRow("right of P (bracket)") << 34u << 0;
    QTest::newRow("right of L (semicolon)") << 47u << 0;
    QTest::newRow("right of M (comma)") << 59u << 0;
    QTest::newRow("digit 1") << kKey1 << 0;
    QTest::newRow("none") << 0u << 0;
}

void TestLatinShortcuts::keyPlaces() {
    QFETCH(quint32, keycode);
    QFETCH(int, latin);
    QCOMPARE(latinKeyAt(keycode), latin);
}

// Key and key code vary separately, so a row can break one condition at a time: a missing or extra
// modifier, a place without a letter, no code, or a key that is no letter.
void TestLatinShortcuts::shortcutsByPlace_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("keycode");
    QTest::addColumn<QStringList>("triggered");

    QTest::newRow("Ctrl+С on the C key")
        << kEs << int(Qt::ControlModifier) << kKeyC << QStringList{"copy"};
    QTest::newRow("Ctrl+П on the G key")
        << kPe << int(Qt::ControlModifier) << kKeyG << QStringList{"go to"};
    QTest::newRow("С alone") << kEs << int(Qt::NoModifier) << kKeyC << QStringList{};
    QTest::newRow("Shift+С") << kEs << int(Qt::ShiftModifier) << kKeyC << QStringList{};
    QTest::newRow("Ctrl+Shift+С: no such shortcut")
        << kEs << int(Qt::ControlModifier | Qt::ShiftModifier) << kKeyC << QStringList{};
    QTest::newRow("Ctrl+М: no such shortcut")
        << kEm << int(Qt::ControlModifier) << kKeyV << QStringList{};
    QTest::newRow("Ctrl on a key with no Latin letter")
        << kEs << int(Qt::ControlModifier) << kKey1 << QStringList{};
    QTest::newRow("no key code") << kEs << int(Qt::ControlModifier) << 0u << QStringList{};
    // Code 28 is four places after Q at 24, so it is T, and Ctrl+T belongs to the disabled action.
    // The place is recognised, yet nothing may fire.
    QTest::newRow("disabled action") << 0x0415 << int(Qt::ControlModifier) << 28u << QStringList{};
    // The code is that of the C key, but the key pressed is a digit, so the place alone must not
    // turn it into Ctrl+C.
    QTest::newRow("Ctrl+digit is not a letter")
        << int(Qt::Key_1) << int(Qt::ControlModifier) << kKeyC << QStringList{};
}

void TestLatinShortcuts::shortcutsByPlace() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, keycode);
    QFETCH(QStringList, triggered);
    press(m_window.get(), key, Qt::KeyboardModifiers(modifiers), keycode);
    QCOMPARE(m_triggered, triggered);
}

void TestLatinShortcuts::focusedWidgetKeepsItsOwnShortcut() {
    // A line edit with a selection takes Ctrl+C for itself, under any layout.
    m_edit->setText(QStringLiteral("own text"));
    m_edit->selectAll();
    m_edit->setFocus();
    // Emptied first, so the text found afterwards can only have come from this key press. The
    // empty m_triggered shows that the window's copy action did not fire as well.
    QGuiApplication::clipboard()->clear();
    press(m_edit, kEs, Qt::ControlModifier, kKeyC);
    QCOMPARE(m_triggered, QStringList{});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("own text"));
}

QTEST_MAIN(TestLatinShortcuts)
#include "tst_latin_shortcuts.moc"
