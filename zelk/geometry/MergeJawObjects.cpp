/*
 * Folds the scene's objects of one jaw into a single accumulator object, with one boolean job per
 * step. Pointers to the candidate objects are gathered first; then teeth, attachments and jaw pass
 * through Combine in that order. Combine hands back either a fresh result or the accumulator it
 * was given, so the caller must carry on with the returned pointer. The finished object gets its
 * type, normals and name before it joins the scene.
 */
#include "zelk/geometry/MergeJawObjects.h"

#include "zelk/geometry/GeometryJobBoolean.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"

#include <QDebug>

#include <vector>

namespace Zelk::Geometry {

namespace {

// 2^-23: the unions work on single-precision positions.
constexpr double kTolerance = 1.0 / 8388608.0;

using Types = GeometryObjectTypes;

// Gives up one reference and deletes the object when Release reports that it may go; null is
// accepted.
void Drop(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

// The accumulator after one boolean step: the result when there is one, else as it was.
GeometryObject* Combine(Geometry& scene, GeometryObject* accumulator, GeometryObject* object, int operation)
{
    GeometryJobBoolean job(&scene, kTolerance);
    // The first union starts from the object itself: an empty accumulator adds nothing to it.
    if (accumulator->GetFaceCount() == 0) {
        // A difference has nothing to cut from an empty accumulator, so a recess met before any
        // tooth was merged changes nothing.
        if (operation != GeometryJobBoolean::Union)
            return accumulator;
        job.SetOperands(object, accumulator, GeometryJobBoolean::Union);
    } else {
        job.SetOperands(accumulator, object, operation);
    }
    job.Run(nullptr, std::wstring());
    GeometryObject* result = job.TakeResultObject();
    if (!result)
        return accumulator;
    // The old accumulator goes only once a result exists to replace it. The scene's object is just
    // the other operand and is not dropped.
    Drop(accumulator);
    result->ClearObservers();
    return result;
}

bool IsJawObject(int type, bool upper)
{
    return upper ? (type == Types::GetMaxillaType() || Types::IsMaxillaGingivaType(type))
                 : (type == Types::GetMandibleType() || Types::IsMandibleGingivaType(type));
}

bool IsOfJaw(int type, bool upper) { return upper ? Types::IsUpperJawType(type) : Types::IsLowerJawType(type); }

} // namespace

GeometryObject* MergeJawObjects(Geometry& scene, bool upper)
{
    const char* const label = upper ? "Merging upper ->" : "Merging lower ->";
    std::vector<GeometryObject*> objects;
    for (Moveable* item : ItemsOf(scene).GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            if (!upper || object->IsVisible())
                objects.push_back(object);

    auto* accumulator = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    GeometryObject* jaw = nullptr;
    for (GeometryObject* object : objects) {
        const int type = object->GetType();
        if (IsJawObject(type, upper)) {
            // Remembered here and united last. If several objects match, the later one in scene
            // order is the one merged.
            jaw = object;
        } else if (!object->IsAttachment() && Types::IsToothType(type) && IsOfJaw(type, upper)) {
            qDebug().noquote() << label << QString::fromStdWString(object->GetDisplayName());
            accumulator = Combine(scene, accumulator, object, GeometryJobBoolean::Union);
        }
    }
    // Attachments wait for a second pass so that a recess cuts the united teeth; cut earlier, it
    // could be filled again by a tooth added after it.
    for (GeometryObject* object : objects)
        if (object->IsAttachment() && IsOfJaw(object->GetType(), upper)) {
            const bool recess = object->GetObjectParameters().attachmentType == 2;
            accumulator = Combine(scene, accumulator, object,
                recess ? GeometryJobBoolean::Difference : GeometryJobBoolean::Union);
        }
    if (jaw) {
        qDebug().noquote() << label << QString::fromStdWString(jaw->GetDisplayName());
        accumulator = Combine(scene, accumulator, jaw, GeometryJobBoolean::Union);
    }
    accumulator->SetType(static_cast<unsigned>(ItemsOf(scene).GetNewGeometryObjectType()));
    accumulator->ClearObservers();
    accumulator->CalculateNormals();
    // A new object, before the scene adopts it: no edit to undo.
    accumulator->SetNameValue(upper ? L"Upper atachement" : L"Lower atachement");
    accumulator->RebuildMesh();
    ItemsOf(scene).AdoptObject(accumulator);
    if (upper)
        qDebug() << "upper merging done";
    return accumulator;
}

} // namespace Zelk::Geometry
