/*
 * Opens Pascal programs in windows of their own, from a key, a menu, a drop or the list of recent
 * ones. All these ways end in open, which reads and checks the file, builds the window, gives it
 * the same menus and drop handling and puts its path at the head of the list. The list lives in
 * the settings and is read afresh each time, so every window works from the same one.
 */
#include "ProgramOpener.h"

#include "PascalWords.h"
#include "ProgramWindow.h"
#include "Source.h"
#include "WindowAction.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace {

const QString kRecentKey = QStringLiteral("recentPrograms");

// Only these errors keep a window from opening. With any other error the program is still shown,
// and the window receives the errors in its checking.
bool unreadable(pascal::Code code) {
    return code == pascal::Code::FileTooLarge || code == pascal::Code::TooManyLines ||
           code == pascal::Code::BinaryFile;
}

} // namespace

// Keeps the order of the drop and passes over remote addresses and other file types; an ending in
// capitals, as in TEST.PAS, counts too.
QStringList droppedPrograms(const QList<QUrl>& urls) {
    QStringList paths;
    for (const QUrl& url : urls)
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QStringLiteral(".pas"), Qt::CaseInsensitive))
            paths << url.toLocalFile();
    return paths;
}

// Failures go through m_report, which starts out as a message box over the window the request came
// from.
ProgramOpener::ProgramOpener(Random& random, QObject* parent)
    : QObject(parent), m_random(random), m_report([](QWidget* from, const QString& text) {
          QMessageBox::warning(from, tr("Open a program"), text);
      }) {
    setObjectName(QStringLiteral("ProgramOpener"));
}

void ProgramOpener::serve(QWidget& window) {
    QAction* open = addWindowAction(window, &window, "aOpenProgram", tr("Open a program…"),
                                    {QKeySequence(Qt::CTRL | Qt::Key_O)});
    connect(open, &QAction::triggered, this, [this, &window] { askAndOpen(&window); });
    window.setAcceptDrops(true);
    // Drags and drops on the window now reach eventFilter below before the window itself.
    window.installEventFilter(this);
}

