#include "../support/Fakes.h"
#include "Demonstration.h"

#include <QTest>

#include <array>
#include <string>

namespace {

// One row per DoNextStep of the run. After each text a sign names its mark:
// . none (clInfoBk), * assigned (clYellow), o read (clLightOrange), # anything else. Boxes are xx,
// yy, lTemp. On the screen "|" stands for CR LF, so that a row fits on a line.
struct Row {
    int step;
    int line;
    const char* cells;
    const char* boxes;
    const char* screen;
    char controls;
};

// Derived by hand for the dealt array 2 2 2 3 2: one exchange, of cell 4 with cell 5.
constexpr std::array<Row, 68> kTrace{{
    // Fill: the cell texts stay "?!" until each is assigned.
    {0, 6, "?!. ?!. ?!. ?!. ?!.", "?!. ?!. ?!.", "", 'M'},
    {1, 7, "?!. ?!. ?!. ?!. ?!.", "1* ?!. ?!.", "", 'M'},
    {2, 8, "2* ?!. ?!. ?!. ?!.", "1. ?!. ?!.", "", 'M'},
    {3, 7, "2. ?!. ?!. ?!. ?!.", "2* ?!. ?!.", "", 'M'},
    {2, 8, "2. 2* ?!. ?!. ?!.", "2. ?!. ?!.", "", 'M'},
    {3, 7, "2. 2. ?!. ?!. ?!.", "3* ?!. ?!.", "", 'M'},
    {2, 8, "2. 2. 2* ?!. ?!.", "3. ?!. ?!.", "", 'M'},
    {3, 7, "2. 2. 2. ?!. ?!.", "4* ?!. ?!.", "", 'M'},
    {2, 8, "2. 2. 2. 3* ?!.", "4. ?!. ?!.", "", 'M'},
    {3, 7, "2. 2. 2. 3. ?!.", "5* ?!. ?!.", "", 'M'},
    {2, 8, "2. 2. 2. 3. 2*", "5. ?!. ?!.", "", 'M'},
    {3, 7, "2. 2. 2. 3. 2.", "6* ?!. ?!.", "", 'M'},
    // First print.
    {4, 9, "2. 2. 2. 3. 2.", "1* ?!. ?!.", "", 'M'},
    {5, 10, "2o 2. 2. 3. 2.", "1. ?!. ?!.", "    2", 'M'},
    {6, 9, "2. 2. 2. 3. 2.", "2* ?!. ?!.", "    2", 'M'},
    {5, 10, "2. 2o 2. 3. 2.", "2. ?!. ?!.", "    2    2", 'M'},
    {6, 9, "2. 2. 2. 3. 2.", "3* ?!. ?!.", "    2    2", 'M'},
    {5, 10, "2. 2. 2o 3. 2.", "3. ?!. ?!.", "    2    2    2", 'M'},
    {6, 9, "2. 2. 2. 3. 2.", "4* ?!. ?!.", "    2    2    2", 'M'},
    {5, 10, "2. 2. 2. 3o 2.", "4. ?!. ?!.", "    2    2    2    3", 'M'},
    {6, 9, "2. 2. 2. 3. 2.", "5* ?!. ?!.", "    2    2    2    3", 'M'},
    {5, 10, "2. 2. 2. 3. 2o", "5. ?!. ?!.", "    2    2    2    3    2", 'M'},
    {6, 9, "2. 2. 2. 3. 2.", "6* ?!. ?!.", "    2    2    2    3    2", 'M'},
    // writeln on an unterminated line ends it and adds an empty one.
    {7, 11, "2. 2. 2. 3. 2.", "6. ?!. ?!.", "    2    2    2    3    2||", 'M'},
    // Sort, x = 1: no comparison succeeds.
    {8, 12, "2. 2. 2. 3. 2.", "1* ?!. ?!.", "    2    2    2    3    2||", 'M'},
    {9, 13, "2. 2. 2. 3. 2.", "1o 2* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2o 2o 2. 3. 2.", "1. 2. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "1. 3* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2o 2. 2o 3. 2.", "1. 3. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "1. 4* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2o 2. 2. 3o 2.", "1. 4. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "1. 5* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2o 2. 2. 3. 2o", "1. 5. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "1. 6* ?!.", "    2    2    2    3    2||", 'M'},
    // x = 2: yy keeps the 6 the inner loop ended on until step 9 sets it again.
    {15, 12, "2. 2. 2. 3. 2.", "2* 6. ?!.", "    2    2    2    3    2||", 'M'},
    {9, 13, "2. 2. 2. 3. 2.", "2o 3* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2. 2o 2o 3. 2.", "2. 3. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "2. 4* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2. 2o 2. 3o 2.", "2. 4. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "2. 5* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2. 2o 2. 3. 2o", "2. 5. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "2. 6* ?!.", "    2    2    2    3    2||", 'M'},
    // x = 3.
    {15, 12, "2. 2. 2. 3. 2.", "3* 6. ?!.", "    2    2    2    3    2||", 'M'},
    {9, 13, "2. 2. 2. 3. 2.", "3o 4* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2. 2. 2o 3o 2.", "3. 4. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "3. 5* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2. 2. 2o 3. 2o", "3. 5. ?!.", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 3. 2.", "3. 6* ?!.", "    2    2    2    3    2||", 'M'},
    // x = 4: 3 > 2, the one exchange.
    {15, 12, "2. 2. 2. 3. 2.", "4* 6. ?!.", "    2    2    2    3    2||", 'M'},
    {9, 13, "2. 2. 2. 3. 2.", "4o 5* ?!.", "    2    2    2    3    2||", 'M'},
    {10, 14, "2. 2. 2. 3o 2o", "4. 5. ?!.", "    2    2    2    3    2||", 'M'},
    {11, 16, "2. 2. 2. 3o 2.", "4. 5. 3*", "    2    2    2    3    2||", 'M'},
    {12, 17, "2. 2. 2. 2* 2o", "4. 5. 3.", "    2    2    2    3    2||", 'M'},
    {13, 18, "2. 2. 2. 2. 3*", "4. 5. 3o", "    2    2    2    3    2||", 'M'},
    {14, 13, "2. 2. 2. 2. 3.", "4. 6* 3.", "    2    2    2    3    2||", 'M'},
    {15, 12, "2. 2. 2. 2. 3.", "5* 6. 3.", "    2    2    2    3    2||", 'M'},
    // Second print: writeln on a terminated line only adds a line break; writes then go before it.
    {16, 20, "2. 2. 2. 2. 3.", "1* 6. 3.", "    2    2    2    3    2|||", 'M'},
    {17, 21, "2o 2. 2. 2. 3.", "1. 6. 3.", "    2    2    2    3    2||    2|", 'M'},
    {18, 20, "2. 2. 2. 2. 3.", "2* 6. 3.", "    2    2    2    3    2||    2|", 'M'},
    {17, 21, "2. 2o 2. 2. 3.", "2. 6. 3.", "    2    2    2    3    2||    2    2|", 'M'},
    {18, 20, "2. 2. 2. 2. 3.", "3* 6. 3.", "    2    2    2    3    2||    2    2|", 'M'},
    {17, 21, "2. 2. 2o 2. 3.", "3. 6. 3.", "    2    2    2    3    2||    2    2    2|", 'M'},
    {18, 20, "2. 2. 2. 2. 3.", "4* 6. 3.", "    2    2    2    3    2||    2    2    2|", 'M'},
    {17, 21, "2. 2. 2. 2o 3.", "4. 6. 3.", "    2    2    2    3    2||    2    2    2    2|", 'M'},
    {18, 20, "2. 2. 2. 2. 3.", "5* 6. 3.", "    2    2    2    3    2||    2    2    2    2|", 'M'},
    {17, 21, "2. 2. 2. 2. 3o", "5. 6. 3.", "    2    2    2    3    2||    2    2    2    2    3|",
     'M'},
    {18, 20, "2. 2. 2. 2. 3.", "6* 6. 3.", "    2    2    2    3    2||    2    2    2    2    3|",
     'M'},
    // The reset.
    {19, 0, "?!. ?!. ?!. ?!. ?!.", "?!. ?!. ?!.",
     "    2    2    2    3    2||    2    2    2    2    3|Программа закончена...|", 'I'},
}};

char mark(Mark m) {
    switch (m) {
    case Mark::None:
        return '.';
    case Mark::Assigned:
        return '*';
    case Mark::Read:
        return 'o';
    }
    return '#';
}

std::string boxText(const Box& box) {
    return box.text + mark(box.mark);
}

QByteArray cellsOf(const DisplayState& d) {
    std::string text;
    for (const Box& cell : d.mm)
        text += (text.empty() ? "" : " ") + boxText(cell);
    return QByteArray::fromStdString(text);
}

QByteArray boxesOf(const DisplayState& d) {
    return QByteArray::fromStdString(boxText(d.xx) + " " + boxText(d.yy) + " " + boxText(d.lTemp));
}

// The yellow line, 0 for none, -1 when the listing is coloured any other way than one yellow
// line or none among white ones.
int lineOf(const DisplayState& d) {
    int yellow = 0;
    for (int i = 1; i <= kListingLines; ++i) {
        const Mark m = d.codem[i].mark;
        if (m == Mark::Assigned) {
            if (yellow != 0)
                return -1;
            yellow = i;
        } else if (m != Mark::None) {
            return -1;
        }
    }
    return yellow;
}

// CR LF as "|"; a lone CR or LF, or a real "|", is spelt out so that it cannot pass for one.
QByteArray screenOf(const DisplayState& d) {
    const std::string& text = d.Memo1.text();
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            shown += '|';
            ++i;
        } else if (text[i] == '\r') {
            shown += "<CR>";
        } else if (text[i] == '\n') {
            shown += "<LF>";
        } else if (text[i] == '|') {
            shown += "<|>";
        } else {
            shown += text[i];
        }
    }
    return QByteArray::fromStdString(shown);
}

