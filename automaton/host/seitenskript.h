#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// Empties the web storage of the page it runs in (a page may forbid it).
inline constexpr const char* kSpeicherLeeren =
    "try { localStorage.clear(); sessionStorage.clear(); } catch (e) {} true";

// Runs a script expression in a page's main world (where the page's own
// functions live) and gives its value as plain data (numbers, strings,
// lists, maps). Behind an interface so that the page code of TSkriptDokument
// reaches the embedded browser and an external one alike.
class SeitenSkript {
public:
    virtual ~SeitenSkript() = default;

    // nullopt when the page went away or did not answer in time.
    virtual std::optional<QVariant> ausfuehren(const QString& code) = 0;
    // Page pixels per view pixel.
    virtual double zoomFactor() { return 1.0; }
};
