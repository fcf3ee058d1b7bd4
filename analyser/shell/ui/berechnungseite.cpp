/*
 * Builds the generator's options as a tab widget of sub-pages, one builder call for each page.
 * Each builder appends its page to m_seiten and fills it with numbered check boxes and up-downs
 * from the Formbau helpers, so the order of the calls in the constructor fixes the tab indices. On
 * the way the builders store the chart arrows, the link labels and a few controls in members,
 * which the accessors of the class then hand out. Nothing is connected here: the page only
 * creates, names and lays out its controls.
 */
#include "analyser/shell/ui/berechnungseite.h"

#include "analyser/shell/ui/formbau.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Formbau;

namespace {

// Shared by the up-downs of the percent rows on the "Statistisch" page. Bezeichdatei::pruefen
// compares hints with the base file character for character, so a change to a text here needs the
// same change in its entries there.
const QString kProzentHinweis =
    QStringLiteral("Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen");
// Given to both the check box and the up-down of a row, so the two show the same hint.
const QString kVorZiehungHinweis = QStringLiteral("Übereinstimmung mit Zahlen aus vorhergehender Ziehung");
// Used by check boxes 28, 34 and 9, the ones that compare a tip with past draws.
const QString kHistorieHinweis = QStringLiteral(
    "Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus deer "
    "Diagrammübersicht");

// Appends a page and returns it for filling. addTab puts it behind the existing tabs, so its index
// equals the number of pages made before it. The caption serves as tab text and as accessible
// name.
QWidget* seite(QTabWidget* tabs, const QString& name, const QString& caption) {
    auto* w = new QWidget(tabs);
    w->setObjectName(name);
    w->setAccessibleName(caption);
    tabs->addTab(w, caption);
    return w;
}

// A caption label that wraps instead of widening the page.
QLabel* hinweisLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = label(parent, name, text);
    l->setWordWrap(true);
    return l;
}

// Only looks like a link: hand cursor and blue text, with no click handling of its own. The
// palette is copied, changed and set again because palette() gives read-only access. setColor
// without a colour group applies to all groups, so the text stays blue when the label is disabled.
QLabel* verweisLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* l = hinweisLabel(parent, name, text);
    l->setCursor(Qt::PointingHandCursor);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 160));
    l->setPalette(p);
    return l;
}

// A row of up to four controls. The caller creates them one statement each,
// from right to left: the language files list a row's controls in that order,
// and arguments of one call would be created in an order each compiler picks.
void zeile(QGridLayout* g, int row, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr,
           QWidget* d = nullptr) {
    // The position of an argument is its grid column. A null leaves that column empty instead of
    // moving the later controls up, which keeps the arrows in column 3 under one another even in
    // rows with fewer controls.
    g->addWidget(a, row, 0);
    if (b) g->addWidget(b, row, 1);
    if (c) g->addWidget(c, row, 2);
    if (d) g->addWidget(d, row, 3);
}

// Builds a framed set of radio buttons. gewaehlt is the zero-based index of the button checked at
// the start; an index outside the list leaves none checked.
QGroupBox* radioGruppe(QWidget* parent, const QString& name, const QString& caption,
                       const QStringList& items, int gewaehlt) {
    auto* box = new QGroupBox(caption, parent);
    benennen(box, name, caption, QString());
    auto* v = new QVBoxLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], box);
        // The index completes the name, so the first button of RadioGroup1 is "RadioGroup1Item0".
        // Inserting an item in the middle therefore renames the ones after it.
        r->setObjectName(QStringLiteral("%1Item%2").arg(name).arg(i));
        r->setAccessibleName(items[i]);
        // Radio buttons with the same parent exclude one another. As each group has its own box as
        // parent, a choice in one group leaves the other groups alone.
        r->setChecked(i == gewaehlt);
        v->addWidget(r);
    }
    return box;
}

}  // namespace

