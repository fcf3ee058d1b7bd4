/*
 * Drives a language menu and checks what a choice changes: the check mark, the texts applied, and
 * the captions in Qt's own dialogs. The first and last test hand the menu a callback in place of
 * the applying step, so they need no files; the middle one leaves it out and checks real windows
 * registered in Fensterliste::anwendung(). Entries are picked by number or by triggering their
 * action. Each pick starts from the state the previous one left, so the order of the cases is part
 * of what is tested.
 */
#include "tests/analyser/shell/qtdruck.h"
#include "analyser/shell/ui/bezeichdatei.h"
#include "analyser/shell/ui/fensterliste.h"
#include "analyser/texte/meldung.h"
#include "analyser/shell/ui/spracheladen.h"
#include "analyser/shell/ui/sprachmenue.h"
#include "common/textfile.h"
#include "tests/analyser/shell/fixturefenster.h"
#include "tests/support/tempenvironment.h"
#include "tests/analyser/texte/meldungswaechter.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QStringList gehakt(const Sprachmenue& menue) {
    QStringList liste;
    // Collects every checked entry instead of stopping at the first, so that no mark and two marks
    // both show up in a comparison.
    for (QAction* a : menue.eintraege()) {
        if (a->isChecked()) liste << a->text();
    }
    return liste;
}

// A button's caption as a screen reader says it.
QString Komponentenname(const QString& caption) { return QString(caption).remove(u'&'); }

}  // namespace

TEST(Sprachmenue, NineEntriesInMenuOrderAndOneCheckMark) {
    QMenu menu;
    QStringList angewendet;
    // Keeps only the last part of the path and the language code, for example "bezeich.txt:en", so
    // the expected values do not depend on the directory.
    Sprachmenue menue(&menu, [&](const QString& basis, const QString& code) {
        angewendet << QDir(basis).dirName() + u':' + code;
    });
    QStringList texte, namen;
    for (QAction* a : menu.actions()) {
        texte << a->text();
        namen << a->objectName();
    }
    EXPECT_EQ(texte.join(u','), QStringLiteral("Deutsch,Englisch,Französisch,Spanisch,Türkisch,"
                                              "Russisch,Polnisch,Tschechisch,Niederländisch"));
    EXPECT_EQ(namen.join(u','), QStringLiteral("DeutschMenu,EnglischMenu,FranzoesischMenu,SpanischMenu,"
                                              "TuerkischMenu,RussischMenu,PolnischMenu,TschechischMenu,"
                                              "NiederlaendischMenu"));

    struct Fall {
        int nummer;
        QStringList gehakt;
        QString angewendet;
    };
    // The number is not always the place in the menu: counted from 0, Polnisch is entry 6 but has
    // number 8, and Niederländisch is entry 8 but has number 6.
    const std::vector<Fall> faelle = {
        {1, {QStringLiteral("Englisch")}, QStringLiteral("bezeich.txt:en")},
        {8, {QStringLiteral("Polnisch")}, QStringLiteral("bezeich.txt:pl")},
        {6, {QStringLiteral("Niederländisch")}, QStringLiteral("bezeich.txt:nl")},
        {0, {QStringLiteral("Deutsch")}, QStringLiteral("bezeich.txt:de")},
        // A number naming no language changes no text and is kept as it is.
        {9, {}, QString()},
        {7, {QStringLiteral("Tschechisch")}, QStringLiteral("bezeich.txt:cz")},
    };
    for (const Fall& f : faelle) {
        angewendet.clear();
        menue.waehlen(f.nummer);
        EXPECT_EQ(menue.nummer(), f.nummer);
        EXPECT_EQ(gehakt(menue), f.gehakt) << f.nummer;
        // For number 9 the callback is not run and value(0) on the empty list gives an empty
        // string, which matches the expected QString().
        EXPECT_EQ(angewendet.value(0), f.angewendet) << f.nummer;
    }

    // A click on the checked entry keeps it checked.
    angewendet.clear();
    menue.eintrag(7)->trigger();
    EXPECT_EQ(gehakt(menue), QStringList{QStringLiteral("Tschechisch")});
    // Choosing the current language again still applies it, exactly once.
    EXPECT_EQ(angewendet, QStringList{QStringLiteral("bezeich.txt:cz")});
    menue.eintrag(3)->trigger();
    EXPECT_EQ(menue.nummer(), 3);
    EXPECT_EQ(gehakt(menue), QStringList{QStringLiteral("Spanisch")});
}

