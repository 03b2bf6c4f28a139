/*
 * Shows Qt's print dialog and prints text documents behind the Printing interface, keeping no
 * state of its own, so that one static object can serve every caller.
 */
#include "Printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

class QtPrinting final : public Printing {
public:
    void askAndPrint(QWidget* parent, const QString& title,
                     const std::function<void(QPrinter&)>& print) const override {
        // Gone when this method returns, so `print` may not keep the reference it gets.
        QPrinter printer;
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(title);
        if (dialog.exec() == QDialog::Accepted)
            print(printer);
    }

    void print(QTextDocument& document, QPrinter& printer) const override {
        document.print(&printer);
    }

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
