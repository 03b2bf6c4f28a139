#pragma once

#include "Program.h"
#include "ScreenEcho.h"
#include "kit/RunView.h"
#include "platform/Clipboard.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class Commands;
class ContextMenu;
class FlowBox;
class StateView;
class Zoom;
class HelpWindow;
class Narrator;
class ProgramController;
class ProgramListing;
class QuestionsView;
class TraceView;
class TraceWindow;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class Random;
class RunActions;

// The window of any program: the listing, a box for each variable and cell laid out from the
// declarations, the program's screen and its input, and the five run controls, in the look of the
// built-in program's window. Its pages: the run, or the list of errors of a program that does
// not check; an editor can be added as another page.
class ProgramWindow final : public QWidget, public RunView {
    Q_OBJECT

public:
    // `checking` is the program's, read from `file`; with errors, the window lists them.
    ProgramWindow(const QString& file, const pascal::Checking& checking, Random& random,
                  QWidget* parent = nullptr, std::unique_ptr<Clipboard> clipboard = nullptr);
    ~ProgramWindow() override;

    // The size a window of a program with errors opens at where the screen has room.
    static constexpr QSize kOpeningSize{1024, 560};

    const QString& file() const { return m_file; }
    // The program is now kept in `file` (saved under another name): the title and the name by the
    // buttons say it, or `title` where given. The title's [*] shows unsaved changes.
    void setFile(const QString& file, const QString& title = {});
    // Null for a program with errors.
    ProgramController* controller() const { return m_controller; }
    RunActions* runActions() const { return m_actions; }
    // The menu of the program: opening, the built-in program, closing.
    QMenu* programMenu() const { return m_programMenu; }

    // Adds a page, for the editor, and shows it; the run's page is shown again by showRunPage.
    int addEditPage(QWidget* page);
    void showPage(int index);
    void showRunPage();
    int currentPage() const;
    // A line above the pages, on every page, for what the user must know about the typing (that
    // it is not protected, where it came from); empty hides it.
    void setNotice(const QString& text);
    // The text of the program the window runs, UTF-8 with LF line ends; empty with errors.
    const QString& programText() const { return m_programText; }

    std::uint64_t moves() const override;
    QString announcement() const override;
    QString stateText() const override;
    QString listingText() const override;
    // Each array's cells in view as one part, and the scalars in view as one.
    QList<Part> watchedParts() const override;
    void paint() override;

    // The widget that shows a variable or cell: "x", "m[3]".
    QLabel* valueBox(const QString& name) const;
    ProgramListing* listing() const { return m_listing; }
    // The trace table's window, made when first asked for.
    TraceWindow* trace() const;
    void showTrace();
    // The Questions window's action (F9); null for a program with errors.
    QuestionsView* questions() const { return m_questions; }
    Zoom* zoom() const { return m_zoom; }

private:
    struct Shown {
        const pascal::Variable* variable = nullptr;
        int slot = 0;
        QString name;
        QLabel* label = nullptr;
        QString text;
        int mark = -1;
    };

    void buildRunPage(const pascal::Program& program);
    QWidget* buildEffectPanel(QWidget* parent);
    // The listing's width in the run page's space, its font set to fit it; `below` is the
    // height under the listing.
    int listingWidth(const QRect& space, int below, const Zoom& zoom);
    QSize wantedSize() const;
    void buildErrorPage(const pascal::Checking& checking);
    void buildButtons(QWidget* panel);
    void buildMenus();
    void drawMenus();
    void paintStep();
    void copyListing();
    void sayState();
    QString valueText(const Shown& shown) const;

    QString m_file;
    QString m_programText;
    std::unique_ptr<Clipboard> m_clipboard;
    ProgramController* m_controller = nullptr;
    RunActions* m_actions = nullptr;
    Narrator* m_narrator = nullptr;
    QMenuBar* m_menuBar = nullptr;
    Commands* m_commands = nullptr;
    ContextMenu* m_contextMenu = nullptr;
    QMenu* m_programMenu = nullptr;
    QMenu* m_runMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_notice = nullptr;
    int m_runPage = 0;
    ProgramListing* m_listing = nullptr;
    QScrollArea* m_variables = nullptr;
    StateView* m_state = nullptr;
    Zoom* m_zoom = nullptr;
    // What the step did, in large text under the listing, and which statement of how many.
    QLabel* m_effect = nullptr;
    QLabel* m_counter = nullptr;
    // The part of the input read so far.
    QLabel* m_inputRead = nullptr;
    run::ScreenEcho m_echo;
    QLineEdit* m_input = nullptr;
    QPlainTextEdit* m_screen = nullptr;
    QLabel* m_error = nullptr;
    // Why a run to the next array assignment stopped short of one.
    QLabel* m_aheadNote = nullptr;
    QLabel* m_fileName = nullptr;
    QListWidget* m_errors = nullptr;
    std::vector<QPushButton*> m_buttons;
    std::vector<Shown> m_shown;
    TraceView* m_trace = nullptr;
    QuestionsView* m_questions = nullptr;
    HelpWindow* m_help = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_sayState = nullptr;
    QString m_painted;
};
