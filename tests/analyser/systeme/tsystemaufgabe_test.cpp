/*
 * Sends number lists and guarantees as text through zahlenLesen, garantieLesen and pruefen, and
 * checks the message of the first step that refuses. Each returns an optional message, empty when
 * all is well; the two readers fill the TSystemaufgabe that pruefen then judges as a whole. A
 * second test hands numbers straight to pruefen and shows that it sorts them in place.
 */
#include "analyser/systeme/tsystemaufgabe.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    const char* zahlen;
    const char* garantie;
    const char* fehlerEnthaelt;  // nullptr: accepted
};

class Systemaufgabe : public testing::TestWithParam<Fall> {};

TEST_P(Systemaufgabe, SagtWasFalschIst) {
    const Fall f = GetParam();
    TSystemaufgabe a;
    std::optional<QString> fehler = zahlenLesen(QString::fromLatin1(f.zahlen), a.zahlen);
    // A later step runs only while there is no error, so pruefen does not see a half-read task. T
    // comes first in the text: "3/4" means t = 3 and m = 4.
    if (!fehler) fehler = garantieLesen(QString::fromLatin1(f.garantie), a.t, a.m);
    if (!fehler) fehler = a.pruefen();
    if (f.fehlerEnthaelt == nullptr) {
        EXPECT_FALSE(fehler.has_value()) << qPrintable(fehler.value_or(QString()));
    } else {
        ASSERT_TRUE(fehler.has_value());
        EXPECT_TRUE(fehler->contains(QString::fromUtf8(f.fehlerEnthaelt))) << qPrintable(*fehler);
    }
}

// Blanks around numbers and any order are accepted, and eight numbers are the fewest. In the last
// case each seven of 35 is met in full only by itself, so all 35C7 = 6724520 tips would be needed.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Systemaufgabe,
    testing::Values(Fall{"1,5,7,12,13,20,21,30,31,40,41,49", "3/4", nullptr},
                    Fall{" 8, 1 ,2,3,4,5,6,7", "7/7", nullptr},
                    Fall{"1,5,7,12,13,20,21,30,31,40,41,5", "3/4", "the number 5 is given twice"},
                    Fall{"1,5,7,12,13,20,21,30,31,40,41,50", "3/4", "the number 50 is out of range"},
                    Fall{"0,5,7,12,13,20,21,30,31,40,41,49", "3/4", "the number 0 is out of range"},
                    Fall{"1,5,7,12,13,20,21,30,31,40,41,49", "5/4", "asks for more right"},
                    Fall{"1,5,7,12,13,20,21,30,31,40,41,49", "0/4", "1 <= t <= m <= 7"},
                    Fall{"1,5,7,12,13,20,21,30,31,40,41,49", "3/8", "1 <= t <= m <= 7"},
                    Fall{"1,5,7,12,13,20,21", "3/4", "7 numbers given, a system takes 8 to 35"},
                    Fall{"1,5,7,x,13,20,21,30", "3/4", "'x' is not a number"},
                    Fall{"1,5,7,,13,20,21,30", "3/4", "'' is not a number"},
                    Fall{"1,5,7,12,13,20,21,30", "3-4", "not of the form T/M"},
                    Fall{"1,5,7,12,13,20,21,30", "3/", "not of the form T/M"},
                    Fall{"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35",
                         "7/7", "needs at least 6724520 tips"}));

TEST(Systemaufgabe, SortiertDieZahlen) {
    TSystemaufgabe a;
    a.zahlen = {9, 3, 49, 1, 17, 22, 5, 8};
    ASSERT_FALSE(a.pruefen().has_value());
    EXPECT_EQ(a.zahlen, (std::vector<int>{1, 3, 5, 8, 9, 17, 22, 49}));
}

}  // namespace
