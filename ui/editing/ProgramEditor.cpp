/*
 * Holds the text editor with its line numbers, the checking of the text as it is typed, and the
 * questions around saving. Typing goes through typed(), which stores the text in the document and
 * starts a timer; checkNow() then runs the checker, and mark() rebuilds the error list and the
 * underlines from its result. A text replaced in the document comes the other way, through
 * takeText(). Saving goes through free functions that ask by way of exchangeable function objects,
 * with message boxes as the default.
 */
#include "editing/ProgramEditor.h"

#include "PascalWords.h"
#include "ProgramDocument.h"
#include "editing/PascalHighlighter.h"
#include "editing/ProgramFolders.h"
#include "platform/Fonts.h"

#include <QAccessible>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int kFontPixels = 16;
constexpr int kMarginPadding = 6;

// Only a surface for the numbers: size and painting are handed back to the editor, since
// QPlainTextEdit keeps the geometry of its blocks protected.
class LineNumberArea : public QWidget {
public:
    explicit LineNumberArea(CodeEditor* editor) : QWidget(editor), m_editor(editor) {}
    QSize sizeHint() const override { return {m_editor->lineNumberWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_editor->paintLineNumbers(event); }

private:
    CodeEditor* m_editor;
};

// The program's font where it is monospaced, else the desktop's fixed one at its size: columns
// line up as the checker counts them.
QFont programFont() {
    QFont font = tahoma(kFontPixels);
    // QFontInfo describes the font the system really found, while QFont would only repeat what was
    // asked for.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(kFontPixels);
    }
    return font;
}

