/*
 * Sorts integer type codes into families by arithmetic alone, without any state. Many families
 * fill blocks of 256 codes, so a test divides by 256 or compares with a block's ends, while
 * force-vector items use decimal blocks of 100. The jaw tests build on these: they trace an
 * attachment back to its tooth and let force-vector items count for both jaws, and IsInHiddenJaw
 * combines their two answers.
 */
#include "zelk/geometry/GeometryObjectTypes.h"

#include <cstdint>

namespace Zelk::Geometry {

namespace {

// As unsigned numbers negative codes rise above 0x7FFFFFFF, so an attachment code such as -28161
// falls in none of the ranges used here.
bool InRange(int code, int first, int last)
{
    const auto c = static_cast<std::uint32_t>(code);
    return c >= static_cast<std::uint32_t>(first) && c <= static_cast<std::uint32_t>(last);
}

// The jaw tests pass a range's Last code as end, so that code itself does not match.
bool InHalfOpenRange(int code, int first, int end)
{
    const auto c = static_cast<std::uint32_t>(code);
    return c >= static_cast<std::uint32_t>(first) && c < static_cast<std::uint32_t>(end);
}

bool KindIn(int kind, int first, int last)
{
    return kind >= first && kind <= last;
}

// Force-vector items belong to both jaws.
bool IsForceVectorItem(int code)
{
    return GeometryObjectTypes::IsVectorType(code) || GeometryObjectTypes::IsForceType(code)
        || GeometryObjectTypes::IsForceApplicationType(code) || GeometryObjectTypes::IsMomentType(code);
}

} // namespace

// Division drops the low byte: 0x1203 / 256 = 18. Kinds 287 to 294 and 297 to 304 are 31 to 38 and
// 41 to 48 plus 256. An attachment gives a negative kind, as in -28161 / 256 = -110, while -1 cuts
// to 0 and is no tooth.
bool GeometryObjectTypes::IsToothType(int code)
{
    const int kind = code / 256;
    return KindIn(kind, 11, 18) || KindIn(kind, 21, 28) || KindIn(kind, 287, 294) || KindIn(kind, 297, 304)
        || kind < 0;
}

// There is no branch for negative kinds, so an attachment on a front tooth answers false.
bool GeometryObjectTypes::IsFrontToothType(int code)
{
    const int kind = code / 256;
    return KindIn(kind, 11, 13) || KindIn(kind, 21, 23) || KindIn(kind, 287, 289) || KindIn(kind, 297, 299);
}

bool GeometryObjectTypes::IsLeftToothType(int code)
{
    const int kind = code / 256;
    return KindIn(kind, 21, 28) || KindIn(kind, 287, 294);
}

// These blocks are kinds 18, 28, 294 and 304, the last of each run of eight in IsToothType.
bool GeometryObjectTypes::IsThirdMolarType(int code)
{
    return InRange(code, 0x1200, 0x12FF) || InRange(code, 0x1C00, 0x1CFF) || InRange(code, 0x12600, 0x126FF)
        || InRange(code, 0x13000, 0x130FF);
}

bool GeometryObjectTypes::IsMaxillaType(int code)
{
    return code / 256 == 0;
}

bool GeometryObjectTypes::IsMandibleType(int code)
{
    return InRange(code, 0x10000, 0x100FF);
}

bool GeometryObjectTypes::IsClippedTeethType(int code)
{
    return InRange(code, 0x600, 0x6FF) || InRange(code, 0x10600, 0x106FF);
}

bool GeometryObjectTypes::IsLowerClippedTeethType(int code)
{
    return InRange(code, 0x10600, 0x106FF);
}

bool GeometryObjectTypes::IsMaxillaGingivaType(int code)
{
    return InRange(code, 0x700, 0x7FF);
}

bool GeometryObjectTypes::IsMandibleGingivaType(int code)
{
    return InRange(code, 0x10700, 0x107FF);
}

bool GeometryObjectTypes::IsSpecialType(int code)
{
    return InRange(code, 0x1F400, 0x1F4FF);
}

bool GeometryObjectTypes::IsDrillGuideType(int code)
{
    return InRange(code, 0x1F500, 0x1F5FF);
}

bool GeometryObjectTypes::IsVectorType(int code)
{
    return InRange(code, 100000, 100099);
}

bool GeometryObjectTypes::IsForceType(int code)
{
    return InRange(code, 100100, 100199);
}

bool GeometryObjectTypes::IsMomentType(int code)
{
    return InRange(code, 100200, 100299);
}

// 200300 lies apart from the block of 100, so it is listed on its own.
bool GeometryObjectTypes::IsForceApplicationType(int code)
{
    return code == 200300 || InRange(code, 100300, 100399);
}

bool GeometryObjectTypes::IsStudyModelType(int code)
{
    return static_cast<std::uint32_t>(code) < static_cast<std::uint32_t>(GetComparisonBaseType());
}

// Both ends count here, unlike in IsUpperJawType: 0x20100 passes this test but not that one.
bool GeometryObjectTypes::IsComparisonMaxillaType(int code)
{
    return InRange(code, GetFirstModelMaxillaFirstType(), GetFirstModelMaxillaLastType())
        || InRange(code, GetSecondModelMaxillaFirstType(), GetSecondModelMaxillaLastType());
}

bool GeometryObjectTypes::IsComparisonMandibleType(int code)
{
    return InRange(code, GetFirstModelMandibleFirstType(), GetFirstModelMandibleLastType())
        || InRange(code, GetSecondModelMandibleFirstType(), GetSecondModelMandibleLastType());
}

// Dividing by -10 removes the sign and the last digit: -28161 becomes 2816, which is 0xB00, kind
// 11, inside the upper range.
bool GeometryObjectTypes::IsUpperJawType(int code)
{
    // An attachment answers for the tooth that carries it.
    if (code < 0)
        code /= -10;
    if (IsForceVectorItem(code))
        return true;
    return InHalfOpenRange(code, GetMaxillaFirstType(), GetMaxillaLastType())
        || InHalfOpenRange(code, GetFirstModelMaxillaFirstType(), GetFirstModelMaxillaLastType())
        || InHalfOpenRange(code, GetSecondModelMaxillaFirstType(), GetSecondModelMaxillaLastType());
}

bool GeometryObjectTypes::IsLowerJawType(int code)
{
    // An attachment answers for the tooth that carries it.
    if (code < 0)
        code /= -10;
    // Codes 100000 to 100399 also fall in the mandible's numeric range, but 200300 falls in no jaw
    // range and needs this early answer.
    if (IsForceVectorItem(code))
        return true;
    return InHalfOpenRange(code, GetMandibleFirstType(), GetMandibleLastType())
        || InHalfOpenRange(code, GetFirstModelMandibleFirstType(), GetFirstModelMandibleLastType())
        || InHalfOpenRange(code, GetSecondModelMandibleFirstType(), GetSecondModelMandibleLastType());
}

bool GeometryObjectTypes::IsInHiddenJaw(int code, bool upperShown, bool lowerShown)
{
    const bool upper = IsUpperJawType(code), lower = IsLowerJawType(code);
    return (!upperShown && upper && !lower) || (!lowerShown && lower && !upper);
}

} // namespace Zelk::Geometry
