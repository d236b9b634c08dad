#pragma once

#include <QString>

#include <vector>

namespace Zelk::Images {

class InternalImage;

// What a listing reads of a study: the picture lists of its scenes in model order (null where an
// index holds no scene), the current scene's index (-1 for none), and the list of the scene a
// running load fills before it joins the models (null when there is none or it is already listed).
struct StudyPictureLists {
    std::vector<const std::vector<InternalImage*>*> scenes;
    int current = -1;
    const std::vector<InternalImage*>* loading = nullptr;
};

namespace PictureListCreator {

// The flat list by which every part addresses a study's pictures: the current scene's, or every
// scene's one after the other, then with includeLoadingScene the loading scene's. A picture is
// listed when the filter is empty or its name contains the filter, letter case ignored. Each listed
// picture is stamped with its scene's index (the loading scene counts as the next one) and its place
// in that scene's list.
std::vector<InternalImage*> GetInternalImageList(
    const StudyPictureLists& study, bool activeModelOnly, const QString& nameFilter, bool includeLoadingScene);

} // namespace PictureListCreator

} // namespace Zelk::Images
