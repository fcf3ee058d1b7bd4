#pragma once

// Shows the wait cursor for as long as it lives, so every way out of a long
// command (return, early exit) restores the cursor.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};
