/*
 * Tests the program editor on its own, without a program window: colouring, refused pastes, error
 * marks and their list, running, saving and what a screen reader is told. A test usually gives a
 * ProgramDocument to a ProgramEditor, sends it keys or edits and then compares the document, the
 * editor's check and the files on disk. Questions that would open a dialog go through process-wide
 * handlers, which the tests replace with lambdas that count the calls and return a chosen answer.
 * cleanup() takes these handlers out again after each test.
 */
#include "ProgramDocument.h"
#include "editing/PascalHighlighter.h"
#include "editing/ProgramEditor.h"
#include "platform/Look.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <optional>

// QTest's addColumn and QFETCH carry values as QVariant, which needs these enums to be known to
// the meta-type system.
Q_DECLARE_METATYPE(KeepChanges)
Q_DECLARE_METATYPE(SaveAnyway)

namespace {

// The marker text keeps a file that is missing apart from one that is empty; the save tests
// compare with it to show that no file was created.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// True only once the bytes have left QFile's buffer; flush() is part of the condition because a
// short write may show up no sooner than that.
bool put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The kind of the highlighter's format at a place of a line, or none.
std::optional<PascalHighlighter::Kind> kindAt(const QTextDocument& document, int line, int at) {
    // Lines count from 0 here, as Qt's blocks do, while the messages of the checker count from 1.
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // A range covers its start but not its end: one with start 11 and length 11 holds places
        // 11 to 21.
        if (at < range.start || at >= range.start + range.length)
            continue;
        // The kind is not stored in the layout, so it is recovered by comparing formats. This
        // works as long as no two kinds share the same format.
        for (const auto kind : {PascalHighlighter::Kind::Keyword, PascalHighlighter::Kind::Number,
                                PascalHighlighter::Kind::Text, PascalHighlighter::Kind::Comment})
            if (range.format == PascalHighlighter::format(kind))
                return kind;
    }
    return std::nullopt;
}

// The rows of highlighterFormats_data() point into this text by line and place, both from 0, so
// changing a character here shifts them.
const char* kFixture = "program p; { a comment\n"
                       "that goes on } var x: integer;\n"
                       "begin (* another\n"
                       "*) x := 12; // to the end\n"
                       "  writeln('it''s {not} a comment', $1F);\n"
                       "  endx := forward\n"
                       "end.\n";

} // namespace

class TestProgramEditor : public QObject {
    Q_OBJECT

public:
    // Applied once for the whole run, after QTEST_MAIN has created the application that qApp
    // points to.
    TestProgramEditor() { applyLook(*qApp); }

private Q_SLOTS:
    void cleanup();
    void highlighterFormats_data();
    void highlighterFormats();
    void commentOpenedAndClosedAcrossLines();
    void lineTooLongIsNotColoured();
    void pasteMakingALineTooLongIsRefused_data();
    void pasteMakingALineTooLongIsRefused();
    void errorsUnderlinedWhereTheyAre_data();
    void errorsUnderlinedWhereTheyAre();
    void checkedWhenTypingStops();
    void runOnlyWhenClean();
    void unsavedChangesQuestion_data();
    void unsavedChangesQuestion();
    void saveKeys();
    void ctrlSAsksWhatTheDocumentHoldsBack_data();
    void ctrlSAsksWhatTheDocumentHoldsBack();
    void accessibleNames();
    void entryGivesTheFocusBeforeTheCursor_data();
    void entryGivesTheFocusBeforeTheCursor();

private:
    void show(ProgramEditor& editor);
};

// The handlers are global and several capture a test's local variables by reference, so none may
// stay for the next test. QTest calls this also when a test returned early on a failure.
void TestProgramEditor::cleanup() {
    setChangesAnswerer(nullptr);
    setSaveNameAsker(nullptr);
    setEditorWarner(nullptr);
    setSaveQuestioner(nullptr);
}

void TestProgramEditor::show(ProgramEditor& editor) {
    editor.resize(640, 480);
    editor.show();
    editor.activateWindow();
    // hasFocus() is true only in an active window, so the focus checks in the tests depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
}

