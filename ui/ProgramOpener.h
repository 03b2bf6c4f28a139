#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class ProgramWindow;
class QAction;
class QMenu;
class QWidget;
class Random;

// Opens programs in windows of their own: from a path (the command line, a file dropped on a
// window, the recent programs) or the file dialog. A file that cannot be read is a message; a
// program with errors still opens, with its errors shown. The last files opened are kept.
class ProgramOpener final : public QObject {
    Q_OBJECT

public:
    static constexpr int kRecent = 5;
    using Reporter = std::function<void(QWidget* parent, const QString& text)>;

    explicit ProgramOpener(Random& random, QObject* parent = nullptr);

    // The built-in program's window, which "Built-in program" brings back.
    void setBuiltIn(QWidget* window) { m_builtIn = window; }
    // Gives a window Ctrl+O and the opening of .pas files dropped on it.
    void serve(QWidget& window);
    // Messages go here instead of a message box.
    void setReporter(Reporter reporter) { m_report = std::move(reporter); }

    // Null, with a message, when the file cannot be read. `from` is the window asking.
    ProgramWindow* open(const QString& path, QWidget* from = nullptr);
    void askAndOpen(QWidget* from);
    QStringList recent() const;
    void showBuiltIn();

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void opened(ProgramWindow* window);

private:
    void remember(const QString& path);
    void forget(const QString& path);
    void fillRecent(QMenu* menu, QWidget* from);
    void addMenus(ProgramWindow& window);

    Random& m_random;
    QPointer<QWidget> m_builtIn;
    Reporter m_report;
};

// The .pas files among dropped URLs, local ones only.
QStringList droppedPrograms(const QList<QUrl>& urls);
