/*
 * Checks the start-up decisions about scale, display and environment without opening a window. For
 * the scale, missing-display and fitting tests the inputs are passed as arguments, so each table
 * row stands alone. The last two tests change the process's own environment: platformFailure sets
 * DISPLAY and startupTokensLast adds and reorders variables, and neither restores it. Scale runs
 * through two steps: chooseScale settles a factor for Qt, a layout factor for the window and
 * whether fitting may shrink or grow it, and fittingFactor then uses such a choice with the
 * screen's free area.
 */
#include "Environment.h"

#include <QTest>

#include <cmath>

#include <unistd.h>

using startup::ScaleChoice;

class TestEnvironment : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scaleChoice_data();
    void scaleChoice();
    void missingDisplay_data();
    void missingDisplay();
    void fitting_data();
    void fitting();
    void platformFailure_data();
    void platformFailure();
    void startupTokensLast();
};

void TestEnvironment::scaleChoice_data() {
    // A marker is needed for absence because the empty string is a case of its own. The 0 for an
    // unset factor cannot be mistaken for a real one, since accepted scales start at 0.6.
    QTest::addColumn<QString>("requested");   // "-" for none
    QTest::addColumn<QString>("environment"); // "-" for unset
    QTest::addColumn<double>("factor");       // 0 for QT_SCALE_FACTOR unset
    QTest::addColumn<double>("layout");       // the window's own factor
    QTest::addColumn<bool>("shrink");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<bool>("warns");

    QTest::newRow("nothing") << "-"
                             << "-" << 0.0 << 1.0 << true << false << false;
    // An empty variable counts as unset and gives no warning, unlike "0" or a word.
    QTest::newRow("empty variable") << "-"
                                    << "" << 0.0 << 1.0 << true << false << false;
    QTest::newRow("1.25") << "-"
                          << "1.25" << 1.25 << 1.0 << true << false << false;
    // Below 1 Qt is left at 1 and the window lays itself out smaller.
    QTest::newRow("lowest") << "-"
                            << "0.6" << 0.0 << 0.6 << true << false << false;
    QTest::newRow("0.75") << "-"
                          << "0.75" << 0.0 << 0.75 << true << false << false;
    // A valid request overrides the variable and also turns shrinking off: the scale asked for by
    // number is kept even if the window does not fit.
    QTest::newRow("requested 0.8") << "0.8"
                                   << "1.25" << 0.0 << 0.8 << false << false << false;
    QTest::newRow("requested 4") << "4"
                                 << "-" << 4.0 << 1.0 << false << false << false;
    // The accepted range is 0.6 to 4 with both ends included, so 0.59 is refused. A refused
    // request gives the defaults, shrinking allowed, plus a warning.
    QTest::newRow("requested just below") << "0.59"
                                          << "-" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("highest") << "-"
                             << "4" << 4.0 << 1.0 << true << false << false;
    QTest::newRow("zero") << "-"
                          << "0" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("negative") << "-"
                              << "-2" << 0.0 << 1.0 << true << false << true;
    // Text such as "nan" and "inf" can be read as a floating-point value, so it has to be refused
    // separately from words that are no number.
    QTest::newRow("nan") << "-"
                         << "nan" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("inf") << "-"
                         << "inf" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("huge") << "-"
                          << "1000" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("just below") << "-"
                                << "0.59" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("just above") << "-"
                                << "4.01" << 0.0 << 1.0 << true << false << true;
    // The decimal separator is a point whatever the locale; "1,5" is refused, not read as 1 or
    // 1.5.
    QTest::newRow("comma") << "-"
                           << "1,5" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("word") << "-"
                          << "big" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("requested wins") << "2"
                                    << "1.25" << 2.0 << 1.0 << false << false << false;
    // Once the request is valid the variable is not judged, so its bad value brings no warning.
    QTest::newRow("requested wins over junk") << "2"
                                              << "1000" << 2.0 << 1.0 << false << false << false;
    // Asking for "fit" is what allows growing; in the other rows grow stays false.
    QTest::newRow("requested fit") << "fit"
                                   << "-" << 0.0 << 1.0 << true << true << false;
    // Here the variable still sets the starting scale, which fitting may then move either way.
    QTest::newRow("requested fit keeps variable") << "fit"
                                                  << "1.5" << 1.5 << 1.0 << true << true << false;
    // A refused request does not fall back to the variable: the good 1.25 is ignored and the
    // factor stays unset.
    QTest::newRow("requested junk") << "9"
                                    << "1.25" << 0.0 << 1.0 << true << false << true;
    QTest::newRow("requested fit, junk variable") << "fit"
                                                  << "0" << 0.0 << 1.0 << true << true << true;
}

