/*
 * Turns the print library's exported entry into the Printing it returns; null when no entry could
 * be resolved.
 */
#include "platform/PluginLibrary.h"
#include "plugins/Printing.h"

#ifndef SELSORT_PRINT_BUILT
#define SELSORT_PRINT_BUILT ""
#endif

const Printing* loadPrinting(QString* error) {
    const auto entry = reinterpret_cast<PrintingEntry>(
        resolvePluginEntry("SELSORT_PRINT_LIBRARY", SELSORT_PRINT_INSTALLED, SELSORT_PRINT_BUILT,
                           kPrintingEntry, error));
    return entry ? entry() : nullptr;
}
