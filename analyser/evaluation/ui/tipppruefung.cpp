#include "analyser/evaluation/ui/tipppruefung.h"

#include "analyser/evaluation/komplettcheck.h"
#include "analyser/evaluation/tippsuche.h"
#include "analyser/evaluation/ziehungszeile.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/texte/meldung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/tips/ui/tippreihen.h"
#include "common/dialogservice.h"

#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QFile>
#include <QLabel>
#include <QSoundEffect>
#include <QUrl>

namespace {

// "Tipps in DB suchen" on the main window: the draw text without moving the
// end date, hit texts in the rows, the question per row at the threshold.
// The window shows what it holds only when it gets to paint, at a question
// or after the walk, so the draws in between go to the controls only then,
// each control set as the walk would have left it at that moment.
class SucheAmFenster : public TTippSucheAnsicht {
public:
    SucheAmFenster(TForm1& form, TippReihen& reihen) : m_form(form), m_reihen(reihen) {}

    void diagrammVorbereiten() override {
        m_form.diagrammSeite()->serie(1)->clear();
        m_form.diagrammSeite()->serie(1)->setVisible(true);
        m_form.diagrammSeite()->serie(2)->setVisible(false);
    }
    void ziehungGeprueft(const TZiehung& ziehung, const TTippSucheTreffer& treffer) override {
        if (m_offen) {
            m_vorige = m_treffer;
            m_mitVoriger = true;
        }
        m_ziehung = ziehung;
        m_treffer = treffer;
        m_offen = true;
    }
    bool weiter(const TZiehung& ziehung, int zeile) override {
        zeigen(zeile);
        const QString text = Meldung(6) + ziehung.tag().toString(QStringLiteral("dd.MM.yyyy")) +
                             QStringLiteral("   ") + Meldung(7);
        m_abgebrochen = !DialogService::current().askYesNo(text, Meldung(8));
        return !m_abgebrochen;
    }
    void diagrammNullbalken() override {
        auto* balken = new QBarSet(QString());
        for (int i = 0; i < 10; ++i) balken->append(0);
        m_form.diagrammSeite()->serie(1)->append(balken);
    }
    // After the walk, however it ended: the last draw as the walk left it.
    void abschliessen() {
        if (!m_abgebrochen) zeigen(TTippSatz::Zeilen);
    }

private:
    // The current draw with rows 1 to `bisZeile` matched against it; the rows
    // below still show the draw before.
    void zeigen(int bisZeile) {
        if (!m_offen) return;
        TSitzung& sitzung = m_form.sitzung();
        sitzung.setAktuelleZiehung({m_ziehung, sitzung.aktuelleZiehung().position});  // the position stays
        m_form.ZiehungstextZeigen(Ziehungszeile(m_ziehung, 2), Quersummentext(m_ziehung));
        for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
            if (r > bisZeile && !m_mitVoriger) break;
            TTreffer t;
            t.Anzahl = r <= bisZeile ? m_treffer[r - 1] : m_vorige[r - 1];
            sitzung.setTippErgebnis(r, trefferText(t), sitzung.tippSatz().zeile(r).quersumme);
            m_reihen.trefferFarbe(r, t.Anzahl >= 3);
        }
    }

    TForm1& m_form;
    TippReihen& m_reihen;
    TZiehung m_ziehung;
    TTippSucheTreffer m_treffer{};
    TTippSucheTreffer m_vorige{};
    bool m_offen = false;
    bool m_mitVoriger = false;
    bool m_abgebrochen = false;
};

}  // namespace

TippPruefung::TippPruefung(TForm1& form, TippReihen& reihen, QObject* parent)
    : QObject(parent), m_form(form), m_reihen(reihen) {
    QAbstractButton* knopf = m_form.lottotippSeite()->knoepfe().tippSuche;
    knopf->setEnabled(true);
    connect(knopf, &QAbstractButton::clicked, this, &TippPruefung::TippSuche);
}

int TippPruefung::Komplettcheck() {
    const TSitzung& sitzung = m_form.sitzung();
    const TSchein schein{sitzung.losnummer(), sitzung.spiel77Ja() == 1, sitzung.super6Ja() == 1, Meldung(12)};
    const TKomplettergebnis e = ::Komplettcheck(sitzung.tippSatz(), sitzung.aktuelleZiehung().ziehung,
                                                sitzung.PruefungAktiv, schein);
    m_zaehler = e.zaehler;
    if (!e.ausgefuehrt) return 0;
    for (int r = 1; r <= TTippSatz::Zeilen; ++r) {
        const TZeilenpruefung& z = e.zeilen[r - 1];
        if (z.geprueft) m_reihen.felderSchreiben(r, z.felder);
        m_reihen.markieren(r, z.markiert);
        m_reihen.ergebnisSchreiben(r, z.trefferText, z.quersumme);
        if (z.geprueft) m_reihen.trefferFarbe(r, z.rot);
        if (z.klang) klangSpielen();
    }
    if (e.losnummer) {
        QLabel* label = m_form.lottotippSeite()->losnummerLabel();
        label->setText(e.losnummer->text);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, e.losnummer->rot ? QColor(Qt::red) : QColor(Qt::black));
        label->setPalette(p);
        // A win on the ticket number is worth showing even though the label
        // is normally hidden.
        if (e.losnummer->rot) label->show();
    }
    return e.hoechste;
}

void TippPruefung::klangSpielen() {
    emit klangGestartet();
    const QString datei = m_form.sitzung().sounddatei();
    // A missing file or no audio device is no error: then there is no sound.
    if (!QFile::exists(datei)) return;
    if (!m_klang) {
        m_klang = new QSoundEffect(this);
        m_klang->setSource(QUrl::fromLocalFile(datei));
    }
    m_klang->stop();
    m_klang->play();
}

void TippPruefung::TippSuche() {
    const auto antwort = DialogService::current().inputBox(Meldung(4), Meldung(5), QStringLiteral("6"));
    if (!antwort) return;
    const auto schwelle = TippSucheSchwelle(*antwort);
    if (!schwelle) {
        DialogService::current().showMessage(
            QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(*antwort));
        return;
    }
    const TSitzung& sitzung = m_form.sitzung();
    const Wochentagsfilter tage = sitzung.wochentagsfilter();
    const TTippSuchbereich bereich{sitzung.startDatum(), sitzung.endDatum(), tage.samstag, tage.mittwoch,
                                   *schwelle};
    SucheAmFenster ansicht(m_form, m_reihen);
    const IoResult r = ::TippSuche(m_form.archiv(), sitzung.tippSatz(), bereich, ansicht);
    ansicht.abschliessen();
    if (!r) DialogService::current().showError(r.error);
}
