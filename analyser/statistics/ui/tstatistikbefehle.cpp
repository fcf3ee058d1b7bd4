/*
 * Binds the statistics buttons, arrows and links of the window's pages to statistic kinds through
 * one table and runs the chosen one. A button arrives through its clicked signal, any other widget
 * through the event filter; both paths meet in starten, which may switch the page and then calls
 * ausfuehren. That method computes the result from the session's archive and period, hands it to
 * the shared chart object and stores the current draw back in the session. The end of start-up and
 * a changed history call ausfuehren directly, so they skip the page switch in starten.
 */
#include "analyser/statistics/ui/tstatistikbefehle.h"

#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/berechnungseite.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/gruppensuche.h"
#include "analyser/statistics/tippstatistik.h"
#include "analyser/statistics/ui/tdiagramm.h"
#include "analyser/statistics/zahlenstatistik.h"
#include "common/dialogservice.h"
#include "common/hourglass.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace {
const QString kObjektname = QStringLiteral("TStatistikBefehle");
}

// The form is the QObject parent and so owns this object. Its pages must already be built, because
// their widgets are fetched here.
TStatistikBefehle::TStatistikBefehle(TForm1& form, Meldungsquelle meldung)
    : QObject(&form), m_form(form), m_meldung(std::move(meldung)) {
    setObjectName(kObjektname);
    // Created before anything is connected, because ausfuehren uses the chart without a null
    // check.
    m_diagramm = new TDiagramm(form.diagrammSeite()->ansicht(), form.diagrammSeite()->beschriftung(), this);
    using A = TStatistikArt;
    const DiagrammSeite::Knoepfe& d = form.diagrammSeite()->knoepfe();
    const DatenbankSeite::Knoepfe& db = form.datenbankSeite()->knoepfe();
    const BerechnungSeite::Verweise& v = form.berechnungSeite()->verweise();
    // The flag is seiteZuerst. It is true for the option pages' arrows and links; for the rest the
    // chart page comes up only if the result asks for it. Several widgets may share one statistic.
    const std::pair<QWidget*, Befehl> befehle[] = {
        // The chart page.
        {d.verteilung, {A::Zahlenverteilung, false}},
        {d.ausstehende, {A::AusstehendeZahlen, false}},
        {d.quersummen, {A::Quersummenverteilung, false}},
        {d.paare, {A::Paare, false}},
        {d.dreier, {A::Dreier, false}},
        {d.vierer, {A::Vierer, false}},
        // The "Datenbank" page.
        {db.paareSuchen, {A::Paare, false}},
        {db.dreierSuchen, {A::Dreier, false}},
        {db.viererSuchen, {A::Vierer, false}},
        {db.ausstehende, {A::AusstehendeZahlen, false}},
        {db.primzahlen, {A::Primzahlen, false}},
        {db.ungerade, {A::Ungerade, false}},
        {db.gerade, {A::Gerade, false}},
        // The main page.
        {form.lottotippSeite()->knoepfe().tippverteilung, {A::Tippverteilung, false}},
        // "Statistisch".
        {v.verteilungPfeil, {A::Zahlenverteilung, true}},
        {v.ausstehendePfeil, {A::AusstehendeZahlen, true}},
        {v.paarePfeil, {A::Paare, true}},
        {v.dreierPfeil, {A::Dreier, true}},
        {v.viererPfeil, {A::Vierer, true}},
        // "Mathematisch".
        {v.paarePfeil2, {A::Paare, true}},
        {v.paareLink, {A::Paare, true}},
        {v.dreierLink, {A::Dreier, true}},
        {v.viererLink, {A::Vierer, true}},
        {v.quersummeLink, {A::Quersummenverteilung, true}},
        {v.quersummePfeil, {A::Quersummenverteilung, true}},
        {v.primzahlenPfeil, {A::Primzahlen, true}},
        {v.geradePfeil, {A::Gerade, true}},
        {v.ungeradePfeil, {A::Ungerade, true}},
    };
    for (const auto& [w, befehl] : befehle) verbinden(w, befehl);
    // Start-up ends with the number distribution; the chart page stays hidden.
    connect(&form, &TForm1::startBeendet, this, [this] { ausfuehren(TStatistikArt::Zahlenverteilung); });
    // So does a change of the history: the chart never shows draws that are gone.
    connect(&form.sitzung(), &TSitzung::historieGeaendert, this, [this] { ausfuehren(TStatistikArt::Zahlenverteilung); });
}

