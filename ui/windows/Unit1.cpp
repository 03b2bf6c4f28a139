/*
 * Builds the fixed-size window of a selection sort demonstration and keeps its widgets in step
 * with the run. Both constructors end in build, which creates the widgets, attaches the actions
 * and then has FormCreate fill the label arrays that paint dereferences. Button clicks go straight
 * to the controller; its changed signal leads back to paint, which compares the current display
 * with m_painted, the copy of what was last shown, and updates the texts and marks that differ.
 * Coordinates are written for scale 1 and pass through Layout on their way to a widget.
 */
#include "windows/Unit1.h"
#include "kit/QtText.h"

#include "ErrorReport.h"
#include "Listing.h"
#include "ProcessRandom.h"
#include "SessionController.h"
#include "a11y/FormAccessible.h"
#include "a11y/ListingAccessible.h"
#include "a11y/Narration.h"
#include "a11y/Narrator.h"
#include "kit/ListingScroll.h"
#include "kit/Panels.h"
#include "kit/RunActions.h"
#include "kit/RunButtons.h"
#include "kit/RunWords.h"
#include "kit/ValueBox.h"
#include "platform/Clipboard.h"
#include "platform/Look.h"
#include "side/ArrangeWindows.h"
#include "side/Placement.h"
#include "side/QuestionsWindow.h"
#include "side/TraceWindow.h"
#include "windows/ContextMenu.h"
#include "windows/ObjectNames.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace {

// The drawing order of the overlapping listing lines: each one drawn over those before it.
constexpr int kListingStacking[kListingLines] = {1, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                 2, 19, 22, 3,  4,  5,  6,  7,  8,  20, 21};
constexpr int kListingTops[kListingLines] = {1,   29,  58,  87,  115, 144, 173, 201, 230, 259, 287,
                                             316, 345, 373, 402, 431, 459, 488, 517, 545, 574, 603};
// The last top plus one label height: 603 + 33 = 636. Change it together with the tops, or the
// last line is cut off or followed by a gap.
constexpr int kListingHeight = 636;

// The window at a factor of its own, for screens smaller than it was made for: Qt 6.4 draws
// widgets wrongly below a scale factor of 1, so there every position, size and font is multiplied
// here instead. At 1 every value is exactly the one given.
struct Layout {
    double factor = 1.0;

    // Rounds to the nearest pixel, halves away from zero: at 0.75 a height of 33 becomes 25, at
    // 0.5 a left of 9 becomes 5.
    int px(int v) const { return factor == 1.0 ? v : static_cast<int>(std::lround(v * factor)); }
    // By its edges, so that controls that meet at 1 still meet.
    QRect operator()(QRect r) const {
        // Scales the left and right edges and lets the width follow. At 0.5 the Start button, left
        // 9 and width 81, runs from 5 to 45, just where Next begins (90 halved); rounding the
        // width by itself would give 41 and push it one pixel over Next. The - 1 is there because
        // QRect takes its bottom right corner as the last pixel inside.
        const QPoint topLeft(px(r.left()), px(r.top()));
        return {topLeft, QPoint(px(r.left() + r.width()) - 1, px(r.top() + r.height()) - 1)};
    }
    QFont font(int pixels, bool bold = false) const {
        // Rounding could bring a small font down to 0 at a very low factor, so one pixel is the
        // floor.
        return tahoma(std::max(1, px(pixels)), bold);
    }
};

// Hands the widget back with its own type, so that it can be made, placed and assigned in one
// expression. The geometry is used as given: callers scale it first.
template <typename Widget> Widget* placed(Widget* widget, QRect geometry) {
    widget->setGeometry(geometry);
    return widget;
}

struct LabelStyle {
    QFont font;
    Colour text;
    Qt::Alignment alignment;
    bool opaque;
    // Read only when opaque is set; transparent labels pass an empty value.
    Colour background;
};

