// The wire arches of a model with their positioning points, and the two arch curves.
#include "zelk/studies/Study.h"

#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyFieldWalk.h"
#include "zelk/studies/StudySceneFields.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <initializer_list>

namespace Zelk::Studies {

using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// More control points than the payload could hold are made at the origin; beyond this many it is
// no arch curve.
constexpr std::uint64_t kSparePoints = 65536;

void WriteArch(ChunkOutput& out, const Arches::Arch& arch)
{
    const Arches::ArchParameters& p = arch.Parameters;
    // The current form by its position among the forms the wire packs gave the arch.
    out.WriteU32(static_cast<std::uint32_t>(arch.GetCurrentShapeIndex()));
    out.WriteFlagByte(p.Locked);
    out.WriteFloat(p.BeginClipping);
    out.WriteFloat(p.EndClipping);
    out.WritePoint(Math::Point(p.Scale.x, p.Scale.y, p.Scale.z));
    out.WritePoint(p.Position);
    out.WritePoint(Math::Point(p.Rotation.x, p.Rotation.y, p.Rotation.z));
    out.WriteFlagByte(p.ShowBolton);
    out.WriteFloat(p.MiddlePointOffset);
    out.WriteI32(p.BoltonDisplayMode);
    for (float value : p.ToothGaps)
        out.WriteFloat(value);
}

// The four positioning points of one jaw's arch.
template <class Block, class Io>
bool WalkArchPointsChunk(Block& p, bool upper, Io& io)
{
    using namespace StudySceneFields;
    return upper ? KeepFields<UpperArchPoint1, UpperArchPoint2, UpperArchPoint3, UpperArchPoint4>(io, p)
                 : KeepFields<LowerArchPoint1, LowerArchPoint2, LowerArchPoint3, LowerArchPoint4>(io, p);
}

} // namespace

bool Study::LoadChunkArch(ChunkInput& in, bool upper)
{
    Geometry::Geometry* model = m_loadingModel.get();
    Arches::Arch* arch = model ? (upper ? ArchesOf(*model).GetUpperArch() : ArchesOf(*model).GetLowerArch()) : nullptr;
    if (!arch)
        return false;
    const char* name = upper ? "MAXILLAARCH" : "MANDIBLEARCH";
    const auto fail = [name](int code) {
        Utils::Log("Study::LoadChunk%s read error(%d)", name, code);
        return false;
    };
    Arches::ArchParameters& p = arch->Parameters;
    std::uint32_t shape = 0;
    if (!in.ReadU32(shape))
        return fail(1);
    // A position past the forms the arch has keeps the current one.
    arch->RestoreShapeByIndex(shape);
    Math::Point scale;
    Math::Point rotation;
    if (!in.ReadFlagByte(p.Locked))
        return fail(2);
    if (!in.ReadFloat(p.BeginClipping))
        return fail(3);
    if (!in.ReadFloat(p.EndClipping))
        return fail(4);
    if (!in.ReadPoint(scale))
        return fail(5);
    p.Scale = Math::Vector(scale.x, scale.y, scale.z);
    if (!in.ReadPoint(p.Position))
        return fail(6);
    if (!in.ReadPoint(rotation))
        return fail(7);
    p.Rotation = Math::Vector(rotation.x, rotation.y, rotation.z);
    if (!in.ReadFlagByte(p.ShowBolton))
        return fail(8);
    if (!in.ReadFloat(p.MiddlePointOffset))
        return fail(9);
    if (!in.ReadI32(p.BoltonDisplayMode))
        return fail(10);
    for (int half = 0; half < 2; ++half)
        for (int i = 0; i < 8; ++i)
            if (!in.ReadFloat(p.ToothGaps[half * 8 + i]))
                return fail(11 + half);
    return true;
}

bool Study::LoadChunkArchPoints(ChunkInput& in, bool upper)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::ParametersFill fill(*model);
    // Both jaws' points log under the lower jaw's chunk name.
    FieldWalkReader reader(in, "Study::LoadChunkMANDIBLEARCHPOINTS read error");
    return WalkArchPointsChunk(fill.Block(), upper, reader);
}

