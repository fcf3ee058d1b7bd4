#pragma once

#include "analyser/generator/tgeneratoransicht.h"
#include "analyser/generator/tippgenerator.h"
#include "analyser/statistics/meldungsquelle.h"
#include "common/ioresult.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class TSitzung;

// What the back-test runs its generator runs and evaluations through. A
// step that fails is kept here instead of being shown at once: the back-test
// ends on the first one with its own message.
class TAnalyseAnsicht : public TGeneratorAnsicht {
public:
    using TGeneratorAnsicht::TGeneratorAnsicht;

    void fehlerZeigen(const QString& text) override;
    const QString& fehler() const { return m_fehler; }

private:
    QString m_fehler;
};

// The hit counts of the back-test's tips: per hit count 0 to 7, the tips
// without and with bonus mark, for the evaluated Saturday (and Sunday)
// draws and for the others.
struct TAnalyseTabelle {
    std::array<std::uint32_t, 8> samstag{};
    std::array<std::uint32_t, 8> samstagBonus{};
    std::array<std::uint32_t, 8> mittwoch{};
    std::array<std::uint32_t, 8> mittwochBonus{};
    int auswertungen = 0;

    bool operator==(const TAnalyseTabelle&) const = default;
};

// "Historische Analyse der Parameter": from the date on the "Datenbank"
// page on, generates the tips as the current options would have made them
// on each day (statistics up to that day, the same lucky number every day),
// steps on to the next draw day, checks the tips against its draw and
// tallies the hits, until the evaluation stays on the last draw. The caller
// drives it one day at a time, so a window can show progress and stop it.
//
// While it lives, the number list dialog of the generator stays off, so no
// run waits for the player; its option comes back when it ends, however it
// ends.
class TParameteranalyse {
public:
    // Evaluates the page's date at once, as the command does before it asks
    // for the lucky number.
    TParameteranalyse(TSitzung& sitzung, TAnalyseAnsicht& ansicht, Meldungsquelle meldung);
    ~TParameteranalyse();
    TParameteranalyse(const TParameteranalyse&) = delete;
    TParameteranalyse& operator=(const TParameteranalyse&) = delete;

    // Takes the lucky number and reads the draw days for the count of days
    // to go. Fails when the history cannot be read or holds no draw.
    IoResult starten(std::int32_t glueckszahl);

    bool fertig() const { return m_fertig; }
    // One day: a generator run (unless the option keeps the tips of a day
    // without a 3), the step to the next draw day and its check. Fails
    // when a step of it failed; the back-test is then over.
    IoResult Schritt();

    // Evaluations made, and all the days to go from the start.
    int erledigt() const { return m_tabelle.auswertungen; }
    int gesamt() const { return m_gesamt; }
    const TAnalyseTabelle& tabelle() const { return m_tabelle; }
    TTippgenerator& generator() { return m_generator; }

    // The report, one line each.
    static QStringList Bericht(const TAnalyseTabelle& tabelle, const Meldungsquelle& meldung);
    // The days the evaluations land on, from the page's date `ab` over the
    // draw days `tage` (ascending), stepping `schritt` days at a time.
    static std::vector<QDate> Auswertungstage(const std::vector<QDate>& tage, const QDate& ab, int schritt);

private:
    int schrittTage() const;

    TSitzung& m_sitzung;
    TAnalyseAnsicht& m_ansicht;
    TTippgenerator m_generator;
    bool m_listeVorher;
    std::int32_t m_glueckszahl = 0;
    QDate m_datum;       // D: the page's date when a day begins
    QDate m_vorher;      // P: the day before
    std::optional<int> m_dreierVorher;  // tips with 3 hits or more at the last evaluation
    TAnalyseTabelle m_tabelle;
    int m_gesamt = 0;
    bool m_fertig = false;
};
