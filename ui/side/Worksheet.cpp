/*
 * Turns a run into a printable worksheet in two stages. worksheetOf() reads the run and leaves
 * plain HTML with the counts of statements reached and shown; layWorksheet() then lays that text
 * out as A4 pages in a document. From there printPages() paints the pages one by one on a device,
 * while writeWorksheetPdf() makes a PDF in memory and hands the bytes to writeFileWhole(). The
 * overloads taking a RunRecord wrap it in a RecordLesson and join the same path.
 */
#include "side/Worksheet.h"

#include "PascalWords.h"
#include "SafeWrite.h"
#include "SessionLesson.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

namespace {

// Keeps the text of a program as text: the < in a statement such as a < b would otherwise be read
// as the start of a tag.
QString escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// The places shown, as indices into the run's places, and whether the output has a column.
struct Columns {
    std::vector<std::size_t> places;
    bool output = true;
    // The line and statement stand on the empty sheet too.
    bool statements = false;
};

QString table(const lesson::Run& run, const std::vector<lesson::Step>& rows, const Columns& columns,
              bool filled) {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                  "width=\"100%\"><tr>");
    QStringList headers{QCoreApplication::translate("Worksheet", "Step"),
                        QCoreApplication::translate("Worksheet", "Line"),
                        QCoreApplication::translate("Worksheet", "Statement")};
    for (std::size_t place : columns.places)
        headers << QString::fromStdString(run.places()[place].name);
    if (columns.output)
        headers << QCoreApplication::translate("Worksheet", "Printed");
    for (const QString& header : headers)
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const lesson::Step& row : rows) {
        html += QStringLiteral("<tr><td>%1</td>").arg(row.number);
        QStringList fields{QString::number(row.line), escaped(row.statement)};
        // A step may hold fewer values than the run has places; the cell is then empty, and the
        // row keeps its width.
        for (std::size_t place : columns.places)
            fields << (place < row.values.size() ? escaped(row.values[place]) : QString());
        if (columns.output)
            fields << escaped(row.written);
        // The step number only on the empty sheet (and the statement, where it is given): the
        // class fills in the rest.
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QString& text = fields[i];
            if (!filled && !(columns.statements && i < 2))
                text.clear();
            // The pair goes first: replacing the lone newline before it would leave a carriage
            // return in front of the mark. A raw newline would show only as a space in HTML.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
            text.replace(u'\n', QStringLiteral("⏎"));
            html +=
                QStringLiteral("<td>%1</td>").arg(text.isEmpty() ? QStringLiteral("&nbsp;") : text);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// The smallest of three limits. With 6 places a row has 10 cells, 1000 rows would fit, and the
// limit of 200 statements decides; with 96 places it has 100 cells and 100 rows fit. Above 10000
// cells a row the division gives 0, which max() raises to 1. A run that has reached nothing still
// gets 0.
long worksheetStatements(long statements, std::size_t places) {
    const long cells = static_cast<long>(places) + 4;
    return std::min(
        {statements, kWorksheetMostStatements, std::max(1L, kWorksheetMostCells / cells)});
}

WorksheetText worksheetOf(const lesson::Run& run, bool answers) {
    return worksheetOf(run, WorksheetChoice{answers, 0, false});
}

// The rows are made before the columns, because a focused sheet picks its columns from them: a
// place assigned only after the last row shown gets none.
WorksheetText worksheetOf(const lesson::Run& run, const WorksheetChoice& choice) {
    const bool answers = choice.answers;
    WorksheetText sheet;
    sheet.statements = run.reached();
    sheet.shown = worksheetStatements(sheet.statements, run.places().size());
    // Can only shorten the sheet: with 120 rows allowed, a first of 10 gives 10, and a first of
    // 500 leaves 120.
    if (choice.first > 0)
        sheet.shown = std::min(sheet.shown, choice.first);
    // Only the rows on the sheet are made: a long run's others would cost their values each.
    std::vector<lesson::Step> rows;
    rows.reserve(static_cast<std::size_t>(sheet.shown));
    for (long n = 1; n <= sheet.shown; ++n)
        rows.push_back(run.step(n));
    Columns columns;
    columns.statements = choice.focused;
    for (std::size_t place = 0; place < run.places().size(); ++place)
        if (!choice.focused || std::any_of(rows.begin(), rows.end(), [place](const auto& row) {
                return place < row.marks.size() && row.marks[place] == Mark::Assigned;
            }))
            columns.places.push_back(place);
    if (choice.focused)
        columns.output = std::any_of(rows.begin(), rows.end(),
                                     [](const lesson::Step& row) { return !row.written.empty(); });
    QString listingText;
    const std::vector<std::string>& listing = run.listing();
    const int width = listing.size() >= 100 ? 3 : 2;
    for (std::size_t i = 0; i < listing.size(); ++i)
        listingText += QStringLiteral("%1  %2\n")
                           .arg(static_cast<int>(i + 1), width)
                           .arg(QString::fromStdString(listing[i]));
    const QString start = textOf(run.start());
    // Both texts go in with one arg() call, so a %1 or %2 inside the listing stays as it is;
    // chained calls could replace it.
    QString html = QStringLiteral("<h2>%1</h2><pre>%2</pre>")
                       .arg(QCoreApplication::translate("Worksheet", "Trace table worksheet"),
                            listingText.toHtmlEscaped());
    if (!start.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(start.toHtmlEscaped());
    const int shown = static_cast<int>(sheet.shown);
    html += QStringLiteral("<p>%1</p>")
                .arg(QCoreApplication::translate(
                    "Worksheet", "Fill in the variables after each of the %n statement(s).",
                    nullptr, shown));
    // Measured against what the run has reached, so a sheet shortened by choice.first carries the
    // note too, say 10 of 80 statements.
    if (sheet.cut())
        html += QStringLiteral("<p>%1</p>").arg(cutNote(sheet).toHtmlEscaped());
    html += table(run, rows, columns, false);
    if (answers)
        html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2>")
                    .arg(QCoreApplication::translate("Worksheet", "Answers").toHtmlEscaped()) +
                table(run, rows, columns, true);
    sheet.html = std::move(html);
    return sheet;
}

WorksheetText worksheetOf(const RunRecord& record, bool answers) {
    return worksheetOf(RecordLesson(record), answers);
}

QString cutNote(const WorksheetText& text) {
    return QCoreApplication::translate("Worksheet",
                                       "The run has %1 statements; the worksheet holds the first "
                                       "%2 of them.")
        .arg(text.statements)
        .arg(text.shown);
}

void layWorksheet(QTextDocument& document, const WorksheetText& text) {
    // Laid out on A4 from the start, so that its pages are those printed.
    document.setPageSize(QPageSize(QPageSize::A4).size(QPageSize::Point));
    // Set before setHtml(), since Qt applies the default style sheet only to HTML set afterwards.
    document.setDefaultStyleSheet(QStringLiteral("td, th { font-size: 7pt; }"));
    document.setHtml(text.html);
}

void buildWorksheet(QTextDocument& document, const lesson::Run& run, bool answers) {
    layWorksheet(document, worksheetOf(run, answers));
}

void buildWorksheet(QTextDocument& document, const RunRecord& record, bool answers) {
    buildWorksheet(document, RecordLesson(record), answers);
}

// Gives false when the painter does not start, when the device refuses a new page or when going()
// says stop. It is asked after the last page too, so a refusal there also gives false.
bool printPages(QTextDocument& document, QPagedPaintDevice& device, int from, int to,
                const std::function<bool(int, int)>& going) {
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    // As QTextDocument::print does for a document laid out on pages of its own: each page drawn
    // into the device's whole paintable area, in black whatever the desktop's palette.
    const QSizeF page = document.pageSize();
    const int pages = document.pageCount();
    // Requests out of range are pulled in: of 3 pages, 2 to 9 prints 2 and 3, and 5 to 5 prints 3.
    // `from` is settled first, being the lower bound for `to`.
    from = std::clamp(from > 0 ? from : 1, 1, pages);
    to = std::clamp(to > 0 ? to : pages, from, pages);
    painter.scale(device.width() / page.width(), device.height() / page.height());
    for (int n = from; n <= to; ++n) {
        if (n > from && !device.newPage())
            return false;
        // The document is one tall strip: with pages 842 high, page 2 covers 842 to 1684 and is
        // moved up by 842. save() and restore() keep these shifts from adding up.
        const QRectF view(0, (n - 1) * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (!going(n - from + 1, to - from + 1))
            return false;
    }
    return true;
}

bool writeWorksheetPdf(const QString& path, const WorksheetText& text, QString* error) {
    // Made whole in memory first: the file is then written by the one writer that checks it all.
    QByteArray pdf;
    {
        // The block ends before `pdf` is written out, so the writer is finished by then; it is
        // destroyed before the buffer it writes to.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QCoreApplication::translate("Worksheet", "Trace table worksheet"));
        QTextDocument document;
        layWorksheet(document, text);
        document.print(&writer);
    }
    return writeFileWhole(path, pdf, error);
}

bool writeWorksheetPdf(const QString& path, const lesson::Run& run, bool answers, QString* error) {
    return writeWorksheetPdf(path, worksheetOf(run, answers), error);
}

bool writeWorksheetPdf(const QString& path, const RunRecord& record, bool answers, QString* error) {
    return writeWorksheetPdf(path, RecordLesson(record), answers, error);
}