void TestProgramEditor::highlighterFormats_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    // -1: no format.
    QTest::addColumn<int>("kind");
    using K = PascalHighlighter::Kind;
    QTest::newRow("program") << 0 << 0 << 7 << int(K::Keyword);
    QTest::newRow("name") << 0 << 8 << 1 << -1;
    QTest::newRow("brace comment to the end of its first line") << 0 << 11 << 11 << int(K::Comment);
    QTest::newRow("brace comment on the next line") << 1 << 0 << 14 << int(K::Comment);
    QTest::newRow("var after the comment closed") << 1 << 15 << 3 << int(K::Keyword);
    QTest::newRow("type name is no reserved word") << 1 << 22 << 7 << -1;
    QTest::newRow("paren-star comment") << 2 << 6 << 10 << int(K::Comment);
    QTest::newRow("paren-star comment closed") << 3 << 0 << 2 << int(K::Comment);
    QTest::newRow("number") << 3 << 8 << 2 << int(K::Number);
    QTest::newRow("line comment") << 3 << 12 << 13 << int(K::Comment);
    QTest::newRow("text with a doubled quote and braces") << 4 << 10 << 23 << int(K::Text);
    QTest::newRow("after the text") << 4 << 33 << 1 << -1;
    QTest::newRow("hexadecimal number") << 4 << 35 << 3 << int(K::Number);
    QTest::newRow("reserved word inside a name") << 5 << 2 << 4 << -1;
    QTest::newRow("name starting with a reserved word") << 5 << 10 << 7 << -1;
    QTest::newRow("end") << 6 << 0 << 3 << int(K::Keyword);
}

// Looks at each place of the stretch on its own, so a gap in the middle fails as well as a wrong
// start, and the failure message names the place.
void TestProgramEditor::highlighterFormats() {
    QFETCH(int, line);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(int, kind);
    // As in the editor: a plain-text layout, which is what reports each change to the highlighter.
    QPlainTextEdit edit;
    PascalHighlighter highlighter(edit.document());
    edit.setPlainText(QString::fromUtf8(kFixture));
    const QTextDocument& document = *edit.document();
    for (int at = from; at < from + length; ++at) {
        const auto found = kindAt(document, line, at);
        QVERIFY2(kind < 0 ? !found : found && int(*found) == kind,
                 qPrintable(QStringLiteral("line %1, place %2").arg(line).arg(at)));
    }
    // The next character is of another kind (or none): the format ends where it should.
    if (kind >= 0) {
        const auto after = kindAt(document, line, from + length);
        QVERIFY(!after || int(*after) != kind ||
                from + length >= document.findBlockByNumber(line).length() - 1);
    }
}

// Edits one line at a time and looks at lines that were not edited. The highlighter keeps in each
// block's state whether a comment is open at its end, and a changed state makes Qt go on to the
// next block.
void TestProgramEditor::commentOpenedAndClosedAcrossLines() {
    QPlainTextEdit edit;
    PascalHighlighter highlighter(edit.document());
    edit.setPlainText(QStringLiteral("begin\n  x := 1;\n  y := 2\nend."));
    QTextDocument& document = *edit.document();
    using K = PascalHighlighter::Kind;
    QCOMPARE(kindAt(document, 3, 0), std::optional(K::Keyword));
    // A brace typed at the start of line 2 makes the rest a comment, down to the last line.
    QTextCursor cursor(document.findBlockByNumber(1));
    cursor.insertText(QStringLiteral("{"));
    QCOMPARE(kindAt(document, 2, 2), std::optional(K::Comment));
    QCOMPARE(kindAt(document, 3, 0), std::optional(K::Comment));
    // The state is what carries the open comment from line to line; the last block still ends
    // inside the braces.
    QCOMPARE(document.findBlockByNumber(3).userState(), int(PascalHighlighter::InBraces));
    // Closed on line 3: the last line is Pascal again.
    cursor.setPosition(document.findBlockByNumber(2).position() + 8);
    cursor.insertText(QStringLiteral("}"));
    QCOMPARE(kindAt(document, 2, 8), std::optional(K::Comment));
    QCOMPARE(kindAt(document, 3, 0), std::optional(K::Keyword));
    // Removed again: line 2 is Pascal too.
    cursor.setPosition(document.findBlockByNumber(1).position());
    // The cursor stands before the opening brace, and deleteChar() removes the character after it.
    cursor.deleteChar();
    QCOMPARE(kindAt(document, 1, 2), std::nullopt);
    // The closing brace is still in the text, but with no comment open it is not coloured as one.
    QCOMPARE(kindAt(document, 2, 8), std::nullopt);
}

