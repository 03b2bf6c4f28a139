#pragma once

#include "Recovery.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace pascal {
struct Checking;
}

class ProgramDocument;
class ProgramWindow;
class QAction;
class QMenu;
class QWidget;
class Random;

// Opens programs in windows of their own: from a path (the command line, a file dropped on a
// window, the recent programs) or the file dialog. A file that cannot be read is a message; a
// program with errors still opens, with its errors shown; a file already open raises its window.
// The last files opened are kept.
class ProgramOpener final : public QObject {
    Q_OBJECT

public:
    static constexpr int kRecent = 5;
    using Reporter = std::function<void(QWidget* parent, const QString& text)>;
    // Whether to open again what was typed in these programs when selsort last ended; no answer
    // (the question cancelled) leaves it to be offered again.
    using RecoveryQuestion =
        std::function<std::optional<bool>(QWidget* parent, const QStringList& programs)>;

    explicit ProgramOpener(Random& random, QObject* parent = nullptr);

    // The built-in program's window, which "Built-in program" brings back.
    void setBuiltIn(QWidget* window) { m_builtIn = window; }
    // Gives a window Ctrl+O and the opening of .pas files dropped on it.
    void serve(QWidget& window);
    // Messages go here instead of a message box.
    void setReporter(Reporter reporter) { m_report = std::move(reporter); }
    void setRecoveryQuestion(RecoveryQuestion question) { m_recover = std::move(question); }

    // Null, with a message, when the file cannot be read. `from` is the window asking.
    ProgramWindow* open(const QString& path, QWidget* from = nullptr);
    void askAndOpen(QWidget* from);
    QStringList recent() const;
    void showBuiltIn();
    // An untitled program from the template, in the editor.
    void newProgram();
    // What was typed and not saved when selsort last ended, offered back.
    void offerRecovery(QWidget* from);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void opened(ProgramWindow* window);

private:
    void remember(const QString& path);
    // A file saved from the document is remembered as one opened.
    void watch(ProgramDocument* document);
    void forget(const QString& path);
    void fillRecent(QMenu* menu, QWidget* from);
    void addMenus(ProgramWindow& window);
    ProgramWindow* show(const pascal::Checking& checking, ProgramDocument* document,
                        ProgramWindow* replaced);
    // A window for the document's text as it stands, in place of `replaced` if given.
    ProgramWindow* openText(ProgramDocument* document, ProgramWindow* replaced);
    void rerun(ProgramWindow* window, ProgramDocument* document);
    // The entry's text in a window, and the entry gone once that window keeps a copy of its own.
    void recover(const Recovery::Entry& entry);
    // The least number no open untitled program has.
    int nextUntitled() const;
    // The window of the program whose file is `path`, if one is open.
    ProgramWindow* windowOn(const QString& path) const;

    Random& m_random;
    QPointer<QWidget> m_builtIn;
    Reporter m_report;
    RecoveryQuestion m_recover;
};

// The .pas files among dropped URLs, local ones only.
QStringList droppedPrograms(const QList<QUrl>& urls);
