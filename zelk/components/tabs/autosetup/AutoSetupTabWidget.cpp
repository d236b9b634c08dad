/*
 * Runs the automatic set-up from one button: it changes the scene's set-up step, puts brackets on,
 * builds a ridge on each jaw, then moves and turns the lower teeth to fit the smoothed lower
 * ridge. The click handler drives the run and passes one HistorySet to the steps that record, so
 * they end as a single history entry or are taken back together. Ridge building goes to
 * BuildWallaRidge and smoothing to SmoothCurve, while the fitting of a tooth is done here.
 * Brackets have to be on before the ridges and the tooth moves, because both read bracket points.
 */
#include "zelk/components/tabs/autosetup/AutoSetupTabWidget.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/autosetup/ToothPlacement.h"
#include "zelk/components/tabs/autosetup/WallaRidge.h"
#include "zelk/geometry/GeometryJobLaunchers.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include <QDebug>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Components {

namespace {

constexpr int kBracketLibrary = 103;
// Type codes for looking up jaw objects. 0 is a real type, so only the looked-up pointer tells
// whether a jaw is there.
constexpr int kUpperJaw = 0;
constexpr int kUpperGingiva = 0x700;
constexpr int kLowerJaw = 0x10000;
constexpr int kLowerGingiva = 0x10700;
const std::array<int, 16> kUpperRidge = Math::FdiArchOrder(true);
const std::array<int, 16> kLowerRidge = Math::FdiArchOrder(false);
// Not in arch order (38 is followed by 41). That does no harm, since each tooth is fitted to the
// same finished curve and not to its neighbour.
const std::vector<int> kLowerPlacement { 31, 32, 33, 34, 35, 36, 37, 38, 41, 42, 43, 44, 45, 46, 47, 48 };

// FDI number to scene type: 11 gives 11 << 8 = 0xB00, 36 gives (36 + 256) << 8 = 0x12400. The
// added 256 puts lower teeth above 0x10000, which RotateObjectToRidgePlane relies on to decode
// them.
int ToothType(int fdi) { return (fdi >= 30 ? fdi + 256 : fdi) << 8; }

// Spans the plane from the first, last and middle points, so the curve must hold at least three
// points; both callers check that first.
Math::Plane PlaneThrough(const std::vector<Math::Point>& curve)
{
    Math::Plane plane;
    plane.SetByPoints(curve.front(), curve.back(), curve[curve.size() / 2]);
    return plane;
}

// Null when the type is not a tooth's; callers also treat a null from the appliances as "no
// bracket".
const Brackets::ToothBracket* BracketOf(const Geometry::Geometry& scene, const Geometry::GeometryObject& tooth)
{
    const int index = Geometry::GetToothIndexOfType(tooth.GetType());
    return index == Geometry::GeometryParameters::kNoTooth
        ? nullptr
        : Geometry::AppliancesOf(scene).GetToothBracket(index);
}

// Long-axis points 0 and 1 of the tooth's bracket in world coordinates.
bool LongAxis(const Geometry::Geometry& scene, const Geometry::GeometryObject& tooth, Math::Point& p0, Math::Point& p1)
{
    const Brackets::ToothBracket* bracket = BracketOf(scene, tooth);
    if (!bracket)
        return false;
    const Math::Matrix m = Geometry::ItemsOf(scene).GetGeometryObjectMatrix(int(tooth.GetType()));
    p0 = bracket->GetLongAxisPoint(0) * m;
    p1 = bracket->GetLongAxisPoint(1) * m;
    return true;
}

Math::Point Centroid(const std::vector<Math::Point>& points)
{
    double x = 0.0, y = 0.0, z = 0.0;
    for (const Math::Point& p : points) {
        x += p.x;
        y += p.y;
        z += p.z;
    }
    // An empty list divides by 1 and so gives the origin instead of NaN.
    const double n = double(std::max<std::size_t>(points.size(), 1));
    return Math::Point(float(x / n), float(y / n), float(z / n));
}

} // namespace

