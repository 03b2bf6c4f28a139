#include "TraceCommand.h"

#include "Language.h"
#include "ProcessRandom.h"
#include "Trace.h"
#include "TraceExport.h"

#include <cerrno>
#include <cstring>

int runTraceCommand(const StartOptions& options, std::ostream& out, std::ostream& errors) {
    ProcessRandom::instance().seed(options.seed ? *options.seed : ProcessRandom::clockSeed());
    const RunRecord record = recordWholeRun(ProcessRandom::instance(), options.array);
    errno = 0;
    if (CsvWriter::write(out, traceOf(record).rows()))
        return 0;
    const QString reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                      : language::translate("TraceCommand", "write error");
    errors << language::translate("TraceCommand",
                                  "selsort: cannot write the trace to standard output: %1")
                  .arg(reason)
                  .toLocal8Bit()
                  .constData()
           << '\n';
    return 1;
}