void TestProgramEditor::lineTooLongIsNotColoured() {
    QPlainTextEdit edit;
    PascalHighlighter highlighter(edit.document());
    // Six characters to a word, and one word more than the whole division gives, so the line
    // exceeds the limit whatever its remainder. With a limit of 100 it would be 17 words, or 102
    // characters.
    edit.setPlainText(QStringLiteral("{ open\n") +
                      QStringLiteral("begin ").repeated(pascal::kMostLineLength / 6 + 1) +
                      QStringLiteral("\n} begin\nbegin"));
    const QTextDocument& document = *edit.document();
    QVERIFY(document.findBlockByNumber(1).length() > pascal::kMostLineLength);
    // Even the reserved words of the long line get no format.
    QVERIFY(document.findBlockByNumber(1).layout()->formats().isEmpty());
    // The comment open before it is still open after it, and closes there.
    QCOMPARE(kindAt(document, 2, 0), std::optional(PascalHighlighter::Kind::Comment));
    QCOMPARE(kindAt(document, 3, 0), std::optional(PascalHighlighter::Kind::Keyword));
}

// The limit applies to the lines as they would be after the paste, not to the pasted text alone.
// The lengths are therefore worked out from the limit, to land exactly on it or one character past
// it.
void TestProgramEditor::pasteMakingALineTooLongIsRefused_data() {
    QTest::addColumn<QString>("text");
    // The selection pasted over, from and to.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("refused");
    const int most = pascal::kMostLineLength;
    QTest::newRow("a short line") << "begin\nend." << 6 << 6 << "x := 1;\n" << false;
    QTest::newRow("the longest line") << "" << 0 << 0 << QString(most, u'x') << false;
    QTest::newRow("one character more") << "" << 0 << 0 << QString(most + 1, u'x') << true;
    // The line breaks here are carriage return and line feed, and one line over the limit refuses
    // the whole paste, the short lines included.
    QTest::newRow("a long line among short ones")
        << "" << 0 << 0 << "begin\r\n" + QString(most + 1, u'x') + "\r\nend." << true;
    // 3 characters before, the limit less 5, and 3 after make the limit plus 1.
    QTest::newRow("joined to what stands before and after")
        << "abcdef" << 3 << 3 << QString(most - 5, u'x') << true;
    // The selection removes "bcde", so only "a" and "f" remain: 1 + (limit - 2) + 1 is exactly the
    // limit.
    QTest::newRow("over a selection it replaces")
        << "abcdef" << 1 << 5 << QString(most - 2, u'x') << false;
    // The first pasted line joins "abc" and reaches the limit, and the second reaches it alone.
    // Together they are far longer, which must not matter.
    QTest::newRow("its lines long together, each short")
        << "abc" << 3 << 3 << QString(most - 3, u'x') + "\n" + QString(most, u'x') << false;
}

// Goes through the real clipboard and paste(), then compares the whole text: a refused paste must
// leave even the selection it would have replaced.
void TestProgramEditor::pasteMakingALineTooLongIsRefused() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, pasted);
    QFETCH(bool, refused);
    QStringList warnings;
    setEditorWarner([&](QWidget*, const QString&, const QString& text) { warnings << text; });
    ProgramEditor editor;
    ProgramDocument document;
    document.setText(text);
    editor.setDocument(&document);
    CodeEditor* edit = editor.textEdit();
    QTextCursor cursor = edit->textCursor();
    // The first call sets the anchor and the second extends from it; with from equal to to there
    // is no selection, only a cursor.
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(pasted);
    edit->paste();
    QCOMPARE(edit->toPlainText() == text, refused);
    QCOMPARE(warnings.size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(warnings[0], QStringLiteral("The text is not pasted: it would make a line longer "
                                             "than %1 characters.")
                                  .arg(pascal::kMostLineLength));
}

