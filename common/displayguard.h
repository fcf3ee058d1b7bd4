#pragma once

// Turns the toolkit's abort when no window system can be reached (no
// DISPLAY, a dead X server) into one readable line on standard error and
// exit code 1. Live from before the application object is made until right
// after: the toolkit's own messages about the display are held back meanwhile
// and passed on when the start went well.
class DisplayGuard {
public:
    explicit DisplayGuard(const char* program);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
