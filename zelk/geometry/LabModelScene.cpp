/*
 * Turns a read laboratory model into live scene objects and moves such objects from one scene to
 * another. Loading builds and adopts the meshes first, then sets the scene's parameters,
 * appliances and records, and takes the reference digest last, when the scene is complete.
 * Replacing from a file runs the same load into a temporary scene and hands that scene to the
 * target. The mesh objects are given the inverse of their scene's global matrix, and ownership
 * passes to the scene on adoption.
 */
#include "zelk/geometry/LabModelScene.h"

#include "zelk/arches/GavartArch.h"
#include "zelk/geometry/AttachedFile.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelAppliances.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/math/MD5.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Zelk::Geometry {

namespace {

// Falls back to the global matrix itself when it cannot be inverted, so callers get a matrix in
// every case and need no error path.
Math::Matrix GetInverseGlobalMatrix(const Geometry& scene)
{
    Math::Matrix inverse = scene.GetGlobalMatrix();
    if (!inverse.Invert())
        inverse = scene.GetGlobalMatrix();
    return inverse;
}

// A mesh object of the study's own model; comparison models and other items are not.
GeometryObject* GetStudyModelObject(Moveable* item)
{
    // The cast gives null for items of other classes, and type codes outside 0 to 0x1FFFF are
    // refused, so callers only have to test for null.
    auto* object = dynamic_cast<GeometryObject*>(item);
    if (!object || object->GetType() < 0 || object->GetType() >= 0x20000)
        return nullptr;
    return object;
}

} // namespace

void AddLabModelToScene(const LabModel& model, Geometry& scene)
{
    const Math::Matrix inverse = GetInverseGlobalMatrix(scene);
    for (const LabObject& source : model.objects) {
        // With the scene's named matrices, as every imported object: a set-up keeps its start.
        auto* object = new GeometryObject(&scene, false, &scene);
        object->SetType(static_cast<unsigned>(source.type));
        object->SetNameValue(source.name);
        const unsigned vertexCount = static_cast<unsigned>(source.GetVertexCount());
        const unsigned faceCount = static_cast<unsigned>(source.GetFaceCount());
        if (!object->CreateVertices(vertexCount) || !object->CreateFaces(faceCount)) {
            // The scene has not adopted the object yet, so its reference must be dropped here.
            // Only this object is lost; the loop goes on with the next one.
            if (object->Release())
                delete object;
            Utils::Log("Geometry::LoadCompressedZELKData memory error (3)");
            continue;
        }
        RenderableVertex* vertices = object->GetVertices();
        for (unsigned v = 0; v < vertexCount; ++v)
            vertices[v].position
                = Math::Point(source.vertices[3 * v], source.vertices[3 * v + 1], source.vertices[3 * v + 2]);
        RenderableFace* faces = object->GetFaces();
        for (unsigned f = 0; f < faceCount; ++f) {
            // The source indices lie in one flat array, three per face: face 2 takes entries 6, 7
            // and 8.
            std::copy_n(&source.faces[3 * std::size_t(f)], 3, faces[f].indices);
            // The mask lets only the smooth and region marks through; other bits of the source
            // flags do not reach the scene.
            faces[f].flags = source.faceFlags[f] & (RenderableFace::Smooth | RenderableFace::InRegion);
            faces[f].regionId = source.faceRegions[f];
        }
        GeometryObjectParameters& parameters = object->GetObjectParameters();
        parameters.color = source.color;
        parameters.visible = source.visible;
        parameters.savedVisible = source.visible;
        parameters.lowerJaw = GeometryObjectTypes::IsLowerJawType(source.type);
        object->SetMatrix(inverse);
        object->CalculateNormals();
        object->CalculateBoundBoxLimits();
        object->CalculateLocalAxes();
        // Stored after the calculations above, so that nothing they compute can replace the pivot
        // given by the file.
        if (source.hasPivot)
            parameters.points[0] = source.pivot;
        scene.AdoptObject(object);
    }
    scene.AddLabModelRecords(model);
    scene.SetName(model.name);
    // Read straight into the parameter block: no undo step, no notification.
    if (model.modelState >= 0)
        scene.SetModelState(model.modelState, nullptr);
    {
        // The extra scope ends the fill before the modification counter and the appliances are
        // handled. A placement that is not present leaves the scene's values alone.
        ParametersFill fill(scene);
        GeometryParameters& pictures = fill.Block();
        if (model.sideXRay.present) {
            pictures.xrayIndex = model.sideXRay.index;
            pictures.xrayPlacement[0] = model.sideXRay.first;
            pictures.xrayPlacement[1] = model.sideXRay.second;
            pictures.xrayPlacement[2] = model.sideXRay.rotation;
        }
        if (model.frontXRay.present) {
            // The file has no z for the front picture: it keeps its value.
            pictures.frontXrayIndex = model.frontXRay.index;
            pictures.frontXrayPlacement[0] = model.frontXRay.first;
            pictures.frontXrayPlacement[1] = model.frontXRay.second;
            pictures.frontXrayPlacement[3] = model.frontXRay.rotation;
        }
    }
    scene.SetModificationCounter(model.modificationCounter);
    AddLabAppliancesToScene(model, scene);
    AddLabModelRecordsToScene(model, scene);
    {
        // Derived from the widths just read; the step recording them is thrown away.
        History::HistorySet discarded;
        GeometryMeasurements::CalculateParIndexSegments(scene, &discarded);
    }
    // The laboratory's digest matched: the scene as built now is the untouched original.
    if (model.original) {
        // The digest covers the state as it stands at this point, so a new loading step that
        // changes the scene belongs above this block; placed below, it would make an untouched
        // model differ from its reference.
        Math::MD5 digest;
        scene.ComputeStateDigest(digest);
        std::array<std::uint8_t, 16> reference {};
        digest.Finalize(reference.data());
        scene.SetModelDigest(reference);
    }
}