// Lines and columns count from 1, and a column is one character whatever its size in an encoding.
// The face in the third row takes two UTF-16 units, yet "zz" after it is at column 9, not 10. The
// editor has to turn such columns into Qt's positions, which do count units.
void TestProgramEditor::errorsUnderlinedWhereTheyAre_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("underlined");
    QTest::addColumn<QString>("words");
    QTest::newRow("unknown name") << QStringLiteral(
                                         "var x: integer;\nbegin\n  x := 1;\n  yy := 2\nend.\n")
                                  << 4 << 3 << QStringLiteral("yy")
                                  << QStringLiteral("unknown name 'yy'");
    QTest::newRow("after cyrillic on the line")
        << QStringLiteral("begin { привет } zz := 1 end.") << 1 << 18 << QStringLiteral("zz")
        << QStringLiteral("unknown name 'zz'");
    QTest::newRow("after a character of two utf-16 units")
        << QStringLiteral("begin\n  { \U0001F600 } zz := 1\nend.") << 2 << 9 << QStringLiteral("zz")
        << QStringLiteral("unknown name 'zz'");
    QTest::newRow("punctuation") << QStringLiteral("begin\n  writeln(1))\nend.") << 2 << 13
                                 << QStringLiteral(")") << QStringLiteral("expected");
}

// Follows one error through the places where it shows: the check's message, the underline, the
// tooltip and the list. They must agree on place and wording.
void TestProgramEditor::errorsUnderlinedWhereTheyAre() {
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, underlined);
    QFETCH(QString, words);
    ProgramDocument document;
    document.setText(text);
    ProgramEditor editor;
    editor.setDocument(&document);
    show(editor);
    QVERIFY(!editor.checking().ok());
    const pascal::Message& error = editor.checking().errors.front();
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
    const QList<QTextEdit::ExtraSelection> marks = editor.textEdit()->extraSelections();
    // One mark for each error, in the same order, so the first mark belongs to the first message.
    QCOMPARE(marks.size(), qsizetype(editor.checking().errors.size()));
    const QTextCursor mark = marks.front().cursor;
    QCOMPARE(mark.block().blockNumber(), line - 1);
    QCOMPARE(mark.selectedText(), underlined);
    QCOMPARE(marks.front().format.underlineStyle(), QTextCharFormat::WaveUnderline);
    QCOMPARE(marks.front().format.underlineColor(), QColor(Qt::red));
    // The message on hover.
    QTextCursor inside = mark;
    // Drops the selection and leaves the cursor before the first underlined character. Its
    // rectangle lies on that character's left edge, so the point is moved 2 pixels right to be
    // over it.
    inside.setPosition(mark.selectionStart());
    const QPoint point = editor.textEdit()->cursorRect(inside).center() + QPoint(2, 0);
    // Sent straight to the viewport, where a mouse would cause it, so the test does not wait for
    // the tooltip delay.
    QHelpEvent hover(QEvent::ToolTip, point, editor.textEdit()->viewport()->mapToGlobal(point));
    QApplication::sendEvent(editor.textEdit()->viewport(), &hover);
    QVERIFY2(QToolTip::text().contains(words), qPrintable(QToolTip::text()));
    // Nowhere near an error, none.
    QVERIFY(editor.errorAt(0).isEmpty() || line == 1);
    // The list's entry takes the cursor there.
    QListWidget* list = editor.errorList();
    QCOMPARE(list->count(), int(editor.checking().errors.size()));
    QVERIFY(
        list->item(0)->text().contains(QStringLiteral("Line %1, column %2").arg(line).arg(column)));
    QVERIFY(list->item(0)->text().contains(words));
    // Takes the cursor away first, so that it can be found at the error only if the click moved
    // it. The entry is scrolled into view because the click goes to a point on the screen.
    editor.textEdit()->moveCursor(QTextCursor::End);
    list->scrollToItem(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    const QTextCursor cursor = editor.textEdit()->textCursor();
    QCOMPARE(cursor.blockNumber(), line - 1);
    QCOMPARE(cursor.position(), mark.selectionStart());
    QTRY_VERIFY(editor.textEdit()->hasFocus());
}