// The members that the builders fill are pointers into the widget tree. Qt's parent ownership
// deletes the controls together with the page, so nothing here is deleted by hand.
BerechnungSeite::BerechnungSeite(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    m_seiten = new QTabWidget(this);
    m_seiten->setObjectName(QStringLiteral("PageControl2"));
    v->addWidget(m_seiten);
    // The order of these calls gives the tab indices: Statistisch 0, Schein Optimierung 1,
    // Mathematisch 2, Superzahl 3, Allgemein 4, Super6 5 and Spiel 77 6. m_seiten must exist
    // before the first call.
    statistisch();
    scheinOptimierung();
    mathematisch();
    superzahl();
    allgemein();
    zusatzspiel(QStringLiteral("Super6Seite"), QStringLiteral("Super6"), 3);
    zusatzspiel(QStringLiteral("Spiel77Seite"), QStringLiteral("Spiel 77"), 4);
    // Hides Superzahl, Super6 and Spiel 77 by index, so a page inserted or moved above needs new
    // numbers here. Only the tabs disappear; the pages and their controls still exist, and the
    // indices of the other tabs do not change.
    for (int i : {3, 5, 6}) m_seiten->setTabVisible(i, false);
}

// Fills a grid of four columns: check box, up-down or second check box, percent sign, arrow. r is
// the next free row and is advanced by each row added, so rows can be inserted without
// renumbering.
QWidget* BerechnungSeite::statistisch() {
    auto* w = seite(m_seiten, QStringLiteral("StatistischSeite"), QStringLiteral("Statistisch"));
    auto* g = new QGridLayout(w);
    g->setColumnStretch(0, 1);
    int r = 0;
    g->addWidget(label(w, QStringLiteral("StatistikKopfLabel"),
                       QStringLiteral("Zahlen für die Tipps über Statistik bevorzugen")),
                 r++, 0, 1, 4);
    // One entry per percent row. box and updown count in separate series, which is why 14 can
    // stand for both in the second entry. pfeil and ziel belong together: ziel is a pointer to the
    // Verweise field that receives the arrow, and it is used only when pfeil is set.
    const struct {
        int box, updown;
        const char* caption;
        const char* pfeil;  // none when null
        const char* hint;
        QWidget* Verweise::*ziel;
    } anteile[] = {
        {2, 12, "Zahlen die besonders oft gezogen wurden bevorzugen", "VerteilungPfeil",
         "Verteilung der gezogenen Zahlen", &Verweise::verteilungPfeil},
        {14, 14, "Zahlen die besonders selten gezogen wurden bevorzugen", nullptr, nullptr, nullptr},
        {10, 13, "Zahlen die am längsten überfällig sind", "AusstehendePfeil",
         "EErzeugt die Grafik für die Ausstehenden Zahlen", &Verweise::ausstehendePfeil},
    };
    // Creates the controls from right to left, as zeile expects. The first entry makes
    // VerteilungPfeil, Prozent12Label, up-down 12 and then check box 2, which land in columns 3,
    // 2, 1 and 0.
    for (const auto& a : anteile) {
        QWidget* zuDiagramm = nullptr;
        if (a.pfeil) {
            // The member pointer selects the field, so the first entry sets
            // m_verweise.verteilungPfeil. Object names are plain ASCII, while captions and hints
            // may hold umlauts and are therefore decoded as UTF-8.
            zuDiagramm = m_verweise.*a.ziel = pfeil(w, QString::fromLatin1(a.pfeil), QString::fromUtf8(a.hint));
        }
        QLabel* prozent = label(w, QStringLiteral("Prozent%1Label").arg(a.updown), QStringLiteral("%"));
        QSpinBox* spin = upDown(w, a.updown, kProzentHinweis);
        QCheckBox* box = checkBox(w, a.box, QString::fromUtf8(a.caption));
        zeile(g, r++, box, spin, prozent, zuDiagramm);
    }
    g->addWidget(hinweisLabel(w, QStringLiteral("ProzentErklaerungLabel"),
                              QStringLiteral("Für die Tippberechnung werden die jeweils ersten x% verwendet. "
                                             "(z.B. bis 30% vom Maximum)")),
                 r++, 0, 1, 4);
    // Here the second number is another check box, "seltensten", and not an up-down. Numbers 12
    // and 13 thus appear in both tables of this page but mean different controls. Every entry has
    // an arrow, so the loop needs no test for null.
    const struct {
        int box, selten;
        const char* caption;
        const char* pfeil;
        const char* hint;
        QWidget* Verweise::*ziel;
    } gruppen[] = {
        {1, 11, "Zahlen mit einer häufigen Paarebildung bevorzugen", "PaarePfeil",
         "Erzeugen der Grafik für die Paarbildung der Zahlen", &Verweise::paarePfeil},
        {6, 12, "Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", "DreierPfeil",
         "Erzeugen der Grafik für die Bildung von Dreiergruppen der Zahlen", &Verweise::dreierPfeil},
        {7, 13, "Zahlen mit einer häufigen Viergruppenbildung bevorzugen", "ViererPfeil",
         "Erzeugen der Grafik für die Bildung von Viergruppen der Zahlen", &Verweise::viererPfeil},
    };
    for (const auto& gr : gruppen) {
        QWidget* zuDiagramm = m_verweise.*gr.ziel =
            pfeil(w, QString::fromLatin1(gr.pfeil), QString::fromUtf8(gr.hint));
        QCheckBox* selten = checkBox(w, gr.selten, QStringLiteral("seltensten"));
        QCheckBox* box = checkBox(w, gr.box, QString::fromUtf8(gr.caption));
        // Column 2 stays empty, because these rows have no percent sign; the arrow still lines up
        // with those of the rows above.
        zeile(g, r++, box, selten, nullptr, zuDiagramm);
    }
    zeile(g, r++, checkBox(w, 19, QStringLiteral("benachbarte Zahlen der letzten Ziehung bevorzugen")));
    g->addWidget(hinweisLabel(w, QStringLiteral("BenachteiligtLabel"),
                              QStringLiteral("Für höherer Quoten können verschiedene Zahlen  \"benachteiligt\" werden")),
                 r++, 0, 1, 4);
    g->addWidget(checkBox(w, 29, QStringLiteral("vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ")),
                 r++, 0, 1, 4);
    g->addWidget(checkBox(w, 30, QStringLiteral("Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im "
                                                "Tipp enthalten")),
                 r++, 0, 1, 4);
    g->addWidget(hinweisLabel(w, QStringLiteral("AllgemeinVerweisLabel"),
                              QStringLiteral("Unter \"Allgemein\" können Sie festlegen, dass nur diese Zahlen für "
                                             "die Tippberechnung verwendet werden")),
                 r++, 0, 1, 4);
    // r now points one past the last used row. Giving that empty row the stretch pushes the
    // content to the top instead of spreading it over the height.
    g->setRowStretch(r, 1);
    return w;
}

