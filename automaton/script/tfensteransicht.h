#pragma once

#include <QString>

// The program's window as a whole.
class TFensterAnsicht {
public:
    virtual ~TFensterAnsicht() = default;

    virtual void setWindowCaption(const QString& caption) = 0;
    virtual void setApplicationTitle(const QString& title) = 0;
    virtual void minimizeApplication() = 0;
    virtual void restoreAndRaiseApplication() = 0;
    // Closes the program; the window's close handling runs. The window must
    // not be destroyed inside this call (the interpreter is still in its
    // tick), so implementations close through the event loop.
    virtual void closeProgram() = 0;
    // Closes the boxes a run may have opened (messages, questions, input
    // boxes, the message window), as if their user had cancelled them, so
    // that a stop from outside acts at once.
    virtual void closeRunBoxes() {}
    // The message window of "MELDUNG:" (no caption, large centred text,
    // one OK button); modal.
    virtual void showMessageWindow(const QString& text) = 0;
    // Serves a pending "element at the mouse position" request (the
    // interpreter calls it at the tick after TScriptInterpreter::
    // elementAnMausAnfordern()).
    virtual void showElementAtMouse() = 0;
};