KeepChanges askWithBox(QWidget* parent, const ProgramDocument& document) {
    QMessageBox box(QMessageBox::Warning, ProgramEditor::tr("Unsaved changes"),
                    ProgramEditor::tr("The program %1 has changes that are not saved.")
                        .arg(document.displayName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(ProgramEditor::tr("Save them before going on?"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return KeepChanges::Save;
    case QMessageBox::Discard:
        return KeepChanges::Discard;
    default:
        return KeepChanges::Cancel;
    }
}

// Returns an empty name when the dialog is cancelled, which saveDocumentAs() takes as a no.
QString askNameWithDialog(QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(
        parent, ProgramEditor::tr("Save program as"), suggested,
        ProgramEditor::tr("Pascal programs (*.pas);;All files (*)"));
}

void warnWithBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

// Asks about one concern. A file changed on disk gets a third choice, saving elsewhere; for the
// other concerns `elsewhere` stays null and is tested before it is compared.
SaveAnyway askWithSaveBox(QWidget* parent, ProgramDocument::Concern concern, const QString& text) {
    QMessageBox box(QMessageBox::Warning, ProgramEditor::tr("Saving the program"), text,
                    QMessageBox::NoButton, parent);
    const bool changed = concern == ProgramDocument::Concern::ChangedOnDisk;
    QPushButton* save =
        changed ? box.addButton(ProgramEditor::tr("&Overwrite"), QMessageBox::DestructiveRole)
                : box.addButton(ProgramEditor::tr("&Save anyway"), QMessageBox::AcceptRole);
    // Another file leaves the other program's change where it is.
    QPushButton* elsewhere =
        changed ? box.addButton(ProgramEditor::tr("Save &as..."), QMessageBox::ActionRole)
                : nullptr;
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setInformativeText(changed ? ProgramEditor::tr("Overwrite the file with this text, or save "
                                                       "this text as another file?")
                                   : ProgramEditor::tr("Save it all the same?"));
    // Cancel answers both Enter and Esc, so a hasty key writes no file.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnyway::Save;
    if (elsewhere && box.clickedButton() == elsewhere)
        return SaveAnyway::SaveElsewhere;
    return SaveAnyway::Cancel;
}

// A static inside a function is made at its first use, so no order of start-up matters. The
// reference returned lets the setter below replace what it holds; the next three work in the same
// way.
SaveQuestioner& questioner() {
    static SaveQuestioner current = askWithSaveBox;
    return current;
}

ChangesAnswerer& answerer() {
    static ChangesAnswerer current = askWithBox;
    return current;
}

SaveNameAsker& nameAsker() {
    static SaveNameAsker current = askNameWithDialog;
    return current;
}

EditorWarner& warner() {
    static EditorWarner current = warnWithBox;
    return current;
}

QString placeOf(const pascal::Message& error) {
    // A message without a line is given in its words alone. The words go in last, so a "%1" inside
    // them is not taken for a place to fill.
    return error.line > 0 ? ProgramEditor::tr("Line %1, column %2: %3")
                                .arg(error.line)
                                .arg(error.column)
                                .arg(wordsOf(error))
                          : wordsOf(error);
}

} // namespace

void setChangesAnswerer(ChangesAnswerer a) {
    // An empty function brings the default back, so the holder is never empty and is called
    // without a test. The other setters keep the same rule.
    answerer() = a ? std::move(a) : ChangesAnswerer(askWithBox);
}

void setSaveNameAsker(SaveNameAsker asker) {
    nameAsker() = asker ? std::move(asker) : SaveNameAsker(askNameWithDialog);
}

void setEditorWarner(EditorWarner w) {
    warner() = w ? std::move(w) : EditorWarner(warnWithBox);
}

void setSaveQuestioner(SaveQuestioner q) {
    questioner() = q ? std::move(q) : SaveQuestioner(askWithSaveBox);
}

namespace {

// Saved to `path`, or where it is when empty; each concern the document holds the save back for
// is asked about once.
bool saveAsking(QWidget* parent, ProgramDocument& document, const QString& path) {
    // Nothing is allowed at first; each "save anyway" adds one concern and tries again. A document
    // with two concerns is thus saved at the third try, after two questions.
    ProgramDocument::Concerns allowed;
    for (;;) {
        if (path.isEmpty() ? document.save(allowed) : document.saveAs(path, allowed))
            return true;
        const ProgramDocument::Concern concern = document.concern();
        // No concern means the save simply failed. A concern that was already allowed means that
        // asking again would not help, and without this test the loop could put the same question
        // for ever.
        if (concern == ProgramDocument::Concern::None || allowed.testFlag(concern)) {
            warner()(parent, ProgramEditor::tr("Saving the program"), document.errorString());
            return false;
        }
        switch (questioner()(parent, concern, document.errorString())) {
        case SaveAnyway::Save:
            allowed |= concern;
            break;
        case SaveAnyway::SaveElsewhere:
            // Starts afresh with a new name and nothing allowed, since consent given for one file
            // does not hold for another.
            return saveDocumentAs(parent, document);
        case SaveAnyway::Cancel:
            return false;
        }
    }
}

} // namespace

bool saveDocumentAs(QWidget* parent, ProgramDocument& document) {
    const QString path = nameAsker()(parent, folders::proposedPath(document));
    if (path.isEmpty())
        return false;
    if (!saveAsking(parent, document, path))
        return false;
    // Reached only after a successful save, so a cancelled or failed one leaves the remembered
    // folder as it was.
    folders::rememberFolderOf(document.path());
    return true;
}

bool saveDocument(QWidget* parent, ProgramDocument& document) {
    // An untitled document has no place to be saved to, so a name is asked for first.
    if (document.isUntitled())
        return saveDocumentAs(parent, document);
    return saveAsking(parent, document, {});
}

// True means that the caller may go on. Save gives true only when the save succeeds: a name dialog
// that is cancelled or a write that fails counts as a no, and the changes stay in the document.
bool askToKeepChanges(QWidget* parent, ProgramDocument& document) {
    if (!document.isModified())
        return true;
    switch (answerer()(parent, document)) {
    case KeepChanges::Save:
        return saveDocument(parent, document);
    case KeepChanges::Discard:
        document.revert();
        return true;
    case KeepChanges::Cancel:
        break;
    }
    return false;
}

CodeEditor::CodeEditor(QWidget* parent)
    : QPlainTextEdit(parent), m_lineNumbers(new LineNumberArea(this)) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(programFont());
    // Four blanks wide, measured in the font set just above, so it has to come after setFont().
    setTabStopDistance(fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 4);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::updateMargin);
    // Qt shapes a line afresh at every repaint of any part of it, as each blink of the caret
    // asks, unless its layout keeps the glyphs: only lines past the reader's limit are worth it.
    connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        // Visits the blocks from the change to the end of the added text. length() counts the
        // line's end as well, so a line of exactly the limit is cached too.
        for (QTextBlock block = document()->findBlock(position);
             block.isValid() && block.position() <= position + added; block = block.next())
            if (block.length() > pascal::kMostLineLength)
                block.layout()->setCacheEnabled(true);
    });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        // A non-zero dy is a scroll, and the numbers move by the same distance; otherwise only the
        // strip beside the changed rectangle is repainted.
        if (dy != 0)
            m_lineNumbers->scroll(0, dy);
        else
            m_lineNumbers->update(0, rect.y(), m_lineNumbers->width(), rect.height());
        if (rect.contains(viewport()->rect()))
            updateMargin();
    });
    updateMargin();
}

