/*
 * Shows a checked Pascal program as it runs, with its listing, variable boxes, input and screen,
 * or a list of its errors when the check failed. The constructor chooses between the two forms and
 * builds the page, the buttons and the menus. From then on the controller drives the window: its
 * changed signal leads to paint(), which reads the run afresh and updates what differs. m_shown,
 * filled by buildRunPage(), ties each box to its slot in the machine; painting, speaking the
 * state, placing side windows and finding a box all go through it. Pages for editing can join the
 * same stack.
 */
#include "windows/ProgramWindow.h"
#include "kit/QtText.h"

#include "Choices.h"
#include "Demonstration.h"
#include "ErrorReport.h"
#include "PascalWords.h"
#include "ProgramController.h"
#include "a11y/FormAccessible.h"
#include "a11y/Narrator.h"
#include "editing/ProgramEditor.h"
#include "kit/Legibility.h"
#include "kit/MarkColours.h"
#include "kit/PaceWords.h"
#include "kit/Panels.h"
#include "kit/ProgramListing.h"
#include "kit/RunActions.h"
#include "kit/RunButtons.h"
#include "kit/RunLayout.h"
#include "kit/RunWords.h"
#include "kit/StateView.h"
#include "kit/ValueBox.h"
#include "kit/WindowAction.h"
#include "kit/WindowSize.h"
#include "kit/Zoom.h"
#include "platform/Look.h"
#include "platform/SelsortStyle.h"
#include "side/ArrangeWindows.h"
#include "side/HelpWindow.h"
#include "side/QuestionsWindow.h"
#include "side/TraceWindow.h"
#include "windows/ContextMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

constexpr int kCellFont = 64;
constexpr int kHeadingFont = 19;
constexpr int kScreenFont = 20;
// For a projector: the editor's text and its errors as large as the listing's.
constexpr int kEditorFont = 20;
constexpr int kErrorListFont = 18;
// A box for each cell and variable, up to these: past them the window took seconds and gigabytes
// to build what no class can read, so the rest is counted instead of shown.
constexpr int kMostCellsShown = 200;
// Shared by the whole program: a scalar takes one box, an array as many as it shows. Ten arrays of
// 200 cells use it up, and an eleventh variable is only counted.
constexpr int kMostBoxesShown = 2000;
// The widest border a window manager gives a window, as far as side windows must care.
constexpr int kFrameBorder = 2;

QLabel* makeHeading(QWidget* parent, const QString& text) {
    QLabel* label = ::makeHeading(parent, text, tahoma(kHeadingFont));
    // Quieter than the values, in a grey that still reads on the face colour.
    setRole(label, QPalette::WindowText, headingColour(resolveColour(clBtnFace, label->palette())));
    return label;
}

QLabel* makeCell(QWidget* parent, const QString& name) {
    QLabel* cell = valueBox::make(parent, name, tahoma(kCellFont));
    return cell;
}

// Columns of `write(x:4)` line up as in a console.
QFont consoleFont(int pixels) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The hint and the fixed pitch steer font matching when the family itself cannot be had, so
    // that a substitute is still looked for among monospaced fonts.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    return font;
}

// Turns the machine's mark into the one the boxes are painted with. There is no default case, so a
// compiler can warn about a value left out; such a value would be shown as None.
Mark markOf(pascal::Mark mark) {
    switch (mark) {
    case pascal::Mark::Assigned:
        return Mark::Assigned;
    case pascal::Mark::Read:
        return Mark::Read;
    case pascal::Mark::None:
        break;
    }
    return Mark::None;
}

} // namespace

