#pragma once

#include <QString>

// The system clipboard as script commands use it (paste a text into a page,
// hand a file path to a file field). Behind an interface so that the script
// engine needs no windowing library: the program installs the desktop's
// clipboard, tests run on the in-memory one.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    // The installed clipboard; a process-local one until something is installed.
    static Clipboard& current();
    // Installs a clipboard (not owned); nullptr goes back to the process-local one.
    static void install(Clipboard* clipboard);
};
