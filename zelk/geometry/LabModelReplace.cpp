/*
 * Swaps the study-model objects of one model for those of another by moving them between the two
 * lists, leaving source with only its other objects.
 */
#include "zelk/geometry/LabModelReplace.h"

#include "zelk/geometry/LabModel.h"
#include "zelk/math/Matrix.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

bool IsStudyModel(int type)
{
    return type >= 0 && type < 0x20000;
}

} // namespace

void ReplaceModelObjects(LabModel& target, LabModel& source, const Math::Matrix& globalMatrix)
{
    Math::Matrix inverse = globalMatrix;
    if (!inverse.Invert())
        inverse = globalMatrix;
    std::vector<LabObject> kept;
    for (LabObject& object : target.objects)
        if (!IsStudyModel(object.type))
            kept.push_back(std::move(object));
    std::vector<LabObject> rest;
    for (LabObject& object : source.objects) {
        if (IsStudyModel(object.type)) {
            object.matrix = inverse;
            kept.push_back(std::move(object));
        } else {
            rest.push_back(std::move(object));
        }
    }
    source.objects.swap(rest);
    // Comparing as unsigned puts negative codes last: -1 counts as 0xFFFFFFFF. The stable sort
    // keeps objects with equal codes in the order they were gathered, target's before source's.
    std::stable_sort(kept.begin(), kept.end(), [](const LabObject& a, const LabObject& b) {
        return static_cast<unsigned>(a.type) < static_cast<unsigned>(b.type);
    });
    target.objects.swap(kept);
}

} // namespace Zelk::Geometry
