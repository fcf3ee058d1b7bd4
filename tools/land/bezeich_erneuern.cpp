// Writes "bezeich.txt" afresh from the analyser's windows as they are built
// (German design texts, default settings) and carries every translation file
// "bezeich.txt.<code>" over to it by window and component name. Entries new
// to the base file get the German texts in each translation and are listed,
// so they can be translated by hand.
//
//   tirelo7_bezeich <land folder>            rewrite the files
//   tirelo7_bezeich <land folder> --pruefen  only report what is out of date
#include "analyser/shell/ui/bezeichdatei.h"
#include "analyser/texte/bezeichnungen.h"
#include "analyser/app/sprachanbindung.h"
#include "analyser/output/ui/tippausgabe.h"
#include "analyser/texte/sprachen.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/app/verdrahtung.h"
#include "common/textfile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {
void ausgeben(const QString& zeile) { std::fprintf(stdout, "%s\n", zeile.toUtf8().constData()); }
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <land folder> [--pruefen]\n", argv[0]);
        return 2;
    }
    // Default settings and no history: the windows show their design texts.
    QTemporaryDir leer;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(leer.path()));
    qputenv("TIRELO7_HOME", QFile::encodeName(leer.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString land = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    const bool nurPruefen = argc > 2 && QByteArray(argv[2]) == "--pruefen";

    TForm1 form;
    const TBefehle befehle = verdrahten(form);
    const QList<QWidget*> fenster = Sprachfenster(form, befehle);

    const QString basisPfad = land + QStringLiteral("bezeich.txt");
    const auto alteZeilen = TextFile::readLines(basisPfad);
    const TBezeichnungen alt(alteZeilen ? alteZeilen.value : QStringList());
    const TBezeichnungen neu(Bezeichdatei::erzeugen(fenster));

    int fehler = 0;
    for (const QString& f : Bezeichdatei::pruefen(fenster, neu)) {
        ausgeben(QStringLiteral("window: ") + f);
        ++fehler;
    }
    if (nurPruefen) {
        for (const QString& f : Bezeichdatei::pruefen(fenster, alt)) {
            ausgeben(QStringLiteral("bezeich.txt: ") + f);
            ++fehler;
        }
    } else if (!TextFile::writeLines(basisPfad, neu.zeilen())) {
        ausgeben(QStringLiteral("cannot write ") + basisPfad);
        return 1;
    }
    ausgeben(QStringLiteral("%1 entries").arg(neu.anzahl()));

    for (const TSprache& sprache : Sprachen::inMenueReihenfolge()) {
        const QString pfad = basisPfad + QLatin1Char('.') + sprache.code;
        if (!QFileInfo::exists(pfad)) continue;
        const auto zeilen = TextFile::readLines(pfad);
        QStringList offen;
        const QStringList angeglichen =
            Bezeichdatei::uebersetzungAngleichen(alt, TUebersetzung(zeilen.value), neu, &offen);
        for (const QString& o : offen) ausgeben(sprache.code + QStringLiteral(": to translate: ") + o);
        if (nurPruefen) {
            if (angeglichen != zeilen.value) {
                ausgeben(sprache.code + QStringLiteral(": out of step with bezeich.txt"));
                ++fehler;
            }
        } else if (!TextFile::writeLines(pfad, angeglichen)) {
            ausgeben(QStringLiteral("cannot write ") + pfad);
            return 1;
        }
    }
    return fehler == 0 ? 0 : 1;
}
