/*
 * Stores the notes, pictures and attached files of a scene and answers the callbacks of region
 * notes and cephalometry on the scene's behalf. Most of the short overrides only pass a call on,
 * so notifications, painting and object matrices come from the scene that the constructor
 * received. Sizes are read from the scene's parameters at the time of the call, so a change by a
 * setter, undo or redo shows at the next query.
 */
#pragma once

#include "zelk/cephalometry/CephalometryScene.h"
#include "zelk/geometry/AttachedFile.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/notes/NoteAttachment.h"
#include "zelk/notes/RegionNote.h"
#include "zelk/notes/RegionNoteOwner.h"

#include <memory>
#include <vector>

namespace Zelk::Geometry {

// What the scene keeps of the patient beside the model: notes, pictures and files. Only the scene's
// own sources include this.
struct Geometry::PatientRecords final : Notes::RegionNoteOwner, Cephalometry::CephalometryScene {
    // Keeps only a reference to the owner, which must outlive these records.
    explicit PatientRecords(Geometry& owner)
        : scene(owner)
    {
    }
    // The pictures are owned through raw pointers, so a member-wise copy would leave two owners
    // for the same images.
    PatientRecords(const PatientRecords&) = delete;
    PatientRecords& operator=(const PatientRecords&) = delete;
    ~PatientRecords();

    void OnRegionNoteChanged() override;
    void OnRegionNoteMoved() override;
    int GetNoteTextWidth(const std::wstring& text) override;
    void DrawNoteText(int x, int y, const std::wstring& text) override;
    void NotifyComponentsChanged() override { scene.NotifyComponentsChanged(); }
    void NotifyRepaint() override { scene.NotifyRepaint(); }
    void NotifyModified() override { scene.NotifyModified(); }
    void NotifyCephalometryChanged(bool currentPoint) override { scene.NotifyCephalometryHelp(currentPoint); }
    int GetPointSize() const override { return scene.GetParameters().xrayPointSize; }
    int GetTextSize() const override { return scene.GetParameters().xrayLabelSize; }
    void GetPictureHalfSize(float& width, float& height) const override;
    void PaintText(const Math::Point& at, const std::wstring& text, int colour, int placement, float scale) override
    {
        scene.PaintText(at, text.c_str(), colour, placement, scale);
    }
    bool IsPictureCalibrated() const override;
    Math::Matrix GetObjectMatrix(int objectType) const override
    {
        return scene.GetGeometryObjectMatrix(objectType);
    }

    Geometry& scene;
    RegionNoteMap regionNotes;
    RegionNoteMap consultationNotes;
    std::vector<Images::InternalImage*> pictures; // owned
    std::vector<AttachedFile> attachedFiles;
    std::vector<Notes::NoteAttachment> noteAttachments;
    // Tells whether ipa holds a value, since the number alone starts at 0 and could not tell a
    // stored 0 from none.
    bool hasIpa = false;
    std::uint32_t ipa = 0;
    PictureListSource pictureListSource;
    SceneListSource sceneListSource;
};

} // namespace Zelk::Geometry
