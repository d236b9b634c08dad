// The set-up page's superimposition: the other models offered by letter, the step sliders bounded by
// the chosen model's aligner positions, and the overlay of its two jaws rebuilt outside undo.
#include "zelk/geometry/Geometry.h"
#include "geometry/SceneFixtures.h"
#include "support/SceneParameters.h"
#include "zelk/applicationsettings/RunTimeFlags.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/studies/Study.h"

#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QSlider>
#include <QToolBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using Zelk::ApplicationSettings::RunTimeFlags;
using Zelk::Components::ContourTabWidget;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;

namespace {

// The types under which the current model holds the overlay of the chosen model's upper and lower
// jaw. The tests look the overlay up by them, and a null result means there is none.
constexpr int kSecondMaxilla = 0x20201;
constexpr int kSecondMandible = 0x20301;

// The tab is built with the superimposition switch on but without a study. A test first calls
// MakeModels, which fills the study and hands it to the tab. Where a test needs the overlay,
// TickSuperimposition then turns it on through the widgets.
class SetupSuperimposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        RunTimeFlags::SetSetupSuperimposition(true);
        m_tab = std::make_unique<ContourTabWidget>(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    }
    void TearDown() override
    {
        m_tab.reset();
        // The switch is static and would stay on for tests that run later in the same process.
        RunTimeFlags::SetSetupSuperimposition(false);
        HistoryManager::Instance().Clear();
    }
    // Models of the study; each after the first has a maxilla and a mandible, and the last one 12
    // upper and 7 lower aligner positions.
    void MakeModels(int count, int current)
    {
        // The study already has its first model, so the loop starts at 1: a count of 4 adds three
        // models and a count of 1 adds none.
        for (int i = 1; i < count; ++i) {
            auto model = std::make_shared<Zelk::Geometry::Geometry>(&m_study);
            SceneFixtures::FillCube(*SceneFixtures::AddObject(*model, 0x100), 5.0f, SceneFixtures::Point(0, 0, 10));
            SceneFixtures::FillCube(*SceneFixtures::AddObject(*model, 0x10100), 5.0f, SceneFixtures::Point(0, 0, -10));
            m_study.AddGeometry(model);
        }
        Zelk::Geometry::Geometry& last = *m_study.GetGeometry(static_cast<unsigned>(count - 1));
        SceneTest::EditParameters(last, [](auto& p) {
            for (int i = 0; i < 12; ++i)
                p.alignerMapA[i] = L"Upper";
            for (int i = 0; i < 7; ++i)
                p.alignerMapB[i] = L"Lower";
        });
        m_study.SetCurrentGeometryIndex(current);
        // Current() goes through the index set just above, so the tooth lands in the model the
        // test made current. The tab gets the study last, when its models are complete.
        SceneFixtures::AddBracketMeasuredTooth(Current(), 3);
        m_tab->SetStudy(&m_study);
    }
    Zelk::Geometry::Geometry& Current() { return *m_study.GetCurrentGeometry(); }
    template <class T> T* Find(const char* name) { return m_tab->findChild<T*>(QLatin1String(name)); }
    // The user opens the superimposition page and ticks "Superimpose model" with the keyboard.
    void TickSuperimposition()
    {
        auto* toolBox = Find<QToolBox>("SetupToolBox");
        auto* page = Find<QScrollArea>("SuperimpositionScrollArea");
        // In a helper a failed ASSERT leaves the helper only, and the test goes on.
        ASSERT_GE(toolBox->indexOf(page), 0);
        toolBox->setCurrentIndex(toolBox->indexOf(page));
        auto* box = Find<QGroupBox>("SuperimposeModelGroupBox");
        box->setFocus();
        // Space on the focused group box clicks its check mark, which emits clicked as a mouse
        // would; setChecked would not. The key toggles, so the tests send it again to untick the
        // box.
        QTest::keyClick(box, Qt::Key_Space);
    }
    QStringList Offered()
    {
        QStringList letters;
        auto* models = Find<QComboBox>("SuperimpositionModelComboBox");
        for (int i = 0; i < models->count(); ++i)
            letters << models->itemText(i);
        return letters;
    }

