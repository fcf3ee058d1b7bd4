/*
 * Checks the language files and what the running program makes of them. The first tests read the
 * files straight from the source tree and compare them entry by entry with the windows, with the
 * base file and with the message table. The later ones start the main window, switch languages by
 * triggering its menu actions, and then look at captions, messages, control widths and the names a
 * screen reader gets. They call installProgramData() before building the window, and starten()
 * wires and shows it before any menu entry is used.
 */
#include "analyser/shell/tsitzung.h"
#include "tests/analyser/shell/qtdruck.h"

#include "analyser/shell/ui/bezeichdatei.h"
#include "analyser/texte/bezeichnungen.h"
#include "analyser/shell/ui/fensterliste.h"
#include "analyser/shell/ui/komponenten.h"
#include "analyser/texte/meldung.h"
#include "analyser/app/sprachanbindung.h"
#include "analyser/output/ui/tippausgabe.h"
#include "analyser/shell/ui/tform1.h"
#include "analyser/history/ui/loeingab.h"
#include "analyser/shell/ui/berechnungseite.h"
#include "analyser/shell/ui/lottotippseite.h"
#include "analyser/texte/sprachen.h"
#include "analyser/app/verdrahtung.h"
#include "analyser/app/ziehungsbefehle.h"
#include "common/textfile.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/tempenvironment.h"
#include "tests/analyser/texte/meldungswaechter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// File name suffixes of the translations. German is absent because it is the base text; tests that
// need it add "de" themselves.
const QStringList kCodes = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("sp"), QStringLiteral("tr"),
                            QStringLiteral("ru"), QStringLiteral("nl"), QStringLiteral("cz"), QStringLiteral("pl")};

// Reads a language file from the source tree, so ZAHLORAK_SOURCE_DIR must be set. A file that
// can't be read is recorded as a failure but does not stop the caller; callers that index into the
// result check its size first.
QStringList land(const QString& name) {
    const QString pfad = qEnvironmentVariable("ZAHLORAK_SOURCE_DIR") + QStringLiteral("/analyser/land/") + name;
    const auto zeilen = TextFile::readLines(pfad);
    EXPECT_TRUE(zeilen.ok) << zeilen.error.toStdString();
    return zeilen.value;
}

// Wires the commands before the window is shown. The second processEvents() gives a turn to work
// that the first one may have queued.
TBefehle starten(TForm1& form) {
    const TBefehle befehle = verdrahten(form);
    form.show();
    QApplication::processEvents();
    QApplication::processEvents();
    return befehle;
}

// The name must be the exact object name of an action below the form; for any other, findChild()
// gives null.
QAction* eintrag(TForm1& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// Every caption and hint of the windows, and every radio item.
QStringList texte(const QList<QWidget*>& fenster) {
    QStringList liste;
    for (QWidget* f : fenster) {
        for (const Komponente& k : Komponenten::durchlaufen(f)) {
            // An entry reads like "Form1/Label1=Ziehung:|Die aktuelle Ziehung". The language
            // switch test takes it apart again at '=' and '|', so both signs must stay in step
            // with that code.
            liste << k.fenster() + u'/' + k.name() + u'=' + k.caption() + u'|' + k.hint();
            // A component may be an action instead of a widget; the cast then gives null, and
            // radioItems() is called with that.
            for (QWidget* item : Komponenten::radioItems(qobject_cast<QWidget*>(k.objekt()))) {
                liste << k.name() + QStringLiteral(" item=") + static_cast<QRadioButton*>(item)->text();
            }
        }
    }
    return liste;
}

// Counts accelerator marks. "&&" shows a plain ampersand and is removed first, so "&Datei" counts
// 1 and "A && B" counts 0. The removal works on a copy of the text.
int ampersands(const QString& s) { return static_cast<int>(QString(s).remove(QStringLiteral("&&")).count(u'&')); }

}  // namespace

