#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"

#include <memory>
#include <string>

class QString;

namespace Zelk::Measurements {
class Measurement;
struct MacroProgram;
struct MacroProgramItem;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// The measurements tab's edits of a scene's macro programs, running their items and the picks that
// go to the current item's measurement (GeometryMacroPrograms.cpp). Every edit that changes
// something is one undo step; adding, removing, renaming and updating tell the scene the model
// changed, running an item does not.
namespace Zelk::Geometry::GeometryMacroPrograms {

// Null when the index is past the end.
Measurements::MacroProgram* GetCurrentMacroProgram(Geometry& scene);
Measurements::MacroProgramItem* GetCurrentMacroProgramItem(Geometry& scene);
std::shared_ptr<Measurements::Measurement> GetCurrentMacroMeasurement(Geometry& scene);
// The type code of the current measurement; 0 when there is none.
int GetCurrentMacroMeasurementType(Geometry& scene);

// A new empty program, made current with item index 0.
void AddMacroProgram(Geometry& scene, const std::wstring& name);
// A new item at the end of the current program with an empty measurement of the type code and the
// present camera and jaws, made current; the scene starts picking macro points. Nothing without a
// current program.
void AddMacroProgramItem(Geometry& scene, const std::wstring& name, int type);
// The current program (both indices become 0) or item (the item index becomes 0).
void RemoveMacroProgram(Geometry& scene);
void RemoveMacroProgramItem(Geometry& scene);
void ChangeMacroProgramName(Geometry& scene, const std::wstring& name);
// The same type only renames the measurement, which keeps its points; another type gives the item
// a new, empty measurement, and undo brings the old one back.
void UpdateMacroProgramItemNameAndType(Geometry& scene, const std::wstring& name, int type);
// The present camera and jaws into the current item.
void UpdateMacroProgramItemPosition(Geometry& scene);
// Makes the program current and runs its first item: camera, jaws and macro picking.
void SelectMacroProgram(Geometry& scene, unsigned index);
// Makes the item of the current program current and runs it.
void DoMacroProgramItem(Geometry& scene, unsigned index);
// The current measurement's points count as not picked again, as its own undo step.
void ClearMacroProgramItemMeasurementPoints(Geometry& scene);

// Picks of the macro-point tool go to the current measurement; false / -1 without one.
bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point);
int PickPoint(Geometry& scene, float x, float y, const Math::Matrix& view);
// PickPoint for a press: a hit starts an undo step, as GeometryMeasurements::GrabPoint.
int GrabPoint(Geometry& scene, float x, float y, const Math::Matrix& view);
void MovePoint(Geometry& scene, int index, const Math::GeometryObjectPoint& point);
// The measurements of the current program, the current item's highlighted. GUI thread, context
// current.
void Paint(Geometry& scene);

// Writes the current program as an XML file; false without a current program (no file is made) or
// when the file cannot be written (logged; an old file stays whole).
bool ExportMacroProgram(Geometry& scene, const QString& path);
// Appends the file's programs as one undo step; the last becomes current with its last item. A file
// that cannot be read or holds no macro programs is logged, changes nothing and gives false.
bool ImportMacroProgram(Geometry& scene, const QString& path);

} // namespace Zelk::Geometry::GeometryMacroPrograms
