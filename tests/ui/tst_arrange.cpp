#include "side/ArrangeWindows.h"
#include "side/Placement.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>

Q_DECLARE_METATYPE(QList<ArrangedSize>)

namespace {

// Frames as the program's side windows have them at scale 1: the size each opens at, and its least.
const ArrangedSize kTrace{{902, 551}, {420, 240}};
const ArrangedSize kQuestions{{422, 430}, {300, 260}};
const ArrangedSize kHelp{{562, 631}, {220, 160}};
const QSize kMain{804, 660};

QString text(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class TestArrange : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sideBySide_data();
    void sideBySide();
    void arrangesAndRestoresWhatIsOpen();
    void keyWorksFromASideWindow();
    void restoresWhatIsLeftAfterClosingAndOpening();
};

void TestArrange::sideBySide_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("main");
    QTest::addColumn<QList<ArrangedSize>>("sides");
    // Whether the area has room for every window apart, each at least its least size.
    QTest::addColumn<bool>("room");

    const QList<ArrangedSize> both{kTrace, kQuestions};
    const QList<ArrangedSize> all{kTrace, kQuestions, kHelp};
    // The main window laid out smaller where it does not fit at scale 1.
    QTest::newRow("640x480 none") << QRect(0, 0, 640, 480) << QSize(604, 478)
                                  << QList<ArrangedSize>{} << true;
    QTest::newRow("640x480 both") << QRect(0, 0, 640, 480) << QSize(604, 478) << both << false;
    QTest::newRow("800x600 questions")
        << QRect(0, 0, 800, 600) << QSize(712, 563) << QList<ArrangedSize>{kQuestions} << false;
    QTest::newRow("1024x600 both") << QRect(0, 0, 1024, 600) << QSize(712, 563) << both << false;
    QTest::newRow("1024x768 questions")
        << QRect(0, 0, 1024, 768) << kMain << QList<ArrangedSize>{kQuestions} << false;
    QTest::newRow("1024x768 help")
        << QRect(0, 0, 1024, 768) << kMain << QList<ArrangedSize>{kHelp} << true;
    QTest::newRow("1280x1024 trace")
        << QRect(0, 0, 1280, 1024) << kMain << QList<ArrangedSize>{kTrace} << true;
    QTest::newRow("1280x1024 both") << QRect(0, 0, 1280, 1024) << kMain << both << true;
    QTest::newRow("1280x1024 all") << QRect(0, 0, 1280, 1024) << kMain << all << true;
    QTest::newRow("1280x1024 panel at the top both")
        << QRect(0, 32, 1280, 992) << kMain << both << true;
    QTest::newRow("1366x768 both") << QRect(0, 0, 1366, 768) << kMain << both << true;
    QTest::newRow("1920x1080 all") << QRect(0, 0, 1920, 1080) << kMain << all << true;
    QTest::newRow("1920x1080 second screen all")
        << QRect(1920, 0, 1920, 1080) << kMain << all << true;
    QTest::newRow("3840x2160 all") << QRect(0, 0, 3840, 2160) << kMain << all << true;
}

void TestArrange::sideBySide() {
    QFETCH(QRect, available);
    QFETCH(QSize, main);
    QFETCH(QList<ArrangedSize>, sides);
    QFETCH(bool, room);

    const Arrangement arranged = arrangeSideBySide(available, main, sides);
    QCOMPARE(arranged.main, QRect(available.topLeft(), main));
    QCOMPARE(arranged.sides.size(), sides.size());
    QCOMPARE(arranged.apart, room);
    QList<QRect> all{arranged.main};
    for (int i = 0; i < sides.size(); ++i) {
        const QRect place = arranged.sides[i];
        QVERIFY2(available.contains(place), qPrintable(text(place)));
        // Never larger than it was, nor, where the area allows, smaller than it can be.
        QVERIFY2(place.width() <= std::max(sides[i].preferred.width(), sides[i].minimum.width()),
                 qPrintable(text(place)));
        QVERIFY2(place.height() <= std::max(sides[i].preferred.height(), sides[i].minimum.height()),
                 qPrintable(text(place)));
        QVERIFY2(place.width() >= std::min(sides[i].minimum.width(), available.width()),
                 qPrintable(text(place)));
        QVERIFY2(place.height() >= std::min(sides[i].minimum.height(), available.height()),
                 qPrintable(text(place)));
        all << place;
    }
    if (!room)
        return;
    for (int i = 0; i < all.size(); ++i)
        for (int j = i + 1; j < all.size(); ++j)
            QVERIFY2(!all[i].intersects(all[j]),
                     qPrintable(QStringLiteral("%1 and %2").arg(text(all[i]), text(all[j]))));
    // Where each fits whole beside the others, each keeps its size.
    if (QTest::currentDataTag() == QByteArray("3840x2160 all"))
        for (int i = 0; i < sides.size(); ++i)
            QCOMPARE(arranged.sides[i].size(), sides[i].preferred);
}