void TestEnvironment::scaleChoice() {
    QFETCH(QString, requested);
    QFETCH(QString, environment);
    QFETCH(double, factor);
    QFETCH(double, layout);
    QFETCH(bool, shrink);
    QFETCH(bool, grow);
    QFETCH(bool, warns);
    // The markers become empty optionals, while an empty string is passed on as a value that is
    // present.
    const ScaleChoice choice = startup::chooseScale(
        requested == u"-" ? std::nullopt : std::optional<QString>(requested),
        environment == u"-" ? std::nullopt : std::optional<QByteArray>(environment.toUtf8()));
    QCOMPARE(choice.factor.value_or(0.0), factor);
    QCOMPARE(choice.layout, layout);
    QCOMPARE(choice.shrinkToFit, shrink);
    QCOMPARE(choice.growToFit, grow);
    QCOMPARE(!choice.warning.isEmpty(), warns);
    // The warning names what was wrong: the requested scale, or else the variable.
    const bool requestWrong = requested != u"-" && requested != u"fit";
    // With requested "9" the warning must contain "9"; with "fit" and a variable of "0" the
    // request is fine, so it must contain the variable's text.
    if (warns)
        QVERIFY2(choice.warning.contains(requestWrong ? requested : environment),
                 qPrintable(choice.warning));
}

void TestEnvironment::missingDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("displayArgument");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("missing");

    // An empty platform stands for Qt's default choice, which needs one of the two displays.
    QTest::newRow("default, none") << "" << false << QByteArray() << QByteArray() << true;
    QTest::newRow("default, X") << "" << false << QByteArray(":0") << QByteArray() << false;
    QTest::newRow("default, Wayland")
        << "" << false << QByteArray() << QByteArray("wayland-0") << false;
    QTest::newRow("xcb, none") << "xcb" << false << QByteArray() << QByteArray() << true;
    // A display given as an argument is enough although both variables are empty.
    QTest::newRow("xcb, -display") << "xcb" << true << QByteArray() << QByteArray() << false;
    // A list separated by semicolons is tried in turn, so a display is missing only if every entry
    // needs one; compare the row with offscreen as its second entry.
    QTest::newRow("wayland;xcb, none")
        << "wayland;xcb" << false << QByteArray() << QByteArray() << true;
    QTest::newRow("wayland-egl, none")
        << "wayland-egl" << false << QByteArray() << QByteArray() << true;
    QTest::newRow("offscreen, none")
        << "offscreen" << false << QByteArray() << QByteArray() << false;
    // The arguments after the colon must not keep the platform's name from being recognised as one
    // that needs no display.
    QTest::newRow("vnc with arguments, none")
        << "vnc:size=800x600" << false << QByteArray() << QByteArray() << false;
    QTest::newRow("xcb or offscreen, none")
        << "xcb;offscreen" << false << QByteArray() << QByteArray() << false;
}

void TestEnvironment::missingDisplay() {
    QFETCH(QString, platform);
    QFETCH(bool, displayArgument);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, missing);
    const auto problem = startup::missingDisplay(platform, displayArgument, display, wayland);
    QCOMPARE(problem.has_value(), missing);
    if (missing) {
        QVERIFY(problem->contains(QLatin1String("DISPLAY")));
        QVERIFY(problem->contains(QLatin1String("WAYLAND_DISPLAY")));
    }
}

