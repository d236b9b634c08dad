/*
 * Defines the behaviour a tool has when it overrides nothing: gestures are not taken, no cursor is
 * given and nothing is drawn. Points and Tracing return references to default objects, so callers
 * need no null test.
 */
#include "zelk/geometry/picktools/PickToolHandler.h"

namespace Zelk::Geometry {

PickToolHandler::~PickToolHandler() = default;

void PickToolHandler::Start(Geometry&) const { }

void PickToolHandler::End(Geometry&) const { }

void PickToolHandler::Toggled(Geometry&, History::HistorySet&) const { }

bool PickToolHandler::IsAvailable(const Geometry&) const { return false; }

bool PickToolHandler::Press(Geometry&, const PickToolEvent&) const { return false; }

bool PickToolHandler::Move(Geometry&, const PickToolEvent&) const { return false; }

void PickToolHandler::Release(Geometry&) const { }

const char* PickToolHandler::Hover(Geometry&, const PickToolEvent&) const { return nullptr; }

bool PickToolHandler::IsMeasurementPageTool() const { return false; }

void PickToolHandler::Draw(const Geometry&, PickToolCanvas&) const { }

const PickToolPoints& PickToolHandler::Points() const { return PickToolPoints::None(); }

// A tool that takes no points still answers the tracing with the landmark gestures unless it
// overrides this.
const PickToolTracing& PickToolHandler::Tracing() const { return PickToolTracing::Landmarks(); }

} // namespace Zelk::Geometry
