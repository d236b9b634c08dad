/*
 * Turns a click on the model into a measurement point, a point of a bracket's measuring round or a
 * tooth contour point, and words the messages for clicks that could not be used. The chosen tooth,
 * the mode and the active tools are read from the scene at each call. A measuring click goes
 * through the bracket's round while a bracket is being aligned, else straight into the
 * measurement. A width point also renews the segments between neighbouring teeth in the same
 * history set, and may lead to new arch curves.
 */
#include "zelk/geometry/GeometryToothMeasurementPicks.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/MeasuringRound.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/contours/HistoryCommandToothContour.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ArchCurvesBuild.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryToothMeasurementSets.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QLocale>

#include <memory>
#include <utility>
#include <vector>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

using Type = Measurements::Measurement::Type;

// The tooth-measurement ids the picks tell apart.
enum ToothMeasurementId : int {
    kFirstToothWidth = 0, // by tooth index: 0 to 15 upper, 16 to 31 lower
    kLastToothWidth = 31,
    kFirstRussianDistance = 108, // the Russian model analysis, some of them point to line
    kLastRussianDistance = 119,
    kUpperCracowPoint = 126, // the Cracow analysis's reference points, upper and lower
    kLowerCracowPoint = 127,
    kFirstModellDistance = 128, // the Modell analysis makes these two with its others
    kSecondModellDistance = 129,
};

bool IsToothWidth(int id) { return id >= kFirstToothWidth && id <= kLastToothWidth; }

MeasurementPtr FindToothMeasurement(Geometry& scene, int id)
{
    // Searched with find, because indexing the table would leave an empty entry under an id that
    // was only asked about.
    const auto& table = scene.GetToothMeasurements();
    const auto found = table.find(id);
    return found == table.end() ? nullptr : found->second;
}

bool IsComplete(const MeasurementPtr& m)
{
    // The type is tested before the points are read, as only this kind is taken here to have two
    // of them.
    return m && m->GetMeasurementType() == Type::PointToPoint && m->GetPoints()[0].defined
        && m->GetPoints()[1].defined;
}

bool SamePoint(const Measurements::MeasurementPoint& stored, const Math::GeometryObjectPoint& p)
{
    // Exact comparison with no tolerance, and the object counts too: equal coordinates on another
    // object are another point. An undefined stored point equals nothing.
    return stored.defined && stored.point.objectType == p.objectType && stored.point.position.x == p.position.x
        && stored.point.position.y == p.position.y && stored.point.position.z == p.position.z;
}

// One contact between neighbours: the id of its segment, then the ids of the two tooth widths,
// which equal the tooth indexes. Row { 59, 8, 0 } crosses the midline from 21 to 11, where the
// indexes do not follow on.
struct ParSegment {
    int segment;
    int first;
    int second;
};

// Upper contacts from 15-16 round to 25-26, lower ones from 35-36 round to 45-46.
constexpr ParSegment kParSegments[] = {
    { 54, 4, 5 }, { 55, 3, 4 }, { 56, 2, 3 }, { 57, 1, 2 }, { 58, 0, 1 }, { 59, 8, 0 }, { 60, 8, 9 },
    { 61, 9, 10 }, { 62, 10, 11 }, { 63, 11, 12 }, { 64, 12, 13 }, { 65, 20, 21 }, { 66, 19, 20 },
    { 67, 18, 19 }, { 68, 17, 18 }, { 69, 16, 17 }, { 70, 24, 16 }, { 71, 24, 25 }, { 72, 25, 26 },
    { 73, 26, 27 }, { 74, 27, 28 }, { 75, 28, 29 },
};

bool IsAligningBracket(Geometry& scene, int tooth)
{
    // The range test comes first, so the bracket lookup sees only tooth indexes. A true result
    // also means that the bracket exists, and callers dereference it on that ground.
    return IsToothWidth(tooth) && scene.GetToothMeasurementMode() != 0
        && scene.IsToolOn(SceneTool::BracketHandles) && scene.GetToothBracket(tooth);
}