char controlsOf(const DisplayState& d) {
    switch (controlStateOf(d.buttons)) {
    case ControlState::Idle:
        return 'I';
    case ControlState::Manual:
        return 'M';
    case ControlState::Automatic:
        return 'A';
    case ControlState::None:
        break;
    }
    return 'N';
}

struct Fixture {
    FakeTimer timer;
    ScriptedRandom random;
    Demonstration demo{timer, random};
    Fixture() {
        random.deal({2, 2, 2, 3, 2});
        demo.formCreate();
    }
};

} // namespace

class TestTrace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beforeStart();
    void trace_data();
    void trace();
    void wholeRun();
};

void TestTrace::beforeStart() {
    Fixture f;
    const DisplayState& d = f.demo.display();
    QCOMPARE(f.demo.lastStep(), -1);
    QCOMPARE(lineOf(d), 0);
    QCOMPARE(cellsOf(d), QByteArray("?!. ?!. ?!. ?!. ?!."));
    QCOMPARE(boxesOf(d), QByteArray("?!. ?!. ?!."));
    QCOMPARE(screenOf(d), QByteArray(""));
    QCOMPARE(controlsOf(d), 'I');
}

void TestTrace::trace_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(kTrace.size()); ++i) {
        const Row& row = kTrace[std::size_t(i)];
        QTest::addRow("%02d step %d line %d", i, row.step, row.line) << i;
    }
}

