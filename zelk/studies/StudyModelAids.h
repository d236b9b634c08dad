#pragma once

#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/studies/StudyModelAppliances.h"

#include <memory>
#include <string>
#include <vector>

namespace Zelk::Studies {

// What the study file stores of a model besides its scene: the measurement list and the
// construction aids of the measurement tools. The scene has no place for them until the
// measurement tools come, so the study keeps one record per model (Study::GetModelAids).
struct StudyModelAids {
    std::vector<std::unique_ptr<Measurements::Measurement>> measurements;
    // Shared: measurements refer to the planes.
    std::vector<std::shared_ptr<Measurements::CustomPlane>> customPlanes;
    std::wstring noteText;
    StudyModelAppliances appliances;

    // Position of the plane in customPlanes, -1 when it is not there (or null).
    int GetCustomPlaneIndex(const Measurements::CustomPlane* plane) const
    {
        for (std::size_t i = 0; i < customPlanes.size(); ++i)
            if (plane && customPlanes[i].get() == plane)
                return static_cast<int>(i);
        return -1;
    }
    // The plane at index; null when the index is negative or past the end.
    std::shared_ptr<Measurements::CustomPlane> GetCustomPlane(int index) const
    {
        return index >= 0 && std::size_t(index) < customPlanes.size() ? customPlanes[std::size_t(index)] : nullptr;
    }
};

} // namespace Zelk::Studies
