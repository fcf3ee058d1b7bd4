#pragma once

class TSeitenAnsicht;

// Remote mode: an external browser window laid over the browser area, driven
// instead of the embedded browser.
class TFernmodus {
public:
    virtual ~TFernmodus() = default;

    // Connects to or starts the external browser and lays it over the view;
    // false when that failed (the program then stays in normal mode).
    virtual bool startRemoteMode() = 0;
    // Switches the external window's bars on again and tells it to quit.
    virtual void endRemoteMode() = 0;
    virtual void minimizeRemoteWindow() = 0;
    // Lays the external window over the browser area again.
    virtual void placeRemoteWindow() = 0;
    // The external browser's page; without one it has no document and
    // ignores every call.
    virtual TSeitenAnsicht& remoteBrowser() = 0;
};

// The page a script line works on: the external browser's in remote mode,
// else the embedded one.
inline TSeitenAnsicht& aktiveSeite(bool fernsteuerung, TSeitenAnsicht& eingebettet, TFernmodus& fernmodus) {
    return fernsteuerung ? fernmodus.remoteBrowser() : eingebettet;
}
