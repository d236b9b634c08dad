/*
 * Checks that a scene's picture list and the indices pointing into it stay in step when pictures
 * are added, removed, undone and redone. The indices are of two kinds: the x-ray, front x-ray and
 * setup indices count through the pictures of all models in a study, whereas picture plane indices
 * count one model's own list. JoinAsStudy ties two scenes together by giving both the same sources
 * for the study's pictures and models. Pictures are recognised by name, and the undo history,
 * shared by the process, is cleared at the start and end of every test.
 */
#include "SceneEventRecorder.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Images::InternalImage;

namespace {

// Creates a picture on the heap that the caller must give away: the scene or the undo history owns
// it from then on.
InternalImage* MakePicture(const wchar_t* name)
{
    auto* picture = new InternalImage();
    picture->Allocate(2, name, L"");
    return picture;
}

std::vector<std::wstring> Names(const Geometry& scene)
{
    std::vector<std::wstring> names;
    for (const InternalImage* picture : scene.GetInternalImages())
        names.push_back(picture->GetName());
    return names;
}

// Two models of one study: its picture list, given back, is first's pictures, then second's, and its
// models are the two.
std::function<std::vector<InternalImage*>()> JoinAsStudy(Geometry& first, Geometry& second)
{
    // Rebuilt from both scenes at every call, so it is current after each change. It holds
    // references to the scenes and must not be called once either is gone.
    const auto studyList = [&first, &second]() {
        std::vector<InternalImage*> all = first.GetInternalImages();
        all.insert(all.end(), second.GetInternalImages().begin(), second.GetInternalImages().end());
        return all;
    };
    const auto scenes = [&first, &second]() { return std::vector<Geometry*> { &first, &second }; };
    for (Geometry* scene : { &first, &second }) {
        scene->SetPictureListSource(studyList);
        scene->SetSceneListSource(scenes);
    }
    return studyList;
}

} // namespace

TEST(GeometryInternalImagesTest, AddingIsUndoneAndRedone)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    SceneTest::SceneEventRecorder events;
    scene.AddObserver(&events);
    // A null picture is ignored: it makes no undo step and, as the list of events checked below
    // shows, sends no notification.
    scene.AddInternalImage(nullptr, nullptr, true);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Without a set the call files its own undo step.
    scene.AddInternalImage(MakePicture(L"a"), nullptr, true);
    EXPECT_EQ(
        events.events, (std::vector<std::string> { "ComponentsChanged", "PicturesChanged", "Modified" }));
    auto set = std::make_unique<Zelk::History::HistorySet>();
    // With a set the picture enters the list right away, but it becomes undoable only when the set
    // is given to the manager.
    scene.AddInternalImage(MakePicture(L"b"), set.get(), false);
    EXPECT_EQ(Names(scene), (std::vector<std::wstring> { L"a", L"b" })) << "appended at once";
    HistoryManager::Instance().AddHistorySet(set.release());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Names(scene), (std::vector<std::wstring> { L"a" }));
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Names(scene), (std::vector<std::wstring> { L"a", L"b" }));
    // The redo has to register the scene as the picture's observer again, and exactly once; a
    // second registration would show as 2.
    ASSERT_EQ(scene.GetInternalImages()[1]->GetObservers().size(), 1u);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene.GetInternalImages().empty());
    // The redo entries own the pictures taken out; clearing frees them (checked by the sanitizer).
    HistoryManager::Instance().Clear();
}

