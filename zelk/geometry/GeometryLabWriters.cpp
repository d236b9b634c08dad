// Chunks of the laboratory model file written from the scene's own objects and tooth measurements.
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/measurements/Measurement.h"

namespace Zelk::Geometry {

namespace {

LabObjectPoint ToLabPoint(const Measurements::MeasurementPoint& point)
{
    LabObjectPoint out;
    out.position = point.point.position;
    out.type = point.point.objectType;
    out.defined = point.defined;
    return out;
}

} // namespace

bool Geometry::SaveCompressedZELKData(std::ostream& out, int progressBase, Utils::Progress* progress) const
{
    LabModel model;
    for (const Moveable* item : m_objects) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object)
            continue;
        LabObject lab;
        lab.type = object->GetType();
        const unsigned vertexCount = object->GetVertexCount();
        const unsigned faceCount = object->GetFaceCount();
        lab.vertices.reserve(3 * std::size_t(vertexCount));
        for (unsigned v = 0; v < vertexCount; ++v) {
            const Math::Point& p = object->GetVertices()[v].position;
            lab.vertices.insert(lab.vertices.end(), { p.x, p.y, p.z });
        }
        lab.faces.reserve(3 * std::size_t(faceCount));
        lab.faceFlags.reserve(faceCount);
        for (unsigned f = 0; f < faceCount; ++f) {
            const RenderableFace& face = object->GetFaces()[f];
            lab.faces.insert(lab.faces.end(), { face.indices[0], face.indices[1], face.indices[2] });
            lab.faceFlags.push_back(face.flags & RenderableFace::Smooth);
        }
        model.objects.push_back(std::move(lab));
    }
    return LabModelWriter::SaveCompressedZELKData(out, model, progressBase, progress);
}

bool Geometry::SaveZELKToothMeasurements(std::ostream& out, std::uint32_t chunkId, int first, int end,
    int progressBase, int progressStep, Utils::Progress* progress) const
{
    LabModel model;
    for (const auto& entry : m_toothMeasurements) {
        const Measurements::Measurement* m = entry.second.get();
        // Only point-to-point measurements have a record; every other key writes zeros.
        if (!m || m->GetMeasurementType() != Measurements::Measurement::Type::PointToPoint
            || m->GetPoints().size() < 2)
            continue;
        LabToothMeasurement& record = model.toothMeasurements[entry.first];
        record.kind = m->GetKind();
        record.visible = m->IsVisible();
        record.skipped = m->IsSkipped();
        for (int i = 0; i < 2; ++i)
            record.points[i] = ToLabPoint(m->GetPoints()[static_cast<std::size_t>(i)]);
    }
    return LabModelWriter::SaveZELKToothMeasurements(
        out, model, chunkId, first, end, progressBase, progressStep, progress);
}

} // namespace Zelk::Geometry
