#pragma once

// An event (click, key, tick) reaches one TForm1 handler; the handler calls one operation of the
// Demonstration and then paints what changed in its DisplayState onto the widgets. No widget holds
// state the Demonstration does not know.

#include "Clipboard.h"
#include "Demonstration.h"
#include "OneBased.h"
#include "QtTimer.h"
#include "Session.h"

#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>

class ListingScroll;
class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class Narrator;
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

    // The fixed size of the client area, in logical pixels.
    static constexpr QSize kClientSize{802, 634};

    const Demonstration& demonstration() const { return m_session.demonstration(); }
    const Session& session() const { return m_session; }
    // Runs an operation on the session as the handlers do: errors reported, then painted.
    void perform(const std::function<void(Session&)>& operation);
    // The pace of automatic stepping; a change applies from the next automatic step.
    void setStepInterval(int milliseconds) { m_timerPort.setInterval(milliseconds); }
    int stepInterval() const { return m_timerPort.interval(); }
    // Tells screen readers what happened besides the steps.
    void announce(const QString& text);
    // The keys that scroll the listing, and following the current line; their actions for menus.
    ListingScroll* listingScroll() const { return m_listingScroll; }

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
    void aSayStateExecute();

    // The listing as copied: every line followed by CR LF.
    QString listingText() const;

Q_SIGNALS:
    // After every handler has painted: other views follow the session from here.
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
    ListingScroll* m_listingScroll = nullptr;

    QFrame* Panel1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* xx = nullptr;
    QLabel* yy = nullptr;
    QLabel* lTemp = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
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
    QAction* aSayState = nullptr;
    Narrator* m_narrator = nullptr;
};
