// Starts the analyser's main window off screen in a throw-away program
// directory with fifteen years of draws and saves pictures to the folder
// given, so a change to a window can be looked at without a display: every
// page (and every sub-page of "Berechnung"), the draw entry dialog, the tip
// page after a check, and the window showing every chart, at design size and
// taller.
#include "analyser/app/verdrahtung.h"
#include "analyser/history/ui/loeingab.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/berechnungseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/statistics/ui/tstatistikbefehle.h"
#include "common/qtdialogservice.h"
#include "tests/support/fixtures.h"
#include "tests/support/historyfixtures.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

namespace {

void speichern(QWidget& w, const QString& datei) {
    QApplication::processEvents();
    if (!w.grab().save(datei)) qWarning("could not write %s", qPrintable(datei));
}

void seitenAblichten(TForm1& form, const QString& ziel) {
    QTabWidget* seiten = form.seiten();
    for (int i = 0; i < seiten->count(); ++i) {
        seiten->setCurrentIndex(i);
        if (seiten->widget(i) == form.berechnungSeite()) {
            QTabWidget* unter = form.berechnungSeite()->unterseiten();
            for (int j = 0; j < unter->count(); ++j) {
                unter->setCurrentIndex(j);
                speichern(form, QStringLiteral("%1/page%2_%3.png").arg(ziel).arg(i).arg(j));
            }
            continue;
        }
        speichern(form, QStringLiteral("%1/page%2.png").arg(ziel).arg(i));
    }
}

// The tip rows checked against the latest draw: a full hit, a locked row of
// three hits, a row of two and an incomplete row.
void pruefungAblichten(TForm1& form, const QString& ziel) {
    const TZiehung& ziehung = form.sitzung().aktuelleZiehung().ziehung;
    const auto zahl = [&ziehung](int i) { return QString::number(ziehung.Zahlen[i]); };
    const auto andere = [&ziehung](int von) {
        QStringList z;
        for (int n = von; z.size() < 5; ++n) {
            if (std::find(ziehung.Zahlen.begin(), ziehung.Zahlen.end(), n) == ziehung.Zahlen.end()) {
                z << QString::number(n);
            }
        }
        return z;
    };
    const QList<QStringList> reihen = {
        {zahl(0), zahl(1), zahl(2), zahl(3), zahl(4), zahl(5), zahl(6)},
        QStringList{zahl(0), zahl(1), zahl(2)} + andere(1).mid(0, 4),
        QStringList{zahl(3), zahl(4)} + andere(10),
        {zahl(0), zahl(5)},
    };
    LottotippSeite* seite = form.lottotippSeite();
    for (int r = 0; r < reihen.size(); ++r) {
        for (int p = 0; p < 7; ++p) seite->feld(r + 1, p + 1)->setText(reihen[r].value(p));
    }
    form.sitzung().setGesperrt(2, true);
    form.Komplettcheck();
    form.seiten()->setCurrentWidget(seite);
    speichern(form, ziel + QStringLiteral("/lottotipp_check.png"));
}

void diagrammeAblichten(TForm1& form, TStatistikBefehle& statistik, const QString& ziel) {
    const std::pair<TStatistikArt, const char*> bilder[] = {
        {TStatistikArt::Zahlenverteilung, "zahlenverteilung"},
        {TStatistikArt::AusstehendeZahlen, "ausstehende"},
        {TStatistikArt::Quersummenverteilung, "quersummen"},
        {TStatistikArt::SuperzahlHaeufigkeit, "superzahl"},
        {TStatistikArt::SuperzahlAusstehend, "superzahl-ausstehend"},
        {TStatistikArt::Paare, "paare"},
        {TStatistikArt::Dreier, "dreier"},
        {TStatistikArt::Vierer, "vierer"},
        {TStatistikArt::Primzahlen, "primzahlen"},
        {TStatistikArt::Ungerade, "ungerade"},
        {TStatistikArt::Gerade, "gerade"},
        {TStatistikArt::Tippverteilung, "tippverteilung"},
    };
    form.zeigeDiagrammSeite();
    for (const auto& [art, name] : bilder) {
        statistik.ausfuehren(art);
        speichern(form, ziel + QStringLiteral("/fenster-") + QLatin1String(name) + QStringLiteral(".png"));
    }
    // Taller: the window scales its fonts, the chart's follow.
    form.resize(TForm1::DesignBreite * 3 / 2, TForm1::DesignHoehe * 3 / 2);
    statistik.ausfuehren(TStatistikArt::Zahlenverteilung);
    speichern(form, ziel + QStringLiteral("/fenster-gross.png"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtDialogService dialoge;
    DialogService::install(&dialoge);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tirelo7-pages");
    QDir().mkpath(ziel);

    // The user's own settings and history stay untouched.
    TempEnvironment umgebung;
    // Fifteen years of draws from 28.05.2011 on.
    Fixtures::writeBytes(umgebung.path(QStringLiteral("ZahlenTir7.dat")),
                         Fixtures::randomHistory(QDate(2011, 5, 28), 1619));

    TForm1 form;
    const TBefehle befehle = verdrahten(form);
    form.resize(TForm1::DesignBreite, TForm1::DesignHoehe);
    if (argc > 3) form.resize(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt());
    form.show();
    QTimer::singleShot(300, [&] {
        seitenAblichten(form, ziel);
        LoEingab eingabe(&form);
        eingabe.show();
        speichern(eingabe, ziel + QStringLiteral("/loeingab.png"));
        eingabe.hide();
        pruefungAblichten(form, ziel);
        diagrammeAblichten(form, *befehle.statistik, ziel);
        app.quit();
    });
    return app.exec();
}