// Mixes two kinds of rows: simple pairs of check box and up-down in grid columns, and
// sentence-like rows with their own horizontal layout that span the three columns.
QWidget* BerechnungSeite::scheinOptimierung() {
    auto* w = seite(m_seiten, QStringLiteral("ScheinOptimierungSeite"), QStringLiteral("Schein Optimierung"));
    auto* g = new QGridLayout(w);
    g->setColumnStretch(0, 1);
    int r = 0;
    // The up-down is created in a statement of its own, before the check box in the call below,
    // which keeps the right-to-left order. The pointer is kept because the limits of this up-down
    // and number 9 are coupled elsewhere.
    m_maxUebereinstimmungen = upDown(w, 3);
    zeile(g, r++, checkBox(w, 3, QStringLiteral("maximale Übereinstimmungen mit anderen Tipps")),
          m_maxUebereinstimmungen);
    m_minUebereinstimmungen = upDown(w, 9);
    zeile(g, r++, checkBox(w, 24, QStringLiteral("minimale Übereinstimmungen mit anderen Tipps")),
          m_minUebereinstimmungen);
    g->addWidget(checkBox(w, 27, QStringLiteral("Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden")),
                 r++, 0, 1, 3);
    // The numbers do not run on: the third row pairs check box 23 with up-down 11. The space at
    // the end of each caption belongs to the text, since the check against the base file does not
    // trim.
    const struct {
        int box, updown;
        const char* caption;
    } vorZiehungen[] = {
        {4, 4, "maximal zugelassene Anzahl von Zahlen der letzten Ziehung "},
        {5, 5, "maximal zugelassene Anzahl von Zahlen der vorletzten Ziehung "},
        {23, 11, "maximal zugelassene Anzahl von Zahlen der vorvorletzten Ziehung "},
    };
    for (const auto& v : vorZiehungen) {
        QSpinBox* spin = upDown(w, v.updown, kVorZiehungHinweis);
        zeile(g, r++, checkBox(w, v.box, QString::fromUtf8(v.caption), kVorZiehungHinweis), spin);
    }

    const QString xHinweis = QStringLiteral("Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen");
    const QString nHinweis = QStringLiteral("Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen");
    // box is the check box, x the up-down for the matches and n the one for the number of draws.
    // The first entry reads on screen as "Tipp ergibt keine [17] Richtigen in den letzten [18]
    // Ziehungen", with the up-down numbers in brackets.
    const struct {
        int box, x, n;
        const char* caption;
    } keine[] = {{28, 17, 18, "Tipp ergibt keine"}, {34, 20, 21, "Tipp ergibt keine "}};
    // Each row gets its own widget, so that its controls follow one another like a sentence and
    // ignore the column widths of the grid. They are created from left to right here, one
    // statement each. The labels take the box number into their names, such as RichtigenLabel28,
    // so that the two rows do not share a name.
    for (const auto& k : keine) {
        auto* zeileW = new QWidget(w);
        auto* h = new QHBoxLayout(zeileW);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(checkBox(zeileW, k.box, QString::fromUtf8(k.caption), kHistorieHinweis));
        h->addWidget(upDown(zeileW, k.x, xHinweis));
        h->addWidget(label(zeileW, QStringLiteral("RichtigenLabel%1").arg(k.box),
                           QStringLiteral("Richtigen in den letzten")));
        h->addWidget(upDown(zeileW, k.n, nHinweis));
        h->addWidget(label(zeileW, QStringLiteral("ZiehungenLabel%1").arg(k.box), QStringLiteral("Ziehungen")));
        h->addStretch(1);
        g->addWidget(zeileW, r++, 0, 1, 3);
    }
    // The same kind of row with a single up-down. Its label follows the naming pattern of the loop
    // with box number 9.
    auto* x3Zeile = new QWidget(w);
    auto* h = new QHBoxLayout(x3Zeile);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(checkBox(x3Zeile, 9, QStringLiteral("Tipp enspricht noch keiner Ziehung der Datenbank nit "),
                          kHistorieHinweis));
    h->addWidget(upDown(x3Zeile, 6,
                        QStringLiteral("Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden")));
    h->addWidget(label(x3Zeile, QStringLiteral("RichtigenLabel9"), QStringLiteral("Richtigen")));
    h->addStretch(1);
    g->addWidget(x3Zeile, r++, 0, 1, 3);

    // Kept for its stored value; the page does not show it.
    auto* box35 = checkBox(w, 35, QStringLiteral("CheckBox35"));
    // The explicit hide is needed, because a child widget otherwise appears together with its
    // parent. The box is in no layout and would then lie over the top left corner of the page.
    box35->hide();
    g->setRowStretch(r, 1);
    return w;
}

