/*
 * Pins the exact numbers that colours give when read as bytes or packed integers, then the shared
 * axis descriptors and the length threshold of vector normalising. Colours are held as floats, and
 * reading a byte scales by 255 and truncates; packed forms carry red in the lowest byte, then
 * green, blue and, in the RGBA form, alpha. The tests share no fixture, but the axis test writes
 * to a descriptor that outlives it.
 */
#include "zelk/math/Color.h"
#include "zelk/geometry/Axis.h"
#include "zelk/math/Normalize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using Zelk::Geometry::Axis;
using Zelk::Geometry::Color;

TEST(ColorTest, EveryByteRoundTripsThroughTheByteAndPackedForms)
{
    for (int value = 0; value <= 255; ++value) {
        SCOPED_TRACE(value);
        const auto byte = static_cast<std::uint8_t>(value);

        // Reading truncates, so a stored fraction that scaled back even slightly below its byte
        // would read one less; trying all 256 values rules that out.
        Color fromBytes(0.0f, 0.0f, 0.0f, 0.5f);
        fromBytes.SetRGB(byte, byte, byte);
        EXPECT_EQ(fromBytes.GetRed(), byte);
        EXPECT_EQ(fromBytes.GetGreen(), byte);
        EXPECT_EQ(fromBytes.GetBlue(), byte);

        // A different byte in each channel shows that none is taken for another.
        const auto other = static_cast<std::uint8_t>(255 - value);
        const std::uint32_t rgb = byte | (other << 8) | (byte << 16);
        Color packed;
        packed.SetFromRGB(rgb);
        EXPECT_EQ(static_cast<std::uint32_t>(packed.GetRGB()), rgb);

        // The cast comes before the shift because a byte promotes to int, where 255 << 24 does not
        // fit. For value 0 the packed number is 0xFF00FF00.
        const std::uint32_t rgba = rgb | (static_cast<std::uint32_t>(other) << 24);
        Color packedAlpha;
        packedAlpha.SetFromRGBA(rgba);
        EXPECT_EQ(static_cast<std::uint32_t>(packedAlpha.GetRGBA()), rgba);
        EXPECT_EQ(packedAlpha.GetRed(), byte);
        EXPECT_EQ(packedAlpha.GetGreen(), other);
    }
}

TEST(ColorTest, ConversionsOfKnownColours)
{
    const Color orange(1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(orange.GetRed(), 255);
    EXPECT_EQ(orange.GetGreen(), 127); // 127.5 truncated
    EXPECT_EQ(orange.GetBlue(), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(orange.GetRGB()), 0x00007FFFu);
    EXPECT_EQ(static_cast<std::uint32_t>(orange.GetRGBA()), 0xFF007FFFu);

    Color c(0.1f, 0.2f, 0.3f, 0.25f);
    // From the low end the bytes are 0x00 red, 0x80 (128) green and 0xFF blue; 0xAA must be
    // dropped, leaving alpha at 0.25.
    c.SetFromRGB(0xAAFF8000u);
    EXPECT_EQ(c.r, 0.0f);
    EXPECT_EQ(c.g, 128 / 255.0f);
    EXPECT_EQ(c.b, 1.0f);
    EXPECT_EQ(c.a, 0.25f) << "the top byte is not alpha";
    c.SetFromRGBA(0x80FF8000u);
    EXPECT_EQ(c.a, 128 / 255.0f);
    c.SetRGB(1, 2, 3);
    EXPECT_EQ(c.a, 128 / 255.0f);
}

TEST(ColorTest, ComponentsAboveOneSpillIntoTheNextByte)
{
    // 1.2 * 255 is 306, or 256 + 50: the red byte reads 50 and the carry sets the lowest bit of
    // green in the packed forms.
    const Color bright(1.2f, 0.0f, 0.0f, 0.0f); // 306
    EXPECT_EQ(bright.GetRed(), 306 - 256);
    EXPECT_EQ(bright.GetRGB(), 306);
    EXPECT_EQ(bright.GetRGBA(), 306);
    const Color greenSpill(0.0f, 1.2f, 0.0f, 1.0f);
    EXPECT_EQ(static_cast<std::uint32_t>(greenSpill.GetRGBA()), (255u << 24) + (306u << 8));
}

TEST(ColorTest, OutOfRangeAndNaNComponentsAreDefined)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Color a(nan, 0.0f, 0.0f, 1.0f);
    EXPECT_NE(a, a);
    EXPECT_EQ(a.GetRed(), 0);
    // Scaled by 255 these lie far outside the range of int, where a plain float conversion is
    // undefined in C++; both signs must read 0.
    const Color huge(1e30f, -1e30f, 0.0f, 1.0f);
    EXPECT_EQ(huge.GetRed(), 0);
    EXPECT_EQ(huge.GetGreen(), 0);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_NE(Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST(ColorTest, AddingAPointGivesAPositionWithFourthCoordinateOne)
{
    // The 7 shows that the fourth component is replaced by 1, neither kept nor added to.
    const Color sum = Color(1.0f, 2.0f, 3.0f, 7.0f) + Zelk::Math::Point(0.5f, -2.0f, 1.0f);
    EXPECT_EQ(sum, Color(1.5f, 0.0f, 4.0f, 1.0f));
}

TEST(AxisTest, DescriptorsAreMadeOnceWithTheirColoursAndLabels)
{
    struct Row {
        const char* name;
        Axis* axis;
        const char* label;
        Color color;
    };
    const Row rows[] = {
        { "sagittal", Zelk::Brackets::GetSagittalAxis(), "Sagittal (X)", Color(1, 0, 0, 1) },
        { "axial", Zelk::Brackets::GetAxialAxis(), "Axial (Y)", Color(0.5f, 0.5f, 0, 1) },
        { "coronal", Zelk::Brackets::GetCoronalAxis(), "Coronal (Z)", Color(0, 0, 1, 1) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.axis, nullptr);
        EXPECT_EQ(row.axis->label, QString::fromLatin1(row.label));
        EXPECT_EQ(row.axis->color, row.color);
    }
    // Both accessors must return the same object, so the name written below through one is seen
    // through the other.
    EXPECT_EQ(Zelk::Brackets::GetAxialAxis(), Axis::GetAxial());
    // The axial colour hands (127, 127, 0) to OpenGL, which clamps it to yellow.
    EXPECT_EQ(Axis::GetAxial()->color.GetRed(), 127);

    Axis::GetAxial()->name = QStringLiteral("stale");
    Axis::RetranslateAxes();
    EXPECT_EQ(Axis::GetAxial()->label, QStringLiteral("Axial (Y)"));
}

TEST(NormalizeTest, UnitLengthAboveTheThresholdElseUnchanged)
{
    using Zelk::Math::Vector;
    struct Row {
        const char* name;
        Vector in;
        Vector out;
    };
    // The length must exceed 1e-6 to be scaled: exactly 1e-6 comes back as it was, 2e-6 becomes 1,
    // and zero is never divided by its own length.
    const Row rows[] = {
        { "3-4-5", Vector(3, 0, 4), Vector(0.6f, 0, 0.8f) },
        { "zero", Vector(0, 0, 0), Vector(0, 0, 0) },
        { "at threshold", Vector(1e-6f, 0, 0), Vector(1e-6f, 0, 0) },
        { "tiny but longer", Vector(0, 2e-6f, 0), Vector(0, 1, 0) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Vector v = Zelk::Math::Normalize(row.in);
        EXPECT_FLOAT_EQ(v.x, row.out.x);
        EXPECT_FLOAT_EQ(v.y, row.out.y);
        EXPECT_FLOAT_EQ(v.z, row.out.z);
    }
}
