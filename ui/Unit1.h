#pragma once

// An event (click, key, tick) reaches one TForm1 handler; the handler calls one operation of the
// Demonstration and then paints what changed in its DisplayState onto the widgets. No widget holds
// state the Demonstration does not know.

#include "Clipboard.h"
#include "Demonstration.h"
#include "OneBased.h"
#include "QtTimer.h"
#include "Session.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTimer;
class ContextMenu;
class RunMoves;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The clipboard defaults to the system's; random to the process-wide generator.
    explicit TForm1(QWidget* parent = nullptr, Random* random = nullptr,
                    std::unique_ptr<Clipboard> clipboard = nullptr);
    ~TForm1() override;

    const Demonstration& demonstration() const { return m_session.demonstration(); }
    const Session& session() const { return m_session; }
    // Runs an operation on the session as the handlers do: errors reported, then painted.
    void perform(const std::function<void(Session&)>& operation);
    // The pace of automatic stepping; a change applies from the next automatic step.
    void setStepInterval(int milliseconds) { m_timerPort.setInterval(milliseconds); }
    int stepInterval() const { return m_timerPort.interval(); }
    // Tells screen readers what happened besides the steps.
    void announce(const QString& text);

    OneBased<QLabel*, kCells> mm{};
    OneBased<QLabel*, kListingLines> codem{};

    void FormCreate();
    void bbStartClick();
    void bbNextClick();
    void bbStopClick();
    void bbAutoClick();
    void bbPauseAutoClick();
    void Timer1Timer();
    void aStartExecute();
    void aNextExecute();
    void AStopExecute();
    void aAutoExecute();
    void ACopyCodeExecute();

    // The listing as copied: every line followed by CR LF.
    QString listingText() const;

Q_SIGNALS:
    // After every handler's painting, for the views beside the window.
    void painted();

private:
    void buildControls();
    void buildActions();
    template <typename Operation> void handle(Operation operation);
    void paint();
    void paintBox(QLabel* label, const Box& box, Box& painted, const QString& name);

    QTimer* Timer1 = nullptr;
    QtTimer m_timerPort;
    Session m_session;
    std::unique_ptr<Clipboard> m_clipboard;
    DisplayState m_painted;
    std::uint64_t m_announced = 0;

    QFrame* Panel1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* xx = nullptr;
    QLabel* yy = nullptr;
    QLabel* lTemp = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QStatusBar* Announcer = nullptr;
    QPushButton* bbStart = nullptr;
    QPushButton* bbNext = nullptr;
    QPushButton* bbStop = nullptr;
    QPushButton* bbAuto = nullptr;
    QPushButton* bbPauseAuto = nullptr;

    QObject* ActionList1 = nullptr;
    QAction* aStart = nullptr;
    QAction* AStop = nullptr;
    QAction* aAuto = nullptr;
    QAction* aNext = nullptr;
    QAction* ACopyCode = nullptr;
    RunMoves* m_moves = nullptr;
    ContextMenu* m_menu = nullptr;
};
