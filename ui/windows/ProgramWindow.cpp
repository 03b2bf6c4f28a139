#include "windows/ProgramWindow.h"
#include "kit/QtText.h"

#include "Choices.h"
#include "Demonstration.h"
#include "ErrorReport.h"
#include "PascalWords.h"
#include "ProgramController.h"
#include "a11y/FormAccessible.h"
#include "a11y/Narrator.h"
#include "kit/FlowBox.h"
#include "kit/PaceWords.h"
#include "kit/Panels.h"
#include "kit/ProgramListing.h"
#include "kit/RunActions.h"
#include "kit/RunButtons.h"
#include "kit/RunWords.h"
#include "kit/ValueBox.h"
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
#include <utility>

namespace {

constexpr int kCell = 81;
constexpr int kCellFont = 64;
constexpr int kHeadingFont = 19;
constexpr int kIndexHeight = 23;
// A box for each cell and variable, up to these: past them the window took seconds and gigabytes
// to build what no class can read, so the rest is counted instead of shown.
constexpr int kMostCellsShown = 200;
constexpr int kMostBoxesShown = 2000;

QLabel* makeHeading(QWidget* parent, const QString& text) {
    return ::makeHeading(parent, text, tahoma(kHeadingFont));
}

QLabel* makeCell(QWidget* parent, const QString& name) {
    QLabel* cell = valueBox::make(parent, name, tahoma(kCellFont));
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
        connect(m_controller, &ProgramController::changed, this,
                [this] { guarded([this] { paint(); }); });
        m_narrator->follow(*this, *m_controller);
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
                const int i = var.low + offset;
                const QString cellName = toQt(var.nameOf(i));
                auto* box = new QWidget;
                QLabel* cell = makeCell(box, cellName);
                QLabel* index = makeHeading(box, QString::number(i));
                index->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                index->setGeometry(0, kCell + 4, kCell, std::max(kIndexHeight, index->height()));
                box->setFixedSize(kCell, index->geometry().bottom() + 1);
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

    QLabel* screenLabel = makeHeading(right, tr("Screen:"));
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
        QPushButton* button = makeRunButton(panel, QLatin1String(b.name), QLatin1String(b.caption),
                                            QLatin1String(b.image), QLatin1String(b.key), 24);
        button->setMinimumSize(std::max(81, button->sizeHint().width()), 43);
        bindRunButton(*button, *b.action);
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
    const std::int32_t value = state->values[slot];
    if (shown.variable->type == pascal::BaseType::Boolean)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    return QString::number(value);
}

void ProgramWindow::paint() {
    const run::ProgramRun& run = m_controller->run();
    const pascal::Step* step = run.step();
    for (Shown& shown : m_shown) {
        const QString text = valueText(shown);
        const Mark mark = step ? markOf(step->markOf(shown.slot)) : Mark::None;
        if (text != shown.text) {
            fitText(shown.label, text);
            valueBox::showValue(*shown.label, shown.name, text);
            shown.text = text;
        }
        if (static_cast<int>(mark) != shown.mark) {
            valueBox::showMark(*shown.label, mark);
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
        m_error->setText(RunWords::runTimeError(step->error->line, wordsOf(*step->error)));
        m_error->setAccessibleName(m_error->text());
    }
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

QString ProgramWindow::announcement() const {
    return m_controller ? RunWords::announcement(m_controller->run()) : QString();
}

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
    const QRect line = m_listing->currentLineRect();
    if (!line.isEmpty())
        parts << Part{Kind::CurrentLine,
                      QRect(m_listing->viewport()->mapTo(this, line.topLeft()), line.size())
                          .intersected(rectIn(*this, *m_listing->viewport()))};
    parts << Part{Kind::Screen, rectIn(*this, *m_screen)};
    for (const QPushButton* button : m_buttons)
        parts << Part{Kind::Button, rectIn(*this, *button)};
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