    Zelk::Studies::Study m_study { true };
    std::unique_ptr<ContourTabWidget> m_tab;
};

} // namespace

TEST_F(SetupSuperimposition, ThePageIsOfferedOnlyWhileTheMainWindowsSwitchIsOn)
{
    MakeModels(2, 0);
    auto* toolBox = Find<QToolBox>("SetupToolBox");
    auto* page = Find<QScrollArea>("SuperimpositionScrollArea");
    EXPECT_EQ(toolBox->indexOf(page), 1);
    // Taking the page out of a QToolBox does not delete it, so the page pointer stays good for the
    // checks below.
    RunTimeFlags::SetSetupSuperimposition(false);
    m_tab->UpdateComponents(&m_study);
    EXPECT_EQ(toolBox->count(), 1);
    EXPECT_EQ(toolBox->indexOf(page), -1);
    RunTimeFlags::SetSetupSuperimposition(true);
    m_tab->UpdateComponents(&m_study);
    EXPECT_EQ(toolBox->indexOf(page), 1);
    EXPECT_EQ(toolBox->itemText(1), QStringLiteral("Setup superimposition"));
}

TEST_F(SetupSuperimposition, FourModelsWithTheThirdCurrentOfferTheOthersAndOverlayTheLast)
{
    MakeModels(4, 2);
    TickSuperimposition();
    // The current model C is left out but the letters keep to the study's order, so list position
    // and model index differ: D is the third entry and model index 3.
    EXPECT_EQ(Offered(), QStringList({ "A", "B", "D" }));
    EXPECT_EQ(Find<QComboBox>("SuperimpositionModelComboBox")->currentText(), QStringLiteral("D"));
    EXPECT_EQ(m_study.GetSuperimposedModelIndex(), 3);
    EXPECT_TRUE(Current().IsSetupSuperimpositionEnabled());
    auto* upper = Find<QSlider>("SuperimpositionUpperSlider");
    auto* lower = Find<QSlider>("SuperimpositionLowerSlider");
    EXPECT_EQ(upper->maximum(), 12);
    // The slider starts at the last of the 12 positions, and the title repeats it.
    EXPECT_EQ(upper->value(), 12);
    EXPECT_EQ(lower->maximum(), 7);
    EXPECT_EQ(Find<QGroupBox>("SuperimpositionUpperGroupBox")->title(), QStringLiteral("Upper jaw - 12 step"));

    for (const auto& [type, name] : { std::pair { kSecondMaxilla, L"Second maxilla" },
             std::pair { kSecondMandible, L"Second mandible" } }) {
        const GeometryObject* overlay = Current().GetGeometryObjectOfType(type);
        ASSERT_NE(overlay, nullptr) << type;
        EXPECT_EQ(overlay->GetObjectParameters().name, name);
        // The 8 corners of the cube that MakeModels put into model D as each jaw.
        EXPECT_EQ(overlay->GetVertexCount(), 8u);
        const auto& colour = overlay->GetObjectParameters().color;
        EXPECT_FLOAT_EQ(colour.b, 103.0f / 255.0f);
        EXPECT_FLOAT_EQ(colour.r, 1.0f);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SetupSuperimposition, ASliderRebuildsTheOverlayAndAnUndoStepOfTheOldOneChangesNothing)
{
    MakeModels(2, 0);
    TickSuperimposition();
    GeometryObject* old = Current().GetGeometryObjectOfType(kSecondMaxilla);
    ASSERT_NE(old, nullptr);
    // An edit of the overlay the user made before the rebuild.
    auto* set = new Zelk::History::HistorySet();
    // The command is made while the overlay is still visible and the overlay is hidden after it,
    // as in a real edit, so undoing the step would have something to change.
    set->AddCommand(new Zelk::Geometry::HistoryCommandGeometryObject(set, 0, old));
    HistoryManager::Instance().AddHistorySet(set);
    old->GetObjectParameters().visible = false;

    auto* upper = Find<QSlider>("SuperimpositionUpperSlider");
    upper->setFocus();
    // One key to the left goes from 12 to 11. The slider belongs to the chosen model, so the new
    // position is read from model index 1, not from the current model.
    QTest::keyClick(upper, Qt::Key_Left);
    EXPECT_EQ(Find<QGroupBox>("SuperimpositionUpperGroupBox")->title(), QStringLiteral("Upper jaw - 11 step"));
    EXPECT_EQ(m_study.GetGeometry(1)->GetStageIndex(1), 11);
    // The rebuild replaces the object, so the overlay is looked up again by type and old is not
    // used after this. The new one is visible: the hidden state is not carried over.
    GeometryObject* rebuilt = Current().GetGeometryObjectOfType(kSecondMaxilla);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_TRUE(rebuilt->GetObjectParameters().visible);
    // Still the one step recorded by hand above: the rebuild adds none.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Current().GetGeometryObjectOfType(kSecondMaxilla), rebuilt);
    EXPECT_TRUE(rebuilt->GetObjectParameters().visible);
}

TEST_F(SetupSuperimposition, AStudyOfOneModelOffersNothingAndLaysNothingOver)
{
    // The only model is the current one, which leaves nothing to offer; the box can still be
    // ticked.
    MakeModels(1, 0);
    TickSuperimposition();
    EXPECT_TRUE(Offered().isEmpty());
    EXPECT_EQ(m_study.GetSuperimposedModelIndex(), -1);
    EXPECT_EQ(Current().GetGeometryObjectOfType(kSecondMaxilla), nullptr);
    EXPECT_EQ(Current().GetGeometryObjectOfType(kSecondMandible), nullptr);
    // Unticked, the flags go and nothing else changes.
    QTest::keyClick(Find<QGroupBox>("SuperimposeModelGroupBox"), Qt::Key_Space);
    EXPECT_FALSE(Current().IsSetupSuperimpositionEnabled());
}

TEST_F(SetupSuperimposition, SwitchingOffTakesTheOverlayAwayAndAnUndoStepOfItChangesNothing)
{
    MakeModels(2, 0);
    TickSuperimposition();
    GeometryObject* overlay = Current().GetGeometryObjectOfType(kSecondMandible);
    ASSERT_NE(overlay, nullptr);
    // Taken while both overlay objects are in the scene, so removal must bring the count down by
    // exactly 2.
    const std::size_t withOverlay = Current().GetObjects().size();
    auto* set = new Zelk::History::HistorySet();
    set->AddCommand(new Zelk::Geometry::HistoryCommandGeometryObject(set, 0, overlay));
    HistoryManager::Instance().AddHistorySet(set);
    overlay->GetObjectParameters().visible = false;

    QTest::keyClick(Find<QGroupBox>("SuperimposeModelGroupBox"), Qt::Key_Space);
    EXPECT_FALSE(Current().IsSetupSuperimpositionEnabled());
    EXPECT_EQ(m_study.GetSuperimposedModelIndex(), -1);
    EXPECT_EQ(Current().GetGeometryObjectOfType(kSecondMaxilla), nullptr);
    EXPECT_EQ(Current().GetGeometryObjectOfType(kSecondMandible), nullptr);
    EXPECT_EQ(Current().GetObjects().size(), withOverlay - 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The step recorded on the removed overlay must not bring it back.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Current().GetGeometryObjectOfType(kSecondMandible), nullptr);
    EXPECT_EQ(Current().GetObjects().size(), withOverlay - 2);

    // Ticked again, the overlay is built afresh.
    QTest::keyClick(Find<QGroupBox>("SuperimposeModelGroupBox"), Qt::Key_Space);
    // Both jaws have to come back, also after the Undo that found its object gone.
    EXPECT_NE(Current().GetGeometryObjectOfType(kSecondMaxilla), nullptr);
    EXPECT_NE(Current().GetGeometryObjectOfType(kSecondMandible), nullptr);
}