// Tells apart what happens on each key, the document changing, from what is put off, the check.
// Until the check has run, checking() goes on giving the old result.
void TestProgramEditor::checkedWhenTypingStops() {
    ProgramDocument document;
    ProgramEditor editor;
    editor.setDocument(&document);
    show(editor);
    QVERIFY(editor.checking().ok());
    QSignalSpy checked(&editor, &ProgramEditor::checked);
    editor.textEdit()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(editor.textEdit(), QStringLiteral("zz"));
    // Typing reaches the document at once, the check only once typing stops.
    QVERIFY(document.text().startsWith(QStringLiteral("zz")));
    QVERIFY(document.isModified());
    QCOMPARE(checked.count(), 0);
    QVERIFY(editor.checking().ok());
    // Two keys lead to one check. The timeout is generous because only the event matters here, not
    // how soon it comes.
    QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 10000);
    // The signal's argument says whether the text is free of errors, as checking().ok() does.
    QCOMPARE(checked.at(0).at(0).toBool(), false);
    QVERIFY(!editor.checking().ok());
    QCOMPARE(editor.errorList()->count(), 1);
}

// F5 runs nothing while there is an error and leads to the error instead. The one error here is j,
// which is not declared.
void TestProgramEditor::runOnlyWhenClean() {
    ProgramDocument document;
    document.setText(
        QStringLiteral("var i: integer;\nbegin\n  for i := 1 to 3 do\n    writeln(j)\nend.\n"));
    ProgramEditor editor;
    editor.setDocument(&document);
    show(editor);
    QSignalSpy run(&editor, &ProgramEditor::runRequested);
    editor.textEdit()->setFocus();
    editor.textEdit()->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor.textEdit(), Qt::Key_F5);
    QCOMPARE(run.count(), 0);
    // The first error has the focus, and the cursor is at its place.
    QTRY_VERIFY(editor.errorList()->hasFocus());
    QCOMPARE(editor.errorList()->currentRow(), 0);
    // "    writeln(j)" is the fourth line, block 3, and j comes after 4 spaces and the 8
    // characters of "writeln(", at place 12.
    QCOMPARE(editor.textEdit()->textCursor().blockNumber(), 3);
    QCOMPARE(editor.textEdit()->textCursor().positionInBlock(), 12);
    // Enter on the entry goes back to the text there.
    QTest::keyClick(editor.errorList(), Qt::Key_Return);
    QTRY_VERIFY(editor.textEdit()->hasFocus());
    // Corrected, and F5 at once, before the check of the typing would run.
    QTest::keyClick(editor.textEdit(), Qt::Key_Delete);
    QTest::keyClicks(editor.textEdit(), QStringLiteral("i"));
    QTest::keyClick(editor.textEdit(), Qt::Key_F5);
    // The earlier result still held the error, so F5 has to check the current text itself before
    // it decides.
    QCOMPARE(run.count(), 1);
    QVERIFY(editor.checking().ok());
    QCOMPARE(editor.errorList()->count(), 0);
}

// goOn is what askToKeepChanges() returns: whether the caller may go ahead and drop the text. It
// is false on Cancel, and also when Save was chosen but nothing got saved. An empty nameGiven
// stands for a name dialog that was cancelled.
void TestProgramEditor::unsavedChangesQuestion_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<KeepChanges>("answer");
    QTest::addColumn<QString>("nameGiven");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<bool>("savedOnDisk");
    QTest::newRow("no changes: no question")
        << false << false << KeepChanges::Cancel << "" << true << false;
    QTest::newRow("save") << true << false << KeepChanges::Save << "" << true << true;
    QTest::newRow("discard") << true << false << KeepChanges::Discard << "" << true << false;
    QTest::newRow("cancel") << true << false << KeepChanges::Cancel << "" << false << false;
    QTest::newRow("save untitled under a name")
        << true << true << KeepChanges::Save << "named.pas" << true << true;
    QTest::newRow("save untitled, name dialog cancelled")
        << true << true << KeepChanges::Save << "" << false << false;
    QTest::newRow("save that fails") << true << false << KeepChanges::Save << "" << false << false;
}

