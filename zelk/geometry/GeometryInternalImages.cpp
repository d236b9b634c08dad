/*
 * Keeps the ordered list of pictures belonging to this scene and records additions and removals as
 * undoable commands. Two optional callbacks widen the view from one scene to the whole study: one
 * supplies the pictures of all models, the other the scenes. Adding and removing first store a
 * command, then let every study scene adjust the picture indices it holds, then change the list,
 * and last send the notifications. Indices passed to a scene's own list are local, while those
 * passed to the scenes count through the study.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryPatientRecords.h"
#include "zelk/geometry/HistoryCommandInternalImage.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <algorithm>
#include <memory>

namespace Zelk::Geometry {

const std::vector<Images::InternalImage*>& Geometry::GetInternalImages() const
{
    return GetPatientRecords().pictures;
}

void Geometry::SetPictureListSource(PictureListSource source)
{
    GetPatientRecords().pictureListSource = std::move(source);
}

void Geometry::SetSceneListSource(SceneListSource source)
{
    GetPatientRecords().sceneListSource = std::move(source);
}

// Without a source the study is taken to be this scene alone, so its own pictures are returned, as
// a copy.
std::vector<Images::InternalImage*> Geometry::GetStudyPictureList() const
{
    const PatientRecords& records = GetPatientRecords();
    return records.pictureListSource ? records.pictureListSource() : records.pictures;
}

void Geometry::InsertInternalImage(Images::InternalImage* picture, int index)
{
    std::vector<Images::InternalImage*>& pictures = GetPatientRecords().pictures;
    // Earlier observers are dropped first, so the picture reports to the scene that now lists it
    // and not to a former one. The picture must not be null here.
    picture->ClearObservers();
    picture->AddObserver(this);
    // An index outside 0 to size means append; an index equal to size inserts at the end, which is
    // the same place.
    if (index < 0 || index > static_cast<int>(pictures.size()))
        pictures.push_back(picture);
    else
        pictures.insert(pictures.begin() + index, picture);
}

// Unlinks the picture without deleting it, so the caller holds the pointer afterwards; a bad index
// gives null.
Images::InternalImage* Geometry::TakeInternalImage(int index)
{
    std::vector<Images::InternalImage*>& pictures = GetPatientRecords().pictures;
    if (index < 0 || index >= static_cast<int>(pictures.size()))
        return nullptr;
    Images::InternalImage* picture = pictures[static_cast<std::size_t>(index)];
    pictures.erase(pictures.begin() + index);
    picture->ClearObservers();
    return picture;
}

std::vector<Geometry*> Geometry::StudyScenes()
{
    std::vector<Geometry*> scenes;
    if (const PatientRecords& records = GetPatientRecords(); records.sceneListSource)
        scenes = records.sceneListSource();
    // The scene adds itself when the source is unset or leaves it out, so callers can rely on
    // finding it in the list.
    if (std::find(scenes.begin(), scenes.end(), this) == scenes.end())
        scenes.push_back(this);
    return scenes;
}

void Geometry::AddInternalImage(Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures)
{
    if (!picture)
        return;
    const int index = static_cast<int>(GetInternalImages().size());
    // With a caller's set, the command joins that undo step and the caller registers it; otherwise
    // a set is made here and handed to the history manager below.
    auto own = set ? nullptr : std::make_unique<History::HistorySet>();
    History::HistorySet* step = set ? set : own.get();
    step->AddCommand(
        new HistoryCommandInternalImage(step, HistoryCommandInternalImage::Added, this, picture, index));
    // Appended to a model that is not the last, the picture comes before every later model's
    // pictures in the study's list: the indices that name those follow them.
    const std::vector<Geometry*> scenes = StudyScenes();
    // Example: with scenes holding 2, 3 and 4 pictures and an addition to the second, index is 3,
    // inserted becomes 3 + 2 = 5 and count is 9, the total before the insertion.
    int inserted = index;
    int count = 0;
    bool before = true;
    for (Geometry* scene : scenes) {
        before = before && scene != this;
        const int pictures = static_cast<int>(scene->GetInternalImages().size());
        count += pictures;
        if (before)
            inserted += pictures;
    }
    for (Geometry* scene : scenes)
        scene->OnStudyPictureInserted(inserted, count, step);
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
    InsertInternalImage(picture, -1);
    NotifyComponentsChanged();
    if (notifyPictures)
        NotifyPicturesChanged();
    NotifyModified();
}

void Geometry::RemoveInternalImage(unsigned index, Studies::Study*)
{
    const std::vector<Images::InternalImage*>& pictures = GetInternalImages();
    if (index >= pictures.size())
        return;
    // The pointer is fetched before the list changes, because both the command and the search in
    // the study list need it.
    Images::InternalImage* picture = pictures[index];
    // The picture indices of every scene count the pictures of all models.
    const std::vector<Images::InternalImage*> all = GetStudyPictureList();
    const auto found = std::find(all.begin(), all.end(), picture);
    const int studyPosition
        = found == all.end() ? static_cast<int>(index) : static_cast<int>(found - all.begin());
    auto set = std::make_unique<History::HistorySet>();
    set->AddCommand(new HistoryCommandInternalImage(
        set.get(), HistoryCommandInternalImage::Removed, this, picture, static_cast<int>(index)));
    // Runs while the picture is still listed. The owning scene also gets the local index; the
    // others get -1.
    for (Geometry* scene : StudyScenes())
        scene->OnStudyPictureRemoved(studyPosition, scene == this ? static_cast<int>(index) : -1, set.get());
    TakeInternalImage(static_cast<int>(index));
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyComponentsChanged();
    NotifyPicturesChanged();
    NotifyRepaint();
    NotifyModified();
}

} // namespace Zelk::Geometry
