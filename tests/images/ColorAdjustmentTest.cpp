/*
 * Checks the colour adjustment in two ways. A table of worked results goes through the overload
 * that takes slider values, covering the lift, the stretch, the gamma curve and the clamping at
 * both ends. A sweep over all 256 byte values then compares the overload with plain numbers
 * against PictureTone::MapTone, so the two implementations cannot drift apart unnoticed.
 */
#include "zelk/images/ColorAdjustment.h"

#include <gtest/gtest.h>

using Zelk::Images::ColorSliderValues;

TEST(ColorAdjustmentTest, SliderFormulasByTable)
{
    // In the first row 100 is lifted by 25 to 125, and 125 * 125 / 255 is 61.27, expected as 61.
    // The other rows mostly hold two sliders neutral, gamma 100, shift 20 or stretch 100, to show
    // one step alone.
    struct Row {
        const char* name;
        int byte;
        int gamma;
        // Lifts by its distance from 20, in percent of 255: 10 adds 25, 0 adds 51 and 20 adds
        // nothing.
        int shift; // the slider stored as contrast
        // A percentage around the middle of the byte range; 100 changes nothing, more spreads
        // values apart and less draws them together.
        int stretch; // the slider stored as brightness
        int expected;
    };
    const Row rows[] = {
        // Defaults: +25 (|20 - 10| percent of 255), no stretch, then squared on the 0..1 scale.
        { "defaults lift and square", 100, 50, 10, 100, 61 },
        { "defaults on black", 0, 50, 10, 100, 2 },
        { "defaults clamp white before the curve", 240, 50, 10, 100, 255 },
        { "shift slider at its maximum adds nothing", 100, 100, 20, 100, 100 },
        { "shift slider at 0 adds 51", 100, 100, 0, 100, 151 },
        { "shift slider at 0 clamps at 255", 230, 100, 0, 100, 255 },
        { "stretch 150 above the middle", 200, 100, 20, 150, 236 },
        { "stretch 50 pulls toward the middle", 200, 100, 20, 50, 163 },
        { "stretch 150 clamps at 0", 10, 100, 20, 150, 0 },
        { "gamma 0 zeroes a byte below 255", 254, 0, 20, 100, 0 },
        { "gamma 0 keeps 255", 255, 0, 20, 100, 255 },
        { "gamma 100 is linear", 77, 100, 20, 100, 77 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ColorSliderValues sliders;
        sliders.gamma = row.gamma;
        sliders.shift = row.shift;
        sliders.stretch = row.stretch;
        // All three channels get the same byte, so each must come out equal to the one expected
        // value.
        const Zelk::Geometry::Color c = Zelk::Images::AdjustColor(row.byte, row.byte, row.byte, sliders);
        EXPECT_EQ(c.GetRed(), row.expected);
        EXPECT_EQ(c.GetGreen(), row.expected);
        EXPECT_EQ(c.GetBlue(), row.expected);
        EXPECT_EQ(c.a, 1.0f) << "display colours are always opaque";
    }
}

TEST(ColorAdjustmentTest, OneFormulaWithThePictureTones)
{
    // The control values include each tone's neutral setting as well as values on either side of
    // it or at its limits.
    const struct {
        int type;
        std::vector<int> controls;
    } controls[] = {
        { Zelk::Images::PictureTone::Brightness, { -75, -1, 0, 20, 75 } },
        { Zelk::Images::PictureTone::Contrast, { 0, 50, 100, 260 } },
        { Zelk::Images::PictureTone::Gamma, { 0, 50, 100, 200, 260 } },
    };
    for (const auto& row : controls)
        for (int control : row.controls)
            for (int v = 0; v < 256; ++v) {
                // Only the control of the tone under test moves; the others stay neutral at gamma
                // 100, shift 0 and factor 100. Shift is a direct amount here, so its neutral value
                // is 0 and not the slider's 20.
                const int gamma = row.type == Zelk::Images::PictureTone::Gamma ? control : 100;
                const int shift = row.type == Zelk::Images::PictureTone::Brightness ? control : 0;
                const int factor = row.type == Zelk::Images::PictureTone::Contrast ? control : 100;
                const Zelk::Geometry::Color c = Zelk::Images::AdjustColor(v, v, v, gamma, shift, factor);
                // Fatal, so a broken formula stops at its first mismatch instead of reporting
                // thousands of values.
                ASSERT_EQ(int(c.GetRed()), Zelk::Images::PictureTone::MapTone(v, control, row.type))
                    << "type " << row.type << " control " << control << " value " << v;
            }
}
