// The line check: every line of a script against the language, before it runs.
#include "automaton/script/befehlstabelle.h"
#include "automaton/script/zeilenpruefung.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// One script with the single finding it must give, or none. The line number counts from 1.
struct Fall {
    const char* name;
    QStringList zeilen;
    int zeile;           // 0: no finding
    const char* meldung;
};
// Prints the row's name in a failure instead of the raw bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

const Fall kFaelle[] = {
    {"TypoGetsTheNearestCommand", {"WARTZEIT:10"}, 1, "WARTZEIT: unknown, did you mean WARTEZEIT:?"},
    {"LowerCaseCommand", {"http://a.example/", "form:0,name,x"}, 2,
     "form: unknown, did you mean FORM:? (commands are upper case)"},
    {"WholeLineSwitchWithMore", {"READYON // mit Kommentar"}, 1, "READYON must stand alone on its line"},
    {"NothingNear", {"Hallo Welt"}, 1,
     "Hallo unknown: not a command, a web address, a click line or a script file; the run would wait here for ever"},
    {"EmptyLineHoldsTheRun", {"READYON", "", "QUIT"}, 2, "empty line: the run would wait here for ever"},
    {"WaitNeedsANumber", {"WARTEZEIT:lang"}, 1, "WARTEZEIT: needs a whole number of ticks"},
    {"WaitFillsInNoPlaceholder", {"WARTEZEIT:[ZAHL1]"}, 1,
     "WARTEZEIT: needs a whole number of ticks (it fills in no placeholders)"},
    {"PanelWidthMayComeFromAPlaceholder", {"SETSCRIPTW=[ZAHL1]"}, 0, ""},
    {"PanelWidthNeedsANumber", {"SETSCRIPTW=breit"}, 1, "SETSCRIPTW= needs a whole number of pixels"},
    {"ConditionWithUnknownOperator", {"BEDINGUNG:=>", "QUIT", "QUIT"}, 1,
     "BEDINGUNG: compares with \"=>\", which is always false; use >, =, <, <=, >=, <> or !="},
    {"ConditionNeedsTwoLines", {"BEDINGUNGTEXT:<", "QUIT"}, 1,
     "BEDINGUNGTEXT: needs a line for true and a line for false after it"},
    {"FormNeedsThreeFields", {"FORM:0,name"}, 1, "FORM: needs form, field and value separated by commas"},
    {"FormValueMayHoldCommas", {"FORM:login,user,a,b,c"}, 0, ""},
    {"DataLineNeedsAFileName", {"SAVEDATENZEILE:nur text"}, 1,
     "SAVEDATENZEILE: needs a file name, \";\" and the text"},
    {"KeyLineNeedsAMessage", {"EINGABE:x,65"}, 1,
     "EINGABE: needs message,key (256 key down, 257 key up, then the key code)"},
    {"ClickLineSecondsAreANumber", {"zwei;100;200"}, 1, "click line: \"zwei\" is not a number of seconds"},
    {"ClickLineNeedsXAndY", {"1;100"}, 1, "click line needs seconds;x;y"},
    {"ClickLineWithDecimalComma", {"1,5;100;[ZAHL1]+10"}, 0, ""},
    {"PlaceholderTypo", {"SETTEXT1=[TEXT3]"}, 1, "[TEXT3] unknown placeholder, did you mean [TEXT1]?"},
    {"PlaceholdersWithArguments", {"SETTEXT1=[INDEXWeiter] [INNERTEXT12]"}, 0, ""},
    {"LineFromAVariableIsNotJudged", {"[TEXT1]"}, 0, ""},
    {"AddressesAndChainedScripts", {"https://a.example/x?a=1&amp;b=2", "www.example.com", "weiter.vks"}, 0, ""},
    {"ReaderMarkersAreData", {"SUCHEZAHL1:Preis", "SUCHEZAHL:<td>", "<b>", "</b>", "WARTEZEIT:2"}, 0, ""},
    {"ReaderNeedsItsMarkers", {"SUCHETEXT2:Name", "<i>"}, 1,
     "SUCHETEXT2: needs a line with the text before and a line with the text after the value after it"},
    {"LineAfterTheMarkersIsChecked", {"SUCHETEXT1:Name", "<i>", "</i>", "WARTZEIT:1"}, 4,
     "WARTZEIT: unknown, did you mean WARTEZEIT:?"},
    {"CommentIsFine", {"// WARTZEIT: [TEXT9]"}, 0, ""},
    {"WebApplicationCommands",
     {"NEUESITZUNG", "WARTEAUFTEXT:10,Log out", "WARTEAUFELEMENT:[ZAHL1],#id_name", "SELEKTOR:#id_aktiv,UNCHECKED",
      "BESCHRIFTUNG:Spiel:,AUSWAHL:Samstag"},
     0, ""},
    {"WaitNeedsSeconds", {"WARTEAUFTEXT:lang,Log out"}, 1,
     "WARTEAUFTEXT: needs a whole number of seconds before the \",\""},
    {"WaitNeedsWhatToWaitFor", {"WARTEAUFELEMENT:10"}, 1,
     "WARTEAUFELEMENT: needs seconds, \",\" and what to wait for"},
    {"SelectorNeedsAValue", {"SELEKTOR:#id_name"}, 1, "SELEKTOR: needs what finds the element, \",\" and the value"},
    {"SelectorMayHoldOtherKeywords", {"SELEKTOR:input[name=FORM:x],CLICK"}, 0, ""},
};

