/*
 * Keeps the window's context menu and the actions behind it. The constructor makes the actions,
 * while the menu itself is put together on first use and kept. Run commands go to the form's own
 * click handlers, and the pace and the chosen array are changed through the form. Before each
 * showing the entries are brought into line with the session's buttons and the current step
 * interval. The array dialog and the help window are also made on first need and reused.
 */
#include "ContextMenu.h"

#include "ArrayDialog.h"
#include "Choices.h"
#include "HelpWindow.h"
#include "RunMoves.h"
#include "Session.h"
#include "Unit1.h"
#include "WindowAction.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLocale>
#include <QMenu>

namespace {

// An entry that runs one of the window's run commands and shows its key without claiming it:
// the key stays the window's own, with its own rule.
QAction* makeEntry(QObject* parent, const char* name, const QString& text, const QString& key) {
    // A menu shows what follows a tab in the shortcut column without setting any shortcut: "Start"
    // with "F5" becomes "Start\tF5".
    auto* action = new QAction(key.isEmpty() ? text : text + u'\t' + key, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

// The interval is in milliseconds: 1500 gives "1.5 s", or "1,5 s" where the locale writes a
// decimal comma.
QString paceText(int interval) {
    return QCoreApplication::translate("ContextMenu", "%1 s")
        .arg(QLocale().toString(interval / 1000.0));
}

// Three forms: 1000 has a sentence of its own; 2000 passes the whole number 2 as %n, so that a
// translation can pick its plural form; 1500 is no whole number of seconds and goes in as text,
// formatted by the locale.
QString paceAnnouncement(int interval) {
    if (interval == 1000)
        return QCoreApplication::translate("ContextMenu", "One step every second");
    if (interval % 1000 == 0) {
        const int seconds = interval / 1000;
        return QCoreApplication::translate("ContextMenu", "One step every %n seconds", nullptr,
                                           seconds);
    }
    return QCoreApplication::translate("ContextMenu", "One step every %1 seconds")
        .arg(QLocale().toString(interval / 1000.0));
}

QString valuesText(const FiveValues& values) {
    QStringList texts;
    for (int v : values)
        texts << QLocale().toString(v);
    return texts.join(QStringLiteral(", "));
}

} // namespace

// As a child of the form this object is deleted with it, so the form reference stays good; the
// moves object must exist for as long as the menu is used.
ContextMenu::ContextMenu(TForm1& form, RunMoves& moves)
    : QObject(&form), m_form(form), m_moves(moves) {
    setObjectName(QStringLiteral("ContextMenu"));
    m_start = makeEntry(this, "menuStart", tr("Start"), QStringLiteral("F5"));
    m_next = makeEntry(this, "menuNext", tr("Next"), QStringLiteral("F8"));
    m_stop = makeEntry(this, "menuStop", tr("Stop"), QStringLiteral("F6"));
    m_auto = makeEntry(this, "menuAuto", tr("Auto"), QStringLiteral("F7"));
    m_pause = makeEntry(this, "menuPause", tr("Pause"), {});
    m_copy = makeEntry(this, "menuCopy", tr("Copy the listing"), QStringLiteral("Ctrl+C"));
    connect(m_start, &QAction::triggered, &form, &TForm1::bbStartClick);
    connect(m_next, &QAction::triggered, &form, &TForm1::bbNextClick);
    connect(m_stop, &QAction::triggered, &form, &TForm1::bbStopClick);
    connect(m_auto, &QAction::triggered, &form, &TForm1::bbAutoClick);
    connect(m_pause, &QAction::triggered, &form, &TForm1::bbPauseAutoClick);
    connect(m_copy, &QAction::triggered, &form, &TForm1::ACopyCodeExecute);

    m_chooseArray =
        makeAction("aChooseArray", tr("Choose the array…"), {QKeySequence(Qt::CTRL | Qt::Key_D)});
    connect(m_chooseArray, &QAction::triggered, this, &ContextMenu::chooseArray);

    // On many keyboards plus is Shift with the equals key, so the bare equals key counts too. The
    // keypad's plus carries a modifier of its own and is listed separately.
    m_faster = makeAction("aFaster", tr("Faster"),
                          {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal),
                           QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)});
    m_slower =
        makeAction("aSlower", tr("Slower"),
                   {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)});
    connect(m_faster, &QAction::triggered, this,
            [this] { setPace(fasterPace(m_form.stepInterval())); });
    connect(m_slower, &QAction::triggered, this,
            [this] { setPace(slowerPace(m_form.stepInterval())); });
    // An action group is exclusive by default, so checking one pace unchecks the others.
    m_paces = new QActionGroup(this);
    for (int interval : kPaces) {
        auto* pace = new QAction(paceText(interval), m_paces);
        pace->setObjectName(QStringLiteral("aPace%1").arg(interval));
        pace->setCheckable(true);
        // updateEntries() compares this number with the form's interval to find the pace to check;
        // the displayed text would depend on the locale.
        pace->setData(interval);
        connect(pace, &QAction::triggered, this, [this, interval] { setPace(interval); });
    }

    m_help = makeAction("aHelp", tr("Help"), {QKeySequence(Qt::Key_F1)});
    connect(m_help, &QAction::triggered, this, &ContextMenu::showHelp);
    m_about = new QAction(tr("About selsort"), this);
    m_about->setObjectName(QStringLiteral("aAbout"));
    connect(m_about, &QAction::triggered, this, &ContextMenu::showAbout);

    m_showMenu = makeAction("aShowMenu", tr("Menu"),
                            {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    connect(m_showMenu, &QAction::triggered, this, [this] {
        // Opened by key there is no mouse position, so the menu appears at the middle of the
        // focused widget. With no focus, or with focus in another window, the form takes its
        // place.
        QWidget* at = QApplication::focusWidget();
        if (!at || at->window() != &m_form)
            at = &m_form;
        popup(at->mapToGlobal(at->rect().center()));
    });
    form.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&form, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup(m_form.mapToGlobal(at)); });
}

