/*
 * Steps the hand-made demonstration and the Pascal machine side by side over the same listing and
 * the same dealt numbers. After each click and its matching machine step the line, the cells, the
 * three variables and the marks must agree; at the end the machine's output, adjusted for the
 * window's own lines, must equal the memo. The order matters: startClick performs the first step,
 * the machine follows, and nextClick comes only after the comparison.
 */
#include "../support/Fakes.h"
#include "Demonstration.h"
#include "Listing.h"
#include "Machine.h"

#include <QTest>

#include <string>
#include <vector>

namespace {

// The built-in listing as a program: line for line, with the semicolon line 16 lacks, without
// which no Pascal compiler takes it.
std::string listingProgram(bool repaired) {
    std::string text;
    // The listing counts its lines from 1, so the program's line numbers are the listing's own.
    for (int i = 1; i <= kListingLines; ++i) {
        text += listing()[i].text;
        if (repaired && i == 16)
            text += ';';
        text += '\n';
    }
    return text;
}

// Both overloads map their own enum to the same three signs, so that marks of the two sides can be
// compared as strings.
char markOf(Mark mark) {
    return mark == Mark::Assigned ? '*' : mark == Mark::Read ? 'o' : '.';
}

char markOf(pascal::Mark mark) {
    return mark == pascal::Mark::Assigned ? '*' : mark == pascal::Mark::Read ? 'o' : '.';
}

} // namespace

class TestPascalListing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listingAsWrittenNeedsItsSemicolon();
    void sameStepsAsTheDemonstration();
};

void TestPascalListing::listingAsWrittenNeedsItsSemicolon() {
    const pascal::Checking checking = pascal::check(listingProgram(false));
    QCOMPARE(checking.errors.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(checking.errors[0].english()),
             QStringLiteral("expected ';' but found 'm'"));
    QCOMPARE(checking.errors[0].line, 17);
    QCOMPARE(checking.errors[0].column, 11);
}

void TestPascalListing::sameStepsAsTheDemonstration() {
    const pascal::Checking checking = pascal::check(listingProgram(true));
    QVERIFY(checking.ok());
    // Declaration order: m[1..5] in slots 0..4, then x, y, temp.
    const int x = 5;
    const int y = 6;
    const int temp = 7;
    // Five cells with four possible draws each make 4 * 4 * 4 * 4 * 4 = 1024 arrays.
    for (int n = 0; n < 1024; ++n) {
        const std::vector<int> array = arrayNumber(n);
        FakeTimer timer;
        ScriptedRandom random;
        random.deal(array);
        Demonstration demonstration(timer, random);
        demonstration.formCreate();
        std::size_t dealt = 0;
        // The machine is fed from the same array as the demonstration. Taking 2 off turns a cell's
        // value into the draw behind it: 5 comes from a draw of 3. A sixth draw would throw from
        // at().
        pascal::Machine machine(checking.program, {}, [&](int range) {
            if (range != 4)
                throw std::logic_error("the listing draws random(4) only");
            return array.at(dealt++) - 2;
        });
        int statements = 0;
        demonstration.startClick();
        while (true) {
            ++statements;
            const QByteArray where =
                QStringLiteral("array %1, statement %2").arg(n).arg(statements).toUtf8();
            // The machine must not end before the demonstration does.
            QVERIFY2(!machine.finished(), where.constData());
            const pascal::Step step = machine.step();
            QVERIFY2(!step.error, where.constData());
            const int line = Demonstration::lineOfStep(demonstration.lastStep());
            // The demonstration's last step highlights no line; it is the program's "end.".
            QCOMPARE(step.line, line == 0 ? kListingLines : line);
            const auto& m = demonstration.array();
            for (int i = 1; i <= kCells; ++i)
                QCOMPARE(machine.value(i - 1), m[i]);
            QCOMPARE(machine.value(x), demonstration.valueX());
            QCOMPARE(machine.value(y), demonstration.valueY());
            QCOMPARE(machine.value(temp), demonstration.valueTemp());
            // Leaves before the marks are compared, so the closing step is checked by line and
            // values only.
            if (demonstration.lastStep() == kLastStep)
                break;
            // The marks the window colours, for the cells and the three boxes.
            const DisplayState& d = demonstration.display();
            std::string shown;
            std::string marked;
            for (int i = 1; i <= kCells; ++i) {
                shown += markOf(d.mm[i].mark);
                marked += markOf(step.markOf(i - 1));
            }
            for (const Box* box : {&d.xx, &d.yy, &d.lTemp})
                shown += markOf(box->mark);
            for (const int slot : {x, y, temp})
                marked += markOf(step.markOf(slot));
            if (shown != marked)
                QFAIL(qPrintable(QStringLiteral("%1: the window shows %2, the step marks %3")
                                     .arg(QString::fromUtf8(where), QString::fromStdString(shown),
                                          QString::fromStdString(marked))));
            demonstration.nextClick();
        }
        QVERIFY(machine.finished());
        QVERIFY(!machine.error());
        // Each dealt number was drawn, and none twice.
        QCOMPARE(std::size_t(machine.state().draws), array.size());
        // The screens differ by the window's own: the empty line before the last loop's output,
        // and the end message.
        std::string expected = machine.output();
        const std::size_t end = expected.find('\n');
        QVERIFY(end != std::string::npos);
        // Only the first line end is replaced: "a\nb" becomes "a\r\n\r\nb", and the end message
        // follows on a line of its own.
        expected.replace(end, 1, "\r\n\r\n");
        expected += "\r\n" + std::string(kEndMessage) + "\r\n";
        QCOMPARE(demonstration.display().Memo1.text(), expected);
    }
}

QTEST_GUILESS_MAIN(TestPascalListing)
#include "tst_pascallisting.moc"