class Zeilen : public ::testing::TestWithParam<Fall> {
protected:
    // Makes the comma the decimal mark, as in the click line "1,5;100;[ZAHL1]+10". The setting is
    // process-wide, so TearDown replaces it with the C locale after each row.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(Zeilen, Befund) {
    const Fall& f = GetParam();
    const auto befunde = Zeilenpruefung::pruefe(f.zeilen);
    if (f.zeile == 0) {
        // The streamed text is evaluated only when the check fails, so front() is called only when
        // there is a finding.
        EXPECT_TRUE(befunde.empty()) << befunde.front().zeile << ": " << befunde.front().meldung.toStdString();
        return;
    }
    // Stops here on any other count, because front() below needs an element and a second finding
    // would otherwise go unnoticed.
    ASSERT_EQ(befunde.size(), 1u);
    EXPECT_EQ(befunde.front().zeile, f.zeile);
    EXPECT_EQ(befunde.front().meldung.toStdString(), f.meldung);
}

INSTANTIATE_TEST_SUITE_P(Zeilenpruefung, Zeilen, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Ties the check to the command table: a command added to the table that the check does not
// recognise fails here. Only the word "unknown" counts as failure, so a complaint about missing
// fields, such as a FORM: line with a single field, passes.
TEST(Zeilenpruefung, EveryCommandOfTheTableIsKnown) {
    for (const TBefehl& b : Befehlstabelle::alle()) {
        QString zeile = b.wort;
        // A word that ends in ":" or "=" expects something after it, so it gets a plain number as
        // its argument.
        if (b.wort.endsWith(QLatin1Char(':')) || b.wort.endsWith(QLatin1Char('='))) zeile += QStringLiteral("1");
        // This entry is the ending of a file name and not a word of its own, so it is tried as a
        // script file.
        if (b.wort == QLatin1String(".VKS")) zeile = QStringLiteral("a.vks");
        // The three extra lines give commands that read the lines after them something to take.
        // Index 0 is the line under test.
        const QString meldung = Zeilenpruefung::pruefeZeile({zeile, "x", "y", "z"}, 0);
        EXPECT_FALSE(meldung.contains(QStringLiteral("unknown"))) << zeile.toStdString() << ": " << meldung.toStdString();
    }
}

TEST(Zeilenpruefung, SeveralFindingsEachWithItsLine) {
    const auto befunde = Zeilenpruefung::pruefe({"READYON", "WARTZEIT:3", "QUIT", "FROM:0,a,b"});
    ASSERT_EQ(befunde.size(), 2u);
    EXPECT_EQ(befunde.at(0).zeile, 2);
    EXPECT_EQ(befunde.at(1).zeile, 4);
    EXPECT_EQ(befunde.at(1).meldung.toStdString(), "FROM: unknown, did you mean FORM:?");
}

}  // namespace
