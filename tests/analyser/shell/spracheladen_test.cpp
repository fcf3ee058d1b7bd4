/*
 * Tests how window captions, hints, radio items and messages are loaded from the text files in the
 * land directory, and how the base file and its translations are checked and carried forward. A
 * base file is generated from the fixture windows, written to a temporary directory, perhaps
 * altered, and then applied to the windows again by SpracheLaden. The outcome is read both from
 * the returned TSprachErgebnis and from the widgets themselves. A base entry takes five lines and
 * a translation entry two, so the two files are tied together by entry position. The last two
 * tests work on entries in memory and touch no files.
 */
#include "tests/analyser/shell/qtdruck.h"
#include "analyser/shell/ui/bezeichdatei.h"
#include "analyser/texte/bezeichnungen.h"
#include "analyser/shell/ui/komponenten.h"
#include "analyser/texte/meldung.h"
#include "analyser/shell/ui/spracheladen.h"
#include "common/textfile.h"
#include "tests/analyser/shell/fixturefenster.h"
#include "tests/support/fixtures.h"
#include "tests/support/tempenvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Yields "window/component" strings in walk order, the form in which the fixture lists its
// expected sequence.
QStringList namen(const QList<QWidget*>& fenster) {
    QStringList liste;
    for (QWidget* f : fenster) {
        for (const Komponente& k : Komponenten::durchlaufen(f)) liste << k.fenster() + u'/' + k.name();
    }
    return liste;
}

// Caption and hint of every component, to compare whole windows at once.
QStringList texte(const QList<QWidget*>& fenster) {
    QStringList liste;
    for (QWidget* f : fenster) {
        for (const Komponente& k : Komponenten::durchlaufen(f)) {
            // Gives for example "Form1/Label1=Ziehung:|Die aktuelle Ziehung". The part before the
            // first '=' is the component's path, which the test for moved entries cuts out again.
            liste << k.fenster() + u'/' + k.name() + u'=' + k.caption() + u'|' + k.hint();
        }
    }
    return liste;
}

// A translation that puts "EN " before every German caption and hint.
QStringList englisch(const TBezeichnungen& basis) {
    QStringList zeilen;
    for (int k = 0; k < basis.anzahl(); ++k) {
        zeilen << QStringLiteral("EN ") + basis.caption(k) << QStringLiteral("EN ") + basis.hint(k);
    }
    return zeilen;
}

// The cast is unchecked and relies on radioItems returning nothing but radio buttons.
QStringList radioTexte(QGroupBox* gruppe) {
    QStringList liste;
    for (QWidget* w : Komponenten::radioItems(gruppe)) liste << static_cast<QRadioButton*>(w)->text();
    return liste;
}

class SpracheLadenTest : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(env.programDir()).mkpath(QStringLiteral("land"));
        basisdatei = env.path(QStringLiteral("land/bezeich.txt"));
        // Base entries and design texts are both taken before the first load, while the windows
        // still show their German design. The base lives in memory at first; a test that wants
        // base mode or a translation must write bezeich.txt itself.
        basis = TBezeichnungen(Bezeichdatei::erzeugen(w.fenster()));
        entwurf = texte(w.fenster());
    }
    // A failed ASSERT leaves just this helper, so the calling test runs on after a failed write,
    // though it is marked as failed.
    void schreiben(const QString& name, const QStringList& zeilen) {
        ASSERT_TRUE(TextFile::writeLines(env.path(QStringLiteral("land/") + name), zeilen));
    }
    // Successive calls within a test act on the same windows and the same message table, so a
    // later load starts from what the earlier one left behind.
    TSprachErgebnis laden(const QString& code) {
        return SpracheLaden(basisdatei, code, w.fenster(), meldungen);
    }

    TempEnvironment env;
    FixtureFenster w;
    TMeldungen meldungen;
    QString basisdatei;
    TBezeichnungen basis;
    QStringList entwurf;
};

}  // namespace

TEST(Komponenten, WalkTakesWindowsThenComponentsInDesignOrder) {
    FixtureFenster w;
    EXPECT_EQ(namen(w.fenster()), FixtureFenster::walkReihenfolge());
}

