// The drill-guide tab over a study: controls following the scene, values and switches handed to it,
// and the checks before a guide is built, each refusal leaving the scene as it was.
#include "components/tabs/objects/ImplantToolsTabsFixture.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabs/drillguide/DrillGuideTabWidget.h"
#include "zelk/studies/StudyTabTools.h"

#include <QCheckBox>
#include <QPushButton>

using Zelk::Geometry::PickTool;

using namespace ImplantToolsTabs;
using ImplantJobs::FakeImplant;
using ImplantJobs::MakeCylinder;
using ImplantJobs::Point;
using Zelk::Components::DrillGuideTabWidget;
using Zelk::Geometry::GeometryObject;
namespace TabTools = Zelk::Studies::TabTools;
using Zelk::Geometry::SceneTool;
using Zelk::History::HistoryManager;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// Adds the drill guide tab to the shared study fixture, with helpers that lay a region, add
// implants and add a nerve. Tests choose what to add so that a chosen check, and no earlier one,
// opens a message box. Replies are queued with Answer before the click, and the boxes that
// appeared are read from m_boxes afterwards.
class DrillGuideTabWidgetTest : public TabsFixture {
protected:
    void SetUp() override
    {
        TabsFixture::SetUp();
        m_tab = std::make_unique<DrillGuideTabWidget>(QStringLiteral("Drill guide"), nullptr, Qt::WindowFlags());
        // The settings object is shared by the whole process, so the value is remembered here and
        // put back in TearDown.
        m_safetyZone = Settings::Instance().GetSafetyZoneSize();
    }
    void TearDown() override
    {
        if (Settings::Instance().GetSafetyZoneSize() != m_safetyZone)
            Settings::Instance().SetSafetyZoneSize(m_safetyZone);
        // The tab goes before the base class tears down, since it may still point at the study it
        // was given.
        m_tab.reset();
        TabsFixture::TearDown();
    }
    // A region over the jaw's top face, as the guide job's own tests lay it.
    void LayRegion()
    {
        SceneTest::EditParameters(*Scene(), [](auto& p) {
            // The first three points are the ones used for the direction. The other four are the
            // corners of a rectangle from x 3 to 17 and y 2 to 8. Seven points in all close the
            // region, which is what enables the create button.
            p.additionalPoints.points = { Point(10, 8, 4), Point(10, 2, 4), Point(16, 5, 4), Point(3, 2, 4),
                Point(17, 2, 4), Point(17, 8, 4), Point(3, 8, 4) };
        });
        // Handing the study over again makes the tab read the new points. Without it the create
        // button would stay disabled and a click on it would do nothing.
        m_tab->SetStudy(m_study.get());
    }
    FakeImplant* AddInsertImplant(float x, bool visible = true)
    {
        // With y fixed at 5, the x values 8 and 10 used by the tests both fall inside the region's
        // rectangle.
        FakeImplant* implant = ImplantJobs::AddImplant(*Scene(), x, 5.0f, 0.0f, visible);
        implant->layers[5] = MakeCylinder(1.0f, 3.0f, 8.0f);
        implant->layers[6] = MakeCylinder(1.5f, 0.0f, 10.0f, 24);
        return implant;
    }
    GeometryObject* AddNerve(bool visible)
    {
        // The box starts at y = 30, far from implants at y = 5, so a nerve satisfies the check for
        // its presence without coming near them.
        GeometryObject* nerve = ImplantJobs::MakeObject(*Scene(), ImplantJobs::MakeBoxTriangles(Point(0, 30, 0), Point(20, 32, 2)));
        nerve->SetNerve(true);
        nerve->SetNameValue(L"Nerve");
        // The flag separates the two wordings of the question: a nerve that exists but is hidden,
        // and none at all.
        nerve->GetMoveableParameters().visible = visible;
        return nerve;
    }
    // Counts what the scene holds now, the jaw included, so tests compare it with a count taken
    // just before the click.
    std::size_t ObjectCount() const { return ItemsOf(*Scene()).GetObjects().size(); }

    std::unique_ptr<DrillGuideTabWidget> m_tab;
    // SetUp overwrites this starting value with the current setting.
    float m_safetyZone = 1.5f;
};

