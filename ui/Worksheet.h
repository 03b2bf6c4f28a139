#pragma once

#include "Lesson.h"
#include "RunRecord.h"

#include <QString>

class QTextDocument;

// The printed worksheet of a run, whichever program ran: the listing, what the run starts from and
// an empty trace table with as many rows as the run has reached statements; with the answers, the
// filled table on a page of its own.
void buildWorksheet(QTextDocument& document, const lesson::Run& run, bool answers);
// The built-in program's whole recorded run.
void buildWorksheet(QTextDocument& document, const RunRecord& record, bool answers);

// Writes the worksheet as PDF to `path` as writeFileWhole does. False and a reason on failure.
bool writeWorksheetPdf(const QString& path, const lesson::Run& run, bool answers, QString* error);
bool writeWorksheetPdf(const QString& path, const RunRecord& record, bool answers, QString* error);
