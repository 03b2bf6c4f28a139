#pragma once

#include "Lesson.h"
#include "RunRecord.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QTextDocument;

// The most statements a worksheet holds, and the most cells its table may have (a row has a cell
// for the step, the line, the statement, each place and the output): a class fills in a few pages
// by hand, and Qt lays a table of 5,000 rows out for minutes, or 500 rows of 1,000 places. Of a
// longer run, the sheet has the first statements.
inline constexpr long kWorksheetMostStatements = 200;
inline constexpr long kWorksheetMostCells = 10000;
// The statements on the sheet of a run that has reached `statements` with `places` places.
long worksheetStatements(long statements, std::size_t places);

// The worksheet of a run, whichever program ran, as HTML: the listing, what the run starts from
// and an empty trace table with a row for each statement the run has reached, at most
// worksheetStatements(); with the answers, the filled table on a page of its own. Made on the
// thread the run belongs to; the text then goes to any thread.
struct WorksheetText {
    QString html;
    // The statements the run has reached, and those on the sheet.
    long statements = 0;
    long shown = 0;

    bool cut() const { return shown < statements; }
};
WorksheetText worksheetOf(const lesson::Run& run, bool answers);
// What a program's sheet holds, for its lesson; the sheet above is the whole table.
struct WorksheetChoice {
    bool answers = false;
    // The first statements on the sheet; 0 for as many as it may hold.
    long first = 0;
    // A column only for each place that changes on the sheet's rows (and the output, when
    // something is written), and each row's line and statement given: the class fills in the
    // values alone.
    bool focused = false;
};
WorksheetText worksheetOf(const lesson::Run& run, const WorksheetChoice& choice);
WorksheetText worksheetOf(const RunRecord& record, bool answers);
// What a window or the command line says of a sheet that holds only the first statements.
QString cutNote(const WorksheetText& text);

// Lays the text out on A4 pages; the document must belong to the calling thread.
void layWorksheet(QTextDocument& document, const WorksheetText& text);
void buildWorksheet(QTextDocument& document, const lesson::Run& run, bool answers);
// The built-in program's whole recorded run.
void buildWorksheet(QTextDocument& document, const RunRecord& record, bool answers);

// Paints pages `from` to `to` (from 1; 0 and 0 for all) of a laid-out document on `device`, page
// by page, in whichever thread owns the document. `going(done, pages)` is asked after each page;
// false from it stops there. True when every page asked for was painted.
bool printPages(QTextDocument& document, QPagedPaintDevice& device, int from, int to,
                const std::function<bool(int done, int pages)>& going);

// Writes the worksheet as PDF to `path` as writeFileWhole does. False and a reason on failure.
bool writeWorksheetPdf(const QString& path, const WorksheetText& text, QString* error);
bool writeWorksheetPdf(const QString& path, const lesson::Run& run, bool answers, QString* error);
bool writeWorksheetPdf(const QString& path, const RunRecord& record, bool answers, QString* error);
