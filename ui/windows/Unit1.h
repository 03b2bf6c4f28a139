#pragma once

// An event (click, key, tick) reaches a command of the SessionController, from a TForm1 handler or
// from one of the RunActions; the controller runs one operation of the Session and says that the
// run changed; the window then paints what changed in the DisplayState onto the widgets, and every
// other view (narrator, trace table, questions) follows the same signal. No widget holds state the
// core does not know, and no view calls back into the window.

#include "Demonstration.h"
#include "OneBased.h"
#include "Session.h"
#include "kit/RunView.h"
#include "platform/Clipboard.h"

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
class ContextMenu;
class RunActions;
class SessionController;

class TForm1 : public QWidget, public RunView {
    Q_OBJECT

public:
    // The window of a run that others may watch and drive too. The clipboard defaults to the
    // system's.
    // layoutScale below 1 lays the window out smaller, for a screen it does not fit at scale 1.
    TForm1(SessionController& controller, RunActions& actions, double layoutScale = 1.0,
           QWidget* parent = nullptr, std::unique_ptr<Clipboard> clipboard = nullptr);
    // With a run of its own; random defaults to the process-wide generator.
    explicit TForm1(QWidget* parent = nullptr, Random* random = nullptr,
                    std::unique_ptr<Clipboard> clipboard = nullptr);
    ~TForm1() override;

    // The fixed size of the client area, in logical pixels, as laid out at scale 1.
    static constexpr QSize kClientSize{802, 634};
    QSize clientSize() const;

    SessionController& controller() const { return *m_controller; }
    const Demonstration& demonstration() const;
    const Session& session() const;
    // Runs an operation on the session as the handlers do: errors reported, then painted.
    void perform(const std::function<void(Session&)>& operation);
    // The pace of automatic stepping; a change applies from the next automatic step.
    void setStepInterval(int milliseconds);
    int stepInterval() const;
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

    std::uint64_t moves() const override { return demonstration().changes(); }
    QString announcement() const override;
    // After the current line's number.
    QString narration() const override;
    QString stateText() const override;
    QString listingText() const override;
    QList<Part> watchedParts() const override;
    void paint() override;

private:
    void build(SessionController& controller, RunActions& actions,
               std::unique_ptr<Clipboard> clipboard);
    void buildControls();
    void buildActions();

    SessionController* m_controller = nullptr;
    RunActions* m_actions = nullptr;
    std::unique_ptr<Clipboard> m_clipboard;
    double m_layoutScale = 1.0;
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

    QAction* ACopyCode = nullptr;
    ContextMenu* m_menu = nullptr;
    QAction* aSayState = nullptr;
    Narrator* m_narrator = nullptr;
};
