/*
 * Flattens the picture lists of a study's scenes into one list of pointers and writes each listed
 * picture's place back into it. Each listing overwrites those places, and a picture left out keeps
 * the place of an earlier listing.
 */
#include "zelk/images/PictureListCreator.h"

#include "zelk/images/InternalImage.h"

namespace Zelk::Images::PictureListCreator {

namespace {

void AppendScene(std::vector<InternalImage*>& list, const std::vector<InternalImage*>& scene, int modelIndex,
    const QString& nameFilter)
{
    for (std::size_t j = 0; j < scene.size(); ++j) {
        InternalImage* picture = scene[j];
        if (!picture)
            continue;
        if (!nameFilter.isEmpty()
            && !QString::fromStdWString(picture->GetName()).contains(nameFilter, Qt::CaseInsensitive))
            continue;
        // j also counts null and filtered entries, so the place is the one in the scene's own
        // list: in {A, null, B}, B gets 2.
        picture->SetListPlace(modelIndex, static_cast<int>(j));
        list.push_back(picture);
    }
}

} // namespace

std::vector<InternalImage*> GetInternalImageList(
    const StudyPictureLists& study, bool activeModelOnly, const QString& nameFilter, bool includeLoadingScene)
{
    std::vector<InternalImage*> list;
    const int count = static_cast<int>(study.scenes.size());
    if (activeModelOnly) {
        // No valid current scene means nothing is added here, though the loading scene may still
        // follow.
        if (study.current >= 0 && study.current < count && study.scenes[std::size_t(study.current)])
            AppendScene(list, *study.scenes[std::size_t(study.current)], study.current, nameFilter);
    } else {
        for (int i = 0; i < count; ++i)
            if (study.scenes[std::size_t(i)])
                AppendScene(list, *study.scenes[std::size_t(i)], i, nameFilter);
    }
    if (includeLoadingScene && study.loading)
        AppendScene(list, *study.loading, count, nameFilter);
    return list;
}

} // namespace Zelk::Images::PictureListCreator
