/*
 * Translates between object type codes, tooth indices and FDI numbers, finds scene objects by
 * code, and hands out unused codes. A code is a kind times 256 plus a low byte; for a tooth the
 * kind is its FDI number, with 256 added in the lower jaw, and the 0 to 31 index counts eight
 * teeth per quadrant in the order 11, 21, 31, 41. Searches scan the scene's object list on each
 * call, so a code that was handed out counts as used once its object is in that list.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/Renderable.h"
#include "zelk/math/ArchOrder.h"

#include <climits>

namespace Zelk::Geometry {

namespace {

constexpr int kComparisonFirst = 0x20000;
constexpr int kComparisonLast = 0x203FF;
constexpr int kFirstFreeCode = 0x20001;
constexpr int kVectorFirst = 100000;
constexpr int kVectorLast = 100099;
constexpr int kForceApplicationFirst = 100300;
constexpr int kForceApplicationLast = 100399;
constexpr int kDrillGuideFirst = 0x1F500;
constexpr int kDrillGuideLast = 0x1F5FF;
// 128000 to 128255 is 0x1F400 to 0x1F4FF, ending directly below the drill guides' range, so
// neither can be widened towards the other.
constexpr int kSpecialFirst = 128000;
constexpr int kSpecialLast = 128255;

// Kind with the jaw bit (code / 256) of each quadrant's first tooth, in tooth-index order.
constexpr int kQuadrantFirstKind[4] = { 11, 21, 256 + 31, 256 + 41 };

int ToothIndexOfKind(int kind)
{
    // The four ranges of eight do not overlap: kind 292 (256 + 36) misses both upper ones, is 5
    // past 287 and gives 2 * 8 + 5 = 21.
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const int position = kind - kQuadrantFirstKind[quadrant];
        if (position >= 0 && position < 8)
            return quadrant * 8 + position;
    }
    return Geometry::kNoTooth;
}

} // namespace

int GetItemType(const Moveable* item)
{
    const auto* renderable = dynamic_cast<const Renderable*>(item);
    return renderable ? renderable->GetType() : GeometryObjectTypes::GetNoneType();
}

GeometryObject* Geometry::FindObjectOfType(int code) const
{
    if (code == GeometryObjectTypes::GetNoneType())
        return nullptr;
    // Items that are not GeometryObjects are passed over, and the first match in list order wins.
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (object && object->GetType() == code)
            return object;
    }
    return nullptr;
}

GeometryObject* Geometry::GetGeometryObjectOfType(int code)
{
    return FindObjectOfType(code);
}

const GeometryObject* Geometry::GetGeometryObjectOfType(int code) const
{
    return FindObjectOfType(code);
}

GeometryObject* Geometry::GetToothObjectOfIndex(unsigned toothIndex) const
{
    const int code = GetTypeOfToothIndex(toothIndex);
    return code < 0 ? nullptr : FindObjectOfType(code);
}

GeometryObject* Geometry::GetToothObjectOrJaw(unsigned toothIndex) const
{
    if (toothIndex >= 32)
        return nullptr;
    if (GeometryObject* tooth = GetToothObjectOfIndex(toothIndex))
        return tooth;
    // The jaw's base code is tried before the one 0x700 higher; the result is null if neither is
    // in the scene.
    const bool lower = toothIndex >= 16;
    GeometryObject* jaw = FindObjectOfType(lower ? 0x10000 : 0);
    return jaw ? jaw : FindObjectOfType(lower ? 0x10700 : 0x700);
}

GeometryObject* Geometry::GetToothObjectOfNumber(int fdi) const
{
    const int tens = fdi / 10;
    const int kind = fdi + (tens == 3 || tens == 4 ? 256 : 0);
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        // The low byte is ignored, so FDI 36 matches 0x12403 as well as 0x12400. Negative codes
        // are ruled out first, because -1 / 256 rounds to 0 and would pass for kind 0.
        if (const int code = object->GetType(); code >= 0 && code / 256 == kind)
            return object;
    }
    return nullptr;
}

int GetTypeOfToothIndex(unsigned toothIndex)
{
    if (toothIndex >= 32)
        return GeometryObjectTypes::GetNoneType();
    const int kind = kQuadrantFirstKind[toothIndex / 8] + static_cast<int>(toothIndex % 8);
    return kind << 8;
}

int GetToothIndexOfType(unsigned code)
{
    // A negative code converted to unsigned lands above INT_MAX and is no tooth.
    if (code > static_cast<unsigned>(INT_MAX))
        return Geometry::kNoTooth;
    return ToothIndexOfKind(static_cast<int>(code >> 8));
}

int Geometry::GetToothIndexOfExactType(unsigned code)
{
    return (code & 0xFFu) == 0 ? GetToothIndexOfType(code) : kNoTooth;
}

int Geometry::GetTypeOfLabKey(std::uint8_t jawByte, std::uint8_t partByte)
{
    // The top bit of the jaw byte is masked off, so 0x01 and 0x81 both mean the lower jaw; with
    // part 36 they give 0x12400.
    const int jaw = (jawByte & 0x7F) == 1 ? 256 : 0;
    return (jaw + partByte) << 8;
}

bool Geometry::GetNextToothIndex(int& toothIndex)
{
    // Above from 18 to 28, below from 38 to 48.
    const int next = Math::ArchNeighbour(toothIndex, toothIndex < 16 ? 1 : -1);
    if (next < 0)
        return false;
    toothIndex = next;
    return true;
}

bool Geometry::IsCodeUsed(int code) const
{
    for (const Moveable* item : m_objects)
        if (GetItemType(item) == code)
            return true;
    return false;
}

int Geometry::FindUnusedCode(int first, int last) const
{
    // Gaps are filled: with 100000 and 100002 in use the answer is 100001.
    for (int code = first; code <= last; ++code)
        if (!IsCodeUsed(code))
            return code;
    return GeometryObjectTypes::GetNoneType();
}

int Geometry::NextCodeInRange(int first, int last) const
{
    int largest = first - 1;
    for (const Moveable* object : m_objects) {
        const int code = GetItemType(object);
        if (code >= first && code <= last && code > largest)
            largest = code;
    }
    // Gaps are left alone, so once the last code is in use the none type comes back even if lower
    // codes are free.
    return largest < last ? largest + 1 : GeometryObjectTypes::GetNoneType();
}

int Geometry::GetNewGeometryObjectType() const
{
    int largest = kFirstFreeCode - 1;
    for (const Moveable* object : m_objects) {
        const int code = GetItemType(object);
        if (code > largest)
            largest = code;
    }
    if (largest == INT_MAX)
        return GeometryObjectTypes::GetNoneType();
    // With nothing in use above 0x20000 this is 0x20001, which lies in the comparison range, so
    // the result becomes 0x20400.
    const int code = largest + 1;
    // Codes of the two compared models would put a new object into a comparison view.
    return code >= kComparisonFirst && code <= kComparisonLast ? kComparisonLast + 1 : code;
}

int Geometry::GetFreeTypeFrom(unsigned start) const
{
    if (start >= static_cast<unsigned>(kComparisonFirst))
        return GetNewGeometryObjectType();
    for (int code = static_cast<int>(start);; ++code) {
        // A low byte of 0 means the next kind: from 0x12400 the search runs to 0x124FF and stops
        // at 0x12500. The start is exempt because its own low byte may be 0.
        if (code != static_cast<int>(start) && (code & 0xFF) == 0)
            return GetNewGeometryObjectType(); // the kind is full
        if (!IsCodeUsed(code))
            return code;
    }
}

int Geometry::GetNewVectorType() const
{
    return FindUnusedCode(kVectorFirst, kVectorLast);
}

int Geometry::GetNewForceApplicationType() const
{
    return FindUnusedCode(kForceApplicationFirst, kForceApplicationLast);
}

int Geometry::GetNewDrillGuideType() const
{
    return NextCodeInRange(kDrillGuideFirst, kDrillGuideLast);
}

int Geometry::GetNewSpecialObjectType() const
{
    return NextCodeInRange(kSpecialFirst, kSpecialLast);
}

} // namespace Zelk::Geometry
