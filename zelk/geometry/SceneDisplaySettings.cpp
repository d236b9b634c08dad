/*
 * Free functions through which display settings of a scene are read and changed, with small
 * lookups and calculations beside them. Many setters only forward to the scene, which takes the
 * undo set where there is one; the gingiva visibility builds and hands in a history set itself.
 * Lookups return pointers that the scene's lists go on owning, or null when nothing fits. Pointer
 * moves of the tracing record their first move and send the later ones through unrecorded calls.
 */
#include "zelk/geometry/SceneDisplaySettings.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/ArchCurvesBuild.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneDisplayState.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/CustomPlane.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace Zelk::Geometry {

namespace {

// Bits 8 to 15 of a type code hold the kind, 7 for both of these; the 0x10000 bit tells the lower
// jaw's from the upper's.
constexpr int kUpperGingiva = 0x700;
constexpr int kLowerGingiva = 0x10700;

// The first plane in list order wins if several have the role set. Empty entries are skipped.
Measurements::CustomPlane* FirstPlaneWith(const Geometry& scene, bool Measurements::CustomPlane::*role)
{
    for (const auto& plane : scene.GetCustomPlanes())
        if (plane && (*plane).*role)
            return plane.get();
    return nullptr;
}

// Items in the implant list that are not a SceneImplant are passed over.
Moveable* FirstImplantWith(const Geometry& scene, bool (SceneImplant::*flag)() const)
{
    for (Moveable* item : scene.GetImplants())
        if (const auto* implant = dynamic_cast<const SceneImplant*>(item))
            if ((implant->*flag)())
                return item;
    return nullptr;
}

} // namespace

void SetShowCurves(Geometry& scene, bool show)
{
    scene.SetShowCurves(show);
    // Rebuilt after the flag is stored, so the build runs with the new value.
    BuildArchCurves(scene);
}

void SetShowCurvesInGlobalScope(Geometry& scene, bool show)
{
    scene.SetShowCurvesInGlobalScope(show);
    BuildArchCurves(scene);
}

void SetShowImplantSafetyZones(Geometry& scene, bool show, History::HistorySet* set)
{
    scene.SetSafetyZonesShown(show, set);
}

void SetSetupPicture(Geometry& scene, int index, bool refresh, History::HistorySet* set)
{
    // Set first: the views read it when the change reaches them.
    scene.GetDisplayState().setupPictureRefresh = refresh;
    scene.SetSetupPictureIndex(index, set);
}

bool HasSetupPicture(const Geometry& scene)
{
    // Index 0 is a valid picture; only -1 stands for none.
    return scene.GetParameters().setupPictureIndex != -1;
}

void SetSetupPictureOption(Geometry& scene, bool on)
{
    scene.SetSetupPictureControl(on);
}

// With neither key held flag 0 is on, with Ctrl and Shift together flag 1 is on, and with just one
// of them both are off, which hides the gizmo. The two flags are never set on together here.
void UpdateGizmoFromKeyboard(Geometry& scene, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // Lives to the end of the function, so it spans both flag changes.
    ParameterChange change(scene);
    scene.SetGizmoFlag(0, !control && !shift);
    scene.SetGizmoFlag(1, control && shift);
}

void UpdateGizmoFromKeyboard(Geometry& scene)
{
    // Asks the window system for the keys held now instead of relying on the last event, so it
    // also works outside a key handler.
    UpdateGizmoFromKeyboard(scene, QGuiApplication::queryKeyboardModifiers());
}

bool IsGizmoVisible(const Geometry& scene)
{
    return scene.GetParameters().gizmoFlags[0] || scene.GetParameters().gizmoFlags[1];
}

bool IsSecondGizmoFlagSet(const Geometry& scene)
{
    return scene.GetParameters().gizmoFlags[1];
}

void SetShowArches(Geometry& scene, bool show)
{
    scene.SetArchesShown(show);
}

bool GetShowArches(const Geometry& scene)
{
    return scene.GetParameters().archesShown;
}

void SetGingivaTransparency(Geometry& scene, float lower, float upper)
{
    // The look from before a drag's fade, put back: no step of its own.
    const History::GestureScope unrecorded(History::kUnrecorded);
    for (const auto& [type, alpha] : { std::pair { kLowerGingiva, lower }, std::pair { kUpperGingiva, upper } }) {
        GeometryObject* object = scene.GetGeometryObjectOfType(type);
        // Hidden gingivae keep their old alpha. The exact comparison skips an object that already
        // has the requested value.
        if (object && object->IsVisible() && object->GetObjectParameters().color.a != alpha)
            object->ChangeTransparency(alpha);
    }
}

