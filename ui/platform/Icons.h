#pragma once

class QIcon;
class QString;

// A button image keyed on the colour of its bottom-left pixel, with sharper variants for HiDPI.
QIcon buttonIcon(const QString& name);
// The program's icon, a monitor on a stand, in every size drawn for it.
QIcon applicationIcon();
