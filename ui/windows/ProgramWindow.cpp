#include "windows/ProgramWindow.h"
#include "kit/QtText.h"

#include "Choices.h"
#include "Demonstration.h"
#include "ErrorReport.h"
#include "PascalWords.h"
#include "ProgramController.h"
#include "a11y/FormAccessible.h"
#include "a11y/Narration.h"
#include "a11y/Narrator.h"
#include "kit/FlowBox.h"
#include "kit/MarkColours.h"
#include "kit/PaceWords.h"
#include "kit/ProgramListing.h"
#include "kit/RunActions.h"
#include "kit/WindowAction.h"
#include "platform/Look.h"
#include "platform/SelsortStyle.h"
#include "side/HelpWindow.h"
#include "side/QuestionsWindow.h"
#include "side/TraceWindow.h"

#include <QAction>
#include <QFileInfo>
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

namespace {

constexpr int kCell = 81;
constexpr int kCellFont = 64;
constexpr int kHeadingFont = 19;
constexpr int kIndexHeight = 23;
// A box for each cell and variable, up to these: past them the window took seconds and gigabytes
// to build what no class can read, so the rest is counted instead of shown.
constexpr int kMostCellsShown = 200;
constexpr int kMostBoxesShown = 2000;

QFrame* makePanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// Headings are disabled labels whose text stays silver, as in the built-in program's window.
QLabel* makeHeading(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(tahoma(kHeadingFont));
    setRole(label, QPalette::WindowText, resolveColour(clSilver, label->palette()));
    label->setEnabled(false);
    label->resize(label->sizeHint());
    return label;
}

QLabel* makeCell(QWidget* parent, const QString& name) {
    auto* cell = new QLabel(toQt(kUnknown), parent);
    cell->setObjectName(name);
    cell->setFont(tahoma(kCellFont));
    cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    cell->setAutoFillBackground(true);
    setRole(cell, QPalette::WindowText, resolveColour(clMaroon, cell->palette()));
    setRole(cell, QPalette::Window, resolveColour(boxColour(Mark::None), cell->palette()));
    cell->setFixedSize(kCell, kCell);
    return cell;
}

// The big digits where they fit; a long number or a boolean in a smaller size, never cut.
void fitText(QLabel* label, const QString& text) {
    int pixels = kCellFont;
    while (pixels > 8 && QFontMetrics(tahoma(pixels)).horizontalAdvance(text) > label->width() - 4)
        --pixels;
    if (label->font().pixelSize() != pixels)
        label->setFont(tahoma(pixels));
    label->setText(text);
}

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

ProgramWindow::ProgramWindow(const QString& file, const pascal::Checking& checking, Random& random,
                             QWidget* parent, std::unique_ptr<Clipboard> clipboard)
    : QWidget(parent), m_file(file),
      m_clipboard(clipboard ? std::move(clipboard) : std::make_unique<SystemClipboard>()) {
    // Before the title: its change makes the window's accessible interface, which then stays.
    installFormAccessibility();
    setObjectName(QStringLiteral("ProgramWindow"));
    setWindowFlag(Qt::Window);
    setWindowTitle(QFileInfo(file).fileName());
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
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setMargin(4);
    m_notice->setAutoFillBackground(true);
    setRole(m_notice, QPalette::Window, resolveColour(clInfoBk, m_notice->palette()));
    setRole(m_notice, QPalette::WindowText, resolveColour(clWindowText, m_notice->palette()));
    m_notice->hide();
    layout->addWidget(m_notice);
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    layout->addWidget(m_pages, 1);
    m_narrator = new Narrator(this);

    if (checking.ok()) {
        m_programText = toQt(checking.program->source.text);
        m_controller = new ProgramController(random, checking.program, this);
        m_actions = new RunActions(*m_controller, this);
        m_actions->runToExchange()->setText(tr("Run to the next array assignment"));
        m_actions->attachTo(*this);
        buildRunPage(*checking.program);
        auto* buttons = makePanel(this, QStringLiteral("buttonPanel"));
        buildButtons(buttons);
        layout->addWidget(buttons);
        connect(m_controller, &ProgramController::changed, this, [this] {
            guarded([this] {
                paint();
                follow();
            });
        });
        connect(m_controller, &ProgramController::announced, m_narrator, &Narrator::announce);
        paint();
    } else {
        buildErrorPage(checking);
    }
    buildMenus();
    // A frame's worth less than the screen, for a title bar and borders Qt cannot know yet.
    const QSize room = screen()->availableSize() - QSize(16, 48);
    resize(kOpeningSize.boundedTo(room).expandedTo(minimumSizeHint()));
}

ProgramWindow::~ProgramWindow() = default;

void ProgramWindow::buildRunPage(const pascal::Program& program) {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("runPage"));
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto* listingPanel = makePanel(page, QStringLiteral("listingPanel"));
    auto* listingLayout = new QVBoxLayout(listingPanel);
    listingLayout->setContentsMargins(1, 1, 1, 1);
    m_listing = new ProgramListing(listingPanel);
    m_listing->setObjectName(QStringLiteral("listing"));
    m_listing->setAccessibleName(tr("Listing"));
    m_listing->setFont(tahoma(17, true));
    m_listing->setFocusPolicy(Qt::NoFocus);
    setRole(m_listing, QPalette::Base, Qt::white);
    QString text = toQt(program.source.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    m_listing->setPlainText(text);
    listingLayout->addWidget(m_listing);
    columns->addWidget(listingPanel, 5);

    auto* right = makePanel(page, QStringLiteral("statePanel"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(6, 6, 6, 6);

    auto* scroll = m_variables = new QScrollArea(right);
    scroll->setObjectName(QStringLiteral("variables"));
    scroll->setAccessibleName(tr("Variables"));
    scroll->setWidgetResizable(true);
    scroll->setFrameStyle(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto* scalars = new FlowBox(4);
    scalars->setObjectName(QStringLiteral("scalars"));
    int room = kMostBoxesShown;
    int variablesLeftOut = 0;
    for (const pascal::Variable& var : program.variables) {
        const QString name = toQt(var.name);
        if (var.array) {
            if (room == 0) {
                ++variablesLeftOut;
                continue;
            }
            auto* panel = makePanel(content, QStringLiteral("array_") + name);
            auto* panelLayout = new QVBoxLayout(panel);
            panelLayout->setContentsMargins(6, 1, 6, 6);
            panelLayout->addWidget(makeHeading(panel, name + u':'));
            auto* cells = new FlowBox(5, panel);
            const int shown = std::min({var.cells(), kMostCellsShown, room});
            room -= shown;
            // Counted from the first cell: a bound of 2147483647 has no next int to stop at.
            for (int offset = 0; offset < shown; ++offset) {
                const QString cellName = toQt(var.cellName(offset));
                const std::string index = var.type->cellIndex(offset);
                auto* box = new QWidget;
                QLabel* cell = makeCell(box, cellName);
                // The index without its brackets: 3, or 2, 3 in a table.
                QLabel* heading = makeHeading(box, toQt(index.substr(1, index.size() - 2)));
                heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                heading->setGeometry(0, kCell + 4, kCell,
                                     std::max(kIndexHeight, heading->height()));
                box->setFixedSize(kCell, heading->geometry().bottom() + 1);
                cells->add(box);
                m_shown.push_back({&var, var.slot + offset, cellName, cell, {}, -1});
            }
            panelLayout->addWidget(cells);
            if (shown < var.cells()) {
                QLabel* rest = makeHeading(
                    panel, tr("… and %n more cells, not shown", "", var.cells() - shown));
                rest->setObjectName(QStringLiteral("notShown_") + name);
                panelLayout->addWidget(rest);
            }
            contentLayout->addWidget(panel);
            continue;
        }
        if (room == 0) {
            ++variablesLeftOut;
            continue;
        }
        --room;
        auto* box = makePanel(nullptr, QStringLiteral("scalar_") + name);
        QLabel* heading = makeHeading(box, name + u':');
        heading->move(4, 2);
        QLabel* value = makeCell(box, name);
        value->move(4, 31);
        box->setFixedSize(std::max(kCell + 8, heading->width() + 8), 117);
        if (box->width() > kCell + 8)
            value->setFixedWidth(box->width() - 8);
        scalars->add(box);
        m_shown.push_back({&var, var.slot, name, value, {}, -1});
    }
    if (!scalars->boxes().empty())
        contentLayout->addWidget(scalars);
    else
        delete scalars;
    if (variablesLeftOut > 0) {
        QLabel* rest =
            makeHeading(content, tr("… and %n more variables, not shown", "", variablesLeftOut));
        rest->setObjectName(QStringLiteral("variablesNotShown"));
        contentLayout->addWidget(rest);
    }
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    rightLayout->addWidget(scroll, 5);

    auto* inputRow = new QHBoxLayout;
    auto* inputLabel = new QLabel(tr("Input:"), right);
    inputLabel->setFont(tahoma(kHeadingFont));
    m_input = new QLineEdit(right);
    m_input->setObjectName(QStringLiteral("input"));
    m_input->setAccessibleName(tr("Input"));
    m_input->setAccessibleDescription(tr("what read and readln read, from the next Start"));
    m_input->setFont(tahoma(kHeadingFont));
    inputLabel->setBuddy(m_input);
    inputRow->addWidget(inputLabel);
    inputRow->addWidget(m_input, 1);
    rightLayout->addLayout(inputRow);
    connect(m_input, &QLineEdit::textChanged, m_controller, &ProgramController::setInput);

    auto* screenLabel = new QLabel(tr("Screen:"), right);
    screenLabel->setFont(tahoma(kHeadingFont));
    setRole(screenLabel, QPalette::WindowText, resolveColour(clSilver, screenLabel->palette()));
    screenLabel->setEnabled(false);
    rightLayout->addWidget(screenLabel);
    m_screen = new QPlainTextEdit(right);
    m_screen->setObjectName(QStringLiteral("screen"));
    m_screen->setAccessibleName(tr("Screen"));
    m_screen->setReadOnly(true);
    m_screen->setFont(tahoma(21, true));
    m_screen->setMinimumHeight(80);
    m_screen->setContextMenuPolicy(Qt::NoContextMenu);
    m_screen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setRole(m_screen, QPalette::Base, resolveColour(clCream, m_screen->palette()));
    setRole(m_screen, QPalette::Text, resolveColour(clWindowText, m_screen->palette()));
    rightLayout->addWidget(m_screen, 2);
    m_error = new QLabel(right);
    m_error->setObjectName(QStringLiteral("runError"));
    m_error->setFont(tahoma(kHeadingFont, true));
    m_error->setWordWrap(true);
    setRole(m_error, QPalette::WindowText, QColor(0xC0, 0, 0));
    m_error->hide();
    rightLayout->addWidget(m_error);
    m_aheadNote = new QLabel(right);
    m_aheadNote->setObjectName(QStringLiteral("runAheadNote"));
    m_aheadNote->setFont(tahoma(kHeadingFont, false));
    m_aheadNote->setWordWrap(true);
    m_aheadNote->hide();
    rightLayout->addWidget(m_aheadNote);
    columns->addWidget(right, 7);

    m_runPage = m_pages->addWidget(page);
    m_screen->setFocus();
}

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
    m_errors->setWordWrap(true);
    heading->setBuddy(m_errors);
    for (const pascal::Message& error : checking.errors) {
        const QString place = error.line > 0
                                  ? tr("line %1, column %2").arg(error.line).arg(error.column)
                                  : tr("the whole file");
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
    const Button buttons[] = {
        {"bbStart", "Start", "start", "F5", m_actions->start()},
        {"bbNext", "Next", "next", "F8", m_actions->next()},
        {"bbStop", "Stop", "stop", "F6", m_actions->stop()},
        {"bbAuto", "Auto", "auto", "F7", m_actions->autoRun()},
        {"bbPauseAuto", "Pause", "pause", "", m_actions->pause()},
    };
    for (const Button& b : buttons) {
        auto* button = new QPushButton(QLatin1String(b.caption), panel);
        button->setObjectName(QLatin1String(b.name));
        const QString key = *b.key ? QLatin1String(b.key) : tr("no key");
        button->setAccessibleDescription(key);
        button->setToolTip(QStringLiteral("%1 (%2)").arg(QLatin1String(b.caption), key));
        button->setIcon(buttonIcon(QLatin1String(b.image)));
        button->setIconSize(QSize(24, 24));
        button->setAutoDefault(false);
        button->setMinimumSize(std::max(81, button->sizeHint().width()), 43);
        button->setEnabled(b.action->isEnabled());
        QAction* action = b.action;
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [this, button, action] {
            if (button->isEnabled() == action->isEnabled())
                return;
            // Left alone, Qt would move the focus on to the next button in the chain.
            if (!action->isEnabled() && button->hasFocus())
                setFocus(Qt::OtherFocusReason);
            button->setEnabled(action->isEnabled());
        });
        row->addWidget(button);
        if (std::string_view(b.name) == "bbStop")
            row->addSpacing(18);
        m_buttons.push_back(button);
    }
    row->addStretch(1);
    auto* name = new QLabel(QFileInfo(m_file).fileName(), panel);
    name->setObjectName(QStringLiteral("fileName"));
    row->addWidget(name);
}

void ProgramWindow::buildMenus() {
    m_programMenu = m_menuBar->addMenu(tr("&Program"));
    m_programMenu->setObjectName(QStringLiteral("programMenu"));
    QAction* close =
        addWindowAction(*this, this, "aClose", tr("Close"), {QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    m_programMenu->addAction(close);
    if (!m_controller) {
        buildHelpMenu();
        return;
    }

    QMenu* runMenu = m_menuBar->addMenu(tr("&Run"));
    runMenu->setObjectName(QStringLiteral("runMenu"));
    const std::pair<QAction*, QString> entries[] = {
        {m_actions->start(), tr("Start")}, {m_actions->next(), tr("Next")},
        {m_actions->stop(), tr("Stop")},   {m_actions->autoRun(), tr("Auto")},
        {m_actions->pause(), tr("Pause")},
    };
    for (const auto& [command, text] : entries) {
        // Named: Clang 14 cannot capture a structured binding.
        QAction* action = command;
        QAction* entry = runMenu->addAction(text, action, &QAction::trigger);
        entry->setShortcut(action->shortcut());
        // The key stays the action's own: the entry only shows it.
        entry->setShortcutContext(Qt::WidgetShortcut);
        entry->setEnabled(action->isEnabled());
        connect(action, &QAction::changed, entry,
                [entry, action] { entry->setEnabled(action->isEnabled()); });
    }
    runMenu->addSeparator();
    runMenu->addAction(m_actions->back());
    runMenu->addAction(m_actions->forward());
    runMenu->addAction(m_actions->goTo());
    runMenu->addAction(m_actions->runToExchange());
    runMenu->addSeparator();
    QAction* faster = addWindowAction(*this, this, "aFaster", tr("Faster"), fasterKeys());
    QAction* slower = addWindowAction(*this, this, "aSlower", tr("Slower"), slowerKeys());
    const auto setPace = [this](int pace) {
        m_controller->setPace(pace);
        m_controller->announce(paceAnnouncement(pace));
    };
    connect(faster, &QAction::triggered, this,
            [this, setPace] { setPace(fasterPace(m_controller->pace())); });
    connect(slower, &QAction::triggered, this,
            [this, setPace] { setPace(slowerPace(m_controller->pace())); });
    runMenu->addAction(faster);
    runMenu->addAction(slower);

    QMenu* viewMenu = m_menuBar->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    m_copy = addWindowAction(*this, this, "aCopyListing", tr("Copy the listing"),
                             {QKeySequence(Qt::CTRL | Qt::Key_C)});
    connect(m_copy, &QAction::triggered, this, &ProgramWindow::copyListing);
    m_sayState = addWindowAction(*this, this, "aSayState", tr("Say the whole state"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_Space)});
    connect(m_sayState, &QAction::triggered, this, &ProgramWindow::sayState);
    m_trace = new TraceView(*m_controller, *this);
    m_questions = new QuestionsView(*m_controller, *this, [this] { return announcement(); });
    viewMenu->addAction(m_trace->action());
    viewMenu->addAction(m_questions->action());
    viewMenu->addAction(m_copy);
    viewMenu->addAction(m_sayState);
    buildHelpMenu();
}

void ProgramWindow::buildHelpMenu() {
    QMenu* helpMenu = m_menuBar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    QAction* help = addWindowAction(*this, this, "aHelp", tr("Help"), {QKeySequence(Qt::Key_F1)});
    connect(help, &QAction::triggered, this, [this] {
        if (!m_help)
            m_help = new HelpWindow(this, HelpWindow::Subject::Program);
        m_help->show();
        m_help->raise();
        m_help->activateWindow();
    });
    helpMenu->addAction(help);
}

TraceWindow* ProgramWindow::trace() const {
    return m_trace ? m_trace->window() : nullptr;
}

void ProgramWindow::showTrace() {
    if (m_trace)
        m_trace->open();
}

void ProgramWindow::setNotice(const QString& text) {
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
    m_notice->setVisible(!text.isEmpty());
}

int ProgramWindow::addEditPage(QWidget* page) {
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

QString ProgramWindow::valueText(const Shown& shown) const {
    const pascal::MachineState* state = m_controller->run().state();
    const auto slot = static_cast<std::size_t>(shown.slot);
    if (!state || !state->given[slot])
        return toQt(kUnknown);
    return toQt(shown.variable->cellType(shown.slot - shown.variable->slot)
                    .shownValue(state->values[slot]));
}

void ProgramWindow::paint() {
    const run::ProgramRun& run = m_controller->run();
    const pascal::Step* step = run.step();
    for (Shown& shown : m_shown) {
        const QString text = valueText(shown);
        const Mark mark = step ? markOf(step->markOf(shown.slot)) : Mark::None;
        if (text != shown.text) {
            fitText(shown.label, text);
            shown.text = text;
            shown.label->setAccessibleName(shown.name + QStringLiteral(": ") + text);
        }
        if (static_cast<int>(mark) != shown.mark) {
            setRole(shown.label, QPalette::Window,
                    resolveColour(boxColour(mark), shown.label->palette()));
            shown.label->setAccessibleDescription(mark == Mark::Assigned ? tr("just assigned")
                                                  : mark == Mark::Read   ? tr("being read")
                                                                         : QString());
            shown.mark = static_cast<int>(mark);
        }
    }
    // The box just assigned stays in view, as the current line does in the listing.
    for (const Shown& shown : m_shown)
        if (shown.mark == static_cast<int>(Mark::Assigned)) {
            m_variables->ensureWidgetVisible(shown.label, 0, 0);
            break;
        }
    const bool failed = step && step->error;
    m_listing->setCurrentLine(step ? step->line : 0, failed);
    const QString output = toQt(run.output());
    if (output != m_painted) {
        m_screen->setPlainText(output);
        m_screen->moveCursor(QTextCursor::End);
        m_painted = output;
    }
    if (failed) {
        m_error->setText(
            tr("Run-time error on line %1: %2").arg(step->error->line).arg(wordsOf(*step->error)));
        m_error->setAccessibleName(m_error->text());
    }
    m_error->setVisible(failed);
    if (run.passedWithoutStore() > 0) {
        m_aheadNote->setText(aheadNote(run.passedWithoutStore()));
        m_aheadNote->setAccessibleName(m_aheadNote->text());
    }
    m_aheadNote->setVisible(run.passedWithoutStore() > 0);
}

QString ProgramWindow::aheadNote(long passed) {
    return tr("No array assignment in %n statement(s): Ctrl+F8 goes on from here.", nullptr,
              static_cast<int>(passed));
}

QString ProgramWindow::announcement() const {
    const run::ProgramRun& run = m_controller->run();
    if (run.stopped())
        return tr("Stopped at statement %1").arg(run.position());
    const pascal::Step* step = run.step();
    if (!step)
        return {};
    // In the words the built-in program's steps are said in.
    QString what = Narration::step(step->line,
                                   Narration::announcement(step->statement, wordsOf(step->effect)));
    if (step->error)
        what =
            tr("Run-time error on line %1: %2").arg(step->error->line).arg(wordsOf(*step->error));
    switch (run.lastMove()) {
    case run::ProgramRun::Move::Step:
        break;
    case run::ProgramRun::Move::Back:
        return tr("Back to statement %1: %2").arg(run.position()).arg(what);
    case run::ProgramRun::Move::RunToCell:
        if (run.passedWithoutStore() > 0)
            return aheadNote(run.passedWithoutStore()) + QStringLiteral(" ") +
                   tr("Statement %1: %2").arg(run.position()).arg(what);
        return tr("Statement %1: %2").arg(run.position()).arg(what);
    case run::ProgramRun::Move::GoTo:
        return tr("Statement %1: %2").arg(run.position()).arg(what);
    }
    return what;
}

void ProgramWindow::follow() {
    const run::ProgramRun& run = m_controller->run();
    if (run.changes() == m_changes)
        return;
    m_changes = run.changes();
    m_narrator->announce(announcement());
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
    const QString output = toQt(run.output()).trimmed();
    parts << (output.isEmpty() ? tr("The screen is empty") : tr("On the screen: %1").arg(output));
    return parts.join(QStringLiteral("; "));
}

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

QLabel* ProgramWindow::valueBox(const QString& name) const {
    for (const Shown& shown : m_shown)
        if (shown.name == name)
            return shown.label;
    return nullptr;
}
