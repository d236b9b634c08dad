/*
 * Cuts the scene's teeth at the slider's per mille and aims the preview camera at the same point
 * of the upper arch. The value is stored in the scene's display first, since the cut is handed
 * nothing but the scene. The window is refreshed and the study notified last, with cut and camera
 * both in place.
 */
#include "zelk/components/tabs/segmentation/UpdateCutTeethPreview.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/contours/CutTeethPreviewWindow.h"
#include "zelk/geometry/CutTeethPreview.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/studies/Study.h"

namespace Zelk::Contours {

namespace {

constexpr float kPreviewZoom = 3.0f;

} // namespace

void UpdateCutTeethPreview(CutTeethPreviewWindow** slot, Studies::Study* study)
{
    CutTeethPreviewWindow* window = slot ? *slot : nullptr;
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!window || !scene)
        return;
    const int permille = window->GetSliderValue();
    Geometry::DisplayOf(*scene).SetCutPermille(permille);
    Geometry::UpdateCutPreview(*scene);

    Math::Point angles;
    Math::Point q;
    if (Arches::ArchCurve* curve = Geometry::ArchesOf(*scene).GetUpperArchCurve()) {
        const Math::Point a = curve->GetPointAtPermille(permille);
        Math::Plane plane;
        // The plane holds the z axis and the arch point, so its normal is horizontal: a point (10,
        // 0, 5) gives the plane y = 0 and a normal along y.
        plane.SetByPoints(Math::Point(0.0f, 0.0f, 0.0f), a, Math::Point(0.0f, 0.0f, 1.0f));
        Math::Matrix r;
        r.SetAxes(Math::Vector(0.0f, 0.0f, 1.0f), plane.normal);
        r.GetEulerAngles(angles);
        q = a * r;
    }
    // The preview's camera is not the user's: its step is dropped at once.
    {
        History::HistorySet discarded;
        window->SetPreviewCamera(Math::Point(-q.x, -q.z, -q.y), angles, kPreviewZoom, &discarded);
    }
    window->RefreshPreview();
    study->ComponentsChanged();
    study->GeometryChanged();
}

} // namespace Zelk::Contours
