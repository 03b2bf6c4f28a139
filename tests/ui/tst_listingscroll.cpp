/*
 * Checks scrolling of the program listing by keys and the option that keeps the current line in
 * view. The window is opened anew for each row with a fixed array, and keys are sent to whatever
 * has the focus. Results are read from the scroll bar's value and from the geometry of the line
 * labels, with the current line recognised by its yellow background. Following is toggled by
 * Ctrl+L and starts switched off, so the two tests at the end differ in whether they turn it on
 * before stepping through the run.
 */
#include "WindowFixture.h"
#include "kit/ListingScroll.h"
#include "platform/Look.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Lets a row of the key table hold a whole sequence of presses.
Q_DECLARE_METATYPE(QList<QKeySequence>)

class TestListingScroll : public QObject, private WindowFixture<TForm1> {
    Q_OBJECT

public:
    // The look and the fonts are set before init() opens the first window, so the listing has its
    // final measures when it is scrolled.
    TestListingScroll() {
        applyLook(*qApp);
        registerFonts();
    }

private Q_SLOTS:
    void init();
    void cleanup() { m_form.reset(); }
    void actionsForMenus();
    void keys_data();
    void keys();
    void followingKeepsTheCurrentLineInView();
    void notFollowingLeavesTheListingAlone();

private:
    QScrollBar* bar() const {
        return m_form->findChild<QScrollArea*>("ScrollBox1")->verticalScrollBar();
    }
    // Whether listing line n is wholly inside the listing's viewport.
    bool inView(int n) const {
        const QWidget* viewport = m_form->findChild<QScrollArea*>("ScrollBox1")->viewport();
        const QLabel* line = m_form->codem[n];
        const QRect where(line->mapTo(viewport, QPoint(0, 0)), line->size());
        return viewport->rect().contains(where);
    }
    // Gives the number of the first yellow line, or 0 when none is highlighted, as before a run.
    // Lines count from 1, as codem does.
    int highlighted() const {
        for (int i = 1; i <= kListingLines; ++i)
            if (m_form->codem[i]->palette().color(QPalette::Window) == QColor(Qt::yellow))
                return i;
        return 0;
    }
    // A key as a user presses it: to whatever has the focus.
    void press(QKeySequence key) {
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget()
                                                       : static_cast<QWidget*>(m_form.get()),
                           key);
    }
};

void TestListingScroll::init() {
    QVERIFY(openWindow({{3, 5, 2, 4, 4}}));
    // Without a range to scroll, checks such as "stays at 0" would pass with nothing tested.
    QVERIFY(bar()->maximum() > 0);
}

// The order of the list is part of what is checked: up, down, top, end, and follow last. The
// actions must also belong to the form, since a window shortcut works only for an action added to
// a widget.
void TestListingScroll::actionsForMenus() {
    const QList<QAction*>& actions = m_form->listingScroll()->actions();
    const QList<QKeySequence> keys = {
        QKeySequence(Qt::CTRL | Qt::Key_Up), QKeySequence(Qt::CTRL | Qt::Key_Down),
        QKeySequence(Qt::CTRL | Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_End),
        QKeySequence(Qt::CTRL | Qt::Key_L)};
    QCOMPARE(actions.size(), keys.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->shortcut(), keys[i]);
        QCOMPARE(actions[i]->shortcutContext(), Qt::WindowShortcut);
        QVERIFY(!actions[i]->text().isEmpty());
        QVERIFY(m_form->actions().contains(actions[i]));
    }
    QAction* follow = m_form->listingScroll()->followAction();
    QCOMPARE(follow, actions.last());
    QCOMPARE(follow->text(), QString("Follow the current line"));
    QVERIFY(follow->isCheckable());
    QVERIFY(!follow->isChecked());
}

