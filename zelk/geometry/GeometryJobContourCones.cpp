// The contour job's cone step: every clipped crown closed below by a cone stump.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/HistoryCommandToothContour.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Color.h"
#include "zelk/math/VertexD.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

namespace Zelk::Geometry {

namespace {

constexpr int kUpperClippedTeeth = 0x600;
constexpr int kLowerClippedTeeth = 0x10600;
constexpr int kSeparateTeethState = 5;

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

bool GeometryJobContour::CreateClippedTeethObject(bool upper, const std::vector<GeometryObject*>& teeth)
{
    Geometry* scene = GetScene();
    auto* merged = new GeometryObject(scene, false, scene);
    merged->SetType(static_cast<unsigned>(upper ? kUpperClippedTeeth : kLowerClippedTeeth));
    merged->SetNameValue(
        QCoreApplication::translate("Geometry", upper ? "Upper cliped teeth" : "Lower cliped teeth").toStdWString());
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

bool GeometryJobContour::AddConesToJaw(bool upper)
{
    Geometry* scene = GetScene();
    std::vector<GeometryObject*> teeth;
    for (Moveable* item : scene->GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && IsToothOfJaw(object->GetType(), upper))
            teeth.push_back(object);
    if (!teeth.empty() && !CreateClippedTeethObject(upper, teeth))
        Utils::Log(upper ? "GeometryJobContour::CreateUpperSubObjectCliped() failed"
                         : "GeometryJobContour::CreateLowerSubObjectCliped() failed");
    for (GeometryObject* crown : teeth) {
        StepProgress();
        const int index = Geometry::GetToothIndexOfExactType(static_cast<unsigned>(crown->GetType()));
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(index);
        if (!contour || !scene->GetToothBracket(index))
            continue; // keeps its place and gets no cone
        std::vector<WorkingFace> faces(crown->GetFaceCount());
        std::vector<WorkingVertexD> vertices(crown->GetVertexCount());
        for (unsigned f = 0; f < crown->GetFaceCount(); ++f)
            faces[f].face = crown->GetFaces()[f];
        for (unsigned v = 0; v < crown->GetVertexCount(); ++v)
            vertices[v].vertex = VertexD(crown->GetVertices()[v]);
        contour->FindNeighbourContours(index);
        contour->FindContactPoints();
        if (!Contours::ToothContour::ToothShapeValidation(faces, vertices))
            Utils::Log("GeometryJobContour::ToothShapeValidation failed for %ls ", contour->GetName().c_str());
        if (!contour->MergeToothAndCone(faces, vertices, index))
            Utils::Log("GeometryJobContour::MergeToothAndCone() failed for %ls ", contour->GetName().c_str());
        for (WorkingFace& face : faces) {
            face.mark = 0;
            face.partNumber = 0;
        }
        Contours::ToothContour::RemoveDeletedFaces(faces);
        GeometryObject* closed = GeometryObject::CreateObjectFromWorkingFaces(
            faces, vertices, 0, crown->GetObjectParameters(), {}, scene);
        StepProgress();
        if (!closed)
            continue;
        closed->SetType(static_cast<unsigned>(crown->GetType()));
        closed->SetScene(scene);
        auto* removal = new HistoryCommandRemovedItem(m_set, scene, crown, HistoryCommandRemovedItem::Objects);
        removal->SetRelease(scene->RemoveItem(crown));
        crown->ClearObservers();
        m_set->AddCommand(removal);
        scene->AdoptObject(closed);
        m_set->AddCommand(new HistoryCommandAddedItem(m_set, scene, closed, HistoryCommandAddedItem::Objects));
    }
    StepProgress();
    return true;
}

bool GeometryJobContour::AddCones()
{
    if (!m_set)
        return false;
    Geometry* scene = GetScene();
    const bool upper = AddConesToJaw(true);
    const bool lower = AddConesToJaw(false);
    // The contour work of the model is done; undo brings every contour back.
    Geometry::ToothContourMap taken;
    taken.swap(scene->GetToothContourMap());
    for (auto& [tooth, contour] : taken)
        if (contour)
            m_set->AddCommand(new History::Contours::HistoryCommandToothContour(m_set, 0, scene, contour, tooth));
    if (!upper || !lower)
        return false;
    scene->SetModelState(kSeparateTeethState, m_set);
    scene->SortGeometryObjectsByType();
    return true;
}

} // namespace Zelk::Geometry
