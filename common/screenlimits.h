#pragma once

#include <QSize>

class QWidget;

// Window and panel sizes come from stored settings and from scripts; a value
// far beyond the screen would make the window system allocate a buffer that
// big. These bound them by the available area of the screen the widget is on
// (of the primary screen before it is shown).
namespace ScreenLimits {

QSize availableSize(const QWidget* widget);
// The width bounded to 0 .. the available width.
int boundedWidth(const QWidget* widget, int width);

}  // namespace ScreenLimits