// Falls through three levels, each needing less data. A null geometry goes straight to the ridge
// centroid, and an empty ridge there gives the origin.
Math::Point findArchSymmetryCenter(Geometry::Geometry* geometry, const std::vector<Math::Point>& ridge, bool isUpperJaw)
{
    const auto reference = [geometry](int fdi, Math::Point& out) {
        const int type = ToothType(fdi);
        const Geometry::GeometryObject* tooth = Geometry::ItemsOf(*geometry).GetGeometryObjectOfType(type);
        const Brackets::ToothBracket* bracket = tooth ? BracketOf(*geometry, *tooth) : nullptr;
        if (!bracket)
            return false;
        out = bracket->GetReferencePoint(0) * Geometry::ItemsOf(*geometry).GetGeometryObjectMatrix(type);
        return true;
    };
    if (geometry) {
        Math::Point a, b;
        if (reference(isUpperJaw ? 11 : 41, a) && reference(isUpperJaw ? 21 : 31, b)) {
            qDebug() << "Level 1: Using central incisors midpoint";
            return (a + b) * 0.5f;
        }
        // Reached only when a central incisor gave no point, so at most five of these six can
        // answer and four of them are required.
        std::vector<Math::Point> front;
        for (int fdi : isUpperJaw ? std::vector<int> { 13, 12, 11, 21, 22, 23 } : std::vector<int> { 43, 42, 41, 31, 32, 33 })
            if (Math::Point p; reference(fdi, p))
                front.push_back(p);
        if (front.size() >= 4) {
            qDebug() << "Level 2: Using anterior teeth centroid";
            return Centroid(front);
        }
    }
    qDebug() << "Level 3: Using geometric centroid";
    return Centroid(ridge);
}

AutoSetupTabWidget::AutoSetupTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 26)
    , m_pWalkDistanceSpin(new QDoubleSpinBox(this))
    , m_pCreateRidgeButton(new QPushButton(tr("Create Walla Ridge"), this))
{
    setObjectName(tr("AutoSetup"));
    m_pWalkDistanceSpin->setRange(0.0, 10.0);
    m_pWalkDistanceSpin->setSingleStep(0.1);
    m_pWalkDistanceSpin->setValue(1.0);
    // String-based connection: the slot name is matched at run time, so renaming the slot without
    // this text still compiles but leaves the button dead.
    connect(m_pCreateRidgeButton, SIGNAL(clicked()), this, SLOT(CreateWallaRidgeButtonClicked()));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pWalkDistanceSpin);
    layout->addWidget(m_pCreateRidgeButton);
    layout->addStretch();
    setMinimumSize(150, 100);
}

void AutoSetupTabWidget::visibilityChangedSlot(bool visible)
{
    SetTabVisibleFlag(visible);
    // Only showing the tab sets the work mode; hiding it leaves the mode as it is.
    if (Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr; scene && visible)
        Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::AutoSetup);
}

std::vector<std::vector<Math::Point>> AutoSetupTabWidget::CreateWallaRidge(
    Geometry::GeometryObject* object, std::vector<int> tooths)
{
    // Without a scene the result has no lists at all, whereas BuildWallaRidge returns two, so
    // callers check the size before indexing.
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return {};
    return BuildWallaRidge(*scene, object, tooths, m_pWalkDistanceSpin->value());
}

