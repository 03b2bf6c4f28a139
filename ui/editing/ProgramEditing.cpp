#include "editing/ProgramEditing.h"

#include "ProgramController.h"
#include "ProgramDocument.h"
#include "Recovery.h"
#include "editing/ProgramEditor.h"
#include "kit/WindowAction.h"
#include "windows/ProgramWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

namespace {

// The keys that stay the window's while its text is edited.
bool keptWhileEditing(const QAction* action) {
    static const QLatin1String kept[] = {QLatin1String("aOpenProgram"), QLatin1String("aClose"),
                                         QLatin1String("aEditProgram")};
    for (const QLatin1String& name : kept)
        if (action->objectName() == name)
            return true;
    return action->shortcutContext() != Qt::WindowShortcut || action->shortcuts().isEmpty();
}

} // namespace

ProgramEditing::ProgramEditing(ProgramWindow& window, ProgramDocument* document)
    : QObject(&window), m_window(window), m_document(document),
      m_editor(new ProgramEditor(&window)) {
    setObjectName(QStringLiteral("ProgramEditing"));
    m_document->setParent(this);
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
    m_window.setWindowModified(m_document->isModified());
    m_editor->setObjectName(QStringLiteral("programEditor"));
    m_editor->setDocument(m_document);
    m_page = m_window.addEditPage(m_editor);
    m_window.showRunPage();

    m_edit = addWindowAction(window, this, "aEditProgram", tr("&Edit the program"),
                             {QKeySequence(Qt::CTRL | Qt::Key_E)});
    connect(m_edit, &QAction::triggered, this, &ProgramEditing::toggle);
    QMenu* menu = window.programMenu();
    QAction* first = menu->actions().value(0);
    menu->insertAction(first, m_edit);
    for (QAction* action : m_editor->actions())
        if (action != m_editor->runAction())
            menu->insertAction(first, action);
    menu->insertSeparator(first);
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
    if (ProgramController* controller = m_window.controller())
        controller->stop();
    for (QAction* action : m_window.actions())
        if (!keptWhileEditing(action)) {
            m_window.removeAction(action);
            m_setAside << action;
        }
    m_window.showPage(m_page);
    m_editor->textEdit()->setFocus();
    m_editor->checkNow();
}

void ProgramEditing::leave() {
    if (!editing() || !m_window.controller())
        return;
    for (QAction* action : std::as_const(m_setAside))
        if (action)
            m_window.addAction(action);
    m_setAside.clear();
    m_window.showRunPage();
    m_window.setFocus();
}

void ProgramEditing::toggle() {
    if (editing())
        m_editor->runAction()->trigger();
    else
        edit();
}

void ProgramEditing::run() {
    const ProgramController* controller = m_window.controller();
    if (controller && m_window.programText() == m_document->text())
        leave();
    else
        Q_EMIT runRequested(&m_window, m_document);
}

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
    if (watched == &m_window && event->type() == QEvent::Close && m_document &&
        !askToKeepChanges(&m_window, *m_document)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
