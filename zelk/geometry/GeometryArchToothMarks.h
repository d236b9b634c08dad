#pragma once

#include "zelk/arches/ArchToothMarks.h"

namespace Zelk::Geometry {

class Geometry;

// The scene's tooth marks for its arches: the middle of a bracket's front-back points on its tooth,
// taken through the tooth object's world matrix.
class GeometryArchToothMarks final : public Arches::ArchToothMarks {
public:
    explicit GeometryArchToothMarks(const Geometry& scene)
        : m_scene(scene)
    {
    }

    bool GetToothMark(int toothId, bool forPicking, Math::Point& mark, int& typeCode) const override;

private:
    const Geometry& m_scene;
};

} // namespace Zelk::Geometry
