#pragma once

#include "zelk/arches/ArchToothMarks.h"
#include "zelk/arches/GavartArch.h"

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

// Lends the scene's tooth marks to its force-vector arch for one drawing or pick, so the arch never
// keeps a pointer into a scene it may be copied away from.
class GavartToothMarksLoan {
public:
    GavartToothMarksLoan(Arches::GavartArch& arch, const Geometry& scene)
        : m_arch(arch)
        , m_marks(scene)
    {
        m_arch.toothMarks = &m_marks;
    }
    ~GavartToothMarksLoan() { m_arch.toothMarks = nullptr; }
    GavartToothMarksLoan(const GavartToothMarksLoan&) = delete;
    GavartToothMarksLoan& operator=(const GavartToothMarksLoan&) = delete;

private:
    Arches::GavartArch& m_arch;
    GeometryArchToothMarks m_marks;
};

} // namespace Zelk::Geometry