TEST(Sprachdateien, BezeichTxtListsEveryComponentOfEveryWindowInWalkOrder) {
    TempEnvironment env;
    TForm1 form;
    const TBefehle befehle = verdrahten(form);
    const QList<QWidget*> fenster = Sprachfenster(form, befehle);
    // Every window registered with the application must also be in the list used for translation;
    // otherwise its texts would escape the comparison below.
    for (QWidget* f : Fensterliste::anwendung().fenster()) {
        EXPECT_TRUE(fenster.contains(f)) << "window missing from Sprachfenster: " << f->objectName().toStdString();
    }
    const TBezeichnungen basis(land(QStringLiteral("bezeich.txt")));
    // pruefen() supplies readable reasons for the failure message. The comparison of all lines at
    // the end is the strict one and also catches entries in the wrong order.
    const QStringList fehler = Bezeichdatei::pruefen(fenster, basis);
    EXPECT_TRUE(fehler.isEmpty()) << "bezeich.txt is behind the windows; run tirelo7_bezeich analyser/land and "
                                     "translate the new entries:\n"
                                  << fehler.join(u'\n').toStdString();
    EXPECT_EQ(basis.zeilen(), Bezeichdatei::erzeugen(fenster));
}

TEST(Sprachdateien, EveryTranslationHasTwoLinesPerBaseEntry) {
    const TBezeichnungen basis(land(QStringLiteral("bezeich.txt")));
    // An empty base file would let the loops below pass without checking anything.
    ASSERT_GT(basis.anzahl(), 0);
    for (const QString& code : kCodes) {
        const QStringList u = land(QStringLiteral("bezeich.txt.") + code);
        ASSERT_EQ(u.size(), 2 * basis.anzahl()) << code.toStdString();
        for (int k = 0; k < basis.anzahl(); ++k) {
            const std::string wo = QStringLiteral("%1 %2/%3").arg(code, basis.fenster(k), basis.komponente(k)).toStdString();
            for (const auto& [deutsch, uebersetzt] : {std::pair{basis.caption(k), u[2 * k]},
                                                      std::pair{basis.hint(k), u[2 * k + 1]}}) {
                // A text that is empty in German must be empty in the translation and the other
                // way round, so no translation is forgotten and a slip by one line tends to show.
                EXPECT_EQ(deutsch.isEmpty(), uebersetzt.isEmpty()) << wo;
                EXPECT_EQ(ampersands(deutsch), ampersands(uebersetzt)) << wo << " keeps its accelerator";
            }
        }
    }
}

// The letter after the one '&' that is no "&&", lower case; empty without one.
QString zugriffstaste(const QString& caption) {
    // The lookbehind rejects the second '&' of a pair and the character class rejects the first,
    // so "A && B" gives no key while "&Datei" gives "d". An '&' before a blank does not count
    // either.
    static const QRegularExpression taste(QStringLiteral("(?<!&)&([^&\\s])"));
    const auto treffer = taste.match(caption);
    return treffer.hasMatch() ? treffer.captured(1).toLower() : QString();
}

TEST(Sprachdateien, NoTwoControlsOfAWindowShareAnAccessKeyInAnyLanguage) {
    const TBezeichnungen basis(land(QStringLiteral("bezeich.txt")));
    ASSERT_GT(basis.anzahl(), 0);
    for (const QString& code : QStringList{QStringLiteral("de")} + kCodes) {
        // German has its captions in the base file itself, so no translation file is read for it.
        const QStringList u = code == u"de" ? QStringList() : land(QStringLiteral("bezeich.txt.") + code);
        // The window is part of the key: the same letter may be used in two different windows, but
        // not twice in one.
        QHash<QPair<QString, QString>, QString> vergeben;  // (window, key) -> component
        for (int k = 0; k < basis.anzahl(); ++k) {
            // value() gives an empty text past the end of a short file, which is then skipped as a
            // caption without a key.
            const QString caption = code == u"de" ? basis.caption(k) : u.value(2 * k);
            const QString taste = zugriffstaste(caption);
            if (taste.isEmpty()) continue;
            const auto schluessel = qMakePair(basis.fenster(k), taste);
            EXPECT_FALSE(vergeben.contains(schluessel))
                << code.toStdString() << ": Alt+" << taste.toStdString() << " in " << basis.fenster(k).toStdString()
                << " for " << vergeben.value(schluessel).toStdString() << " and " << basis.komponente(k).toStdString();
            // Replaces an earlier holder of the key, so a third control with the same letter is
            // reported together with the second.
            vergeben.insert(schluessel, basis.komponente(k));
        }
    }
}

