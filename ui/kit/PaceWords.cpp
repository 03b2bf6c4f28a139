/*
 * Turns a step interval in milliseconds into words in the user's language and number format, and
 * lists the keys that change the pace.
 */
#include "kit/PaceWords.h"

#include <QCoreApplication>
#include <QLocale>

QString paceText(int interval) {
    // The context must stay "ContextMenu", as translations are looked up by it; 1500 reads "1.5 s"
    // in an English locale.
    return QCoreApplication::translate("ContextMenu", "%1 s")
        .arg(QLocale().toString(interval / 1000.0));
}

QString paceAnnouncement(int interval) {
    if (interval == 1000)
        return QCoreApplication::translate("ContextMenu", "One step every second");
    // Whole seconds go through %n, which picks the plural form: 2000 passes 2. Fractions such as
    // 2500 have no whole count to pass, so they use %1.
    if (interval % 1000 == 0) {
        const int seconds = interval / 1000;
        return QCoreApplication::translate("ContextMenu", "One step every %n seconds", nullptr,
                                           seconds);
    }
    return QCoreApplication::translate("ContextMenu", "One step every %1 seconds")
        .arg(QLocale().toString(interval / 1000.0));
}

QList<QKeySequence> fasterKeys() {
    // On a US keyboard plus is Shift with the equals key, so the plain equals key is accepted too.
    return {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal),
            QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)};
}

QList<QKeySequence> slowerKeys() {
    return {QKeySequence(Qt::Key_Minus), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)};
}
