// The articulator tab over a study's second model, offscreen: its value boxes used from the
// keyboard, the refresh rules, the device's condyle points, the pictures and the animation dialog.
#include "geometry/SceneFixtures.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/tabs/articulator/ArticulatorAnimationWidget.h"
#include "zelk/components/tabs/articulator/VirtualArticulatorTabWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"
#include "zelk/zebris/JawMotionData.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Zelk::Components::VirtualArticulatorTabWidget;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

// Shows the tab over a study with two models, the second being current. The tests act on the tab's
// controls or on the scene and call Refresh when the tab has to follow the scene.
class ArticulatorTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        m_study->AddGeometry(std::make_shared<Zelk::Geometry::Geometry>());
        // Indices count from zero, so 1 is the added model. The tab keeps its controls closed on
        // the first one, and the value boxes could not be used there.
        m_study->SetCurrentGeometryIndex(1);
        m_tab = std::make_unique<VirtualArticulatorTabWidget>(QStringLiteral("Articulator"), nullptr, Qt::WindowFlags());
        m_tab->resize(320, 900);
        m_tab->show();
        // Keyboard focus goes to widgets of the active window, and the tests use setFocus before
        // sending keys. The result of the wait is dropped, so a window that does not become active
        // does not end the setup here.
        m_tab->activateWindow();
        (void)QTest::qWaitForWindowActive(m_tab.get(), ZelkTest::kEffectWaitMs);
        Refresh();
        // Cleared a second time so that anything recorded while the tab was being set up is not
        // counted as a step of the test.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The tab has worked with a bare pointer to the study, so it is destroyed before it.
        m_tab.reset();
        m_study.reset();
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry* Scene() const { return m_study->GetCurrentGeometry(); }
    // Returns a reference to the live parameters of whichever model is current, so a value needed
    // for a later comparison has to be copied out first.
    const Zelk::Geometry::GeometryParameters& Values() const { return Scene()->GetParameters(); }
    void Refresh() { m_tab->UpdateComponents(m_study.get()); }
    int Undos() const { return HistoryManager::Instance().GetUndoCount(); }
    // A device of type 513: a bar across x from low to high, thick in y and z, in cells along x
    // (four vertices a ring); with a large triangle standing at x = 0 when asked.
    GeometryObject* AddDevice(float low, float high, int cells, float thick, bool largeFace)
    {
        // Five cells make 6 rings with 24 vertices and 44 faces. Fifty cells with the large
        // triangle make 51 rings with 207 vertices and 405 faces.
        GeometryObject* device = SceneFixtures::AddObject(*Scene(), 513);
        const unsigned rings = static_cast<unsigned>(cells + 1);
        const unsigned extra = largeFace ? 3u : 0u;
        device->CreateVertices(rings * 4 + extra);
        // Each cell has four sides of two triangles, the two end caps add four, and the large
        // triangle adds one. The number must agree with the add calls below, which do not check
        // the index they write to.
        device->CreateFaces(static_cast<unsigned>(cells) * 8 + 4 + (largeFace ? 1u : 0u));
        for (unsigned r = 0; r < rings; ++r) {
            // The division is done in float, as r / cells in integers would be 0 up to the last
            // ring. From -50 to 50 in five cells the rings stand at -50, -30, -10, 10, 30 and 50.
            const float x = low + (high - low) * float(r) / float(cells);
            const Point corners[4] = { Point(x, 0, 0), Point(x, thick, 0), Point(x, thick, thick), Point(x, 0, thick) };
            for (unsigned k = 0; k < 4; ++k)
                device->GetVertices()[r * 4 + k].position = corners[k];
        }
        unsigned face = 0;
        // The counter is captured by reference, so every call fills the next face.
        const auto add = [&](unsigned a, unsigned b, unsigned c) {
            auto& f = device->GetFaces()[face++];
            f.indices[0] = a;
            f.indices[1] = b;
            f.indices[2] = c;
        };
        for (unsigned r = 0; r + 1 < rings; ++r)
            for (unsigned k = 0; k < 4; ++k) {
                // The remainder joins the last corner of a ring to its first: for k = 3 the
                // neighbour is corner 0. Adding 4 to an index gives the same corner on the next
                // ring.
                const unsigned a = r * 4 + k, b = r * 4 + (k + 1) % 4;
                add(a, b, a + 4);
                add(b, b + 4, a + 4);
            }
        // Closes both ends, starting from the first vertex of the first and of the last ring; with
        // 6 rings these are 0 and 20.
        for (unsigned end : { 0u, (rings - 1) * 4 }) {
            add(end, end + 1, end + 2);
            add(end, end + 2, end + 3);
        }
        if (largeFace) {
            // The triangle uses the three vertices after the rings, so the bar is unchanged. Its
            // area is 10 * 10 / 2 = 50, while a side triangle of the fine bar has 2 * 0.05 / 2 =
            // 0.05.
            const unsigned first = rings * 4;
            device->GetVertices()[first].position = Point(0, 0, 0);
            device->GetVertices()[first + 1].position = Point(0, 10, 0);
            device->GetVertices()[first + 2].position = Point(0, 0, 10);
            add(first, first + 1, first + 2);
        }
        // Normals and limits are worked out from the finished vertices and faces, so both calls
        // have to come after the filling.
        device->CalculateNormals();
        device->CalculateBoundBoxLimits();
        return device;
    }

    FakeUserDialogs m_dialogs;
    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<VirtualArticulatorTabWidget> m_tab;
};