bool ProgramOpener::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // One usable program among the dragged files is enough. Otherwise the event goes on to the
        // window as if nobody had looked at it.
        if (drag->mimeData()->hasUrls() && !droppedPrograms(drag->mimeData()->urls()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = droppedPrograms(drop->mimeData()->urls());
        if (!paths.isEmpty()) {
            drop->acceptProposedAction();
            auto* window = qobject_cast<QWidget*>(watched);
            // After the drop has returned: a message box inside it would hold the source's drag.
            QMetaObject::invokeMethod(
                this,
                [this, paths, window] {
                    // The paths were copied into the lambda, as the drop event is over when this
                    // runs. Each file gets its own window, and one that fails does not stop the
                    // rest.
                    for (const QString& path : paths)
                        open(path, window);
                },
                Qt::QueuedConnection);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Returns null once the failure has been reported. The window deletes itself when closed, so the
// pointer must not be used after that.
ProgramWindow* ProgramOpener::open(const QString& path, QWidget* from) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_report(from,
                 tr("Cannot open %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        // A file that cannot even be opened, say because it was moved, leaves the recent list. The
        // failures further down keep their entry.
        forget(path);
        return nullptr;
    }
    // One byte more than a program may have, so that a huge file is refused unread.
    const QByteArray bytes = file.read(static_cast<qint64>(pascal::kMostBytes) + 1);
    // A failed read may return few bytes or none, just like a short or empty file, so the error
    // has to be asked for.
    if (file.error() != QFileDevice::NoError) {
        m_report(from,
                 tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return nullptr;
    }
    const pascal::Checking checking =
        pascal::check(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Only the first error is looked at to decide whether there is anything to show.
    if (!checking.ok() && !checking.errors.empty() && unreadable(checking.errors.front().code)) {
        m_report(from, tr("Cannot open %1: %2")
                           .arg(QDir::toNativeSeparators(path), wordsOf(checking.errors.front())));
        return nullptr;
    }
    auto* window = new ProgramWindow(path, checking, m_random);
    window->setAttribute(Qt::WA_DeleteOnClose);
    addMenus(*window);
    serve(*window);
    // Stored as an absolute path, so that one file reached by different relative paths has a
    // single entry and the entry does not depend on the working directory.
    remember(QFileInfo(path).absoluteFilePath());
    window->show();
    Q_EMIT opened(window);
    return window;
}

void ProgramOpener::askAndOpen(QWidget* from) {
    const QStringList recent = this->recent();
    // The dialog starts in the folder of the latest program; with no recent ones the empty name
    // leaves the choice to Qt.
    const QString folder = recent.isEmpty() ? QString() : QFileInfo(recent.front()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(from, tr("Open a program"), folder,
                                                      tr("Pascal programs (*.pas);;All files (*)"));
    // The path is empty when the user cancels.
    if (!path.isEmpty())
        open(path, from);
}

QStringList ProgramOpener::recent() const {
    return QSettings().value(kRecentKey).toStringList();
}

void ProgramOpener::remember(const QString& path) {
    QStringList list = recent();
    // Removed first and then put in front, so a program opened again moves up instead of appearing
    // twice: remembering b in a, b, c gives b, a, c.
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > kRecent)
        list.removeLast();
    QSettings().setValue(kRecentKey, list);
}

void ProgramOpener::forget(const QString& path) {
    QStringList list = recent();
    // Compared in the absolute form that open stores; the settings are written only if an entry
    // really went.
    if (list.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        QSettings().setValue(kRecentKey, list);
}

void ProgramOpener::showBuiltIn() {
    if (!m_builtIn)
        return;
    // show does nothing for a window that is already visible, so it is also raised and given the
    // focus.
    m_builtIn->show();
    m_builtIn->raise();
    m_builtIn->activateWindow();
}

// Builds the menu anew from the settings; clear also deletes the entries made the last time.
void ProgramOpener::fillRecent(QMenu* menu, QWidget* from) {
    menu->clear();
    const QStringList list = recent();
    for (int i = 0; i < list.size(); ++i) {
        // Copied for the lambda, because the list is gone by the time an entry is chosen.
        const QString path = list[i];
        QAction* entry = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(entry, &QAction::triggered, this, [this, path, from] { open(path, from); });
    }
    if (list.isEmpty())
        menu->addAction(tr("None yet"))->setEnabled(false);
}

// Everything is inserted before the action that was first on entry, so the order reads open,
// recent, built-in, separator and then the window's own entries. In an empty menu first is null
// and the entries are appended.
void ProgramOpener::addMenus(ProgramWindow& window) {
    QMenu* menu = window.programMenu();
    QAction* first = menu->actions().value(0);
    QAction* open = new QAction(tr("Open…"), menu);
    open->setObjectName(QStringLiteral("menuOpen"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // The key is here to be shown beside the entry. Limited to the menu widget, it does not
    // compete with the window-wide Ctrl+O from serve, which Qt would otherwise treat as ambiguous.
    open->setShortcutContext(Qt::WidgetShortcut);
    connect(open, &QAction::triggered, this, [this, &window] { askAndOpen(&window); });
    menu->insertAction(first, open);
    auto* recentMenu = new QMenu(tr("Recent programs"), menu);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    // Filled at each opening, so programs opened since from other windows are listed too.
    connect(recentMenu, &QMenu::aboutToShow, this,
            [this, recentMenu, &window] { fillRecent(recentMenu, &window); });
    menu->insertMenu(first, recentMenu);
    QAction* builtIn = new QAction(tr("Built-in program"), menu);
    builtIn->setObjectName(QStringLiteral("menuBuiltIn"));
    connect(builtIn, &QAction::triggered, this, &ProgramOpener::showBuiltIn);
    menu->insertAction(first, builtIn);
    menu->insertSeparator(first);
}