void TestEnvironment::fitting_data() {
    QTest::addColumn<QRect>("available"); // logical pixels at the current scale
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<double>("result"); // the scale to start at; 0 for no change

    QTest::newRow("fits at 1") << QRect(0, 0, 1280, 1024) << 1.0 << false << 0.0;
    // The window's 802 by 634 plus 16 by 48 for the frame: an area of exactly that size still
    // counts as fitting.
    QTest::newRow("just fits") << QRect(0, 0, 802 + 16, 634 + 48) << 1.0 << false << 0.0;
    // In device pixels the area is 1366.25 by 767.5. Height decides: (767.5 - 48) / 634 = 1.134,
    // cut down to 1.13; the width would allow 1.68.
    QTest::newRow("1366x768 at 1.25") << QRect(0, 0, 1093, 614) << 1.25 << false << 1.13;
    // The panel leaves 584 * 1.25 = 730 device pixels, and (730 - 48) / 634 = 1.075 becomes 1.07.
    // Rounding to the nearest hundredth would give 1.08 and no longer fit.
    QTest::newRow("1366x768 at 1.25 with a panel")
        << QRect(0, 30, 1093, 584) << 1.25 << false << 1.07;
    QTest::newRow("1024x768 at 2") << QRect(0, 0, 512, 384) << 2.0 << false << 1.13;
    // Below 1 the window is laid out smaller, down to 0.6.
    QTest::newRow("640x480 at 1") << QRect(0, 0, 640, 480) << 1.0 << false << 0.68;
    QTest::newRow("800x600 at 1") << QRect(0, 0, 800, 600) << 1.0 << false << 0.87;
    QTest::newRow("1024x600 at 1") << QRect(0, 0, 1024, 600) << 1.0 << false << 0.87;
    QTest::newRow("1024x600 with a panel at 1") << QRect(0, 0, 1024, 568) << 1.0 << false << 0.82;
    QTest::newRow("640x480 at 1.1") << QRect(0, 0, 582, 436) << 1.1 << false << 0.68;
    // The height would ask for (300 - 48) / 634 = 0.39, so the lower limit of 0.6 applies and the
    // window stays larger than the area.
    QTest::newRow("too small even at 0.6") << QRect(0, 0, 400, 300) << 1.0 << false << 0.6;
    // Growing follows the same rule: (1080 - 48) / 634 = 1.627, cut to 1.62.
    QTest::newRow("fit grows") << QRect(0, 0, 1920, 1080) << 1.0 << true << 1.62;
    QTest::newRow("fit grows at most to 4") << QRect(0, 0, 7680, 4320) << 1.0 << true << 4.0;
    QTest::newRow("fit shrinks too") << QRect(0, 0, 1093, 614) << 1.25 << true << 1.13;
}

void TestEnvironment::fitting() {
    QFETCH(QRect, available);
    QFETCH(double, scale);
    QFETCH(bool, grow);
    QFETCH(double, result);
    ScaleChoice choice;
    // Only growToFit is set. The rows that shrink with grow false depend on a default ScaleChoice
    // allowing shrinking.
    choice.growToFit = grow;
    const auto factor = startup::fittingFactor(QSize(802, 634), available, scale, choice);
    QCOMPARE(factor.has_value(), result != 0.0);
    if (!factor)
        return;
    // The returned factor is relative to the current scale. Starting from 1.25, a result of 1.13
    // means a factor of 0.904, so the product is what the table states.
    const double started = scale * *factor;
    QVERIFY2(std::abs(started - result) < 1e-9, qPrintable(QString::number(started)));
    // The window with its frame then fits, in device pixels, unless it is already as small as
    // it is drawn.
    if (started <= startup::kMinScale)
        return;
    // The area is in logical pixels and is multiplied by the old scale to get device pixels. The
    // frame allowance is added unscaled, because it is in device pixels already.
    QVERIFY(802 * started + startup::kFrameAllowance.width() <= available.width() * scale);
    QVERIFY(634 * started + startup::kFrameAllowance.height() <= available.height() * scale);
}