TEST(Komponenten, KindsDecideWhichTextsTakePart) {
    FixtureFenster w;
    std::map<QString, Komponente::Art> arten;
    // Later lookups use at(), which throws on an absent name, so a component missing from the walk
    // fails the test instead of comparing a default kind.
    for (const Komponente& k : Komponenten::durchlaufen(w.form1.get())) arten.emplace(k.name(), k.art());
    using Art = Komponente::Art;
    EXPECT_EQ(arten.at(QStringLiteral("Form1")), Art::Fenster);
    EXPECT_EQ(arten.at(QStringLiteral("Datei1")), Art::Menueeintrag);
    EXPECT_EQ(arten.at(QStringLiteral("Oeffnen1")), Art::Menueeintrag);
    EXPECT_EQ(arten.at(QStringLiteral("TabSheet1")), Art::TabSheet);
    EXPECT_EQ(arten.at(QStringLiteral("Label1")), Art::Label);
    EXPECT_EQ(arten.at(QStringLiteral("Button1")), Art::Button);
    EXPECT_EQ(arten.at(QStringLiteral("SpeedButton1")), Art::SpeedButton);
    EXPECT_EQ(arten.at(QStringLiteral("CheckBox1")), Art::CheckBox);
    EXPECT_EQ(arten.at(QStringLiteral("Edit1")), Art::Edit);
    // A spin box counts as an edit field, and further down a plain group box counts as a panel;
    // RadioGroup1 is a group box too but has a kind of its own because its items are loaded
    // separately.
    EXPECT_EQ(arten.at(QStringLiteral("UpDown1")), Art::Edit);
    EXPECT_EQ(arten.at(QStringLiteral("RadioGroup1")), Art::RadioGroup);
    EXPECT_EQ(arten.at(QStringLiteral("GroupBox1")), Art::Panel);
    EXPECT_EQ(arten.at(QStringLiteral("RadioButton1")), Art::RadioButton);
    EXPECT_EQ(arten.at(QStringLiteral("Panel1")), Art::Panel);
    EXPECT_EQ(Komponenten::radioItems(w.radioGroup1).size(), 3);
    EXPECT_TRUE(Komponenten::radioItems(w.groupBox1).isEmpty());
}

TEST_F(SpracheLadenTest, BaseModeSetsCaptionHintAndCharacterSet) {
    QStringList zeilen = basis.zeilen();
    auto setzen = [&](const QString& name, const QString& caption, const QString& hint, const QString& satz) {
        for (int k = 0; k < basis.anzahl(); ++k) {
            if (basis.fenster(k) + u'/' + basis.komponente(k) != name) continue;
            zeilen[5 * k + 2] = caption;
            zeilen[5 * k + 3] = hint;
            zeilen[5 * k + 4] = satz;
        }
    };
    setzen(QStringLiteral("Form1/Label1"), QStringLiteral("Ziehung vom "), QStringLiteral("Neu"),
           QStringLiteral("204"));
    setzen(QStringLiteral("Form1/Button1"), QString(), QString(), QStringLiteral("kein"));
    setzen(QStringLiteral("Form1/Edit1"), QStringLiteral("nicht gezeigt"), QStringLiteral("Server"),
           QStringLiteral("0"));
    setzen(QStringLiteral("Form1/Oeffnen1"), QStringLiteral("Ö&ffnen"), QStringLiteral("Datei"),
           QStringLiteral("7"));
    setzen(QStringLiteral("Form1/TabSheet2"), QStringLiteral("Rechnen"), QStringLiteral("Seite"),
           QStringLiteral("1"));
    setzen(QStringLiteral("Form1/RadioGroup1"), QStringLiteral("Option"), QString(), QStringLiteral("1"));
    setzen(QStringLiteral("Form2/Form2"), QStringLiteral("Eingabe"), QString(), QStringLiteral("1"));
    schreiben(QStringLiteral("bezeich.txt"), zeilen);
    // A value set beforehand tells "left alone" from "reset": the entry for Button1 holds "kein",
    // and 161 must survive it.
    w.button1->setProperty("Zeichensatz", 161);

    // No bezeich.txt.de was written, and that absence is what selects base mode.
    const TSprachErgebnis e = laden(QStringLiteral("de"));
    EXPECT_TRUE(e.basisGelesen);
    EXPECT_FALSE(e.uebersetzt);
    // An entry counts as set once its component is matched, even if part of it does not apply,
    // such as the caption of Edit1 or the character set of Button1.
    EXPECT_EQ(e.gesetzt, basis.anzahl());
    EXPECT_TRUE(e.nichtGefunden.isEmpty()) << e.nichtGefunden.join(u',').toStdString();

    EXPECT_EQ(w.label1->text(), QStringLiteral("Ziehung vom "));  // blanks kept
    EXPECT_EQ(w.label1->toolTip(), QStringLiteral("Neu"));
    EXPECT_EQ(w.label1->statusTip(), QStringLiteral("Neu"));
    EXPECT_EQ(w.label1->property("Zeichensatz").toInt(), 204);
    EXPECT_EQ(w.button1->text(), QString());  // an empty line sets an empty text
    EXPECT_EQ(w.button1->property("Zeichensatz").toInt(), 161);  // not a number: left alone
    EXPECT_EQ(w.edit1->toolTip(), QStringLiteral("Server"));  // edit fields take no caption
    EXPECT_EQ(w.edit1->text(), QString());
    EXPECT_EQ(w.oeffnen->text(), QStringLiteral("Ö&ffnen"));
    EXPECT_EQ(w.oeffnen->statusTip(), QStringLiteral("Datei"));
    EXPECT_FALSE(w.oeffnen->property("Zeichensatz").isValid());  // menu entries take none
    EXPECT_EQ(w.tabs->tabText(1), QStringLiteral("Rechnen"));
    EXPECT_EQ(w.tabs->tabToolTip(1), QStringLiteral("Seite"));
    EXPECT_EQ(w.radioGroup1->title(), QStringLiteral("Option"));
    EXPECT_EQ(w.form2->windowTitle(), QStringLiteral("Eingabe"));
    // The visible text keeps its trailing blank while the accessible name drops it.
    EXPECT_EQ(w.label1->accessibleName(), QStringLiteral("Ziehung vom"));
}

