#include "analyser/statistics/ui/tstatistikbefehle.h"

#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/gruppensuche.h"
#include "analyser/statistics/ui/tdiagramm.h"
#include "analyser/statistics/zahlenstatistik.h"
#include "common/dialogservice.h"
#include "common/hourglass.h"

#include <QAbstractButton>
#include <QChartView>
#include <QLabel>
#include <QMouseEvent>

namespace {
const QString kObjektname = QStringLiteral("TStatistikBefehle");
}

TStatistikBefehle::TStatistikBefehle(TForm1& form, Meldungsquelle meldung)
    : QObject(&form), m_form(form), m_meldung(std::move(meldung)) {
    setObjectName(kObjektname);
    m_diagramm = new TDiagramm(form.findChild<QChartView*>(QStringLiteral("Chart1")),
                               form.findChild<QLabel*>(QStringLiteral("DiagrammLabel")), this);
    using A = TStatistikArt;
    const std::pair<const char*, Befehl> befehle[] = {
        // The chart page.
        {"VerteilungButton", {A::Zahlenverteilung, false}},
        {"AusstehendeButton", {A::AusstehendeZahlen, false}},
        {"QSButton", {A::Quersummenverteilung, false}},
        {"ZweierButton", {A::Paare, false}},
        {"DreierButton", {A::Dreier, false}},
        {"ViererButton", {A::Vierer, false}},
        // The "Datenbank" page.
        {"PaareSuchenButton", {A::Paare, false}},
        {"DreierSuchenButton", {A::Dreier, false}},
        {"ViererSuchenButton", {A::Vierer, false}},
        {"AusstehendeButton2", {A::AusstehendeZahlen, false}},
        // "Statistisch".
        {"VerteilungPfeil", {A::Zahlenverteilung, true}},
        {"AusstehendePfeil", {A::AusstehendeZahlen, true}},
        {"PaarePfeil", {A::Paare, true}},
        {"DreierPfeil", {A::Dreier, true}},
        {"ViererPfeil", {A::Vierer, true}},
        // "Mathematisch".
        {"PaarePfeil2", {A::Paare, true}},
        {"PaareLinkLabel", {A::Paare, true}},
        {"DreierLinkLabel", {A::Dreier, true}},
        {"ViererLinkLabel", {A::Vierer, true}},
        {"QuersummeLinkLabel", {A::Quersummenverteilung, true}},
        {"QuersummePfeil", {A::Quersummenverteilung, true}},
    };
    for (const auto& [name, befehl] : befehle) verbinden(name, befehl);
    // Start-up ends with the number distribution; the chart page stays hidden.
    connect(&form, &TForm1::startBeendet, this, [this] { ausfuehren(TStatistikArt::Zahlenverteilung); });
}

TStatistikBefehle* TStatistikBefehle::von(const TForm1& form) {
    return form.findChild<TStatistikBefehle*>(kObjektname, Qt::FindDirectChildrenOnly);
}

void TStatistikBefehle::verbinden(const char* name, Befehl befehl) {
    QWidget* w = m_form.findChild<QWidget*>(QString::fromLatin1(name));
    if (!w) return;
    w->setEnabled(true);
    if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        connect(knopf, &QAbstractButton::clicked, this, [this, befehl] { starten(befehl); });
    } else {
        m_links.insert(w, befehl);
        w->installEventFilter(this);
    }
}

bool TStatistikBefehle::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonRelease && m_links.contains(objekt) &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        starten(m_links.value(objekt));
        return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TStatistikBefehle::starten(Befehl befehl) {
    if (befehl.seiteZuerst) m_form.zeigeDiagrammSeite();
    ausfuehren(befehl.art);
}

std::optional<TStatistikErgebnis> TStatistikBefehle::ausfuehren(TStatistikArt art) {
    IoValue<TStatistikErgebnis> r;
    {
        Hourglass sanduhr;
        const TZiehungsArchiv archiv = m_form.archiv();
        const TAuswertungszeitraum zeitraum{m_form.startDatum(), m_form.endDatum(),
                                            m_form.wochentagsfilter()};
        const TZahlenstatistik zahlen(archiv, zeitraum, m_meldung);
        const TGruppensuche gruppen(archiv, zeitraum, m_meldung);
        TAktuelleZiehung& aktuell = m_form.aktuelleZiehung();
        switch (art) {
            case TStatistikArt::Zahlenverteilung: r = zahlen.Zahlenverteilung(); break;
            case TStatistikArt::AusstehendeZahlen: r = zahlen.AusstehendeZahlen(); break;
            case TStatistikArt::Quersummenverteilung: r = zahlen.Quersummenverteilung(); break;
            case TStatistikArt::SuperzahlHaeufigkeit: r = zahlen.SuperzahlHaeufigkeit(); break;
            case TStatistikArt::SuperzahlAusstehend: r = zahlen.SuperzahlAusstehend(); break;
            case TStatistikArt::Paare: r = gruppen.Paare(aktuell); break;
            case TStatistikArt::Dreier: r = gruppen.Dreier(aktuell); break;
            case TStatistikArt::Vierer: r = gruppen.Vierer(aktuell); break;
        }
        if (r) m_diagramm->zeichnen(r.value);
    }
    if (!r) {
        DialogService::current().showMessage(r.error);
        return std::nullopt;
    }
    if (r.value.zeigtDiagrammseite) m_form.zeigeDiagrammSeite();
    return r.value;
}
