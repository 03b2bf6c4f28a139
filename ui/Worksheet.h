#pragma once

#include "RunRecord.h"

#include <QString>

class QTextDocument;

// The printed worksheet of a run: the listing, the starting array and an empty trace table with
// as many rows as the run has statements; with the answers, the filled table on a page of its own.
void buildWorksheet(QTextDocument& document, const RunRecord& record, bool answers);

// Writes the worksheet as PDF to `path` as writeFileWhole does. False and a reason on failure.
bool writeWorksheetPdf(const QString& path, const RunRecord& record, bool answers, QString* error);
