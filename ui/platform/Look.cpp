/*
 * Gives the application its fixed colours and style, and turns the program's own colour values
 * into Qt ones. applyLook wraps Fusion in the proxy style, sets the palette for the whole
 * application and starts the focus ring. resolveColour reads system colours from the palette its
 * caller passes, so a role changed with setRole shows there only if that widget's palette is the
 * one passed.
 */
#include "platform/Look.h"

#include "platform/SelsortStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

QPalette selsortPalette() {
    const QColor face(240, 240, 240);
    QPalette palette(Qt::black, face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(246, 246, 246));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Mid, QColor(160, 160, 160));
    palette.setColor(QPalette::Dark, QColor(160, 160, 160));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Has to follow the calls above: setColor without a group writes the Disabled group as well
    // and would turn this grey black again.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(109, 109, 109));
    return palette;
}

void applyLook(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new SelsortStyle(fusion));
    app.setPalette(selsortPalette());
    // Each ring stays connected for the application's life, so a repeated call sets style and
    // palette again but adds no second ring.
    static bool ringInstalled = false;
    if (!std::exchange(ringInstalled, true))
        installFocusRing(app);
}

void setRole(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, colour);
    widget->setPalette(palette);
}

QColor resolveColour(Colour colour, const QPalette& palette) {
    if (!colour.isSystem())
        return QColor(colour.red(), colour.green(), colour.blue());
    switch (colour.systemIndex()) {
    case kSystemInfoBk:
        return palette.color(QPalette::ToolTipBase);
    case kSystemBtnFace:
        return palette.color(QPalette::Button);
    case kSystemWindowText:
        return palette.color(QPalette::WindowText);
    // An index without a case of its own gets the window's background.
    default:
        return palette.color(QPalette::Window);
    }
}