TEST_F(SpracheLadenTest, TranslationModeAndBackToGermanThroughBaseMode) {
    // The base file is needed in translation mode as well: it supplies the names that the bare
    // caption and hint lines belong to.
    schreiben(QStringLiteral("bezeich.txt"), basis.zeilen());
    schreiben(QStringLiteral("bezeich.txt.en"), englisch(basis));

    const TSprachErgebnis e = laden(QStringLiteral("en"));
    EXPECT_TRUE(e.uebersetzt);
    EXPECT_EQ(e.gesetzt, basis.anzahl());
    EXPECT_EQ(w.label1->text(), QStringLiteral("EN Ziehung:"));
    EXPECT_EQ(w.label1->statusTip(), QStringLiteral("EN Die aktuelle Ziehung"));
    EXPECT_EQ(w.form1->windowTitle(), QStringLiteral("EN Valdrups Zahlorak"));
    EXPECT_EQ(w.datei->title(), QStringLiteral("EN &Datei"));
    EXPECT_EQ(w.tabs->tabText(0), QStringLiteral("EN Lottotipp"));
    EXPECT_EQ(w.groupBox1->title(), QStringLiteral("EN Allgemein"));
    EXPECT_EQ(w.panel1->toolTip(), QStringLiteral("EN Zur Homepage"));
    EXPECT_EQ(w.upDown1->toolTip(), QStringLiteral("EN Prozent"));
    EXPECT_EQ(w.dialogLabel->text(), QStringLiteral("EN Bonus:"));
    EXPECT_EQ(w.label1->property("Zeichensatz"), QVariant());  // translations leave it

    // German has no translation file: base mode brings the design texts back.
    EXPECT_FALSE(laden(QStringLiteral("de")).uebersetzt);
    // The same windows still carried English texts a moment ago, so equality here means that base
    // mode wrote every caption and hint back.
    EXPECT_EQ(texte(w.fenster()), entwurf);
}