// Without a clipboard passed in, the window makes a SystemClipboard. Only a program that passed
// its check gets a controller, run actions, buttons and a RunLayout; the methods used in both
// forms test for these before using them. The build order matters: the zoom before the pages that
// register their fonts with it, the pages before the menus that connect to them.
ProgramWindow::ProgramWindow(const QString& file, const pascal::Checking& checking, Random& random,
                             QWidget* parent, std::unique_ptr<Clipboard> clipboard)
    : QWidget(parent), m_file(file),
      m_clipboard(clipboard ? std::move(clipboard) : std::make_unique<SystemClipboard>()) {
    // Before the title: its change makes the window's accessible interface, which then stays.
    installFormAccessibility();
    setObjectName(QStringLiteral("ProgramWindow"));
    setWindowFlag(Qt::Window);
    // Qt shows the [*] as an asterisk while the window is marked as modified and leaves it out
    // otherwise; without it setWindowModified() could not show in the title.
    setWindowTitle(QFileInfo(file).fileName() + QStringLiteral("[*]"));
    setFont(tahoma(11));
    setAutoFillBackground(true);
    setRole(this, QPalette::Window, resolveColour(clBtnFace, palette()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setAccessibleName(tr("Menu"));
    layout->setMenuBar(m_menuBar);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    // A notice may quote a file name or program text; as plain text, a < in it is not taken for
    // markup.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setMargin(4);
    m_notice->setAutoFillBackground(true);
    setRole(m_notice, QPalette::Window, resolveColour(clInfoBk, m_notice->palette()));
    setRole(m_notice, QPalette::WindowText, resolveColour(clWindowText, m_notice->palette()));
    m_notice->hide();
    layout->addWidget(m_notice);
    // Made before either page, since buildRunPage() and buildErrorPage() both hand it fonts to
    // scale.
    m_zoom = new Zoom(*this);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    layout->addWidget(m_pages, 1);
    m_narrator = new Narrator(this);

    if (checking.ok()) {
        m_programText = toQt(checking.program->source.text);
        m_controller = new ProgramController(random, checking.program, this);
        m_actions = new RunActions(*m_controller, this);
        m_actions->runAhead()->setText(tr("Run to the next array assignment"));
        m_actions->attachTo(*this);
        buildRunPage(*checking.program);
        auto* buttons = makePanel(this, QStringLiteral("buttonPanel"));
        buildButtons(buttons);
        layout->addWidget(buttons);
        // Each change of the run repaints the whole window from the run's present state, so no
        // slot has to know which step was made or in which direction.
        connect(m_controller, &ProgramController::changed, this,
                [this] { guarded([this] { paint(); }); });
        m_narrator->follow(*this, *m_controller);
        connect(m_controller, &ProgramController::announced, m_narrator, &Narrator::announce);
        // The connections above bring only later changes, so the first state is drawn by hand. It
        // has to come after buildRunPage() and buildButtons(), whose labels and buttons it fills
        // in.
        paint();
    } else {
        buildErrorPage(checking);
    }
    buildMenus();
    // Last, because wantedSize() asks the finished RunLayout and the menu bar, filled by
    // buildMenus(), how much room they need.
    openAtBestSize(*this, QStringLiteral("programWindow"), wantedSize());
}

// The window with errors has no RunLayout to ask, so it opens at the fixed kOpeningSize.
QSize ProgramWindow::wantedSize() const {
    if (!m_layout)
        return kOpeningSize;
    // With the menu bar and the buttons' panel.
    return m_layout->wanted() + QSize(0, m_menuBar->sizeHint().height() + 60);
}

ProgramWindow::~ProgramWindow() = default;

// Builds two columns: the listing over the effect panel on the left, the variables over input and
// screen on the right. m_shown gets its entries in the order of program.variables, the cells of an
// array side by side, which watchedParts() relies on. The entries keep pointers into
// program.variables, so the program must outlive them and its list must not change.
void ProgramWindow::buildRunPage(const pascal::Program& program) {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("runPage"));

    auto* left = new QWidget(page);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    auto* listingPanel = makePanel(left, QStringLiteral("listingPanel"));
    auto* listingLayout = new QVBoxLayout(listingPanel);
    listingLayout->setContentsMargins(1, 1, 1, 1);
    m_listing = new ProgramListing(listingPanel);
    m_listing->setObjectName(QStringLiteral("listing"));
    m_listing->setAccessibleName(tr("Listing"));
    m_listing->setFont(tahoma(RunLayout::kListingLeast, true));
    m_listing->setFocusPolicy(Qt::NoFocus);
    setRole(m_listing, QPalette::Base, Qt::white);
    QString text = toQt(program.source.text);
    // The pairs go first: replacing single \r characters first would make two line ends of each
    // \r\n, and the listing's lines would no longer match the line numbers of the steps.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // A final line end would show as an empty last line. Only one is dropped, and only at the end,
    // so the numbers of the lines before it stay as they are.
    if (text.endsWith(u'\n'))
        text.chop(1);
    m_listing->setPlainText(text);
    listingLayout->addWidget(m_listing);
    leftLayout->addWidget(listingPanel, 1);
    QWidget* effect = buildEffectPanel(left);
    leftLayout->addWidget(effect);

    auto* right = makePanel(page, QStringLiteral("statePanel"));

    auto* scroll = m_variables = new QScrollArea(right);
    scroll->setObjectName(QStringLiteral("variables"));
    scroll->setAccessibleName(tr("Variables"));
    scroll->setWidgetResizable(true);
    scroll->setFrameStyle(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    m_state = new StateView;
    m_state->setObjectName(QStringLiteral("state"));
    // Boxes still to be given out. It cannot fall below zero: an array takes at most what is left,
    // and a scalar is reached only while something is left. The test for exactly 0 is therefore
    // enough.
    int room = kMostBoxesShown;
    int variablesLeftOut = 0;
    for (const pascal::Variable& var : program.variables) {
        const QString name = toQt(var.name);
        if (room == 0) {
            ++variablesLeftOut;
            continue;
        }
        if (var.array) {
            auto* panel = makePanel(m_state, QStringLiteral("array_") + name);
            QLabel* heading = makeHeading(panel, name + u':');
            std::vector<StateView::Cell> cells;
            // The smallest of the three limits wins. With 100 boxes left, an array of 300 cells
            // shows min(300, 200, 100) = 100 and a note of 200 more; the variables after it are
            // only counted.
            const int shown = std::min({var.cells(), kMostCellsShown, room});
            room -= shown;
            // Counted from the first cell: a bound of 2147483647 has no next int to stop at.
            for (int offset = 0; offset < shown; ++offset) {
                const QString cellName = toQt(var.cellName(offset));
                const std::string index = var.type->cellIndex(offset);
                QLabel* cell = makeCell(panel, cellName);
                // The index without its brackets: 3, or 2, 3 in a table.
                QLabel* indexLabel = makeHeading(panel, toQt(index.substr(1, index.size() - 2)));
                indexLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                cells.push_back({cell, indexLabel});
                // The slot is the cell's place in the machine's values: an array starting at slot
                // 3 has its cell of offset 2 in slot 5. The empty text and the -1 stand for
                // nothing drawn yet; paint() compares with them and draws on a difference.
                m_shown.push_back({&var, var.slot + offset, cellName, cell, {}, -1});
            }
            // Stays null when every cell has its box, so addArray() gets a note only for an array
            // that was cut short.
            QLabel* rest = nullptr;
            if (shown < var.cells()) {
                rest = makeHeading(panel,
                                   tr("… and %n more cells, not shown", "", var.cells() - shown));
                rest->setObjectName(QStringLiteral("notShown_") + name);
            }
            m_state->addArray(panel, heading, std::move(cells), rest);
            continue;
        }
        --room;
        auto* box = makePanel(m_state, QStringLiteral("scalar_") + name);
        QLabel* heading = makeHeading(box, name + u':');
        QLabel* value = makeCell(box, name);
        // "false" in the digits of its neighbours.
        m_state->addScalar(box, heading, value, var.cellType(0).boolean() ? 2 : 1);
        m_shown.push_back({&var, var.slot, name, value, {}, -1});
    }
    if (variablesLeftOut > 0) {
        QLabel* rest =
            makeHeading(m_state, tr("… and %n more variables, not shown", "", variablesLeftOut));
        rest->setObjectName(QStringLiteral("variablesNotShown"));
        m_state->addNote(rest);
    }
    // The state view was made without a parent; from here on the scroll area owns it.
    scroll->setWidget(m_state);

    auto* below = new QWidget(right);
    auto* belowLayout = new QVBoxLayout(below);
    belowLayout->setContentsMargins(0, 0, 0, 0);
    auto* inputRow = new QHBoxLayout;
    auto* inputLabel = new QLabel(tr("Input:"), below);
    inputLabel->setFont(tahoma(kHeadingFont));
    m_input = new QLineEdit(below);
    m_input->setObjectName(QStringLiteral("input"));
    m_input->setAccessibleName(tr("Input"));
    m_input->setAccessibleDescription(tr("what read and readln read, from the next Start"));
    m_input->setFont(tahoma(kHeadingFont));
    inputLabel->setBuddy(m_input);
    m_inputRead = new QLabel(below);
    m_inputRead->setObjectName(QStringLiteral("inputRead"));
    m_inputRead->setFont(tahoma(kHeadingFont));
    // Rich text, for the coloured background of the part already read; paintStep() must therefore
    // escape the input before it goes in.
    m_inputRead->setTextFormat(Qt::RichText);
    m_inputRead->hide();
    inputRow->addWidget(inputLabel);
    inputRow->addWidget(m_input, 1);
    inputRow->addWidget(m_inputRead);
    belowLayout->addLayout(inputRow);
    // textChanged also reports text set by code, unlike textEdited, so the controller's input
    // follows the field however it is filled.
    connect(m_input, &QLineEdit::textChanged, m_controller, &ProgramController::setInput);

    auto* screenLabel = makeHeading(below, tr("Screen:"));
    screenLabel->setObjectName(QStringLiteral("screenHeading"));
    belowLayout->addWidget(screenLabel);
    m_screen = new QPlainTextEdit(below);
    m_screen->setObjectName(QStringLiteral("screen"));
    m_screen->setAccessibleName(tr("Screen"));
    m_screen->setReadOnly(true);
    m_screen->setFont(consoleFont(kScreenFont));
    // Leaves a right click to the parent widgets, so that the text field's own menu does not open
    // here.
    m_screen->setContextMenuPolicy(Qt::NoContextMenu);
    // A bar that is always there keeps the visible width the same when the output grows past the
    // screen's height. Long lines are not wrapped, since wrapping would break the columns.
    m_screen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_screen->setLineWrapMode(QPlainTextEdit::NoWrap);
    setRole(m_screen, QPalette::Base, resolveColour(clCream, m_screen->palette()));
    setRole(m_screen, QPalette::Text, resolveColour(clWindowText, m_screen->palette()));
    belowLayout->addWidget(m_screen, 1);
    m_zoom->scaleFont(m_screen, kScreenFont);
    // Takes the widgets as finished parts, so it comes after all of them have been made, the
    // effect label of buildEffectPanel() included.
    m_layout = new RunLayout(
        {page, left, m_listing, effect, m_effect, right, scroll, m_state, below, m_screen},
        *m_zoom);

    // The page's index in the stack, kept for showRunPage() and for watchedParts(), which reports
    // nothing while another page is in front.
    m_runPage = m_pages->addWidget(page);
    m_screen->setFocus();
}

// Stacks four labels under the listing: counter, effect, run-time error and run-ahead note. All
// start empty; paintStep() fills the first two, paint() the others, which stay hidden until there
// is something to say.
QWidget* ProgramWindow::buildEffectPanel(QWidget* parent) {
    auto* panel = makePanel(parent, QStringLiteral("effectPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(2);
    m_counter = makeHeading(panel, QString());
    m_counter->setObjectName(QStringLiteral("statementCounter"));
    layout->addWidget(m_counter);
    m_effect = new QLabel(panel);
    m_effect->setObjectName(QStringLiteral("stepEffect"));
    m_effect->setWordWrap(true);
    // Words about a Pascal statement can contain < or >, which must appear as typed and not be
    // read as tags.
    m_effect->setTextFormat(Qt::PlainText);
    m_effect->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_effect);
    // Under the listing, not over the state: the message must not push away the box it is about.
    m_error = new QLabel(panel);
    m_error->setObjectName(QStringLiteral("runError"));
    m_error->setFont(tahoma(kHeadingFont, true));
    m_error->setWordWrap(true);
    setRole(m_error, QPalette::WindowText, QColor(0xC0, 0, 0));
    m_error->hide();
    layout->addWidget(m_error);
    m_aheadNote = new QLabel(panel);
    m_aheadNote->setObjectName(QStringLiteral("runAheadNote"));
    m_aheadNote->setFont(tahoma(kHeadingFont, false));
    m_aheadNote->setWordWrap(true);
    m_aheadNote->hide();
    layout->addWidget(m_aheadNote);
    return panel;
}

// Takes the place of the run page for a program that failed its check. Its index also goes into
// m_runPage, so showRunPage() works in both forms of the window.
void ProgramWindow::buildErrorPage(const pascal::Checking& checking) {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("errorPage"));
    auto* layout = new QVBoxLayout(page);
    auto* heading = new QLabel(tr("The program has errors and cannot run:"), page);
    heading->setFont(tahoma(kHeadingFont, true));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    m_errors = new QListWidget(page);
    m_errors->setObjectName(QStringLiteral("checkErrors"));
    m_errors->setAccessibleName(tr("Errors"));
    m_errors->setFont(tahoma(kHeadingFont));
    m_zoom->scaleFont(m_errors, kHeadingFont);
    m_zoom->watch(m_errors);
    m_errors->setWordWrap(true);
    heading->setBuddy(m_errors);
    for (const pascal::Message& error : checking.errors) {
        const QString place = error.line > 0
                                  ? tr("line %1, column %2").arg(error.line).arg(error.column)
                                  : tr("the whole file");
        // Both strings go in with one arg() call. With two calls, a %2 or the like quoted from the
        // program in the first string would be taken for a placeholder by the second.
        m_errors->addItem(QStringLiteral("%1: %2").arg(place, wordsOf(error)));
    }
    layout->addWidget(m_errors, 1);
    m_runPage = m_pages->addWidget(page);
    m_errors->setFocus();
}

void ProgramWindow::buildButtons(QWidget* panel) {
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(9, 5, 9, 5);
    row->setSpacing(0);
    struct Button {
        const char* name;
        const char* caption;
        const char* image;
        const char* key;
        QAction* action;
    };
    // The order is the order on the screen, and Pause must stay last: paintStep() takes the last
    // of m_buttons for the Pause button.
    const Button buttons[] = {
        {"bbStart", "Start", "start", "F5", m_actions->start()},
        {"bbNext", "Next", "next", "F8", m_actions->next()},
        {"bbStop", "Stop", "stop", "F6", m_actions->stop()},
        {"bbAuto", "Auto", "auto", "F7", m_actions->autoRun()},
        {"bbPauseAuto", "Pause", "pause", "", m_actions->pause()},
    };
    for (const Button& b : buttons) {
        QPushButton* button = makeRunButton(panel, QLatin1String(b.name), QLatin1String(b.caption),
                                            QLatin1String(b.image), QLatin1String(b.key), 24);
        // At least 81 wide, and wider when the caption and key need more, so a longer text or
        // larger font is not cut off.
        button->setMinimumSize(std::max(81, button->sizeHint().width()), 43);
        bindRunButton(*button, *b.action);
        row->addWidget(button);
        // A string_view compares the characters; comparing the two char pointers would depend on
        // where the literals are stored. The gap sets Start, Next and Stop apart from Auto and
        // Pause.
        if (std::string_view(b.name) == "bbStop")
            row->addSpacing(18);
        m_buttons.push_back(button);
    }
    row->addStretch(1);
    m_fileName = new QLabel(QFileInfo(m_file).fileName(), panel);
    m_fileName->setObjectName(QStringLiteral("fileName"));
    row->addWidget(m_fileName);
}

// A title given here replaces only the window's title; the label by the buttons keeps the file's
// name. With an empty title, a file "work/sort.pas" gives "sort.pas[*]".
void ProgramWindow::setFile(const QString& file, const QString& title) {
    m_file = file;
    const QString name = QFileInfo(file).fileName();
    setWindowTitle((title.isEmpty() ? name : title) + QStringLiteral("[*]"));
    // Only buildButtons() makes this label, so a window with errors has none.
    if (m_fileName)
        m_fileName->setText(name);
}

// Registers the window's commands and makes the empty menus, which drawMenus() then fills. The Run
// and View menus, the context menu and the side windows need a run, so a window with errors gets
// only Program and Help.
void ProgramWindow::buildMenus() {
    using G = Commands::Group;
    using W = Commands::When;
    // The run's actions are themselves a Commands, so the run's and the window's commands share
    // one registry. Without a run, the registry comes from Commands::of() for this window.
    m_commands = m_actions ? static_cast<Commands*>(m_actions) : &Commands::of(*this);
    m_programMenu = m_menuBar->addMenu(tr("&Program"));
    m_programMenu->setObjectName(QStringLiteral("programMenu"));
    m_commands->add(Command::Close, "aClose", tr("Close"), {QKeySequence(Qt::CTRL | Qt::Key_W)},
                    G::Window, W::Always, [this] { close(); });
    if (m_controller) {
        m_runMenu = m_menuBar->addMenu(tr("&Run"));
        m_runMenu->setObjectName(QStringLiteral("runMenu"));
        m_viewMenu = m_menuBar->addMenu(tr("&View"));
        m_viewMenu->setObjectName(QStringLiteral("viewMenu"));
        m_copy = m_commands->add(Command::Copy, "aCopyListing", tr("Copy the listing"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_C)}, G::Copy, W::Running,
                                 [this] { copyListing(); });
        m_sayState = m_commands->add(Command::SayState, "aSayState", tr("Say the whole state"),
                                     {QKeySequence(Qt::CTRL | Qt::Key_Space)}, G::Views, W::Running,
                                     [this] { sayState(); });
        m_trace = new TraceView(*m_controller, *this);
        m_commands->add(Command::Trace, m_trace->action(), G::Views);
        // The questions get a function instead of a text, so each call gives the announcement of
        // the run as it is at that moment.
        m_questions = new QuestionsView(*m_controller, *this, [this] { return announcement(); });
        m_commands->add(Command::Questions, m_questions->action(), G::Views);
        // A program is usually longer than the window: its listing follows the current line
        // until told not to.
        QAction* follow =
            m_commands->add(Command::Follow, "aFollowLine", tr("Follow the current line"),
                            {QKeySequence(Qt::CTRL | Qt::Key_L)}, G::Views, W::Running, [] {});
        follow->setCheckable(true);
        // Set before the connection is made, so this first check does not reach setFollowing().
        // The command's own function is empty: the toggled signal alone does the work, whether the
        // change comes from a menu, the key or code.
        follow->setChecked(true);
        connect(follow, &QAction::toggled, m_listing, &ProgramListing::setFollowing);
        m_commands->add(Command::Arrange, (new ArrangeWindows(*this))->action(), G::Views);
        // Registers help, the paces and the menu keys for a window with a run, so the other branch
        // has to add Help by itself. It must exist before drawMenus(), which asks it for the run's
        // entries and the paces.
        m_contextMenu = new ContextMenu(*m_actions, *this, HelpWindow::Subject::Program);
    } else {
        m_commands->add(Command::Help, "aHelp", tr("Help"), {QKeySequence(Qt::Key_F1)}, G::Help,
                        W::Running, [this] {
                            if (!m_help)
                                m_help = new HelpWindow(this, HelpWindow::Subject::Program);
                            // The help window is made once and kept. Showing it is not enough when
                            // it is already open behind another window, so it is also raised and
                            // activated.
                            m_help->show();
                            m_help->raise();
                            m_help->activateWindow();
                        });
    }
    // The listing, the editor and the state zoom alike, whether the program runs or is edited.
    m_commands->add(Command::ZoomIn, m_zoom->inAction(), G::Views, W::Always);
    m_commands->add(Command::ZoomOut, m_zoom->outAction(), G::Views, W::Always);
    m_commands->add(Command::ZoomReset, m_zoom->resetAction(), G::Views, W::Always);
    m_helpMenu = m_menuBar->addMenu(tr("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    // Connected after the window's own commands have joined, so they do not redraw the menus one
    // by one; the call below draws them once. A command added later, by whatever code, redraws
    // them.
    connect(m_commands, &Commands::added, this, &ProgramWindow::drawMenus);
    drawMenus();
}

// Fills the menus from the groups as they are now and runs again whenever a command joins. Each
// inner list passed to fillMenu() is a set of entries that belong together.
void ProgramWindow::drawMenus() {
    using G = Commands::Group;
    const Commands& commands = *m_commands;
    fillMenu(*m_programMenu,
             {commands.group(G::Edit), commands.group(G::Program), commands.group(G::Window)});
    // The Run and View menus are made in the same branch as the context menu, so this one test
    // covers all three.
    if (m_contextMenu) {
        QList<QAction*> moves = commands.group(G::Moves);
        // Forward belongs to another group but is wanted second among the moves: moves A, B become
        // A, Forward, B. With no moves the index is min(1, 0) = 0, since an insertion past the end
        // of the list is not allowed.
        if (QAction* forward = commands.action(Command::Forward))
            moves.insert(std::min<qsizetype>(1, moves.size()), forward);
        fillMenu(*m_runMenu, {m_contextMenu->runEntries(), moves,
                              commands.group(G::Pace) + m_contextMenu->paces()->actions()});
        fillMenu(*m_viewMenu,
                 {commands.group(G::Views), commands.group(G::Copy), commands.group(G::Lesson)});
    }
    fillMenu(*m_helpMenu, {commands.group(G::Help)});
}

// Null in a window with errors, which has no TraceView.
TraceWindow* ProgramWindow::trace() const {
    return m_trace ? m_trace->window() : nullptr;
}

void ProgramWindow::showTrace() {
    if (m_trace)
        m_trace->open();
}

// An empty text hides the line, so the caller needs no second call to take a notice away. The
// accessible name follows the text.
void ProgramWindow::setNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
    m_notice->setVisible(!text.isEmpty());
}

// Adds any widget as a page, shows it at once and returns its index for showPage(). Only a
// ProgramEditor has its text and error list tied to the zoom; for another widget the cast gives
// null and that part is passed over.
int ProgramWindow::addEditPage(QWidget* page) {
    if (auto* editor = qobject_cast<ProgramEditor*>(page)) {
        m_zoom->scaleFont(editor->textEdit(), kEditorFont);
        m_zoom->scaleFont(editor->errorList(), kErrorListFont);
        m_zoom->watch(editor->textEdit());
        m_zoom->watch(editor->errorList());
    }
    const int index = m_pages->addWidget(page);
    showPage(index);
    return index;
}

void ProgramWindow::showPage(int index) {
    m_pages->setCurrentIndex(index);
}

void ProgramWindow::showRunPage() {
    showPage(m_runPage);
}

int ProgramWindow::currentPage() const {
    return m_pages->currentIndex();
}

// The value as the box shows it. Without a machine state, or before the slot was given a value, it
// is the sign for unknown, not a leftover number. The cell's type is asked for by its offset in
// the variable: slot 5 of an array starting at slot 3 is cell 2.
QString ProgramWindow::valueText(const Shown& shown) const {
    const pascal::MachineState* state = m_controller->run().state();
    const auto slot = static_cast<std::size_t>(shown.slot);
    if (!state || !state->given[slot])
        return toQt(kUnknown);
    return toQt(shown.variable->cellType(shown.slot - shown.variable->slot)
                    .shownValue(state->values[slot]));
}

// Brings the window in line with the run, and needs a controller. Boxes and screen are touched
// only where they differ from what was last drawn, since a program may have up to 2000 boxes and
// this runs at every change.
void ProgramWindow::paint() {
    const run::ProgramRun& run = m_controller->run();
    const pascal::Step* step = run.step();
    // Read boxes keep the order of m_shown, while an assigned one goes to the front: a read, b
    // assigned and c read give b, a, c.
    std::vector<QWidget*> marked;
    for (Shown& shown : m_shown) {
        const QString text = valueText(shown);
        const Mark mark = step ? markOf(step->markOf(shown.slot)) : Mark::None;
        if (text != shown.text) {
            StateView::showValue(shown.label, text);
            valueBox::showValue(*shown.label, shown.name, text);
            shown.text = text;
        }
        if (static_cast<int>(mark) != shown.mark) {
            valueBox::showMark(*shown.label, mark);
            shown.mark = static_cast<int>(mark);
        }
        // The box just assigned first: where the step's boxes cannot all show, it does.
        if (mark == Mark::Assigned)
            marked.insert(marked.begin(), shown.label);
        else if (mark == Mark::Read)
            marked.push_back(shown.label);
    }
    // The step's boxes stay in view together, as the current line does in the listing.
    showTogether(*m_variables, marked);
    const bool failed = step && step->error;
    m_listing->setCurrentLine(step ? step->line : 0, failed);
    const QString output = toQt(m_echo.screen(run));
    // Setting the text again would lose the user's selection and scroll position, so it is done
    // only when the output has changed. The new text puts the cursor at its start; moving it to
    // the end brings the latest output into view.
    if (output != m_painted) {
        m_screen->setPlainText(output);
        m_screen->moveCursor(QTextCursor::End);
        m_painted = output;
    }
    paintStep();
    if (failed) {
        m_error->setText(RunWords::runTimeError(step->error->line, wordsOf(*step->error)));
        m_error->setAccessibleName(m_error->text());
    }
    // Set at every repaint, not only on failure: stepping back from the failed statement or
    // starting again has to take the message away.
    m_error->setVisible(failed);
    if (run.passedWithoutStore() > 0) {
        m_aheadNote->setText(RunWords::aheadNote(run.passedWithoutStore()));
        m_aheadNote->setAccessibleName(m_aheadNote->text());
    }
    m_aheadNote->setVisible(run.passedWithoutStore() > 0);
}

std::uint64_t ProgramWindow::moves() const {
    return m_controller ? m_controller->run().changes() : 0;
}

// The part of paint() for the labels and the Pause button. Without a step, the counter and the
// effect are emptied and the input already read is hidden.
void ProgramWindow::paintStep() {
    const run::ProgramRun& run = m_controller->run();
    const pascal::Step* step = run.step();
    const QString counter =
        step ? tr("Statement %1 of %2").arg(run.position()).arg(run.size()) : QString();
    m_counter->setText(counter);
    m_counter->setAccessibleName(counter);
    // A statement that failed gets no effect here; paint() shows its error in the label below.
    const QString effect = step && !step->error ? wordsOf(step->effect) : QString();
    m_effect->setText(effect);
    m_effect->setAccessibleName(effect);
    // Pause stays pressed while the run steps by hand, until it steps by itself again.
    if (QPushButton* pause = m_buttons.empty() ? nullptr : m_buttons.back()) {
        const bool paused = run.controls().pause && !run.isAuto();
        pause->setCheckable(true);
        pause->setChecked(paused);
    }
    // How many characters of the input the run has used up to this step. Zero hides the label, so
    // it is gone before the first read and after the run is reset.
    const std::size_t taken = step ? m_echo.taken(run) : 0;
    if (taken > 0) {
        const std::string& input = m_echo.input();
        // With input "5 3 8" and 2 taken, the parts are "5 " and "3 8", shown as "5" and "3 8".
        // simplified() also turns line ends into single spaces, so the input fits on one line.
        const QString read = toQt(input.substr(0, taken)).simplified();
        const QString rest = toQt(input.substr(taken)).simplified();
        // The colour and both parts go in with a single arg() call, so a %2 or %3 typed as input
        // is not replaced in turn.
        m_inputRead->setText(
            tr("read: %1")
                .arg(QStringLiteral("<span style=\"background:%1\">%2</span> %3")
                         .arg(resolveColour(boxColour(Mark::Assigned), palette()).name(),
                              read.toHtmlEscaped(), rest.toHtmlEscaped())));
        m_inputRead->setAccessibleName(tr("read so far: %1").arg(read));
    }
    m_inputRead->setVisible(taken > 0);
}

QString ProgramWindow::announcement() const {
    return m_controller ? RunWords::announcement(m_controller->run()) : QString();
}

// The places a side window should leave free, in this window's coordinates. Each array gives one
// rectangle around its boxes and all scalars together give one; the current line, the screen and
// the buttons follow. Nothing is reported without a run or while another page hides these widgets.
QList<RunView::Part> ProgramWindow::watchedParts() const {
    using Kind = Part::Kind;
    QList<Part> parts;
    if (!m_controller || currentPage() != m_runPage)
        return parts;
    // Thousands of boxes would make placing a window slow, and one part an array says as much.
    QRect scalars;
    const pascal::Variable* array = nullptr;
    QRect cells;
    for (const Shown& shown : m_shown) {
        const QRect box = rectIn(*this, *shown.label, m_variables->viewport());
        if (shown.variable != array && !cells.isEmpty())
            parts << Part{Kind::Cell, std::exchange(cells, {})};
        // Noted before an empty box is skipped, so the bookkeeping follows the variables and not
        // just the visible cells. The rectangle of an array is closed when the next variable
        // begins, which needs its cells side by side in m_shown; the last array is closed after
        // the loop.
        array = shown.variable->array ? shown.variable : nullptr;
        if (box.isEmpty())
            continue;
        if (array)
            cells |= box;
        else
            scalars |= box;
    }
    if (!cells.isEmpty())
        parts << Part{Kind::Cell, cells};
    if (!scalars.isEmpty())
        parts << Part{Kind::Scalar, scalars};
    // Given in the coordinates of the listing's viewport, so it is mapped to the window and then
    // cut to the viewport: a line scrolled halfway out counts only with its visible part.
    const QRect line = m_listing->currentLineRect();
    if (!line.isEmpty())
        parts << Part{Kind::CurrentLine,
                      QRect(m_listing->viewport()->mapTo(this, line.topLeft()), line.size())
                          .intersected(rectIn(*this, *m_listing->viewport()))};
    parts << Part{Kind::Screen, rectIn(*this, *m_screen)};
    for (const QPushButton* button : m_buttons)
        parts << Part{Kind::Button, rectIn(*this, *button)};
    // A side window is placed before its frame is known, by the frame of this window, which has
    // no borders when maximised: a border's room around each part.
    for (Part& part : parts)
        part.rect.adjust(-kFrameBorder, -kFrameBorder, kFrameBorder, kFrameBorder);
    return parts;
}

QString ProgramWindow::stateText() const {
    QStringList parts;
    const run::ProgramRun& run = m_controller->run();
    if (const pascal::Step* step = run.step())
        parts << tr("Statement %1, line %2: %3")
                     .arg(run.position())
                     .arg(step->line)
                     .arg(toQt(step->statement));
    else
        parts << tr("No statement is running");
    for (const Shown& shown : m_shown)
        parts << shown.name + QStringLiteral(" = ") + valueText(shown);
    // The run's own output, not the m_echo.screen() text that paint() shows. Trimmed, so output of
    // nothing but spaces and line ends counts as empty.
    const QString output = toQt(run.output()).trimmed();
    parts << (output.isEmpty() ? tr("The screen is empty") : tr("On the screen: %1").arg(output));
    return parts.join(QStringLiteral("; "));
}

// The listing as the window shows it, each line ended by \r\n, the last one too: lines a and b
// give "a\r\nb\r\n". A window with errors has no listing and gives an empty text.
QString ProgramWindow::listingText() const {
    if (!m_listing)
        return {};
    QString text;
    for (QTextBlock block = m_listing->document()->begin(); block.isValid(); block = block.next())
        text += block.text() + QStringLiteral("\r\n");
    return text;
}

void ProgramWindow::copyListing() {
    guarded([this] { m_clipboard->setText(listingText()); });
}

void ProgramWindow::sayState() {
    guarded([this] { m_narrator->say(stateText()); });
}

// Finds a box by its full name, case included, as m_shown has it: the variable's name for a
// scalar, the cell's name for an array. Null for an unknown name and for a variable or cell left
// out for lack of room, so the result must be tested.
QLabel* ProgramWindow::valueBox(const QString& name) const {
    for (const Shown& shown : m_shown)
        if (shown.name == name)
            return shown.label;
    return nullptr;
}
