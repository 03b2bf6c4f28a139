#include "../support/Fakes.h"
#include "platform/Look.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The window as it is without Tahoma: Wine's font folder hidden, here by looking in an empty one.
// A process of its own, since registered fonts stay for the life of the process.
class TestFallbackFont : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void saysOnceWhatIsMissing();
    void everyLabelHoldsItsText();

private:
    QTemporaryDir m_noFonts;
};

void TestFallbackFont::initTestCase() {
    applyLook(*qApp);
    if (QFontInfo(tahoma(21)).family() == "Tahoma")
        QSKIP("fontconfig itself has Tahoma");
}

void TestFallbackFont::saysOnceWhatIsMissing() {
    // It names the font used, or says it is the platform's own where no font can be named.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("fonts-wine package\\. Using [^,]+, narrowed to fit"));
    QVERIFY(!registerFonts({m_noFonts.path()}));
    QTest::failOnWarning(QRegularExpression("Tahoma"));
    QVERIFY(!registerFonts({m_noFonts.path()}));
}

void TestFallbackFont::everyLabelHoldsItsText() {
    ScriptedRandom random;
    random.deal({3, 5, 2, 4, 4});
    TForm1 form(nullptr, &random);
    QVERIFY(QFontInfo(form.codem[1]->font()).family() != "Tahoma");
    // As it is now, before a run, and with a digit in every cell.
    for (bool running : {false, true}) {
        if (running)
            for (int i = 0; i < 13; ++i)
                QTest::keyClick(&form, i == 0 ? Qt::Key_F5 : Qt::Key_F8);
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            if (label->text().isEmpty())
                continue;
            const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
            QVERIFY2(width <= label->contentsRect().width(),
                     qPrintable(QString("%1 \"%2\": %3 px of text in %4 px")
                                    .arg(label->objectName(), label->text())
                                    .arg(width)
                                    .arg(label->contentsRect().width())));
            QVERIFY2(QFontMetrics(label->font()).height() <= label->contentsRect().height() + 2,
                     qPrintable(label->objectName()));
        }
    }
}

QTEST_MAIN(TestFallbackFont)
#include "tst_fallbackfont.moc"
