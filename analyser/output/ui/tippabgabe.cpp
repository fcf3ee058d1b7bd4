/*
 * Takes the tips of the session from the button click to a started Pagorex. TippUebergabe settles
 * the super digit first, because the ticket number and the game flags are put into the session
 * before its tip set is taken for the tip file. PagorexScript then gets the path of that file,
 * finds the program, shows the chooser, saves its values, fills the template and starts the
 * program with the result. A missing program or a cancelled chooser ends the hand-off as a
 * success, so that TippUebergabe shows its error message only for a file that could not be read or
 * written.
 */
#include "analyser/output/ui/tippabgabe.h"

#include "analyser/output/tippuebergabe.h"
#include "analyser/output/uebergabewerte.h"
#include "analyser/output/ui/tippausgabe.h"
#include "analyser/output/ui/tvksform.h"
#include "analyser/shell/optionen.h"
#include "analyser/shell/teinstellungen.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/spracheladen.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/tstatistikbefehle.h"
#include "analyser/texte/meldung.h"
#include "analyser/tips/zufallsgenerator.h"
#include "common/dialogservice.h"
#include "common/registrykey.h"
#include "common/textfile.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QTabWidget>

using namespace TippUebergabeSchritte;

TippAbgabe::TippAbgabe(TForm1& form, TStatistikBefehle& statistik)
    : QObject(&form), m_form(form), m_statistik(statistik) {
    setObjectName(QStringLiteral("TippAbgabe"));
    zeigen = [](TVKSForm& dialog) { return dialog.exec(); };
    oeffnen = [](const QUrl& adresse) { QDesktopServices::openUrl(adresse); };
    QAbstractButton* knopf = form.lottotippSeite()->knoepfe().abgeben;
    knopf->setEnabled(true);
    connect(knopf, &QAbstractButton::clicked, this, &TippAbgabe::TippUebergabe);
}

QUrl TippAbgabe::Installationsadresse() {
    // A value of blanks alone counts as unset.
    const QString host = TEinstellungen::lesen(Schluessel::Installationsserver).trimmed();
    if (host.isEmpty()) return {};
    // A bare host gets https, while a value that already contains "://" keeps its own scheme.
    // setPath then replaces any path the setting carried.
    QUrl adresse(host.contains(QLatin1String("://")) ? host : QStringLiteral("https://") + host);
    adresse.setPath(QStringLiteral("/dateien/pagorexp.exe"));
    // A setting that yields no host ends as an empty QUrl, which installationAnbieten recognises
    // by isValid().
    return adresse.isValid() && !adresse.host().isEmpty() ? adresse : QUrl();
}

// The random source and both statistics are handed over as functions, so no statistic runs before
// SuperzahlWaehlen calls for it. They capture locals by reference and are valid only during this
// call.
std::optional<int> TippAbgabe::superzahlWaehlen() {
    TSitzung& sitzung = m_form.sitzung();
    const TUebergabeOptionen optionen = TUebergabeOptionen::aus(sitzung);
    // Copies the values of the digits 0 to 9 out of the result; a command without a result becomes
    // an empty optional.
    const auto statistik = [this](TStatistikArt art) -> std::optional<TZiffernwerte> {
        const auto ergebnis = m_statistik.ausfuehren(art);
        if (!ergebnis) return std::nullopt;
        TZiffernwerte werte{};
        for (int d = 0; d < 10; ++d) werte[d] = ergebnis->wert(d);
        return werte;
    };
    Zufallsgenerator zufall(sitzung.zufallszustand);
    return SuperzahlWaehlen(optionen.superzahlOption, optionen.superzahlenMeiden,
                            {[&zufall](int n) { return zufall.Random(n); },
                             [&] { return statistik(TStatistikArt::SuperzahlHaeufigkeit); },
                             [&] { return statistik(TStatistikArt::SuperzahlAusstehend); }});
}

