// The scene's measurements, tooth measurements, guide lines, symmetry points and macro programs.
#include "zelk/geometry/Geometry.h"

#include "zelk/measurements/GuideLine.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/Symetry.h"

namespace Zelk::Geometry {

// The negative test comes first, since the cast would turn -1 into a huge unsigned value.
Measurements::GuideLine* Geometry::GetGuideLine(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_guideLines.size())
        return nullptr;
    return m_guideLines[static_cast<std::size_t>(index)].get();
}

// Created on first use. The scene pointer is set on every call, so a shared or replaced object
// also points back to this scene.
Measurements::Symetry& Geometry::GetSymetry()
{
    if (!m_symetry)
        m_symetry = std::make_shared<Measurements::Symetry>();
    m_symetry->scene = this;
    return *m_symetry;
}

// Created on first use, so callers never have to handle a missing object.
Measurements::MacroPrograms& Geometry::GetMacroPrograms()
{
    if (!m_macroPrograms)
        m_macroPrograms = std::make_shared<Measurements::MacroPrograms>();
    return *m_macroPrograms;
}

Measurements::PARIndexAnalyse* Geometry::GetPARIndexAnalyse() const
{
    for (Measurements::Analyse* analyse : m_analyses)
        if (auto* par = dynamic_cast<Measurements::PARIndexAnalyse*>(analyse))
            return par;
    return nullptr;
}

// Uses the stored positions without object matrices: (0, 0, 0) and (3, 4, 0) give 5. On false,
// width is left unchanged.
bool Geometry::GetToothWidth(int toothId, float& width) const
{
    const auto found = m_toothMeasurements.find(toothId);
    if (found == m_toothMeasurements.end() || !found->second || found->second->IsSkipped())
        return false;
    const auto& points = found->second->GetPoints();
    if (points.size() < 2 || !points[0].defined || !points[1].defined)
        return false;
    width = points[0].point.position.Distance(points[1].point.position);
    return true;
}

// Macro programs and analyses are kept. The symmetry object is reset in place, so other holders of
// the pointer see it emptied; the assignment overwrites its scene, which is therefore set again.
void Geometry::ClearMeasurementRecords()
{
    m_measurements.clear();
    m_toothMeasurements.clear();
    m_guideLines.clear();
    if (m_symetry) {
        *m_symetry = Measurements::Symetry();
        m_symetry->scene = this;
    }
}

} // namespace Zelk::Geometry
