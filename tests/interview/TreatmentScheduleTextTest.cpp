/*
 * Checks the texts that a treatment schedule builds from its lists and its bracket line. Items are
 * formatted one by one and joined with a marker, and a line number becomes a label or a fixed
 * fallback.
 */
#include "zelk/interview/TreatmentScheduleData.h"

#include <gtest/gtest.h>

using namespace Zelk::Interview;

TEST(TreatmentScheduleTextTest, ItemsJoinTheirListTexts)
{
    TreatmentScheduleData schedule;
    EXPECT_EQ(schedule.GetWiresText(), L"");
    // The first wire has an empty description, which leaves its separators standing: "|  - 26
    // weeks".
    schedule.wires = { { L"0.016-inch Cu NiTi", L"", 26 }, { L"0.019 x 0.025-inch SS", L"final", 8 } };
    schedule.devices = { { L"Quad-helix", L"upper", 12 } };
    EXPECT_EQ(schedule.wires[0].GetListText(), L"0.016-inch Cu NiTi |  - 26 weeks");
    // The marker %%% follows each item, including the last, so two wires give two markers and an
    // empty list gives none.
    EXPECT_EQ(schedule.GetWiresText(), L"0.016-inch Cu NiTi |  - 26 weeks%%%0.019 x 0.025-inch SS | final - 8 weeks%%%");
    EXPECT_EQ(schedule.GetDevicesText(), L"Quad-helix | upper - 12 weeks%%%");
    EXPECT_EQ(schedule.GetTreatmentsText(), L"");

    // A copy owns lists of its own.
    TreatmentScheduleData copy;
    copy = schedule;
    schedule.wires.clear();
    EXPECT_EQ(copy.wires.size(), 2u);
}

TEST(TreatmentScheduleTextTest, BracketLineNames)
{
    TreatmentScheduleData schedule;
    // Valid lines are 1 to 3; the values just outside and -1 share the fallback text.
    for (int line : { 0, 4, -1 }) {
        schedule.bracketLine = line;
        EXPECT_EQ(schedule.GetBracketLineName(), L"brak wybranego aparatu stalego") << line;
    }
    for (int line : { 1, 2, 3 }) {
        schedule.bracketLine = line;
        EXPECT_EQ(schedule.GetBracketLineName(), TreatmentScheduleData::GetBracketLineLabel(line).toStdWString());
        EXPECT_FALSE(schedule.GetBracketLineName().empty());
    }
    EXPECT_NE(TreatmentScheduleData::GetBracketLineLabel(1), TreatmentScheduleData::GetBracketLineLabel(2));
    EXPECT_NE(TreatmentScheduleData::GetBracketLineLabel(2), TreatmentScheduleData::GetBracketLineLabel(3));
}