// The object a point for the tooth measurement must lie on, null when any surface counts. A width
// is the crown's own: once the tooth is cut, a point on a neighbour or the gum would measure
// another crown. In the IPA tab's alignment mode a point off the chosen tooth's object, its jaw
// while it is not cut, would give its bracket points in another frame.
const GeometryObject* OwnObjectOfPick(Geometry& scene, int id)
{
    if (!IsToothWidth(id))
        return nullptr;
    if (IsAligningBracket(scene, id))
        return scene.GetToothObjectOrJaw(static_cast<unsigned>(id));
    // While the tooth is not cut this finds no object, and a width may then be taken anywhere.
    return scene.GetToothObjectOfIndex(static_cast<unsigned>(id));
}

bool IsOnOwnObject(Geometry& scene, int id, const Math::GeometryObjectPoint& point)
{
    const GeometryObject* object = OwnObjectOfPick(scene, id);
    // The point knows its object only by type code, so the codes are compared, not the objects.
    return !object || point.objectType == object->GetType();
}

// The tooth measurement a pick goes into and the tooth's crown, as a bracket's measuring round takes them.
class PickedToothWidth final : public Brackets::MeasuringRound::Tooth {
public:
    // The width is used without a null check, so it must be given. The scene is held by reference,
    // so the object serves within one click and is not to be kept.
    PickedToothWidth(Geometry& scene, MeasurementPtr width, int id)
        : m_scene(scene)
        , m_width(std::move(width))
        , m_id(id)
    {
    }
    bool IsWidthHalfTaken() const override { return m_width->GetPoints()[0].defined && !m_width->GetPoints()[1].defined; }
    void ResetWidth(History::HistorySet* set) override { ResetPoints(m_scene, m_width, set); }
    bool AddWidthPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set) override
    {
        const bool taken = AddPoint(m_scene, m_width, point, set);
        // Done in the set of the click, so that one undo takes back the width point and the
        // segments that followed it.
        CalculateParIndexSegments(m_scene, set);
        return taken;
    }
    bool GetCrown(Brackets::ToothSurface& out) const override
    {
        // Falls back to the jaw while the tooth is not cut. With neither, out is left untouched.
        const GeometryObject* object = m_scene.GetToothObjectOrJaw(static_cast<unsigned>(m_id));
        if (!object)
            return false;
        out = GetToothSurface(*object);
        return true;
    }

private:
    Geometry& m_scene;
    MeasurementPtr m_width;
    int m_id;
};

// The views of the sides where the crown's labial and lingual gingival edges show, as the View
// menu names them.
QString SideViewsOf(int tooth)
{
    // The table holds only the source texts, marked for the translation tools; they are translated
    // at each call and so follow the current language.
    static const char* const kViews[2][2] = {
        { QT_TRANSLATE_NOOP("MainWindow", "Front view"), QT_TRANSLATE_NOOP("MainWindow", "Back view") },
        { QT_TRANSLATE_NOOP("MainWindow", "Left view"), QT_TRANSLATE_NOOP("MainWindow", "Right view") },
    };
    // Counted from the midline, the first three teeth of a quarter show these edges from the front
    // and back. Index 10 gives 2 and the front pair; index 12 gives 4 and the left and right pair.
    const char* const* views = kViews[tooth % 8 <= 2 ? 0 : 1];
    return QCoreApplication::translate("MainWindow", views[0]) + QStringLiteral(", ")
        + QCoreApplication::translate("MainWindow", views[1]);
}

QString ViewName(const char* view) { return QCoreApplication::translate("MainWindow", view); }