QLabel* makeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                  const LabelStyle& style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(style.font);
    label->setAlignment(style.alignment);
    // One palette set, not one a role: each setting propagates and repolishes.
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, resolveColour(style.text, palette));
    if (style.opaque) {
        // A label does not fill its background by default. The listing lines need it, so that the
        // upper of two overlapping lines hides the strip of the lower one.
        label->setAutoFillBackground(true);
        palette.setColor(QPalette::All, QPalette::Window, resolveColour(style.background, palette));
    }
    label->setPalette(palette);
    return label;
}

// Takes the geometry at scale 1 and scales it here, unlike makeLabel, which expects it already
// scaled. At other scales the label may grow to its size hint but never shrinks below the scaled
// geometry.
QLabel* heading(const Layout& L, QWidget* parent, const char* name, QRect geometry,
                const QString& text) {
    QLabel* label = makeHeading(parent, text, L.font(19));
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(L(geometry));
    // Headings size themselves to their text: at another scale the font's rounding decides.
    if (L.factor != 1.0)
        label->resize(label->size().expandedTo(label->sizeHint()));
    return label;
}

// The geometry is given at scale 1. The strings are read as Latin-1, so text outside it cannot be
// passed this way.
QPushButton* button(const Layout& L, QWidget* parent, const char* name, QRect geometry,
                    const char* caption, const char* image, const char* key) {
    return placed(makeRunButton(parent, QLatin1String(name), QLatin1String(caption),
                                QLatin1String(image), QLatin1String(key), L.px(24)),
                  L(geometry));
}

// A listing line when `name` is empty: it keeps its text as its name.
void paintBox(QLabel& label, const Box& box, Box& painted, const QString& name) {
    const bool line = name.isEmpty();
    // A value box without an accessible name is shown even when its text is unchanged: m_painted
    // starts as a copy of the display, so the first paint may find equal texts on a box that has
    // not been named yet.
    if (box.text != painted.text || (!line && label.accessibleName().isEmpty())) {
        if (line)
            label.setText(toQt(box.text));
        else
            valueBox::showValue(label, name, toQt(box.text));
    }
    // Compared apart from the text, so a step that only moves a mark leaves the label's text
    // alone.
    if (box.mark != painted.mark)
        line ? valueBox::showLineMark(label, box.mark) : valueBox::showMark(label, box.mark);
    // Recorded last, since both comparisons above need the old value.
    painted = box;
}

} // namespace

// The controller and the actions are kept as pointers and not owned, so the caller must keep them
// alive as long as the window uses them.
TForm1::TForm1(SessionController& controller, RunActions& actions, double layoutScale,
               QWidget* parent, std::unique_ptr<Clipboard> clipboard)
    : QWidget(parent), m_layoutScale(layoutScale) {
    build(controller, actions, std::move(clipboard));
}

// The layout scale keeps its default of 1 here. A null random selects the process-wide generator.
TForm1::TForm1(QWidget* parent, Random* random, std::unique_ptr<Clipboard> clipboard)
    : QWidget(parent) {
    auto* controller = new SessionController(random ? *random : ProcessRandom::instance(), this);
    build(*controller, *new RunActions(*controller, this), std::move(clipboard));
}

void TForm1::build(SessionController& controller, RunActions& actions,
                   std::unique_ptr<Clipboard> clipboard) {
    m_controller = &controller;
    m_actions = &actions;
    // From here on m_clipboard is not null, so copying needs no check.
    m_clipboard = clipboard ? std::move(clipboard) : std::make_unique<SystemClipboard>();
    // The baseline for paint: the first paint touches only texts and marks that have changed since
    // this copy, and value boxes that have no accessible name yet.
    m_painted = controller.demonstration().display();
    // The window paints first, then the views made below follow, in the order they were made.
    connect(m_controller, &SessionController::changed, this,
            [this] { guarded([this] { paint(); }); });
    installFormAccessibility();
    setObjectName(names::kForm);
    setWindowTitle(QStringLiteral("Сортировка выбором (упрощенный вариант)"));
    // CustomizeWindowHint drops the default title bar hints, so only the title and the close
    // button are asked for; with the fixed size below, there is nothing to maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(clientSize());
    setFont(tahoma(11));
    setAutoFillBackground(true);
    setRole(this, QPalette::Window, resolveColour(clBtnFace, palette()));

    // The controls come first: ListingScroll needs ScrollBox1, and the actions added later use the
    // narrator made in here.
    buildControls();
    fitFallbackFont(this);
    m_actions->attachTo(*this);
    m_listingScroll = new ListingScroll(this, ScrollBox1, kListingLines);
    buildActions();
    centreOnFirstShow(this);
    // Comes last because paint dereferences the label arrays and m_listingScroll without checks.
    // Nothing before this point may cause the controller to emit changed.
    FormCreate();
}

