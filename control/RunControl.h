#pragma once

#include "RunCore.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace lesson {
class Run;
}

// What the run's actions need of a controller, whichever program it runs: the commands, whether
// each would act, and a way to hear that the run changed. The built-in program's controller and
// any program's implement it, so that one set of actions and keys serves both windows.
class RunControl {
public:
    using Enabled = lesson::Controls;

    virtual ~RunControl() = default;

    virtual Enabled enabled() const = 0;
    // The statement whose state is shown, from 1; 0 before the first run.
    virtual int position() const = 0;

    virtual void start() = 0;
    virtual void next() = 0;
    virtual void stop() = 0;
    virtual void autoRun() = 0;
    virtual void pauseAuto() = 0;
    virtual void back() = 0;
    virtual void goTo(int statement) = 0;
    // On to the program's next landmark: an exchange of the built-in sort, an array cell stored
    // by any program, or the end.
    virtual void runAhead() = 0;

    // The pace of automatic stepping, in milliseconds; a change applies from the next step.
    virtual int pace() const = 0;
    virtual void setPace(int milliseconds) = 0;

    // The run in the lesson's terms, which the trace, the questions and the worksheet read.
    virtual const lesson::Run& lesson() const = 0;
    virtual bool isAuto() const = 0;
    // Whether the state shown was reached by a step forward, not by a move along the record.
    virtual bool stepped() const = 0;
    // A rule that can stop automatic stepping where it has just arrived, asked after every
    // command while stepping automatically; it goes with its owner.
    virtual void addHold(QObject* owner, std::function<bool()> hold) = 0;
    // Asks the holds at once, for a rule that has just changed.
    virtual void applyHolds() = 0;
    // Tells screen readers something besides the steps.
    virtual void announce(const QString& text) = 0;

    // Calls `slot` after every command, for as long as `receiver` lives.
    virtual QMetaObject::Connection whenChanged(QObject* receiver,
                                                std::function<void()> slot) const = 0;
    // Calls `slot` after every change of the pace.
    virtual QMetaObject::Connection whenPaceChanged(QObject* receiver,
                                                    std::function<void()> slot) const = 0;
};