// The point a tooth's next click takes and the view the page takes it from, as a box names them:
// a bracket's round in the alignment mode, else the width's next contact point.
QString NextPointText(Geometry& scene, int tooth)
{
    const bool upper = tooth >= 0 && tooth < 16;
    const QString bitingSide = QCoreApplication::translate("Geometry", "from the biting side, %1")
                                   .arg(ViewName(upper ? QT_TRANSLATE_NOOP("MainWindow", "Top view")
                                                       : QT_TRANSLATE_NOOP("MainWindow", "Bottom view")));
    const QString first = QCoreApplication::translate("Geometry", "its first contact point with a neighbouring tooth");
    const QString second = QCoreApplication::translate("Geometry", "its second contact point with a neighbouring tooth");
    if (!IsAligningBracket(scene, tooth)) {
        const MeasurementPtr m = FindToothMeasurement(scene, tooth);
        // The second contact is asked for only when the first alone is taken; an empty width and a
        // complete one both ask for the first.
        const bool secondNext = m && m->GetMeasurementType() == Type::PointToPoint && m->GetPoints()[0].defined
            && !m->GetPoints()[1].defined;
        return QStringLiteral("%1, %2").arg(secondNext ? second : first, bitingSide);
    }
    const Brackets::ToothBracket& bracket = *scene.GetToothBracket(tooth);
    const bool front = bracket.IsIncisorOrCanine();
    const QString labialSide = front ? ViewName(QT_TRANSLATE_NOOP("MainWindow", "Front view")) : SideViewsOf(tooth);
    const QString lingualSide = front ? ViewName(QT_TRANSLATE_NOOP("MainWindow", "Back view")) : SideViewsOf(tooth);
    // Its %1 stays open here and is filled in the two gingival cases with the view of their own
    // side.
    const QString fromSide = QCoreApplication::translate("Geometry", "from the crown's side, %1");
    QString point, view = bitingSide;
    using RoundPoint = Brackets::MeasuringRound::Point;
    // A round is built on the spot from the bracket, so the progress of the round has to live in
    // the bracket and survives between clicks.
    switch (Brackets::MeasuringRound(*scene.GetToothBracket(tooth)).GetNextPoint()) {
    case RoundPoint::FirstContact:
        point = first;
        break;
    case RoundPoint::SecondContact:
        point = second;
        break;
    case RoundPoint::LabialGingivalEdge:
        point = QCoreApplication::translate("Geometry", "its labial point on the crown's gingival edge");
        view = fromSide.arg(labialSide);
        break;
    case RoundPoint::IncisalEdgeMiddle:
        point = QCoreApplication::translate("Geometry", "the middle of its incisal edge");
        break;
    case RoundPoint::FirstCusp:
        point = QCoreApplication::translate("Geometry", "its first cusp");
        break;
    case RoundPoint::SecondCusp:
        point = QCoreApplication::translate("Geometry", "its second cusp");
        break;
    case RoundPoint::LingualGingivalEdge:
        point = QCoreApplication::translate("Geometry", "its lingual point on the crown's gingival edge");
        view = fromSide.arg(lingualSide);
        break;
    }
    // Both texts go in with one call, so a percent sign inside the first cannot be taken for a
    // place marker by the second.
    return QStringLiteral("%1, %2").arg(point, view);
}

} // namespace

QString MissedToothPointMessage(Geometry& scene)
{
    const int tooth = scene.GetParameters().toothMeasurementId;
    // Silent unless the tool that takes width clicks is active, since a click in empty space means
    // nothing to other tools here.
    if (!IsToothWidth(tooth) || scene.GetPickTool() != PickTool::ToothMeasurement)
        return QString();
    // The first arg fills both places of %1. The text of the next point goes in last, so that its
    // own content is not searched for markers.
    return QCoreApplication::translate("Geometry",
        "The click of tooth %1 met no surface of the model, and nothing was taken. Take %2, on the crown of %1 itself.")
        .arg(Math::FdiOfToothIndex(tooth))
        .arg(NextPointText(scene, tooth));
}