int CodeEditor::lineNumberWidth() const {
    // One digit, and one more for each division by ten: 250 goes to 25 and then 2, which makes
    // three.
    int digits = 1;
    for (int most = std::max(1, blockCount()); most >= 10; most /= 10)
        ++digits;
    // Room for at least two digits, so the text does not shift sideways when the tenth line is
    // added.
    return kMarginPadding * 2 +
           fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 2);
}

void CodeEditor::updateMargin() {
    // This only keeps the strip free at the left of the text; resizeEvent() lays the number area
    // over it.
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    m_lineNumbers->setGeometry(area.left(), area.top(), lineNumberWidth(), area.height());
}

void CodeEditor::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        // The pasted text's lines, the first joined to what stands before the selection on its
        // line and the last to what follows it.
        const QTextCursor cursor = textCursor();
        const QTextBlock first = document()->findBlock(cursor.selectionStart());
        const QTextBlock last = document()->findBlock(cursor.selectionEnd());
        // The two-character line end is tried first, so it counts as one break and not as two.
        QStringList lines = source->text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        // For a text of one line, first() and last() are the same string and get both ends: "X"
        // pasted between "ab" and "cd" is measured as "abXcd".
        lines.first().prepend(first.text().left(cursor.selectionStart() - first.position()));
        lines.last().append(last.text().mid(cursor.selectionEnd() - last.position()));
        // One line too long refuses the whole paste, before anything is inserted or the selection
        // is removed.
        for (const QString& line : lines)
            if (line.size() > pascal::kMostLineLength) {
                warner()(this, ProgramEditor::tr("Pasting"),
                         ProgramEditor::tr("The text is not pasted: it would make a line longer "
                                           "than %1 characters.")
                             .arg(pascal::kMostLineLength));
                return;
            }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void CodeEditor::paintLineNumbers(QPaintEvent* event) {
    QPainter painter(m_lineNumbers);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    const int current = textCursor().blockNumber();
    QTextBlock block = firstVisibleBlock();
    // contentOffset() turns the document's coordinates into the viewport's, whose top the number
    // area shares.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int width = m_lineNumbers->width() - kMarginPadding;
    // Starts at the first visible block and stops below the rectangle to repaint, so the cost does
    // not grow with the length of the program.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        // Blocks above the rectangle are not drawn, but their height still counts towards the top
        // of the next one.
        if (block.isVisible() && top + height >= event->rect().top()) {
            QFont font = this->font();
            font.setBold(block.blockNumber() == current);
            painter.setFont(font);
            painter.drawText(0, top, width, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        top += height;
        block = block.next();
    }
}

ProgramEditor::ProgramEditor(QWidget* parent)
    : QWidget(parent), m_edit(new CodeEditor(this)),
      m_highlighter(new PascalHighlighter(m_edit->document())), m_errors(new QListWidget(this)) {
    setObjectName(QStringLiteral("ProgramEditor"));
    m_edit->setObjectName(QStringLiteral("ProgramText"));
    m_edit->setAccessibleName(tr("Program text"));
    // Tooltip events reach the viewport, not the text edit around it, so the filter goes there.
    m_edit->viewport()->installEventFilter(this);
    m_errors->installEventFilter(this);
    m_errors->setObjectName(QStringLiteral("ProgramErrors"));
    m_errors->setAccessibleName(tr("Errors"));
    m_errors->setMaximumHeight(m_errors->fontMetrics().height() * 6);
    auto* heading = new QLabel(tr("&Errors:"), this);
    heading->setBuddy(m_errors);
    // Taken from the translated heading, so the key that mark() names to screen readers is the one
    // that works in the user's language.
    m_listKey = QKeySequence::mnemonic(heading->text()).toString(QKeySequence::NativeText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit, 1);
    layout->addWidget(heading);
    layout->addWidget(m_errors);

    m_checkTimer.setSingleShot(true);
    m_checkTimer.setInterval(kCheckDelay);
    connect(&m_checkTimer, &QTimer::timeout, this, &ProgramEditor::checkNow);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &ProgramEditor::typed);
    connect(m_errors, &QListWidget::itemActivated, this, &ProgramEditor::jump);
    connect(m_errors, &QListWidget::itemClicked, this, &ProgramEditor::jump);

    // The shortcut works only while the focus is in the editor or its children, and addAction() is
    // what makes this widget listen for it.
    const auto make = [this](const QString& text, const QKeySequence& key, auto handler) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
        return action;
    };
    m_save = make(tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (m_document)
            saveDocument(this, *m_document);
    });
    m_saveAs = make(tr("Save &as..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
        if (m_document)
            saveDocumentAs(this, *m_document);
    });
    // Ctrl+N is the window's: a new program in a window of its own.
    m_fromTemplate = make(tr("Replace with the &template"), QKeySequence(), [this] {
        // The template takes the place of the whole text, so the unsaved changes are asked about
        // first; a no leaves everything as it is.
        if (m_document && askToKeepChanges(this, *m_document))
            m_document->newProgram();
    });
    m_run = make(tr("&Run"), QKeySequence(Qt::Key_F5), &ProgramEditor::run);
    setFocusProxy(m_edit);
}

