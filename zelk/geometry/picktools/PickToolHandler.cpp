#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

PickToolHandler::~PickToolHandler() = default;

bool PickToolHandler::IsAvailable(const Geometry&) const { return false; }

bool PickToolHandler::AddPoint(Geometry&, const Math::GeometryObjectPoint&) const { return false; }

bool PickToolHandler::AddVolumePoint(Geometry&, const Math::Point&) const { return false; }

bool PickToolHandler::AddSlicePoint(Geometry&, const Math::Point&) const { return false; }

bool PickToolHandler::IsMeasurementPageTool() const { return false; }

bool PickToolHandler::TakesVolumePoints() const { return false; }

std::vector<const char*> PickToolHandler::GetHints(const Geometry&, const PickHintView&) const { return {}; }

} // namespace Zelk::Geometry