TEST(Sprachdateien, RadioItemAndMessageFilesForEveryLanguage) {
    const QStringList radio = {QStringLiteral("Radio1"), QStringLiteral("Radio2"), QStringLiteral("Radio3")};
    QStringList codes = kCodes;
    codes.prepend(QStringLiteral("de"));
    for (const QString& code : codes) {
        for (const QString& datei : radio) {
            const QStringList deutsch = land(datei + QStringLiteral(".txt.de"));
            // Only the number of radio items is compared, not their wording.
            EXPECT_EQ(land(datei + QStringLiteral(".txt.") + code).size(), deutsch.size()) << code.toStdString();
        }
        const QStringList meldungen = land(QStringLiteral("meldungen.txt.") + code);
        // Must match exactly, since the loop below reads one line for each message number.
        ASSERT_EQ(meldungen.size(), TMeldungen::Anzahl) << code.toStdString();
        for (int i = 0; i < TMeldungen::Anzahl; ++i) {
            const QString& deutsch = TMeldungen::Entwurf().at(i);
            EXPECT_EQ(meldungen[i].isEmpty(), deutsch.isEmpty()) << code.toStdString() << " message " << i;
            // Text is appended to these, so their trailing blank stays.
            EXPECT_EQ(meldungen[i].endsWith(u' '), deutsch.endsWith(u' ')) << code.toStdString() << " message " << i;
        }
    }
    // The German file has to repeat the built-in messages line by line, so a change to one needs
    // the same change in the other.
    EXPECT_EQ(land(QStringLiteral("meldungen.txt.de")), TMeldungen::Entwurf());
}

