#include "StudyReaderFuzzTarget.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"

namespace ZelkTest {

bool FuzzStudyReader(const std::uint8_t* data, std::size_t size)
{
    Zelk::Studies::Study study(false);
    study.LoadStudyFromBuffer(reinterpret_cast<const char*>(data), size, false);
    // Whatever was read must be usable: every face names an existing vertex.
    for (std::size_t i = 0; i < study.GetGeometryCount(); ++i) {
        const Zelk::Geometry::Geometry* model = study.GetGeometry(static_cast<unsigned>(i));
        if (!model)
            return false;
        for (const Zelk::Geometry::Moveable* item : model->GetObjects()) {
            const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item);
            if (!object)
                continue;
            for (unsigned f = 0; f < object->GetFaceCount(); ++f)
                for (std::uint32_t corner : object->GetFaces()[f].indices)
                    if (corner >= object->GetVertexCount())
                        return false;
        }
    }
    return true;
}

} // namespace ZelkTest
