/*
 * Builds studies out of scenes of named pictures and checks which pictures are listed, in what
 * order, and which place is stamped on each. A study only points at its scenes, and a scene only
 * points at pictures that the fixture keeps alive, so the vectors made in a test must stay in
 * place while the study is used. The place counts positions in the study and in the scene, not in
 * the resulting list.
 */
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureListCreator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using Zelk::Images::InternalImage;
using Zelk::Images::StudyPictureLists;
using Zelk::Images::PictureListCreator::GetInternalImageList;

namespace {

// Scenes of named pictures; the fixture owns them.
class PictureListCreatorTest : public ::testing::Test {
protected:
    // The pictures sit behind unique_ptr, so the raw pointers handed out stay valid when m_owned
    // grows, until the fixture is destroyed at the end of the test.
    std::vector<InternalImage*> Scene(std::vector<std::wstring> names)
    {
        std::vector<InternalImage*> scene;
        for (auto& name : names) {
            m_owned.push_back(std::make_unique<InternalImage>(-1));
            m_owned.back()->Allocate(0, name, L"");
            scene.push_back(m_owned.back().get());
        }
        return scene;
    }

    // Names with the stamped (model index, index in model) of each listed picture.
    static std::vector<std::pair<std::wstring, std::pair<int, int>>> Listed(const std::vector<InternalImage*>& list)
    {
        std::vector<std::pair<std::wstring, std::pair<int, int>>> out;
        for (const InternalImage* picture : list)
            out.push_back({ picture->GetName(), { picture->GetModelIndex(), picture->GetIndexInModel() } });
        return out;
    }

private:
    std::vector<std::unique_ptr<InternalImage>> m_owned;
};

using Entries = std::vector<std::pair<std::wstring, std::pair<int, int>>>;

} // namespace

TEST_F(PictureListCreatorTest, ScenesInOrderWithTheirPlaces)
{
    const auto first = Scene({ L"A", L"B" });
    const auto second = Scene({ L"C" });
    StudyPictureLists study;
    // The empty slot is passed over but keeps its index, so C is stamped with model 2 and not 1.
    study.scenes = { &first, nullptr, &second };
    study.current = 2;
    EXPECT_EQ(Listed(GetInternalImageList(study, false, QString(), false)),
        (Entries { { L"A", { 0, 0 } }, { L"B", { 0, 1 } }, { L"C", { 2, 0 } } }));
    EXPECT_EQ(Listed(GetInternalImageList(study, true, QString(), false)), (Entries { { L"C", { 2, 0 } } }));
    study.current = 1;
    EXPECT_TRUE(GetInternalImageList(study, true, QString(), false).empty()) << "an index without a scene";
    study.current = -1;
    EXPECT_TRUE(GetInternalImageList(study, true, QString(), false).empty());
}

TEST_F(PictureListCreatorTest, TheFilterIgnoresLetterCaseInBothForms)
{
    const auto scene = Scene({ L"Cephalogram", L"", L"smile", L"CEPH 2" });
    StudyPictureLists study;
    study.scenes = { &scene };
    study.current = 0;
    // A filter matches anywhere in the name, as MIL in smile shows. With a single scene that is
    // also the current one, both values of activeOnly must give the same list.
    const struct {
        const char* filter;
        bool activeOnly;
        std::vector<std::wstring> names;
    } rows[] = {
        { "ceph", false, { L"Cephalogram", L"CEPH 2" } },
        { "ceph", true, { L"Cephalogram", L"CEPH 2" } },
        { "", true, { L"Cephalogram", L"", L"smile", L"CEPH 2" } },
        { "MIL", false, { L"smile" } },
        { "x", false, {} },
    };
    for (const auto& row : rows) {
        std::vector<std::wstring> names;
        for (const InternalImage* picture : GetInternalImageList(study, row.activeOnly, row.filter, false))
            names.push_back(picture->GetName());
        EXPECT_EQ(names, row.names) << row.filter << (row.activeOnly ? " active only" : " all");
    }
}

TEST_F(PictureListCreatorTest, TheLoadingSceneFollowsAsTheNextModel)
{
    const auto loading = Scene({ L"loaded", L"Other" });
    StudyPictureLists study;
    study.loading = &loading;
    // A loading scene is listed only when the last argument asks for it.
    EXPECT_TRUE(GetInternalImageList(study, false, QString(), false).empty());
    EXPECT_EQ(Listed(GetInternalImageList(study, false, QString(), true)),
        (Entries { { L"loaded", { 0, 0 } }, { L"Other", { 0, 1 } } }));
    const auto first = Scene({ L"A" });
    study.scenes = { &first };
    // One scene comes before it, so the loading scene is model 1. Other keeps index 1 although the
    // filter dropped the picture ahead of it.
    EXPECT_EQ(Listed(GetInternalImageList(study, false, "OTHER", true)), (Entries { { L"Other", { 1, 1 } } }));
}
