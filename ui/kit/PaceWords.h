#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// How both windows name the automatic pace and which keys change it: one text with its plural
// forms, the keypad's + and − as well as the main keys.
QString paceText(int interval);
QString paceAnnouncement(int interval);
QList<QKeySequence> fasterKeys();
QList<QKeySequence> slowerKeys();
