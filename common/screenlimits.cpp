#include "common/screenlimits.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenLimits {

QSize availableSize(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Without any screen, a size no display of today exceeds.
    return screen ? screen->availableGeometry().size() : QSize(8192, 8192);
}

int boundedWidth(const QWidget* widget, int width) { return qBound(0, width, availableSize(widget).width()); }

}  // namespace ScreenLimits
