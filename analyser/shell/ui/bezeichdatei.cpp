/*
 * Turns live windows into the lines of the base file, checks a base file against the windows, and
 * carries a translation over to a new base file. The first two walk the windows in the same way
 * through Komponenten::durchlaufen. The last works on loaded files alone and matches entries by
 * window and component name instead of position.
 */
#include "analyser/shell/ui/bezeichdatei.h"

#include "analyser/texte/bezeichnungen.h"
#include "analyser/shell/ui/komponenten.h"

#include <QHash>
#include <QSet>
#include <QWidget>

namespace {
// The slash keeps pairs apart that would be equal when simply joined, such as "ab" with "c" and
// "a" with "bc". The result is both hash key and text in messages.
QString schluessel(const QString& fenster, const QString& komponente) {
    return fenster + QLatin1Char('/') + komponente;
}
}  // namespace

namespace Bezeichdatei {

// Empty captions and hints still give a line, so the count of five per component holds: three
// components make 15 lines.
QStringList erzeugen(const QList<QWidget*>& fenster) {
    QStringList zeilen;
    for (QWidget* f : fenster) {
        for (const Komponente& k : Komponenten::durchlaufen(f)) {
            zeilen << k.fenster() << k.name() << k.caption() << k.hint()
                   << QString::number(k.zeichensatz());
        }
    }
    return zeilen;
}

// An empty result means that no difference was found. One search object serves all windows, asked
// in the order in which erzeugen writes.
QStringList pruefen(const QList<QWidget*>& fenster, const TBezeichnungen& basis) {
    QStringList fehler;
    TEintragssuche suche(basis);
    for (QWidget* f : fenster) {
        // Starts empty for each window in the list, so the same name may occur in two of them.
        QSet<QString> namen;
        for (const Komponente& k : Komponenten::durchlaufen(f)) {
            const QObject* eltern = k.objekt()->parent();
            // Describes the component for the messages, with the hint standing in for an empty
            // caption. The multi-argument arg replaces in one pass, so a percent sign inside a
            // caption does no harm.
            const QString wer = QStringLiteral("%1 %2 \"%3\" in %4 (inside %5 %6)")
                                    .arg(Komponente::artName(k.art()),
                                         k.objekt()->metaObject()->className(),
                                         k.caption().isEmpty() ? k.hint() : k.caption(),
                                         k.fenster().isEmpty() ? QStringLiteral("?") : k.fenster(),
                                         eltern ? eltern->metaObject()->className() : "nothing",
                                         eltern ? eltern->objectName() : QString());
            if (k.name().trimmed().isEmpty() || k.fenster().trimmed().isEmpty()) {
                fehler << QStringLiteral("no object name: %1").arg(wer);
                continue;
            }
            if (namen.contains(k.name())) {
                fehler << QStringLiteral("name used twice in its window: %1 (%2)").arg(k.name(), wer);
                continue;
            }
            namen.insert(k.name());
            const auto eintrag = suche.finde(k.fenster(), k.name());
            if (!eintrag) {
                fehler << QStringLiteral("no entry within reach in bezeich.txt: %1 (%2)")
                              .arg(schluessel(k.fenster(), k.name()), wer);
                continue;
            }
            // Caption and hint are tested independently, so one component can add two messages.
            if (k.hatCaption() && basis.caption(*eintrag) != k.caption()) {
                fehler << QStringLiteral("caption of %1 is \"%2\" in bezeich.txt, \"%3\" in the window")
                              .arg(schluessel(k.fenster(), k.name()), basis.caption(*eintrag),
                                   k.caption());
            }
            if (basis.hint(*eintrag) != k.hint()) {
                fehler << QStringLiteral("hint of %1 is \"%2\" in bezeich.txt, \"%3\" in the window")
                              .arg(schluessel(k.fenster(), k.name()), basis.hint(*eintrag), k.hint());
            }
        }
    }
    return fehler;
}

QStringList uebersetzungAngleichen(const TBezeichnungen& alt, const TUebersetzung& uebersetzung,
                                   const TBezeichnungen& neu, QStringList* neueEintraege) {
    // Key to the entry's position in the old base file.
    QHash<QString, int> bekannt;
    for (int k = 0; k < alt.anzahl(); ++k) {
        // Stops at the first entry without both lines, so the positions in bekannt can be
        // dereferenced below. Entries after it count as new.
        if (!uebersetzung.caption(k) || !uebersetzung.hint(k)) break;
        bekannt.insert(schluessel(alt.fenster(k), alt.komponente(k)), k);
    }
    QStringList zeilen;
    for (int k = 0; k < neu.anzahl(); ++k) {
        const QString name = schluessel(neu.fenster(k), neu.komponente(k));
        if (const auto it = bekannt.constFind(name); it != bekannt.constEnd()) {
            const int a = *it;
            zeilen << *uebersetzung.caption(a) << *uebersetzung.hint(a);
            // The old translation is kept, but a changed German text wants a look.
            if (neueEintraege && (alt.caption(a) != neu.caption(k) || alt.hint(a) != neu.hint(k))) {
                neueEintraege->append(name + QStringLiteral(" (German text changed)"));
            }
        } else {
            // Two lines are written in this case too, because a translation line belongs to its
            // entry by position.
            zeilen << neu.caption(k) << neu.hint(k);
            if (neueEintraege) neueEintraege->append(name);
        }
    }
    return zeilen;
}

}  // namespace Bezeichdatei
