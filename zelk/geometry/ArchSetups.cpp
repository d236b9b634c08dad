/*
 * Builds new tooth layouts from the arch curves, the 3D arch or the brackets on the wire. A setup
 * opens a history set, adds a named stage, stores object matrices under that stage and hands both
 * to FinishSetup, which makes the stage current and passes the set to the history manager. The two
 * frame functions only compute a matrix and change nothing in the scene. Whatever must be undone
 * has to be recorded in the set before FinishSetup gives it away.
 */
#include "zelk/geometry/ArchSetups.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothPrescriptionRoth.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/geometry/ToothLayoutRequest.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/commands/HistoryCommandGavartArch.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

namespace {

// Null means either that the type is no tooth or that the tooth has no bracket; callers treat both
// alike.
const Brackets::ToothBracket* GetBracketOf(const Geometry& scene, const GeometryObject& object)
{
    const int index = Arches::ArchCurve::GetToothIdOfType(object.GetType());
    return index >= 0 ? scene.GetToothBracket(index) : nullptr;
}

// Callers mark the name with QT_TRANSLATE_NOOP so that it can be collected for translation; the
// lookup happens here, so the stage is stored under its name in the language in use at that
// moment.
std::uint32_t AddStage(Geometry& scene, const char* name, History::HistorySet* set)
{
    return scene.AddNamedMatrix(QCoreApplication::translate("Geometry", name).toStdWString(), set);
}

// The order matters: the stage change and the soft tissue update still write into the set, so they
// come before release() hands it to the history manager. The set-up distances, labels and
// notifications follow once the new stage is current, so that they work on the new layout.
void FinishSetup(Geometry& scene, std::uint32_t stage, std::unique_ptr<History::HistorySet> set, bool softTissue,
    bool setupDistances = false)
{
    scene.SetCurrentStage(static_cast<int>(stage), set.get());
    if (softTissue)
        UpdateSoftTissueMovement(scene, true, true, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    if (setupDistances)
        if (SetupDistancesCalculator* calculator = GetSetupDistancesCalculator())
            calculator->CalculateSetupDistancesBehindSharedDialog(
                scene, QCoreApplication::translate("Geometry", "Calculating setup distances"));
    scene.UpdateToothDistances();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

} // namespace

// Both arch curves must exist, as they are dereferenced unchecked; SetupFromArch makes sure of
// that before it calls.
Math::Matrix GetToothFrameOnArch(const Geometry& scene, const GeometryObject& tooth)
{
    const Brackets::ToothPrescriptionRoth roth;
    const Arches::ArchCurve::ToothEnds upper = scene.GetUpperArchCurve()->GetBoltonPoints();
    const Arches::ArchCurve::ToothEnds lower = scene.GetLowerArchCurve()->GetBoltonPoints();
    // The request holds only addresses of the locals above, so it must be used up before this
    // function returns.
    ToothLayoutRequest request;
    request.tooth = &tooth;
    request.prescription = &roth;
    request.upper = &upper;
    request.lower = &lower;
    // Seated by its contact points the tooth takes neither the tip nor the in/out value.
    request.withoutTipAndInOut = scene.GetParameters().toothPositionFromContacts;
    return scene.CalculateToothMatrixOnArch(request);
}

// Later calls on the matrix act earlier on a point: a tooth point passes through the bracket's
// tooth frame first, then in/out, torque and tip, and last the arch frame. Changing the order of
// the calls changes the seat.
Math::Matrix GetToothFrameOn3DArch(const Geometry& scene, const GeometryObject& tooth)
{
    if (!GeometryObjectTypes::IsToothType(tooth.GetType()))
        return Math::Matrix();
    const Brackets::ToothBracket* bracket = GetBracketOf(scene, tooth);
    if (!bracket)
        return Math::Matrix();
    const Arches::GavartArch& arch = scene.GetGavartArch();
    const bool upper = GeometryObjectTypes::IsUpperJawType(tooth.GetType());
    // The prescription is mirrored between the jaws: a tip of 5 becomes a turn of -5 about Y for
    // an upper tooth and +5 for a lower one, and torque and in/out follow the same sign.
    const float sign = upper ? -1.0f : 1.0f;
    // Integer division drops the low part of the type, so the types 2816 to 3071 all give code 11.
    const int code = tooth.GetType() / 256;
    const bool fromContacts = scene.GetParameters().toothPositionFromContacts;
    const Brackets::ToothPrescriptionRoth roth;
    Math::Matrix m = arch.GetToothMatrix(code, arch.GetOcclusalPlane().normal);
    if (!fromContacts)
        m.RotateY(sign * roth.GetTip(code));
    m.RotateX(sign * roth.GetTorque(code));
    if (!fromContacts)
        m.Translate(0.0f, 0.0f, sign * roth.GetInOut(code));
    const Arches::ArchToothTable& table = upper ? arch.upperTable : arch.lowerTable;
    const int id = Arches::ArchCurve::GetToothIdOfType(tooth.GetType());
    m.Multiply(bracket->GetToothMatrix(fromContacts, table.GetMesialSpace(id), table.GetDistalSpace(id)));
    return m;
}

void SetupFrom3DArch(Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    // The arch's spaces start again from nothing; undo brings them back.
    Arches::GavartArch& arch = scene.GetGavartArch();
    // The arch is recorded before its tables are cleared below; recorded later, undo would bring
    // back the cleared spaces.
    set->AddCommand(new History::Arches::HistoryCommandGavartArch(set.get(), 0, &arch, &arch));
    const Arches::ArchToothTable cleared[2] = { Arches::ArchToothTable(8, 0), Arches::ArchToothTable(16, 24) };
    arch.upperTable.CopyValues(cleared[0]);
    arch.lowerTable.CopyValues(cleared[1]);
    // The frames computed in the loop read the arch and its spaces, so the arch is recomputed
    // before the first tooth is seated.
    arch.Recompute();
    const std::uint32_t stage = AddStage(scene, QT_TRANSLATE_NOOP("Geometry", "Setup from arch"), set.get());
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        const int type = object->GetType();
        if (GeometryObjectTypes::IsToothType(type) && !GeometryObjectTypes::IsThirdMolarType(type)) {
            // An attachment carries its tooth's type code and so takes its tooth's frame.
            if (!GetBracketOf(scene, *object))
                continue;
            scene.SetOwnerMatrix(object, stage, GetToothFrameOn3DArch(scene, *object), set.get());
        } else {
            // Third molars come here along with the objects that are no teeth and take their
            // present matrix into the new stage, so they do not move when it becomes current.
            scene.SetOwnerMatrix(object, stage, object->GetModelMatrix(), set.get());
        }
        object->CalculateLocalAxes();
    }
    FinishSetup(scene, stage, std::move(set), true);
}

bool SetupFromArch(Geometry& scene)
{
    // A tooth without a place on its jaw's curve would take the identity: with none placed, a new
    // stage would only claim a layout that is not there.
    const Arches::ArchCurve* curves[2] = { scene.GetUpperArchCurve(), scene.GetLowerArchCurve() };
    const Arches::ArchCurve::ToothEnds places[2] = { curves[0] ? curves[0]->GetBoltonPoints() : Arches::ArchCurve::ToothEnds(),
        curves[1] ? curves[1]->GetBoltonPoints() : Arches::ArchCurve::ToothEnds() };
    // One bracketed tooth with a place on its own jaw's curve is enough. Attachments are left out
    // because they only follow a tooth and cannot justify a stage by themselves.
    const bool anyPlaced = std::any_of(scene.GetObjects().begin(), scene.GetObjects().end(), [&](Moveable* item) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || object->IsAttachment() || !GeometryObjectTypes::IsToothType(object->GetType())
            || !GetBracketOf(scene, *object))
            return false;
        const auto& jaw = places[GeometryObjectTypes::IsUpperJawType(object->GetType()) ? 0 : 1];
        return jaw.count(Arches::ArchCurve::GetToothIdOfType(object->GetType())) > 0;
    });
    // Refusing here, before the history set exists, leaves the scene and the undo list untouched.
    if (!curves[0] || !curves[1] || !anyPlaced) {
        Utils::Log("SetupFromArch: the arch curves have a place for no bracketed tooth; no layout made");
        return false;
    }
    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    const std::uint32_t stage = AddStage(scene, QT_TRANSLATE_NOOP("Geometry", "Setup from arch"), set.get());
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        // Attachments are placed with their tooth below.
        if (object->IsAttachment())
            continue;
        if (!GeometryObjectTypes::IsToothType(object->GetType())) {
            scene.SetOwnerMatrix(object, stage, object->GetModelMatrix(), set.get());
            continue;
        }
        const Brackets::ToothBracket* bracket = GetBracketOf(scene, *object);
        if (!bracket)
            continue;
        const Math::Matrix frame = GetToothFrameOnArch(scene, *object);
        scene.SetOwnerMatrix(object, stage, frame, set.get());
        // The whole scene is searched again for each placed tooth, and an attachment is matched by
        // its owner pointer, so the order of teeth and attachments in the scene does not matter.
        for (Moveable* other : scene.GetObjects()) {
            auto* attachment = dynamic_cast<GeometryObject*>(other);
            if (!attachment || !attachment->IsAttachment()
                || attachment->GetObjectParameters().attachmentTooth != object)
                continue;
            attachment->CalculateLocalAxes();
            const Math::Point a = bracket->GetMeasurementPoint(0) * frame;
            const Math::Point b = bracket->GetMeasurementPoint(1) * frame;
            const Math::Point middle = (a + b) * 0.5f;
            Math::Vector up = object->GetAxis(2);
            up.Normalize();
            // The attachment's origin ends up one unit along the tooth's axis 2 from the middle of
            // the two measurement points. With the frame's origin at (10, 0, 0), the middle at
            // (10, 4, 0) and the axis (0, 0, 1), the offset is (0, 4, 1) and the origin lands at
            // (10, 4, 1).
            const Math::Vector offset = Math::Vector(middle - Math::Point() * frame) + up;
            Math::Matrix placed;
            placed.Translate(offset.x, offset.y, offset.z);
            placed.Multiply(frame);
            attachment->GetNamedMatrices().SetMatrix(stage, placed, nullptr);
        }
    }
    FinishSetup(scene, stage, std::move(set), true);
    return true;
}

