#include "zelk/implants/Implant.h"

#include <algorithm>

namespace Zelk::Implants {

Implant::Implant(Geometry::Geometry* owner)
    : Moveable(owner)
    , m_definition(std::make_unique<ImplantDefinition>())
{
}

void Implant::SetMatrix(const Math::Matrix& matrix, bool addToHistory)
{
    Moveable::SetMatrix(matrix, nullptr);
    (void)addToHistory;
}

bool Implant::Generate()
{
    // The guide sleeve without a shape of its own is fitted over the body: as high as the body, 0.2
    // wider than its widest step.
    ImplantLayer* body = m_definition->GetLayer(0);
    ImplantLayer* sleeve = m_definition->GetLayer(ImplantDefinition::kGuidingLayer);
    if (sleeve && (sleeve->derived || (sleeve->radiusVector.empty() && sleeve->meshFile.empty()))) {
        sleeve->derived = true;
        sleeve->radiusVector.clear();
        sleeve->heightVector.clear();
        if (body && !body->radiusVector.empty()) {
            sleeve->radiusVector = { *std::max_element(body->radiusVector.begin(), body->radiusVector.end()) + 0.2 };
            sleeve->heightVector = { body->GetLength() };
            sleeve->numberOfSegments = body->numberOfSegments;
            sleeve->offset = body->offset;
        }
    }
    for (auto& entry : m_definition->layers)
        if (entry.second && !entry.second->BuildMesh())
            return false;
    return true;
}

} // namespace Zelk::Implants
