#pragma once

#include <QtCore/Qt>

class QImage;

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class Point;
class Vector;
} // namespace Zelk::Math
namespace Zelk::Measurements {
class CustomPlane;
class Measurement;
} // namespace Zelk::Measurements

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;
class Moveable;

// Display settings the tabs switch on a scene, and small lookups of its state. The undoable ones
// record the scene's parameter block before the change; each says what it notifies. GUI thread.

// The contour tab's curves, and whether they show outside that tab: one undo step each, and a
// refresh even when the value held already.
void SetShowCurves(Geometry& scene, bool show);
void SetShowCurvesInGlobalScope(Geometry& scene, bool show);
// The implants' safety zones. Into set (only the change is reported) for the drill-guide print;
// without a set, one undo step that refreshes the views and tabs. Nothing when the value holds.
void SetShowImplantSafetyZones(Geometry& scene, bool show, History::HistorySet* set);
// The picture (-1 none) the contour tab shows behind the set-up, and whether the next drawing
// uploads it again. The same index only stores the refresh request. The change is recorded into set
// or, without one, as an undo step of its own, and reported; inside a kStoreOnly ParameterChange (a
// refresh, or an operation that recorded the block itself) it is only stored.
void SetSetupPicture(Geometry& scene, int index, bool refresh, History::HistorySet* set);
bool HasSetupPicture(const Geometry& scene);
// Whether the set-up picture control tilts the views; no undo, no notification.
void SetSetupPictureOption(Geometry& scene, bool on);
// The movement handles from the keys held (neither Ctrl nor Shift: the full handle; both: the
// second one; one of them: none); no undo, the objects drawn again when a flag changes.
void UpdateGizmoFromKeyboard(Geometry& scene, Qt::KeyboardModifiers modifiers);
void UpdateGizmoFromKeyboard(Geometry& scene);
bool IsGizmoVisible(const Geometry& scene);
bool IsSecondGizmoFlagSet(const Geometry& scene);
// The arches in the contour tab; no undo, no notification.
void SetShowArches(Geometry& scene, bool show);
bool GetShowArches(const Geometry& scene);
// The alpha of the visible lower (0x10700) and upper (0x700) gingiva objects that differ from it;
// a passing display (a drag fades them), never recorded.
void SetGingivaTransparency(Geometry& scene, float lower, float upper);
// Both jaw models (kind 0) and both gingivae (kind 7) shown or hidden: one undo step of the objects'
// parameters, then a repaint and a refresh.
void SetGingivaVisible(Geometry& scene, bool visible);
// Flips the scene's kept "gingivae hidden" switch; the objects take the old value as their
// visibility. The switch itself is not undone.
void ToggleGingivae(Geometry& scene);
bool AreGingivaeHidden(const Geometry& scene);
// An output stays as it is when its object is missing.
void GetGingivaTransparency(const Geometry& scene, float& lower, float& upper);

// The measurement at the selected index; null when it is past the list.
Measurements::Measurement* GetSelectedMeasurement(const Geometry& scene);
Measurements::CustomPlane* GetCustomPlane(const Geometry& scene, unsigned index);
// The first custom plane that projects the free measurements (or the mandible teeth's); null for
// none.
Measurements::CustomPlane* GetMeasurementsProjectionPlane(const Geometry& scene);
Measurements::CustomPlane* GetMandibleTeethProjectionPlane(const Geometry& scene);
// The first implant marked leading (or leading for the abutments); null for none.
Moveable* FindLeadingImplant(const Geometry& scene);
Moveable* FindImplantWithSecondFlag(const Geometry& scene);
// A shown object that is in no group, shown for the jaw choice: both flags take any object; one
// flag an object of that jaw while the scene shows that jaw.
bool IsObjectShownForJaws(const Geometry& scene, const GeometryObject& object, bool upper, bool lower);

// count: the intermediate stages; position: the 1-based place of the current stage among them, 0
// when it is none of them.
void GetSetupStagePosition(const Geometry& scene, unsigned& position, unsigned& count);
// Exchanges two pictures of the scene's list (the picture tab's move up and down); no undo, no
// notification, nothing for an index outside the list.
void SwapPictures(Geometry& scene, int a, int b);
// A pointer move of a view on the current cephalometric tracing: the end (0 or 1) of the current
// help line, or the point of the current soft-tissue contour, follows p. The press (first) starts
// the undo step the drag belongs to. False when there is no such element to move.
bool CephalometryPointerMove(Geometry& scene, const Math::Point& p, bool first, int end);
bool CephalometryContourPointerMove(Geometry& scene, const Math::Point& p, bool first, int pointIndex);

// Teeth 11 to 28 have the indices 0 to 15.
inline bool IsUpperToothNumber(unsigned index)
{
    return index < 16;
}
// One step along the arch from the last tooth of the second quadrant round to the last of the
// first (28 .. 21, 11 .. 18), and the same below (48 .. 41, 31 .. 38); false, index unchanged, at
// 18 and 38 and for any other index.
bool GetNextToothAlongArch(unsigned& index);
// Where the line through a and b meets the plane n . x + d = 0; a line parallel to it gives a point
// 100000 times (a - b) away from b on the side the plane lies.
Math::Point IntersectSegmentWithPlane(const Math::Vector& n, double d, const Math::Point& a, const Math::Point& b);
// Values above threshold as opaque grey levels, (value - threshold) / (1 - threshold) of white;
// the other pixels stay. values holds width x height floats by rows; nothing for a null image.
void FillHeightImage(float threshold, const float* values, int width, int height, QImage* image);

} // namespace Zelk::Geometry