// Rows come from zeile or from horizontal layouts set into the grid. Those layouts have no widget
// of their own, so their controls are direct children of the page.
QWidget* BerechnungSeite::mathematisch() {
    auto* w = seite(m_seiten, QStringLiteral("MathematischSeite"), QStringLiteral("Mathematisch"));
    auto* g = new QGridLayout(w);
    g->setColumnStretch(0, 1);
    int r = 0;
    // A second arrow with the same hint as PaarePfeil on the "Statistisch" page. It needs its own
    // object name and its own Verweise field, as both exist at once.
    m_verweise.paarePfeil2 =
        pfeil(w, QStringLiteral("PaarePfeil2"), QStringLiteral("Erzeugen der Grafik für die Paarbildung der Zahlen"));
    m_paarErzwingen = checkBox(w, 8, QStringLiteral("eine Paarbildung pro Tipp erzwingen"));
    zeile(g, r++, m_paarErzwingen, nullptr, nullptr,
          m_verweise.paarePfeil2);
    g->addWidget(m_verweise.paareLink = verweisLabel(w, QStringLiteral("PaareLinkLabel"),
                              QStringLiteral("Paare entstehen meist automatisch, aber hier können Sie auch erzwungen werden.")),
                 r++, 0, 1, 4);
    zeile(g, r++, checkBox(w, 18, QStringLiteral("keine Dreier , Vierer... Paare")));
    // Two link labels that read as one sentence but are separate fields in Verweise. The second
    // takes the stretch and wraps within the rest of the row. The layout is created without a
    // parent and passes to the grid with addLayout.
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(m_verweise.dreierLink = verweisLabel(w, QStringLiteral("DreierLinkLabel"), QStringLiteral("Dreier, ")));
    gruppen->addWidget(m_verweise.viererLink = verweisLabel(w, QStringLiteral("ViererLinkLabel"),
                                    QStringLiteral("Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, "
                                                   "können hier ganz verhindert werden")),
                       1);
    g->addLayout(gruppen, r++, 0, 1, 4);

    // Reads as a range: up-down 1 is the lower bound of the digit sum, up-down 2 the upper one.
    auto* qsZeile = new QHBoxLayout;
    qsZeile->addWidget(label(w, QStringLiteral("QuersummeVonLabel"), QStringLiteral("Quersummen von")));
    qsZeile->addWidget(upDown(w, 1));
    qsZeile->addWidget(label(w, QStringLiteral("QuersummeBisLabel"), QStringLiteral("bis")));
    qsZeile->addWidget(upDown(w, 2));
    qsZeile->addWidget(label(w, QStringLiteral("QuersummeZulassenLabel"), QStringLiteral("im Tipp zulassen")));
    qsZeile->addStretch(1);
    g->addLayout(qsZeile, r++, 0, 1, 4);
    m_verweise.quersummePfeil = pfeil(w, QStringLiteral("QuersummePfeil"), QStringLiteral("Quersummenverteilung"));
    m_verweise.quersummeLink = verweisLabel(
        w, QStringLiteral("QuersummeLinkLabel"),
        QStringLiteral("Die Quersummerverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  "));
    zeile(g, r++, m_verweise.quersummeLink, nullptr, nullptr, m_verweise.quersummePfeil);

    // Rows with a minimum count, each with an arrow. The up-downs are 10, 15 and 16; only the last
    // two are also kept in members.
    const struct {
        int box, updown;
        const char* caption;
        const char* pfeil;
        const char* hint;
        QWidget* Verweise::*ziel;
    } minima[] = {
        {22, 10, "mindest Anzahl von Primzahlen in jedem Tipp", "PrimzahlenPfeil",
         "Diagramm der Primzahlen pro Tipp", &Verweise::primzahlenPfeil},
        {25, 15, "mindest Anzahl von geraden Zahlen in jedem Tipp", "GeradePfeil",
         "Diagramm der geraden Zahlen pro Tipp", &Verweise::geradePfeil},
        {26, 16, "mindest Anzahl ungeraden Zahlen in jedem Tipp", "UngeradePfeil",
         "Diagramm der ungeraden Zahlen pro Tipp", &Verweise::ungeradePfeil},
    };
    for (const auto& m : minima) {
        QToolButton* zuDiagramm = pfeil(w, QString::fromLatin1(m.pfeil), QString::fromUtf8(m.hint));
        m_verweise.*m.ziel = zuDiagramm;
        QSpinBox* spin = upDown(w, m.updown);
        QCheckBox* box = checkBox(w, m.box, QString::fromUtf8(m.caption));
        // Picks the two coupled up-downs by their table number. If 15 or 16 changes in the table,
        // these tests must change too, or mindestGerade() and mindestUngerade() return null.
        if (m.updown == 15) m_mindestGerade = spin;
        if (m.updown == 16) m_mindestUngerade = spin;
        zeile(g, r++, box, spin, nullptr, zuDiagramm);
    }
    g->setRowStretch(r, 1);
    return w;
}

