/*
 * Checks how decimal numbers are written and read under a German default locale, and how whole
 * numbers are read. The decimal tests share a fixture that switches the locale, the integer test
 * runs without it.
 */
#include "automaton/script/zahltext.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class ZahlTextTest : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, so the old one is kept and put back for the
    // tests that follow.
    ZahlTextTest() : m_old(QLocale()) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~ZahlTextTest() override { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

TEST_F(ZahlTextTest, FormatsGeneralDecimalInTheUserLocale) {
    // At most 15 significant digits are written, without grouping; the exponent has neither a plus
    // sign nor leading zeros.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},         {2.5, "2,5"},       {-3, "-3"},         {1234567, "1234567"},
        {0.1, "0,1"},     {1e20, "1E20"},     {1.5e-7, "1,5E-7"}, {123456789012345678.0, "1,23456789012346E17"},
        {1.0 / 3, "0,333333333333333"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ZahlText::format(value), QString::fromUtf8(text)) << value;
}

TEST_F(ZahlTextTest, ParsesLocaleDecimalsWithoutGrouping) {
    double v = 0;
    EXPECT_TRUE(ZahlText::parse(" 2,5 ", &v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_TRUE(ZahlText::parse("3", &v));
    EXPECT_DOUBLE_EQ(v, 3);
    // Grouping dots are refused although the German locale writes them.
    EXPECT_FALSE(ZahlText::parse("1.234,5", &v));
    EXPECT_FALSE(ZahlText::parse("", &v));
    EXPECT_FALSE(ZahlText::parse("abc", &v));
}

TEST(ZahlTextInt, ReadsThirtyTwoBitIntegers) {
    int v = 0;
    EXPECT_TRUE(ZahlText::parseInt(" -12 ", &v));
    EXPECT_EQ(v, -12);
    EXPECT_FALSE(ZahlText::parseInt("", &v));
    EXPECT_FALSE(ZahlText::parseInt("2,5", &v));
    // Above 2147483647, the largest 32-bit value.
    EXPECT_FALSE(ZahlText::parseInt("3000000000", &v));
}

}  // namespace
