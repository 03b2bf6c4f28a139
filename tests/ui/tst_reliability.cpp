/*
 * Drives the sorting window through its buttons, keys and timer and checks that it stays in step
 * with its model. One test sends long random sequences of events, each from a fixed seed, and
 * compares window and model after every event. Another makes a draw or the clipboard fail inside
 * each kind of handler and expects one report and a run that can still be finished. The last
 * closes the window under an open error box. The error reporter is global, so cleanup() takes it
 * off after each test.
 */
#include "../support/FakeClipboards.h"
#include "../support/Fakes.h"
#include "ErrorReport.h"
#include "FormChecks.h"
#include "ProcessRandom.h"
#include "platform/Clipboard.h"
#include "platform/LatinShortcuts.h"
#include "platform/Look.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <random>
#include <vector>

namespace {

// The index ranges in randomEvents() are written out as 0 to 4 for this table and 0 to 5 for the
// next two, so a table that grows or shrinks needs its range changed there.
const char* const kButtons[] = {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"};
const Qt::Key kKeys[] = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_C, Qt::Key_Tab};
const Qt::KeyboardModifiers kModifiers[] = {
    Qt::NoModifier,      Qt::NoModifier,  Qt::ShiftModifier,
    Qt::ControlModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier};

// Fires the timer's signal by hand, so a step needs no real waiting and comes at a known point in
// the sequence.
void tick(TForm1& form) {
    QMetaObject::invokeMethod(form.findChild<QTimer*>("Timer1"), "timeout");
}

// Events in all, shared out over the seeds; the benchmark script asks for more.
constexpr int kSeeds = 20;
// An unset, non-numeric, zero or negative value falls back to 100000, which gives 5000 events a
// seed. The division drops the remainder: 50 asked for gives 2 for each of the 20 seeds, 40 in
// all.
int eventsPerSeed() {
    bool ok = false;
    const int total = qEnvironmentVariableIntValue("SELSORT_RANDOM_EVENTS", &ok);
    return (ok && total > 0 ? total : 100000) / kSeeds;
}

// A key of the C place or the V place under a Russian layout, as the X server reports it.
struct CyrillicKey {
    Qt::Key key;
    quint32 keycode;
};
const CyrillicKey kCyrillicKeys[] = {{Qt::Key(0x0421), 54}, {Qt::Key(0x041c), 55}};

} // namespace

class TestReliability : public QObject {
    Q_OBJECT

public:
    TestReliability() {
        applyLook(*qApp);
        installLatinShortcuts(*qApp);
    }

private Q_SLOTS:
    void cleanup() { setErrorReporter(nullptr); }
    void randomEvents_data();
    void randomEvents();
    void errorInEachKindOfHandler_data();
    void errorInEachKindOfHandler();
    void closingWithBoxOpen();
};

