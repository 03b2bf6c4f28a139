#include "platform/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Run with fontconfig configured (FONTCONFIG_FILE) to hold Tahoma's files itself: TAHOMA_FACES says
// which, "regular bold" or "bold".
class TestFontconfigTahoma : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void takesFontconfigsFilesByWeight();
};

void TestFontconfigTahoma::takesFontconfigsFilesByWeight() {
    const QStringList faces = qEnvironmentVariable("TAHOMA_FACES").split(u' ', Qt::SkipEmptyParts);
    QVERIFY(!faces.isEmpty());
    const QTemporaryDir noFolder;
    const bool regular = faces.contains(u"regular");
    if (!regular)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Tahoma was found neither"));
    // No folder of files to fall back on: what is found, fontconfig found.
    QCOMPARE(registerFonts({noFolder.path()}), regular);
    if (regular) {
        QCOMPARE(QFontInfo(tahoma(21)).family(), QStringLiteral("Tahoma"));
        QVERIFY(!QFontInfo(tahoma(21)).bold());
    }
}

QTEST_MAIN(TestFontconfigTahoma)
#include "tst_fontconfigtahoma.moc"