TEST(Sprachdateien, SwitchingToEnglishFrenchAndBackToGerman) {
    // Declared first and therefore destroyed last, after the form and the environment.
    const Meldungswaechter waechter;
    TempEnvironment env;
    env.installProgramData(QStringLiteral("land"));
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    // The same list of windows serves all the snapshots, so entry i means the same component
    // before and after a switch.
    const QList<QWidget*> fenster = Fensterliste::anwendung().fenster();
    const QStringList deutsch = texte(fenster);
    ASSERT_EQ(form.seiten()->tabText(0), QStringLiteral("Lottotipp"));

    eintrag(form, "EnglischMenu")->trigger();
    // No German caption or hint is left in English, apart from names, numbers
    // and signs that read the same in both.
    const QSet<QString> gleich = {QStringLiteral("Valdrups Zahlorak"), QStringLiteral("Super6"),
                                  QStringLiteral("Spiel 77"), QStringLiteral("Sprache/Language/Langue"),
                                  QStringLiteral("Deutsch"), QStringLiteral("CheckBox32"),
                                  QStringLiteral("CheckBox35"), QStringLiteral("Links"), QStringLiteral("Proxy"),
                                  QStringLiteral("OK"), QStringLiteral("S:"), QStringLiteral("Bonus:"),
                                  // The mail window's design captions are English already.
                                  QStringLiteral("Host (SMTP server)"), QStringLiteral("Username"),
                                  QStringLiteral("Password"), QStringLiteral("From-Email"), QStringLiteral("From-Name"),
                                  QStringLiteral("To-Email"), QStringLiteral("To-Name"), QStringLiteral("Send Mail")};
    // Two letters in a row are needed for a text to count as words; pure numbers, signs and single
    // letters are passed over.
    const QRegularExpression buchstabe(QStringLiteral("[A-Za-zÄÖÜäöüß]{2}"));
    QStringList geblieben;
    const QStringList englisch = texte(fenster);
    // The loop below pairs both lists by index.
    ASSERT_EQ(englisch.size(), deutsch.size());
    for (qsizetype i = 0; i < deutsch.size(); ++i) {
        // Takes everything after the first '=', so a caption that contains another '=' stays
        // whole.
        const QString wert = deutsch[i].section(u'=', 1);
        for (const QString& teil : wert.split(u'|')) {
            if (teil.isEmpty() || !teil.contains(buchstabe) || gleich.contains(teil) || teil.startsWith(QStringLiteral("Valdrups")))
                continue;
            // The German part is looked for in both caption and hint of the same English entry,
            // and the whole entry is reported if it turns up.
            if (englisch[i].section(u'=', 1).split(u'|').contains(teil)) geblieben << deutsch[i];
        }
    }
    EXPECT_TRUE(geblieben.isEmpty()) << geblieben.join(u'\n').toStdString();
    EXPECT_EQ(form.seiten()->tabText(0), QStringLiteral("Lotto lines"));
    EXPECT_EQ(Meldung(0), QStringLiteral("Number distribution"));
    auto* radioGroup1 = form.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"));
    ASSERT_NE(radioGroup1, nullptr);
    ASSERT_FALSE(radioGroup1->findChildren<QRadioButton*>().isEmpty());
    EXPECT_EQ(radioGroup1->findChildren<QRadioButton*>().at(0)->text(),
              QStringLiteral("simply choose at random"));
    EXPECT_TRUE(eintrag(form, "EnglischMenu")->isChecked());
    // The session stores the language as a number: 1 for English here, 0 for German at the end of
    // the test.
    EXPECT_EQ(form.sitzung().sprache(), 1);

    eintrag(form, "FranzoesischMenu")->trigger();
    EXPECT_EQ(form.seiten()->tabText(1), QStringLiteral("Calcul"));
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("SchliessenMenu"))->text(), QStringLiteral("&Fermer"));
    // The blank at the end belongs to the expected text.
    EXPECT_EQ(Meldung(12), QStringLiteral("Bulletin n° "));
    // The language entries exclude each other: choosing French has to take the check mark from
    // English.
    EXPECT_FALSE(eintrag(form, "EnglischMenu")->isChecked());

    eintrag(form, "DeutschMenu")->trigger();
    // Back in German, every caption, hint and radio item must be exactly as at the start, so
    // nothing of the two other languages may linger.
    EXPECT_EQ(texte(fenster), deutsch);
    EXPECT_EQ(Meldungstabelle().zeilen(), TMeldungen::Entwurf());
    EXPECT_EQ(form.sitzung().sprache(), 0);
}

TEST(Sprachdateien, TheChoiceSurvivesARestart) {
    const Meldungswaechter waechter;
    TempEnvironment env;
    env.installProgramData(QStringLiteral("land"));
    ScriptedDialogs dialoge;
    {
        // The first window lives only in this block and is gone before the second is built, which
        // stands for ending and restarting the program.
        TForm1 form;
        starten(form);
        eintrag(form, "PolnischMenu")->trigger();
        form.close();
    }
    // The message table outlives the window. Without the reset, the Polish messages of the first
    // run would still be in it, and the label checks below would not show that the second start
    // loaded them.
    Meldungstabelle().zuruecksetzen();
    TForm1 form;
    starten(form);
    EXPECT_EQ(form.sitzung().sprache(), 8);
    EXPECT_TRUE(eintrag(form, "PolnischMenu")->isChecked());
    EXPECT_EQ(form.seiten()->tabText(0), QStringLiteral("Zakłady"));
    // The ticket label is set after the language: it reads the Polish table.
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LosnummerLabel"))->text(), QStringLiteral("Numer kuponu?"));
    // So is the chart of the number distribution drawn at the end of start-up.
    EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("DiagrammLabel"))->text().startsWith(QStringLiteral("Rozkład liczb")))
        << form.findChild<QLabel*>(QStringLiteral("DiagrammLabel"))->text().toStdString();
}