QString RefusedToothPointMessage(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    const int tooth = scene.GetParameters().toothMeasurementId;
    // Ids that are no tooth widths have no object of their own and leave here, so the tooth number
    // below is made only from 0 to 31.
    if (IsOnOwnObject(scene, tooth, point))
        return QString();
    // Asked before the pick tool is tested, because an aligning click is answered whichever pick
    // tool is set.
    if (IsAligningBracket(scene, tooth))
        return QCoreApplication::translate("Geometry",
            "The click did not reach the crown of tooth %1, and nothing was taken. Take %2, on the crown of %1 itself.")
            .arg(Math::FdiOfToothIndex(tooth))
            .arg(NextPointText(scene, tooth));
    // A width is refused only while its tool takes the clicks.
    if (scene.GetPickTool() != PickTool::ToothMeasurement)
        return QString();
    return QCoreApplication::translate("Geometry",
        "The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not "
        "taken. Take %2, on the crown of %1 itself.")
        .arg(Math::FdiOfToothIndex(tooth))
        .arg(NextPointText(scene, tooth));
}

QString UnseatedBracketMessage(Geometry& scene)
{
    const int tooth = scene.GetParameters().toothMeasurementId;
    if (!IsAligningBracket(scene, tooth))
        return QString();
    const Brackets::ToothBracket& bracket = *scene.GetToothBracket(tooth);
    if (!Brackets::MeasuringRound(*scene.GetToothBracket(tooth)).IsSeatRefused())
        return QString();
    const Brackets::BracketSettings& s = bracket.GetSettings();
    // The precise reason is tried first, with the distance the catalogue gives for the bracket's
    // settings; the general message is left for other refusals.
    const QString beyond
        = BracketBeyondCutMessage(bracket, Brackets::BracketCatalogue::GetDistanceToEdge(s.library, s.type, s.tork));
    if (!beyond.isEmpty())
        return beyond;
    return QCoreApplication::translate("Geometry",
        "The bracket of tooth %1 could not be seated on its crown. Take its points again on the crown, or choose another bracket.")
        .arg(Math::FdiOfToothIndex(tooth));
}

QString BracketBeyondCutMessage(const Brackets::ToothBracket& bracket, float distance)
{
    // Whether the cut is too short is the bracket's own finding. The distance passed in is only
    // shown, not compared, so the caller must pass the one that the bracket was asked to keep.
    if (!bracket.IsUsed() || bracket.IsUsedAndPositioned() || !bracket.IsOffsetBeyondCut())
        return QString();
    // Numbers follow the user's locale with two decimals: a reach of 2.5 reads 2.50, or 2,50 where
    // the comma is used.
    const QLocale locale;
    return QCoreApplication::translate("Geometry",
        "The bracket of tooth %1 was not seated: the cut across its crown runs only %2 mm from the edge, short "
        "of the %3 mm its bracket asks. Turn the model to the crown's side (%4) and click its labial and lingual "
        "points on the crown's gingival edge, where it meets the gum, or lower its Distance to edge.")
        .arg(Math::FdiOfToothIndex(bracket.GetToothIndex()))
        .arg(locale.toString(double(bracket.GetReachFromEdge()), 'f', 2))
        .arg(locale.toString(double(distance), 'f', 2))
        .arg(SideViewsOf(bracket.GetToothIndex()));
}