TEST_F(DrillGuideTabWidgetTest, ControlsFollowTheStudyAndThePick)
{
    // Before a study: all off, the boxes at their first values.
    EXPECT_FALSE(m_tab->GetPickButton()->isEnabled());
    EXPECT_FALSE(m_tab->GetShowBox(0)->isEnabled());
    EXPECT_DOUBLE_EQ(m_tab->GetOffsetBox()->value(), 4.0);

    m_tab->SetStudy(m_study.get());
    // The offset box started at 4.0 and now shows the scene's 1.0, so taking a study replaces the
    // box's own first value.
    EXPECT_DOUBLE_EQ(m_tab->GetOffsetBox()->value(), 1.0);
    EXPECT_TRUE(m_tab->GetPickButton()->isEnabled());
    EXPECT_TRUE(m_tab->GetShowBox(0)->isEnabled());
    EXPECT_TRUE(m_tab->GetShowBox(0)->isChecked());
    EXPECT_FALSE(m_tab->GetShowBox(3)->isChecked());
    EXPECT_TRUE(m_tab->GetToolDiameterBox()->isEnabled());
    // Having a study is not enough for the height box; it waits until the region pick is running.
    EXPECT_FALSE(m_tab->GetHeightBox()->isEnabled());
    EXPECT_FALSE(m_tab->GetCreateButton()->isEnabled());
    EXPECT_FALSE(m_tab->GetInverseButton()->isEnabled());

    // One leftover point, so that the next check can tell whether starting a pick clears the old
    // region.
    SceneTest::EditParameters(*Scene(), [](auto& p) { p.additionalPoints.points = { Point(1, 1, 4) }; });
    m_tab->GetPickButton()->click();
    EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::DrillGuideRegionPoints);
    EXPECT_TRUE(ParametersOf(*Scene()).GetParameters().additionalPoints.points.empty());
    // Clearing the points and switching the pick tool make a single step, so one undo takes back
    // both.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // While the pick runs, the pick button is off and the region's controls are on, the reverse of
    // the state above.
    m_tab->SetStudy(m_study.get());
    EXPECT_FALSE(m_tab->GetPickButton()->isEnabled());
    for (QWidget* control : std::initializer_list<QWidget*> { m_tab->GetHeightBox(), m_tab->GetOffsetBox(),
             m_tab->GetThicknessBox(), m_tab->GetCancelButton(), m_tab->GetAddSleevesBox(), m_tab->GetFillRegionBox() })
        EXPECT_TRUE(control->isEnabled());

    // "Inverse direction" from three points, "Create drill guide" once the region closes.
    const struct {
        std::size_t points;
        bool inverse;
        bool create;
    } rows[] = { { 2, false, false }, { 3, true, false }, { 5, true, false }, { 7, true, true } };
    // The same seven points as in LayRegion. Each row uses the first few, so 5 stands for an
    // outline that has begun but is not closed.
    const std::vector<Point> region { Point(10, 8, 4), Point(10, 2, 4), Point(16, 5, 4), Point(3, 2, 4),
        Point(17, 2, 4), Point(17, 8, 4), Point(3, 8, 4) };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.points);
        SceneTest::EditParameters(*Scene(),
            [&](auto& p) { p.additionalPoints.points.assign(region.begin(), region.begin() + row.points); });
        m_tab->SetStudy(m_study.get());
        // Three points are enough to reverse the direction, but only the seventh enables creation.
        EXPECT_EQ(m_tab->GetInverseButton()->isEnabled(), row.inverse);
        EXPECT_EQ(m_tab->GetCreateButton()->isEnabled(), row.create);
    }
    m_tab->GetInverseButton()->click();
    // All seven points remain from the last row. Reversing brings the third point (16, 5, 4) to
    // the front, where (10, 8, 4) was.
    EXPECT_EQ(ParametersOf(*Scene()).GetParameters().additionalPoints.points[0], region[2]);
    m_tab->GetCancelButton()->click();
    EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::None);

    m_tab->SetStudy(nullptr);
    EXPECT_FALSE(m_tab->GetShowBox(0)->isEnabled());
    EXPECT_FALSE(m_tab->GetCreateButton()->isEnabled());
}

