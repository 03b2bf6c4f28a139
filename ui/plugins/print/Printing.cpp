/*
 * Carries out the Printing interface with Qt's own printer and dialog. Except for the dialog, each
 * method passes straight on to the QPrinter it is given, so no state is kept and one shared object
 * serves every caller.
 */
#include "plugins/Printing.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class QtPrinting final : public Printing {
public:
    void askAndPrint(QWidget* parent, const QString& title,
                     const std::function<void(QPrinter&)>& print) const override {
        // Lives only for this call, so `print` must finish with the printer before it returns.
        QPrinter printer;
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        if (dialog.exec() == QDialog::Accepted)
            print(printer);
    }

    QPagedPaintDevice& device(QPrinter& printer) const override { return printer; }

    int fromPage(const QPrinter& printer) const override { return printer.fromPage(); }

    int toPage(const QPrinter& printer) const override { return printer.toPage(); }

    void abort(QPrinter& printer) const override { printer.abort(); }

    QString outputFileName(const QPrinter& printer) const override {
        return printer.outputFileName();
    }

    void setOutputFileName(QPrinter& printer, const QString& name) const override {
        printer.setOutputFileName(name);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const Printing* selsortPrinting() {
    static const QtPrinting printing;
    return &printing;
}
