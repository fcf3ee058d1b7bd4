/*
 * Pins down the number behind a date: whole days since 30 December 1899, with the time of day as
 * the fraction, stored as eight bytes. Values far beyond the calendar must still give valid dates
 * that sort correctly.
 */
#include "common/tdatetime.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(TDateTime, CountsDaysFromTheEpoch) {
    EXPECT_EQ(TDateTime::fromDate(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(TDateTime::fromDate(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(TDateTime::fromDate(QDate(2011, 5, 22)), 40685.0);
    // The fraction .75 is 18:00 and does not push the date on to the next day.
    EXPECT_EQ(TDateTime::toDate(40685.75), QDate(2011, 5, 22));
    EXPECT_EQ(TDateTime::toDate(-1.0), QDate(1899, 12, 29));
    EXPECT_EQ(TDateTime::toDateTime(40685.5).time(), QTime(12, 0));
}

TEST(TDateTime, BytesAreTheLittleEndianDouble) {
    const QByteArray b = TDateTime::toBytes(40685.0);
    // As a double 40685.0 is 40e3dda000000000 in hex; the lowest byte comes first here.
    EXPECT_EQ(b.toHex(), QByteArray("00000000a0dde340"));
    double back = 0;
    ASSERT_TRUE(TDateTime::fromBytes(b, &back));
    EXPECT_EQ(back, 40685.0);
    EXPECT_FALSE(TDateTime::fromBytes(QByteArray(7, '\0'), &back));
}

TEST(TDateTime, AHugeDayCountIsAFarDayInItsOrder) {
    // 1e300 fits no integer type, so it cannot simply be cast to a day number.
    const QDate far = TDateTime::toDate(1e300);
    ASSERT_TRUE(far.isValid());
    EXPECT_GT(far, TDateTime::toDate(3e6));
    const QDate past = TDateTime::toDate(-1e300);
    ASSERT_TRUE(past.isValid());
    EXPECT_LT(past, TDateTime::toDate(-3e6));
    EXPECT_EQ(TDateTime::toDate(std::nan("")), QDate(1899, 12, 30));
    EXPECT_TRUE(TDateTime::toDateTime(1e300).isValid());
}