bool AddToothMeasurementPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    const int id = scene.GetParameters().toothMeasurementId;
    // Must come before the casts to unsigned below, which would turn a negative id into a huge
    // one.
    if (id < 0)
        return false;
    // These two are made together with the rest of their analysis, so this has to run before a
    // single measurement is asked for by id.
    if ((id == kFirstModellDistance || id == kSecondModellDistance) && !FindToothMeasurement(scene, id))
        AddModellMeasurements(scene);
    if (!GetToothMeasurement(scene, static_cast<unsigned>(id))) {
        Utils::Log("Geometry::AddToothMeasurementPoint Memory error");
        return false;
    }
    const MeasurementPtr m = FindToothMeasurement(scene, id);
    const Type type = m->GetMeasurementType();
    // A reference point is taken as its own undo step and leaves before the crown check, which
    // concerns widths.
    if ((id == kUpperCracowPoint || id == kLowerCracowPoint) && type == Type::ReferencePoint) {
        auto set = std::make_unique<History::HistorySet>();
        const bool taken = AddPoint(scene, m, point, set.get());
        History::HistoryManager::Instance().AddHistorySet(set.release());
        scene.NotifyComponentsChanged();
        scene.NotifyGeometryChanged();
        return taken;
    }
    // A point-to-line distance is accepted only for ids 108 to 119, a point-to-point one for any
    // id.
    if ((id >= kFirstRussianDistance && id <= kLastRussianDistance && type == Type::PointToLine)
        || type == Type::PointToPoint) {
        Brackets::ToothBracket* bracket
            = type == Type::PointToPoint && scene.GetToothMeasurementMode() != 0 ? scene.GetToothBracket(id) : nullptr;
        // In the IPA tab the tooth's bracket is measured through in rounds: width, axis points, seated.
        const bool aligning = bracket && IsAligningBracket(scene, id);
        // An aligning click on another object is not turned away here: the round is told of it
        // below and decides itself.
        if (type == Type::PointToPoint && !aligning && !IsOnOwnObject(scene, id, point)) {
            Utils::Log("A point for tooth %d was picked on another object (type 0x%x) and missed its crown; refused",
                Math::FdiOfToothIndex(id), static_cast<unsigned>(point.objectType));
            return false;
        }
        PickedToothWidth width(scene, m, id);
        auto set = std::make_unique<History::HistorySet>();
        // Read before the click is taken, because taking it moves the round on and the answer
        // would then concern the next point.
        const bool widthPoint = !aligning || Brackets::MeasuringRound(*bracket).IsWidthPointNext();
        bool taken = true;
        if (aligning) {
            using Click = Brackets::MeasuringRound::Click;
            const Click click = Brackets::MeasuringRound(*bracket).Take(point, IsOnOwnObject(scene, id, point), width, set.get());
            // A refused click ends here with its set discarded, so there is no undo step and no
            // notification. Other clicks that were not taken go on, as their set may still hold
            // changes.
            if (click == Click::Refused)
                return false;
            taken = click == Click::Taken;
        } else {
            taken = width.AddWidthPoint(point, set.get());
            // Reached, for example, when the measurement mode is on but the bracket handles are
            // not: the bracket then gets the point beside the width.
            if (bracket)
                bracket->AddReferencePoint(point);
        }
        // An empty set would become an undo step that does nothing. Otherwise release hands
        // ownership to the history manager.
        if (set->IsEmpty())
            set.reset();
        else
            History::HistoryManager::Instance().AddHistorySet(set.release());
        // A newly measured tooth width may give a jaw enough teeth for its arch curve.
        if (taken && widthPoint && IsToothWidth(id))
            BuildArchCurves(scene);
        if (aligning)
            scene.NotifyModified();
        scene.NotifyComponentsChanged();
        scene.NotifyGeometryChanged();
        return taken;
    }
    if (type == Type::PointToPTP) {
        // Its reference width decides the value; the point alone is no undo step.
        const int index = 0;
        m->GetPoints()[index].point = point;
        m->GetPoints()[index].defined = true;
        m->SetVisible(true);
        return true;
    }
    return false;
}