QAction* ContextMenu::makeAction(const char* name, const QString& text,
                                 const QList<QKeySequence>& keys) {
    return addWindowAction(m_form, this, name, text, keys);
}

void ContextMenu::addViewAction(QAction* action) {
    // Remembered for a menu not built yet, and inserted at once into one that is. Either way the
    // action lands just before the copy entry, in the order of the calls.
    m_viewActions.push_back(action);
    if (m_menu)
        m_menu->insertAction(m_copy, action);
}

QMenu* ContextMenu::menu() {
    if (m_menu)
        return m_menu;
    m_menu = new QMenu(&m_form);
    m_menu->setObjectName(QStringLiteral("contextMenu"));
    m_menu->addActions({m_start, m_next, m_stop, m_auto, m_pause});
    m_menu->addSeparator();
    m_menu->addActions({m_moves.back(), m_moves.goTo(), m_moves.runToExchange()});
    m_menu->addSeparator();
    m_menu->addAction(m_chooseArray);
    QMenu* speed = m_menu->addMenu(tr("Speed"));
    speed->setObjectName(QStringLiteral("speedMenu"));
    speed->addActions({m_faster, m_slower});
    speed->addSeparator();
    speed->addActions(m_paces->actions());
    m_menu->addSeparator();
    for (QAction* action : m_viewActions)
        m_menu->addAction(action);
    m_menu->addAction(m_copy);
    m_menu->addSeparator();
    m_menu->addActions({m_help, m_about});
    // Bound to the showing and not to popup(), so the states are fresh however the menu is opened.
    connect(m_menu, &QMenu::aboutToShow, this, &ContextMenu::updateEntries);
    return m_menu;
}

void ContextMenu::popup(const QPoint& globalPosition) {
    menu()->popup(globalPosition);
}

void ContextMenu::updateEntries() {
    const Buttons& buttons = m_form.session().demonstration().display().buttons;
    m_start->setEnabled(buttons.bbStart);
    m_next->setEnabled(buttons.bbNext);
    m_stop->setEnabled(buttons.bbStop);
    m_auto->setEnabled(buttons.bbAuto);
    m_pause->setEnabled(buttons.bbPauseAuto);
    const int interval = m_form.stepInterval();
    for (QAction* pace : m_paces->actions())
        pace->setChecked(pace->data().toInt() == interval);
    // At the end of the range fasterPace() and slowerPace() give back the interval they were
    // given, which is how the entry knows there is nowhere further to go.
    m_faster->setEnabled(fasterPace(interval) != interval);
    m_slower->setEnabled(slowerPace(interval) != interval);
}

void ContextMenu::setPace(int interval) {
    // Choosing the current pace again, or asking for a faster one at the fastest, changes nothing
    // and announces nothing.
    if (interval == m_form.stepInterval())
        return;
    m_form.setStepInterval(interval);
    // A disabled action ignores its keys as well. After leaving the fastest pace by key, Faster
    // must be enabled here, without waiting for the menu to be shown.
    updateEntries();
    m_form.announce(paceAnnouncement(interval));
}

void ContextMenu::chooseArray() {
    if (!m_arrayDialog) {
        m_arrayDialog = new ArrayDialog(&m_form);
        // Connected only when the dialog is made; connecting on each call would apply and announce
        // one acceptance several times.
        connect(m_arrayDialog, &QDialog::accepted, this, [this] {
            const std::optional<FiveValues> choice = m_arrayDialog->choice();
            // The choice is copied into the function, not referenced. An empty one goes through as
            // well and returns to random dealing.
            m_form.perform([choice](Session& session) { session.chooseArray(choice); });
            m_form.announce(
                choice ? tr("From the next run on, the array %1 is dealt").arg(valuesText(*choice))
                       : tr("From the next run on, the array is dealt at random"));
        });
    }
    // The dialog is kept between uses, so it is handed the session's present choice each time.
    m_arrayDialog->ask(m_form.session().chosenArray());
}

void ContextMenu::showHelp() {
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(&m_form);
    // The same window may still be open behind others, so it is also raised and given the focus.
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void ContextMenu::showAbout() {
    showAboutBox(&m_form);
}