void TestEnvironment::platformFailure_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("fatal");
    QTest::addColumn<QString>("expected");

    // What Qt 6.4 says last when no platform plugin starts.
    const QString noPlugin = "This application failed to start because no Qt platform plugin "
                             "could be initialized. Reinstalling the application may fix this "
                             "problem.\n\nAvailable platform plugins are: offscreen, xcb.";
    // The display name ":42" here has to agree with the DISPLAY that the test sets before the
    // call.
    QTest::newRow("unreachable X display")
        << "" << QStringList{"could not connect to display :42"} << noPlugin
        << "cannot open the X display \":42\" (DISPLAY)";
    QTest::newRow("plugin not there")
        << "nonesuch" << QStringList{"Could not find the Qt platform plugin \"nonesuch\" in \"\""}
        << noPlugin
        << "the Qt platform plugin \"nonesuch\" could not be started: Could not find the Qt "
           "platform plugin \"nonesuch\" in \"\"";
    // With no platform named, the message leaves out the quoted name and gives Qt's earlier
    // warning as the reason.
    QTest::newRow("plugin not loadable")
        << ""
        << QStringList{"Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                       "found."}
        << noPlugin
        << "the Qt platform plugin could not be started: Could not load the Qt platform plugin "
           "\"xcb\" in \"\" even though it was found.";
    // Without an earlier warning the reason comes from the fatal text, of which only the first
    // paragraph is kept; the list of plugins after the blank line is dropped.
    QTest::newRow("nothing said before")
        << "eglfs" << QStringList{} << noPlugin
        << "the Qt platform plugin \"eglfs\" could not be started: This application failed to "
           "start because no Qt platform plugin could be initialized. Reinstalling the "
           "application may fix this problem.";
    // A fatal text that is not about plugins gets the general wording: the unrelated warning is
    // passed over and the second line cut.
    QTest::newRow("another fatal error")
        << "xcb" << QStringList{"something else"} << "Out of luck\nsecond line"
        << "cannot start: Out of luck";
}

void TestEnvironment::platformFailure() {
    QFETCH(QString, platform);
    QFETCH(QStringList, warnings);
    QFETCH(QString, fatal);
    QFETCH(QString, expected);
    qputenv("DISPLAY", ":42");
    const QString line = startup::platformFailure(platform, warnings, fatal);
    QCOMPARE(line, expected);
    QVERIFY(!line.contains(u'\n'));
}

// The environment's entries, in order.
static QList<QByteArray> entries() {
    // Reads environ anew on each call and copies the strings, since changing a variable may move
    // the array or replace an entry. The array ends with a null pointer.
    QList<QByteArray> all;
    for (char** entry = environ; *entry; ++entry)
        all << QByteArray(*entry);
    return all;
}

void TestEnvironment::startupTokensLast() {
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qputenv("DESKTOP_STARTUP_ID", "launcher_TIME42");
    // Added after the token so that the token is not already last; the check on the next line
    // makes sure of this, as the test would otherwise pass without any reordering.
    qputenv("SELSORT_AFTER_THE_TOKEN", "1");
    QVERIFY(entries().indexOf("DESKTOP_STARTUP_ID=launcher_TIME42") < entries().size() - 1);
    const QList<QByteArray> before = entries();
    startup::putStartupTokensLast();
    const QList<QByteArray> after = entries();
    QCOMPARE(after.last(), QByteArray("DESKTOP_STARTUP_ID=launcher_TIME42"));
    // Nothing else lost, doubled or moved about; a token not set is not made.
    QList<QByteArray> others = before;
    others.removeOne("DESKTOP_STARTUP_ID=launcher_TIME42");
    // Compares the lists in order, so the remaining variables must keep their sequence as well as
    // their values.
    QCOMPARE(after.mid(0, after.size() - 1), others);
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

    // Both set: each last but the other.
    qputenv("XDG_ACTIVATION_TOKEN", "token");
    // A new variable again ends up behind the tokens, giving the second call something to move
    // them past. Both must then come last, with DESKTOP_STARTUP_ID before XDG_ACTIVATION_TOKEN.
    qputenv("SELSORT_AFTER_THE_TOKENS", "1");
    startup::putStartupTokensLast();
    const QList<QByteArray> both = entries();
    QCOMPARE(both.mid(both.size() - 2), (QList<QByteArray>{"DESKTOP_STARTUP_ID=launcher_TIME42",
                                                           "XDG_ACTIVATION_TOKEN=token"}));
}

// The guiless main creates no GUI application, so these tests run where no display exists.
QTEST_GUILESS_MAIN(TestEnvironment)
#include "tst_environment.moc"
