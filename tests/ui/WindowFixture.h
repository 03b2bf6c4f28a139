#pragma once

#include "../support/Fakes.h"
#include "ErrorReport.h"
#include "ProgramController.h"
#include "SessionController.h"
#include "platform/Clipboard.h"
#include "windows/ProgramWindow.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

// Either window as the window tests make it, shown and active: the built-in one (TForm1) with
// the arrays its runs deal scripted, or the window of any program (ProgramWindow) with its draws
// scripted. A test class derives from it beside QObject and opens the window in init().
template <typename W> class WindowFixture {
protected:
    // Deals these arrays, one run each, then makes and shows the window; false when the window
    // never became active.
    [[nodiscard]] bool
    openWindow(std::initializer_list<std::vector<int>> runs,
               std::unique_ptr<Clipboard> clipboard = nullptr) requires std::same_as<W, TForm1> {
        m_random.values.clear();
        for (const std::vector<int>& run : runs)
            m_random.deal(run);
        m_form = std::make_unique<TForm1>(nullptr, &m_random, std::move(clipboard));
        return shown();
    }
    // Checks `program` and makes and shows its window; false when the window never became active.
    [[nodiscard]] bool openWindow(
        std::string_view program,
        std::unique_ptr<Clipboard> clipboard = nullptr) requires std::same_as<W, ProgramWindow> {
        m_form = std::make_unique<ProgramWindow>(QStringLiteral("test.pas"), pascal::check(program),
                                                 m_draws, nullptr, std::move(clipboard));
        return shown();
    }
    // An error reported by the window fails the test instead of opening a box.
    static void failOnErrors() {
        setErrorReporter([](const QString& text, const QString&) { QFAIL(qPrintable(text)); });
    }
    void closeWindow() {
        m_form.reset();
        setErrorReporter(nullptr);
    }

    RunControl& control() const {
        if constexpr (std::same_as<W, TForm1>)
            return m_form->controller();
        else
            return *m_form->controller();
    }
    QTimer* timer() const {
        if constexpr (std::same_as<W, TForm1>)
            return m_form->controller().timer();
        else
            return m_form->controller()->timer();
    }
    // A tick of the automatic timer, as it comes whether or not the timer runs.
    void tick() { QMetaObject::invokeMethod(timer(), "timeout"); }
    int position() const { return control().position(); }
    // What the window last told screen readers.
    QString announced() const {
        return m_form->template findChild<QStatusBar*>("Announcer")->currentMessage();
    }
    // A key where the focus is, as a user presses it.
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get(),
                        Qt::Key(k), modifiers);
    }
    // From a run's start (F5 when there is none) with F8 to the statement given.
    void stepTo(int statement) {
        if (position() == 0)
            key(Qt::Key_F5);
        while (position() < statement)
            key(Qt::Key_F8);
    }

    ScriptedRandom m_random;
    ScriptedDraws m_draws;
    std::unique_ptr<W> m_form;

private:
    bool shown() {
        m_form->show();
        return QTest::qWaitForWindowActive(m_form.get());
    }
};
