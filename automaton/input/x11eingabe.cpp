/*
 * Sends pointer and keyboard events to the X server over a private connection. open() hands out an
 * object only once the display has answered and XTest is present, so the other methods use the
 * display pointer unchecked. A press and its release are separate calls, which the caller has to
 * pair.
 */
#include "automaton/input/x11eingabe.h"

#include "automaton/script/virtualkeys.h"

#include <QCursor>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// Our own connection to the display, so we need nothing of Qt's platform
// internals; XSync makes sure the server has the event before we let Qt
// process the resulting messages.
struct X11Eingabe::Verbindung {
    Display* display = nullptr;
    ~Verbindung() {
        if (display) XCloseDisplay(display);
    }
};

std::unique_ptr<X11Eingabe> X11Eingabe::open() {
    auto verbindung = std::make_unique<Verbindung>();
    verbindung->display = XOpenDisplay(nullptr);
    if (!verbindung->display) return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // Returning here closes the display again through ~Verbindung.
    if (!XTestQueryExtension(verbindung->display, &eventBase, &errorBase, &major, &minor)) return nullptr;
    return std::unique_ptr<X11Eingabe>(new X11Eingabe(std::move(verbindung)));
}

X11Eingabe::X11Eingabe(std::unique_ptr<Verbindung> verbindung) : m_verbindung(std::move(verbindung)) {}

X11Eingabe::~X11Eingabe() = default;

QPoint X11Eingabe::cursorPosition() {
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int mask = 0;
    Display* d = m_verbindung->display;
    // False means the pointer is on another screen than this root window.
    if (XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &winX, &winY, &mask)) {
        return {rootX, rootY};
    }
    return QCursor::pos();
}

void X11Eingabe::moveCursor(QPoint screenPosition) {
    Display* d = m_verbindung->display;
    // -1 takes the screen the pointer is on. The last argument is a delay and CurrentTime is 0, so
    // the event goes out at once.
    XTestFakeMotionEvent(d, -1, screenPosition.x(), screenPosition.y(), CurrentTime);
    XSync(d, False);
}

void X11Eingabe::mouseButton(bool rightButton, bool pressed) {
    Display* d = m_verbindung->display;
    XTestFakeButtonEvent(d, rightButton ? 3 : 1, pressed ? True : False, CurrentTime);
    XSync(d, False);
}

void X11Eingabe::key(int virtualKey, bool released) {
    const auto taste = VirtualKeys::fromVirtualKey(virtualKey);
    if (!taste) return;
    Display* d = m_verbindung->display;
    const KeyCode code = XKeysymToKeycode(d, taste->x11KeySym);
    // Code 0 means the current keyboard mapping has no key for this symbol.
    if (code == 0) return;
    XTestFakeKeyEvent(d, code, released ? False : True, CurrentTime);
    XSync(d, False);
}