// Switches the jaw models as well as the gingivae, all in one history set and so in one undo step.
void SetGingivaVisible(Geometry& scene, bool visible)
{
    constexpr int kJawModelKind = 0;
    constexpr int kGingivaKind = 7;
    auto set = std::make_unique<History::HistorySet>();
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        // Negative types are items without a type code and must not reach the mask below.
        if (!object || object->GetType() < 0)
            continue;
        // Dropping the bits above 15 makes both jaws match: 0x10700 becomes 0x700, then 7.
        const int kind = (object->GetType() & 0xffff) >> 8;
        if (kind != kJawModelKind && kind != kGingivaKind)
            continue;
        // Made while the object still has its old visibility, which undo has to bring back; the
        // write must stay after it.
        set->AddCommand(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::Parameters, object));
        object->GetObjectParameters().visible = visible;
    }
    // The manager takes over the set here, so it must not be touched afterwards. The loop writes
    // the flags directly, and the two notifications then announce the whole change once.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

void ToggleGingivae(Geometry& scene)
{
    bool& hidden = scene.GetDisplayState().gingivaeHidden;
    // Copied before the flip because hidden is a reference into the display state. The old hidden
    // value is also the new visibility: hidden gingivae become visible.
    const bool wasHidden = hidden;
    hidden = !hidden;
    SetGingivaVisible(scene, wasHidden);
}

bool AreGingivaeHidden(const Geometry& scene) { return scene.GetDisplayState().gingivaeHidden; }

// An output is left untouched when its gingiva does not exist, so callers must initialise both.
// The order is lower, then upper, as in SetGingivaTransparency.
void GetGingivaTransparency(const Geometry& scene, float& lower, float& upper)
{
    if (const GeometryObject* object = scene.GetGeometryObjectOfType(kLowerGingiva))
        lower = object->GetObjectParameters().color.a;
    if (const GeometryObject* object = scene.GetGeometryObjectOfType(kUpperGingiva))
        upper = object->GetObjectParameters().color.a;
}

// The position counts from 1; 0 means the final matrix is not among the stages. With stages 5, 9,
// 12 and final id 9 it gives position 2 of 3.
void GetSetupStagePosition(const Geometry& scene, unsigned& position, unsigned& count)
{
    const std::vector<std::uint32_t>& stages = scene.GetTreatmentState().intermediateStageIds;
    count = static_cast<unsigned>(stages.size());
    const auto at = std::find(stages.begin(), stages.end(), scene.GetFinalMatrixID());
    position = at == stages.end() ? 0u : static_cast<unsigned>(at - stages.begin()) + 1u;
}

void SwapPictures(Geometry& scene, int a, int b)
{
    const int size = static_cast<int>(scene.GetInternalImages().size());
    // Equal indices must stop here, since the two takes below would otherwise remove two different
    // pictures.
    if (a < 0 || b < 0 || a >= size || b >= size || a == b)
        return;
    // The later one first, so the earlier index still holds.
    const int first = std::min(a, b), second = std::max(a, b);
    Images::InternalImage* later = scene.TakeInternalImage(second);
    Images::InternalImage* earlier = scene.TakeInternalImage(first);
    // The lower index is filled first so that the higher one fits again. Swapping 1 and 3 in A B C
    // D leaves A C after the takes, then A D C, then A D C B.
    scene.InsertInternalImage(later, first);
    scene.InsertInternalImage(earlier, second);
}

bool CephalometryPointerMove(Geometry& scene, const Math::Point& p, bool first, int end)
{
    Cephalometry::Cephalometry* tracing = scene.GetCurrentCephalometry();
    if (!tracing || (end != 0 && end != 1))
        return false;
    const int line = tracing->GetCurrentHelpLine();
    if (line < 0 || line >= static_cast<int>(tracing->GetHelpLines().size()))
        return false;
    // Pass first as true only for the opening move of a drag; the following moves then add no undo
    // steps.
    return first ? tracing->MoveHelpLineEnd(p, line, end) : tracing->MoveHelpLineEndUnrecorded(p, line, end);
}

bool CephalometryContourPointerMove(Geometry& scene, const Math::Point& p, bool first, int pointIndex)
{
    Cephalometry::Cephalometry* tracing = scene.GetCurrentCephalometry();
    if (!tracing || !tracing->HasCurrentContour())
        return false;
    const int contour = tracing->GetCurrentContour();
    return first ? tracing->MoveContourPoint(p, contour, pointIndex)
                 : tracing->MoveContourPointUnrecorded(p, contour, pointIndex);
}

// Gives null for a negative index and for one past the end of the list, so a selection that
// outlived its measurement is harmless to look up.
Measurements::Measurement* GetSelectedMeasurement(const Geometry& scene)
{
    const int index = scene.GetParameters().selectedMeasurement;
    const auto& list = scene.GetMeasurements();
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)].get()
                                                                      : nullptr;
}

// A negative index converted to unsigned becomes very large and fails the range check. The result
// can also be null for an empty entry.
Measurements::CustomPlane* GetCustomPlane(const Geometry& scene, unsigned index)
{
    const auto& planes = scene.GetCustomPlanes();
    return index < planes.size() ? planes[index].get() : nullptr;
}