// Buttons report through their signal, which also covers the keyboard. Other widgets are entered
// in m_links and watched for a mouse release.
void TStatistikBefehle::verbinden(QWidget* w, Befehl befehl) {
    w->setEnabled(true);
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        connect(knopf, &QAbstractButton::clicked, this, [this, befehl] { starten(befehl); });
    } else {
        // Keyed by the object pointer, since that is what the event filter is given to find the
        // command again.
        m_links.insert(w, befehl);
        w->installEventFilter(this);
    }
}

bool TStatistikBefehle::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The type is tested first because the cast to QMouseEvent is valid only for a mouse event.
    if (ereignis->type() == QEvent::MouseButtonRelease && m_links.contains(objekt) &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        starten(m_links.value(objekt));
        // Consumes the release, so the widget itself does not receive it. Other buttons and events
        // pass on to the base class.
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

// The page is switched before the statistic runs, so after a failed read it is already in front,
// still with the former chart.
void TStatistikBefehle::starten(Befehl befehl) {
    if (befehl.seiteZuerst) m_form.zeigeDiagrammSeite();
    ausfuehren(befehl.art);
}

std::vector<std::optional<int>> TStatistikBefehle::tippfelder() const {
    std::vector<std::optional<int>> felder;
    const TTippSatz& satz = m_form.sitzung().tippSatz();
    // Rows count from 1, so the last one, Zeilen, is included.
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TTipp tipp = TTipp::ausTexten(satz.zeile(r).felder);
        felder.insert(felder.end(), tipp.zahlen.begin(), tipp.zahlen.end());
    }
    return felder;
}

std::optional<TStatistikErgebnis> TStatistikBefehle::ausfuehren(TStatistikArt art) {
    IoValue<TStatistikErgebnis> r;
    {
        // The inner block ends the hourglass's lifetime before an error box can open or the page
        // changes.
        Hourglass sanduhr;
        // Must be declared before the statistic objects: TZahlenstatistik keeps a reference to the
        // archive, and locals are destroyed in reverse order.
        const TZiehungsArchiv archiv = m_form.archiv();
        TSitzung& sitzung = m_form.sitzung();
        const TAuswertungszeitraum zeitraum = sitzung.auswertungszeitraum();
        const TZahlenstatistik zahlen(archiv, zeitraum, m_meldung);
        const TGruppensuche gruppen(archiv, zeitraum, m_meldung);
        const TTippstatistik tipps(archiv, zeitraum, m_meldung);
        // A working copy handed to the group and per-draw statistics; it goes back to the session
        // below, after a failed read too.
        TAktuelleZiehung aktuell = sitzung.aktuelleZiehung();
        switch (art) {
            case TStatistikArt::Zahlenverteilung: r = zahlen.Zahlenverteilung(); break;
            case TStatistikArt::AusstehendeZahlen: r = zahlen.AusstehendeZahlen(); break;
            case TStatistikArt::Quersummenverteilung: r = zahlen.Quersummenverteilung(); break;
            case TStatistikArt::SuperzahlHaeufigkeit: r = zahlen.SuperzahlHaeufigkeit(); break;
            case TStatistikArt::SuperzahlAusstehend: r = zahlen.SuperzahlAusstehend(); break;
            case TStatistikArt::Paare: r = gruppen.Paare(aktuell); break;
            case TStatistikArt::Dreier: r = gruppen.Dreier(aktuell); break;
            case TStatistikArt::Vierer: r = gruppen.Vierer(aktuell); break;
            case TStatistikArt::Primzahlen: r = tipps.Primzahlen(aktuell); break;
            case TStatistikArt::Ungerade: r = tipps.Ungerade(aktuell); break;
            case TStatistikArt::Gerade: r = tipps.Gerade(aktuell); break;
            case TStatistikArt::Tippverteilung:
                // Works on the tip fields instead of the history, so this case has no read error
                // and is wrapped as a success.
                r = IoValue<TStatistikErgebnis>::success(TTippstatistik::Tippverteilung(tippfelder(), m_meldung));
                break;
        }
        if (r) m_diagramm->zeichnen(r.value);
        // The group searches and the per-draw counts may read the current
        // draw's numbers afresh.
        sitzung.setAktuelleZiehung(aktuell);
    }
    if (!r) {
        DialogService::current().showError(r.error);
        return std::nullopt;
    }
    // AusstehendeZahlen, for one, sets this flag, while Zahlenverteilung leaves it alone, which
    // keeps the page hidden at start-up.
    if (r.value.zeigtDiagrammseite) m_form.zeigeDiagrammSeite();
    return r.value;
}
