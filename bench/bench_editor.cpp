// Typing in the program editor, offscreen, in a program of 2,000 lines (the most a program may
// have). A keystroke is the key event delivered to the text (the document follows it, the
// highlighter colours what changed, the recovery copy and the check are only scheduled) and the
// repaint it posted. The check, which runs once typing stops, is timed apart.
//   bench_editor keystrokes   median and longest keystroke, typing at the top, the middle and
//                             the end, and the keystroke that opens and closes a comment over
//                             the whole rest of the program
//   bench_editor check        median time of the check of the whole text with its marks
//   bench_editor hugeLine     a program of one line of about 1 MB given to a fresh editor, its
//                             first paint, and the repaint of the caret's place, as each blink
//                             of the caret asks
// SELSORT_BENCH_RUNS sets how many keystrokes are typed at each place (200 by default).

#include "ProgramDocument.h"
#include "Recovery.h"
#include "editing/ProgramEditor.h"
#include "platform/Look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int runs() {
    const char* text = std::getenv("SELSORT_BENCH_RUNS");
    const int n = text ? std::atoi(text) : 200;
    return n > 0 ? n : 200;
}

// 2,000 lines: declarations, then loops, conditions and comments, as a long lesson has. Its
// comments are all of the // kind, so that a brace opened near the top runs to the end.
QString longProgram() {
    QString text = QStringLiteral("program Long;\nvar\n  m: array[1..100] of integer;\n"
                                  "  i, j, t: integer;\nbegin\n");
    int lines = 5;
    while (lines + 6 <= 1998) {
        text += QStringLiteral("  for i := 1 to 100 do // fill\n"
                               "    m[i] := random(1000) + 7;\n"
                               "  if m[1] > m[2] then\n"
                               "    writeln('first ', m[1])\n"
                               "  else\n"
                               "    writeln('second ', m[2]); // either\n");
        lines += 6;
    }
    for (; lines < 1998; ++lines)
        text += QStringLiteral("  // a note\n");
    return text + QStringLiteral("  writeln('end')\nend.\n");
}

double elapsedMs(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The thread's own processor time: what a busy neighbour on the machine cannot lengthen.
double threadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Timing {
    std::vector<double> wall;
    std::vector<double> cpu;
    void print(const char* what, int count, const char* unit) const {
        std::printf("%-30s wall: median %6.3f ms, longest %6.3f ms; processor: median %6.3f ms, "
                    "longest %6.3f ms (%d %s)\n",
                    what, median(wall), *std::max_element(wall.begin(), wall.end()), median(cpu),
                    *std::max_element(cpu.begin(), cpu.end()), count, unit);
    }
};

} // namespace

class BenchEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keystrokes_data();
    void keystrokes();
    void check();
    void hugeLine();

private:
    QTemporaryDir m_dir;
    ProgramDocument m_document;
    ProgramEditor* m_editor = nullptr;
    Recovery* m_recovery = nullptr;
};

void BenchEditor::initTestCase() {
    applyLook(*qApp);
    registerFonts();
    m_document.setText(longProgram());
    m_recovery = new Recovery(m_document, m_dir.filePath("recovery"), this);
    m_editor = new ProgramEditor;
    m_editor->setDocument(&m_document);
    m_editor->resize(1024, 600);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
    QCOMPARE(m_editor->textEdit()->blockCount(), 2001);
}

void BenchEditor::keystrokes_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("comment");
    QTest::newRow("top") << 6 << false;
    QTest::newRow("middle") << 1000 << false;
    QTest::newRow("end") << 1999 << false;
    QTest::newRow("opening and closing a comment") << 6 << true;
}

void BenchEditor::keystrokes() {
    QFETCH(int, line);
    QFETCH(bool, comment);
    CodeEditor* edit = m_editor->textEdit();
    QTextCursor cursor(edit->document()->findBlockByNumber(line - 1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
    edit->setFocus();
    QCoreApplication::sendPostedEvents();
    Timing times;
    const int n = runs();
    for (int i = 0; i < n; ++i) {
        // A brace opened colours every line after it anew as a comment, and its removal back.
        const Qt::Key key = comment ? (i % 4 == 0   ? Qt::Key_BraceLeft
                                       : i % 4 == 2 ? Qt::Key_Backspace
                                                    : Qt::Key_A)
                                    : (i % 2 ? Qt::Key_Backspace : Qt::Key_A);
        const QString text = key == Qt::Key_BraceLeft ? QStringLiteral("{")
                             : key == Qt::Key_A       ? QStringLiteral("a")
                                                      : QString();
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadMs();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::sendPostedEvents();
        times.cpu.push_back(threadMs() - cpu);
        times.wall.push_back(elapsedMs(timer));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &release);
    }
    times.print(QTest::currentDataTag(), n, "keystrokes");
}

void BenchEditor::check() {
    Timing times;
    const int n = std::max(1, runs() / 10);
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadMs();
        m_editor->checkNow();
        QCoreApplication::sendPostedEvents();
        times.cpu.push_back(threadMs() - cpu);
        times.wall.push_back(elapsedMs(timer));
    }
    times.print(m_editor->checking().ok() ? "check (clean)" : "check (with errors)", n, "checks");
}

void BenchEditor::hugeLine() {
    QString text = QStringLiteral("var x: integer; begin");
    while (text.size() < 1000000)
        text += QStringLiteral(" x := x + 1;");
    text += QStringLiteral(" end.");
    ProgramDocument document;
    document.setText(text);
    ProgramEditor editor;
    editor.resize(1024, 600);
    QElapsedTimer timer;
    timer.start();
    double cpu = threadMs();
    editor.setDocument(&document);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QCoreApplication::sendPostedEvents();
    std::printf("a 1 MB line: given to the editor and painted in %.0f ms, processor %.0f ms\n",
                elapsedMs(timer), threadMs() - cpu);
    CodeEditor* edit = editor.textEdit();
    QTextCursor cursor(edit->document());
    cursor.setPosition(500000);
    edit->setTextCursor(cursor);
    edit->setFocus();
    QCoreApplication::sendPostedEvents();
    Timing times;
    const int n = std::max(1, runs() / 10);
    for (int i = 0; i < n; ++i) {
        timer.start();
        cpu = threadMs();
        edit->viewport()->update(edit->cursorRect().adjusted(-1, 0, 1, 0));
        QCoreApplication::sendPostedEvents();
        edit->viewport()->repaint(edit->cursorRect().adjusted(-1, 0, 1, 0));
        times.cpu.push_back(threadMs() - cpu);
        times.wall.push_back(elapsedMs(timer));
    }
    times.print("caret's place repainted", n, "repaints");
}

QTEST_MAIN(BenchEditor)
#include "bench_editor.moc"
