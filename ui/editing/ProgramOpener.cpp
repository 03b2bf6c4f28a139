/*
 * Opens programs in windows of their own, whether asked by dialog, drop, example, recent entry,
 * new program or recovery. A path goes through open(), which reads and checks the bytes and loads
 * a document; text already in a document goes through openText(), which checks it. Both end in
 * show(), which builds the window and its editing, and gives the window the same commands and drop
 * handling through serve(), so that it can open further programs. The list of recent programs
 * lives in the settings and is shared by the windows; watch() keeps it up to date as documents are
 * saved.
 */
#include "editing/ProgramOpener.h"

#include "Catalogue.h"
#include "PascalWords.h"
#include "ProgramDocument.h"
#include "Recovery.h"
#include "SafeWrite.h"
#include "Source.h"
#include "editing/ExamplesMenu.h"
#include "editing/ProgramEditing.h"
#include "editing/ProgramFolders.h"
#include "kit/Commands.h"
#include "kit/WindowAction.h"
#include "platform/AfterFirstPaint.h"
#include "windows/ProgramWindow.h"

#include <QAction>
#include <QApplication>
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

// Errors that refuse the file altogether. A program with other errors still opens, in its editor,
// so that they can be put right there.
bool unreadable(pascal::Code code) {
    return code == pascal::Code::FileTooLarge || code == pascal::Code::TooManyLines ||
           code == pascal::Code::LineTooLong || code == pascal::Code::BinaryFile;
}

// An example's window is named by the example's title.
QString exampleTitle(const QString& path) {
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    // The base name alone would also match a user's own file called the same, so the paths are
    // compared as well.
    const examples::Example* example = examples::find(file.completeBaseName());
    return example && QFileInfo(example->path()) == file ? example->titleText() : QString();
}

} // namespace

QStringList droppedPrograms(const QList<QUrl>& urls) {
    QStringList paths;
    // Other files and web addresses are passed over: a mixed drop opens just its Pascal programs.
    for (const QUrl& url : urls)
        if (url.isLocalFile() &&
            url.toLocalFile().endsWith(QStringLiteral(".pas"), Qt::CaseInsensitive))
            paths << url.toLocalFile();
    return paths;
}

// Both callbacks start out as message boxes. The recovery one has three answers: true opens the
// programs, false discards their typing, and no value leaves the entries pending.
ProgramOpener::ProgramOpener(Random& random, QObject* parent)
    : QObject(parent), m_random(random), m_report([](QWidget* from, const QString& text) {
          QMessageBox::warning(from, tr("Open a program"), text);
      }),
      m_recover([](QWidget* from, const QStringList& names) -> std::optional<bool> {
          // Cancel, and Escape with it, decide nothing: the typing is offered again next time.
          switch (QMessageBox::question(
              from, tr("Recover typing"),
              tr("selsort ended before these programs' changes were saved:\n%1\n\n"
                 "Open them with the text as it was typed?")
                  .arg(names.join(u'\n')),
              QMessageBox::Open | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Open)) {
          case QMessageBox::Open:
              return true;
          case QMessageBox::Discard:
              return false;
          default:
              return std::nullopt;
          }
      }) {
    setObjectName(QStringLiteral("ProgramOpener"));
}

// Gives the lowest number no open untitled program has: with 1 and 3 open, it is 2. The document
// to be numbered must not be in a window yet, or its own number would count as taken.
int ProgramOpener::nextUntitled() const {
    QList<int> taken;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* editing = widget->findChild<ProgramEditing*>();
            editing && editing->document() && editing->document()->isUntitled())
            taken << editing->document()->untitledNumber();
    int number = 1;
    while (taken.contains(number))
        ++number;
    return number;
}

void ProgramOpener::newProgram() {
    auto* document = new ProgramDocument;
    document->newProgram();
    document->setUntitledNumber(nextUntitled());
    watch(document);
    ProgramWindow* window = openText(document, nullptr);
    if (auto* editing = window->findChild<ProgramEditing*>())
        editing->edit();
}