void TestProgramEditor::unsavedChangesQuestion() {
    QFETCH(bool, changed);
    QFETCH(bool, untitled);
    QFETCH(KeepChanges, answer);
    QFETCH(QString, nameGiven);
    QFETCH(bool, goOn);
    QFETCH(bool, savedOnDisk);
    // This row is told by its tag, so the name here and the one in the data function must stay the
    // same.
    const bool failing = QByteArray(QTest::currentDataTag()) == "save that fails";
    const QTemporaryDir dir;
    const QString path = dir.filePath("old.pas");
    QVERIFY(put(path, "begin\nend.\n"));
    ProgramDocument document;
    if (!untitled)
        QVERIFY(document.load(path));
    // Replaces the step that writes the file, so that a full disk can be played without one. The
    // message passed back is expected in the warning.
    if (failing)
        document.setWriter([](const QString&, QByteArrayView, QString* error) {
            *error = QStringLiteral("the disk is full");
            return false;
        });
    const QString typed = QStringLiteral("begin\n  writeln(7)\nend.\n");
    if (changed)
        document.setText(typed);
    int asked = 0;
    setChangesAnswerer([&](QWidget*, const ProgramDocument& which) {
        ++asked;
        // QCOMPARE returns without a value on failure, which does not compile in a lambda that
        // returns an answer; the inner lambda returns nothing and so can hold it. A failure in it
        // still fails the test.
        [&] { QCOMPARE(&which, &document); }();
        return answer;
    });
    int named = 0;
    setSaveNameAsker([&](QWidget*, const QString&) {
        ++named;
        return nameGiven.isEmpty() ? QString() : dir.filePath(nameGiven);
    });
    QStringList warnings;
    setEditorWarner([&](QWidget*, const QString&, const QString& text) { warnings << text; });
    QCOMPARE(askToKeepChanges(nullptr, document), goOn);
    QCOMPARE(asked, changed ? 1 : 0);
    // A name is asked for only when there is something to save and no file to save it in.
    QCOMPARE(named, untitled && answer == KeepChanges::Save ? 1 : 0);
    // "none" only fills the place of a name where none was given; nothing is saved in that row, so
    // it is not read.
    const QString target = untitled ? dir.filePath(nameGiven.isEmpty() ? "none" : nameGiven) : path;
    if (savedOnDisk) {
        QCOMPARE(contentsOf(target), typed.toUtf8());
        QVERIFY(!document.isModified());
    } else if (!untitled) {
        QCOMPARE(contentsOf(path), QByteArray("begin\nend.\n"));
    }
    // Discarded, the changes are gone from the document too.
    if (answer == KeepChanges::Discard && changed) {
        QVERIFY(!document.isModified());
        // The text goes back to what the file holds, not merely to an unmodified state.
        QCOMPARE(document.text(), QStringLiteral("begin\nend.\n"));
    }
    QCOMPARE(warnings.size(), failing ? 1 : 0);
    if (failing)
        QVERIFY(warnings.front().contains(QStringLiteral("the disk is full")));
}