TEST(Sprachmenue, ChoiceAppliesTheFilesInLandToTheApplicationWindows) {
    const Meldungswaechter waechter;
    TempEnvironment env;
    FixtureFenster w;
    Fensterliste::anwendung().aufnehmen(w.form1.get());
    Fensterliste::anwendung().aufnehmen(w.form2.get());
    Fensterliste::anwendung().aufnehmen(w.form1.get());  // stays first
    // The second call for form1 must neither add an entry nor move it behind form2, otherwise this
    // comparison of order and length fails.
    ASSERT_EQ(Fensterliste::anwendung().fenster(), w.fenster());

    QDir(env.programDir()).mkpath(QStringLiteral("land"));
    const QStringList basis = Bezeichdatei::erzeugen(w.fenster());
    ASSERT_TRUE(TextFile::writeLines(Basisdatei(), basis));
    QStringList en;
    // Two lines, a caption E and a hint H, for every five lines of the basis: a basis of 10 lines
    // gives E, H, E, H.
    for (int k = 0; k < basis.size() / 5; ++k) en << QStringLiteral("E") << QStringLiteral("H");
    ASSERT_TRUE(TextFile::writeLines(Basisdatei() + QStringLiteral(".en"), en));
    ASSERT_TRUE(TextFile::writeLines(env.path(QStringLiteral("land/meldungen.txt.en")), {QStringLiteral("M")}));

    QMenu* menu = w.form1->menuBar()->addMenu(QStringLiteral("Sprache/Language/Langue"));
    // Without a callback the menu applies the files itself, which is what this test is after.
    Sprachmenue menue(menu);
    menue.eintrag(1)->trigger();
    EXPECT_EQ(w.label1->text(), QStringLiteral("E"));
    EXPECT_EQ(w.dialogLabel->toolTip(), QStringLiteral("H"));
    EXPECT_EQ(Meldung(0), QStringLiteral("M"));

    // With no files in "land" only the check mark and the number change.
    ASSERT_TRUE(QFile::rename(Basisdatei(), Basisdatei() + QStringLiteral(".weg")));
    menue.eintrag(3)->trigger();
    EXPECT_EQ(menue.nummer(), 3);
    // E and M are left from the English choice, so finding them again shows that nothing was
    // overwritten.
    EXPECT_EQ(w.label1->text(), QStringLiteral("E"));
    EXPECT_EQ(Meldung(0), QStringLiteral("M"));

    ASSERT_TRUE(QFile::rename(Basisdatei() + QStringLiteral(".weg"), Basisdatei()));
    menue.eintrag(0)->trigger();
    // The test writes no separate German file; with the basis file back under its name, entry 0
    // brings back the original caption.
    EXPECT_EQ(w.label1->text(), QStringLiteral("Ziehung:"));
}

// Qt's own dialogs speak the language of the menu, whatever the system's is.
TEST(Sprachmenue, QtsOwnDialogTextsFollowTheChosenLanguage) {
    QMenu menu;
    Sprachmenue menue(&menu, [](const QString&, const QString&) {});
    const auto knopf = [](QDialogButtonBox::StandardButton art) {
        // A new box for each call, so the caption is taken after the latest choice and not from an
        // earlier language.
        QDialogButtonBox leiste(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        return Komponentenname(leiste.button(art)->text());
    };
    const auto suchenIn = [] {
        QFileDialog dialog;
        // A native dialog has no child widgets to search; only Qt's own one contains lookInLabel.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        return label ? Komponentenname(label->text()) : QStringLiteral("(kein Label)");
    };
    struct Fall {
        int nummer;
        const char* ja;
        const char* abbrechen;
        const char* suchenIn;
    };
    // English follows French and German comes a second time, so a translation left over from the
    // previous choice would be noticed.
    const Fall faelle[] = {
        {0, "Ja", "Abbrechen", "Suchen in:"},
        {2, "Oui", "Annuler", "Voir dans :"},
        {1, "Yes", "Cancel", "Look in:"},
        {0, "Ja", "Abbrechen", "Suchen in:"},
    };
    for (const Fall& f : faelle) {
        menue.eintrag(f.nummer)->trigger();
        EXPECT_EQ(knopf(QDialogButtonBox::Yes), QString::fromUtf8(f.ja)) << f.nummer;
        EXPECT_EQ(knopf(QDialogButtonBox::Cancel), QString::fromUtf8(f.abbrechen)) << f.nummer;
        EXPECT_EQ(suchenIn(), QString::fromUtf8(f.suchenIn)) << f.nummer;
    }
}