TEST_F(SpracheLadenTest, ShortTranslationGivesDesignTextsForMissingEntries) {
    schreiben(QStringLiteral("bezeich.txt"), basis.zeilen());
    schreiben(QStringLiteral("bezeich.txt.en"), englisch(basis));
    // French knows the window and the first menu only, and the caption of the
    // menu entry but not its hint.
    schreiben(QStringLiteral("bezeich.txt.fr"),
              {QStringLiteral("Zahlorak de Valdrup"), QString(), QStringLiteral("&Fichier"),
               QStringLiteral("Fichier"), QStringLiteral("&Ouvrir")});
    // English goes first so that leftovers would show. If missing entries were merely skipped,
    // Label1 would still read "EN Ziehung:" after the French load.
    laden(QStringLiteral("en"));
    laden(QStringLiteral("fr"));
    EXPECT_EQ(w.form1->windowTitle(), QStringLiteral("Zahlorak de Valdrup"));
    EXPECT_EQ(w.datei->title(), QStringLiteral("&Fichier"));
    EXPECT_EQ(w.oeffnen->text(), QStringLiteral("&Ouvrir"));
    EXPECT_EQ(w.oeffnen->statusTip(), QStringLiteral("Öffnet eine Tippdatei"));
    EXPECT_EQ(w.label1->text(), QStringLiteral("Ziehung:"));
    EXPECT_EQ(w.dialogLabel->text(), QStringLiteral("Bonus:"));
}

TEST_F(SpracheLadenTest, EntriesOutOfWalkOrderAreFoundOnlyWithinElevenEntries) {
    // Move one entry of the base file from its place to another position; the
    // components listed in "behalten" keep their design texts.
    struct Fall {
        const char* name;
        QString eintrag;
        int nach;  // new position of the entry
        QStringList behalten;
    };
    const QString label1 = QStringLiteral("Form1/Label1");
    // The walk position doubles as the entry index, since the generated base has one entry per
    // component in walk order. The ASSERT in the loop confirms it before anything is moved.
    const int von = static_cast<int>(FixtureFenster::walkReihenfolge().indexOf(label1));
    const std::vector<Fall> faelle = {
        {"in place", label1, von, {}},
        // Label1 now lies after Button1, SpeedButton1 and CheckBox1 but within
        // reach; matching it moves the search past those three.
        {"three later", label1, von + 3,
         {QStringLiteral("Form1/Button1"), QStringLiteral("Form1/SpeedButton1"),
          QStringLiteral("Form1/CheckBox1")}},
        // At the end it lies more than ten entries after the last match.
        {"at the end", label1, basis.anzahl() - 1, {label1}},
        // Before the window's own entry it is behind every match.
        {"at the start", label1, 0, {label1}},
    };
    // In the "three later" case the entries from von on read Button1, SpeedButton1, CheckBox1,
    // Label1. The walk asks for Label1 first and finds it at von + 3; the search then continues
    // behind it, so the three skipped entries are out of reach. When Label1 itself is not found,
    // the search position stays and its neighbours still match.
    for (const Fall& f : faelle) {
        // Fresh windows for each case, because a component is recognised as untouched by its
        // design text, and texts from the previous case would hide that.
        FixtureFenster frisch;
        QList<QStringList> eintraege;
        for (int k = 0; k < basis.anzahl(); ++k) eintraege << basis.zeilen().mid(5 * k, 5);
        ASSERT_EQ(eintraege.at(von).at(1), f.eintrag.section(u'/', 1));
        eintraege.move(von, f.nach);
        QStringList zeilen;
        for (const QStringList& e : eintraege) zeilen << e;
        schreiben(QStringLiteral("bezeich.txt"), zeilen);
        // Built from the reordered base so that both files keep the same entry order; otherwise
        // components would receive each other's texts.
        schreiben(QStringLiteral("bezeich.txt.en"), englisch(TBezeichnungen(zeilen)));

        const TSprachErgebnis e = SpracheLaden(basisdatei, QStringLiteral("en"), frisch.fenster(), meldungen);
        QStringList behalten;
        const QStringList nachher = texte(frisch.fenster());
        // Both lists come from the same walk over equally built windows, so index i means the same
        // component in each.
        for (qsizetype i = 0; i < nachher.size(); ++i) {
            if (nachher.at(i) == entwurf.at(i)) behalten << nachher.at(i).section(u'=', 0, 0);
        }
        EXPECT_EQ(behalten, f.behalten) << f.name;
        EXPECT_EQ(e.nichtGefunden, f.behalten) << f.name;
    }
}

