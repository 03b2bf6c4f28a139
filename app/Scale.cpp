// How large the window is drawn: the scale asked for, and fitting the screen.
#include "Environment.h"

#include "Language.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace startup {

namespace {

// Up to four significant digits, without trailing zeros: 1.25 reads "1.25" and 2.0 reads "2".
QString scaleText(double scale) {
    return QString::number(scale, 'g', 4);
}

} // namespace

// The sources are tried in order. A number in the request wins outright, and an unreadable request
// ends in a warning without the environment being consulted. "fit" sets growToFit and then falls
// through, so a number in the environment still gives the starting scale.
ScaleChoice chooseScale(const std::optional<QString>& requested,
                        const std::optional<QByteArray>& environment) {
    ScaleChoice choice;
    // Below 1 the window lays itself out smaller; Qt is never asked to.
    const auto take = [&choice](double f) {
        if (f >= 1)
            choice.factor = f;
        else
            choice.layout = f;
    };
    if (requested) {
        const ScaleText parsed = parseScale(requested->toStdString());
        if (parsed.problem == ScaleText::Problem::None && !parsed.fit) {
            take(parsed.factor);
            // A scale asked for by number is kept even where the window will not fit:
            // fittingFactor then refuses to shrink it.
            choice.shrinkToFit = false;
            return choice;
        }
        if (!parsed.fit) {
            choice.warning =
                language::translate(
                    "startup",
                    "the scale %1 is not a number from %2 to %3 or \"fit\"; starting at scale 1")
                    .arg(*requested, scaleText(kMinScale), scaleText(kMaxScale));
            return choice;
        }
        // Fitted from the desktop's scale, whatever the screen's size.
        choice.growToFit = true;
    }
    if (!environment || environment->trimmed().isEmpty())
        return choice;
    const ScaleText parsed = parseScale(environment->toStdString());
    // The word "fit" is accepted in the request but not here; in the environment it ends in the
    // warning below.
    if (parsed.problem == ScaleText::Problem::None && !parsed.fit) {
        take(parsed.factor);
        return choice;
    }
    choice.warning =
        language::translate("startup",
                            "QT_SCALE_FACTOR=%1 is not a number from %2 to %3; starting at scale 1")
            .arg(QString::fromLocal8Bit(*environment), scaleText(kMinScale), scaleText(kMaxScale));
    return choice;
}

// Must run before the application object exists, because Qt reads QT_SCALE_FACTOR while that
// object is constructed. The variable is either rewritten or removed, so Qt does not see a
// rejected value. A scale below 1 leaves factor empty, so it removes the variable too and travels
// in layout alone.
ScaleChoice sanitiseScale(const std::optional<QString>& requested) {
    std::optional<QByteArray> environment;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        environment = qgetenv("QT_SCALE_FACTOR");
    ScaleChoice choice = chooseScale(requested, environment);
    if (!choice.warning.isEmpty())
        complain(choice.warning);
    if (choice.factor)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*choice.factor, 'g', 6));
    else
        qunsetenv("QT_SCALE_FACTOR");
    return choice;
}

// How many times larger the client area could be drawn and still fit, by the tighter of width and
// height. Both sizes are multiplied into device pixels first, since the frame allowance is
// subtracted unscaled. With 1000 available, a client of 800 and scale 2, the width gives (2000 -
// allowance) / 1600. The client must not be empty and the scale must not be 0, as both are
// divisors.
double roomFactor(QSize client, QRect available, double currentScale) {
    return std::min((available.width() * currentScale - kFrameAllowance.width()) /
                        (client.width() * currentScale),
                    (available.height() * currentScale - kFrameAllowance.height()) /
                        (client.height() * currentScale));
}

