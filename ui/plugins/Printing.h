#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// What the windows ask of Qt Print Support. It lives in a library of its own, loaded when
// something is first printed, so that start-up never loads Qt Print Support: the program only
// holds printers by reference and asks the library for everything done with them.
class Printing {
public:
    // Qt's print dialog for a new printer, over `parent`; `print` is called with that printer
    // when the dialog is accepted.
    virtual void askAndPrint(QWidget* parent, const QString& title,
                             const std::function<void(QPrinter&)>& print) const = 0;
    // The printer as the device pages are painted on, and the pages the dialog asked for (0 and
    // 0 for all).
    virtual QPagedPaintDevice& device(QPrinter& printer) const = 0;
    virtual int fromPage(const QPrinter& printer) const = 0;
    virtual int toPage(const QPrinter& printer) const = 0;
    // Drops the job being painted, while its painting is still going on.
    virtual void abort(QPrinter& printer) const = 0;
    // The file the printer prints into; empty when it prints on paper.
    virtual QString outputFileName(const QPrinter& printer) const = 0;
    virtual void setOutputFileName(QPrinter& printer, const QString& name) const = 0;

protected:
    ~Printing() = default;
};

extern "C" {
// The library's one entry: its Printing, which lives as long as the library.
using PrintingEntry = const Printing* (*)();
}
inline constexpr char kPrintingEntry[] = "selsortPrinting";

// Printing from the library beside the program (or SELSORT_PRINT_LIBRARY); null, and the reason
// in `error`, when there is none.
const Printing* loadPrinting(QString* error);
