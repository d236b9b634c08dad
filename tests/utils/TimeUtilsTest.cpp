#include "zelk/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>
#include <QString>

using namespace Zelk::Utils;

TEST(TimeUtilsTest, DateTimeStringHasNoLeadingZeros)
{
    const QString text = QString::fromStdWString(GetDateTimeString());
    const QRegularExpression pattern(QStringLiteral("^(\\d{4})_(?:(?:[1-9]\\d?|0)_){5}$"));
    const QRegularExpressionMatch match = pattern.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_NEAR(match.captured(1).toInt(), QDate::currentDate().year(), 1);
}
