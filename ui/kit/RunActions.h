#pragma once

#include "RunControl.h"
#include "kit/Commands.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class GoToDialog;
class QAction;
class QWidget;
class RunControl;
class Session;

// One action for each command of the run: the five run controls and the moves along the record
// (Back, forward as Next, Go to statement, Run to the next exchange). Each is enabled exactly when
// its command would act, from the controller's state, and the same action serves the buttons,
// the keys of every window it is attached to and every menu; Qt fires no disabled action's keys.
// Either program's controller drives them: the built-in one's or any program's. They are the
// first commands of the window's registry, which the window's other commands join.
class RunActions final : public Commands {
    Q_OBJECT

public:
    explicit RunActions(RunControl& controller, QObject* parent = nullptr);

    QAction* start() const { return m_start; }
    QAction* next() const { return m_next; }
    QAction* stop() const { return m_stop; }
    QAction* autoRun() const { return m_auto; }
    QAction* pause() const { return m_pause; }
    QAction* back() const { return m_back; }
    QAction* forward() const { return m_forward; }
    QAction* goTo() const { return m_goTo; }
    QAction* runAhead() const { return m_runAhead; }

    // The keys work anywhere in the window, whichever control has the focus; the first window
    // attached is the Go to dialog's.
    void attachTo(QWidget& window);
    RunControl& controller() const { return m_controller; }

private:
    QAction* make(Command command, Group group, const char* name, const QString& text,
                  const QList<QKeySequence>& keys, void (RunControl::*run)(),
                  bool RunControl::Enabled::*enabled);
    void askForStatement();

    RunControl& m_controller;
    QAction* m_start = nullptr;
    QAction* m_next = nullptr;
    QAction* m_stop = nullptr;
    QAction* m_auto = nullptr;
    QAction* m_pause = nullptr;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_goTo = nullptr;
    QAction* m_runAhead = nullptr;
    QPointer<QWidget> m_dialogParent;
    GoToDialog* m_dialog = nullptr;
};