TEST_F(DrillGuideTabWidgetTest, ValuesAndSwitchesReachTheScene)
{
    m_tab->SetStudy(m_study.get());
    // A reference and not a copy, so the checks below see what each slot wrote into the scene.
    const Zelk::Geometry::GeometryParameters& p = ParametersOf(*Scene()).GetParameters();
    m_tab->HeightValueChangedSlot(12.0);
    m_tab->AdditionalHeightValueChangedSlot(2.5);
    m_tab->ThicknessValueChangedSlot(3.0);
    m_tab->InsertDiameterValueChangedSlot(4.5);
    m_tab->InsertHeightToStopperValueChangedSlot(9.0);
    EXPECT_FLOAT_EQ(p.additionalPoints.height, 12.0f);
    EXPECT_FLOAT_EQ(p.additionalPoints.additionalHeight, 2.5f);
    EXPECT_FLOAT_EQ(p.additionalPoints.thickness, 3.0f);
    EXPECT_FLOAT_EQ(p.insertDiameter, 4.5f);
    EXPECT_FLOAT_EQ(p.insertHeightToStopper, 9.0f);
    // Each change outside a control's gesture is a step of its own.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 5);

    m_tab->GetShowBox(3)->click();
    EXPECT_TRUE(p.implantLayers[3]);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 6);
    HistoryManager::Instance().Undo();
    // The parameters are fetched anew after the undo, so this check does not rely on the earlier
    // reference.
    EXPECT_FALSE(ParametersOf(*Scene()).GetParameters().implantLayers[3]);

    // The tab copying the scene's values in hands nothing back.
    m_tab->SetStudy(m_study.get());
    EXPECT_FALSE(m_tab->GetShowBox(3)->isChecked());
    // Six steps less the one undone leaves 5. Unticking the box from the scene would have made it
    // 6 if the tab had treated that as the user's change.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 5);

    m_tab->visibilityChangedSlot(true);
    // The tool is tied to the tab being visible, and has to go off again when the tab is hidden.
    EXPECT_TRUE(DisplayOf(*Scene()).IsToolOn(SceneTool::DrillGuidePicking));
    EXPECT_TRUE(m_tab->IsTabVisible());
    m_tab->visibilityChangedSlot(false);
    EXPECT_FALSE(DisplayOf(*Scene()).IsToolOn(SceneTool::DrillGuidePicking));
}

TEST_F(DrillGuideTabWidgetTest, QuestionAboutNervesAndImplantsCanStopTheGuide)
{
    LayRegion();
    // A hidden implant and no nerve at all: both findings must appear together in one question,
    // not in two.
    AddInsertImplant(10.0f, false);
    const std::size_t before = ObjectCount();
    // The reply is queued first because the box opens and is answered during the click.
    Answer({ QMessageBox::No });
    m_tab->GetCreateButton()->click();
    // An assertion, because the next lines read element 0 and must not run on an empty list.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, QLatin1String("Create drill guide"));
    EXPECT_EQ(m_boxes[0].text,
        QLatin1String("We have noticed that:\n- Nerves are not created\n- Implants are hidden\n\nDo you still want to "
                      "create drill guide ?"));
    EXPECT_EQ(ObjectCount(), before);

    // A hidden nerve is named instead of a missing one.
    AddNerve(false);
    // Cleared so that the size check counts the second attempt alone.
    m_boxes.clear();
    Answer({ QMessageBox::No });
    m_tab->GetCreateButton()->click();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text,
        QLatin1String("We have noticed that:\n- Nerves are hidden\n- Implants are hidden\n\nDo you still want to "
                      "create drill guide ?"));
    // The one extra object is the nerve added by the test; the refused guide adds nothing.
    EXPECT_EQ(ObjectCount(), before + 1);
}

TEST_F(DrillGuideTabWidgetTest, SafetyZoneSettingBelowTheSecureValueIsWarned)
{
    LayRegion();
    // With a visible nerve and a visible implant there is nothing to ask about, so the one box
    // that appears is the safety zone warning.
    AddNerve(true);
    AddInsertImplant(10.0f);
    const std::size_t before = ObjectCount();
    // Just under the limit of 1.00 that the message quotes. The message must name the limit and
    // not the setting. TearDown restores the old value.
    Settings::Instance().SetSafetyZoneSize(0.99f);
    Answer({ QMessageBox::No });
    m_tab->GetCreateButton()->click();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, QLatin1String("Warning"));
    EXPECT_TRUE(m_boxes[0].text.contains(QLatin1String("(1.00 mm)"))) << m_boxes[0].text.toStdString();
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(DrillGuideTabWidgetTest, ZonesTooCloseAreNamedAndNoGuideIsMade)
{
    LayRegion();
    AddNerve(true);
    // The implants stand only 2 apart along x, which is too close for their safety zones. The
    // visible nerve keeps the earlier question away.
    FakeImplant* a = AddInsertImplant(8.0f);
    FakeImplant* b = AddInsertImplant(10.0f);
    // Names are set so that the message can be checked for both implants, A first and then B.
    a->name = L"A";
    b->name = L"B";
    const std::size_t before = ObjectCount();
    Answer({ QMessageBox::Ok });
    m_tab->GetCreateButton()->click();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, QLatin1String("Checking safety zones"));
    EXPECT_TRUE(m_boxes[0].text.startsWith(QLatin1String("Please check distance between A"))) << m_boxes[0].text.toStdString();
    EXPECT_TRUE(m_boxes[0].text.contains(QLatin1String(" and B"))) << m_boxes[0].text.toStdString();
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(DrillGuideTabWidgetTest, GuideIsBuiltAfterTheChecksAsOneUndoStep)
{
    LayRegion();
    AddInsertImplant(10.0f);
    // Sleeves are left out, so the guide does not depend on a sleeve being joined.
    m_tab->GetAddSleevesBox()->setChecked(false);
    // The preparation may have left steps behind; clearing them makes the count of 1 below belong
    // to the guide alone.
    HistoryManager::Instance().Clear();
    const std::size_t before = ObjectCount();
    // No nerves: the question comes, and yes goes on.
    Answer({ QMessageBox::Yes });
    m_tab->GetCreateButton()->click();
    ASSERT_EQ(m_boxes.size(), 1u);
    // Exactly one object is added, which also makes the search below unambiguous.
    ASSERT_EQ(ObjectCount(), before + 1);
    const GeometryObject* guide = nullptr;
    // The guide is found by elimination: items that are not geometry objects fail the cast, and
    // the jaw is skipped by its pointer.
    for (const Zelk::Geometry::Moveable* item : ItemsOf(*Scene()).GetObjects())
        if (const auto* object = dynamic_cast<const GeometryObject*>(item); object && object != m_jaw)
            guide = object;
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetObjectParameters().name, L"Drill guide");
    // A successful build also ends the region pick, unlike the refused build in the last test,
    // which keeps it.
    EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::None);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // One undo has to remove the object again, so adding it and the changes around it belong to
    // the same step.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ObjectCount(), before);
}

