/*
 * Declares the Clipboard implementation that works on the desktop's clipboard through Qt.
 */
#pragma once

#include "common/clipboard.h"

// The desktop's clipboard (QGuiApplication::clipboard()).
class QtClipboard : public Clipboard {
public:
    QString text() const override;
    void setText(const QString& text) override;
};
