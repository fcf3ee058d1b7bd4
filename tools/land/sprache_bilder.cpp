// Pictures of every page of the main window and of the number selection
// dialog in each language, to check that
// the translated texts fit:  tirelo7_sprache_bilder <folder> [number ...]
// Runs off screen on a copy of the delivered "land" folder, with default
// settings and an empty history.
#include "analyser/shell/ui/berechnungseite.h"
#include "analyser/texte/sprachen.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/shell/tsitzung.h"
#include "analyser/tips/zahlenpool.h"
#include "analyser/tips/ui/tippbearbeitung.h"
#include "analyser/tips/ui/zahlenlistenfenster.h"
#include "analyser/tips/ui/zahlenwahl.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Copies just the files lying directly in the source folder; subfolders are not entered.
// QFile::copy does not overwrite, so a file already present in the target stays as it is.
void kopieren(const QString& von, const QString& nach) {
    QDir().mkpath(nach);
    QDirIterator it(von, QDir::Files);
    while (it.hasNext()) {
        const QString datei = it.next();
        QFile::copy(datei, nach + QLatin1Char('/') + QFileInfo(datei).fileName());
    }
}

// A page without sub-pages goes through the inner loop once, so both kinds share the same grab.
// With code "en", page 2 gives "en_page2.png"; if page 2 is the one with sub-pages, its second
// gives "en_page2_1.png", since both indexes count from 0.
void seitenAufnehmen(TForm1& form, const QString& ziel, const QString& code) {
    QTabWidget* seiten = form.seiten();
    for (int i = 0; i < seiten->count(); ++i) {
        seiten->setCurrentIndex(i);
        QTabWidget* unter = seiten->widget(i) == form.berechnungSeite() ? form.berechnungSeite()->unterseiten() : nullptr;
        for (int j = 0; j < (unter ? unter->count() : 1); ++j) {
            if (unter) unter->setCurrentIndex(j);
            // Lets pending layout and repaint events from the page switch run before the picture
            // is taken.
            QApplication::processEvents();
            const QString name = unter ? QStringLiteral("%1/%2_page%3_%4.png").arg(ziel, code).arg(i).arg(j)
                                       : QStringLiteral("%1/%2_page%3.png").arg(ziel, code).arg(i);
            form.grab().save(name);
        }
    }
}

// The number selection dialog as the row edit button shows it (row 1 with
// a few numbers) and in list mode with a small pool.
void zahlenwahlAufnehmen(TForm1& form, const QString& ziel, const QString& code) {
    // Builds a callback that takes the place of running the dialog: it shows the dialog, saves the
    // picture and reports a cancel at once, so no user input is awaited. The file name is captured
    // by value because the callback outlives this call.
    const auto aufnehmen = [](const QString& name) {
        return [name](Zahlenwahl& d) {
            d.show();
            QApplication::processEvents();
            d.grab().save(name);
            return int(QDialog::Rejected);
        };
    };
    form.sitzung().setTippFelder(1, {QStringLiteral("3"), QStringLiteral("11"), QStringLiteral("17"),
                                     QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("41"),
                                     QStringLiteral("46")});
    auto* bearbeitung = form.findChild<TippBearbeitung*>();
    // Set anew for each language, before the dialog is asked for, so that the picture gets this
    // language's file name.
    bearbeitung->setDialogZeigen(aufnehmen(QStringLiteral("%1/%2_zahlenwahl.png").arg(ziel, code)));
    bearbeitung->TippEdit(1);
    ZahlenlistenFenster liste(form.sitzung(), &form);
    liste.setDialogZeigen(aufnehmen(QStringLiteral("%1/%2_zahlenliste.png").arg(ziel, code)));
    Zahlenpool pool;
    // The second argument cycles through 2, 3, 4, 1: number 1 gets 2, number 3 gets 4, number 4
    // gets 1.
    for (int n = 1; n <= 49; ++n) pool.hinzufuegen(n, 1 + n % 4);
    liste.Bearbeiten(pool);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the form so that the folder is deleted only after the form is gone.
    QTemporaryDir heim;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.path() + QStringLiteral("/config")));
    qputenv("TIRELO7_HOME", QFile::encodeName(heim.path() + QStringLiteral("/program")));
    QApplication app(argc, argv);
    const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tirelo7-sprachen");
    QDir().mkpath(ziel);
    kopieren(QCoreApplication::applicationDirPath() + QStringLiteral("/land"), heim.path() + QStringLiteral("/program/land"));
    // Opening for writing creates the empty history; the program folder exists by now because the
    // copy above made it as the parent of "land".
    QFile leer(heim.path() + QStringLiteral("/program/ZahlenTir7.dat"));
    leer.open(QIODevice::WriteOnly);
    leer.close();

    TForm1 form;
    verdrahten(form);
    form.show();
    QApplication::processEvents();
    QApplication::processEvents();
    QList<int> nummern;
    // Text that is not a number turns into 0.
    for (int i = 2; i < argc; ++i) nummern << QString::fromLatin1(argv[i]).toInt();
    if (nummern.isEmpty()) {
        for (const TSprache& s : Sprachen::inMenueReihenfolge()) nummern << s.nummer;
    }
    for (int nummer : nummern) {
        const TSprache* sprache = Sprachen::nachNummer(nummer);
        // A number without a language is passed over and the rest still run.
        if (!sprache) continue;
        // Switches the language through its action, on the same form for every language, so the
        // pictures that follow show the chosen one.
        form.findChild<QAction*>(sprache->objektName)->trigger();
        seitenAufnehmen(form, ziel, sprache->code);
        zahlenwahlAufnehmen(form, ziel, sprache->code);
    }
    return 0;
}