// The tab of this page is hidden by the constructor, yet its groups and controls are built like
// the others and start with the choices given here.
QWidget* BerechnungSeite::superzahl() {
    auto* w = seite(m_seiten, QStringLiteral("SuperzahlSeite"), QStringLiteral("Superzahl"));
    auto* v = new QVBoxLayout(w);
    v->addWidget(radioGruppe(w, QStringLiteral("RadioGroup1"), QStringLiteral("Superzahl Option"),
                             {QStringLiteral("einfach per Zufall bestimmen"),
                              QStringLiteral("die am seltensten gezogen Superzahl verwenden"),
                              QStringLiteral("die am längsten ausstehende Superzahl verwenden")},
                             0));
    auto* h = new QHBoxLayout;
    h->addWidget(checkBox(w, 33, QStringLiteral("Superzahlen der letzten Ziehungen nicht verwenden")));
    h->addWidget(upDown(w, 19));
    h->addStretch(1);
    v->addLayout(h);
    // Starts with index 3, which is "letzten 5 Stellen der Losnummer nie gezogen"; index 0 is the
    // random choice. Inserting an option before it shifts the default.
    v->addWidget(radioGruppe(w, QStringLiteral("RadioGroup2"), QStringLiteral("Super6 und Spiel77 Option"),
                             {QStringLiteral("einfach per Zufall bestimmen"),
                              QStringLiteral("Losnummer noch nie gezogen"),
                              QStringLiteral("letzten 6 Stellen der Losnummer nie gezogen"),
                              QStringLiteral("letzten 5 Stellen der Losnummer nie gezogen"),
                              QStringLiteral("letzten 4 Stellen der Losnummer nie gezogen")},
                             3));
    v->addStretch(1);
    return w;
}

