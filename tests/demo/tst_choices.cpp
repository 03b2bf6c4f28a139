/*
 * Checks the choices a user can make: preset or typed arrays, the pace and the scale. The first
 * four pairs of slots compare plain functions with tables. The last slots drive a Session by its
 * clicks, with a fake timer and a scripted generator, and read the run's record to see which
 * values the sort was given. A chosen array takes effect at the next run and stays in force until
 * chooseArray(std::nullopt) returns to random dealing.
 */
#include "../support/Fakes.h"
#include "Choices.h"
#include "Session.h"

#include <QTest>

#include <algorithm>
#include <optional>

Q_DECLARE_METATYPE(FiveValues)
Q_DECLARE_METATYPE(Preset)
Q_DECLARE_METATYPE(ArrayText::Problem)
Q_DECLARE_METATYPE(ScaleText::Problem)

namespace {

std::vector<int> toVector(const FiveValues& values) {
    return {values.begin(), values.end()};
}

// Runs a whole run by hand; returns the cells' values as the sort found them and the statements.
std::pair<std::vector<int>, int> wholeRun(Session& session) {
    // The first click starts a new run and the later ones take it to its end, so the record read
    // afterwards belongs to this run alone. Its size is the number of statements.
    session.startClick();
    while (!session.ended())
        session.nextClick();
    return {session.record().dealt, session.record().size()};
}

} // namespace

class TestChoices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void presets_data();
    void presets();
    void arrayText_data();
    void arrayText();
    void paces_data();
    void paces();
    void scaleText_data();
    void scaleText();
    void runDealsTheChosenArray_data();
    void runDealsTheChosenArray();
    void choiceLeavesTheRunInProgress();
};

// The sort compares 4+3+2+1 = 10 pairs of cells, yet 9 exchanges is the most: ten would need five
// different values, and the cells hold only 2 to 5.
void TestChoices::presets_data() {
    QTest::addColumn<Preset>("preset");
    QTest::addColumn<int>("exchanges");
    QTest::newRow("sorted") << Preset::Sorted << 0;
    QTest::newRow("reversed") << Preset::Reversed << 8;
    QTest::newRow("all equal") << Preset::AllEqual << 0;
    QTest::newRow("a single exchange") << Preset::SingleExchange << 1;
    QTest::newRow("worst case") << Preset::WorstCase << 9;
}

void TestChoices::presets() {
    QFETCH(Preset, preset);
    QFETCH(int, exchanges);
    const auto values = presetValues(preset);
    QVERIFY(values);
    QVERIFY(std::all_of(values->begin(), values->end(), isDealable));
    QCOMPARE(exchangesOf(*values), exchanges);
    if (preset == Preset::Sorted)
        QVERIFY(std::is_sorted(values->begin(), values->end()));
    if (preset == Preset::Reversed)
        QVERIFY(std::is_sorted(values->rbegin(), values->rend()));
    if (preset == Preset::AllEqual)
        QCOMPARE(std::count(values->begin(), values->end(), values->front()), 5);
    // No array needs more exchanges than the worst case.
    if (preset == Preset::WorstCase)
        for (int n = 0; n < 1024; ++n) {
            // Five cells with four possible values give 4^5 = 1024 arrays, which is the loop's
            // bound.
            const auto a = arrayNumber(n);
            QVERIFY(exchangesOf({a[0], a[1], a[2], a[3], a[4]}) <= exchanges);
        }
}

