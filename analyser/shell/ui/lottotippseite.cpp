/*
 * Builds a page for twelve rows of lottery numbers: a bar for stepping through draws on top, the
 * rows below it on the left, the commands on the right. The constructor runs the three build
 * methods once, and they fill the member arrays and the button struct that the getters read later.
 * Those pointers own nothing; Qt's parent chain deletes the controls. Rows and positions count
 * from 1 for callers and from 0 in the arrays. The row edit buttons and the commands on the right
 * start disabled, and nothing here enables them again.
 */
#include "analyser/shell/ui/lottotippseite.h"

#include "analyser/shell/ui/accessiblenames.h"
#include "analyser/shell/ui/formbau.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// First field number of each row; the rows are not numbered contiguously.
constexpr int kErstesFeld[LottotippSeite::Reihen] = {1, 8, 15, 22, 29, 42, 49, 57, 64, 71, 94, 101};

const QString kReihenHinweis = QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");
const QString kEditHinweis = QStringLiteral(
    "Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per Zufallsgenerator erzeugen wollen");

// NoFocus keeps the Tab key on the fields a user can fill. Read-only blocks typing only, so code
// can still put a result in with setText(). The fixed width keeps the column even whatever the
// text.
QLineEdit* ergebnisFeld(QWidget* parent, const QString& name, int breite) {
    auto* e = Formbau::edit(parent, name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignCenter);
    e->setFixedWidth(breite);
    return e;
}

}  // namespace

LottotippSeite::LottotippSeite(QWidget* parent) : QWidget(parent) {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(6, 6, 6, 6);
    haupt->setSpacing(6);
    haupt->addWidget(baueZiehungsleiste());
    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(10);
    // Stretch 0 against 1 gives the spare width to the commands, and AlignTop keeps the rows
    // together at the top instead of spreading them over a tall window.
    mitte->addWidget(baueTippreihen(), 0, Qt::AlignTop);
    mitte->addWidget(baueBefehle(), 1);
    haupt->addLayout(mitte, 1);
}

// The row must be 1 to 12, as the table is read without a check. The seven names count on from the
// row's first number: row 5 gives Edit29 to Edit35, while row 6 gives Edit42 to Edit48.
// baueTippreihen() names its fields from this list, so names and controls stay in step.
QStringList LottotippSeite::feldnamen(int reihe) {
    QStringList namen;
    for (int p = 0; p < 7; ++p) namen << QStringLiteral("Edit%1").arg(kErstesFeld[reihe - 1] + p);
    return namen;
}

// Gives 12 * 7 = 84 names, row by row, so position p of row r stands at index (r - 1) * 7 + p - 1.
// Row 2, position 3 is index 9, which is Edit10.
QStringList LottotippSeite::alleFeldnamen() {
    QStringList namen;
    for (int r = 1; r <= Reihen; ++r) namen << feldnamen(r);
    return namen;
}

// These getters subtract 1 without a range check, so rows must be 1 to 12 and positions 1 to 7.
// For example, feld(6, 3) reads m_felder[5][2], the field named Edit44.
QLineEdit* LottotippSeite::feld(int reihe, int position) const { return m_felder[reihe - 1][position - 1]; }
QLineEdit* LottotippSeite::trefferFeld(int reihe) const { return m_treffer[reihe - 1]; }
QLineEdit* LottotippSeite::quersummenFeld(int reihe) const { return m_quersumme[reihe - 1]; }
QLabel* LottotippSeite::reihenLabel(int reihe) const { return m_labels[reihe - 1]; }
QAbstractButton* LottotippSeite::editKnopf(int reihe) const { return m_editKnoepfe[reihe - 1]; }