void SetupFromBrackets(Geometry& scene)
{
    bool onWireAmongFront = false;
    // One used bracket on the wire among the indices 0 to 6 settles the question, so the search
    // stops at the first.
    for (int index = 0; index <= 6 && !onWireAmongFront; ++index) {
        const Brackets::ToothBracket* bracket = scene.GetToothBracket(index);
        onWireAmongFront = bracket && bracket->IsUsed() && bracket->IsOnWire();
    }
    auto set = std::make_unique<History::HistorySet>();
    const GeometryParameters& p = scene.GetParameters();
    // The collision flag goes to one place only. With the parameter on and a front bracket on the
    // wire, PutOnWire runs below and StartWireStep is passed false; with the parameter on but no
    // such bracket, StartWireStep is passed true; with it off, neither happens.
    const bool firstCheck = onWireAmongFront && p.firstWireCollisionCheck;
    // The teeth stand on the wires while the set-up is taken from them.
    scene.StartWireStep(*set, true, p.firstWireCollisionCheck && !firstCheck);
    if (firstCheck) {
        scene.SetMessage(QCoreApplication::translate("Geometry", "Checking collisions between teeth").toStdWString());
        scene.PutOnWire(true, true, set.get());
    }
    scene.FinishWireStep(false);
    // The stage is added only after the wire step has finished, and the matrices below are read
    // from the teeth as that step left them.
    const std::uint32_t stage = AddStage(scene, QT_TRANSLATE_NOOP("Geometry", "Setup from brackets"), set.get());
    const GeometryObjectIndirectMatrix indirect(&scene, 255);
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        if (GeometryObjectTypes::IsToothType(object->GetType())) {
            scene.SetOwnerMatrix(object, stage, indirect.GetToothOnWire(object), set.get());
        } else {
            scene.SetOwnerMatrix(object, stage, object->GetModelMatrix(), set.get());
            object->CalculateLocalAxes();
        }
    }
    FinishSetup(scene, stage, std::move(set), false, true);
}

} // namespace Zelk::Geometry