// A plain column of controls, without the grid of the other option pages.
QWidget* BerechnungSeite::allgemein() {
    auto* w = seite(m_seiten, QStringLiteral("AllgemeinSeite"), QStringLiteral("Allgemein"));
    auto* v = new QVBoxLayout(w);
    auto* kopf = label(w, QStringLiteral("AllgemeinKopfLabel"), QStringLiteral("Allgemeine Berechnungsoptionen"));
    QFont f = kopf->font();
    f.setBold(true);
    kopf->setFont(f);
    v->addWidget(kopf);
    // Reads as "Max. Berechnungsläufe [7] Tausend", so the number shown counts thousands of runs.
    auto* h = new QHBoxLayout;
    h->addWidget(label(w, QStringLiteral("LaeufeLabel"), QStringLiteral("Max. Berechnungsläufe")));
    auto* laeufe = upDown(w, 7);
    laeufe->setMinimumWidth(80);
    h->addWidget(laeufe);
    h->addWidget(label(w, QStringLiteral("TausendLabel"), QStringLiteral("Tausend")));
    h->addStretch(1);
    v->addLayout(h);
    v->addWidget(hinweisLabel(w, QStringLiteral("LaeufeHinweisLabel"),
                              QStringLiteral("Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                                             "Einstellungen nicht alle Reihen berechnet werden konnten. ")));
    // The option that AllgemeinVerweisLabel on the "Statistisch" page points to; the two texts
    // should stay in step.
    v->addWidget(checkBox(w, 15, QStringLiteral("für den Tipp nur bevorzugte Zahlen verwenden!")));
    v->addWidget(checkBox(w, 20, QStringLiteral("Liste für Zahlenreihengenerierung anzeigen / bearbeiten")));
    v->addStretch(1);
    return w;
}

// Builds both extra-game pages. gruppe completes the object name of the radio group and continues
// after RadioGroup1 and RadioGroup2 of the "Superzahl" page, so it must not repeat a number in
// use. The caption serves as tab text and as title of the group.
QWidget* BerechnungSeite::zusatzspiel(const QString& name, const QString& caption, int gruppe) {
    auto* w = seite(m_seiten, name, caption);
    auto* v = new QVBoxLayout(w);
    v->addWidget(radioGruppe(w, QStringLiteral("RadioGroup%1").arg(gruppe), caption,
                             {QStringLiteral("wie oft"), QStringLiteral("ausstehend")}, 0));
    v->addStretch(1);
    return w;
}
