/*
 * Supplies the canvas defaults, so a view overrides only the parts it can show. The two Write
 * functions translate their text and pass it to virtual line functions that drop it by default.
 */
#include "zelk/geometry/picktools/PickToolCanvas.h"

#include <QCoreApplication>
#include <QString>

namespace Zelk::Geometry {

PickToolCanvas::~PickToolCanvas() = default;

void PickToolCanvas::WriteHint(const char* text) { WriteHintLine(QCoreApplication::translate("QLabel", text)); }

void PickToolCanvas::WriteFootnote(const char* text) { WriteFootnoteLine(QCoreApplication::translate("QLabel", text)); }

PickHintView PickToolCanvas::GetHintView() const { return {}; }

void PickToolCanvas::WriteHintLine(const QString&) { }

void PickToolCanvas::WriteFootnoteLine(const QString&) { }

// A null painter tells a tool that there is no section to draw on, so callers must test it.
QPainter* PickToolCanvas::GetSectionPainter() { return nullptr; }

float PickToolCanvas::GetSectionDistance(const Math::Point&) const { return 0.0f; }

Math::Point PickToolCanvas::GetSectionPixel(const Math::Point&) const { return Math::Point(); }

float PickToolCanvas::GetSectionScale() const { return 0.0f; }

void PickToolCanvas::AddPointMark(int, const Math::Point&, float) { }

} // namespace Zelk::Geometry
