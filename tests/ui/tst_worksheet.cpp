#include "../demo/Fakes.h"
#include "Choices.h"
#include "Listing.h"
#include "Trace.h"
#include "Worksheet.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <optional>

namespace {

RunRecord runOf(std::array<int, kCells> array) {
    ScriptedRandom unused;
    return recordWholeRun(unused, array);
}

std::vector<QTextTable*> tablesOf(QTextDocument& document) {
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.push_back(table);
    return tables;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptySheet();
    void answers();
    void pdfReplacesAFileWhole();
    void pdfIntoAMissingFolder();
};

void TestWorksheet::emptySheet() {
    const RunRecord record = runOf({2, 2, 2, 3, 2});
    QTextDocument document;
    buildWorksheet(document, record, false);
    const QString text = document.toPlainText();
    for (int i = 1; i <= kListingLines; ++i)
        QVERIFY2(text.contains(QString::fromUtf8(listing()[i].text.data(),
                                                 qsizetype(listing()[i].text.size()))),
                 qPrintable(QString::number(i)));
    QVERIFY(text.contains("The array dealt: 2, 2, 2, 3, 2"));
    const auto tables = tablesOf(document);
    QCOMPARE(tables.size(), std::size_t(1));
    QCOMPARE(tables[0]->rows(), 1 + 68);
    // Only the step numbers are printed: the rest is the class's to fill in.
    QCOMPARE(tables[0]->cellAt(68, 0).firstCursorPosition().block().text(), QString("68"));
    QCOMPARE(tables[0]->cellAt(68, 2).firstCursorPosition().block().text().trimmed(), QString());
}

void TestWorksheet::answers() {
    const RunRecord record = runOf({5, 4, 3, 2, 2});
    QTextDocument blank;
    buildWorksheet(blank, record, false);
    QTextDocument withAnswers;
    buildWorksheet(withAnswers, record, true);
    const auto tables = tablesOf(withAnswers);
    QCOMPARE(tables.size(), std::size_t(2));
    const int rows = 65 + 3 * exchangesOf({5, 4, 3, 2, 2});
    QCOMPARE(tables[1]->rows(), 1 + rows);
    QCOMPARE(tables[1]->cellAt(rows, 2).firstCursorPosition().block().text(), QString("end."));
    QCOMPARE(tables[1]->cellAt(3, 6).firstCursorPosition().block().text(), QString("5"));
    QVERIFY(withAnswers.pageCount() > blank.pageCount());
}

void TestWorksheet::pdfReplacesAFileWhole() {
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.pdf");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older worksheet");
    old.close();
    QString error;
    QVERIFY2(writeWorksheetPdf(path, runOf({2, 3, 4, 5, 5}), true, &error), qPrintable(error));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"lesson.pdf"});
}

void TestWorksheet::pdfIntoAMissingFolder() {
    QTemporaryDir dir;
    QString error;
    QVERIFY(!writeWorksheetPdf(dir.filePath("missing/lesson.pdf"), runOf({2, 2, 2, 2, 2}), false,
                               &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
