#include "Worksheet.h"

#include "Listing.h"
#include "SafeWrite.h"
#include "Trace.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

QString escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString table(const TraceTable& trace, bool filled) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                  "width=\"100%\"><tr>");
    const QString headers[] = {QCoreApplication::translate("Worksheet", "Step"),
                               QCoreApplication::translate("Worksheet", "Line"),
                               QCoreApplication::translate("Worksheet", "Statement"),
                               QStringLiteral("x"),
                               QStringLiteral("y"),
                               QStringLiteral("temp"),
                               QStringLiteral("m[1]"),
                               QStringLiteral("m[2]"),
                               QStringLiteral("m[3]"),
                               QStringLiteral("m[4]"),
                               QStringLiteral("m[5]"),
                               QCoreApplication::translate("Worksheet", "Printed")};
    for (const QString& header : headers)
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const TraceRow& row : trace.rows()) {
        const auto fields = shownFieldsOf(row);
        html += QStringLiteral("<tr><td>%1</td>").arg(row.step);
        // The step number only on the empty sheet: the class fills in the rest.
        for (std::size_t i : {1U, 2U, 4U, 5U, 6U, 7U, 8U, 9U, 10U, 11U, 12U}) {
            QString text = filled ? escaped(fields.at(i)) : QString();
            text.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
            html +=
                QStringLiteral("<td>%1</td>").arg(text.isEmpty() ? QStringLiteral("&nbsp;") : text);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

void buildWorksheet(QTextDocument& document, const RunRecord& record, bool answers) {
    const TraceTable trace = traceOf(record);
    QStringList dealt;
    for (int v : record.dealt)
        dealt << QString::number(v);
    QString listingText;
    for (int i = 1; i <= kListingLines; ++i)
        listingText +=
            QStringLiteral("%1  %2\n")
                .arg(i, 2)
                .arg(QString::fromUtf8(listing()[i].text.data(),
                                       static_cast<qsizetype>(listing()[i].text.size())));
    QString html =
        QStringLiteral("<h2>%1</h2><pre>%2</pre><p>%3</p><p>%4</p>")
            .arg(QCoreApplication::translate("Worksheet", "Trace table worksheet"),
                 listingText.toHtmlEscaped(),
                 QCoreApplication::translate("Worksheet", "The array dealt: %1")
                     .arg(dealt.join(QStringLiteral(", "))),
                 QCoreApplication::translate(
                     "Worksheet", "Fill in the variables after each of the %n statement(s).",
                     nullptr, trace.size()));
    html += table(trace, false);
    if (answers)
        html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>")
                    .arg(QCoreApplication::translate("Worksheet", "Answers").toHtmlEscaped()) +
                table(trace, true);
    // Laid out on A4 from the start, so that its pages are those printed.
    document.setPageSize(QPageSize(QPageSize::A4).size(QPageSize::Point));
    document.setDefaultStyleSheet(QStringLiteral("td, th { font-size: 7pt; }"));
    document.setHtml(html);
}

bool writeWorksheetPdf(const QString& path, const RunRecord& record, bool answers, QString* error) {
    // Made whole in memory first: the file is then written by the one writer that checks it all.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QCoreApplication::translate("Worksheet", "Trace table worksheet"));
        QTextDocument document;
        buildWorksheet(document, record, answers);
        document.print(&writer);
    }
    return writeFileWhole(path, pdf, error);
}
