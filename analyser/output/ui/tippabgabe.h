#pragma once

#include "analyser/output/pagorexscript.h"
#include "analyser/output/pagorexstart.h"
#include "common/ioresult.h"

#include <QDate>
#include <QObject>
#include <QUrl>

#include <functional>

class TForm1;
class TStatistikBefehle;
class TVKSForm;

// "Tipp &abgeben": hands the tips to an online shop through Pagorex. It
// chooses the ticket's super digit, writes the hand-off tip file, lets the
// player choose a click-script template and its values, fills the template
// and starts Pagorex with it, without waiting for it.
class TippAbgabe : public QObject {
    Q_OBJECT
public:
    // The super digit options read their statistics through the chart
    // page's commands.
    TippAbgabe(TForm1& form, TStatistikBefehle& statistik);

    void TippUebergabe();

    // The games of the ticket besides the tips; off, as no window sets them.
    TSpieloptionen spieloptionen;

    // What shows the chooser, starts Pagorex and opens the installer's
    // address; tests replace them.
    std::function<int(TVKSForm&)> zeigen;
    std::function<IoValue<qint64>(const PagorexStart::TAufruf&)> starten = PagorexStart::Starten;
    std::function<void(const QUrl&)> oeffnen;

    // The installer's address on the maker's server, whose host is the
    // setting "Installationsserver"; invalid while none is set.
    static QUrl Installationsadresse();

private:
    // The hand-off proper. A failure to read the template or to write the
    // script is returned; everything else it reports itself.
    IoResult PagorexScript(const QString& tippdatei);
    std::optional<int> superzahlWaehlen();
    void installationAnbieten(const QStringList& gesucht);

    TForm1& m_form;
    TStatistikBefehle& m_statistik;
};