void TestChoices::arrayText_data() {
    using P = ArrayText::Problem;
    QTest::addColumn<QString>("text");
    QTest::addColumn<P>("problem");
    QTest::addColumn<FiveValues>("values");
    QTest::newRow("plain") << "5,4,3,2,2" << P::None << FiveValues{5, 4, 3, 2, 2};
    QTest::newRow("spaces") << " 2, 3 ,4,5 , 5 " << P::None << FiveValues{2, 3, 4, 5, 5};
    QTest::newRow("empty") << "" << P::Empty << FiveValues{};
    QTest::newRow("blank") << "  " << P::Empty << FiveValues{};
    QTest::newRow("letter") << "5,4,x,2,2" << P::NotANumber << FiveValues{};
    // Two things are wrong here, and the letter is reported before the count.
    QTest::newRow("three values, one a letter") << "5,4,x" << P::NotANumber << FiveValues{};
    QTest::newRow("three values") << "5,4,3" << P::WrongCount << FiveValues{};
    QTest::newRow("four values") << "5,4,3,2" << P::WrongCount << FiveValues{};
    QTest::newRow("six values") << "5,4,3,2,2,2" << P::WrongCount << FiveValues{};
    QTest::newRow("one") << "1,4,3,2,2" << P::NotDealable << FiveValues{};
    QTest::newRow("six") << "5,4,6,2,2" << P::NotDealable << FiveValues{};
    // A minus sign is read as part of the number, so -3 is refused for its range.
    QTest::newRow("negative") << "5,4,-3,2,2" << P::NotDealable << FiveValues{};
    QTest::newRow("empty item") << "5,,3,2,2" << P::NotANumber << FiveValues{};
    // The comma at the end gives a sixth, empty item and is reported as a wrong count, whereas an
    // empty item in the middle is reported as not a number.
    QTest::newRow("trailing comma") << "5,4,3,2,2," << P::WrongCount << FiveValues{};
    QTest::newRow("semicolons") << "5;4;3;2;2" << P::NotANumber << FiveValues{};
}

void TestChoices::arrayText() {
    QFETCH(QString, text);
    QFETCH(ArrayText::Problem, problem);
    QFETCH(FiveValues, values);
    const ArrayText parsed = parseArray(text.toStdString());
    QCOMPARE(parsed.problem, problem);
    if (problem == ArrayText::Problem::None)
        QCOMPARE(toVector(parsed.values), toVector(values));
}

// Paces move along 250, 500, 1000, 2000 and 3000. An interval between two of them goes to the
// neighbour on the side asked for, 1500 to 1000 or 2000. With no pace further on that side it
// stays as it is, so 100 gets no faster.
void TestChoices::paces_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("faster");
    QTest::addColumn<int>("slower");
    QTest::newRow("default") << 1000 << 500 << 2000;
    QTest::newRow("fastest") << 250 << 250 << 500;
    QTest::newRow("slowest") << 3000 << 2000 << 3000;
    QTest::newRow("between") << 1500 << 1000 << 2000;
    QTest::newRow("faster than any") << 100 << 100 << 250;
    QTest::newRow("slower than any") << 10000 << 3000 << 10000;
}

void TestChoices::paces() {
    QFETCH(int, interval);
    QFETCH(int, faster);
    QFETCH(int, slower);
    QCOMPARE(fasterPace(interval), faster);
    QCOMPARE(slowerPace(interval), slower);
}

// Both ends of the range, 0.6 and 4, are accepted. A number outside it is still handed back in
// factor, which the test compares for all problems but NotANumber.
void TestChoices::scaleText_data() {
    using P = ScaleText::Problem;
    QTest::addColumn<QString>("text");
    QTest::addColumn<P>("problem");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<double>("factor");
    QTest::newRow("fit") << "fit" << P::None << true << 1.0;
    QTest::newRow("one") << "1" << P::None << false << 1.0;
    QTest::newRow("one and a half") << "1.5" << P::None << false << 1.5;
    QTest::newRow("three") << "3" << P::None << false << 3.0;
    QTest::newRow("0.6, for small screens") << "0.6" << P::None << false << 0.6;
    QTest::newRow("four") << "4" << P::None << false << 4.0;
    QTest::newRow("below") << "0.59" << P::OutOfRange << false << 0.59;
    QTest::newRow("above") << "4.01" << P::OutOfRange << false << 4.01;
    QTest::newRow("negative") << "-2" << P::OutOfRange << false << -2.0;
    QTest::newRow("word") << "big" << P::NotANumber << false << 1.0;
    QTest::newRow("comma decimal") << "1,5" << P::NotANumber << false << 1.0;
    QTest::newRow("empty") << "" << P::NotANumber << false << 1.0;
    QTest::newRow("nan") << "nan" << P::NotANumber << false << 1.0;
    QTest::newRow("inf") << "inf" << P::NotANumber << false << 1.0;
    // Read as a number this would be 10 and out of range; exponents are not accepted at all.
    QTest::newRow("exponent") << "1e1" << P::NotANumber << false << 1.0;
    QTest::newRow("Fit") << "Fit" << P::NotANumber << false << 1.0;
}

