#pragma once

#include "side/Worksheet.h"

#include <functional>

class QPagedPaintDevice;
class QWidget;

enum class PrintEnd { Printed, Cancelled, Failed };

// Lays the worksheet out and prints it on `device` in a thread of its own, pages `from` to `to`
// (0 and 0 for all), while a progress dialog over `parent` counts the pages and offers Cancel; the
// windows go on painting meanwhile. Cancelled, or with the application told to quit, the thread
// stops after the page it is printing, calling `abandon` there before its painting ends, and is
// waited for.
PrintEnd printAside(QWidget* parent, const WorksheetText& text, QPagedPaintDevice& device, int from,
                    int to, const std::function<void()>& abandon = {});

// Told on the window's thread of each page printed, as the progress dialog is; null for none.
void setPrintWatcher(std::function<void(int done, int pages)> watcher);
