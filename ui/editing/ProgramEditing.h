#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class ProgramDocument;
class ProgramEditor;
class ProgramWindow;
class QAction;
class Recovery;

// The edit mode of a program's window: the program's document in an editor page, Ctrl+E, and the
// question before unsaved changes go with the window. While the editor is shown, the window's
// commands set the run's keys aside, in the window and its side windows alike, so that
// Backspace, PageUp, + and - type and F5 runs the text.
// Running a text other than the one the window runs asks for a window of its own.
class ProgramEditing final : public QObject {
    Q_OBJECT

public:
    // Takes the document, and keeps it when the window goes to another program's window.
    ProgramEditing(ProgramWindow& window, ProgramDocument* document);

    ProgramDocument* document() const { return m_document; }
    ProgramEditor* editor() const { return m_editor; }
    QAction* editAction() const { return m_edit; }
    bool editing() const;

    void edit();
    // Back to the run's page, when the window has a run.
    void leave();
    // The document goes to another window: closing this one asks nothing.
    ProgramDocument* handOver();
    // Where the text came from, said in the window until the document is saved.
    void setNote(const QString& note);
    QString note() const { return m_note; }

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The text checks clean and is not the program the window runs.
    void runRequested(ProgramWindow* window, ProgramDocument* document);

private:
    void run();
    void toggle();
    void showNotice();

    ProgramWindow& m_window;
    QPointer<ProgramDocument> m_document;
    ProgramEditor* m_editor;
    QAction* m_edit;
    int m_page = -1;
    QPointer<Recovery> m_recovery;
    QString m_note;
};
