/*
 * Runs arbitrary bytes through the laboratory file reader and checks that a model it accepts is
 * consistent and can be built into a scene. A refused file counts as success, so the checks
 * concern loaded models.
 */
#include "LabModelReaderFuzzTarget.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/geometry/LabModelReader.h"

namespace ZelkTest {

bool FuzzLabModelReader(const std::uint8_t* data, std::size_t size)
{
    Zelk::Geometry::LabModel model;
    Zelk::Geometry::LabModelReader reader(model);
    if (!reader.LoadZELKBuffer(reinterpret_cast<const char*>(data), size, L"fuzz.qvr", nullptr, false))
        return true;
    for (const Zelk::Geometry::LabObject& object : model.objects) {
        if (object.faces.size() % 3 != 0 || object.vertices.size() % 3 != 0)
            return false;
        if (object.faceFlags.size() != object.GetFaceCount()
            || object.faceRegions.size() != object.GetFaceCount())
            return false;
        // With three vertices, 2 is the last valid index and 3 fails.
        for (std::uint32_t index : object.faces)
            if (index >= object.GetVertexCount())
                return false;
    }
    // Contour points name their object by type; a negative result means that the model has no such
    // object.
    for (const auto& contour : model.toothContours)
        for (const auto& point : contour.second.points)
            if (model.FindObject(point.type) < 0)
                return false;
    // Whatever the reader gives, the scene's builder takes.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    Zelk::Geometry::AddLabModelToScene(model, scene);
    // The builder may leave objects out but must not add any.
    return ItemsOf(scene).GetObjects().size() <= model.objects.size();
}

} // namespace ZelkTest