TEST(Sprachdateien, TheEntryDialogMadeForACommandFollowsTheLanguage) {
    const Meldungswaechter waechter;
    TempEnvironment env;
    env.installProgramData(QStringLiteral("land"));
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    eintrag(form, "TschechischMenu")->trigger();
    QStringList gesehen;
    auto* befehle = form.findChild<TZiehungsBefehle*>();
    ASSERT_NE(befehle, nullptr);
    // Takes the place of showing the dialog: it notes the title and one label and answers
    // Rejected, so the command goes on as after a cancel and no one has to click.
    befehle->setDialogZeigen([&](LoEingab& dialog) {
        gesehen << dialog.windowTitle() << dialog.findChild<QLabel*>(QStringLiteral("Label7"))->text();
        return static_cast<int>(QDialog::Rejected);
    });
    befehle->ZiehungEingeben();
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("Zadat čísla tahu"), QStringLiteral("Dodatkové:")}));
    eintrag(form, "DeutschMenu")->trigger();
    // Cleared so that the comparison below sees only the dialog made after the switch back to
    // German.
    gesehen.clear();
    befehle->ZiehungEingeben();
    EXPECT_EQ(gesehen, (QStringList{QStringLiteral("Zahlen der Ziehung eingeben"), QStringLiteral("Bonus:")}));
}