TEST_F(SpracheLadenTest, MissingFilesAreSkippedOneByOne) {
    // Written before any base file exists, to show that the message and radio files are ignored
    // too as long as the base is missing.
    schreiben(QStringLiteral("meldungen.txt.en"), {QStringLiteral("Number distribution")});
    schreiben(QStringLiteral("Radio1.txt.en"), {QStringLiteral("at random")});
    // Without a base file nothing at all changes.
    TSprachErgebnis e = laden(QStringLiteral("en"));
    EXPECT_FALSE(e.basisGelesen);
    EXPECT_EQ(texte(w.fenster()), entwurf);
    EXPECT_EQ(meldungen.text(0), QStringLiteral("Zahlenverteilung"));
    EXPECT_EQ(radioTexte(w.radioGroup1).value(0), QStringLiteral("einfach per Zufall bestimmen"));

    // A base file alone: base mode, radio items and messages stay.
    schreiben(QStringLiteral("bezeich.txt"), basis.zeilen());
    e = laden(QStringLiteral("tr"));
    EXPECT_TRUE(e.basisGelesen);
    EXPECT_FALSE(e.uebersetzt);
    EXPECT_FALSE(e.meldungenGeladen);
    EXPECT_TRUE(e.radioDateien.isEmpty());
    EXPECT_EQ(texte(w.fenster()), entwurf);
    EXPECT_EQ(meldungen.text(0), QStringLiteral("Zahlenverteilung"));

    // The radio and message files come in on their own.
    e = laden(QStringLiteral("en"));
    EXPECT_EQ(e.radioDateien, QStringList{QStringLiteral("Radio1")});
    EXPECT_TRUE(e.meldungenGeladen);
    EXPECT_EQ(meldungen.text(0), QStringLiteral("Number distribution"));
    // The message file has a single line, so the second message keeps its German text.
    EXPECT_EQ(meldungen.text(1), QStringLiteral("Ziehungen"));
}

TEST_F(SpracheLadenTest, RadioItemsAreReplacedAndTheSelectionStays) {
    schreiben(QStringLiteral("bezeich.txt"), basis.zeilen());
    static_cast<QRadioButton*>(Komponenten::radioItems(w.radioGroup1).at(2))->setChecked(true);
    // Two lines for three items: the third keeps its German text, and as the selected one it also
    // shows that the selection survives.
    schreiben(QStringLiteral("Radio1.txt.en"),
              {QStringLiteral("simply at random"), QStringLiteral("the least drawn super number")});
    laden(QStringLiteral("en"));
    EXPECT_EQ(radioTexte(w.radioGroup1),
              (QStringList{QStringLiteral("simply at random"), QStringLiteral("the least drawn super number"),
                           QStringLiteral("die am längsten ausstehende Superzahl verwenden")}));
    EXPECT_TRUE(static_cast<QRadioButton*>(Komponenten::radioItems(w.radioGroup1).at(2))->isChecked());
    EXPECT_EQ(w.radioButton1->text(), QStringLiteral("Zufall"));  // a lone radio button is no item
}

TEST_F(SpracheLadenTest, DeliveredGermanMessageFileYieldsTheTable) {
    env.installProgramData(QStringLiteral("land"));
    schreiben(QStringLiteral("bezeich.txt"), basis.zeilen());
    // The table is changed first, so that finding the design messages afterwards proves they came
    // from the file.
    meldungen.laden({QStringLiteral("something else")});
    const TSprachErgebnis e = laden(QStringLiteral("de"));
    ASSERT_TRUE(e.meldungenGeladen);
    EXPECT_EQ(meldungen.zeilen(), TMeldungen::Entwurf());
    EXPECT_EQ(e.radioDateien,
              (QStringList{QStringLiteral("Radio1"), QStringLiteral("Radio2"), QStringLiteral("Radio3")}));
}