QWidget* LottotippSeite::baueZiehungsleiste() {
    auto* leiste = new QFrame(this);
    leiste->setObjectName(QStringLiteral("ZiehungsleistePanel"));
    leiste->setFrameShape(QFrame::StyledPanel);
    auto* l = new QHBoxLayout(leiste);
    l->setContentsMargins(4, 2, 4, 2);

    auto* update = Formbau::speedButton(leiste, QStringLiteral("UpdateButton"), QStringLiteral("⟳"),
                                        QStringLiteral("Datenbank aktualisieren"));
    update->setEnabled(false);  // until the history update is wired
    auto* stopp = Formbau::speedButton(leiste, QStringLiteral("StoppButton"), QStringLiteral("■"),
                                       QStringLiteral("Stoppt das Einlesen"));
    // An explicitly hidden child stays hidden when the page is shown, and it takes no room in the
    // layout. The button appears only once its own visibility is changed through knoepfe().stopp.
    stopp->hide();
    auto* vorige = Formbau::speedButton(leiste, QStringLiteral("VorigeButton"), QStringLiteral("◀"),
                                        QStringLiteral("vorhergehende Ziehung anzeigen"));
    auto* text = Formbau::label(leiste, QStringLiteral("ZiehungsleisteLabel"), QString());
    text->setMinimumWidth(230);
    text->setAlignment(Qt::AlignCenter);
    // Bold is set on a copy of the label's own font, so that family and size stay as they are.
    QFont f = text->font();
    f.setBold(true);
    text->setFont(f);
    auto* naechste = Formbau::speedButton(leiste, QStringLiteral("NaechsteButton"), QStringLiteral("▶"),
                                          QStringLiteral("nächste Ziehung anzeigen"));
    auto* qs = Formbau::label(leiste, QStringLiteral("QSLabel"), QStringLiteral("QS: "));
    qs->setMinimumWidth(60);
    auto* los = Formbau::label(leiste, QStringLiteral("LosnummerLabel"), QStringLiteral("Losnr."));
    los->hide();
    m_knoepfe.aktualisieren = update;
    m_knoepfe.stopp = stopp;
    m_knoepfe.vorige = vorige;
    m_knoepfe.naechste = naechste;
    m_ziehungsleiste = text;
    m_qs = qs;
    m_losnummer = los;
    // Both boxes are checked and then hidden. They remain children of the page, so a
    // findChildren() search such as the one in SitzungsBindung::fensterBinden() still reaches
    // them.
    auto* sa = Formbau::checkBox(leiste, 16, QStringLiteral("Samstag Ziehungen"));
    auto* mi = Formbau::checkBox(leiste, 17, QStringLiteral("Mittwoch Ziehungen"));
    sa->setChecked(true);
    mi->setChecked(true);
    sa->hide();
    mi->hide();

    l->addWidget(update);
    l->addWidget(stopp);
    l->addSpacing(8);
    l->addWidget(vorige);
    // The text alone takes the spare width, so the two arrows stay at its sides when the window
    // grows.
    l->addWidget(text, 1);
    l->addWidget(naechste);
    l->addSpacing(8);
    l->addWidget(qs);
    l->addWidget(los);
    l->addWidget(sa);
    l->addWidget(mi);
    return leiste;
}

