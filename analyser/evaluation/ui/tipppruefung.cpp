#include "analyser/evaluation/ui/tipppruefung.h"

#include "analyser/evaluation/bewertungzumdatum.h"
#include "analyser/evaluation/komplettcheck.h"
#include "analyser/evaluation/tippsuche.h"
#include "analyser/evaluation/ziehungszeile.h"
#include "analyser/shell/ui/datenbankseite.h"
#include "analyser/shell/ui/diagrammseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/texte/meldung.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/tips/ui/tippreihen.h"
#include "common/dialogservice.h"

#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSoundEffect>
#include <QUrl>

namespace {

// "Tipps in DB suchen" on the main window: the draw text without moving the
// end date, hit texts in the rows, the question per row at the threshold.
class SucheAmFenster : public TTippSucheAnsicht {
public:
    SucheAmFenster(TForm1& form, TippReihen& reihen) : m_form(form), m_reihen(reihen) {}

    void diagrammVorbereiten() override {
        m_form.diagrammSeite()->serie(1)->clear();
        m_form.diagrammSeite()->serie(1)->setVisible(true);
        m_form.diagrammSeite()->serie(2)->setVisible(false);
    }
    void ziehungZeigen(const TZiehung& ziehung, const QString& ziehungstext,
                       const QString& quersumme) override {
        m_form.aktuelleZiehung().ziehung = ziehung;  // the position stays
        m_form.datenbankSeite()->ziehungstext()->setText(ziehungstext);
        if (auto* leiste = m_form.findChild<QLabel*>(QStringLiteral("ZiehungsleisteLabel"))) {
            leiste->setText(ziehungstext);
        }
        if (auto* qs = m_form.findChild<QLabel*>(QStringLiteral("QSLabel"))) qs->setText(quersumme);
    }
    void trefferZeigen(int zeile, const QString& text, bool rot) override {
        m_reihen.seite()->trefferFeld(zeile)->setText(text);
        m_reihen.trefferFarbe(zeile, rot);
    }
    bool weiter(const TZiehung& ziehung, int) override {
        const QString text = Meldung(6) + ziehung.tag().toString(QStringLiteral("dd.MM.yyyy")) +
                             QStringLiteral("   ") + Meldung(7);
        return DialogService::current().askYesNo(text, Meldung(8));
    }
    void diagrammNullbalken() override {
        auto* balken = new QBarSet(QString());
        for (int i = 0; i < 10; ++i) balken->append(0);
        m_form.diagrammSeite()->serie(1)->append(balken);
    }

private:
    TForm1& m_form;
    TippReihen& m_reihen;
};

}  // namespace

TippPruefung::TippPruefung(TForm1& form, TippReihen& reihen, QObject* parent)
    : QObject(parent), m_form(form), m_reihen(reihen) {
    if (auto* knopf = m_form.findChild<QAbstractButton*>(QStringLiteral("TippSucheButton"))) {
        knopf->setEnabled(true);
        connect(knopf, &QAbstractButton::clicked, this, &TippPruefung::TippSuche);
    }
}

int TippPruefung::Komplettcheck() {
    const TEinstellungenZustand& zustand = m_form.zustand();
    const TSchein schein{zustand.losnummer, zustand.spiel77Ja == 1, zustand.super6Ja == 1, Meldung(12)};
    const TKomplettergebnis e = ::Komplettcheck(m_reihen.lesen(), m_form.aktuelleZiehung().ziehung,
                                                m_form.PruefungAktiv, schein);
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
        if (auto* label = m_form.findChild<QLabel*>(QStringLiteral("LosnummerLabel"))) {
            label->setText(e.losnummer->text);
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, e.losnummer->rot ? QColor(Qt::red) : QColor(Qt::black));
            label->setPalette(p);
            // A win on the ticket number is worth showing even though the
            // label is normally hidden.
            if (e.losnummer->rot) label->show();
        }
    }
    return e.hoechste;
}

void TippPruefung::klangSpielen() {
    emit klangGestartet();
    const QString datei = m_form.sounddatei();
    // A missing file or no audio device is no error: then there is no sound.
    if (!QFile::exists(datei)) return;
    if (!m_klang) {
        m_klang = new QSoundEffect(this);
        m_klang->setSource(QUrl::fromLocalFile(datei));
    }
    m_klang->stop();
    m_klang->play();
}

void TippPruefung::BewertungZumDatum(const QDate& tag) {
    TZiehungsArchiv archiv = m_form.archiv();
    const auto b = ::BewertungZumDatum(archiv, tag);
    if (!b) {
        DialogService::current().showMessage(b.error);
        return;
    }
    if (b.value.status == TBewertung::Status::DateiFehlte) {
        DialogService::current().showMessage(KeineZiehungsdatenText);
        if (!b.value.anlegeFehler.isEmpty()) DialogService::current().showMessage(b.value.anlegeFehler);
        return;
    }
    if (b.value.status == TBewertung::Status::Gefunden) {
        m_form.aktuelleZiehung() = {b.value.fund.ziehung, b.value.fund.position};
        m_form.ZiehungAnzeigen(b.value.fund.ziehung, b.value.blankeNachDatum);
    } else {
        // An empty history keeps the current draw and its text, but the date
        // field and the draw bar still follow it, as after any evaluation.
        const QDate gezeigt = m_form.aktuelleZiehung().ziehung.tag();
        QDateEdit* ende = m_form.datenbankSeite()->endDatum();
        if (gezeigt >= ende->minimumDate() && gezeigt <= ende->maximumDate()) ende->setDate(gezeigt);
        if (auto* leiste = m_form.findChild<QLabel*>(QStringLiteral("ZiehungsleisteLabel"))) {
            leiste->setText(m_form.datenbankSeite()->ziehungstext()->text());
        }
    }
    Komplettcheck();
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
    const Wochentagsfilter tage = m_form.wochentagsfilter();
    const TTippSuchbereich bereich{m_form.startDatum(), m_form.endDatum(), tage.samstag, tage.mittwoch,
                                   *schwelle};
    SucheAmFenster ansicht(m_form, m_reihen);
    const IoResult r = ::TippSuche(m_form.archiv(), m_reihen.lesen(), bereich, ansicht);
    if (!r) DialogService::current().showMessage(r.error);
}