TForm1::~TForm1() = default;

// Rounded as Layout rounds edges, so the client area ends exactly where the panels do: at 0.75,
// 802 by 634 becomes 602 by 476, and Panel6, whose bottom is 581 + 53 = 634, ends at 476 too.
QSize TForm1::clientSize() const {
    const Layout L{m_layoutScale};
    return {L.px(kClientSize.width()), L.px(kClientSize.height())};
}

const Demonstration& TForm1::demonstration() const {
    return m_controller->demonstration();
}

const Session& TForm1::session() const {
    return m_controller->session();
}

void TForm1::setStepInterval(int milliseconds) {
    m_controller->setPace(milliseconds);
}

int TForm1::stepInterval() const {
    return m_controller->pace();
}

void TForm1::buildControls() {
    const Layout L{m_layoutScale};
    Panel1 = placed(makePanel(this, QStringLiteral("Panel1")), L({0, 0, 350, 581}));
    setRole(Panel1, QPalette::Window, Qt::white);
    Panel1->setAutoFillBackground(true);

    ScrollBox1 = new QScrollArea(Panel1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(L({1, 1, 348, 579}));
    ScrollBox1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Keeps the listing out of the tab order and stops a click from taking focus; its scrolling is
    // the business of ListingScroll.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ScrollBox1->setWidgetResizable(true);
    setRole(ScrollBox1->viewport(), QPalette::Window, Qt::white);
    installListingAccessibility();
    auto* content = new QWidget;
    content->setObjectName(names::kListingContent);
    // The scroll area resizes its content to the viewport, so without a minimum the content would
    // shrink to fit. At scale 1, 636 pixels of content in a box 579 high leave something to
    // scroll.
    content->setMinimumHeight(L.px(kListingHeight));
    setRole(content, QPalette::Window, Qt::white);
    content->setAutoFillBackground(true);
    for (int i = 1; i <= kListingLines; ++i) {
        // Lines count from 1 in the names and in listing(), while the table of tops counts from 0,
        // hence i - 1.
        makeLabel(
            content, names::listingLine(i), L({7, kListingTops[i - 1], 320, 33}),
            toQt(listing()[i].text),
            {L.font(21, true), listing()[i].font, Qt::AlignLeft | Qt::AlignTop, true, clWhite});
    }
    for (int line : kListingStacking)
        content->findChild<QLabel*>(names::listingLine(line))->raise();
    // The content was made without a parent; the scroll area takes ownership here.
    ScrollBox1->setWidget(content);

    QFrame* panel2 = placed(makePanel(this, QStringLiteral("Panel2")), L({350, 0, 452, 581}));

    QFrame* panel3 = placed(makePanel(panel2, QStringLiteral("Panel3")), L({6, 11, 439, 143}));
    heading(L, panel3, "Label6", {6, 1, 92, 23}, QStringLiteral("Массив M:"));
    // The cells start 86 or 87 apart, which leaves five or six pixels between boxes 81 wide.
    constexpr int cellLefts[kCells] = {6, 92, 179, 265, 352};
    constexpr int indexLefts[kCells] = {32, 120, 208, 296, 376};
    for (int i = 1; i <= kCells; ++i) {
        // The object name matters: FormCreate finds the box by it.
        placed(valueBox::make(panel3, names::cell(i), L.font(64)),
               L({cellLefts[i - 1], 30, 81, 81}));
        const QByteArray index = "Label" + QByteArray::number(i);
        makeLabel(panel3, QString::fromLatin1(index), L({indexLefts[i - 1], 117, 25, 23}),
                  QString::number(i),
                  {L.font(19), clSilver, Qt::AlignHCenter | Qt::AlignTop, false, {}});
    }

    QFrame* panel4 = placed(makePanel(panel2, QStringLiteral("Panel4")), L({6, 157, 89, 117}));
    heading(L, panel4, "Label7", {12, 2, 18, 23}, QStringLiteral("X:"));
    xx = placed(valueBox::make(panel4, QStringLiteral("xx"), L.font(64)), L({4, 31, 81, 81}));
    QFrame* panel8 = placed(makePanel(panel2, QStringLiteral("Panel8")), L({97, 157, 89, 117}));
    heading(L, panel8, "Label11", {4, 2, 18, 23}, QStringLiteral("Y:"));
    yy = placed(valueBox::make(panel8, QStringLiteral("yy"), L.font(64)), L({4, 31, 81, 81}));
    QFrame* panel7 = placed(makePanel(panel2, QStringLiteral("Panel7")), L({187, 157, 89, 117}));
    heading(L, panel7, "Label10", {4, 2, 54, 23}, QStringLiteral("TEMP:"));
    lTemp = placed(valueBox::make(panel7, QStringLiteral("lTemp"), L.font(64)), L({4, 31, 81, 81}));

    QFrame* panel5 = placed(makePanel(panel2, QStringLiteral("Panel5")), L({1, 352, 450, 228}));
    heading(L, panel5, "Label8", {4, 2, 444, 23}, QStringLiteral("Экран:"));
    Memo1 = new QPlainTextEdit(panel5);
    Memo1->setObjectName(names::kScreen);
    Memo1->setGeometry(L({1, 26, 448, 201}));
    Memo1->setReadOnly(true);
    Memo1->setFont(L.font(27, true));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    // The heading above is a separate label, so the text box needs a name of its own for screen
    // readers.
    Memo1->setAccessibleName(QStringLiteral("Экран"));
    // The window's own menu, not the editor's, wherever it is asked for.
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette screen = Memo1->palette();
    screen.setColor(QPalette::All, QPalette::Base, resolveColour(clCream, screen));
    screen.setColor(QPalette::All, QPalette::Text, resolveColour(clWindowText, screen));
    Memo1->setPalette(screen);

    QFrame* panel6 = placed(makePanel(this, QStringLiteral("Panel6")), L({0, 581, 802, 53}));
    // Neighbours share edges: Start ends at 9 + 81 = 90, where Next begins. After Stop, which ends
    // at 240, a gap of 18 sets Auto and Pause apart. Pause passes an empty key.
    bbStart = button(L, panel6, "bbStart", {9, 6, 81, 43}, "Start", "start", "F5");
    bbNext = button(L, panel6, "bbNext", {90, 6, 75, 43}, "Next", "next", "F8");
    bbStop = button(L, panel6, "bbStop", {165, 6, 75, 43}, "Stop", "stop", "F6");
    bbAuto = button(L, panel6, "bbAuto", {258, 6, 81, 43}, "Auto", "auto", "F7");
    bbPauseAuto = button(L, panel6, "bbPauseAuto", {338, 6, 81, 43}, "Pause", "pause", "");
    makeLabel(panel6, QStringLiteral("Label9"), L({615, 32, 180, 13}),
              QStringLiteral("Учебная программа, 2026"),
              {L.font(11), clWindowText, Qt::AlignRight | Qt::AlignTop, false, {}});

    m_narrator = new Narrator(*this, *m_controller, this);
    connect(m_controller, &SessionController::announced, m_narrator, &Narrator::announce);

    // Clicks call the controller directly, while the Execute handlers trigger the actions instead.
    connect(bbStart, &QPushButton::clicked, this, &TForm1::bbStartClick);
    connect(bbNext, &QPushButton::clicked, this, &TForm1::bbNextClick);
    connect(bbStop, &QPushButton::clicked, this, &TForm1::bbStopClick);
    connect(bbAuto, &QPushButton::clicked, this, &TForm1::bbAutoClick);
    connect(bbPauseAuto, &QPushButton::clicked, this, &TForm1::bbPauseAutoClick);

    // Tab goes from the screen to Next, then Start, Stop, Auto and Pause, so Next comes before
    // Start although it stands to its right. Each call places its second widget after its first,
    // so the calls must follow the chain in order.
    setTabOrder(Memo1, bbNext);
    setTabOrder(bbNext, bbStart);
    setTabOrder(bbStart, bbStop);
    setTabOrder(bbStop, bbAuto);
    setTabOrder(bbAuto, bbPauseAuto);
    Memo1->setFocus();
}

void TForm1::buildActions() {
    using G = Commands::Group;
    // The window's own commands sit in the run's action list, beside the run controls.
    ACopyCode = m_actions->add(Command::Copy, "ACopyCode", QStringLiteral("ACopyCode"),
                               {QKeySequence(Qt::CTRL | Qt::Key_C)}, G::Copy,
                               Commands::When::Running, [this] { ACopyCodeExecute(); });
    aSayState = m_actions->add(Command::SayState, "aSayState", tr("Say the whole state"),
                               {QKeySequence(Qt::CTRL | Qt::Key_Space)}, G::Views,
                               Commands::When::Running, [this] { aSayStateExecute(); });
    m_menu = new ContextMenu(*m_controller, *m_actions, *this);
    // Only the action of each view is put to use here; no pointer to the view is kept. The lambda
    // captures the window and asks for the announcement when called, so it gives the text of the
    // state at that moment.
    m_actions->add(
        Command::Questions,
        (new QuestionsView(*m_controller, *this, [this] { return announcement(); }))->action(),
        G::Views);
    m_actions->add(Command::Trace, (new TraceView(*m_controller, *this))->action(), G::Views);
    m_actions->add(Command::Arrange, (new ArrangeWindows(*this))->action(), G::Views);
}

void TForm1::announce(const QString& text) {
    m_controller->announce(text);
}

void TForm1::perform(const std::function<void(Session&)>& operation) {
    m_controller->perform(operation);
}

void TForm1::FormCreate() {
    guarded([this] {
        // Looked up by the names given in buildControls. A name that does not match leaves a null
        // pointer here, which paint and watchedParts would dereference.
        for (int i = 1; i <= kCells; ++i)
            mm[i] = findChild<QLabel*>(names::cell(i));
        for (int j = 1; j <= kListingLines; ++j)
            codem[j] = findChild<QLabel*>(names::listingLine(j));
    });
    // Must follow the lookup, since a change reported by the controller runs paint, which uses
    // both arrays.
    m_controller->formCreate();
}

// None of these handlers repaints: painting follows from the controller's changed signal, whoever
// caused the change.
void TForm1::bbStartClick() {
    m_controller->start();
}
void TForm1::bbNextClick() {
    m_controller->next();
}
void TForm1::bbStopClick() {
    m_controller->stop();
}
void TForm1::bbAutoClick() {
    m_controller->autoRun();
}
void TForm1::bbPauseAutoClick() {
    m_controller->pauseAuto();
}
void TForm1::Timer1Timer() {
    m_controller->tick();
}
// A key acts only while its button is enabled: its action is enabled with the button, and Qt
// neither fires a disabled action's keys nor triggers it.
void TForm1::aStartExecute() {
    m_actions->start()->trigger();
}
void TForm1::aNextExecute() {
    m_actions->next()->trigger();
}
void TForm1::AStopExecute() {
    m_actions->stop()->trigger();
}
void TForm1::aAutoExecute() {
    m_actions->autoRun()->trigger();
}

// Reads the labels, so the text is what the window shows. Each line ends in CR LF, the last one
// included, and a label that is not found still adds an empty line, which keeps the line numbering
// intact.
QString TForm1::listingText() const {
    QString text;
    for (int i = 1; i <= kListingLines; ++i) {
        const auto* line = findChild<QLabel*>(names::listingLine(i));
        if (line)
            text += line->text();
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TForm1::ACopyCodeExecute() {
    guarded([this] { m_clipboard->setText(listingText()); });
}

// Spoken on request, whether or not the state has changed since it was last said.
void TForm1::aSayStateExecute() {
    guarded([this] { m_narrator->say(stateText()); });
}

QString TForm1::announcement() const {
    return RunWords::announcement(session());
}

QString TForm1::narration() const {
    return Narration::step(demonstration().display(), announcement());
}

QString TForm1::stateText() const {
    return Narration::state(demonstration().display());
}

// Relies on the arrays filled by FormCreate. The cells come first, then the scalars, the screen,
// the buttons and, if there is one, the current line.
QList<RunView::Part> TForm1::watchedParts() const {
    using Kind = Part::Kind;
    QList<Part> parts;
    for (int i = 1; i <= kCells; ++i)
        parts << Part{Kind::Cell, rectIn(*this, *mm[i])};
    for (const QLabel* box : {xx, yy, lTemp})
        parts << Part{Kind::Scalar, rectIn(*this, *box)};
    parts << Part{Kind::Screen, rectIn(*this, *Memo1)};
    for (const QPushButton* b : {bbStart, bbNext, bbStop, bbAuto, bbPauseAuto})
        parts << Part{Kind::Button, rectIn(*this, *b)};
    // Zero means that no line is current, and then no such part is added; other values index codem
    // directly, which also counts from 1. The viewport is passed along because the line lies in
    // content taller than the box that shows it.
    if (const int line = Narration::currentLine(demonstration().display()))
        parts << Part{Kind::CurrentLine, rectIn(*this, *codem[line], ScrollBox1->viewport())};
    return parts;
}

void TForm1::paint() {
    const DisplayState& d = m_controller->demonstration().display();
    // Stays null when no line has the Assigned mark; if several had it, the last in listing order
    // would win.
    QLabel* current = nullptr;
    for (int i = 1; i <= kListingLines; ++i) {
        paintBox(*codem[i], d.codem[i], m_painted.codem[i], {});
        if (d.codem[i].mark == Mark::Assigned)
            current = codem[i];
    }
    // Called on every paint, with null too, so that the scroller also hears when there is no
    // current line.
    m_listingScroll->setCurrentLine(current);
    for (int i = 1; i <= kCells; ++i)
        paintBox(*mm[i], d.mm[i], m_painted.mm[i], QStringLiteral("m[%1]").arg(i));
    paintBox(*xx, d.xx, m_painted.xx, QStringLiteral("X"));
    paintBox(*yy, d.yy, m_painted.yy, QStringLiteral("Y"));
    paintBox(*lTemp, d.lTemp, m_painted.lTemp, QStringLiteral("TEMP"));

    const std::pair<QPushButton*, bool> buttons[] = {
        {bbStart, d.buttons.bbStart},         {bbNext, d.buttons.bbNext},
        {bbStop, d.buttons.bbStop},           {bbAuto, d.buttons.bbAuto},
        {bbPauseAuto, d.buttons.bbPauseAuto},
    };
    // Set on every paint without comparing to m_painted, so the buttons are right after the first
    // paint however they were created.
    for (const auto& [button, enabled] : buttons)
        enableRunButton(*button, enabled);
    m_painted.buttons = d.buttons;

    // setPlainText replaces the whole document and resets the cursor, so it runs only when the
    // text differs; otherwise each step would cost the reader their place.
    if (d.Memo1 != m_painted.Memo1) {
        // Turns CR LF into the single LF used inside the widget, so two lines joined by CR LF
        // arrive joined by LF alone.
        Memo1->setPlainText(
            toQt(d.Memo1.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_painted.Memo1 = d.Memo1;
    }
}
