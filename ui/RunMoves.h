#pragma once

#include <QObject>
#include <QString>

class GoToDialog;
class QAction;
class Session;
class TForm1;

// The window-wide keys that move along the run's record: Back, forward (PageDown, as Next), Go to
// statement and Run to the next exchange. Each is one action, for the keys and for any menu.
class RunMoves final : public QObject {
    Q_OBJECT

public:
    explicit RunMoves(TForm1& form);

    QAction* back() const { return m_back; }
    QAction* forward() const { return m_forward; }
    QAction* goTo() const { return m_goTo; }
    QAction* runToExchange() const { return m_runToExchange; }

    // Enables each action exactly when its command would act.
    void update(const Session& session);
    // What the last step or move did, as it is announced.
    static QString announcement(const Session& session);

private:
    void askForStatement();

    TForm1& m_form;
    QAction* m_back = nullptr;
    QAction* m_forward = nullptr;
    QAction* m_goTo = nullptr;
    QAction* m_runToExchange = nullptr;
    GoToDialog* m_dialog = nullptr;
};
