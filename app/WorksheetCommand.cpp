/*
 * Records one whole run, lays it out as a worksheet and writes that to a PDF, answering with an
 * exit status.
 */
#include "WorksheetCommand.h"

#include "Language.h"
#include "ProcessRandom.h"
#include "Trace.h"
#include "side/Worksheet.h"

#include <QGuiApplication>

#include <cstdio>

int runWorksheetCommand(int& argc, char** argv, const StartOptions& options) {
    // Fonts and the PDF writer need a GUI application, but never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is read during construction, so the variable must be set by now. Qt keeps a
    // reference to argc, which is why it is passed by reference down to here.
    QGuiApplication app(argc, argv);
    ProcessRandom::instance().seed(options.seed ? *options.seed : ProcessRandom::clockSeed());
    const RunRecord record = recordWholeRun(ProcessRandom::instance(), options.array);
    const WorksheetText sheet = worksheetOf(record, options.answers);
    QString error;
    // A worksheet that was cut short still counts as written: the note goes to the error stream
    // and the status stays 0.
    if (writeWorksheetPdf(options.worksheet, sheet, &error)) {
        // The window's limit, said the same way.
        if (sheet.cut())
            std::fprintf(stderr, "selsort: %s\n", cutNote(sheet).toLocal8Bit().constData());
        return 0;
    }
    std::fprintf(
        stderr, "%s\n",
        language::translate("WorksheetCommand", "selsort: cannot write the worksheet %1: %2")
            .arg(options.worksheet, error)
            .toLocal8Bit()
            .constData());
    return 1;
}
