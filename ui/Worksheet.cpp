/*
 * Builds a run's worksheet as HTML in a QTextDocument, for a printer or a PDF file. The overloads
 * that take a RunRecord wrap it in a RecordLesson and pass it to those that take any lesson::Run,
 * so there is one layout for both. The steps are collected once and handed to table() for the
 * empty sheet and, if wanted, again for the answers, which keeps the two sheets row for row alike.
 */
#include "Worksheet.h"

#include "PascalWords.h"
#include "SafeWrite.h"
#include "SessionLesson.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

QString escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// One column for each place of the run stands between the statement and what was printed. Both
// kinds of sheet go through the same loop, so their columns agree; `filled` decides only whether
// the cells after the step number keep their text.
QString table(const lesson::Run& run, const std::vector<lesson::Step>& rows, bool filled) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                  "width=\"100%\"><tr>");
    QStringList headers{QCoreApplication::translate("Worksheet", "Step"),
                        QCoreApplication::translate("Worksheet", "Line"),
                        QCoreApplication::translate("Worksheet", "Statement")};
    for (const lesson::Place& place : run.places())
        headers << QString::fromStdString(place.name);
    headers << QCoreApplication::translate("Worksheet", "Printed");
    for (const QString& header : headers)
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const lesson::Step& row : rows) {
        html += QStringLiteral("<tr><td>%1</td>").arg(row.number);
        QStringList fields{QString::number(row.line), escaped(row.statement)};
        for (const std::string& value : row.values)
            fields << escaped(value);
        fields << escaped(row.written);
        // The step number only on the empty sheet: the class fills in the rest.
        for (QString& text : fields) {
            if (!filled)
                text.clear();
            // The pair goes first, or its carriage return would be left behind: "1\r\n2\n" becomes
            // "1⏎2⏎".
            text.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
            text.replace(u'\n', QStringLiteral("⏎"));
            // An empty cell gets a non-breaking space, so that it still holds a line of text and
            // the row keeps its height.
            html +=
                QStringLiteral("<td>%1</td>").arg(text.isEmpty() ? QStringLiteral("&nbsp;") : text);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

void buildWorksheet(QTextDocument& document, const lesson::Run& run, bool answers) {
    const std::vector<lesson::Step> rows = lesson::stepsOf(run);
    QString listingText;
    const std::vector<std::string>& listing = run.listing();
    // Line numbers are padded to one width, two places below 100 lines and three from there on, so
    // the code stays aligned inside <pre>.
    const int width = listing.size() >= 100 ? 3 : 2;
    for (std::size_t i = 0; i < listing.size(); ++i)
        listingText += QStringLiteral("%1  %2\n")
                           .arg(static_cast<int>(i + 1), width)
                           .arg(QString::fromStdString(listing[i]));
    const QString start = textOf(run.start());
    // Giving both strings to one arg() call fills them in a single pass, so a "%1" inside the
    // listing is left as it is.
    QString html = QStringLiteral("<h2>%1</h2><pre>%2</pre>")
                       .arg(QCoreApplication::translate("Worksheet", "Trace table worksheet"),
                            listingText.toHtmlEscaped());
    if (!start.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(start.toHtmlEscaped());
    // Passed as the number for %n, by which the translation also picks its singular or plural
    // form.
    const int statements = static_cast<int>(rows.size());
    html += QStringLiteral("<p>%1</p>")
                .arg(QCoreApplication::translate(
                    "Worksheet", "Fill in the variables after each of the %n statement(s).",
                    nullptr, statements));
    html += table(run, rows, false);
    if (answers)
        html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>")
                    .arg(QCoreApplication::translate("Worksheet", "Answers").toHtmlEscaped()) +
                table(run, rows, true);
    // Laid out on A4 from the start, so that its pages are those printed.
    document.setPageSize(QPageSize(QPageSize::A4).size(QPageSize::Point));
    // Must come before setHtml(): a default style sheet has no effect on content already in the
    // document.
    document.setDefaultStyleSheet(QStringLiteral("td, th { font-size: 7pt; }"));
    document.setHtml(html);
}

void buildWorksheet(QTextDocument& document, const RunRecord& record, bool answers) {
    // The temporary lives until the call returns, which is long enough, as the document receives
    // only finished HTML.
    buildWorksheet(document, RecordLesson(record), answers);
}

bool writeWorksheetPdf(const QString& path, const lesson::Run& run, bool answers, QString* error) {
    // Made whole in memory first: the file is then written by the one writer that checks it all.
    QByteArray pdf;
    {
        // The block destroys the document, the writer and the buffer, in that order, before `pdf`
        // is used, so nothing still writes to the bytes when they go to the file.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QCoreApplication::translate("Worksheet", "Trace table worksheet"));
        QTextDocument document;
        buildWorksheet(document, run, answers);
        document.print(&writer);
    }
    return writeFileWhole(path, pdf, error);
}

bool writeWorksheetPdf(const QString& path, const RunRecord& record, bool answers, QString* error) {
    return writeWorksheetPdf(path, RecordLesson(record), answers, error);
}