QList<QAction*> ProgramEditor::actions() const {
    return {m_save, m_saveAs, m_fromTemplate, m_run};
}

void ProgramEditor::setDocument(ProgramDocument* document) {
    // The former document must no longer put its text into this editor.
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    m_document = document;
    if (document)
        connect(document, &ProgramDocument::replaced, this, &ProgramEditor::takeText);
    // Also run for a null document, which empties the editor.
    takeText();
}

void ProgramEditor::takeText() {
    // setPlainText() emits textChanged at once. The flag keeps typed() from writing the text back
    // to the document it has just come from.
    m_taking = true;
    m_edit->setPlainText(m_document ? m_document->text() : QString());
    m_taking = false;
    checkNow();
}

void ProgramEditor::typed() {
    if (m_taking)
        return;
    if (m_document)
        m_document->setText(m_edit->toPlainText());
    // start() on a running timer begins its delay again, so the check waits for a pause in the
    // typing.
    m_checkTimer.start();
}

void ProgramEditor::checkNow() {
    // This check makes a waiting one needless. It reads the text from the editor, so it works
    // without a document too.
    m_checkTimer.stop();
    m_checking = pascal::check(m_edit->toPlainText().toStdString());
    mark();
    Q_EMIT checked(m_checking.ok());
}

int ProgramEditor::positionOf(int line, int column) const {
    const QTextBlock block = m_edit->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return -1;
    // Columns count characters; a character beyond the first plane takes two places here.
    const QString text = block.text();
    // In a line of an emoji followed by "ab", column 2 is at offset 2, as the emoji takes places 0
    // and 1. A column past the end stops at the end of the line.
    int at = 0;
    for (int c = 1; c < column && at < text.size(); ++c)
        at += text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return block.position() + at;
}