// Row 0 of the grid holds the headings and grid row r holds tip r, so no offset is needed. The
// columns are 0 for the label, 1 to 7 for the numbers, 8 for a gap, 9 and 10 for the two results
// and 11 for the edit button. A new column means moving the fixed numbers here and in the
// headings.
QWidget* LottotippSeite::baueTippreihen() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("TippreihenPanel"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(3);

    auto* kopfTreffer = Formbau::label(box, QStringLiteral("TrefferKopfLabel"), QStringLiteral("Treffer"));
    auto* kopfQs = Formbau::label(box, QStringLiteral("QuersummeKopfLabel"), QStringLiteral("QS"));
    grid->addWidget(kopfTreffer, 0, 9, Qt::AlignCenter);
    grid->addWidget(kopfQs, 0, 10, Qt::AlignCenter);
    // Words no control shows but screen readers say ("1. Tipp, Zahl 3"); as
    // labels they take part in every language.
    auto* zahlWort = Formbau::label(box, QStringLiteral("ZahlWortLabel"), QStringLiteral("Zahl"));
    auto* bearbeitenWort = Formbau::label(box, QStringLiteral("BearbeitenWortLabel"), QStringLiteral("bearbeiten"));
    auto* wertWort = Formbau::label(box, QStringLiteral("WertWortLabel"), QStringLiteral("Wert"));
    // The three words are in no layout, so unless hidden they would be drawn over each other in
    // the corner of the panel.
    for (QLabel* wort : {zahlWort, bearbeitenWort, wertWort}) wort->hide();
    AccessibleNames::setValueWord(wertWort);

    for (int r = 1; r <= Reihen; ++r) {
        auto* label = Formbau::label(box, QStringLiteral("TippLabel%1").arg(r),
                                     QStringLiteral("%1. Tipp").arg(r), kReihenHinweis);
        label->setCursor(Qt::PointingHandCursor);
        Formbau::tastbar(label);
        label->setMinimumWidth(52);
        m_labels[r - 1] = label;
        grid->addWidget(label, r, 0);
        const QStringList namen = feldnamen(r);
        for (int p = 0; p < 7; ++p) {
            auto* e = Formbau::edit(box, namen[p]);
            e->setFixedWidth(28);
            // The limit holds for setText() as well as for typing: longer text is cut to three
            // characters.
            e->setMaxLength(3);
            e->setAlignment(Qt::AlignCenter);
            m_felder[r - 1][p] = e;
            // The loop counts from 0 but the spoken position from 1, so p = 2 adds the suffix " 3"
            // to the row label and the word.
            AccessibleNames::composeFrom(e, {label, zahlWort}, QStringLiteral(" %1").arg(p + 1));
            grid->addWidget(e, r, 1 + p);
        }
        // No widget stands in column 8; its minimum width alone sets the results apart from the
        // numbers.
        grid->setColumnMinimumWidth(8, 4);
        m_treffer[r - 1] = ergebnisFeld(box, QStringLiteral("Treffer%1").arg(r), 46);
        m_quersumme[r - 1] = ergebnisFeld(box, QStringLiteral("Quersumme%1").arg(r), 36);
        AccessibleNames::composeFrom(m_treffer[r - 1], {label, kopfTreffer});
        AccessibleNames::composeFrom(m_quersumme[r - 1], {label, kopfQs});
        grid->addWidget(m_treffer[r - 1], r, 9);
        grid->addWidget(m_quersumme[r - 1], r, 10);
        auto* edit = Formbau::speedButton(box, QStringLiteral("TippEditButton%1").arg(r),
                                          QStringLiteral("…"), kEditHinweis);
        edit->setEnabled(false);
        AccessibleNames::composeFrom(edit, {label, bearbeitenWort});
        m_editKnoepfe[r - 1] = edit;
        grid->addWidget(edit, r, 11);
    }
    return box;
}