// Gives a window the commands for opening programs and takes its drops. The examples' command
// comes later than the others, once the window has been painted.
void ProgramOpener::serve(QWidget& window) {
    using G = Commands::Group;
    using W = Commands::When;
    Commands& commands = Commands::of(window);
    commands.add(Command::Open, "aOpenProgram", tr("Open a program…"),
                 {QKeySequence(Qt::CTRL | Qt::Key_O)}, G::Program, W::Always,
                 [this, &window] { askAndOpen(&window); });
    // A new program is a window of its own, as in every desktop program, also from the editor.
    commands.add(Command::New, "aNewProgram", tr("New program"),
                 {QKeySequence(Qt::CTRL | Qt::Key_N)}, G::Program, W::Always,
                 [this] { newProgram(); });
    window.setAcceptDrops(true);
    // The filter lets this object handle the window's drags without the window's class knowing of
    // them.
    window.installEventFilter(this);
    // After the first frame: the catalogue looks for the examples' folder, and a call merely
    // queued here would still run before the window is drawn.
    afterFirstPaint(window, [this, window = QPointer<QWidget>(&window)] {
        // The window may have been closed before its first paint; the QPointer is then null.
        if (!window)
            return;
        auto* examples = new ExamplesMenu(window);
        examples->menuAction()->setObjectName(QStringLiteral("aExamples"));
        connect(examples, &ExamplesMenu::chosen, this,
                [this, window](const QString& path) { this->open(path, window); });
        Commands::of(*window).add(Command::Examples, examples->menuAction(), G::Program, W::Always);
    });
}

bool ProgramOpener::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        // Qt sends the drop only where the drag was accepted on entering, so a drag without a
        // Pascal program is left to the usual handling.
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
                    for (const QString& path : paths)
                        open(path, window);
                },
                Qt::QueuedConnection);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Returns the window that shows the file, new or already open, or null when the file was refused,