namespace {

struct Windows {
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    QWidget* trace = nullptr;
    QWidget* questions = nullptr;
    // A window of main's that was never placed as a side window: not arranged.
    QDialog* dialog = nullptr;
    ArrangeWindows* command = nullptr;

    Windows() {
        main->setFixedSize(400, 300);
        main->move(300, 200);
        main->show();
        trace = makeSide(500, 350);
        questions = makeSide(300, 280);
        dialog = new QDialog(main.get());
        dialog->resize(200, 100);
        dialog->move(10, 10);
        dialog->show();
        command = new ArrangeWindows(*main);
    }

    QWidget* makeSide(int w, int h) const {
        auto* window = new QWidget(main.get(), Qt::Window);
        window->resize(w, h);
        placeSideWindow(*window, *main);
        window->show();
        return window;
    }
};

QRect frame(const QWidget* w) {
    return w->frameGeometry();
}

} // namespace

void TestArrange::arrangesAndRestoresWhatIsOpen() {
    Windows w;
    QVERIFY(QTest::qWaitForWindowExposed(w.trace));
    QCOMPARE(ArrangeWindows::openSideWindows(*w.main), (QList<QWidget*>{w.trace, w.questions}));
    const QRect available = w.main->screen()->availableGeometry();
    const QList<QRect> before{frame(w.main.get()), frame(w.trace), frame(w.questions),
                              frame(w.dialog)};
    const Arrangement expected = arrangeSideBySide(
        available, w.main->frameGeometry().size(),
        {{frame(w.trace).size(), w.trace->minimumSizeHint().expandedTo(w.trace->minimumSize())},
         {frame(w.questions).size(),
          w.questions->minimumSizeHint().expandedTo(w.questions->minimumSize())}});

    w.command->action()->trigger();
    QVERIFY(w.command->arranged());
    QCOMPARE(frame(w.main.get()), expected.main);
    QCOMPARE(frame(w.trace), expected.sides[0]);
    QCOMPARE(frame(w.questions), expected.sides[1]);
    QCOMPARE(frame(w.dialog), before[3]);
    QVERIFY(frame(w.main.get()) != before[0]);

    w.command->action()->trigger();
    QVERIFY(!w.command->arranged());
    QCOMPARE(
        (QList<QRect>{frame(w.main.get()), frame(w.trace), frame(w.questions), frame(w.dialog)}),
        before);
}

void TestArrange::keyWorksFromASideWindow() {
    Windows w;
    w.trace->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.trace));
    const QRect before = frame(w.trace);
    QTest::keyClick(w.trace, Qt::Key_F11);
    QVERIFY(w.command->arranged());
    QVERIFY(frame(w.trace) != before);
    QTest::keyClick(w.trace, Qt::Key_F11);
    QVERIFY(!w.command->arranged());
    QCOMPARE(frame(w.trace), before);
}

void TestArrange::restoresWhatIsLeftAfterClosingAndOpening() {
    Windows w;
    w.questions->hide();
    const QRect traceBefore = frame(w.trace);
    const QRect questionsBefore = frame(w.questions);
    w.command->arrange();
    QCOMPARE(frame(w.questions), questionsBefore);
    w.questions->show();
    // Closed after arranging: put back for when it opens again.
    w.trace->close();
    const QRect questionsOpened = frame(w.questions);
    w.command->restore();
    QCOMPARE(frame(w.questions), questionsOpened);
    w.trace->show();
    QCOMPARE(frame(w.trace), traceBefore);
    // A window destroyed in between is simply gone.
    w.command->arrange();
    delete w.trace;
    w.command->restore();
    QVERIFY(!w.command->arranged());
}

QTEST_MAIN(TestArrange)
#include "tst_arrange.moc"
