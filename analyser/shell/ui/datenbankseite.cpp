/*
 * Builds the database page from three group boxes: the draw with its end date, the statistics
 * buttons and the historical analysis. The push buttons pass through aus and start disabled, and
 * their pointers go into m_knoepfe, through which other code can reach them. The page connects no
 * signals and reads no draws itself; from the session it takes only the earliest end date.
 */
#include "analyser/shell/ui/datenbankseite.h"

#include "analyser/shell/tsitzung.h"
#include "analyser/shell/ui/formbau.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Formbau;

namespace {
// Both buttons of the analysis box carry this hint, as both start from the date chosen in the draw
// box.
const QString kAnalyseHinweis = QStringLiteral("Berechnung und Erfolg beginnend mit dem oben gewählten Datum");

// Disables the button and returns the same pointer, so that creating, disabling, storing and
// placing fit into one expression.
QPushButton* aus(QPushButton* b) {
    b->setEnabled(false);
    return b;
}
}  // namespace

// Builds the boxes from top to bottom. The controls have their group box as parent, which decides
// where they appear when the widget tree is walked.
DatenbankSeite::DatenbankSeite(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);

    auto* ziehung = new QGroupBox(QStringLiteral("Ziehung"), this);
    benennen(ziehung, QStringLiteral("ZiehungGroupBox"), QStringLiteral("Ziehung"), QString());
    auto* zg = new QGridLayout(ziehung);
    // Starts empty and in bold; the text is set later through m_text.
    m_text = label(ziehung, QStringLiteral("ZiehungLabel"), QString());
    QFont f = m_text->font();
    f.setBold(true);
    m_text->setFont(f);
    m_ende = new QDateEdit(ziehung);
    // The date field has no caption of its own and gets only a hint. Its spoken name comes from
    // the label "bis:" through the buddy set below.
    benennen(m_ende, QStringLiteral("DateTimePicker1"), QString(), Formbau::datumHinweis());
    m_ende->setCalendarPopup(true);
    m_ende->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Earlier dates cannot be chosen, and a current date before the minimum is raised to it.
    m_ende->setMinimumDate(TSitzung::ErstesEnddatum());
    // The assignment inside the call stores the button in m_knoepfe and hands the same pointer to
    // the grid. The ampersand in the caption makes D the shortcut letter and is not shown as a
    // character.
    zg->addWidget(m_knoepfe.aktualisieren = aus(button(ziehung, QStringLiteral("DatenbankAktualisierenButton"),
                             QStringLiteral("&Datenbank aktualisieren"))),
                  0, 0);
    // Label and date field share the grid cell in row 0, column 1. The stretch goes to the date
    // field, so the label keeps its natural width.
    auto* ende = new QHBoxLayout;
    auto* bis = label(ziehung, QStringLiteral("EndDatumLabel"), QStringLiteral("bis:"));
    bis->setBuddy(m_ende);
    ende->addWidget(bis);
    ende->addWidget(m_ende, 1);
    zg->addLayout(ende, 0, 1);
    zg->addWidget(m_knoepfe.bewertung = aus(button(ziehung, QStringLiteral("BewertungButton"), QStringLiteral("Bewerten"),
                             QStringLiteral("Bewertung des Tipps für die Ziehung des gewählten Datums"))),
                  0, 2);
    // Spans the three columns, so a long text does not widen the column of a single button.
    zg->addWidget(m_text, 1, 0, 1, 3);
    zg->addWidget(m_knoepfe.eingeben = aus(button(ziehung, QStringLiteral("EingebenButton"), QStringLiteral("Eingeben"),
                             QStringLiteral("manuelle eingaben der Ziehungsdaten."))),
                  2, 0);
    zg->addWidget(m_knoepfe.loeschen = aus(button(ziehung, QStringLiteral("ZiehungLoeschenButton"), QStringLiteral("Löschen"),
                             QStringLiteral("Löschen der aktuell angezeigten Ziehung"))),
                  2, 1);
    zg->addWidget(m_knoepfe.importieren = aus(button(ziehung, QStringLiteral("ImportierenButton"), QStringLiteral("Importieren"),
                             QStringLiteral("Ziehungen aus einer Textdatei (CSV) in die Datenbank übernehmen"))),
                  3, 0);
    zg->addWidget(m_knoepfe.exportieren = aus(button(ziehung, QStringLiteral("ExportierenButton"), QStringLiteral("Exportieren"),
                             QStringLiteral("Ziehungen der Datenbank in eine Textdatei (CSV) schreiben"))),
                  3, 1);
    v->addWidget(ziehung);

    auto* statistik = new QGroupBox(QStringLiteral("Statistik"), this);
    benennen(statistik, QStringLiteral("StatistikGroupBox"), QStringLiteral("Statistik"), QString());
    auto* sg = new QGridLayout(statistik);
    // Each entry holds object name, caption, hint and the Knoepfe field that receives the button.
    // The order of the entries is also the order on the screen, and an empty string means a button
    // without a hint.
    const Formbau::Knopfzeile<Knoepfe> knoepfe[] = {
        {"PaareSuchenButton", "Paare suchen", "Erzeugen der Grafik für die Paarbildung der Zahlen",
         &Knoepfe::paareSuchen},
        {"DreierSuchenButton", "Dreier suchen", "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen",
         &Knoepfe::dreierSuchen},
        {"ViererSuchenButton", "Vierer suchen", "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen",
         &Knoepfe::viererSuchen},
        {"AusstehendeButton2", "Ausstehende", "EErzeugt die Grafik für die Ausstehenden Zahlen",
         &Knoepfe::ausstehende},
        {"PrimzahlenButton", "Primzahlen pro Tipp", "", &Knoepfe::primzahlen},
        {"UngeradeButton", "Ungerade pro Tipp", "", &Knoepfe::ungerade},
        {"GeradeButton", "Gerade pro Tipp", "", &Knoepfe::gerade},
    };
    int i = 0;
    for (const auto& k : knoepfe) {
        auto* b = aus(button(statistik, QString::fromLatin1(k.name), QString::fromUtf8(k.caption),
                             QString::fromUtf8(k.hint)));
        // An entry may leave the target null; its button would then be shown but not be reachable
        // through m_knoepfe. The entries above all name one.
        if (k.ziel) m_knoepfe.*k.ziel = b;
        // Four buttons per row, filled from the left: index 5, UngeradeButton, gives row 1 and
        // column 1.
        sg->addWidget(b, i / 4, i % 4);
        ++i;
    }
    v->addWidget(statistik);

    auto* analyse = new QGroupBox(QStringLiteral("Historische Analyse"), this);
    benennen(analyse, QStringLiteral("AnalyseGroupBox"), QStringLiteral("Historische Analyse"), QString());
    auto* ag = new QVBoxLayout(analyse);
    auto* erklaerung1 = label(analyse, QStringLiteral("AnalyseParameterLabel"),
                              QStringLiteral("Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet"));
    // Without wrapping, the long sentence would set the minimum width of the whole page.
    erklaerung1->setWordWrap(true);
    ag->addWidget(erklaerung1);
    ag->addWidget(m_knoepfe.historischeAnalyse = aus(button(analyse, QStringLiteral("HistorischeAnalyseButton"),
                             QStringLiteral("Historische Analyse der Parameter beginnenden mit oben gewähltem Datum"),
                             kAnalyseHinweis)));
    // Not passed through aus, so this option can be set while the buttons are still disabled. Its
    // number 31 belongs to the same kind of numbering as the check boxes of the "Berechnung" page,
    // which does not use it.
    ag->addWidget(checkBox(analyse, 31, QStringLiteral("Neuberechnung  nur wenn ein 3er erzielt wurde")));
    auto* erklaerung2 = label(analyse, QStringLiteral("AnalyseVergleichLabel"),
                              QStringLiteral("War eine Ziehung schon einmal ein 5er oder 6er?"));
    ag->addWidget(erklaerung2);
    // Shares its hint with the button above but has its own caption and its own field, so the two
    // can be enabled separately.
    ag->addWidget(m_knoepfe.ziehungsvergleich = aus(button(analyse, QStringLiteral("ZiehungsvergleichButton"),
                             QStringLiteral("Historische Analyse beginnend mit dem oben gewähltem Datum"),
                             kAnalyseHinweis)));
    v->addWidget(analyse);
    // Takes up the spare height, so the three boxes stay together at the top.
    v->addStretch(1);
}
