#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Studies {

class StoredObject;

// The values of a model's GEOMETRY chunk: its global matrix and the virtual-articulator and X-ray
// placement. Angles in degrees, positions in mm.
struct StoredModelParameters {
    Math::Matrix globalMatrix;
    float articulatorRotationAngle = 0.0f;
    Math::Point rightCondylePoint { 45.0f, 25.0f, 36.0f };
    Math::Point leftCondylePoint { -45.0f, 25.0f, 36.0f };
    float leftCondyleRotationAngle = 0.0f;
    float rightCondyleRotationAngle = 0.0f;
    float leftCondyleEminenceAngle = 40.0f;
    float rightCondyleEminenceAngle = 40.0f;
    float condylesProtrusion = 0.0f;
    std::int32_t articulatorRotateAround = 1; // 1 left, 2 right condyle
    std::int32_t xRayIndex = -1;
    float xRayPositionY = 0.0f;
    float xRayPositionZ = 0.0f;
    float xRayRotation = 0.0f;
    std::int32_t frontXRayIndex = -1;
    float frontXRayPositionY = 0.0f;
    float frontXRayPositionX = 0.0f;
    float frontXRayRotation = 0.0f;
    float frontXRayPositionZ = 0.0f;
    // Set when an older study's articulator object was converted; not stored in the chunk.
    bool duzirurud = false;
};

// What the study file stores of one model that the scene class does not hold yet: name, note,
// set-up flag, GEOMETRY values and the objects with their meshes. Owned by the study, one per model.
struct StoredModel {
    StoredModel();
    ~StoredModel();
    StoredModel(const StoredModel&) = delete;
    StoredModel& operator=(const StoredModel&) = delete;

    // The first object whose type code equals type, or null; the pre-segmentation list is not searched.
    StoredObject* GetObjectOfType(int type) const;

    std::wstring name;
    std::wstring consultationNote;
    bool setup = false;
    StoredModelParameters parameters;
    std::vector<std::unique_ptr<StoredObject>> objects;
    std::vector<std::unique_ptr<StoredObject>> preSegmentationObjects;
};

} // namespace Zelk::Studies