void AutoSetupTabWidget::CreateWallaRidgeButtonClicked()
{
    Geometry::Geometry* scene = GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
    if (!scene)
        return;
    // Prefers the whole jaw object and falls back to the gingiva object of the same jaw.
    const auto jawOf = [scene](int whole, int gingiva) {
        Geometry::GeometryObject* jaw = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(whole);
        return jaw ? jaw : Geometry::ItemsOf(*scene).GetGeometryObjectOfType(gingiva);
    };
    Geometry::GeometryObject* upperJaw = jawOf(kUpperJaw, kUpperGingiva);
    Geometry::GeometryObject* lowerJaw = jawOf(kLowerJaw, kLowerGingiva);
    if (!upperJaw || !lowerJaw) {
        UserDialogs::Current().ShowWarning(this, tr("Warning!"), tr("The automatic set-up needs both jaws."));
        return;
    }

    // The whole command is one undo step; a refusal after the brackets went on takes it back.
    auto set = std::make_unique<History::HistorySet>();
    Geometry::SetSetupStep(*scene, 1000, set.get());
    Geometry::JobOf(*scene).SetMessage(tr("Creating brackets set...").toStdWString());
    Geometry::GeometryJobLaunchers::ApplyBracketLibraryToAllTeeth(*scene, kBracketLibrary, true, true, true, set.get());
    // The upper result is dropped: this call matters for the overlay points it leaves on the upper
    // jaw.
    CreateWallaRidge(upperJaw, { kUpperRidge.begin(), kUpperRidge.end() });
    const std::vector<std::vector<Math::Point>> lower = CreateWallaRidge(lowerJaw, { kLowerRidge.begin(), kLowerRidge.end() });
    // List 1 holds the midpoints of the band crossings, one per tooth that was cut. With 20
    // samples a span, 14 midpoints become 13 * 20 + 1 = 261 points, dense enough for the
    // nearest-point search to work on samples alone.
    std::vector<Math::Point> curve = SmoothCurve(lower.size() > 1 ? lower[1] : std::vector<Math::Point>(), 20, 2);
    // SmoothCurve returns an empty or one-point input unchanged, so this catches a lower jaw with
    // fewer than two usable midpoints, before PlaneThrough needs three points.
    if (curve.size() < 3) {
        set->Execute();
        set.reset();
        Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
        UserDialogs::Current().ShowWarning(this, tr("Warning!"), tr("The lower teeth give no ridge to place them on."));
        return;
    }

    // Has to come after CreateWallaRidge, which clears the jaw's overlay lists before filling
    // them.
    for (const Math::Point& p : curve) {
        qDebug() << p.x << p.y << p.z;
        lowerJaw->GetRidgePoints(3).push_back(p);
    }
    lowerJaw->GetRidgePoints(1).push_back(FindMiddleOfRidge(curve, scene, false));
    // One plane serves all the teeth, so they are turned against the same reference.
    const Math::Plane plane = PlaneThrough(curve);
    for (int fdi : kLowerPlacement) {
        Geometry::GeometryObject* tooth = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(ToothType(fdi));
        // A missing tooth is null here and both calls skip it. The move comes first because the
        // turn reads the tooth's matrix again and takes its pivot from the axis where it then
        // stands.
        MoveObjectToRidge(tooth, curve, scene, set.get());
        RotateObjectToRidgePlane(tooth, plane, scene, GetTorqueAngleForTooth(fdi), set.get());
    }
    // The unique_ptr gives the set up only here; on an earlier exit it would delete it.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    Geometry::NotificationsOf(*scene).NotifyGeometryChanged();
}

