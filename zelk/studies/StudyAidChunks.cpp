// Construction aids of the measurement tools: custom planes, guide lines, symmetry points, the
// reference grid and the note text of a model.
#include "zelk/studies/Study.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/Grid.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/Symetry.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/studies/StudyModelAids.h"

#include <memory>
#include <ostream>

namespace Zelk::Studies {

using StudyChunkEncoding::FieldReader;
using Utils::ChunkInput;
using Utils::ChunkOutput;

bool Study::LoadChunkCUSTOM_PLANE(ChunkInput& in, unsigned version, bool old)
{
    if (!m_loadingModel)
        return false;
    FieldReader r(in, old ? "CUSTOM_PLANE_OLD" : "CUSTOM_PLANE");
    auto plane = std::make_shared<Measurements::CustomPlane>();
    std::int32_t mode = 0;
    if (!r.I32(mode, "(0)"))
        return false;
    plane->mode = mode;
    if (old ? !r.LocalName(plane->name, "(1)", "(2)") : !r.Text(plane->name, "(1-2)"))
        return false;
    for (auto& point : plane->points)
        if (!r.PickedPoint(point))
            return false;
    if (!r.Flag(plane->visible, "(7)") || !r.Color(plane->color, "(8)"))
        return false;
    if (!old && version != 0
        && (!r.Flag(plane->projectMeasurements, "(9)") || !r.Flag(plane->projectUpperToothMeasurements, "(10)")
            || !r.Flag(plane->projectLowerToothMeasurements, "(11)")))
        return false;
    MeasuringOf(*m_loadingModel).GetCustomPlanes().push_back(std::move(plane));
    return true;
}

bool Study::SaveChunkCustomPlanes(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    for (const auto& plane : MeasuringOf(*m_loadingModel).GetCustomPlanes()) {
        if (!plane)
            continue;
        ChunkOutput chunk;
        chunk.WriteI32(plane->mode);
        chunk.WriteText(plane->name);
        for (const auto& point : plane->points)
            StudyChunkEncoding::WritePickedPoint(chunk, point);
        chunk.WriteFlagByte(plane->visible);
        chunk.WriteU32(StudyChunkEncoding::PackRGBA(plane->color));
        chunk.WriteFlagByte(plane->projectMeasurements);
        chunk.WriteFlagByte(plane->projectUpperToothMeasurements);
        chunk.WriteFlagByte(plane->projectLowerToothMeasurements);
        if (!chunk.WriteChunk(out, StudyChunkIds::kCustomPlane))
            return false;
    }
    return true;
}

bool Study::LoadChunkGUIDELINE(ChunkInput& in)
{
    if (!m_loadingModel)
        return false;
    FieldReader r(in, "GUIDELINE");
    auto line = std::make_shared<Measurements::GuideLine>();
    if (!r.Text(line->name, "(1-2)"))
        return false;
    for (auto& point : line->points)
        if (!r.PickedPoint(point))
            return false;
    if (!r.Flag(line->visible, "(7)") || !r.Color(line->color, "(8)"))
        return false;
    MeasuringOf(*m_loadingModel).GetGuideLines().push_back(std::move(line));
    return true;
}

bool Study::SaveChunkGuideLines(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    for (const auto& entry : MeasuringOf(*m_loadingModel).GetGuideLines()) {
        if (!entry)
            continue;
        const Measurements::GuideLine& line = *entry;
        ChunkOutput chunk;
        chunk.WriteText(line.name);
        for (const auto& point : line.points)
            StudyChunkEncoding::WritePickedPoint(chunk, point);
        chunk.WriteFlagByte(line.visible);
        chunk.WriteU32(StudyChunkEncoding::PackRGBA(line.color));
        if (!chunk.WriteChunk(out, StudyChunkIds::kGuideLine))
            return false;
    }
    return true;
}

bool Study::LoadChunkSYMETRY_POINTS(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return false;
    Measurements::Symetry& symetry = MeasuringOf(*m_loadingModel).GetSymetry();
    const char* name = "SYMETRY_AXIS_POINTS";
    std::vector<Math::GeometryObjectPoint>* list = &symetry.axisPoints;
    if (id == StudyChunkIds::kSymetryUpperJawPoints) {
        name = "SYMETRY_UPPERJAW_POINTS";
        list = &symetry.upperJawPoints;
    } else if (id == StudyChunkIds::kSymetryLowerJawPoints) {
        name = "SYMETRY_LOWERJAW_POINTS";
        list = &symetry.lowerJawPoints;
    }
    FieldReader r(in, name);
    // A remainder shorter than one point is a damaged chunk, not a point.
    while (in.GetRemaining() != 0) {
        Math::GeometryObjectPoint point;
        if (!r.ObjectPoint(point, "(1)", "(2)", "(3)"))
            return false;
        list->push_back(point);
    }
    return true;
}

bool Study::SaveChunkSymetry(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    const Measurements::Symetry& symetry = MeasuringOf(*m_loadingModel).GetSymetry();
    const std::pair<std::uint32_t, const std::vector<Math::GeometryObjectPoint>*> lists[] = {
        { StudyChunkIds::kSymetryAxisPoints, &symetry.axisPoints },
        { StudyChunkIds::kSymetryUpperJawPoints, &symetry.upperJawPoints },
        { StudyChunkIds::kSymetryLowerJawPoints, &symetry.lowerJawPoints },
    };
    for (const auto& list : lists) {
        ChunkOutput chunk;
        for (const auto& point : *list.second)
            StudyChunkEncoding::WriteObjectPoint(chunk, point);
        if (!chunk.WriteChunk(out, list.first))
            return false;
    }
    return true;
}

bool Study::LoadChunkGRID(ChunkInput& in)
{
    Geometry::Grid* grid = m_loadingModel ? RecordsOf(*m_loadingModel).GetGrid() : nullptr;
    if (!grid)
        return false;
    FieldReader r(in, "GRID");
    Geometry::GridParameters values = grid->GetParameters();
    if (!r.Flag(values.showXY, "(1)") || !r.Flag(values.showYZ, "(2)") || !r.Flag(values.showZX, "(3)")
        || !r.Point(values.position, "(4)") || !r.Float(values.rotation.x, "(5)") || !r.Float(values.rotation.y, "(5)")
        || !r.Float(values.rotation.z, "(5)"))
        return false;
    grid->GetParameters() = values;
    return true;
}

bool Study::SaveChunkGrid(std::ostream& out)
{
    Geometry::Grid* grid = m_loadingModel ? RecordsOf(*m_loadingModel).GetGrid() : nullptr;
    if (!grid)
        return true;
    const Geometry::GridParameters& values = grid->GetParameters();
    ChunkOutput chunk;
    chunk.WriteFlagByte(values.showXY);
    chunk.WriteFlagByte(values.showYZ);
    chunk.WriteFlagByte(values.showZX);
    chunk.WritePoint(values.position);
    chunk.WriteFloat(values.rotation.x);
    chunk.WriteFloat(values.rotation.y);
    chunk.WriteFloat(values.rotation.z);
    return chunk.WriteChunk(out, StudyChunkIds::kGrid);
}

bool Study::LoadChunkNOTE_TEXT(ChunkInput& in)
{
    StudyModelAids* aids = GetModelAids(m_loadingModel.get());
    if (!aids)
        return false;
    std::wstring text;
    if (!in.ReadText(text))
        return false;
    aids->noteText = std::move(text);
    return true;
}

bool Study::SaveChunkNoteText(std::ostream& out)
{
    const StudyModelAids* aids = GetModelAids(m_loadingModel.get());
    if (!aids)
        return true;
    ChunkOutput chunk;
    chunk.WriteText(aids->noteText);
    return chunk.WriteChunk(out, StudyChunkIds::kNoteText);
}

} // namespace Zelk::Studies