TEST(GeometryInternalImagesTest, RemovalRenumbersEveryScenesIndices)
{
    HistoryManager::Instance().Clear();
    // Two models: the study list is first's two pictures, then second's three.
    Geometry first;
    Geometry second;
    // An index of -1 appends. Inserting this way records no undo step, so the count further down
    // covers the removal alone.
    for (const wchar_t* name : { L"f0", L"f1" })
        first.InsertInternalImage(MakePicture(name), -1);
    for (const wchar_t* name : { L"s0", L"s1", L"s2" })
        second.InsertInternalImage(MakePicture(name), -1);
    const auto studyList = JoinAsStudy(first, second);
    SceneTest::EditParameters(first, [&](auto& p) { p.xrayIndex = 3; }); // s1
    SceneTest::EditParameters(first, [](auto& p) { p.frontXrayIndex = 4; }); // s2
    SceneTest::EditParameters(second, [&](auto& p) { p.xrayIndex = 1; }); // f1
    // Picture planes count their own model's pictures.
    SceneTest::EditParameters(second, [&](auto& p) { p.picturePlaneIndices[0] = 1; }); // s1
    SceneTest::EditParameters(second, [&](auto& p) { p.picturePlaneIndices[1] = 2; }); // s2
    SceneTest::EditParameters(first, [&](auto& p) { p.picturePlaneIndices[0] = 1; }); // f1

    // Position 1 in the second model is 2 + 1 = 3 in the study, after the two pictures of the
    // first.
    second.RemoveInternalImage(1, nullptr); // s1, study-wide position 3
    EXPECT_EQ(Names(second), (std::vector<std::wstring> { L"s0", L"s2" }));
    // An index that named the removed picture becomes -1, and a later one moves down by one, from
    // 4 to 3. This happens in the first scene although the picture was taken from the second.
    EXPECT_EQ(first.GetParameters().xrayIndex, -1);
    EXPECT_EQ(first.GetParameters().frontXrayIndex, 3);
    EXPECT_TRUE(first.IsXRayReloadPending());
    EXPECT_EQ(second.GetParameters().xrayIndex, 1) << "an earlier picture keeps its index";
    // The same rule within the model's own list: 1 named the removed picture and becomes -1, 2
    // becomes 1.
    EXPECT_EQ(second.GetParameters().picturePlaneIndices[0], -1);
    EXPECT_EQ(second.GetParameters().picturePlaneIndices[1], 1);
    // The number equals the removed position, but it counts the first model's own list, where
    // nothing changed.
    EXPECT_EQ(first.GetParameters().picturePlaneIndices[0], 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "one step for the whole removal";

    HistoryManager::Instance().Undo();
    EXPECT_EQ(Names(second), (std::vector<std::wstring> { L"s0", L"s1", L"s2" }));
    // Undo must restore the indices along with the picture; -1 alone does not tell which picture
    // had been shown.
    EXPECT_EQ(first.GetParameters().xrayIndex, 3);
    EXPECT_EQ(first.GetParameters().frontXrayIndex, 4);
    EXPECT_EQ(second.GetParameters().picturePlaneIndices[0], 1);
    EXPECT_EQ(second.GetParameters().picturePlaneIndices[1], 2);
    HistoryManager::Instance().Redo();
    EXPECT_EQ(Names(second), (std::vector<std::wstring> { L"s0", L"s2" }));
    HistoryManager::Instance().Clear();
}

// A picture appended to a model that is not the last comes before the later models' pictures in the
// study's list: every study-wide index naming one of those follows it, in the same undo step.
TEST(GeometryInternalImagesTest, AddingToAnEarlierModelMovesTheLaterIndices)
{
    // The three cases differ in where the new picture lands and who files the undo step. In the
    // last model it goes to the end of the study's list, so no index has to move.
    struct Row {
        const char* name;
        bool toFirst; // else to the last model
        bool ownStep; // else into the caller's set
    };
    const Row rows[] = {
        { "first model, own step", true, true },
        { "first model, caller's set", true, false },
        { "last model", false, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HistoryManager::Instance().Clear();
        Geometry first;
        Geometry second;
        for (const wchar_t* name : { L"f0", L"f1" })
            first.InsertInternalImage(MakePicture(name), -1);
        for (const wchar_t* name : { L"s0", L"s1" })
            second.InsertInternalImage(MakePicture(name), -1);
        const auto studyList = JoinAsStudy(first, second);
        SceneTest::EditParameters(first, [&](auto& p) { p.xrayIndex = 3; }); // s1
        SceneTest::EditParameters(first, [](auto& p) { p.frontXrayIndex = 1; }); // f1
        SceneTest::EditParameters(second, [&](auto& p) { p.xrayIndex = 2; }); // s0
        SceneTest::Quietly(ParametersOf(second), [&](auto& s) { s.SetSetupPictureIndex(3); }); // s1
        SceneTest::EditParameters(
            second, [&](auto& p) { p.picturePlaneIndices[0] = 1; }); // s1 in its own list
        // Past the study's pictures: it may be waiting for the one being added, and stays.
        SceneTest::EditParameters(second, [](auto& p) { p.frontXrayIndex = 4; });
        // Looks an index up in the study's current list; one outside it gives "none".
        const auto named = [&](int index) {
            const std::vector<InternalImage*> all = studyList();
            return index >= 0 && index < static_cast<int>(all.size()) ? all[std::size_t(index)]->GetName()
                                                                      : std::wstring(L"none");
        };
        // Turns the indices into picture names, so the same expectation holds before and after the
        // numbers move. The plane index is looked up in the second model's own list.
        const auto shown = [&]() {
            const int plane = second.GetParameters().picturePlaneIndices[0];
            return std::vector<std::wstring> { named(first.GetParameters().xrayIndex),
                named(first.GetParameters().frontXrayIndex), named(second.GetParameters().xrayIndex),
                named(second.GetParameters().setupPictureIndex),
                second.GetInternalImages()[std::size_t(plane)]->GetName() };
        };
        const std::vector<std::wstring> expected { L"s1", L"f1", L"s0", L"s1", L"s1" };
        ASSERT_EQ(shown(), expected);

        Geometry& target = row.toFirst ? first : second;
        auto set = row.ownStep ? nullptr : std::make_unique<Zelk::History::HistorySet>();
        // Added to the first model, the picture takes study position 2. The indices 2 and 3 must
        // become 3 and 4, while 1 lies before it and stays.
        target.AddInternalImage(MakePicture(L"new"), set.get(), true);
        if (set)
            HistoryManager::Instance().AddHistorySet(set.release());
        EXPECT_EQ(studyList().size(), 5u);
        EXPECT_EQ(shown(), expected) << "each index still names its picture";
        EXPECT_EQ(first.GetParameters().xrayIndex, row.toFirst ? 4 : 3);
        EXPECT_EQ(second.GetParameters().frontXrayIndex, 4);
        // One step in either case: the index changes are filed together with the picture, in the
        // caller's set if there is one.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

        HistoryManager::Instance().Undo();
        EXPECT_EQ(studyList().size(), 4u);
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(first.GetParameters().xrayIndex, 3);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(shown(), expected);
        HistoryManager::Instance().Clear();
    }
}

TEST(GeometryInternalImagesTest, RemovalPastTheEndDoesNothing)
{
    HistoryManager::Instance().Clear();
    Geometry scene;
    scene.InsertInternalImage(MakePicture(L"a"), -1);
    SceneTest::EditParameters(scene, [&](auto& p) { p.xrayIndex = 0; });
    // With one picture the valid positions end at 0, so 1 must change neither the list nor the
    // index nor the history.
    scene.RemoveInternalImage(1, nullptr);
    EXPECT_EQ(scene.GetInternalImages().size(), 1u);
    EXPECT_EQ(scene.GetParameters().xrayIndex, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Without a study the scene's own list is the study list.
    scene.RemoveInternalImage(0, nullptr);
    EXPECT_EQ(scene.GetParameters().xrayIndex, -1);
    HistoryManager::Instance().Clear();
}