// Shows every page and sub-page of the main window in turn and lists the
// captions that do not fit their control.
QStringList abgeschnitten(TForm1& form) {
    QStringList liste;
    auto pruefen = [&](QWidget* seite) {
        // Lets the layout settle after the page change, as the widths are read next.
        QApplication::processEvents();
        for (auto* w : seite->findChildren<QWidget*>()) {
            // Hidden widgets may have no settled size yet, and names starting with "qt_" belong to
            // helper widgets made by Qt itself.
            if (!w->isVisible() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            QString text;
            // Labels that wrap are left out, because they can show a long text on several lines in
            // a narrow width.
            if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
            // The minimum size hint is the room the widget asks for with its current text and
            // font. A button 80 wide that needs 95 is listed with "80 < 95".
            if (text.isEmpty() || w->width() >= w->minimumSizeHint().width()) continue;
            liste << QStringLiteral("%1 \"%2\" %3 < %4").arg(w->objectName(), text).arg(w->width())
                         .arg(w->minimumSizeHint().width());
        }
    };
    QTabWidget* seiten = form.seiten();
    for (int i = 0; i < seiten->count(); ++i) {
        seiten->setCurrentIndex(i);
        // The calculation page holds a tab widget of its own, so each of its sub-pages is brought
        // to the front and checked separately.
        if (seiten->widget(i) != form.berechnungSeite()) {
            pruefen(seiten->widget(i));
            continue;
        }
        QTabWidget* unter = form.berechnungSeite()->unterseiten();
        for (int j = 0; j < unter->count(); ++j) {
            unter->setCurrentIndex(j);
            pruefen(unter->widget(j));
        }
    }
    return liste;
}

TEST(Sprachdateien, EveryCaptionFitsInEveryLanguage) {
    const Meldungswaechter waechter;
    TempEnvironment env;
    env.installProgramData(QStringLiteral("land"));
    ScriptedDialogs dialoge;
    TForm1 form;
    starten(form);
    // Goes from one language straight to the next, so sizes left over from the previous language
    // would show as well.
    for (const TSprache& sprache : Sprachen::inMenueReihenfolge()) {
        form.findChild<QAction*>(sprache.objektName)->trigger();
        const QStringList zuKlein = abgeschnitten(form);
        EXPECT_TRUE(zuKlein.isEmpty()) << sprache.code.toStdString() << ":\n" << zuKlein.join(u'\n').toStdString();
    }
    eintrag(form, "DeutschMenu")->trigger();
}

// --- what a screen reader reads ------------------------------------------------------

namespace {

// Decides by the accessible role whether a user can operate the element; anything with another
// role counts only if it is a label that takes the focus.
bool istBedienbar(QAccessibleInterface* i) {
    switch (i->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::ComboBox:
    case QAccessible::PageTab:
        return true;
    default: {
        // A label that takes the focus acts on keys: a link, a banner, a row's lock.
        auto* w = qobject_cast<QWidget*>(i->object());
        // An interface need not have a widget behind it, in which case the cast gives null and the
        // answer is false.
        return w && w->focusPolicy() != Qt::NoFocus && qobject_cast<QLabel*>(w);
    }
    }
}

// The shown controls of a page, its nested tab pages left to their own check.
void bedienbare(QAccessibleInterface* i, QList<QAccessibleInterface*>& liste) {
    for (int k = 0; k < i->childCount(); ++k) {
        QAccessibleInterface* kind = i->child(k);
        // An invisible element is skipped together with everything below it.
        if (!kind || kind->state().invisible) continue;
        if (istBedienbar(kind)) liste << kind;
        // The role is not enough: the bar must also sit directly in a QTabWidget. Its tabs are
        // then added here, and the walk does not go further down.
        if (kind->role() == QAccessible::PageTabList && kind->object() &&
            qobject_cast<QTabWidget*>(kind->object()->parent())) {
            // The tabs are checked; the pages behind them are pages of their own.
            for (int t = 0; t < kind->childCount(); ++t) {
                if (kind->child(t) && istBedienbar(kind->child(t))) liste << kind->child(t);
            }
            continue;
        }
        // A nested tab widget is not entered; seitenPruefen() finds it by itself and brings its
        // pages to the front one at a time.
        if (kind->object() && kind->object() != i->object() &&
            qobject_cast<QTabWidget*>(kind->object()))
            continue;
        // An editable combo box's line edit and list are read as the box itself.
        if (kind->object() && qobject_cast<QComboBox*>(kind->object())) continue;
        // Goes on below an element even if it was added itself, so controls inside other controls
        // are found too.
        bedienbare(kind, liste);
    }
}

// The controls under the interface: each needs a name, not an object name,
// that no other control there has.
QStringList namenPruefen(QAccessibleInterface* wurzel, const QString& ort) {
    // "Edit3", "UpDown7", "Treffer1": a name made for code, not for people.
    const QRegularExpression objektname(QStringLiteral("^[A-Za-z]+\\d+$"));
    QList<QAccessibleInterface*> liste;
    bedienbare(wurzel, liste);
    QHash<QString, int> anzahl;
    // All names are counted before any is judged, so both controls that share a name are reported,
    // not just the second.
    for (QAccessibleInterface* i : liste) ++anzahl[i->text(QAccessible::Name)];
    QStringList fehler;
    for (QAccessibleInterface* i : liste) {
        const QString name = i->text(QAccessible::Name);
        const QString wer = ort + QStringLiteral(": ") + (i->object() ? i->object()->objectName() : QStringLiteral("?")) +
                            QStringLiteral(" \"") + name + u'"';
        // Each control gets at most one complaint, and the first that applies wins: two nameless
        // controls are reported as nameless, not as repeating each other. A name with a blank,
        // such as "1. Tipp, Zahl 3", does not match the pattern for object names.
        if (name.trimmed().isEmpty()) fehler << wer + QStringLiteral(" has no name");
        else if (objektname.match(name).hasMatch() || (i->object() && name == i->object()->objectName()))
            fehler << wer + QStringLiteral(" is named by its object name");
        else if (anzahl.value(name) > 1) fehler << wer + QStringLiteral(" repeats there");
    }
    return fehler;
}

// Every shown page of the window, sub-pages included, each brought to the front.
QStringList seitenPruefen(TForm1& form) {
    QStringList fehler;
    QList<QPair<QTabWidget*, int>> seiten;
    for (QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
        for (int s = 0; s < tabs->count(); ++s) {
            // Tabs that are switched off can't be reached by the user and are left out.
            if (tabs->isTabVisible(s)) seiten << qMakePair(tabs, s);
        }
    }
    for (const auto& [tabs, s] : seiten) {
        // The page and every tab widget above it in front.
        for (QWidget* w = tabs->widget(s); w; w = w->parentWidget()) {
            // QTabWidget keeps its pages in an inner stack, so the tab widget is two parents above
            // a page. indexOf() confirms that w really is one of its pages. Climbing to the window
            // this way also brings the outer page of a sub-page to the front; otherwise its
            // controls would count as invisible and be skipped.
            if (auto* oben = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                oben && oben->indexOf(w) >= 0)
                oben->setCurrentWidget(w);
        }
        QApplication::processEvents();
        // The tab's caption serves as the place in the messages, in whatever language is active.
        fehler << namenPruefen(QAccessible::queryAccessibleInterface(tabs->widget(s)), tabs->tabText(s));
    }
    return fehler;
}

// The same for a dialog, shown as a command shows it.
QStringList fensterPruefen(QWidget* fenster) {
    // show() returns at once, where running the dialog modally would wait for an answer.
    fenster->show();
    QApplication::processEvents();
    QAccessibleInterface* wurzel = QAccessible::queryAccessibleInterface(fenster);
    QStringList fehler = namenPruefen(wurzel, fenster->objectName());
    QList<QAccessibleInterface*> liste;
    bedienbare(wurzel, liste);
    // A walk that finds nothing also finds no faults, so fewer than three controls is itself an
    // error.
    if (liste.size() < 3) fehler << fenster->objectName() + QStringLiteral(": hardly any control to read");
    fenster->hide();
    return fehler;
}

// Gives a fixed text when there is no interface, so a comparison fails with a readable message
// instead of reading through null.
QString zugang(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QStringLiteral("(keine Schnittstelle)");
}

}  // namespace

TEST(Sprachdateien, EveryControlReadsAsWhatItIsInGermanAndEnglish) {
    TempEnvironment env;
    env.installProgramData(QStringLiteral("land"));
    ScriptedDialogs dialoge;
    TForm1 form;
    const TBefehle befehle = starten(form);
    auto* feld = form.findChild<QLineEdit*>(QStringLiteral("Edit3"));
    auto* treffer = form.findChild<QLineEdit*>(QStringLiteral("Treffer12"));
    auto* ende = form.findChild<QWidget*>(QStringLiteral("DateTimePicker1"));
    auto* qs = form.findChild<QLabel*>(QStringLiteral("QSLabel"));
    ASSERT_TRUE(feld && treffer && ende && qs);

    // One step of the test: the menu entry to trigger, then the names expected for a number field,
    // a hits field and the first page.
    struct Fall {
        const char* menue;
        const char* feld;
        const char* treffer;
        const char* seite;
    };
    // German comes twice, so the names must also return after English and not just be right at the
    // start.
    const Fall faelle[] = {
        {"DeutschMenu", "1. Tipp, Zahl 3", "12. Tipp, Treffer", "Lottotipp"},
        {"EnglischMenu", "Line 1, Number 3", "Line 12, Hits", "Lotto lines"},
        {"DeutschMenu", "1. Tipp, Zahl 3", "12. Tipp, Treffer", "Lottotipp"},
    };
    for (const Fall& f : faelle) {
        eintrag(form, f.menue)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(zugang(feld), QString::fromUtf8(f.feld)) << f.menue;
        EXPECT_EQ(zugang(treffer), QString::fromUtf8(f.treffer)) << f.menue;
        EXPECT_EQ(zugang(form.lottotippSeite()), QString::fromUtf8(f.seite)) << f.menue;
        EXPECT_FALSE(zugang(ende).isEmpty());
        // The name of the date field must be more than a copy of its tool tip.
        EXPECT_NE(zugang(ende), form.findChild<QWidget*>(QStringLiteral("DateTimePicker1"))->toolTip());
        const QStringList fehler = seitenPruefen(form);
        EXPECT_TRUE(fehler.isEmpty()) << f.menue << ":\n" << fehler.join(u'\n').toStdString();
    }

    // The dialogs the commands show.
    for (QWidget* dialog : Sprachfenster(form, befehle)) {
        // The main window has already been checked page by page above. The dialogs are checked in
        // German, the last language chosen in the loop.
        if (dialog == &form) continue;
        const QStringList fehler = fensterPruefen(dialog);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }

    // A label the program writes reads as it is shown.
    form.seiten()->setCurrentIndex(0);
    // Writes the label from code, without a language switch. The accessible name has to follow the
    // new text, so a name fixed at the last switch would fail here.
    form.ZiehungstextZeigen(QStringLiteral("Sa 06.01.2024  1 2 3 4 5 6 7"), QStringLiteral("QS: 246"));
    QApplication::processEvents();
    EXPECT_EQ(zugang(qs), QStringLiteral("QS: 246"));
}