// Replays the run from the start up to the row, so each row passes or fails on its own.
void TestTrace::trace() {
    QFETCH(int, index);
    const Row& row = kTrace[std::size_t(index)];
    const int following =
        std::size_t(index) + 1 < kTrace.size() ? kTrace[std::size_t(index) + 1].step : 0;
    Fixture f;
    f.demo.startClick();
    for (int i = 0; i < index; ++i)
        f.demo.nextClick();
    const DisplayState& d = f.demo.display();
    QCOMPARE(f.demo.lastStep(), row.step);
    QCOMPARE(lineOf(d), row.line);
    QCOMPARE(cellsOf(d), QByteArray(row.cells));
    QCOMPARE(boxesOf(d), QByteArray(row.boxes));
    QCOMPARE(screenOf(d), QByteArray(row.screen));
    QCOMPARE(controlsOf(d), row.controls);
    QCOMPARE(f.demo.nextStep(), following);
}

void TestTrace::wholeRun() {
    Fixture f;
    f.demo.startClick();
    int calls = 1;
    QCOMPARE(f.demo.lastStep(), kTrace[0].step);
    while (f.demo.nextStep() != 0 && calls < 1000) {
        f.demo.nextClick();
        QVERIFY2(std::size_t(calls) < kTrace.size(), "the run goes on past the table");
        QVERIFY2(f.demo.lastStep() == kTrace[std::size_t(calls)].step, QByteArray::number(calls));
        ++calls;
    }
    QCOMPARE(calls, 68);
    QCOMPARE(f.demo.lastStep(), kLastStep);
    QCOMPARE(f.demo.nextStep(), 0);
    QCOMPARE(controlStateOf(f.demo.display().buttons), ControlState::Idle);
    QVERIFY(!f.timer.enabled);
    // Exactly the five dealt values were drawn.
    QVERIFY(f.random.values.empty());
}

QTEST_APPLESS_MAIN(TestTrace)
#include "tst_trace.moc"