TEST_F(ArticulatorTabTest, RefreshOpensTheControlsByModelAndPickState)
{
    // Reads the six states in the same order as the expected lists below: opening, protrusion,
    // right eminence, pick, done, animation. In the second model's rows pick and done are
    // opposite, as done is open just while a point is being picked.
    const auto open = [this] {
        return std::vector<bool> { m_tab->GetRotationSpinBox()->isEnabled(), m_tab->GetProtrusionSpinBox()->isEnabled(),
            m_tab->GetRightEminenceSpinBox()->isEnabled(), m_tab->GetPickButton()->isEnabled(),
            m_tab->GetDoneButton()->isEnabled(), m_tab->GetShowAnimationButton()->isEnabled() };
    };
    const struct {
        const char* name;
        unsigned model;
        Zelk::Geometry::PickTool tool;
        std::vector<bool> expected;
    } rows[] = {
        { "first model", 0, Zelk::Geometry::PickTool::None, { false, false, false, false, false, false } },
        { "second model", 1, Zelk::Geometry::PickTool::None, { true, true, true, true, false, true } },
        { "right condyle picking", 1, Zelk::Geometry::PickTool::RightCondylePoint, { true, true, true, false, true, true } },
        { "left condyle picking", 1, Zelk::Geometry::PickTool::LeftCondylePoint, { true, true, true, false, true, true } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The model is chosen before the pick mode is set, because Scene() follows the current
        // index and the mode belongs to that scene.
        m_study->SetCurrentGeometryIndex(row.model);
        Scene()->SetPickMode(row.tool, nullptr);
        Refresh();
        EXPECT_EQ(open(), row.expected);
    }
    // The tab has to accept a refresh without a study and close the button that opens the
    // animation.
    m_tab->UpdateComponents(nullptr);
    EXPECT_FALSE(m_tab->GetShowAnimationButton()->isEnabled());

    // The rotation condyle decides which turn box is open and which radio button is on.
    m_study->SetCurrentGeometryIndex(1);
    Refresh();
    EXPECT_TRUE(m_tab->GetLeftCondyleRadioButton()->isChecked());
    EXPECT_TRUE(m_tab->GetLeftRotationSpinBox()->isEnabled());
    EXPECT_FALSE(m_tab->GetRightRotationSpinBox()->isEnabled());
    QTest::mouseClick(m_tab->GetRightCondyleRadioButton(), Qt::LeftButton);
    // The click changes the scene's rotation condyle, and the refresh then opens the turn box of
    // that side and closes the other.
    Refresh();
    EXPECT_EQ(Values().articulator.rotateAround, 2);
    EXPECT_TRUE(m_tab->GetRightRotationSpinBox()->isEnabled());
    EXPECT_FALSE(m_tab->GetLeftRotationSpinBox()->isEnabled());
}

// The object list (built, not shown) is kept with its current row while it matches the scene row
// for row, and built anew without a current row when it does not.
TEST_F(ArticulatorTabTest, ObjectListIsKeptWhileItMatchesTheScene)
{
    SceneFixtures::AddObject(*Scene(), 0)->SetNameValue(L"Maxilla");
    GeometryObject* lower = SceneFixtures::AddObject(*Scene(), 0x10000);
    lower->SetNameValue(L"Mandible");
    // The row's tick mirrors this flag, so the mandible comes up ticked and the maxilla does not.
    lower->GetMoveableParameters().lowerJaw = true;
    Refresh();
    Zelk::Components::ListWidget* list = m_tab->GetObjectList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    list->setCurrentRow(1);
    EXPECT_EQ(Values().selectedObjectType, 0x10000) << "a row selects its object";
    // The address of the item tells whether the list was kept: building it anew would create other
    // items, even with the same texts.
    const QListWidgetItem* kept = list->item(1);
    Refresh();
    EXPECT_EQ(list->item(1), kept);
    EXPECT_EQ(list->currentRow(), 1);

    // Ticking a row makes its object a lower-jaw one.
    list->item(0)->setCheckState(Qt::Checked);
    // The tick works in the other direction too, writing the flag into the scene's object without
    // a refresh.
    EXPECT_TRUE(Scene()->GetGeometryObjectOfType(0)->GetMoveableParameters().lowerJaw);

    lower->SetNameValue(L"Lower scan");
    // The new name is written into the existing row, so a rename does not cost the user the
    // current row.
    Refresh();
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Lower scan"));
    EXPECT_EQ(list->currentRow(), 1) << "same length: the row is kept";
    SceneFixtures::AddObject(*Scene(), 0x20001)->SetNameValue(L"Splint");
    // A third object makes two rows too few, so the list is built anew and the current row falls
    // back to -1.
    Refresh();
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), -1) << "another length: built anew";
}