// One document goes through the whole sequence, so each step starts from the path and text the one
// before it left. The typed pieces are Pascal comments at the end of the text, and which of them a
// file ends with shows which save reached it.
void TestProgramEditor::saveKeys() {
    const QTemporaryDir dir;
    ProgramDocument document;
    ProgramEditor editor;
    editor.setDocument(&document);
    show(editor);
    QStringList suggested;
    // Collects the names offered, so its size also counts how often the question was asked.
    setSaveNameAsker([&](QWidget*, const QString& name) {
        suggested << name;
        return dir.filePath("first.pas");
    });
    editor.textEdit()->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor.textEdit(), QStringLiteral("{ 1 }"));
    // Untitled, Ctrl+S asks for a name.
    QTest::keyClick(editor.textEdit(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(suggested.size(), 1);
    QCOMPARE(document.path(), dir.filePath("first.pas"));
    QCOMPARE(contentsOf(document.path()), document.text().toUtf8());
    // Then saves where it is, asking nothing.
    QTest::keyClicks(editor.textEdit(), QStringLiteral("{ 2 }"));
    QVERIFY(document.isModified());
    QTest::keyClick(editor.textEdit(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(suggested.size(), 1);
    QVERIFY(contentsOf(document.path()).endsWith("{ 2 }"));
    // Ctrl+Shift+S asks again, offering the file it has.
    setSaveNameAsker([&](QWidget*, const QString& name) {
        suggested << name;
        return dir.filePath("second.pas");
    });
    QTest::keyClick(editor.textEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(suggested.size(), 2);
    QCOMPARE(suggested.at(1), dir.filePath("first.pas"));
    QCOMPARE(document.path(), dir.filePath("second.pas"));
    // Replacing the text by the template, with changes, asks first; cancelled, the text stays.
    QTest::keyClicks(editor.textEdit(), QStringLiteral("{ 3 }"));
    // The same action is triggered twice with different answers: cancelled, it must change
    // nothing, and discarded, it puts in the template and gives up the path.
    setChangesAnswerer([](QWidget*, const ProgramDocument&) { return KeepChanges::Cancel; });
    editor.fromTemplateAction()->trigger();
    QVERIFY(editor.textEdit()->toPlainText().endsWith(QStringLiteral("{ 3 }")));
    setChangesAnswerer([](QWidget*, const ProgramDocument&) { return KeepChanges::Discard; });
    editor.fromTemplateAction()->trigger();
    QVERIFY(document.isUntitled());
    QCOMPARE(editor.textEdit()->toPlainText(), ProgramDocument::templateText());
    // Discarding must not save on the way, so the third comment never reached the file.
    QVERIFY(!contentsOf(dir.filePath("second.pas")).endsWith("{ 3 }"));
}

// Two reasons to hold a save back: someone else changed the file since it was loaded, or the text
// is one the program would not open again. An empty savedIn means the document must stay modified.
void TestProgramEditor::ctrlSAsksWhatTheDocumentHoldsBack_data() {
    QTest::addColumn<bool>("changedOnDisk");
    QTest::addColumn<SaveAnyway>("answer");
    // Where the text is afterwards: "file", "other" (the file saved as), or "" (nowhere).
    QTest::addColumn<QString>("savedIn");
    QTest::newRow("changed on disk, overwritten") << true << SaveAnyway::Save << "file";
    QTest::newRow("changed on disk, saved as another file")
        << true << SaveAnyway::SaveElsewhere << "other";
    QTest::newRow("changed on disk, cancelled") << true << SaveAnyway::Cancel << "";
    QTest::newRow("too many lines, saved anyway") << false << SaveAnyway::Save << "file";
    QTest::newRow("too many lines, cancelled") << false << SaveAnyway::Cancel << "";
}

// The same key is pressed in each row, and the answer decides whether the text goes to its own
// file, to another or nowhere. The file not written to is compared too, so an overwrite by mistake
// shows.
void TestProgramEditor::ctrlSAsksWhatTheDocumentHoldsBack() {
    QFETCH(bool, changedOnDisk);
    QFETCH(SaveAnyway, answer);
    QFETCH(QString, savedIn);
    const QTemporaryDir dir;
    const QString path = dir.filePath("lesson.pas");
    QVERIFY(put(path, "begin\nend.\n"));
    ProgramDocument document;
    QVERIFY(document.load(path));
    ProgramEditor editor;
    editor.setDocument(&document);
    show(editor);
    const QByteArray theirs = "begin\n  writeln('theirs')\nend.\n";
    // Written after load(), behind the document's back, with contents unlike both the loaded text
    // and the one saved below.
    if (changedOnDisk)
        QVERIFY(put(path, theirs));
    // The long text is a valid program of 2002 lines: 2000 between begin and end. The other
    // concern must not arise, so the file on disk is left alone in these rows.
    const QString text = changedOnDisk ? QStringLiteral("begin\n  writeln('mine')\nend.\n")
                                       : QStringLiteral("begin\n") +
                                             QStringLiteral("  writeln;\n").repeated(2000) +
                                             QStringLiteral("end.\n");
    editor.textEdit()->setPlainText(text);
    QCOMPARE(document.text(), text);
    QList<ProgramDocument::Concern> asked;
    setSaveQuestioner([&](QWidget*, ProgramDocument::Concern concern, const QString& words) {
        asked << concern;
        // Wrapped for the same reason as in unsavedChangesQuestion(). The question has to name the
        // file, with the separators the platform uses.
        [&] { QVERIFY2(words.contains(QDir::toNativeSeparators(path)), qPrintable(words)); }();
        return answer;
    });
    QStringList named;
    setSaveNameAsker([&](QWidget*, const QString& suggested) {
        named << suggested;
        return dir.filePath("other.pas");
    });
    QStringList warnings;
    setEditorWarner([&](QWidget*, const QString&, const QString& words) { warnings << words; });
    QTest::keyClick(editor.textEdit(), Qt::Key_S, Qt::ControlModifier);
    const auto concern = changedOnDisk ? ProgramDocument::Concern::ChangedOnDisk
                                       : ProgramDocument::Concern::WouldNotOpen;
    // Comparing the whole list proves that the question came exactly once and for the right
    // concern.
    QCOMPARE(asked, (QList<ProgramDocument::Concern>{concern}));
    QCOMPARE(named.size(), answer == SaveAnyway::SaveElsewhere ? 1 : 0);
    // A save that is held back is a question, not a failure, so the warner stays silent even when
    // it is cancelled.
    QCOMPARE(warnings, QStringList());
    // What the file holds if the save did not go there: the other writer's text, or the one first
    // loaded.
    const QByteArray old = changedOnDisk ? theirs : QByteArray("begin\nend.\n");
    QCOMPARE(contentsOf(path), savedIn == QLatin1String("file") ? text.toUtf8() : old);
    QCOMPARE(contentsOf(dir.filePath("other.pas")),
             savedIn == QLatin1String("other") ? text.toUtf8() : QByteArray("(unreadable)"));
    QCOMPARE(document.isModified(), savedIn.isEmpty());
    QCOMPARE(document.path(), savedIn == QLatin1String("other") ? dir.filePath("other.pas") : path);
}

void TestProgramEditor::accessibleNames() {
    ProgramDocument document;
    document.setText(QStringLiteral("begin\n  x := 1;\n  y := 2\nend.\n"));
    ProgramEditor editor;
    editor.setDocument(&document);
    show(editor);
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(editor.textEdit());
    QVERIFY(text);
    QCOMPARE(text->role(), QAccessible::EditableText);
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Program text"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(editor.errorList());
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Errors"));
    QCOMPARE(list->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* entry = list->child(i);
        QVERIFY(entry);
        QCOMPARE(entry->role(), QAccessible::ListItem);
        const QString name = entry->text(QAccessible::Name);
        QVERIFY2(
            name.startsWith(QStringLiteral("Error: Line %1, column 3: unknown name").arg(i + 2)),
            qPrintable(name));
    }
    // The text tells how many errors there are and the key to their list; clean, nothing.
    QCOMPARE(text->text(QAccessible::Description),
             QStringLiteral("Errors: 2; their list is under the text, Alt+E"));
    editor.textEdit()->setPlainText(
        QStringLiteral("var x, y: integer;\nbegin\n  x := 1;\n  y := 2\nend.\n"));
    // Checks right away instead of waiting for the pause after typing, so the description can be
    // compared at once.
    editor.checkNow();
    QVERIFY(editor.checking().ok());
    QCOMPARE(text->text(QAccessible::Description), QString());
}

// The entry is a row of the list and counts from 0; the line counts from 1, as in the messages.
void TestProgramEditor::entryGivesTheFocusBeforeTheCursor_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("line");
    QTest::newRow("first") << 0 << 2;
    QTest::newRow("second") << 1 << 3;
}

void TestProgramEditor::entryGivesTheFocusBeforeTheCursor() {
    QFETCH(int, entry);
    QFETCH(int, line);
    ProgramDocument document;
    document.setText(QStringLiteral("begin\n  x := 1;\n  y := 2\nend.\n"));
    ProgramEditor editor;
    editor.setDocument(&document);
    show(editor);
    QListWidget* list = editor.errorList();
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    list->setCurrentRow(entry);
    // A screen reader told of the caret before the focus takes the text for focused already
    // and never says that the focus went there.
    QList<bool> focusedAtMove;
    // Notes at each cursor move whether the text already had the focus. Connected after the row is
    // chosen, so only moves from the Return key on are recorded.
    const QMetaObject::Connection moved =
        connect(editor.textEdit(), &QPlainTextEdit::cursorPositionChanged, this,
                [&] { focusedAtMove << editor.textEdit()->hasFocus(); });
    QTest::keyClick(list, Qt::Key_Return);
    disconnect(moved);
    QTRY_VERIFY(editor.textEdit()->hasFocus());
    QCOMPARE(editor.textEdit()->textCursor().blockNumber(), line - 1);
    // Without a recorded move the next check would pass on an empty list and prove nothing.
    QVERIFY(!focusedAtMove.isEmpty());
    QVERIFY(!focusedAtMove.contains(false));
}

QTEST_MAIN(TestProgramEditor)
#include "tst_programeditor.moc"
