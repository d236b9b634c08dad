/*
 * Replaces each tooth that has attachments with one united object. Unite runs a boolean job
 * directly and hands its result to the caller, and the main loop feeds that result back in as the
 * first operand for the next attachment. The finished object is set up, adopted by the scene's
 * item list and then moved into place, while its sources are hidden rather than removed.
 */
#include "zelk/geometry/CombineTeethWithAttachments.h"

#include "zelk/geometry/GeometryJobBoolean.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneObjects.h"

#include <QDebug>

#include <vector>

namespace Zelk::Geometry {

namespace {

// 2^-23: the unions work on single-precision positions.
constexpr double kTolerance = 1.0 / 8388608.0;

GeometryObject* Unite(Geometry& scene, GeometryObject* a, GeometryObject* b)
{
    GeometryJobBoolean job(&scene, kTolerance);
    job.SetOperands(a, b, GeometryJobBoolean::Union);
    job.Run(nullptr, std::wstring());
    return job.TakeResultObject();
}

// Accepts null; the object is deleted only when Release() returns true.
void Drop(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

void HideAsReplaced(GeometryObject* object)
{
    object->SetVisible(false, nullptr);
    object->SetReplacedByMerge(true);
}

} // namespace

int CombineTeethWithAttachments(Geometry& scene)
{
    // The objects made here join the list; only those that stood there at the start are visited.
    const std::vector<Moveable*> objects = ItemsOf(scene).GetObjects();
    int made = 0;
    for (Moveable* item : objects) {
        auto* tooth = dynamic_cast<GeometryObject*>(item);
        if (!tooth || !GeometryObjectTypes::IsToothType(tooth->GetType()))
            continue;
        const std::vector<GeometryObject*> attachments = tooth->GetObjectParameters().attachments;
        if (attachments.empty())
            continue;
        GeometryObject* result = Unite(scene, tooth, attachments.front());
        if (!result)
            return made;
        HideAsReplaced(attachments.front());
        for (std::size_t i = 1; i < attachments.size(); ++i) {
            qDebug() << "Merging upper -> atachement";
            GeometryObject* next = Unite(scene, result, attachments[i]);
            // The previous union is finished with whether or not this one worked, so it is dropped
            // before the null test. Attachments A, B and C give tooth+A, then that+B, then that+C,
            // and only the last is kept.
            Drop(result);
            if (!next)
                return made;
            result = next;
            HideAsReplaced(attachments[i]);
        }
        result->SetType(static_cast<unsigned>(tooth->GetType() + 1));
        result->ClearObservers();
        result->CalculateNormals();
        result->SetName(tooth->GetDisplayName() + L" + attachments");
        result->RebuildMesh();
        result->SetMergedWithAttachments(true);
        HideAsReplaced(tooth);
        ItemsOf(scene).AdoptObject(result);
        // The list is read again after the adoption, so it holds objects made in earlier rounds
        // too; before stays null if no other object has the tooth's type.
        Moveable* before = nullptr;
        for (Moveable* other : ItemsOf(scene).GetObjects()) {
            auto* object = dynamic_cast<GeometryObject*>(other);
            if (object && object != result && object->GetType() == tooth->GetType()) {
                before = other;
                break;
            }
        }
        ItemsOf(scene).MoveObjectBefore(result, before);
        ++made;
    }
    return made;
}

} // namespace Zelk::Geometry
