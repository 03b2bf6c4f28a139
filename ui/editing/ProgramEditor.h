#pragma once

#include "Program.h"
#include "ProgramDocument.h"

#include <QList>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class PascalHighlighter;
class QAction;
class QListWidget;
class QListWidgetItem;

// A plain text editor with the line numbers in a margin of its own.
class CodeEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CodeEditor(QWidget* parent = nullptr);

    int lineNumberWidth() const;
    void paintLineNumbers(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Refuses, with a warning, text that would make a line longer than the reader reads.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void updateMargin();

    QWidget* m_lineNumbers;
};

// The answer to "keep the changes?".
enum class KeepChanges { Save, Discard, Cancel };

// The answer to a concern before a save: save all the same (overwrite), save as another file, or
// not save.
enum class SaveAnyway { Save, SaveElsewhere, Cancel };

// The editor's questions and warnings, replaceable so that tests never block on a modal box.
using ChangesAnswerer = std::function<KeepChanges(QWidget* parent, const ProgramDocument&)>;
using SaveNameAsker = std::function<QString(QWidget* parent, const QString& suggested)>;
using EditorWarner =
    std::function<void(QWidget* parent, const QString& title, const QString& text)>;
using SaveQuestioner = std::function<SaveAnyway(QWidget* parent, ProgramDocument::Concern concern,
                                                const QString& text)>;
// Null puts back the box of each.
void setChangesAnswerer(ChangesAnswerer answerer);
void setSaveNameAsker(SaveNameAsker asker);
void setEditorWarner(EditorWarner warner);
void setSaveQuestioner(SaveQuestioner questioner);

// Before the document's text is dropped: unchanged, or discarded (the document reverted, so that
// its recovery copy goes too), or saved (under a name asked for when it has none) it may go;
// cancelled or a save that failed, it may not.
bool askToKeepChanges(QWidget* parent, ProgramDocument& document);
// Save, and Save as when untitled; a failure is warned of, and what the document holds back (the
// file changed by another program, a file selsort could not open again, bytes once unread that an
// edit would replace) is asked about. False when not saved.
bool saveDocument(QWidget* parent, ProgramDocument& document);
bool saveDocumentAs(QWidget* parent, ProgramDocument& document);

// The edit mode of a program's window: the text with line numbers and Pascal colours, checked as
// it is typed (a moment after typing stops), each error underlined where it is with its message
// on hover, and the errors in a list under the text whose entries go to their place.
class ProgramEditor : public QWidget {
    Q_OBJECT

public:
    static constexpr int kCheckDelay = 500;

    explicit ProgramEditor(QWidget* parent = nullptr);

    // Not owned; the editor shows its text and keeps it up to date with the typing.
    void setDocument(ProgramDocument* document);
    ProgramDocument* document() const { return m_document; }
    // The last check's result.
    const pascal::Checking& checking() const { return m_checking; }
    // Checks the text now, not waiting for the typing to stop.
    void checkNow();
    // Save (Ctrl+S), Save as (Ctrl+Shift+S), Replace with the template, Run (F5), to put in
    // menus too.
    QList<QAction*> actions() const;
    QAction* saveAction() const { return m_save; }
    QAction* saveAsAction() const { return m_saveAs; }
    QAction* fromTemplateAction() const { return m_fromTemplate; }
    QAction* runAction() const { return m_run; }
    CodeEditor* textEdit() const { return m_edit; }
    QListWidget* errorList() const { return m_errors; }
    // Moves the cursor to a line and column (1-based, in characters) and gives the text the focus.
    void goTo(int line, int column);
    // The message of the error underlined at a position of the text; empty where none is.
    QString errorAt(int position) const;

Q_SIGNALS:
    void checked(bool ok);
    // F5 with a program that checks clean.
    void runRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeText();
    void typed();
    void mark();
    void run();
    void jump(QListWidgetItem* item);
    // The document's position of a line and column, or -1.
    int positionOf(int line, int column) const;

    CodeEditor* m_edit;
    PascalHighlighter* m_highlighter;
    QListWidget* m_errors;
    QPointer<ProgramDocument> m_document;
    pascal::Checking m_checking;
    // The message of each underline, in the order of the text's extra selections.
    QStringList m_markMessages;
    // The key that takes the focus to the list, as the user's keyboard names it.
    QString m_listKey;
    QTimer m_checkTimer;
    QAction* m_save;
    QAction* m_saveAs;
    QAction* m_fromTemplate;
    QAction* m_run;
    bool m_taking = false;
};