// Stacks the file buttons, the count with its calculate button, the single commands and the
// banners from top to bottom. The order of the addLayout() and addWidget() calls on v is the order
// on screen.
QWidget* LottotippSeite::baueBefehle() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("TippbefehlePanel"));
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    auto* dateiZeile = new QHBoxLayout;
    auto* loeschen = Formbau::speedButton(box, QStringLiteral("LoeschenButton"), QStringLiteral("Löschen"),
                                          QStringLiteral("Löschen aller Tipps"));
    auto* speichern = Formbau::speedButton(box, QStringLiteral("SpeichernButton"),
                                           QStringLiteral("Speichern"), QStringLiteral("Speichern des Tipps"));
    auto* laden = Formbau::speedButton(box, QStringLiteral("LadenButton"), QStringLiteral("Laden"),
                                       QStringLiteral("Tipp laden aus Datei"));
    m_knoepfe.loeschen = loeschen;
    m_knoepfe.speichern = speichern;
    m_knoepfe.laden = laden;
    // The Expanding policy lets the three buttons share the full width of the line instead of
    // keeping to the width of their captions.
    for (auto* b : {loeschen, speichern, laden}) {
        b->setEnabled(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        dateiZeile->addWidget(b);
    }
    v->addLayout(dateiZeile);

    auto* berechnenZeile = new QHBoxLayout;
    auto* anzahl = Formbau::upDown(box, 8, QStringLiteral("Anzahl der zu berechnenden Tipps"));
    auto* berechnen = Formbau::button(
        box, QStringLiteral("BerechnenButton"), QStringLiteral("Tipps &berechnen"),
        QStringLiteral("Die eingestellt Anzahl von Tipps wird mit den vorgegebenen Parametern berechnet"));
    berechnen->setEnabled(false);
    m_knoepfe.berechnen = berechnen;
    berechnenZeile->addWidget(anzahl);
    berechnenZeile->addWidget(berechnen, 1);
    v->addLayout(berechnenZeile);

    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } befehle[] = {
        {"GlueckszahlButton", "Glückszahl setzen",
         "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"},
        {"TippSucheButton", "Tipps in DB suchen", ""},
        {"TippverteilungButton", "Tippverteilung", ""},
        {"TippTextButton", "Tipp", ""},
        {"MailButton", "Email",
         "Schicken Sie hier Ihren Lottotipp per Email. Mit enthalten ein Link mit dem Sie den Tipp auch "
         "Online auswerten können"},
        {"AbgebenButton", "Tipp &abgeben", "Hier können Sie den Tipp Online abgeben"},
    };
    // The captions and hints hold umlauts and must be read as UTF-8; the names are plain ASCII,
    // for which Latin-1 gives the same result.
    for (const auto& b : befehle) {
        auto* button = Formbau::button(box, QString::fromLatin1(b.name), QString::fromUtf8(b.caption),
                                       QString::fromUtf8(b.hint));
        button->setEnabled(false);
        // The object name decides which member gets the button. A new entry in the table needs its
        // own line here, or it can be reached only by searching for its name, not through
        // knoepfe().
        if (button->objectName() == QLatin1String("TippSucheButton")) m_knoepfe.tippSuche = button;
        if (button->objectName() == QLatin1String("TippverteilungButton")) m_knoepfe.tippverteilung = button;
        if (button->objectName() == QLatin1String("TippTextButton")) m_knoepfe.tippText = button;
        if (button->objectName() == QLatin1String("MailButton")) m_knoepfe.mail = button;
        if (button->objectName() == QLatin1String("GlueckszahlButton")) m_knoepfe.glueckszahl = button;
        if (button->objectName() == QLatin1String("AbgebenButton")) m_knoepfe.abgeben = button;
        v->addWidget(button);
    }
    // The stretch takes the spare height, which keeps the commands at the top and pushes the
    // banners to the bottom.
    v->addStretch(1);

    for (int i = 1; i <= 2; ++i) {
        auto* banner = new QFrame(box);
        // The name must be set before the style sheet, which reads it back for its selector: the
        // first panel gets "QFrame#BannerPanel1". Selecting by name keeps the gradient off the
        // label inside, since a QLabel is a QFrame too.
        banner->setObjectName(QStringLiteral("BannerPanel%1").arg(i));
        banner->setCursor(Qt::PointingHandCursor);
        // A banner should look like one: the product's green with white text.
        banner->setStyleSheet(QStringLiteral(
            "QFrame#%1 { border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
            " stop:0 %2, stop:1 %3); } QLabel { color: white; font-weight: bold; background: transparent; }")
                                  .arg(banner->objectName(), i == 1 ? "#43a047" : "#1e88e5",
                                       i == 1 ? "#1b5e20" : "#0d47a1"));
        banner->setAccessibleName(QStringLiteral("Valdrups Zahlorak"));
        auto* bl = new QVBoxLayout(banner);
        bl->setContentsMargins(6, 4, 6, 4);
        auto* text = Formbau::label(banner, QStringLiteral("BannerLabel%1").arg(i),
                                    i == 1 ? QStringLiteral("Valdrups Zahlorak")
                                           : QStringLiteral("Mehr Programme von Valdrup"));
        text->setAlignment(Qt::AlignCenter);
        // Panel and label go in as pairs, so the list reads panel 1, label 1, panel 2, label 2.
        // Both are listed because a click on the text lands on the label, not on the panel.
        m_banner << banner << text;
        text->setCursor(Qt::PointingHandCursor);
        Formbau::tastbar(text);
        bl->addWidget(text);
        v->addWidget(banner);
    }

    // Kept for the stored value "Edit36"; no command of this window shows it.
    auto* edit36 = Formbau::edit(box, QStringLiteral("Edit36"));
    edit36->setText(QStringLiteral("5"));
    edit36->hide();
    return box;
}
