#include "zelk/geometry/ArchSetups.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothPrescriptionRoth.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/geometry/ToothLayoutRequest.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Vector.h"

#include <QCoreApplication>

#include <memory>

namespace Zelk::Geometry {

namespace {

const Brackets::ToothBracket* GetBracketOf(const Geometry& scene, const GeometryObject& object)
{
    const int index = Arches::ArchCurve::GetToothIdOfType(object.GetType());
    return index >= 0 ? scene.GetToothBracket(index) : nullptr;
}

std::uint32_t AddStage(Geometry& scene, const char* name, History::HistorySet* set)
{
    return scene.AddNamedMatrix(QCoreApplication::translate("Geometry", name).toStdWString(), set);
}

void FinishSetup(Geometry& scene, std::uint32_t stage, std::unique_ptr<History::HistorySet> set, bool softTissue)
{
    scene.SetCurrentStage(static_cast<int>(stage), set.get());
    if (softTissue)
        UpdateSoftTissueMovement(scene, true, true, set.get(), true);
    History::HistoryManager::Instance().AddHistorySet(set.release());
    RecomputeToothDistances(scene.GetParameters().toothDistances, &scene);
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

} // namespace

Math::Matrix GetToothFrameOnArch(const Geometry& scene, const GeometryObject& tooth)
{
    const Brackets::ToothPrescriptionRoth roth;
    const Arches::ArchCurve::ToothEnds upper = scene.GetUpperArchCurve()->GetBoltonPoints();
    const Arches::ArchCurve::ToothEnds lower = scene.GetLowerArchCurve()->GetBoltonPoints();
    ToothLayoutRequest request;
    request.tooth = &tooth;
    request.prescription = &roth;
    request.upper = &upper;
    request.lower = &lower;
    // Seated by its contact points the tooth takes neither the tip nor the in/out value.
    request.withoutTipAndInOut = scene.GetParameters().toothDistances.positionFromContacts;
    return scene.CalculateToothMatrixOnArch(request);
}

void SetupFromArch(Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    const std::uint32_t stage = AddStage(scene, "Setup from arch", set.get());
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
            const Math::Vector offset = Math::Vector(middle - Math::Point() * frame) + up;
            Math::Matrix placed;
            placed.Translate(offset.x, offset.y, offset.z);
            placed.Multiply(frame);
            attachment->GetNamedMatrices().SetMatrix(stage, placed, nullptr);
        }
    }
    FinishSetup(scene, stage, std::move(set), true);
}

void SetupFromBrackets(Geometry& scene)
{
    bool onWireAmongFront = false;
    for (int index = 0; index <= 6 && !onWireAmongFront; ++index) {
        const Brackets::ToothBracket* bracket = scene.GetToothBracket(index);
        onWireAmongFront = bracket && bracket->IsUsed() && bracket->IsOnWire();
    }
    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    GeometryParameters& p = scene.GetParameters();
    p.bracketsOnWires = true;
    if (onWireAmongFront && p.firstWireCollisionCheck) {
        p.firstWireCollisionCheck = false;
        scene.SetMessage(QCoreApplication::translate("Geometry", "Checking collisions between teeth").toStdWString());
        scene.PutOnWire(true, true, set.get());
    }
    p.bracketsOnWires = false;
    const std::uint32_t stage = AddStage(scene, "Setup from brackets", set.get());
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
    FinishSetup(scene, stage, std::move(set), false);
}

} // namespace Zelk::Geometry