bool Study::LoadArchCurve(ChunkInput& in, Arches::ArchCurve* curve)
{
    if (!curve)
        return false;
    const auto fail = [](int code) {
        Utils::Log("Study::LoadArchCurve read error(%d)", code);
        return false;
    };
    // Each value is read only while bytes remain; what is not there keeps its value.
    std::uint32_t count = 0;
    if (in.GetRemaining() > 0) {
        if (!in.ReadU32(count) || count > in.GetRemaining() / 4 + kSparePoints)
            return fail(1);
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        Math::Point point(0.0f, 0.0f, 0.0f);
        const std::size_t before = in.GetRemaining();
        if (before > 0 && !in.ReadFloat(point.x))
            return fail(2);
        if (before > 4 && !in.ReadFloat(point.y))
            return fail(3);
        if (before > 8 && !in.ReadFloat(point.z))
            return fail(4);
        curve->Points.push_back(point);
    }
    for (int i = 0; i < 8; ++i) {
        auto& e = curve->ToothTable.Entries[i];
        const std::size_t before = in.GetRemaining();
        if (before > 0 && !in.ReadFloat(e.MesialSpace))
            return fail(5);
        if (before > 4 && !in.ReadFloat(e.GapBefore))
            return fail(6);
        if (before > 8 && !in.ReadFloat(e.DistalSpace))
            return fail(7);
    }
    for (int i = 8; i < 16; ++i) {
        auto& e = curve->ToothTable.Entries[i];
        const std::size_t before = in.GetRemaining();
        if (before > 0 && !in.ReadFloat(e.MesialSpace))
            return fail(8);
        if (before > 4 && !in.ReadFloat(e.GapBefore))
            return fail(9);
        if (in.GetRemaining() > 0 && !in.ReadFloat(e.DistalSpace))
            return fail(10);
    }
    return in.Skip(in.GetRemaining());
}

bool Study::SaveChunkArches(std::ostream& out)
{
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return true;
    for (int jaw = 0; jaw < 2; ++jaw) {
        const Arches::Arch* arch = jaw == 0 ? ArchesOf(*model).GetUpperArch() : ArchesOf(*model).GetLowerArch();
        if (!arch)
            continue;
        ChunkOutput chunk;
        WriteArch(chunk, *arch);
        if (!chunk.WriteChunk(out, jaw == 0 ? StudyChunkIds::kMaxillaArch : StudyChunkIds::kMandibleArch))
            return false;
    }
    const Geometry::GeometryParameters& p = ParametersOf(*model).GetParameters();
    for (const bool upper : { true, false }) {
        if (!WriteWalkedChunk(out, upper ? StudyChunkIds::kMaxillaArchPoints : StudyChunkIds::kMandibleArchPoints,
                [&](auto& io) { return WalkArchPointsChunk(p, upper, io); }))
            return false;
    }
    return SaveChunkArchCurve(out, StudyChunkIds::kArchCurveLower, ArchesOf(*model).GetLowerArchCurve())
        && SaveChunkArchCurve(out, StudyChunkIds::kArchCurveUpper, ArchesOf(*model).GetUpperArchCurve());
}

bool Study::SaveChunkArchCurve(std::ostream& out, std::uint32_t id, const Arches::ArchCurve* curve)
{
    if (!curve)
        return true;
    ChunkOutput chunk;
    chunk.WriteU32(static_cast<std::uint32_t>(curve->Points.size()));
    for (const Math::Point& point : curve->Points)
        chunk.WritePoint(point);
    // Each entry as its first, third and second value.
    for (const auto& e : curve->ToothTable.Entries) {
        chunk.WriteFloat(e.MesialSpace);
        chunk.WriteFloat(e.GapBefore);
        chunk.WriteFloat(e.DistalSpace);
    }
    return chunk.WriteChunk(out, id);
}

} // namespace Zelk::Studies