// in which case the reason has been reported over the window given.
ProgramWindow* ProgramOpener::open(const QString& path, QWidget* from) {
    // A file already open is shown where it is: two windows on one file would each keep their own
    // typing, and their recovery copies and saves would overwrite each other's.
    if (ProgramWindow* shown = windowOn(path)) {
        remember(QFileInfo(path).canonicalFilePath());
        shown->show();
        shown->raise();
        shown->activateWindow();
        Q_EMIT opened(shown);
        return shown;
    }
    // One byte more than a program may have, so that a huge file is refused unread; a FIFO or a
    // device is refused unopened, as it would block or never end.
    QByteArray bytes;
    QString reason;
    if (!readRegularFile(path, static_cast<qint64>(pascal::kMostBytes) + 1, &bytes, &reason)) {
        m_report(from, tr("Cannot open %1: %2").arg(QDir::toNativeSeparators(path), reason));
        // A file that cannot be read leaves the recent list; one refused below for its contents
        // stays in it.
        forget(path);
        return nullptr;
    }
    const pascal::Checking checking =
        pascal::check(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // Only the first error decides, and only the kinds in unreadable() stop the opening.
    if (!checking.ok() && !checking.errors.empty() && unreadable(checking.errors.front().code)) {
        m_report(from, tr("Cannot open %1: %2")
                           .arg(QDir::toNativeSeparators(path), wordsOf(checking.errors.front())));
        return nullptr;
    }
    auto* document = new ProgramDocument;
    if (!document->load(path)) {
        m_report(from, document->errorString());
        // No window has the document yet, so it has to be deleted here.
        delete document;
        return nullptr;
    }
    // Connected after the load, so a signal sent by the load itself does not arrive; the opened
    // path is therefore remembered by the call that follows.
    watch(document);
    remember(QFileInfo(path).absoluteFilePath());
    return show(checking, document, nullptr);
}

// The common end of the ways of opening. The window deletes itself on closing. The replaced
// window, if there is one, only lends its geometry; closing it is left to the caller.
ProgramWindow* ProgramOpener::show(const pascal::Checking& checking, ProgramDocument* document,
                                   ProgramWindow* replaced) {
    const QString name = document->isUntitled() ? document->displayName() : document->path();
    auto* window = new ProgramWindow(name, checking, m_random);
    window->setAttribute(Qt::WA_DeleteOnClose);
    serve(*window);
    addMenus(*window);
    auto* editing = new ProgramEditing(*window, document);
    connect(editing, &ProgramEditing::runRequested, this, &ProgramOpener::rerun);
    if (const QString title = exampleTitle(document->path()); !title.isEmpty())
        window->setFile(name, title);
    if (replaced)
        window->setGeometry(replaced->geometry());
    window->show();
    // A program with errors cannot run, so its window begins in the editor.
    if (!checking.ok())
        editing->edit();
    Q_EMIT opened(window);
    return window;
}

ProgramWindow* ProgramOpener::openText(ProgramDocument* document, ProgramWindow* replaced) {
    // Kept in a variable because the string_view does not own its bytes: they must live until the
    // check has ended.
    const QByteArray bytes = document->text().toUtf8();
    return show(
        pascal::check(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
        document, replaced);
}

// Runs an edited program by moving its document to a new window, built from a fresh check of the
// text. The new window takes over the old one's place and note. Nothing happens if the editor has
// meanwhile got another document.
void ProgramOpener::rerun(ProgramWindow* window, ProgramDocument* document) {
    auto* editing = window->findChild<ProgramEditing*>();
    if (!editing || editing->document() != document)
        return;
    editing->handOver();
    // Out of the editor's signal first: the old window goes once the new one stands.
    QMetaObject::invokeMethod(
        this,
        [this, window = QPointer<ProgramWindow>(window), document, note = editing->note()] {
            if (!window)
                return;
            if (auto* taking = openText(document, window)->findChild<ProgramEditing*>())
                taking->setNote(note);
            window->close();
        },
        Qt::QueuedConnection);
}

void ProgramOpener::offerRecovery(QWidget* from) {
    const QList<Recovery::Entry> entries = Recovery::pending();
    if (entries.isEmpty())
        return;
    QStringList names;
    for (const Recovery::Entry& entry : entries)
        names << (entry.path.isEmpty() ? tr("an untitled program")
                                       : QDir::toNativeSeparators(entry.path));
    // One answer holds for all the entries together; there is no choosing between them.
    const std::optional<bool> answer = m_recover(from, names);
    if (!answer)
        return;
    if (!*answer) {
        for (const Recovery::Entry& entry : entries)
            Recovery::discard(entry);
        return;
    }
    for (const Recovery::Entry& entry : entries)
        recover(entry);
}

// Brings back one entry in one of three ways. A file open and unchanged takes the typing in its
// window; a file open with other typing keeps it, and the recovered text opens beside it as
// untitled; otherwise a new window opens with the text restored.
void ProgramOpener::recover(const Recovery::Entry& entry) {
    const QString shown = QDir::toNativeSeparators(entry.path);
    ProgramWindow* window = windowOn(entry.path);
    ProgramEditing* editing = window ? window->findChild<ProgramEditing*>() : nullptr;
    ProgramDocument* document = editing ? editing->document() : nullptr;
    QString note;
    // Replacing the text loses nothing here: either nothing was typed since the last save, or the
    // typing is the same.
    if (document && (!document->isModified() || document->text() == entry.text)) {
        // The file open already (from the command line) takes the typing in its own window: two
        // windows on one file would overwrite each other's saves.
        document->setText(entry.text);
    } else {
        Recovery::Entry untitled = entry;
        // Only the copy loses its path. The entry itself stays whole, for takeOver() at the end.
        if (document) {
            // Typed into in its window already: this typing is kept beside it, not over it.
            untitled.path.clear();
            note = tr("Typing recovered from %1, which is open in another window: save it under "
                      "a name of its own to keep it.")
                       .arg(shown);
        }
        document = new ProgramDocument;
        // Numbered before the restore, as the document may turn out to have no file. Each entry is
        // in its window before the next is numbered, so two untitled ones get different numbers.
        document->setUntitledNumber(nextUntitled());
        watch(document);
        // A note is needed only where a path was to be restored and could not be; typing that
        // never had a file has nothing to explain.
        if (!Recovery::restore(untitled, *document) && !untitled.path.isEmpty())
            note = (QFileInfo::exists(entry.path)
                        ? tr("Typing recovered from %1, which cannot be opened now: save it under "
                             "a name to keep it.")
                        : tr("Typing recovered from %1, which is no longer there: save it under a "
                             "name to keep it."))
                       .arg(shown);
        window = openText(document, nullptr);
        editing = window->findChild<ProgramEditing*>();
    }
    if (!editing)
        return;
    editing->setNote(note);
    editing->edit();
    // Until the window's copy is written the entry stays, to be offered again after a crash.
    if (auto* recovery = document->findChild<Recovery*>())
        recovery->takeOver(entry);
}

// Compares canonical paths, so a file reached through a link is found in the window that shows it
// under its real name.
ProgramWindow* ProgramOpener::windowOn(const QString& path) const {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The canonical path of a missing file is empty, and so is that of an untitled window's name.
    // Without this return the two would count as the same file.
    if (canonical.isEmpty())
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* shown = qobject_cast<ProgramWindow*>(widget);
        if (shown && QFileInfo(shown->file()).canonicalFilePath() == canonical)
            return shown;
    }
    return nullptr;
}

void ProgramOpener::askAndOpen(QWidget* from) {
    const QString path =
        QFileDialog::getOpenFileName(from, tr("Open a program"), folders::startFolder(),
                                     tr("Pascal programs (*.pas);;All files (*)"));
    if (!path.isEmpty())
        open(path, from);
}

QStringList ProgramOpener::recent() const {
    // Filtered on reading, so an example that got into the stored list is still not shown.
    QStringList list = QSettings().value(kRecentKey).toStringList();
    // The examples have a menu of their own, and where they are is selsort's business.
    list.removeIf([](const QString& path) { return folders::isExample(path); });
    return list;
}

// Both signals are needed: on a first save the document may still be untitled when saved() comes,
// and pathChanged() then brings the path. Remembering the same path twice does no harm, as
// remember() removes it before adding it.
void ProgramOpener::watch(ProgramDocument* document) {
    // Saved as, the document is told of its new path only after the save.
    const auto saved = [this, document] {
        if (!document->isUntitled())
            remember(QFileInfo(document->path()).absoluteFilePath());
    };
    connect(document, &ProgramDocument::saved, this, saved);
    connect(document, &ProgramDocument::pathChanged, this, saved);
}

// Puts the path at the front of the list, moving it there if it is in already: a, b, c becomes c,
// a, b when c is opened. Entries are compared as plain strings, so callers pass full paths.
void ProgramOpener::remember(const QString& path) {
    if (folders::isExample(path))
        return;
    folders::rememberFolderOf(path);
    QStringList list = recent();
    list.removeAll(path);
    list.prepend(path);
    // The oldest entries drop off the end once the list is longer than kRecent.
    while (list.size() > kRecent)
        list.removeLast();
    QSettings().setValue(kRecentKey, list);
}

void ProgramOpener::forget(const QString& path) {
    QStringList list = recent();
    // Made absolute to match the form in which open() and watch() store it. The settings are
    // written only when something was removed.
    if (list.removeAll(QFileInfo(path).absoluteFilePath()) > 0)
        QSettings().setValue(kRecentKey, list);
}

void ProgramOpener::showBuiltIn() {
    // There may be no built-in program's window to show; the menu entry then does nothing.
    if (!m_builtIn)
        return;
    m_builtIn->show();
    m_builtIn->raise();
    m_builtIn->activateWindow();
}

// Filled anew each time the menu is about to show, so programs opened or saved from other windows
// are in it.
void ProgramOpener::fillRecent(QMenu* menu, QWidget* from) {
    menu->clear();
    const QStringList list = recent();
    for (int i = 0; i < list.size(); ++i) {
        const QString path = list[i];
        // The number goes in first and the path second, so a percent sign in a file's name is not
        // taken for a placeholder. The ampersand makes the digit the entry's access key.
        QAction* entry = menu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(entry, &QAction::triggered, this, [this, path, from] { open(path, from); });
    }
    // A disabled entry tells the user that the list is empty, where an empty menu might not appear
    // at all.
    if (list.isEmpty())
        menu->addAction(tr("None yet"))->setEnabled(false);
}

void ProgramOpener::addMenus(ProgramWindow& window) {
    using G = Commands::Group;
    using W = Commands::When;
    Commands& commands = Commands::of(window);
    // The menu belongs to the window's program menu and goes with it, and with it the connection
    // that refers to the window.
    auto* recentMenu = new QMenu(tr("Recent programs"), window.programMenu());
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    connect(recentMenu, &QMenu::aboutToShow, this,
            [this, recentMenu, &window] { fillRecent(recentMenu, &window); });
    commands.add(Command::Recent, recentMenu->menuAction(), G::Program, W::Always);
    auto* builtIn = new QAction(tr("Built-in program"), window.programMenu());
    builtIn->setObjectName(QStringLiteral("menuBuiltIn"));
    connect(builtIn, &QAction::triggered, this, &ProgramOpener::showBuiltIn);
    commands.add(Command::BuiltIn, builtIn, G::Program, W::Always);
}