void TestChoices::scaleText() {
    QFETCH(QString, text);
    QFETCH(ScaleText::Problem, problem);
    QFETCH(bool, fit);
    QFETCH(double, factor);
    const ScaleText parsed = parseScale(text.toStdString());
    QCOMPARE(parsed.problem, problem);
    QCOMPARE(parsed.fit, fit);
    if (problem != ScaleText::Problem::NotANumber)
        QCOMPARE(parsed.factor, factor);
}

void TestChoices::runDealsTheChosenArray_data() {
    QTest::addColumn<FiveValues>("values");
    // A preset for which presetValues() gives nothing has no fixed array to expect and gets no
    // row.
    for (Preset preset : kPresets)
        if (const auto values = presetValues(preset))
            QTest::newRow(qPrintable(QString("preset %1").arg(int(preset)))) << *values;
    QTest::newRow("2,5,2,5,2") << FiveValues{2, 5, 2, 5, 2};
    QTest::newRow("4,3,5,2,4") << FiveValues{4, 3, 5, 2, 4};
}

void TestChoices::runDealsTheChosenArray() {
    QFETCH(FiveValues, values);
    FakeTimer timer;
    ScriptedRandom random; // empty: any draw of the generator throws
    Session session(timer, random);
    session.formCreate();
    session.chooseArray(values);
    // The second run shows that the choice is not used up by the first.
    for (int run = 0; run < 2; ++run) {
        const auto [dealt, statements] = wholeRun(session);
        QCOMPARE(dealt, toVector(values));
        // A run has 65 statements without exchanges and three more for each one. For 2,5,2,5,2 the
        // sort makes 2 exchanges, which gives 71.
        QCOMPARE(statements, 65 + 3 * exchangesOf(values));
    }
    // Back to dealing at random: the generator is asked again.
    session.chooseArray(std::nullopt);
    random.deal({3, 3, 3, 3, 3});
    QCOMPARE(wholeRun(session).first, (std::vector<int>{3, 3, 3, 3, 3}));
}

void TestChoices::choiceLeavesTheRunInProgress() {
    FakeTimer timer;
    ScriptedRandom random;
    random.deal({2, 3, 4, 5, 5});
    Session session(timer, random);
    session.formCreate();
    session.startClick();
    for (int i = 0; i < 4; ++i)
        session.nextClick();
    session.chooseArray(FiveValues{5, 4, 3, 2, 2});
    while (!session.ended())
        session.nextClick();
    QCOMPARE(session.record().dealt, (std::vector<int>{2, 3, 4, 5, 5}));
    // Going back into that run after the choice replays its own values.
    session.back();
    // The script held five values and they are used up, so a replay that asked the generator again
    // would throw.
    QVERIFY(session.goTo(3));
    while (!session.ended())
        session.nextClick();
    QCOMPARE(session.record().dealt, (std::vector<int>{2, 3, 4, 5, 5}));
    // The choice made in the middle of the earlier run is dealt now.
    QCOMPARE(wholeRun(session).first, (std::vector<int>{5, 4, 3, 2, 2}));
}

QTEST_GUILESS_MAIN(TestChoices)
#include "tst_choices.moc"
