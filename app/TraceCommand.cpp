/*
 * Records one whole run from the seeded generator, writes it as CSV and turns a failed write into
 * a message and status 1.
 */
#include "TraceCommand.h"

#include "Language.h"
#include "ProcessRandom.h"
#include "Trace.h"
#include "TraceExport.h"

#include <cerrno>
#include <cstring>

int runTraceCommand(const StartOptions& options, std::ostream& out, std::ostream& errors) {
    // The seed must be set before recording; a given seed repeats the same draws.
    ProcessRandom::instance().seed(options.seed ? *options.seed : ProcessRandom::clockSeed());
    const RunRecord record = recordWholeRun(ProcessRandom::instance(), options.array);
    errno = 0;
    if (CsvWriter::write(out, traceOf(record).rows()))
        return 0;
    // errno goes by value, so translating and printing the message cannot change the reported
    // cause.
    return traceNotWritten(errors, errno);
}

QString writeFailure(int error) {
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                      : language::translate("TraceCommand", "write error");
}

int traceNotWritten(std::ostream& errors, int error) {
    errors << language::translate("TraceCommand",
                                  "selsort: cannot write the trace to standard output: %1")
                  .arg(writeFailure(error))
                  .toLocal8Bit()
                  .constData()
           << '\n';
    return 1;
}
