#pragma once

#include "analyser/generator/tgeneratoransicht.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/statistics/tstatistikergebnis.h"
#include "analyser/texte/meldung.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// A generator's surroundings without a window: what it showed, and hooks
// for the list dialog and for the events of each attempt.
class Mitschrift : public TGeneratorAnsicht {
public:
    using TGeneratorAnsicht::TGeneratorAnsicht;

    void status(const QString& text) override { texte << text; }
    void kandidatZeigen(int zeile, const QString& tipp, const TKandidat& k) override {
        letzterKandidat = kandidatenText(zeile, tipp, k);
        ++kandidaten;
    }
    void diagrammseiteZeigen() override { seiten << QStringLiteral("Diagramm"); }
    void hauptseiteZeigen() override { seiten << QStringLiteral("Lottotipp"); }
    void statistikZeigen(const TStatistikErgebnis& e) override { statistiken << e; }
    void paarErzwingenZeigen(bool an) override { paarGezeigt << an; }
    void ereignisseVerarbeiten() override {
        if (beiVersuch) beiVersuch(kandidaten);
    }
    TListenBearbeitung Bearbeiten(const Zahlenpool& pool) override {
        ++listenGezeigt;
        return liste ? liste(pool) : TGeneratorAnsicht::Bearbeiten(pool);
    }

    QStringList texte;
    QStringList seiten;
    QList<TStatistikErgebnis> statistiken;
    QList<bool> paarGezeigt;
    QString letzterKandidat;
    int kandidaten = 0;
    int listenGezeigt = 0;
    std::function<void(int)> beiVersuch;
    std::function<TListenBearbeitung(const Zahlenpool&)> liste;
};

// A session on a history file in a throw-away program folder, with every
// preference of the pool off, so each test switches on what it looks at.
class Generatorsitzung : public ::testing::Test {
protected:
    void SetUp() override {
        sitzung.programmverzeichnis = env.programDir();
        for (int box : {14, 10, 4, 5, 23}) sitzung.setSchalter(box, false);
        sitzung.setStartDatum(QDate(2012, 1, 7));
        sitzung.setEndDatum(QDate(2024, 6, 1));
        sitzung.PruefungAktiv = true;
    }
    QString historie() const { return env.path(QStringLiteral("ZahlenTir7.dat")); }
    void schreiben(std::initializer_list<Fixtures::Draw> ziehungen) { Fixtures::writeHistory(historie(), ziehungen); }

    TempEnvironment env;
    ScriptedDialogs dialoge;
    TSitzung sitzung;
    Mitschrift ansicht{sitzung};
};