void TestListingScroll::keys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<QString>("where"); // top, end, or line: one line's step down

    const QKeySequence up(Qt::CTRL | Qt::Key_Up), down(Qt::CTRL | Qt::Key_Down),
        home(Qt::CTRL | Qt::Key_Home), end(Qt::CTRL | Qt::Key_End);
    // Every sequence runs once from the screen and once from a button. The screen is a text
    // control that scrolls by itself, so it could take these keys before the listing gets them.
    for (const char* focus : {"Memo1", "bbStart"}) {
        const auto row = [focus](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString("%1, %2").arg(focus, name))) << focus;
        };
        row("down") << QList<QKeySequence>{down} << "line";
        row("down, down, up") << QList<QKeySequence>{down, down, up} << "line";
        row("up at the top") << QList<QKeySequence>{up} << "top";
        // A press moves about 29 pixels, and the listing is only some 60 pixels taller than its
        // box. The third press already meets the end, and the fourth must change nothing.
        row("down past the end") << QList<QKeySequence>{down, down, down, down} << "end";
        row("end") << QList<QKeySequence>{end} << "end";
        row("end, home") << QList<QKeySequence>{end, home} << "top";
    }
}

void TestListingScroll::keys() {
    QFETCH(QString, focus);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(QString, where);
    m_form->findChild<QWidget*>(focus)->setFocus();
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    for (const QKeySequence& key : keys)
        press(key);
    if (where == "top") {
        QCOMPARE(bar()->value(), 0);
        QVERIFY(inView(1));
    } else if (where == "end") {
        QCOMPARE(bar()->value(), bar()->maximum());
        QVERIFY(inView(22));
    } else {
        // A line's step: line 2 now starts where line 1 did.
        QVERIFY2(qAbs(bar()->value() - 29) <= 1, qPrintable(QString::number(bar()->value())));
    }
    // Scrolling moves no focus and changes nothing else.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // The last step is -1 until a run starts, so this shows that no key began one.
    QCOMPARE(m_form->demonstration().lastStep(), -1);
}

void TestListingScroll::followingKeepsTheCurrentLineInView() {
    press(QKeySequence(Qt::CTRL | Qt::Key_L));
    QVERIFY(m_form->listingScroll()->followAction()->isChecked());
    press(QKeySequence(Qt::Key_F5));
    QList<int> lines;
    bool backToTheTop = false;
    // The run ends when Next is switched off; the limit of 200 lines stops the loop if that does
    // not happen.
    while (m_form->demonstration().display().buttons.bbNext && lines.size() < 200) {
        const int line = highlighted();
        QVERIFY(line > 0);
        QVERIFY2(inView(line),
                 qPrintable(QString("line %1, scrolled to %2").arg(line).arg(bar()->value())));
        // Just enough: back to the top only for a line out of view there.
        if (!lines.isEmpty() && bar()->value() == 0 && lines.last() >= 20)
            backToTheTop = true;
        lines << line;
        press(QKeySequence(Qt::Key_F8));
    }
    QVERIFY(lines.contains(21));
    QVERIFY(!backToTheTop);
    QVERIFY(bar()->value() > 0);
}

void TestListingScroll::notFollowingLeavesTheListingAlone() {
    press(QKeySequence(Qt::Key_F5));
    while (highlighted() != 21 && m_form->demonstration().display().buttons.bbNext)
        press(QKeySequence(Qt::Key_F8));
    QCOMPARE(highlighted(), 21);
    QCOMPARE(bar()->value(), 0);
    QVERIFY(!inView(21));
    // Turned on, following brings the highlighted line into view at once.
    press(QKeySequence(Qt::CTRL | Qt::Key_L));
    QVERIFY(inView(21));
    // Turned off, it leaves the listing where the user puts it.
    press(QKeySequence(Qt::CTRL | Qt::Key_L));
    QVERIFY(!m_form->listingScroll()->followAction()->isChecked());
    press(QKeySequence(Qt::CTRL | Qt::Key_Home));
    // The rest of the run passes through lines out of view again, and the position must still not
    // move.
    while (m_form->demonstration().display().buttons.bbNext) {
        press(QKeySequence(Qt::Key_F8));
        QCOMPARE(bar()->value(), 0);
    }
}

QTEST_MAIN(TestListingScroll)
#include "tst_listingscroll.moc"
