#pragma once

#include <QString>

#include <utility>

// Outcome of a file or network operation: either success, or a readable
// message that a command shows in its message box. Nothing throws across a
// user command; callers check the result (the compiler warns when one is
// dropped; a caller that means to ignore a failure says so with a cast to void).
struct [[nodiscard]] IoResult {
    bool ok = true;
    QString error;

    static IoResult success() { return {}; }
    static IoResult failure(QString message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

// An IoResult that carries a value on success.
template <typename T>
struct [[nodiscard]] IoValue {
    T value{};
    bool ok = true;
    QString error;

    static IoValue success(T v) { return {std::move(v), true, {}}; }
    static IoValue failure(QString message) { return {T{}, false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};