void ProgramEditor::mark() {
    QList<QTextEdit::ExtraSelection> selections;
    // Entry i holds the words for underline i, which errorAt() relies on. An error without a
    // position is left out of both and stands only in the list.
    m_markMessages.clear();
    m_errors->clear();
    for (const pascal::Message& error : m_checking.errors) {
        const QString words = placeOf(error);
        auto* item = new QListWidgetItem(words, m_errors);
        item->setData(Qt::AccessibleTextRole, tr("Error: %1").arg(words));
        item->setData(Qt::UserRole, error.line);
        item->setData(Qt::UserRole + 1, error.column);
        const int position = positionOf(error.line, error.column);
        if (position < 0)
            continue;
        // The word that starts there, or the one character; at the end of a line, the one before.
        const QTextBlock block = m_edit->document()->findBlock(position);
        const QString text = block.text();
        const int at = position - block.position();
        int from = at;
        int to = at + 1;
        // In a line of five characters an error at offset 5 underlines 4 to 5. An empty line gives
        // 0 to 0, so nothing is underlined there.
        if (at >= text.size()) {
            from = std::max(0, at - 1);
            to = at;
        } else if (text[at].isLetterOrNumber() || text[at] == u'_') {
            while (to < text.size() && (text[to].isLetterOrNumber() || text[to] == u'_'))
                ++to;
        }
        QTextCursor cursor(m_edit->document());
        cursor.setPosition(block.position() + from);
        cursor.setPosition(block.position() + to, QTextCursor::KeepAnchor);
        QTextEdit::ExtraSelection selection;
        selection.cursor = cursor;
        selection.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        selection.format.setUnderlineColor(Qt::red);
        selections.push_back(selection);
        m_markMessages.push_back(wordsOf(error));
    }
    m_edit->setExtraSelections(selections);
    // Current but not selected: the focus arriving in the list has an entry to tell.
    if (m_errors->count() > 0)
        m_errors->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    // Told with the text's focus, which is where the editor opens: the list is out of sight
    // for whoever does not see it.
    m_edit->setAccessibleDescription(m_checking.errors.empty()
                                         ? QString()
                                         : tr("Errors: %1; their list is under the text, %2")
                                               .arg(m_checking.errors.size())
                                               .arg(m_listKey));
}

QString ProgramEditor::errorAt(int position) const {
    const QList<QTextEdit::ExtraSelection> selections = m_edit->extraSelections();
    // The cursors move along as the text is edited, so the tips keep to their words until the next
    // check. Where underlines overlap, the checker's earlier error is the one told.
    for (qsizetype i = 0; i < selections.size() && i < m_markMessages.size(); ++i) {
        const QTextCursor& cursor = selections[i].cursor;
        // The end is included, because the pointer over the right half of the last character gives
        // the position behind it.
        if (position >= cursor.selectionStart() && position <= cursor.selectionEnd())
            return m_markMessages[i];
    }
    return {};
}

bool ProgramEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString message = errorAt(m_edit->cursorForPosition(help->pos()).position());
        if (message.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), message, m_edit->viewport());
        return true;
    }
    if (watched == m_errors && event->type() == QEvent::FocusIn) {
        // Qt tells screen readers of the list's focus after this, and of its entries only when
        // the current one changes: Orca would name the list and leave its entry unread.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The call is queued, so by now the focus may have moved on or the list may have
                // been emptied; both are looked at again.
                if (!m_errors->hasFocus() || m_errors->currentRow() < 0)
                    return;
                QAccessibleEvent focus(m_errors, QAccessible::Focus);
                focus.setChild(m_errors->currentRow());
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void ProgramEditor::goTo(int line, int column) {
    const int position = positionOf(line, column);
    if (position < 0)
        return;
    // The focus before the cursor: Orca, told of the caret first, takes the text for the focus
    // already and says nothing of its arrival there.
    m_edit->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(position);
    m_edit->setTextCursor(cursor);
    m_edit->ensureCursorVisible();
}

void ProgramEditor::jump(QListWidgetItem* item) {
    // An error without a line has no place to go to; mark() stored its line and column in the
    // item.
    if (!item || item->data(Qt::UserRole).toInt() <= 0)
        return;
    goTo(item->data(Qt::UserRole).toInt(), item->data(Qt::UserRole + 1).toInt());
}

void ProgramEditor::run() {
    // The timer may still be waiting, and the last result would then belong to an older text.
    checkNow();
    if (m_checking.ok()) {
        Q_EMIT runRequested();
        return;
    }
    // The first error takes the focus, so that a screen reader reads it, and the cursor goes to
    // its place for whoever looks.
    const pascal::Message& first = m_checking.errors.front();
    if (first.line > 0) {
        QTextCursor cursor = m_edit->textCursor();
        cursor.setPosition(positionOf(first.line, first.column));
        m_edit->setTextCursor(cursor);
        m_edit->ensureCursorVisible();
    }
    // Set before the focus, so that the queued call in eventFilter() finds this row as the current
    // one. Unlike in mark(), the row is selected here as well.
    m_errors->setCurrentRow(0);
    m_errors->setFocus(Qt::OtherFocusReason);
}
