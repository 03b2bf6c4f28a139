/*
 * Holds a form's widgets against the display state of the demonstration behind it and words the
 * first difference found, so a test can print the result as its failure message. Labels come
 * first, then buttons, screen text and timer; a later check runs only when the earlier ones agree.
 */
#pragma once

#include "SessionController.h"
#include "kit/MarkColours.h"
#include "platform/Look.h"
#include "windows/Unit1.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTimer>

// What the widgets show that the demonstration does not say; empty when they agree.
inline QString mismatch(const TForm1& form) {
    const DisplayState& d = form.demonstration().display();
    const QPalette palette = selsortPalette();
    // Text is compared before background, so a label wrong in both is reported for its text.
    const auto box = [&](const QLabel* label, const Box& expected, Colour colour) -> QString {
        if (label->text() != QString::fromStdString(expected.text))
            return label->objectName() + " shows '" + label->text() + "'";
        if (label->palette().color(QPalette::Window) != resolveColour(colour, palette))
            return label->objectName() + " has the wrong background";
        return {};
    };
    QString why;
    // Both loops count from 1 and stop once `why` is filled, which keeps the first mismatch from
    // being overwritten.
    for (int i = 1; i <= kListingLines && why.isEmpty(); ++i)
        why = box(form.codem[i], d.codem[i], lineColour(d.codem[i].mark));
    for (int i = 1; i <= kCells && why.isEmpty(); ++i)
        why = box(form.mm[i], d.mm[i], boxColour(d.mm[i].mark));
    // These labels are looked up by object name, so a renamed widget must be renamed here too.
    for (const auto& [name, expected] :
         {std::pair{"xx", &d.xx}, std::pair{"yy", &d.yy}, std::pair{"lTemp", &d.lTemp}})
        if (why.isEmpty())
            why = box(form.findChild<QLabel*>(name), *expected, boxColour(expected->mark));
    if (!why.isEmpty())
        return why;
    const std::pair<const char*, bool> buttons[] = {{"bbStart", d.buttons.bbStart},
                                                    {"bbNext", d.buttons.bbNext},
                                                    {"bbStop", d.buttons.bbStop},
                                                    {"bbAuto", d.buttons.bbAuto},
                                                    {"bbPauseAuto", d.buttons.bbPauseAuto}};
    // The wording follows the expected state: bbNext expected on but found off gives "bbNext
    // should be enabled".
    for (const auto& [name, enabled] : buttons)
        if (form.findChild<QPushButton*>(name)->isEnabled() != enabled)
            return QString(name) + (enabled ? " should be enabled" : " should be disabled");
    // toPlainText() parts lines with a bare \n, so "a\r\nb" must become "a\nb" before the two can
    // match.
    const QString screen = QString::fromStdString(d.Memo1.text()).replace("\r\n", "\n");
    if (form.findChild<QPlainTextEdit*>("Memo1")->toPlainText() != screen)
        return "the screen differs";
    if (form.controller().timer()->isActive() != form.demonstration().isAuto())
        return "the timer runs outside automatic stepping, or stands still inside it";
    return {};
}