TEST_F(ArticulatorTabTest, EachValueBoxIsOneUndoStepPerGesture)
{
    // The right turn box is absent because it is closed while the left condyle is the rotation
    // centre, which is how a new scene starts.
    const struct {
        const char* name;
        Zelk::Components::DoubleSpinBox* box;
        std::function<float(const Zelk::Geometry::GeometryParameters&)> value;
    } rows[] = {
        { "opening", m_tab->GetRotationSpinBox(), [](const auto& p) { return p.articulator.openingAngle; } },
        { "protrusion", m_tab->GetProtrusionSpinBox(), [](const auto& p) { return p.articulator.condylesProtrusion; } },
        { "left turn", m_tab->GetLeftRotationSpinBox(), [](const auto& p) { return p.articulator.leftCondyleRotationAngle; } },
        { "right eminence", m_tab->GetRightEminenceSpinBox(), [](const auto& p) { return p.articulator.rightCondyleEminenceAngle; } },
        { "left eminence", m_tab->GetLeftEminenceSpinBox(), [](const auto& p) { return p.articulator.leftCondyleEminenceAngle; } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row ended with an Undo that changed the scene, so the boxes are filled
        // again before the next one is used.
        Refresh();
        ASSERT_TRUE(row.box->isEnabled());
        const float before = row.value(Values());
        const int undos = Undos();
        row.box->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(row.box, Qt::Key_Up);
        EXPECT_NEAR(row.value(Values()), row.box->value(), 1e-4);
        // Needed next to the comparison above, which would also hold if the keys had changed
        // nothing.
        EXPECT_NE(row.value(Values()), before);
        // Three key presses under one focus make one step, so the single Undo below must reach the
        // value before the first of them.
        EXPECT_EQ(Undos(), undos + 1);
        HistoryManager::Instance().Undo();
        EXPECT_FLOAT_EQ(row.value(Values()), before);
        // Takes the focus out of the box, which ends its gesture before the next row begins.
        m_tab->setFocus();
    }
}

TEST_F(ArticulatorTabTest, DeviceGivesTheCondylePointsInOneStep)
{
    // The bar lies along x, so the right point is looked for at the high end and the left one at
    // the low end. The rows differ in vertex count, face size and the side of zero the bar lies
    // on.
    const struct {
        const char* name;
        float low, high;
        int cells;
        float thick;
        bool largeFace;
        Point right, left;
        bool message;
    } rows[] = {
        // 24 vertices: every face counts, large or not, and the points are the extreme vertices.
        { "coarse", -50.0f, 50.0f, 5, 10.0f, false, Point(50, 0, 0), Point(-50, 0, 0), false },
        // 207 vertices and one face above 0.1: it is skipped and the points move 2 inwards.
        { "fine", -50.0f, 50.0f, 50, 0.05f, true, Point(48, 0, 0), Point(-48, 0, 0), false },
        // Only positive x: the left search finds nothing below the middle, so the left point goes
        // to the middle, the user is told and Undo brings the old point back.
        { "one side", 10.0f, 30.0f, 5, 10.0f, false, Point(30, 0, 0), Point(0, 0, 0), true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from an empty scene, history and message list, so the counts below can
        // be compared with fixed numbers.
        Scene()->Clear();
        HistoryManager::Instance().Clear();
        m_dialogs.informations.clear();
        AddDevice(row.low, row.high, row.cells, row.thick, row.largeFace);
        Refresh();
        QPushButton* device = m_tab->GetDuzirurudButton();
        ASSERT_TRUE(device->isVisible());
        EXPECT_EQ(device->text(), QStringLiteral("Duzirurud"));
        // Copied by value before the click, as the references into the parameters would show the
        // new points afterwards.
        const Point rightBefore = Values().articulator.rightCondylePoint, leftBefore = Values().articulator.leftCondylePoint;
        QTest::mouseClick(device, Qt::LeftButton);
        // The text follows the mode: Manual while the device's mode is on, Duzirurud while it is
        // off.
        EXPECT_EQ(device->text(), QStringLiteral("Manual"));
        EXPECT_NEAR(Values().articulator.rightCondylePoint.x, row.right.x, 1e-4f);
        EXPECT_NEAR(Values().articulator.leftCondylePoint.x, row.left.x, 1e-4f);
        EXPECT_NEAR(Values().articulator.leftCondylePoint.y, row.left.y, 1e-4f);
        EXPECT_NEAR(Values().articulator.leftCondylePoint.z, row.left.z, 1e-4f);
        EXPECT_EQ(m_dialogs.informations.size(), row.message ? 1 : 0);
        // Both points change in one step, so a single Undo has to restore the pair, also in the
        // row where the left point was not found.
        EXPECT_EQ(Undos(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Values().articulator.rightCondylePoint, rightBefore);
        EXPECT_EQ(Values().articulator.leftCondylePoint, leftBefore);
        // Switched off, the mode alone changes.
        Refresh();
        // The click below is meant to switch the mode off, so it is switched on first if Undo has
        // taken it back.
        if (!Values().duzirurud)
            Scene()->SetDuzirurud(true);
        // Brings the button into line with the mode before it is pressed.
        Refresh();
        QTest::mouseClick(device, Qt::LeftButton);
        EXPECT_FALSE(Values().duzirurud);
        EXPECT_EQ(device->text(), QStringLiteral("Duzirurud"));
    }
}

TEST_F(ArticulatorTabTest, PicturesRecordingsAndTheAnimationDialog)
{
    auto* picture = new Zelk::Images::InternalImage(-1);
    ASSERT_TRUE(picture->Allocate(0, L"lateral", std::wstring()));
    Scene()->AddInternalImage(picture, nullptr, false);
    // Picture 0 is row 1 of the box, because row 0 is the entry for none; the row is the index
    // plus one.
    Scene()->SetXRayIndex(0, false, nullptr);
    HistoryManager::Instance().Clear();
    Refresh();
    Zelk::Components::ComboBox* xray = m_tab->GetXRayComboBox();
    ASSERT_EQ(xray->count(), 2);
    EXPECT_EQ(xray->itemText(1), QStringLiteral("lateral"));
    EXPECT_EQ(xray->currentIndex(), 1);
    EXPECT_TRUE(m_tab->GetXRaySpinBox(0)->isEnabled());
    // "none" from the keyboard sets the index -1 and closes the place boxes at the refresh.
    xray->setFocus();
    // One row up from the picture is the none entry, which maps back to the index -1.
    QTest::keyClick(xray, Qt::Key_Up);
    EXPECT_EQ(Values().xrayIndex, -1);
    // The index changes at once with the key, while the place boxes are closed by the refresh.
    Refresh();
    EXPECT_FALSE(m_tab->GetXRaySpinBox(0)->isEnabled());

    // Two recordings of three samples; an index past the list acts as no recording.
    auto motion = std::make_shared<Zebris::JawMotionData>();
    motion->recordings.resize(2);
    for (auto& recording : motion->recordings)
        recording.resize(3);
    Scene()->SetJawMotionData(motion);
    Scene()->SetJawMotionIndex(1);
    Refresh();
    QComboBox* recordings = m_tab->GetExamineComboBox();
    ASSERT_EQ(recordings->count(), 2);
    // The recordings were given no names here, so the text of the second row comes from its place
    // in the list.
    EXPECT_EQ(recordings->itemText(1), QStringLiteral("Laterotrusion"));
    EXPECT_EQ(recordings->currentIndex(), 1);
    Scene()->SetJawMotionIndex(7);
    Refresh();
    // Index 7 with two recordings selects no row. The refresh must not read past the list or fall
    // back to another recording.
    EXPECT_EQ(recordings->currentIndex(), -1);
    Zelk::Components::SpinBox* frame = m_tab->GetExamineSpinBox();
    // Opened by hand, so that the key reaches the box whatever state the refresh left it in.
    frame->setEnabled(true);
    frame->setFocus();
    QTest::keyClick(frame, Qt::Key_Up);
    // Without a valid recording there are no samples to step through, so the key has to leave both
    // the scene and the box at 0.
    EXPECT_EQ(Values().articulator.jawMotionSample, 0) << "no recording, no frame past it";
    EXPECT_EQ(frame->value(), 0);

    QTest::mouseClick(m_tab->GetShowAnimationButton(), Qt::LeftButton);
    // The fake dialogs count the call and keep the dialog instead of waiting for a user, so the
    // test goes on after the click.
    ASSERT_EQ(m_dialogs.dialogsRun, 1);
    // The cast checks the dialog's real type: another kind of dialog would give null and end the
    // test at the next line.
    auto* dialog = dynamic_cast<Zelk::Components::ArticulatorAnimationWidget*>(m_dialogs.lastDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_tab->GetAnimationDialog(), dialog);
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
