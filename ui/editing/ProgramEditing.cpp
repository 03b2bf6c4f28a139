/*
 * Joins a program's document, its recovery and an editor page to a window. The constructor takes
 * the document over, adds the page and the commands, and watches the window for its closing.
 * edit() and leave() switch the commands and the page together, while run() either returns to the
 * run or asks by signal for another window. The recovery's problem and the note share one notice,
 * which showNotice() puts together afresh.
 */
#include "editing/ProgramEditing.h"

#include "ProgramController.h"
#include "ProgramDocument.h"
#include "Recovery.h"
#include "editing/ProgramEditor.h"
#include "kit/Commands.h"
#include "windows/ProgramWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

ProgramEditing::ProgramEditing(ProgramWindow& window, ProgramDocument* document)
    : QObject(&window), m_window(window), m_document(document),
      m_editor(new ProgramEditor(&window)) {
    setObjectName(QStringLiteral("ProgramEditing"));
    // From here the document is deleted with this object, unless it is given another parent first.
    m_document->setParent(this);
    // A document handed over by another window may bring its Recovery along as a child. One made
    // here is the document's child too, so it moves with it.
    m_recovery = m_document->findChild<Recovery*>();
    if (!m_recovery)
        m_recovery = new Recovery(*m_document, {}, m_document);
    // Typing that no copy keeps is said where it is typed, not only on standard error.
    connect(m_recovery, &Recovery::problemChanged, this, &ProgramEditing::showNotice);
    connect(m_document, &ProgramDocument::saved, this, [this] { setNote({}); });
    connect(m_document, &ProgramDocument::pathChanged, this, [this] {
        m_window.setFile(m_document->isUntitled() ? m_document->displayName() : m_document->path());
    });
    connect(m_document, &ProgramDocument::modifiedChanged, &m_window, &QWidget::setWindowModified);
    // The signal tells only of later changes, so the present state is copied once by hand.
    m_window.setWindowModified(m_document->isModified());
    m_editor->setObjectName(QStringLiteral("programEditor"));
    m_editor->setDocument(m_document);
    m_page = m_window.addEditPage(m_editor);
    m_window.showRunPage();

    using G = Commands::Group;
    using W = Commands::When;
    Commands& commands = Commands::of(window);
    m_edit = commands.add(Command::Edit, "aEditProgram", tr("&Edit the program"),
                          {QKeySequence(Qt::CTRL | Qt::Key_E)}, G::Edit, W::Always,
                          [this] { toggle(); });
    // The editor's keys are its own, taken by no command of the run's page.
    commands.add(Command::Save, m_editor->saveAction(), G::Edit, W::Editing);
    commands.add(Command::SaveAs, m_editor->saveAsAction(), G::Edit, W::Editing);
    commands.add(Command::FromTemplate, m_editor->fromTemplateAction(), G::Edit, W::Editing);
    commands.add(Command::RunText, m_editor->runAction(), G::Keys, W::Editing);
    connect(m_editor, &ProgramEditor::runRequested, this, &ProgramEditing::run);
    window.installEventFilter(this);
    showNotice();
}

void ProgramEditing::setNote(const QString& note) {
    m_note = note;
    showNotice();
}

void ProgramEditing::showNotice() {
    QStringList lines;
    if (m_recovery && !m_recovery->problem().isEmpty())
        lines << m_recovery->problem();
    if (!m_note.isEmpty())
        lines << m_note;
    m_window.setNotice(lines.join(u'\n'));
}

bool ProgramEditing::editing() const {
    return m_window.currentPage() == m_page;
}

void ProgramEditing::edit() {
    if (editing())
        return;
    // The run is stopped before its page goes out of view. A window without a program has no
    // controller to stop.
    if (ProgramController* controller = m_window.controller())
        controller->stop();
    Commands::of(m_window).setEditing(true);
    m_window.showPage(m_page);
    m_editor->textEdit()->setFocus();
    m_editor->checkNow();
}

void ProgramEditing::leave() {
    // Without a run there is no page to go back to, so the editor stays.
    if (!editing() || !m_window.controller())
        return;
    Commands::of(m_window).setEditing(false);
    m_window.showRunPage();
    m_window.setFocus();
}

void ProgramEditing::toggle() {
    // In the editor the same command runs the text, through the editor's action, so the check
    // comes first.
    if (editing())
        m_editor->runAction()->trigger();
    else
        edit();
}

void ProgramEditing::run() {
    const ProgramController* controller = m_window.controller();
    // When the window already runs this very text, going back to its page is enough.
    if (controller && m_window.programText() == m_document->text())
        leave();
    else
        Q_EMIT runRequested(&m_window, m_document);
}

// Afterwards m_document is null, and a second call returns null. The document is still this
// object's child, so the taker must give it a new parent, as the constructor does, before this
// object is deleted.
ProgramDocument* ProgramEditing::handOver() {
    ProgramDocument* document = m_document;
    m_document = nullptr;
    // Said from now on in the window that takes the document.
    if (m_recovery)
        disconnect(m_recovery, nullptr, this, nullptr);
    if (document)
        disconnect(document, nullptr, this, nullptr);
    return document;
}

bool ProgramEditing::eventFilter(QObject* watched, QEvent* event) {
    // After handOver() the document is null and nothing is asked. When the user cancels or the
    // save fails, the close is ignored and the event goes no further, so the window stays open.
    if (watched == &m_window && event->type() == QEvent::Close && m_document &&
        !askToKeepChanges(&m_window, *m_document)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
