// The set-up page's "Create" of the aligner group: the chosen jaw staged in one undo step, the
// aligners tab told to clear first, and the teeth without measured brackets named.
#include "zelk/geometry/Geometry.h"
#include "geometry/SceneFixtures.h"
#include "support/FakeUserDialogs.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::ContourTabWidget;
using Zelk::History::HistoryManager;

TEST(ContourTabAligners, CreateStagesTheChosenJawInOneUndoStepAndNamesTeethWithoutMeasurements)
{
    // The history is shared by the whole process; steps left by another test would spoil the count
    // of one below.
    HistoryManager::Instance().Clear();
    FakeUserDialogs dialogs;
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    // Teeth 3 and 4 belong to the upper jaw and 20 to the lower. Only the bare one lacks bracket
    // measurements, so only its name is expected in the message.
    Zelk::Geometry::GeometryObject* moved = SceneFixtures::AddBracketMeasuredTooth(scene, 3);
    Zelk::Geometry::GeometryObject* bare
        = SceneFixtures::AddObject(scene, Zelk::Geometry::GetTypeOfToothIndex(4));
    SceneFixtures::FillCube(*bare, 1.0f, SceneFixtures::Point(5, 0, 0));
    bare->SetNameValue(L"Bare tooth");
    Zelk::Geometry::GeometryObject* lower = SceneFixtures::AddBracketMeasuredTooth(scene, 20);
    scene.InitializeNamedMatrices(nullptr);
    Zelk::Math::Matrix final;
    final.Translate(1.0f, 0.0f, 0.0f);
    // Both jaws get the same shift, so the lower one has a movement to stage too and stays
    // unstaged only because of the jaw chosen.
    moved->SetMatrix(final);
    lower->SetMatrix(final);

    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(&study);
    QSignalSpy cleared(&tab, &ContourTabWidget::claerAligners);
    tab.findChild<QRadioButton*>(QStringLiteral("AlignerUpperJawRadioButton"))->click();
    tab.findChild<QPushButton*>(QStringLiteral("CreateAlignersButton"))->click();

    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // A shift of 1.0 at the tab's starting 0.25 per step makes four steps, and the initial
    // position makes five matrices.
    EXPECT_EQ(moved->GetMoveableParameters().alignerMatrices.size(), 5u);
    EXPECT_EQ(scene.GetParameters().alignerMapA.size(), 5u);
    // The lower jaw was not staged: it gets its initial position only.
    ASSERT_EQ(scene.GetParameters().alignerMapB.size(), 1u);
    EXPECT_EQ(lower->GetMoveableParameters().alignerMatrices.size(), 1u);
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations[0].contains(QStringLiteral("Bare tooth"))) << dialogs.informations[0].toStdString();

    // One Undo must take back everything, including the lower jaw's single initial entry.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(moved->GetMoveableParameters().alignerMatrices.empty());
    EXPECT_TRUE(scene.GetParameters().alignerMapA.empty());
    EXPECT_TRUE(scene.GetParameters().alignerMapB.empty());
    HistoryManager::Instance().Clear();
}