void TippAbgabe::TippUebergabe() {
    TSitzung& sitzung = m_form.sitzung();
    // The folder name is appended directly, so `programmverzeichnis` has to end with a separator.
    const QString tippOrdner = sitzung.programmverzeichnis + QStringLiteral("Tipps");
    QDir().mkpath(tippOrdner);
    const QDate ziehung = NaechsteZiehung(sitzung.endDatum());

    // A statistic that cannot be read has named its error.
    const std::optional<int> superzahl = superzahlWaehlen();
    // Leaving here keeps the ticket number, the game flags and the tip file as they were.
    if (!superzahl) return;
    sitzung.setLosnummer(Losnummer(*superzahl));
    m_form.lottotippSeite()->losnummerLabel()->setText(Meldung(12) + QStringLiteral(": ") + sitzung.losnummer());
    m_form.seiten()->setCurrentWidget(m_form.lottotippSeite());

    // The session's values are the ones written at close, so they follow too.
    sitzung.set(Schluessel::Spiel77Ja, spieloptionen.spiel77 ? 1 : 0);
    sitzung.set(Schluessel::Super6Ja, spieloptionen.super6 ? 1 : 0);
    // Failures here are ignored: the hand-off goes on without them.
    (void)TEinstellungen::sofortSchreiben({{Schluessel::Spiel77Ja.name(), spieloptionen.spiel77},
                                           {Schluessel::Super6Ja.name(), spieloptionen.super6},
                                           {Schluessel::GlueckJa.name(), spieloptionen.gluecksspirale}});

    const QString tippdatei = tippOrdner + QLatin1Char('/') + Tippdateiname(ziehung);
    IoResult ergebnis = TippdateiSchreiben(tippdatei, sitzung.tippSatz());
    // The script names the tip file, so the file has to be complete before Pagorex is started.
    if (ergebnis) ergebnis = PagorexScript(tippdatei);
    if (!ergebnis) {
        // The file that failed and why: the template, the script or the tip file.
        DialogService::current().showMessage(QDir::toNativeSeparators(tippdatei) + QLatin1Char(' ') + Meldung(55) +
                                             QStringLiteral("\n\n") + ergebnis.error);
    }
}

IoResult TippAbgabe::PagorexScript(const QString& tippdatei) {
    const QString verzeichnis = m_form.sitzung().programmverzeichnis;
    QString lesefehler;
    const TUebergabeWerte gespeichert = UebergabeWerte::lesen(&lesefehler);
    // A password that cannot be opened is only reported; the chooser still appears and the player
    // can type it again.
    if (!lesefehler.isEmpty()) DialogService::current().showMessage(lesefehler);

    const PagorexStart::TFund fund = PagorexStart::Finden(gespeichert.pagorexOrdner,
                                                          QCoreApplication::applicationDirPath(),
                                                          qEnvironmentVariable("PATH"));
    // Checked before the chooser is shown, so nobody fills in values for a program that is not
    // there.
    if (fund.programm.isEmpty()) {
        installationAnbieten(fund.gesucht);
        return IoResult::success();
    }

    TVKSForm dialog(&m_form);
    SpracheNachziehen(&dialog);
    // Folder, server and values must be set before the dialog is shown: showing it lists the
    // templates and picks one only when no template is remembered.
    dialog.setScriptOrdner(verzeichnis + QStringLiteral("Script"));
    dialog.setSkriptServer(TEinstellungen::lesen(Schluessel::Skriptserver));
    dialog.setWerte(gespeichert);
    // Cancelling saves no values and writes no script; the tip file written before stays.
    if (zeigen(dialog) != QDialog::Accepted) return IoResult::success();

    const TUebergabeWerte werte = dialog.werte();
    const IoResult gesichert = UebergabeWerte::schreiben(werte);
    // Values that could not be saved do not stop the hand-off, which goes on with what was just
    // entered.
    if (!gesichert) DialogService::current().showMessage(gesichert.error);

    // Read only after the dialog has closed, and so after its check for a newer template has
    // ended.
    const IoValue<QString> vorlage = TextFile::readText(werte.skriptvorlage);
    if (!vorlage) return IoResult::failure(vorlage.error);
    const QString skript = verzeichnis + QStringLiteral("Tipps/") + SkriptDateiname(m_form.sitzung().heute());
    const IoResult geschrieben =
        TextFile::writeText(skript, SkriptFuellen(vorlage.value, m_form.sitzung().tippSatz(), spieloptionen,
                                                  QDir::toNativeSeparators(tippdatei)));
    if (!geschrieben) return geschrieben;

    const IoValue<qint64> gestartet = starten(PagorexStart::Aufruf(fund.programm, skript, werte));
    // Reported here and still returned as success, otherwise the caller would add a second message
    // that names the tip file.
    if (!gestartet) DialogService::current().showMessage(gestartet.error);
    return IoResult::success();
}

// A refusal ends without a further message. After a yes, the installer's address is opened if
// there is one; otherwise the player learns which places were searched.
void TippAbgabe::installationAnbieten(const QStringList& gesucht) {
    if (!DialogService::current().askYesNo(QStringLiteral("Valdrups Pagorex installieren?"),
                                           QStringLiteral("Pagorex jetzt installieren?"))) {
        return;
    }
    const QUrl adresse = Installationsadresse();
    if (adresse.isValid()) {
        oeffnen(adresse);
        return;
    }
    DialogService::current().showMessage(QStringLiteral("Pagorex wurde nicht gefunden. Gesucht in: %1")
                                             .arg(gesucht.join(QStringLiteral(", "))));
}
