#pragma once

// An event (click, key, tick) reaches one TForm1 handler; the handler calls one operation of the
// Demonstration and then paints what changed in its DisplayState onto the widgets. No widget holds
// state the Demonstration does not know.

#include "Clipboard.h"
#include "Demonstration.h"
#include "OneBased.h"
#include "QtTimer.h"

#include <QWidget>

#include <memory>

class ListingScroll;
class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QTimer;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // The clipboard defaults to the system's; random to the process-wide generator.
    explicit TForm1(QWidget* parent = nullptr, Random* random = nullptr,
                    std::unique_ptr<Clipboard> clipboard = nullptr);
    ~TForm1() override;

    const Demonstration& demonstration() const { return m_demo; }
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

    // The listing as copied: every line followed by CR LF.
    QString listingText() const;

private:
    void buildControls();
    void buildActions();
    template <typename Operation> void handle(Operation operation);
    void paint();
    void paintBox(QLabel* label, const Box& box, Box& painted, const QString& name);

    QTimer* Timer1 = nullptr;
    QtTimer m_timerPort;
    Demonstration m_demo;
    std::unique_ptr<Clipboard> m_clipboard;
    DisplayState m_painted;
    std::uint64_t m_announced = 0;
    ListingScroll* m_listingScroll = nullptr;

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
};
