/*
 * Checks the mail made from a set of tips: subject, body and the link for the online evaluation.
 * Each case fills rows, builds the mail for a fixed date and server address, and compares the
 * parts with texts put together here, so the link at the end of the body is the same as the
 * separate one.
 */
#include "analyser/output/tippmail.h"
#include "tests/analyser/tips/tipptexte.h"

#include <gtest/gtest.h>

TEST(TippMail, SubjectBodyAndLinkFollowTheRows) {
    const struct {
        const char* fall;
        // Row numbers with their seven fields. A row whose first field is blank counts as empty
        // even if the rest is filled, as row 4 shows.
        std::vector<std::pair<int, TTippTexte>> zeilen;
        QStringList tippzeilen;
        QString schluessel;
    } cases[] = {
        {"no row filled", {}, {}, QString()},
        {"one row",
         {{1, texte({"3", "7", "12", "23", "34", "45", "49"})}},
         {QStringLiteral("3,7,12,23,34,45,49")},
         QStringLiteral("Z1_1=3&Z1_2=7&Z1_3=12&Z1_4=23&Z1_5=34&Z1_6=45&Z1_7=49")},
        {"rows keep their numbers, empty rows are left out",
         {{2, texte({"1", "2", "3", "4", "5", "6", "7"})},
          {4, texte({"", "9", "9", "9", "9", "9", "9"})},
          {12, texte({"43", "44", "45", "46", "47", "48", "49"})}},
         {QStringLiteral("1,2,3,4,5,6,7"), QStringLiteral("43,44,45,46,47,48,49")},
         QStringLiteral("Z2_1=1&Z2_2=2&Z2_3=3&Z2_4=4&Z2_5=5&Z2_6=6&Z2_7=7&"
                        "Z12_1=43&Z12_2=44&Z12_3=45&Z12_4=46&Z12_5=47&Z12_6=48&Z12_7=49")},
        {"fields as they stand, made safe for the address",
         {{1, texte({"1", "", "3&x=1", "4", "5", "6", "7"})}},
         {QStringLiteral("1,,3&x=1,4,5,6,7")},
         QStringLiteral("Z1_1=1&Z1_2=&Z1_3=3%26x%3D1&Z1_4=4&Z1_5=5&Z1_6=6&Z1_7=7")},
    };
    for (const auto& c : cases) {
        TTippSatz tipps;
        for (const auto& [r, felder] : c.zeilen) tipps.zeile(r).felder = felder;
        const TTippMail mail = TippMail(tipps, QDate(2026, 12, 18), QStringLiteral("https://auswertung.example/"));
        EXPECT_EQ(mail.betreff, QStringLiteral("Valdrup Zahlorak Tipp vom 18.12.2026")) << c.fall;
        // With no row filled the link just ends after "Tirelo7&". A field such as "3&x=1" appears
        // as "3%26x%3D1" here but unchanged in the body, since a bare "&" would start a new
        // parameter.
        const QString link = QStringLiteral("https://auswertung.example/auswerten.asp?Programm=Tirelo7&") + c.schluessel;
        EXPECT_EQ(mail.link, link) << c.fall;
        const QStringList text = c.tippzeilen + QStringList{QStringLiteral(" "), QStringLiteral(" "),
                                                            QStringLiteral("Web-Link für Online Auswertung:"), link};
        EXPECT_EQ(mail.textzeilen, text) << c.fall;
    }
}