void TestReliability::randomEvents_data() {
    QTest::addColumn<std::uint32_t>("seed");
    std::uint32_t seed = 11;
    // The seeds are 11, 80, 563 and so on; unsigned arithmetic wraps round once they outgrow 32
    // bits, so the list is the same on every machine.
    for (int i = 0; i < kSeeds; ++i, seed = seed * 7 + 3)
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

void TestReliability::randomEvents() {
    QFETCH(std::uint32_t, seed);
    ProcessRandom random;
    // One seed fixes both the form's draws and, through chooser, the choice of events, so a
    // failing row can be run again event for event.
    random.seed(seed);
    auto clipboard = std::make_unique<RecordingClipboard>();
    // The form takes over the clipboard, so this plain pointer is kept to read the recorded texts
    // while the form is alive.
    RecordingClipboard* copies = clipboard.get();
    TForm1 form(nullptr, &random, std::move(clipboard));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    std::mt19937 chooser(seed);
    std::size_t expectedCopies = 0;
    QString last;
    const int count = eventsPerSeed();
    for (int i = 0; i < count; ++i) {
        // Eleven equal chances: 0 to 3 click a button, 4 to 7 press a key, 8 and 9 tick the timer,
        // and 10 sends a Cyrillic key. The choice ignores the window's state, so disabled buttons
        // are clicked and ticks come with no run under way.
        const int kind = std::uniform_int_distribution<int>(0, 10)(chooser);
        if (kind < 4) {
            const char* name = kButtons[std::uniform_int_distribution<int>(0, 4)(chooser)];
            QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
            last = QString("click %1").arg(name);
        } else if (kind < 8) {
            const Qt::Key key = kKeys[std::uniform_int_distribution<int>(0, 5)(chooser)];
            const Qt::KeyboardModifiers modifiers =
                kModifiers[std::uniform_int_distribution<int>(0, 5)(chooser)];
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            QTest::keyClick(target, key, modifiers);
            if (key == Qt::Key_C && modifiers == Qt::ControlModifier)
                ++expectedCopies;
            last = QString("key %1 with %2").arg(QKeySequence(key).toString()).arg(int(modifiers));
        } else if (kind < 10) {
            tick(form);
            last = "tick";
        } else {
            // Found by the key's place, as with a Russian-only layout.
            const CyrillicKey& key =
                kCyrillicKeys[std::uniform_int_distribution<int>(0, 1)(chooser)];
            const Qt::KeyboardModifiers modifiers =
                kModifiers[std::uniform_int_distribution<int>(0, 5)(chooser)];
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            // Built by hand because QTest::keyClick has no parameter for a native scan code, which
            // is where the key's place is carried.
            QKeyEvent press(QEvent::KeyPress, key.key, modifiers, key.keycode, 0, 0,
                            QString(QChar(char16_t(key.key)).toLower()));
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key.key, modifiers, key.keycode, 0, 0,
                              QString(QChar(char16_t(key.key)).toLower()));
            QCoreApplication::sendEvent(target, &release);
            // Place 54 with Ctrl alone counts as Ctrl+C although the key's own code is Cyrillic;
            // place 55 must copy nothing.
            if (key.keycode == 54 && modifiers == Qt::ControlModifier)
                ++expectedCopies;
            last = QString("key %1 at %2 with %3")
                       .arg(QChar(char16_t(key.key)))
                       .arg(key.keycode)
                       .arg(int(modifiers));
        }
        const QString why = mismatch(form);
        if (!why.isEmpty())
            QFAIL(qPrintable(
                QString("seed %1, after event %2 (%3): %4").arg(seed).arg(i + 1).arg(last, why)));
        QVERIFY(controlStateOf(form.demonstration().display().buttons) != ControlState::None);
    }
    QCOMPARE(copies->texts.size(), expectedCopies);
    // Each recorded copy is held against the listing as it stands at the end, so the listing's
    // text has to stay the same through the whole sequence.
    for (const QString& text : copies->texts)
        QCOMPARE(text, form.listingText());
}

void TestReliability::errorInEachKindOfHandler_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("click") << "click"
                           << "No random numbers today.";
    QTest::newRow("shortcut") << "shortcut"
                              << "No random numbers today.";
    QTest::newRow("tick") << "tick"
                          << "No random numbers today.";
    QTest::newRow("copy") << "copy"
                          << "Cannot open clipboard: Refused.";
}

void TestReliability::errorInEachKindOfHandler() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QStringList reports;
    // The reporter writes to a local list, which is declared before the form and so outlives it;
    // cleanup() removes the reporter even when a check ends the test early.
    setErrorReporter([&](const QString& text, const QString&) { reports << text; });
    // The copy row must get past its draws, since there the one expected report comes from the
    // clipboard.
    FailingDraws random(kind == u"copy" ? -1 : 1);
    TForm1 form(nullptr, &random, std::make_unique<ThrowingClipboard>("Refused"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto press = [&](const char* name) {
        QTest::mouseClick(form.findChild<QPushButton*>(name), Qt::LeftButton);
    };
    // Each way of reaching step 2, the first draw of the array.
    if (kind == u"click") {
        press("bbStart");
        press("bbNext");
        press("bbNext");
    } else if (kind == u"shortcut") {
        QTest::keyClick(&form, Qt::Key_F5);
        QTest::keyClick(&form, Qt::Key_F8);
        QTest::keyClick(&form, Qt::Key_F8);
    } else if (kind == u"tick") {
        press("bbAuto");
        tick(form);
        tick(form);
    } else {
        press("bbStart");
        QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(reports, QStringList{message});
    QVERIFY2(mismatch(form).isEmpty(), qPrintable(mismatch(form)));
    // The program goes on: the run can be driven to its end.
    for (int i = 0; i < 200 && form.demonstration().nextStep() != 0; ++i) {
        if (kind == u"tick")
            tick(form);
        else
            QTest::keyClick(&form, Qt::Key_F8);
    }
    // The loop's limit of 200 turns a run that never ends into a failed comparison here instead of
    // a hang.
    QCOMPARE(form.demonstration().nextStep(), 0);
    QCOMPARE(reports.size(), 1);
    QVERIFY(form.findChild<QPushButton*>("bbStart")->isEnabled());
}

void TestReliability::closingWithBoxOpen() {
    QPointer<QMessageBox> box;
    {
        auto form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // No reporter is set in this test, so reportError() takes its default way and shows a
        // message box; the text gains a full stop.
        reportError("Something went wrong");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w))
                box = b;
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), QString("Something went wrong."));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        form->close();
    }
    // The box went with its window, and nothing is left on screen.
    QVERIFY(!box);
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

QTEST_MAIN(TestReliability)
#include "tst_reliability.moc"