Measurements::CustomPlane* GetMeasurementsProjectionPlane(const Geometry& scene)
{
    return FirstPlaneWith(scene, &Measurements::CustomPlane::projectMeasurements);
}

Measurements::CustomPlane* GetMandibleTeethProjectionPlane(const Geometry& scene)
{
    return FirstPlaneWith(scene, &Measurements::CustomPlane::projectLowerToothMeasurements);
}

Moveable* FindLeadingImplant(const Geometry& scene)
{
    return FirstImplantWith(scene, &SceneImplant::IsLeading);
}

Moveable* FindImplantWithSecondFlag(const Geometry& scene)
{
    // The second flag is IsLeadingAbutment.
    return FirstImplantWith(scene, &SceneImplant::IsLeadingAbutment);
}

bool IsObjectShownForJaws(const Geometry& scene, const GeometryObject& object, bool upper, bool lower)
{
    if (!object.IsVisible() || object.IsInGroup())
        return false;
    // With both jaws requested every visible, ungrouped object passes, whatever its type and
    // whatever the scene's own jaw switches say. Those count only when a single jaw is asked for.
    if (upper && lower)
        return true;
    const int type = object.GetType();
    // While two studies are compared, their models stand for the two jaws.
    const bool compared = scene.IsComparisonModel();
    const bool upperType = compared ? type >= GeometryObjectTypes::GetFirstModelFirstType()
            && type <= GeometryObjectTypes::GetFirstModelLastType()
                                    : GeometryObjectTypes::IsUpperJawType(type);
    const bool lowerType = compared ? type >= GeometryObjectTypes::GetSecondModelFirstType()
            && type <= GeometryObjectTypes::GetSecondModelLastType()
                                    : GeometryObjectTypes::IsLowerJawType(type);
    if (upper)
        return scene.IsUpperJawShown() && upperType;
    if (lower)
        return scene.IsLowerJawShown() && lowerType;
    return false;
}

// Walks one arch from end to end: 15 down to 8, across to 0, then up to 7; the other arch runs 31
// to 24, then 16 to 23. At 7 and 23, and for any index above 31, it returns false and leaves the
// index alone.
bool GetNextToothAlongArch(unsigned& index)
{
    for (const unsigned base : { 0u, 16u }) {
        if (index >= base + 9 && index <= base + 15) {
            --index;
            return true;
        }
        // Base + 8 and base + 0 are neighbours in the walk though not in number; decrementing here
        // would jump to the far end, base + 7.
        if (index == base + 8) {
            index = base;
            return true;
        }
        if (index >= base && index <= base + 6) {
            ++index;
            return true;
        }
    }
    return false;
}

// The plane is n·p + d = 0 and the result is b + t(a - b), so t is 0 at b and 1 at a. It is not
// clamped: the point may lie outside the segment. For n = (0, 0, 1), d = -2, a = (0, 0, 4) and b
// at the origin, t is 2 / 4 and the result (0, 0, 2).
Math::Point IntersectSegmentWithPlane(const Math::Vector& n, double d, const Math::Point& a, const Math::Point& b)
{
    const double ab[3] = { static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y,
        static_cast<double>(a.z) - b.z };
    const double numerator = -(n.x * static_cast<double>(b.x) + n.y * static_cast<double>(b.y)
        + n.z * static_cast<double>(b.z) + d);
    const double denominator = n.x * ab[0] + n.y * ab[1] + n.z * ab[2];
    double t = 0.0;
    // A segment parallel to the plane, or of no length, would divide by almost zero. A fixed large
    // t gives a far point along the line instead, or b itself when a equals b.
    if (std::fabs(denominator) <= Math::kEpsilonD)
        t = numerator > 0.0 ? 100000.0 : -100000.0;
    else
        t = numerator / denominator;
    return Math::Point(static_cast<float>(b.x + t * ab[0]), static_cast<float>(b.y + t * ab[1]),
        static_cast<float>(b.z + t * ab[2]));
}

// Values lie row by row, width to a row, and the image must be at least width by height.
void FillHeightImage(float threshold, const float* values, int width, int height, QImage* image)
{
    if (!image || !values)
        return;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            const float value = values[static_cast<std::size_t>(i) * static_cast<std::size_t>(width) + j];
            // Pixels at or below the threshold are not written, so the image keeps whatever the
            // caller filled it with.
            if (value <= threshold)
                continue;
            // Stretches the range from threshold to 1 over the greys and caps larger values at
            // 255. With threshold 0.5, a value of 0.75 gives 127.
            const int grey = std::min(255, static_cast<int>((value - threshold) / (1.0f - threshold) * 255.0f));
            image->setPixel(j, i, qRgba(grey, grey, grey, 255));
        }
}

} // namespace Zelk::Geometry
