#pragma once

#include "../demo/Fakes.h"
#include "ErrorReport.h"
#include "SessionController.h"
#include "platform/Clipboard.h"
#include "windows/Unit1.h"

#include <QApplication>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <initializer_list>
#include <memory>
#include <vector>

// The window as the window tests make it: the arrays its runs deal scripted, shown and active.
// A test class derives from it beside QObject and opens the window in init().
class WindowFixture {
protected:
    // Deals these arrays, one run each, then makes and shows the window; false when the window
    // never became active.
    [[nodiscard]] bool openWindow(std::initializer_list<std::vector<int>> runs,
                                  std::unique_ptr<Clipboard> clipboard = nullptr) {
        m_random.values.clear();
        for (const std::vector<int>& run : runs)
            m_random.deal(run);
        m_form = std::make_unique<TForm1>(nullptr, &m_random, std::move(clipboard));
        m_form->show();
        return QTest::qWaitForWindowActive(m_form.get());
    }
    // An error reported by the window fails the test instead of opening a box.
    static void failOnErrors() {
        setErrorReporter([](const QString& text, const QString&) { QFAIL(qPrintable(text)); });
    }
    void closeWindow() {
        m_form.reset();
        setErrorReporter(nullptr);
    }

    QTimer* timer() const { return m_form->controller().timer(); }
    // A tick of the automatic timer, as it comes whether or not the timer runs.
    void tick() { QMetaObject::invokeMethod(timer(), "timeout"); }
    int position() const { return m_form->session().position(); }
    // What the window last told screen readers.
    QString announced() const {
        return m_form->findChild<QStatusBar*>("Announcer")->currentMessage();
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
    std::unique_ptr<TForm1> m_form;
};
