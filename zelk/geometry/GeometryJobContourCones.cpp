// The contour job's cone step: every cut crown closed below by a cone stump.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/FaceRemoval.h"
#include "zelk/contours/HistoryCommandToothContour.h"
#include "zelk/contours/MeanAxis.h"
#include "zelk/contours/MeshHoleFilling.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/geometry/PerToothWorkers.h"
#include "zelk/geometry/ToothCrownCheck.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Color.h"
#include "zelk/math/PointD.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/math/VectorD.h"
#include "zelk/math/VertexD.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#include <QCoreApplication>

#include <algorithm>

namespace Zelk::Geometry {

namespace {

constexpr int kUpperClippedTeeth = 0x600;
constexpr int kLowerClippedTeeth = 0x10600;
constexpr int kSeparateTeethState = 5;
// A closed crown left with no more open edges than this in one piece has a small hole the closing
// could not walk round (a notch of its border): it is filled as the jaw's holes are.
constexpr int kSmallHoleEdges = 24;

bool IsToothOfJaw(int code, bool upper)
{
    if (!GeometryObjectTypes::IsToothType(code))
        return false;
    const int index = Geometry::GetToothIndexOfExactType(static_cast<unsigned>(code));
    return index != Geometry::kNoTooth && (index < 16) == upper;
}

void Drop(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

} // namespace

bool GeometryJobContour::CreateMergedCrownsObject(bool upper, const std::vector<GeometryObject*>& teeth)
{
    Geometry* scene = GetScene();
    auto* merged = new GeometryObject(scene, false, scene);
    merged->SetType(static_cast<unsigned>(upper ? kUpperClippedTeeth : kLowerClippedTeeth));
    merged->SetNameValue(
        (upper ? QCoreApplication::translate("Geometry", "Upper cliped teeth")
               : QCoreApplication::translate("Geometry", "Lower cliped teeth"))
            .toStdWString());
    merged->GetObjectParameters().color = Color(1.0f, 1.0f, 0.4f, 1.0f);
    merged->GetObjectParameters().visible = false;
    merged->GetObjectParameters().lowerJaw = !upper;
    if (!merged->MergeFrom(teeth)) {
        Drop(merged);
        return false;
    }
    merged->CalculateNormals();
    merged->CalculateBoundBoxLimits();
    scene->AdoptObject(merged);
    m_set->AddCommand(new HistoryCommandAddedItem(m_set, scene, merged, HistoryCommandAddedItem::Objects));
    return true;
}

void GeometryJobContour::CloseJawCrowns(bool upper, JawCones& jaw)
{
    Geometry* scene = GetScene();
    const std::vector<GeometryObject*>& teeth = jaw.teeth;
    // The trimmed crowns, kept as working meshes until their cones are merged in.
    struct Crown {
        GeometryObject* tooth;
        int index;
        Contours::ToothContour* contour;
        std::vector<WorkingFace> faces;
        std::vector<WorkingVertexD> vertices;
        Contours::ToothContour::CrownStepFailures failures;
        bool cutWhole;
        bool notWhole;
    };
    // The crowns were parted seen along the jaw's axis: their trims and closings keep off each other so.
    std::vector<Math::VectorD> toothAxes;
    for (GeometryObject* tooth : teeth) {
        const int index = Geometry::GetToothIndexOfExactType(static_cast<unsigned>(tooth->GetType()));
        if (const Contours::ToothContour* contour = scene->GetToothContourOfIndex(index))
            if (Math::VectorD toothAxis; contour->GetToothAxisVector(index, toothAxis))
                toothAxes.push_back(toothAxis);
    }
    const Math::VectorD view = Contours::GetMeanAxis(toothAxes);
    std::vector<Crown> crowns;
    for (GeometryObject* tooth : teeth) {
        StepProgressShared();
        const int index = Geometry::GetToothIndexOfExactType(static_cast<unsigned>(tooth->GetType()));
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(index);
        if (!contour)
            continue; // keeps its place and gets no cone
        Crown crown { tooth, index, contour, std::vector<WorkingFace>(tooth->GetFaceCount()),
            std::vector<WorkingVertexD>(tooth->GetVertexCount()), {}, true, false };
        for (unsigned f = 0; f < tooth->GetFaceCount(); ++f)
            crown.faces[f].face = tooth->GetFaces()[f];
        for (unsigned v = 0; v < tooth->GetVertexCount(); ++v)
            crown.vertices[v].vertex = VertexD(tooth->GetVertices()[v]);
        // A crown that came out of the cut not whole is named with the cut's defects, not here.
        crown.cutWhole = ToothCrownCheck::CheckCut(crown.faces, crown.vertices, Math::VectorD(0.0, 0.0, 1.0), {}).defect
            == ToothCrownCheck::Defect::None;
        contour->FindNeighbourContours(index);
        contour->FindContactPoints();
        contour->TrimCrown(crown.faces, crown.vertices, view, crown.failures);
        crowns.push_back(std::move(crown));
    }
    // The sides toward the neighbours, from the trimmed crowns of both.
    for (Crown& crown : crowns) {
        crown.contour->UpdateLeftSideLoop(crown.faces, crown.vertices);
        crown.contour->UpdateRightSideLoop(crown.faces, crown.vertices);
    }
    StepProgressShared();
    for (Crown& crown : crowns) {
        const int left = crown.contour->GetLeftNeighbourIndex();
        for (const Crown& other : crowns)
            if (other.index == left)
                crown.contour->CalculateSidePlanes(other.vertices, crown.vertices, upper);
    }
    StepProgressShared();
    for (Crown& crown : crowns) {
        StepProgressShared();
        const Brackets::ToothBracket* bracket = scene->GetToothBracket(crown.index);
        Math::Point axis[2];
        if (!bracket || !scene->GetToothAxis(crown.index, axis))
            continue;
        Math::PointD reference;
        if (bracket->HasAllReferencePoints()) {
            for (int i = 0; i < 4; ++i)
                reference += Math::PointD(bracket->GetReferencePoint(i));
            reference *= 0.25;
        } else {
            for (const WorkingVertexD& v : crown.vertices)
                reference += v.vertex.position;
            reference *= 1.0 / static_cast<double>(std::max<std::size_t>(1, crown.vertices.size()));
        }
        const Math::VectorD direction(axis[1].x - axis[0].x, axis[1].y - axis[0].y, axis[1].z - axis[0].z);
        crown.contour->CloseCrownWithCone(
            crown.faces, crown.vertices, reference, direction, view, crown.index, crown.failures);
        for (WorkingFace& face : crown.faces) {
            face.mark = 0;
            face.partNumber = 0;
        }
        Contours::RemoveDeletedFaces(crown.faces);
        ToothCrownCheck::Result check = ToothCrownCheck::CheckClosed(crown.faces, crown.vertices);
        if (check.pieces == 1 && check.openEdges > 0 && check.openEdges <= kSmallHoleEdges) {
            Utils::Log("GeometryJobContour: tooth %d closed with a hole of %d edge(s), filled", Math::FdiOfToothIndex(crown.index),
                check.openEdges);
            Contours::FillAllHoles(crown.faces, crown.vertices);
            check = ToothCrownCheck::CheckClosed(crown.faces, crown.vertices);
        }
        // A tooth its steps left open or in pieces from a whole crown is named with those whose
        // sides could not be filled: it is kept for the user to look at.
        if (crown.cutWhole && check.defect != ToothCrownCheck::Defect::None) {
            Utils::Log("GeometryJobContour: tooth %d closed in %d piece(s) with %d open edge(s)", Math::FdiOfToothIndex(crown.index),
                check.pieces, check.openEdges);
            crown.notWhole = true;
        }
        // Every failure only logs: the tooth is built from what the working mesh holds.
        GeometryObject* closed = GeometryObject::CreateObjectFromWorkingFaces(
            crown.faces, crown.vertices, 0, crown.tooth->GetObjectParameters(), {}, scene);
        StepProgressShared();
        if (!closed)
            continue;
        closed->SetType(static_cast<unsigned>(crown.tooth->GetType()));
        closed->SetScene(scene);
        jaw.closed.push_back({ crown.tooth, closed });
    }
    // The steps have logged their failures; the teeth whose sides toward a neighbour could not be
    // filled, and those left open or in pieces, also go on the job's list for the user, whose
    // warning says just that (the other steps' failures leave a closed tooth and stay in the log).
    for (const Crown& crown : crowns)
        if (crown.failures.leftSide || crown.failures.rightSide || crown.notWhole) {
            jaw.failedNames.push_back(Contours::ToothContour::GetToothName(static_cast<unsigned>(crown.index)));
            jaw.failedTeeth.push_back(static_cast<unsigned>(crown.index));
        }
}

void GeometryJobContour::AdoptJawCones(bool upper, JawCones& jaw)
{
    Geometry* scene = GetScene();
    if (!jaw.teeth.empty() && !CreateMergedCrownsObject(upper, jaw.teeth))
        Utils::Log(upper ? "GeometryJobContour::CreateUpperSubObjectCliped() failed"
                         : "GeometryJobContour::CreateLowerSubObjectCliped() failed");
    for (const JawCones::Closed& crown : jaw.closed) {
        auto* removal = new HistoryCommandRemovedItem(m_set, scene, crown.tooth, HistoryCommandRemovedItem::Objects);
        removal->SetRelease(scene->RemoveItem(crown.tooth));
        crown.tooth->ClearObservers();
        m_set->AddCommand(removal);
        scene->AdoptObject(crown.closed);
        m_set->AddCommand(new HistoryCommandAddedItem(m_set, scene, crown.closed, HistoryCommandAddedItem::Objects));
    }
    m_crownStepFailedNames.insert(m_crownStepFailedNames.end(), jaw.failedNames.begin(), jaw.failedNames.end());
    m_crownStepFailedTeeth.insert(m_crownStepFailedTeeth.end(), jaw.failedTeeth.begin(), jaw.failedTeeth.end());
    StepProgress();
}

bool GeometryJobContour::AddCones()
{
    if (!m_set)
        return false;
    Geometry* scene = GetScene();
    // Each jaw's crowns are trimmed and closed on a worker of their own, side by side, and the
    // closed teeth take their crowns' places in the scene after, upper jaw first, as when the jaws
    // were closed one after the other.
    JawCones jaws[2];
    for (Moveable* item : scene->GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            for (int j = 0; j < 2; ++j)
                if (IsToothOfJaw(object->GetType(), j == 0))
                    jaws[j].teeth.push_back(object);
    const int workers = static_cast<int>(std::min(2u, Utils::GetUsableCoreCount()));
    RunPerToothWorkers(
        { 0, 1 }, workers, [this, &jaws](int jaw, ToothWorkResult&) { CloseJawCrowns(jaw == 0, jaws[jaw]); }, {}, *m_set);
    for (int j = 0; j < 2; ++j)
        AdoptJawCones(j == 0, jaws[j]);
    // The contour work of the model is done; undo brings every contour back.
    Geometry::ToothContourMap taken;
    taken.swap(scene->GetToothContourMap());
    for (auto& [tooth, contour] : taken)
        if (contour)
            m_set->AddCommand(new History::Contours::HistoryCommandToothContour(m_set, History::kRemoved, scene, contour, tooth));
    scene->SetModelState(kSeparateTeethState, m_set);
    scene->SortGeometryObjectsByType();
    return true;
}

} // namespace Zelk::Geometry