TEST_F(DrillGuideTabWidgetTest, GuideThatCannotBeMadeIsReported)
{
    // An outline that closes but lies off the jaw: no surface to cover.
    SceneTest::EditParameters(*Scene(), [](auto& p) {
        // The region of LayRegion moved by 100 in x and y, for example (10, 8, 4) to (110, 108,
        // 4). It still has seven points, so the button is enabled and the failure comes from the
        // build itself.
        p.additionalPoints.points = { Point(110, 108, 4), Point(110, 102, 4), Point(116, 105, 4),
            Point(103, 102, 4), Point(117, 102, 4), Point(117, 108, 4), Point(103, 108, 4) };
    });
    m_tab->SetStudy(m_study.get());
    // A visible nerve and no implants leave nothing to ask about, so the error box is the only
    // one.
    AddNerve(true);
    const std::size_t before = ObjectCount();
    Answer({ QMessageBox::Ok });
    m_tab->GetCreateButton()->click();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].title, QLatin1String("Create drill guide"));
    EXPECT_EQ(m_boxes[0].text, QLatin1String("Error during creation of drill guide"));
    EXPECT_EQ(ObjectCount(), before);
}

// A guide whose sleeve cannot be joined is refused: no object, no undo step, the error box, and
// the region and its pick kept for another try.
TEST_F(DrillGuideTabWidgetTest, GuideWithAFailedSleeveIsNotAdded)
{
    LayRegion();
    // The pick is switched on by hand, so that there is something to keep when the guide is
    // refused. The study is handed over again for the controls to follow.
    SceneTest::EditParameters(*Scene(), [](auto& p) { p.pickTool = PickTool::DrillGuideRegionPoints; });
    m_tab->SetStudy(m_study.get());
    FakeImplant* implant = AddInsertImplant(10.0f);
    // A triangle with all three corners in one point has no area, so no sleeve can be joined from
    // this layer.
    implant->layers[4] = { Point(1, 1, 1), Point(1, 1, 1), Point(1, 1, 1) };
    // Checked first, because ticking a disabled box from code would work and hide that the user
    // could not do it.
    ASSERT_TRUE(m_tab->GetAddSleevesBox()->isEnabled());
    m_tab->GetAddSleevesBox()->setChecked(true);
    HistoryManager::Instance().Clear();
    const std::size_t before = ObjectCount();
    // A copy, not a reference, so that it still holds the old points if the build changes the
    // scene's.
    const auto points = ParametersOf(*Scene()).GetParameters().additionalPoints.points;
    // Two replies in the order of the boxes: Yes to the question about missing nerves, then Ok to
    // the error.
    Answer({ QMessageBox::Yes, QMessageBox::Ok });
    m_tab->GetCreateButton()->click();
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].title, QLatin1String("Create drill guide"));
    EXPECT_EQ(m_boxes[1].text, QLatin1String("There was a problem during creation of some parts of drill guide"));
    EXPECT_EQ(ObjectCount(), before);
    // The history was emptied before the click, so zero means that the failed attempt left no
    // step, not even one that cancels itself out.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(ParametersOf(*Scene()).GetParameters().additionalPoints.points, points);
    EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), PickTool::DrillGuideRegionPoints);
}

} // namespace
