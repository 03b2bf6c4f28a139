#pragma once

#include <QLatin1StringView>
#include <QString>

// The names of the window's objects that other code finds them by: the accessibility factories,
// the copy command, the views, and the tests and end-to-end scripts that look a control up. The
// names are the window's own; a change here is a change of what the outside sees.
namespace names {

inline constexpr QLatin1StringView kForm("Form1");
inline constexpr QLatin1StringView kPanelPrefix("Panel");
// The scroll box's content, which holds the listing lines.
inline constexpr QLatin1StringView kListingContent("ScrollBox1Content");
inline constexpr QLatin1StringView kScreen("Memo1");
inline constexpr QLatin1StringView kActionList("ActionList1");
// The object name that gives a widget the notification role.
inline constexpr char kAnnouncement[] = "Announcement";

// Listing line n, 1 to 22: "code1" to "code22".
inline QString listingLine(int n) {
    return QStringLiteral("code%1").arg(n);
}
inline bool isListingLine(const QString& name) {
    return name.startsWith(QLatin1StringView("code"));
}
// Array cell i, 1 to 5: "m1" to "m5".
inline QString cell(int i) {
    return QStringLiteral("m%1").arg(i);
}

} // namespace names