// Returns a multiplier for currentScale, not a scale, and nothing when the window should stay as
// it is. At scale 1.5 with room 0.9, the new scale is 1.35 and the result is 0.9.
std::optional<double> fittingFactor(QSize client, QRect available, double currentScale,
                                    const ScaleChoice& choice) {
    // Written as a negated comparison so that a NaN scale is refused as well.
    if (client.isEmpty() || available.isEmpty() || !(currentScale > 0))
        return std::nullopt;
    const double room = roomFactor(client, available, currentScale);
    double scale = currentScale * room;
    if (room < 1 && !choice.shrinkToFit)
        return std::nullopt;
    if (room > 1 && !choice.growToFit)
        return std::nullopt;
    // Two decimals, rounded towards a window that fits.
    scale = std::clamp(std::floor(scale * 100 + 1e-9) / 100, kMinScale, kMaxScale);
    // The 1e-9 above keeps a product such as 134.9999999999 from being floored to 134. A change of
    // less than half a hundredth is not worth applying.
    if (std::abs(scale - currentScale) < 0.005)
        return std::nullopt;
    // Already at the smallest scale, or beyond it: nothing smaller helps.
    if (room < 1 && scale >= currentScale)
        return std::nullopt;
    // Divided again because rounding and clamping may have moved the scale away from currentScale
    // * room.
    return scale / currentScale;
}

// Needs a running application object, since it asks for the platform and the primary screen. The
// result holds a new QT_SCALE_FACTOR, if one is needed, and the layout scale that goes with it.
Refit refitScale(QSize client, const ScaleChoice& choice) {
    const Refit unchanged{std::nullopt, choice.layout};
    // Screens that nobody looks at have whatever size they were given.
    const QString platform = QGuiApplication::platformName();
    if (platform == u"offscreen" || platform == u"minimal")
        return unchanged;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return unchanged;
    const double current = screen->devicePixelRatio();
    // The scale the window is drawn at, and the available area in its logical pixels.
    const double shown = current * choice.layout;
    const QRect available = screen->availableGeometry();
    // The available size is divided by the layout scale so that it is in the same units as client.
    // With layout 0.5, 1000 logical pixels become 2000 units, and at half the scale they cover the
    // same device pixels.
    const QRect room(available.topLeft(), (QSizeF(available.size()) / choice.layout).toSize());
    const QSize device = (QSizeF(available.size()) * current).toSize();
    const auto factor = fittingFactor(client, room, shown, choice);
    if (!factor) {
        // An empty factor has several causes, so the room is measured again to single out a window
        // that is too large. The emptiness checks come first because roomFactor divides by the
        // client's size.
        if (choice.shrinkToFit && !client.isEmpty() && !available.isEmpty() &&
            roomFactor(client, room, shown) < 1)
            complain(language::translate(
                         "startup",
                         "the window does not fit the screen's available area of %1 × %2 pixels "
                         "at scale %3, and is not drawn smaller than scale %4")
                         .arg(device.width())
                         .arg(device.height())
                         .arg(scaleText(shown), scaleText(kMinScale)));
        return unchanged;
    }
    const double scale = shown * *factor;
    // Shrinking is reported; growing to fit is silent.
    if (*factor < 1)
        complain(language::translate(
                     "startup",
                     "the window does not fit the screen's available area of %1 × %2 pixels at "
                     "scale %3; starting at scale %4")
                     .arg(device.width())
                     .arg(device.height())
                     .arg(scaleText(shown), scaleText(scale)));
    bool ok = false;
    double environment = qgetenv("QT_SCALE_FACTOR").toDouble(&ok);
    // An unset or unreadable variable counts as 1, which leaves the whole ratio to the desktop.
    if (!ok || !(environment > 0))
        environment = 1;
    // QT_SCALE_FACTOR multiplies the desktop's own scale, and Qt is never taken below 1.
    const double desktop = current / environment;
    // Splits the scale between Qt and the layout. On a desktop at 1.5, scale 1.8 gives Qt 1.8 /
    // 1.5 = 1.2 and layout 1; scale 0.9 gives Qt 1 / 1.5, which cancels the desktop's scale, and
    // layout 0.9.
    const double qtScale = std::max(scale, 1.0);
    const double layout = scale < 1 ? scale : 1.0;
    const double wanted = qtScale / desktop;
    // Qt already runs at the wanted factor, so the layout scale alone changes.
    if (std::abs(wanted - environment) < 1e-6)
        return {std::nullopt, layout};
    return {wanted, layout};
}

} // namespace startup
