#include "side/WorksheetPrint.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPagedPaintDevice>
#include <QProgressDialog>
#include <QSemaphore>
#include <QTextDocument>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

std::function<void(int, int)>& watcher() {
    static std::function<void(int, int)> current;
    return current;
}

} // namespace

void setPrintWatcher(std::function<void(int, int)> w) {
    watcher() = std::move(w);
}

PrintEnd printAside(QWidget* parent, const WorksheetText& text, QPagedPaintDevice& device, int from,
                    int to, const std::function<void()>& abandon) {
    QProgressDialog progress(
        QCoreApplication::translate("WorksheetPrint", "Laying the worksheet out..."),
        QCoreApplication::translate("WorksheetPrint", "Cancel"), 0, 0, parent);
    progress.setWindowTitle(QCoreApplication::translate("WorksheetPrint", "Print worksheet"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    std::atomic<bool> cancelled = false;
    QObject::connect(&progress, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
    // Receives the worker's news on this thread; destroyed first, it drops any still on the way.
    auto news = std::make_unique<QObject>();
    QObject* const receiver = news.get();
    bool printed = false;
    QSemaphore told;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // The document belongs to the thread that lays it out and paints it.
        QTextDocument document;
        layWorksheet(document, text);
        // Cancelled while it was laid out, nothing is begun on the device.
        if (cancelled)
            return;
        printed = printPages(document, device, from, to, [&](int done, int pages) {
            QMetaObject::invokeMethod(
                receiver,
                [&progress, &told, &cancelled, done, pages] {
                    progress.setLabelText(
                        QCoreApplication::translate("WorksheetPrint", "Printing page %1 of %2...")
                            .arg(done)
                            .arg(pages));
                    progress.setMaximum(pages);
                    progress.setValue(done);
                    if (watcher())
                        watcher()(done, pages);
                    if (progress.wasCanceled())
                        cancelled = true;
                    told.release();
                },
                Qt::QueuedConnection);
            // The next page once this one has been told, so that Cancel stops right after the
            // page it saw; waiting no longer once cancelled.
            while (!cancelled && !told.tryAcquire(1, 50)) {
            }
            // Dropped while its painting still goes on: once it ends, the job is the printer's.
            const bool stop = cancelled;
            if (stop && abandon)
                abandon();
            return !stop;
        });
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    worker->start();
    loop.exec();
    // The loop also ends when the application is told to quit.
    if (!worker->isFinished())
        cancelled = true;
    worker->wait();
    // What the worker said before it ended, then nothing more.
    QCoreApplication::sendPostedEvents(receiver);
    news.reset();
    progress.reset();
    if (printed)
        return PrintEnd::Printed;
    return cancelled ? PrintEnd::Cancelled : PrintEnd::Failed;
}