void CalculateParIndexSegmentFromTeethMeasurements(
    Geometry& scene, int firstId, int secondId, int segmentId, History::HistorySet* set)
{
    const MeasurementPtr a = FindToothMeasurement(scene, firstId);
    const MeasurementPtr b = FindToothMeasurement(scene, secondId);
    MeasurementPtr target = FindToothMeasurement(scene, segmentId);
    // An entry of another kind under the segment's id is left as it is.
    if (target && target->GetMeasurementType() != Type::PointToPoint)
        return;
    // A segment made earlier keeps its ends while one of its widths is being taken again.
    if (!IsComplete(a) || !IsComplete(b))
        return;
    // The nearest pair of end points; a later pair wins only when strictly nearer.
    int bestA = 0, bestB = 0;
    float best = 0.0f;
    // With ends at 0 and 7 on one tooth and at 7.2 and 14 on the next, the four distances are 7.2,
    // 14, 0.2 and 7, so the segment runs from 7 to 7.2. The first pair is accepted whatever its
    // distance, since nothing is less than the starting 0.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const float d = a->GetPoints()[i].point.position.Distance(b->GetPoints()[j].point.position);
            if ((i == 0 && j == 0) || d < best) {
                best = d;
                bestA = i;
                bestB = j;
            }
        }
    const Math::GeometryObjectPoint& pa = a->GetPoints()[bestA].point;
    const Math::GeometryObjectPoint& pb = b->GetPoints()[bestB].point;
    if (!target) {
        auto made = std::make_shared<Measurements::PointToPointMeasurement>();
        made->SetKind(GetToothMeasurementKind(static_cast<unsigned>(segmentId)));
        // The entry is put straight into the table; only its points go through the history set.
        scene.GetToothMeasurements()[segmentId] = made;
        target = made;
    }
    // A width measured again moves its end: the segment follows instead of keeping stale ends.
    if (SamePoint(target->GetPoints()[0], pa) && SamePoint(target->GetPoints()[1], pb))
        return;
    // A lone first point from earlier would pair with the new end, so it is cleared and both ends
    // come from this calculation.
    if (target->GetPoints()[0].defined && !target->GetPoints()[1].defined)
        ResetPoints(scene, target, set);
    // The order matters: the comparison above expects the first tooth's end at 0 and the second's
    // at 1, and a swap would make unchanged segments look moved.
    AddPoint(scene, target, pa, set);
    AddPoint(scene, target, pb, set);
}

void CalculateParIndexSegments(Geometry& scene, History::HistorySet* set)
{
    // Turning the setting off stops the updates but does not remove segments already made.
    if (!ApplicationSettings::ApplicationSettings::Instance().GetGeneral().createParIndexSegments)
        return;
    // All rows are run after a width point; those with missing widths or unchanged ends return
    // early and add nothing to the set.
    for (const ParSegment& row : kParSegments)
        CalculateParIndexSegmentFromTeethMeasurements(scene, row.first, row.second, row.segment, set);
}

bool AddToothContourPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    const int tooth = scene.GetParameters().currentContourTooth;
    const auto id = static_cast<std::uint32_t>(tooth);
    // The clicked object must belong to the tooth's own jaw, so an upper tooth accepts no point on
    // a lower object. A negative tooth has been cast by now, but the test below rejects it
    // whatever came of these two.
    const bool upper = IsMaxillaToothMeasurement(id) && GeometryObjectTypes::IsUpperJawType(point.objectType);
    const bool lower = IsMandibleToothMeasurement(id) && GeometryObjectTypes::IsLowerJawType(point.objectType);
    if (tooth < 0 || (!upper && !lower))
        return false;
    auto set = std::make_unique<History::HistorySet>();
    Contours::ToothContour* contour = scene.GetToothContourOfIndex(tooth);
    if (!contour) {
        auto made = std::make_shared<Contours::ToothContour>(&scene);
        made->SetToothName(static_cast<unsigned>(tooth));
        scene.GetToothContourMap()[tooth] = made;
        // Recorded in the set that also takes the first point, so one undo removes both the
        // contour and its point.
        set->AddCommand(new History::Contours::HistoryCommandToothContour(set.get(), History::kAdded, &scene, made, tooth));
        // The plain pointer stays good after made goes out of scope, because the map holds a
        // reference.
        contour = made.get();
    }
    if (scene.GetModelState() == 0)
        scene.SetModelState(2, nullptr);
    // A point the user picked keeps the view it was picked through.
    if (Math::VectorD eyeward; scene.GetViewOfPick(point, eyeward))
        contour->SetViewOfClick(point.position, eyeward);
    // Comes last because it gives the set away; nothing can be added to this undo step afterwards.
    contour->AddPoint(point, set.release());
    return true;
}

} // namespace Zelk::Geometry::GeometryMeasurements