void AddLabModelRecordsToScene(const LabModel& model, Geometry& scene)
{
    // Numbers as the file's faces carry them in their region bytes.
    for (const auto& entry : model.regionNotes) {
        // The number is narrowed to a byte below. Without this test 300 would wrap to 44 and land
        // on another region's note; 255 is left out as well.
        if (entry.first < 0 || entry.first > 254)
            continue;
        Notes::RegionNote* note = scene.AddRegionNote(static_cast<std::uint8_t>(entry.first));
        // Keeps the note's top byte and replaces the lower three: 0xFF102030 with an RGB value of
        // 0x00A0B0C0 becomes 0xFFA0B0C0.
        note->colour = (note->colour & 0xFF000000u) | static_cast<std::uint32_t>(entry.second.color.GetRGB());
        note->body = entry.second.text;
    }
    for (const LabPicture& source : model.pictures) {
        // The smart pointer frees the picture when Allocate fails; release() further down gives it
        // up to the scene, which must happen only once the data is filled in.
        auto picture = std::make_unique<Images::InternalImage>(-1);
        if (!picture->Allocate(0, source.name, source.description)) {
            Utils::Log("Geometry::LoadZELKImageData memory error (1)");
            continue;
        }
        picture->GetData() = source.bytes;
        // Part of reading the file, not a user's step.
        scene.InsertInternalImage(picture.release(), -1);
    }
    for (const LabAttachedFile& source : model.attachedFiles)
        scene.GetAttachedFiles().push_back(AttachedFile { source.name, source.bytes });
    // An empty text counts as not given, so the scene keeps the one it has.
    if (!model.description.empty())
        scene.SetDescriptionText(model.description);
    if (!model.comment.empty())
        scene.SetChunk9990Text(model.comment);
    if (model.hasIpa)
        scene.SetIpaValue(model.ipa);
    // The force-vector arch of the laboratory becomes the scene's.
    const LabForceVectorArch& lab = model.forceVectorArch;
    // The scene's arch is replaced as a whole or not at all. One filled list is enough, and then
    // the empty ones overwrite the scene's lists too.
    bool anyArch = !lab.upper.empty() || !lab.lower.empty();
    for (const auto& list : lab.classified)
        anyArch = anyArch || !list.empty();
    if (anyArch) {
        Arches::GavartArch& arch = scene.GetGavartArch();
        arch.upperPoints = lab.upper;
        arch.lowerPoints = lab.lower;
        for (int list = 0; list < 4; ++list)
            arch.pointLists[list] = lab.classified[list];
        // Has to follow the assignments, since it works on the lists just copied.
        arch.Recompute();
    }
}

void ReplaceSceneModelObjects(Geometry& target, Geometry& source)
{
    // A copy of the list is walked, because RemoveItem changes the scene's own list during the
    // loop.
    const std::vector<Moveable*> old = target.GetObjects();
    for (Moveable* item : old) {
        if (!GetStudyModelObject(item))
            continue;
        // RemoveItem hands back the function that gives up the scene's reference, or null when
        // there is nothing to call.
        if (const Geometry::ItemRelease release = target.RemoveItem(item))
            release(item);
    }
    const Math::Matrix inverse = GetInverseGlobalMatrix(target);
    const std::vector<Moveable*> taken = source.GetObjects();
    for (Moveable* item : taken) {
        GeometryObject* object = GetStudyModelObject(item);
        // Objects that source merely shows without owning stay there, as it has no reference to
        // pass on.
        if (!object || !source.IsOwned(item))
            continue;
        source.RemoveItem(item); // the source's reference passes to target
        object->ClearObservers();
        object->SetGeometry(&target);
        object->SetMatrix(inverse);
        target.AdoptObject(object);
    }
}

bool ReplaceSceneModelFromFile(const std::wstring& path, Geometry& target, Utils::Progress* progress)
{
    LabModel model;
    LabModelReader reader(model, target.GetGlobalMatrix());
    // The target is first changed after the read has succeeded. The temporary scene is a local, so
    // whatever the replacement leaves in it goes away on return.
    if (!reader.LoadZELKFile(path, progress, false))
        return false;
    Geometry loaded;
    AddLabModelToScene(model, loaded);
    target.ReplaceModelObjects(&loaded);
    return true;
}

} // namespace Zelk::Geometry