TEST_F(SpracheLadenTest, TranslationFilesReadInEveryEncoding) {
    schreiben(QStringLiteral("bezeich.txt"), basis.zeilen());
    // The euro sign and the curly quotes exist in Windows-1252 but not in Latin-1, so a reader
    // that falls back to plain Latin-1 fails here.
    const QString text = QStringLiteral("Größe € “Ziehung”");
    QStringList zeilen = englisch(basis);
    ASSERT_FALSE(zeilen.isEmpty());
    zeilen[0] = text;  // the window's caption
    const QString inhalt = zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    struct Fall {
        const char* name;
        QByteArray bytes;
    };
    // In the Windows-1252 case the first line is spelled out in bytes because toLatin1 cannot
    // express the euro sign and the quotes; the remaining lines follow from behind the first line
    // break. The literal is split before the "e", which would otherwise be read as a further digit
    // of the hex escape.
    const std::vector<Fall> faelle = {
        {"UTF-8", inhalt.toUtf8()},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + inhalt.toUtf8()},
        {"UTF-16 LE with mark", QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE)(inhalt)},
        {"UTF-16 BE with mark", QByteArray("\xFE\xFF") + QStringEncoder(QStringConverter::Utf16BE)(inhalt)},
        {"Windows-1252", QByteArray("Gr\xF6\xDF" "e \x80 \x93Ziehung\x94\r\n") +
                             inhalt.mid(inhalt.indexOf(u'\n') + 1).toLatin1()},
    };
    for (const Fall& f : faelle) {
        Fixtures::writeBytes(env.path(QStringLiteral("land/bezeich.txt.en")), f.bytes);
        laden(QStringLiteral("en"));
        EXPECT_EQ(w.form1->windowTitle(), text) << f.name;
        // A caption further down shows that the lines after the first were split correctly too and
        // that no entry slipped.
        EXPECT_EQ(w.label1->text(), QStringLiteral("EN Ziehung:")) << f.name;
    }
}

TEST(Bezeichdatei, CheckFindsEveryWayTheBaseFileFallsBehind) {
    FixtureFenster w;
    const TBezeichnungen basis(Bezeichdatei::erzeugen(w.fenster()));
    EXPECT_EQ(basis.anzahl(), FixtureFenster::walkReihenfolge().size());
    EXPECT_TRUE(Bezeichdatei::pruefen(w.fenster(), basis).isEmpty());

    // A new label, a label without a name, a name used twice, a changed text.
    auto* neu = new QLabel(QStringLiteral("Neu"), w.form2.get());
    neu->setObjectName(QStringLiteral("Label9"));
    new QLabel(QStringLiteral("Namenlos"), w.form2.get());
    auto* doppelt = new QPushButton(QStringLiteral("Noch einer"), w.form2.get());
    doppelt->setObjectName(QStringLiteral("Button1"));
    w.label1->setText(QStringLiteral("Ziehung vom:"));
    const QStringList fehler = Bezeichdatei::pruefen(w.fenster(), basis);
    // Exactly four: the nameless label and the doubled button are reported once, not again as
    // lacking an entry. The ASSERT also guards the indexing below. Form1 comes first in the walk,
    // so its changed caption leads the list although it was made last.
    ASSERT_EQ(fehler.size(), 4) << fehler.join(u'\n').toStdString();
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("caption of Form1/Label1")));
    EXPECT_TRUE(fehler[1].contains(QStringLiteral("no entry within reach in bezeich.txt: Form2/Label9")));
    EXPECT_TRUE(fehler[2].contains(QStringLiteral("no object name: label QLabel \"Namenlos\" in Form2")));
    EXPECT_TRUE(fehler[3].contains(QStringLiteral("name used twice in its window: Button1")));
}

TEST(Bezeichdatei, TranslationsFollowANewBaseFileByName) {
    const auto eintrag = [](const char* name, const char* caption) {
        return QStringList{QStringLiteral("Form1"), QString::fromLatin1(name), QString::fromUtf8(caption),
                           QString(), QStringLiteral("1")};
    };
    const TBezeichnungen alt(eintrag("Label1", "Ziehung") + eintrag("Label2", "Tipp") + eintrag("Label3", "Alt"));
    const TUebersetzung en({QStringLiteral("Draw"), QString(), QStringLiteral("Tip"), QStringLiteral("hint"),
                            QStringLiteral("Old"), QString()});
    const TBezeichnungen neu(eintrag("Label2", "Tipp") + eintrag("Label4", "Neu") + eintrag("Label1", "Ziehung vom"));
    QStringList offen;
    EXPECT_EQ(Bezeichdatei::uebersetzungAngleichen(alt, en, neu, &offen),
              (QStringList{QStringLiteral("Tip"), QStringLiteral("hint"), QStringLiteral("Neu"), QString(),
                           QStringLiteral("Draw"), QString()}));
    // Lists what a translator still has to look at, in the order of the new base: entries without
    // a translation, and those whose German text no longer matches the one that was translated.
    EXPECT_EQ(offen, (QStringList{QStringLiteral("Form1/Label4"),
                                  QStringLiteral("Form1/Label1 (German text changed)")}));
}
