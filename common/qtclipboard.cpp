/*
 * Passes text to and from Qt's clipboard; without a clipboard object, reading gives an empty
 * string and writing does nothing.
 */
#include "common/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

QString QtClipboard::text() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

void QtClipboard::setText(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}
