#pragma once

#include <QString>
#include <QVariant>

#include <optional>

class QWebEnginePage;

// Runs JavaScript in a page and waits for its answer. The page answers
// asynchronously; a click script, though, works one line per tick, so the
// caller waits here in a local event loop (user input held back) until the
// answer comes, the time runs out or the page goes away.
namespace SeitenBruecke {

constexpr int kWartezeitMs = 5000;

// The script's result; nullopt when the page went away or did not answer in time.
std::optional<QVariant> ausfuehren(QWebEnginePage* page, const QString& code,
                                   int wartezeitMs = kWartezeitMs);

}  // namespace SeitenBruecke