// Linear search over the samples, without interpolating between them. The first of equally near
// points wins, and an empty ridge gives the origin.
Math::Point AutoSetupTabWidget::FindClosestPointOnRidge(Math::Point point, std::vector<Math::Point>& ridge)
{
    Math::Point best(0.0f, 0.0f, 0.0f);
    float bestDistance = 9999999.0f;
    for (const Math::Point& p : ridge) {
        const float d = p.Distance(point);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// Snaps the arch centre to the nearest ridge sample, so the result lies on the curve unless the
// ridge is empty.
Math::Point AutoSetupTabWidget::FindMiddleOfRidge(
    std::vector<Math::Point>& ridge, Geometry::Geometry* geometry, bool isUpperJaw)
{
    const Math::Point middle = findArchSymmetryCenter(geometry, ridge, isUpperJaw);
    return ridge.empty() ? middle : FindClosestPointOnRidge(middle, ridge);
}

// Shifts the tooth without turning it: the point where its long axis crosses the ridge plane is
// carried to the nearest ridge sample. With the crossing at (10, 0, 2) and the sample at (10, 1.5,
// 2), the shift is (0, 1.5, 0). Both points also go to the tooth's own overlay list.
void AutoSetupTabWidget::MoveObjectToRidge(Geometry::GeometryObject* object, std::vector<Math::Point>& ridge,
    Geometry::Geometry* geometry, History::HistorySet* set)
{
    Math::Point p0, p1;
    if (!object || !geometry || ridge.size() < 3 || !LongAxis(*geometry, *object, p0, p1))
        return;
    const Math::Point x = PlaneThrough(ridge).IntersectLine(p0, p1);
    const Math::Point q = FindClosestPointOnRidge(x, ridge);
    object->GetRidgePoints(3).push_back(x);
    object->GetRidgePoints(3).push_back(q);
    // Into the caller's step with the ridge points just added; without one, no step.
    if (set) {
        object->MoveInLocalSpace(Math::Vector(q - x), set, false);
    } else {
        // The scope object must live until the move is done, so both stay in this block.
        const History::GestureScope unrecorded(History::kUnrecorded);
        object->MoveInLocalSpace(Math::Vector(q - x), nullptr, false);
    }
}

// Degrees by FDI number, 0 for a number not listed. Left and right share their values except for
// the upper incisors, with 9.5 for 11 and 12 and 8.5 for 21 and 22.
float AutoSetupTabWidget::GetTorqueAngleForTooth(int toothNumber)
{
    switch (toothNumber) {
    case 11:
    case 12:
        return 9.5f;
    case 21:
    case 22:
        return 8.5f;
    case 13:
    case 23:
        return -2.5f;
    case 14:
    case 15:
    case 24:
    case 25:
        return -7.0f;
    case 16:
    case 17:
    case 18:
    case 26:
    case 27:
    case 28:
        return -9.0f;
    case 31:
    case 32:
    case 41:
    case 42:
        return -1.0f;
    case 33:
    case 43:
        return -11.0f;
    case 34:
    case 35:
    case 44:
    case 45:
        return -17.0f;
    case 36:
    case 37:
    case 38:
    case 46:
    case 47:
    case 48:
        return -30.0f;
    default:
        return 0.0f;
    }
}

// Turns the tooth by its torque plus the tilt of its long axis from the plane normal. For tooth 36
// with the axis 170° from the normal, the correction is 10, the torque -30 and the sign -1, which
// gives +20; tooth 46 would get -20.
void AutoSetupTabWidget::RotateObjectToRidgePlane(Geometry::GeometryObject* object, Math::Plane ridgePlane,
    Geometry::Geometry* geometry, float additionalTorqueDegrees, History::HistorySet* set)
{
    Math::Point p0, p1;
    if (!object || !geometry || !LongAxis(*geometry, *object, p0, p1))
        return;
    // Unit direction of the long axis; the two axis points must not coincide.
    const Math::Point a = (p1 - p0) * (1.0f / p1.Distance(p0));
    const double dot = double(a.x) * ridgePlane.normal.x + double(a.y) * ridgePlane.normal.y
        + double(a.z) * ridgePlane.normal.z;
    // The clamp keeps rounding from pushing the cosine outside acos's range, which would give NaN.
    const float alpha = float(double(std::acos(std::clamp(dot, -1.0, 1.0)) * 180.0f) / Math::kPi);
    // Folds the angle to 0 to 90, so it does not matter which way the normal or the axis points:
    // 170 and 10 both give 10.
    const float correction = alpha > 90.0f ? 180.0f - alpha : alpha;
    // Upper teeth are FDI << 8, lower ones (FDI + 256) << 8.
    const unsigned type = object->GetType();
    // Undoes ToothType: 0x12400 >> 8 is 292, less 256 is 36. An object that is no tooth counts as
    // 0 and keeps the positive sign.
    const int fdi = Geometry::GetToothIndexOfType(type) == Geometry::GeometryParameters::kNoTooth
        ? 0
        : int(type >> 8) - (type >= 0x10000u ? 256 : 0);
    const float sign = fdi >= 30 && fdi <= 39 ? -1.0f : 1.0f;
    const float total = (additionalTorqueDegrees + correction) * sign;
    qDebug() << "Tooth" << fdi << "(Q" << fdi / 10 << "):"
             << "LA-to-normal:" << alpha << "°"
             << "| Correction:" << correction << "°"
             << "| Additional:" << additionalTorqueDegrees << "°"
             << "| Total:" << total << "°";
    Geometry::MoveableParameters& p = object->GetMoveableParameters();
    // Recorded before the pivot below is overwritten, so the set gets the state from before the
    // change.
    if (set)
        object->AddToHistory(set);
    // The turn itself is given just an angle, so pivot and axis have to be set on the object
    // beforehand. The pivot is where the long axis meets the ridge plane.
    p.points[p.currentPoint] = ridgePlane.IntersectLine(p0, p1);
    object->SetSelectedAxis(8);
    object->RotateInLocalSpaceByAngle(total, set, false);
}

} // namespace Zelk::Components
