#include "ErrorReport.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace {

ErrorReporter& currentReporter() {
    static ErrorReporter reporter = showErrorBox;
    return reporter;
}

} // namespace

void setErrorReporter(ErrorReporter reporter) {
    currentReporter() = reporter ? std::move(reporter) : ErrorReporter(showErrorBox);
}

QString errorBoxText(const QString& message) {
    return message.endsWith(u'.') ? message : message + u'.';
}

QString errorBoxTitle(const QString& executablePath) {
    const QString name = QFileInfo(executablePath).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

void reportError(const QString& message) {
    try {
        currentReporter()(errorBoxText(message),
                          errorBoxTitle(QCoreApplication::applicationFilePath()));
    } catch (...) {
        // Reporting must not itself become an error that crosses a Qt frame.
    }
}

void showErrorBox(const QString& text, const QString& title) {
    static QPointer<QMessageBox> open;
    // A second error while the first is still on screen would only stack a box on a box.
    if (open && open->isVisible())
        return;
    QWidget* parent = QApplication::activeWindow();
    auto* box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("ErrorBox"));
    open = box;
    // open() rather than exec(): no nested event loop, so the demonstration keeps stepping.
    box->open();
}
