/*
 * Keeps one process-wide pointer to the installed clipboard and falls back to an in-memory one,
 * built on first use, while none is installed.
 */
#include "common/clipboard.h"

namespace {

class MemoryClipboard : public Clipboard {
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override { m_text = text; }

private:
    QString m_text;
};

Clipboard* g_installed = nullptr;

}  // namespace

Clipboard& Clipboard::current() {
    static MemoryClipboard memory;
    return g_installed ? *g_installed : memory;
}

void Clipboard::install(Clipboard* clipboard) { g_installed = clipboard; }
