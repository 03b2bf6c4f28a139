#pragma once

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <functional>
#include <vector>

// Rules that can stop automatic stepping where it has just arrived, each going with its owner.
class Holds {
public:
    void add(QObject* owner, std::function<bool()> hold) {
        m_holds.push_back({owner, std::move(hold)});
    }
    // Whether any rule holds here; every one is asked, so that each can note the state it was
    // asked about.
    bool ask() {
        std::erase_if(m_holds, [](const Owned& h) { return !h.owner; });
        bool hold = false;
        for (const Owned& h : m_holds)
            hold = h.hold() || hold;
        return hold;
    }

private:
    struct Owned {
        QPointer<QObject> owner;
        std::function<bool()> hold;
    };
    std::vector<Owned> m_holds;
};
