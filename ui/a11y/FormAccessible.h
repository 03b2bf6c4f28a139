#pragma once

// Roles a screen reader expects of a desktop window: the form and any program's window are
// windows, the form's bevelled panels are panes (as plain frames they would be taken for windows
// of their own), and the spoken announcements are notifications.
void installFormAccessibility();
