/*
 * Tests the date-time text and the count of completed years. The first depends on the clock, so
 * its form is matched and its year compared loosely; the second uses fixed dates.
 */
#include "zelk/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <QString>

using namespace Zelk::Utils;

TEST(TimeUtilsTest, DateTimeStringHasNoLeadingZeros)
{
    const QString text = QString::fromStdWString(GetDateTimeString());
    // A four-digit year, then five numbers, each followed by an underscore. 0 and 10 pass, 05 does
    // not.
    const QRegularExpression pattern(QStringLiteral("^(\\d{4})_(?:(?:[1-9]\\d?|0)_){5}$"));
    const QRegularExpressionMatch match = pattern.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    // Allows the year to change between the two clock reads.
    EXPECT_NEAR(match.captured(1).toInt(), QDate::currentDate().year(), 1);
}

TEST(TimeUtilsTest, CompletedYearsCountOnlyPassedBirthdays)
{
    // -1 stands for a birth after the given day and for an invalid birth date. A birthday on 29
    // February counts from 1 March in 2001.
    const struct {
        QDate birth;
        QDate on;
        int years;
    } cases[] = {
        { QDate(1990, 12, 31), QDate(2024, 1, 1), 33 },
        { QDate(1990, 12, 31), QDate(2024, 12, 30), 33 },
        { QDate(1990, 12, 31), QDate(2024, 12, 31), 34 },
        { QDate(2000, 2, 29), QDate(2001, 2, 28), 0 },
        { QDate(2000, 2, 29), QDate(2001, 3, 1), 1 },
        { QDate(2000, 2, 29), QDate(2004, 2, 29), 4 },
        { QDate(2010, 6, 15), QDate(2010, 6, 15), 0 },
        { QDate(2010, 6, 16), QDate(2010, 6, 15), -1 },
        { QDate(), QDate(2010, 6, 15), -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetCompletedYears(c.birth, c.on), c.years) << c.birth.toString().toStdString() << " on "
                                                              << c.on.toString().toStdString();
}
