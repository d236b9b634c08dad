// The motion tab with the motion pack and its twin (library 6) beside the program, over a study whose second model has
// generated crowns round both arches, brackets picked on the canines and first molars, and the
// first molars' appliances: the chart and its notations, the lists, the enable rules, the refresh
// and the commands with their undo steps.
#include "geometry/SceneFixtures.h"
#include "brackets/GeneratedCrown.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/tabs/motion/MotionTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include "related_projects/motionhub/MotionHub.h"
#include "support/SceneParameters.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace SceneFixtures;
using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::Motion;
using Zelk::Brackets::ToothBracket;
using Zelk::Components::MotionTabWidget;
using Zelk::History::HistoryManager;

namespace {

// Library numbers, not positions. In the tab's list of libraries the pack stands at 0 and the twin
// at 1.
constexpr int kPack = 4;
constexpr int kTwin = 6;
constexpr int kMolars[] = { 5, 13, 21, 29 };

// Copies a generated crown into a scene object. The mesh keeps its corner indices in one flat
// list, three to a face, so 12 indices make 4 faces.
void FillCrown(GeometryObject& object, const Zelk::Brackets::ToothSurface& mesh)
{
    object.CreateVertices(unsigned(mesh.vertices.size()));
    object.CreateFaces(unsigned(mesh.faces.size() / 3));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        object.GetVertices()[i].position = mesh.vertices[i];
    // Face f starts at index 3 * f: face 2 takes the entries 6, 7 and 8.
    for (std::size_t f = 0; f < mesh.faces.size() / 3; ++f)
        std::memcpy(object.GetFaces()[f].indices, &mesh.faces[3 * f], 3 * sizeof(unsigned));
    // Normals and bounds are worked out from the vertices and faces, so both must be in place by
    // now.
    object.CalculateNormals();
    object.CalculateBoundBoxLimits();
}

// Gives each test a shown tab and a study with an empty second model. The tab does not know the
// study until ShowStudy() or Refresh() hands it over, and BuildJaws() fills the model. Edits made
// through the controls are followed by Refresh(), as the main window would do.
class MotionTabWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is one object for the whole program. Tests compare its step count with fixed
        // numbers, so steps from an earlier test must go.
        HistoryManager::Instance().Clear();
        // Numbering 0 names the teeth "16", "26" and so on, which most texts expected here rely
        // on.
        ApplicationSettings::Instance().SetToothNumbering(0);
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        m_study->AddGeometry(Zelk::Geometry::MakeSharedScene(m_study.get()));
        // The study already has a model at index 0, so the scene just added is index 1.
        m_study->SetCurrentGeometryIndex(1);
        m_tab = std::make_unique<MotionTabWidget>(QStringLiteral("MotionBar"), nullptr, Qt::WindowFlags());
        m_tab->resize(300, 900);
        // Key presses and focus need an active window, so a test cannot usefully go on without
        // one.
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab.get()));
        // A control in a folded group is not visible, and the helpers insist on visible controls
        // before they click.
        for (auto* group : { m_tab->GetSettingsGroup(), m_tab->GetApplyGroup(), m_tab->GetGeneralGroup() })
            group->SetExpanded(true);
    }
    void TearDown() override
    {
        // The tab goes before the study, because it was handed a plain pointer to it.
        m_tab.reset();
        m_study.reset();
        // The notation test leaves another numbering behind, and the settings outlive the test.
        ApplicationSettings::Instance().SetToothNumbering(0);
        HistoryManager::Instance().Clear();
    }

    Geometry& Scene() { return *m_study->GetCurrentGeometry(); }

    // Crowns 13 and 16 of each quadrant round their arch (the lower ones opening downwards), with
    // picked brackets, and the molar's appliance of library 0 with the molar's points. withoutCanine
    // leaves that canine's bracket out; smallMolar gives that molar a crown twice smallHalf across
    // (labio-lingually) and high.
    void BuildJaws(int withoutCanine = -1, int smallMolar = -1, float smallHalf = 1.0f)
    {
        // A tooth's index is quadrant * 8 + k, where k is 2 for the canine and 5 for the first
        // molar. That gives the canines 2, 10, 18 and 26 and the molars 5, 13, 21 and 29, shown as
        // 16, 26, 36 and 46.
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            for (int k : { 2, 5 }) {
                const int index = quadrant * 8 + k;
                const bool molar = k == 5;
                GeneratedCrown::Shape shape = molar ? GeneratedCrown::Molar() : GeneratedCrown::Incisor();
                shape.halfWidth = molar ? 4.5f : 3.5f;
                // Right quadrants stand on the arch's first half, left ones mirrored on the second.
                const bool right = quadrant == 0 || quadrant == 3;
                // Changed before the crown is set on the arch and its mesh made, so the mesh, the
                // picked points and the appliance agree on the small size.
                if (index == smallMolar)
                    shape.halfDepth = shape.halfHeight = smallHalf;
                // The two sides mirror each other over 16 places: the right canine takes 7 - 2 = 5
                // and the left one 8 + 2 = 10, the right molar 2 and the left one 13.
                shape = GeneratedCrown::OnArch(shape, right ? 7 - k : 8 + k, 16, 30.0f);
                // Quadrants 2 and 3 are the lower jaw, set 20 below the upper one.
                if (quadrant >= 2)
                    shape.centre.z -= 20.0f;
                m_shapes[index] = shape;
                FillCrown(*AddObject(Scene(), Zelk::Geometry::GetTypeOfToothIndex(unsigned(index))),
                    GeneratedCrown::Make(shape, 24, 24));
                // The crown has been added already, so the tooth is there and just its bracket is
                // missing.
                if (index == withoutCanine)
                    continue;
                auto bracket = std::make_unique<ToothBracket>(Zelk::Geometry::BracketsOf(&Scene()), index, 0);
                GeneratedCrown::PickPoints(*bracket, shape);
                BracketSettings& s = bracket->GetSettings();
                s.SetLibraryNr(-1);
                // Puts measurement point 1 at the crown's centre and marks it as set on the next
                // line. With jaws built this way the tab does not warn that the teeth lack
                // measurements.
                s.measurementPoints[1] = shape.Place(shape.centre.x, shape.centre.y, shape.centre.z);
                s.measurementPointSet[1] = 1;
                AppliancesOf(Scene()).SetToothBracket(index, std::move(bracket));
            }
            const int molar = quadrant * 8 + 5;
            auto motion = std::make_unique<Motion>(Zelk::Geometry::BracketsOf(&Scene()), molar, 0);
            // Reads the molar's bracket that the inner loop has just stored. withoutCanine must
            // therefore name a canine (2, 10, 18 or 26); a molar's index would leave nothing to
            // read here.
            const BracketSettings& picked = AppliancesOf(Scene()).GetToothBracket(molar)->GetSettings();
            // The appliance starts from the same four reference points as the bracket on its
            // molar.
            for (int i = 0; i < 4; ++i)
                motion->GetSettings().SetReferencePoint(picked.referencePoints[i], i);
            AppliancesOf(Scene()).AddToothMotion(molar, std::move(motion));
        }
    }

    // The study handed over as the main window does, then the tab brought to the front.
    void ShowStudy()
    {
        m_tab->UpdateComponents(m_study.get());
        // Until it is told that it is visible, the tab lets no tooth be chosen by a click.
        m_tab->visibilityChangedSlot(true);
    }

    // The user clicks the tooth's number box; the main window's refresh follows.
    void Choose(int index)
    {
        Zelk::Components::MeasurementEdit* box = m_tab->GetToothChart()->GetNumberEdit(index);
        ASSERT_TRUE(box->isEnabled() && box->isVisible()) << index;
        QTest::mouseClick(box, Qt::LeftButton);
        Refresh();
        // Confirms that the click went through to the scene, since the tests that follow read the
        // current tooth from there.
        ASSERT_EQ(ParametersOf(Scene()).GetParameters().currentMotionTooth, index);
    }

    void Refresh() { m_tab->UpdateComponents(m_study.get()); }

    // A disabled button would swallow the click without a word, so its state is checked first and
    // the button is named in the failure.
    void Click(QPushButton* button)
    {
        ASSERT_TRUE(button->isEnabled() && button->isVisible()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        Refresh();
    }

    // Follows the pointer without a check, so the tooth must have an appliance. BuildJaws() gives
    // one to 5, 13, 21 and 29.
    Motion& MotionOf(int tooth) { return *AppliancesOf(Scene()).GetToothMotion(tooth); }

    // The user types a distance from the edge into its box and presses Return.
    void TypeDistance(double value)
    {
        Zelk::Components::DoubleSpinBox* box = m_tab->GetDistanceToEdgeEdit();
        ASSERT_TRUE(box->isVisible() && box->isEnabled());
        // Clicks a third of the way across, in the text and away from the step buttons at the end
        // of the box.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() / 3, box->height() / 2));
        // Selects the old number, so the keys that follow replace it and are not added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // The box writes the number itself, so the decimal sign typed is the one it can read back.
        QTest::keyClicks(box, box->textFromValue(value));
        // Return ends the entry; only then is the distance taken as typed.
        QTest::keyClick(box, Qt::Key_Return);
        Refresh();
    }

    // Stands in for the message boxes and dialogs. It records each as "title / text", which is the
    // form the tests compare. As the first member it is destroyed last, after the study and the
    // tab.
    FakeUserDialogs m_dialogs;
    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<MotionTabWidget> m_tab;
    GeneratedCrown::Shape m_shapes[32];
};

// The user picks the pack in the library choice list with the keyboard.
void ChooseLibrary(MotionTabWidget& tab)
{
    // The list starts on "Select library", so one press of Down reaches the pack in row 1. The
    // twin would be row 2.
    tab.GetLibraryCombo()->setFocus();
    QTest::keyClick(tab.GetLibraryCombo(), Qt::Key_Down);
    ASSERT_EQ(tab.GetLibraryCombo()->currentIndex(), 1);
}

// The pack's library with the lengths 22 to 25 of the upper jaw fitted on 16 and 26.
void ApplyPack(MotionTabWidget& tab)
{
    // Does not refresh the tab afterwards, so the callers do that before they read a control.
    ChooseLibrary(tab);
    QTest::mouseClick(tab.GetApplyButton(), Qt::LeftButton);
}

} // namespace

// Looks at the tab before it has been given a study: what its lists hold and which controls are
// open.
TEST_F(MotionTabWidgetTest, ListsTheLibrariesAndStartsClosed)
{
    EXPECT_TRUE(MotionTabWidget::HasMotionSets());
    EXPECT_EQ(m_tab->objectName(), "MotionBar");
    EXPECT_EQ(m_tab->GetTabType(), 24);
    EXPECT_EQ(m_tab->sizeHint(), QSize(150, 0));
    EXPECT_EQ(m_tab->GetToothChart()->size(), QSize(280, 231));
    EXPECT_EQ(m_tab->GetToothChart()->GetCaption()->text(), "current MotionBar");
    EXPECT_EQ(m_tab->GetLibraries(), (std::vector<int> { kPack, kTwin }));
    ASSERT_EQ(m_tab->GetSetCombo()->count(), 2);
    EXPECT_EQ(m_tab->GetSetCombo()->itemText(0), "MotionBar /2023");
    EXPECT_EQ(m_tab->GetSetCombo()->itemText(1), "MotionBar twin /2023");
    // One row more than there are libraries, because "Select library" comes first. A library's row
    // here is its position plus one, unlike in the set list above.
    ASSERT_EQ(m_tab->GetLibraryCombo()->count(), 3);
    EXPECT_EQ(m_tab->GetLibraryCombo()->itemText(0), "Select library");
    EXPECT_EQ(m_tab->GetLibraryCombo()->itemText(1), "MotionBar /2023");
    EXPECT_EQ(m_tab->IndexOfLibrary(kPack), 0);
    EXPECT_EQ(m_tab->IndexOfLibrary(kTwin), 1);
    // An unknown library number gives 0, the same answer as for the pack, so 0 alone does not
    // prove that a library was found.
    EXPECT_EQ(m_tab->IndexOfLibrary(77), 0);
    EXPECT_EQ(m_tab->GetToothName(13), "26");
    // The indices run from 0 to 31; 32 is the first one past the end.
    EXPECT_EQ(m_tab->GetToothName(32), "none");
    EXPECT_FALSE(m_tab->GetTestExportButton()->isVisible());
    // Without a study every tooth and editing control is closed; the two lists stay open.
    for (int i = 0; i < 32; ++i)
        EXPECT_FALSE(m_tab->GetToothChart()->GetNumberEdit(i)->isEnabled()) << i;
    for (QWidget* w : std::initializer_list<QWidget*> { m_tab->GetUseCheck(), m_tab->GetSetCombo(),
             m_tab->GetAngulationEdit(), m_tab->GetAcceptButton(), m_tab->GetDistanceToEdgeEdit(),
             m_tab->GetApplyButton(), m_tab->GetResetButton(), m_tab->GetAutoRotateCheck(), m_tab->GetXAxisCheck() })
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(m_tab->GetLibraryCombo()->isEnabled());
    EXPECT_TRUE(m_tab->GetTypeCombo()->isEnabled());
}

// Walks through the three numberings with tooth 13 current. The same four molars must be shown in
// each, as numbers in two of them and as pictures in the third.
TEST_F(MotionTabWidgetTest, OnlyTheFirstMolarsAreShownInEveryNotation)
{
    BuildJaws();
    ShowStudy();
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
    Choose(13);
    Zelk::Components::ToothChart* chart = m_tab->GetToothChart();
    // Collects the texts in index order, so the result for numbering 0 follows the teeth 5, 13, 21
    // and 29.
    const auto visibleNumbers = [chart]() {
        QStringList texts;
        for (int i = 0; i < 32; ++i)
            if (chart->GetNumberEdit(i)->isVisible())
                texts << chart->GetNumberEdit(i)->text();
        return texts;
    };
    EXPECT_EQ(visibleNumbers(), (QStringList { "16", "26", "36", "46" }));
    // The colour marks the current tooth's number, and the other upper molar must not have it.
    EXPECT_TRUE(chart->GetNumberEdit(13)->styleSheet().contains("rgb(255, 64, 64)"));
    EXPECT_FALSE(chart->GetNumberEdit(5)->styleSheet().contains("rgb(255, 64, 64)"));
    EXPECT_EQ(chart->GetCurrentToothLabel()->text(), "Tooth 26");
    // Bringing the tab to the front has also switched the scene's work mode.
    EXPECT_EQ(DisplayOf(Scene()).GetWorkMode(), Zelk::Geometry::WorkMode::MotionAppliance);

    ApplicationSettings::Instance().SetToothNumbering(2);
    Refresh();
    EXPECT_EQ(visibleNumbers(), (QStringList { "3", "14", "19", "30" }));

    // This numbering shows pictures, so no number box is left visible.
    ApplicationSettings::Instance().SetToothNumbering(1);
    Refresh();
    EXPECT_TRUE(visibleNumbers().isEmpty());
    for (int i = 0; i < 32; ++i) {
        const bool molar = Motion::IsFirstMolarIndex(i);
        EXPECT_EQ(chart->GetPictureEdit(i)->isVisible(), molar) << i;
        EXPECT_EQ(chart->GetPictureEdit(i)->IsSelected(), i == 13) << i;
    }
    // A picture pressed chooses its tooth.
    QTest::mouseClick(chart->GetPictureEdit(29), Qt::LeftButton);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().currentMotionTooth, 29);
}

// The first part shows a model without teeth, the second a model with teeth but a hidden tab.
TEST_F(MotionTabWidgetTest, WarnsWhenNoToothCanBeChosen)
{
    ShowStudy();
    EXPECT_EQ(m_dialogs.warnings,
        QStringList { "Warning! / Teeth do not have a measurements. Motion will not work from this reason." });
    // Hidden, a tooth's focus chooses nothing.
    BuildJaws();
    m_tab->visibilityChangedSlot(false);
    // Hands the new teeth to the tab, so that it is the hidden state, and not missing teeth, that
    // stops the choice.
    Refresh();
    QTest::mouseClick(m_tab->GetToothChart()->GetNumberEdit(5), Qt::LeftButton);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().currentMotionTooth, Zelk::Geometry::GeometryParameters::kNoTooth);
}

// Sets the flags of one appliance directly and checks which controls are open. Accepting closes
// the editing but leaves Accept and Reset open, as they are the way back. Out of use, just the
// "use" box remains.
TEST_F(MotionTabWidgetTest, ControlsFollowTheCurrentAppliance)
{
    const struct {
        const char* name;
        bool used, accepted;
        bool edits, accept, use;
    } rows[] = {
        { "in use", true, false, true, true, true },
        { "accepted", true, true, false, true, true },
        { "not in use", false, false, false, false, true },
    };
    BuildJaws();
    ShowStudy();
    Choose(5);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A reference into the model: the lines below write the flags without an undo step, and
        // the refresh has to pick them up.
        BracketSettings& s = MotionOf(5).GetSettings();
        s.use = row.used;
        s.accept = row.accepted ? 1 : 0;
        Refresh();
        for (QWidget* w : std::initializer_list<QWidget*> { m_tab->GetSetCombo(), m_tab->GetAngulationEdit(),
                 m_tab->GetDistanceToEdgeEdit(), m_tab->GetXAxisCheck(), m_tab->GetYAxisCheck(),
                 m_tab->GetZAxisCheck() })
            EXPECT_EQ(w->isEnabled(), row.edits);
        // Reset opens and closes together with Accept, so they share a column.
        EXPECT_EQ(m_tab->GetAcceptButton()->isEnabled(), row.accept);
        EXPECT_EQ(m_tab->GetResetButton()->isEnabled(), row.accept);
        EXPECT_EQ(m_tab->GetUseCheck()->isEnabled(), row.use);
        EXPECT_EQ(m_tab->GetUseCheck()->isChecked(), row.used);
        EXPECT_TRUE(m_tab->GetTypeCombo()->isEnabled());
        EXPECT_EQ(m_tab->GetAcceptButton()->text(), row.accepted ? "Unaccept" : "Accept");
    }
    // A tooth without an appliance: every editing control closed, the label names it.
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.currentMotionTooth = 0; });
    // Tooth 0 is a tooth that BuildJaws() gives no appliance, and the label still has to name it.
    Refresh();
    EXPECT_EQ(m_tab->GetToothChart()->GetCurrentToothLabel()->text(), "Tooth 11");
    for (QWidget* w : std::initializer_list<QWidget*> { m_tab->GetSetCombo(), m_tab->GetAngulationEdit(),
             m_tab->GetAcceptButton(), m_tab->GetResetButton(), m_tab->GetUseCheck() })
        EXPECT_FALSE(w->isEnabled());
    // Applying a library works on the four molars and not on the current tooth, so it stays open
    // here.
    EXPECT_TRUE(m_tab->GetApplyButton()->isEnabled());
}

// Compares the type list with the pack's lengths for an upper molar, then looks at a lower molar,
// for which the pack has none.
TEST_F(MotionTabWidgetTest, TypeListsThePacksLengthsForTheAppliancesSideAndJaw)
{
    BuildJaws();
    ShowStudy();
    Choose(13);
    ApplyPack(*m_tab);
    Refresh();
    // The list is filled for the appliance's library, so the fit must have worked before the list
    // means anything.
    ASSERT_EQ(MotionOf(13).GetSettings().GetLibraryNr(), kPack);
    m_tab->PrepareMotionsType();
    Refresh();
    Zelk::Components::ComboBox* type = m_tab->GetTypeCombo();
    ASSERT_EQ(type->count(), 4);
    for (int i = 0; i < 4; ++i) {
        // Each row carries its length number as data: row 0 holds 22 and row 3 holds 25. The texts
        // come from the pack itself.
        EXPECT_EQ(type->itemData(i).toInt(), 22 + i);
        EXPECT_EQ(type->itemText(i), QString::fromUtf8(GetMotionLengthName(kPack, 22 + i, 0, false, true)));
    }
    // The row chosen must be the length that the fit gave to the appliance.
    EXPECT_EQ(type->currentData().toInt(), MotionOf(13).GetSettings().GetBracketNr());
    EXPECT_EQ(m_tab->GetLengths(true, true), (std::vector<int> { 22, 23, 24, 25 }));
    EXPECT_TRUE(m_tab->GetLengths(true, false).empty());
    EXPECT_EQ(m_tab->GetCatalogText()->toPlainText(),
        QString::fromUtf8(MotionOf(13).GetCatalogNr()) + "\n" + QString::fromUtf8(MotionOf(13).GetCatalogNrAdditonalInfo()));
    // The pack has nothing for the lower jaw: a lower molar's list is empty.
    Choose(21);
    // The appliance on 21 still has the library 0 it was built with, so the list ends up empty.
    m_tab->PrepareMotionsType();
    EXPECT_EQ(type->count(), 0);
    // An appliance of a library no pack has: its catalogue text says so.
    EXPECT_EQ(m_tab->GetCatalogText()->toPlainText(), "UnknowLibrary\nUnknowLibrary");
}

// A refresh must not disturb a number typed close to the appliance's real distance, but it must
// correct one that is far off. Of the two gaps tried, 0.05 is kept and 0.2 is replaced.
TEST_F(MotionTabWidgetTest, RefreshKeepsATypedDistanceNearTheAppliancesAndChangesNothing)
{
    BuildJaws();
    ShowStudy();
    Choose(5);
    ApplyPack(*m_tab);
    Refresh();
    const double distance = double(MotionOf(5).GetDistanceToEdge());
    // Makes sure that the fit gave a real distance, as the comparisons below would mean little
    // near zero.
    ASSERT_GT(distance, 0.5);
    Zelk::Components::DoubleSpinBox* box = m_tab->GetDistanceToEdgeEdit();
    EXPECT_NEAR(box->value(), distance, 0.1);
    box->SetValue(distance + 0.05);
    // Read back from the box because it may round what it is given. The check is that a refresh
    // leaves exactly this value.
    const double kept = box->value();
    const int undo = HistoryManager::Instance().GetUndoCount();
    // A copy and not a reference, or the comparison at the end would hold the settings against
    // themselves.
    const BracketSettings before = MotionOf(5).GetSettings();
    Refresh();
    EXPECT_EQ(box->value(), kept);
    box->SetValue(distance + 0.2);
    Refresh();
    // The small tolerance leaves room for the box's rounding.
    EXPECT_NEAR(box->value(), distance, 0.006);
    // Refreshing wrote nothing into the model.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    const BracketSettings& after = MotionOf(5).GetSettings();
    EXPECT_EQ(after.type, before.type);
    EXPECT_EQ(after.angulation, before.angulation);
    EXPECT_EQ(after.bracketOffset, before.bracketOffset);
    EXPECT_EQ(after.accept, before.accept);
}

// Changes the length, accepts, takes the acceptance back and resets. Each is undone or counted on
// its own, and the model and the controls must both follow the undo.
TEST_F(MotionTabWidgetTest, TypeAcceptAndResetAreOneUndoStepEach)
{
    BuildJaws();
    ShowStudy();
    Choose(5);
    ApplyPack(*m_tab);
    Refresh();
    // Drops the steps made by the fit, so the counts below can be given as plain numbers.
    HistoryManager::Instance().Clear();
    const int length = MotionOf(5).GetSettings().GetBracketNr();
    Zelk::Components::ComboBox* type = m_tab->GetTypeCombo();
    const int other = type->findData(length == 25 ? 24 : 25);
    ASSERT_GE(other, 0);
    type->setFocus();
    // On the last length, 25, Down would not move, so the key goes Up to 24. From 23, for example,
    // Down goes to 24.
    QTest::keyClick(type, length == 25 ? Qt::Key_Up : Qt::Key_Down);
    Refresh();
    EXPECT_NE(MotionOf(5).GetSettings().GetBracketNr(), length);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    Refresh();
    EXPECT_EQ(MotionOf(5).GetSettings().GetBracketNr(), length);
    // The list has to return with the model; otherwise it would show a length the appliance no
    // longer has.
    EXPECT_EQ(type->currentData().toInt(), length);

    Click(m_tab->GetAcceptButton());
    EXPECT_TRUE(MotionOf(5).GetSettings().IsAccepted());
    // Accepting also hides the axes, and taking it back shows them again.
    EXPECT_FALSE(MotionOf(5).GetSettings().IsShowXAxis());
    EXPECT_EQ(m_tab->GetAcceptButton()->text(), "Unaccept");
    EXPECT_FALSE(m_tab->GetXAxisCheck()->isEnabled());
    // The undo above left no step, so the acceptance is step one.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    Click(m_tab->GetAcceptButton());
    EXPECT_FALSE(MotionOf(5).GetSettings().IsAccepted());
    EXPECT_TRUE(MotionOf(5).GetSettings().IsShowXAxis());
    // Takes back the second click, so the appliance is accepted again.
    HistoryManager::Instance().Undo();
    Refresh();
    EXPECT_TRUE(MotionOf(5).GetSettings().IsAccepted());
    EXPECT_EQ(m_tab->GetAcceptButton()->text(), "Unaccept");
    // Ends the acceptance once more, so that the reset below starts from an appliance open to
    // editing.
    Click(m_tab->GetAcceptButton());

    // Reset: fitted anew, so turned towards the canine (whose bracket it seats) as after the
    // library's fit; one step takes back both.
    const float fitted = MotionOf(5).GetSettings().GetAngulation();
    // Written into the model directly, so it adds no undo step. The reset has to replace this
    // angle with the fitted one.
    MotionOf(5).GetSettings().SetAngulation(12.0f);
    BracketSettings& canine = AppliancesOf(Scene()).GetToothBracket(2)->GetSettings();
    // Moves the canine's bracket off its seat, so that a reset which seats it again leaves a
    // difference to see.
    canine.bracketOffset += 0.5f;
    const float canineBefore = canine.bracketOffset;
    const int steps = HistoryManager::Instance().GetUndoCount();
    Click(m_tab->GetResetButton());
    EXPECT_NEAR(MotionOf(5).GetSettings().GetAngulation(), fitted, 1e-3);
    EXPECT_TRUE(MotionOf(5).GetSettings().IsShowZAxis());
    // Stops the test if the canine did not move, as the last check would then pass without proving
    // anything.
    ASSERT_NE(AppliancesOf(Scene()).GetToothBracket(2)->GetSettings().bracketOffset, canineBefore);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    HistoryManager::Instance().Undo();
    // The undo returns to the state just before the click: the angle of 12 set by hand and the
    // canine's shifted offset, not the fitted values.
    EXPECT_EQ(MotionOf(5).GetSettings().GetAngulation(), 12.0f);
    EXPECT_EQ(AppliancesOf(Scene()).GetToothBracket(2)->GetSettings().bracketOffset, canineBefore);
}

// One click on Apply works through the four molars, in a jaw where one of them lacks its canine's
// bracket. The upper two are fitted, and the single message is about the lower right.
TEST_F(MotionTabWidgetTest, ApplyReachesAllFourMolarsAndShowsWhatFailed)
{
    // Index 26 is 3 * 8 + 2, the canine of the last quadrant.
    BuildJaws(26); // no bracket on 43
    ShowStudy();
    Choose(5);
    ChooseLibrary(*m_tab);
    Click(m_tab->GetApplyButton());
    // The list goes back to "Select library" after the work, so the library has to be chosen again
    // before another Apply.
    EXPECT_EQ(m_tab->GetLibraryCombo()->currentIndex(), 0);
    for (int molar : { 5, 13 }) {
        EXPECT_EQ(MotionOf(molar).GetSettings().GetLibraryNr(), kPack) << molar;
        EXPECT_TRUE(MotionOf(molar).GetSettings().positioned) << molar;
    }
    // The lower molars the pack has no length for are passed over in silence; 46 has no canine.
    EXPECT_EQ(m_dialogs.criticals, QStringList { "Error / Missing tooth algorithm will not work\n" });
    // Still the number it was built with, so the molar was passed over and not half changed.
    EXPECT_EQ(MotionOf(21).GetSettings().GetLibraryNr(), 0);
    // One step covers the whole click, however many molars were fitted.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // "Select library" applies nothing.
    const int steps = HistoryManager::Instance().GetUndoCount();
    // The list stands on "Select library" since the first Apply, so this click has no library to
    // work with.
    m_tab->GetApplyButton()->click();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
}

namespace {

// What the user reads of an appliance its crown's cut refused.
QString UnplacedText(int fdi, float reach, double asked)
{
    // The lengths are written in the user's locale with two decimals, so 9.5 reads "9.50" where
    // the decimal sign is a point. A fixed format would fail under another locale.
    const QLocale locale;
    return QStringLiteral("The MotionBar of tooth %1 was not placed: the cut across its crown runs only %2 mm from the "
                          "edge, short of the %3 mm asked. Take the tooth's points again on the crown's gingival edge, "
                          "or lower its Distance to edge.")
        .arg(fdi)
        .arg(locale.toString(double(reach), 'f', 2), locale.toString(asked, 'f', 2));
}

} // namespace

// A distance from the edge that the cut across 16's crown never reaches leaves its appliance
// unplaced (not at the distance it had) with a box naming 16, both lengths and what to do; the box
// keeps the distance typed. A distance it reaches places it again, and so does Reset.
TEST_F(MotionTabWidgetTest, ADistanceFartherThanTheCrownsCutReachesIsRefusedInABox)
{
    // Tooth 5 gets a crown 2 * 2.5 = 5 mm across and high, small enough that 4.0 can be reached
    // and 9.5 cannot.
    BuildJaws(-1, 5, 2.5f);
    ShowStudy();
    Choose(5);
    ApplyPack(*m_tab);
    Refresh();
    // Held through the whole test, so each check below looks at the same appliance after another
    // edit.
    Motion& motion = MotionOf(5);
    ASSERT_TRUE(motion.GetSettings().positioned);
    ASSERT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
    // A distance the cut does reach comes first, to show that the small crown alone is no reason
    // to refuse.
    TypeDistance(4.0);
    ASSERT_TRUE(motion.GetSettings().positioned);
    EXPECT_NEAR(motion.GetDistanceToEdge(), 4.0f, 0.01f);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();

    TypeDistance(9.5);
    EXPECT_FALSE(motion.GetSettings().positioned) << "fitted " << motion.GetDistanceToEdge() << " mm from the edge";
    // The message is built from this reach, so it must really be shorter than the distance asked.
    ASSERT_LT(motion.GetReachFromEdge(), 9.5f);
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_EQ(m_dialogs.warnings.back(), "Warning! / " + UnplacedText(16, motion.GetReachFromEdge(), 9.5));
    EXPECT_EQ(m_tab->GetDistanceToEdgeEdit()->value(), 9.5) << "the box keeps what was typed";
    // An edit that fits it again leaves it off, in silence.
    Zelk::Components::DoubleSpinBox* angulation = m_tab->GetAngulationEdit();
    angulation->setFocus();
    // One step of the angle fits the appliance again. It still cannot be placed, but the count of
    // warnings must stay at one, for only typing a distance brings the box up.
    QTest::keyClick(angulation, Qt::Key_Up);
    Refresh();
    EXPECT_FALSE(motion.GetSettings().positioned);
    EXPECT_EQ(m_dialogs.warnings.size(), 1);

    // Within reach again, so the appliance is placed without any further message.
    TypeDistance(3.0);
    EXPECT_TRUE(motion.GetSettings().positioned);
    EXPECT_NEAR(motion.GetDistanceToEdge(), 3.0f, 0.01f);
    // A second refusal, so that the reset starts from an unplaced appliance. It brings the second
    // warning.
    TypeDistance(9.0);
    EXPECT_FALSE(motion.GetSettings().positioned);
    EXPECT_EQ(m_dialogs.warnings.size(), 2);
    Click(m_tab->GetResetButton());
    EXPECT_TRUE(motion.GetSettings().positioned);
    // The reset goes back to the set-up's 2.5 mm, not to the last distance that worked, which was
    // 3.0.
    EXPECT_NEAR(m_tab->GetDistanceToEdgeEdit()->value(), 2.5, 0.01);
    EXPECT_EQ(m_dialogs.warnings.size(), 2);
}

// Applying the pack to a molar whose crown is too small for the 2.5 mm the set-up asks leaves that
// appliance unplaced and says so among the molars it could not fit; the other upper one is fitted.
TEST_F(MotionTabWidgetTest, ApplyNamesAMolarWhoseCrownsCutIsTooShort)
{
    // Uses the default half size of 1.0, so the crown of tooth 13 is 2 mm across and high, less
    // than the 2.5 mm asked.
    BuildJaws(-1, 13);
    ShowStudy();
    Choose(5);
    ChooseLibrary(*m_tab);
    Click(m_tab->GetApplyButton());
    EXPECT_TRUE(MotionOf(5).GetSettings().positioned);
    EXPECT_FALSE(MotionOf(13).GetSettings().positioned);
    // One message for the one molar that failed; the lower molars, which have no length in the
    // pack, add nothing.
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(m_dialogs.criticals.front(), "Error / " + UnplacedText(26, MotionOf(13).GetReachFromEdge(), 2.5) + "\n");
    EXPECT_LT(MotionOf(13).GetReachFromEdge(), 2.5f);
}

// Two key presses in a row belong to one gesture and must give one undo step, first in the
// distance box and then in the angulation box.
TEST_F(MotionTabWidgetTest, DistanceAndAngulationTypedAreOneStepPerGesture)
{
    BuildJaws();
    ShowStudy();
    Choose(5);
    ApplyPack(*m_tab);
    Refresh();
    HistoryManager::Instance().Clear();
    const float before = MotionOf(5).GetSettings().bracketOffset;
    Zelk::Components::DoubleSpinBox* box = m_tab->GetDistanceToEdgeEdit();
    box->setFocus();
    // The focus stays in the box between the presses, so they count as one edit.
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    Refresh();
    EXPECT_NE(MotionOf(5).GetSettings().bracketOffset, before);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // A single undo must bring back the offset from before the first press, not the one between
    // the two.
    EXPECT_EQ(MotionOf(5).GetSettings().bracketOffset, before);

    // The undo above left the count at zero, so the two presses here must bring it to one again.
    Zelk::Components::DoubleSpinBox* angulation = m_tab->GetAngulationEdit();
    angulation->setFocus();
    QTest::keyClick(angulation, Qt::Key_Up);
    QTest::keyClick(angulation, Qt::Key_Up);
    Refresh();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// The library dialog of "Set: ": the user moves the list to the twin, then answers the dialog.
class MotionSetDialogTest : public MotionTabWidgetTest {
protected:
    // Fitted with the pack on the upper molars, the current tooth chosen.
    void Prepare(int current)
    {
        // The order matters: the jaws and the fit come first, then the tick, and the history and
        // messages are cleared last. What a test counts afterwards then comes from the set dialog
        // alone.
        BuildJaws();
        ShowStudy();
        Choose(current);
        ApplyPack(*m_tab);
        Refresh();
        PutInUse();
        HistoryManager::Instance().Clear();
        m_dialogs.criticals.clear();
    }
    // A lower molar the pack had no length for is out of use: the user ticks "Use MotionBar".
    void PutInUse()
    {
        // A click on a box already ticked would take the appliance out of use, so that case leaves
        // early.
        if (CurrentMotion().IsUsed())
            return;
        // Without the tick the set list stays closed, and the dialog could not be reached for a
        // lower molar.
        ASSERT_TRUE(m_tab->GetUseCheck()->isEnabled());
        QTest::mouseClick(m_tab->GetUseCheck(), Qt::LeftButton);
        Refresh();
        ASSERT_TRUE(CurrentMotion().IsUsed());
    }
    Motion& CurrentMotion() { return MotionOf(ParametersOf(Scene()).GetParameters().currentMotionTooth); }
    // where: 0 present, 1 one jaw, 2 all teeth; defaults: "Default" rather than "Actual".
    void ReplaceWithTwin(int where, bool defaults, bool accept = true)
    {
        m_dialogs.acceptDialogs = accept;
        // Runs while the dialog is open, in place of the user. The choices are captured by value
        // because the function stays stored in m_dialogs after this helper has returned.
        m_dialogs.beforeAccept = [where, defaults](QDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Select MotionBar set to:");
            auto* replace = dialog->findChild<QGroupBox*>(QStringLiteral("Replace MotionBar on:"));
            auto* position = dialog->findChild<QGroupBox*>(QStringLiteral("MotionBar position: "));
            ASSERT_TRUE(replace && position);
            // The buttons are told apart by their order within the group, which must match the
            // numbers in the comment above: places 0 to 2, and for the position 0 "Actual" and 1
            // "Default".
            const QList<QRadioButton*> places = replace->findChildren<QRadioButton*>();
            const QList<QRadioButton*> ways = position->findChildren<QRadioButton*>();
            ASSERT_EQ(places.size(), 3);
            ASSERT_EQ(ways.size(), 2);
            // The preset choices are checked before they are changed, so this runs for each test
            // that opens the dialog.
            EXPECT_TRUE(places[0]->isChecked()) << "Present first";
            EXPECT_TRUE(ways[1]->isChecked()) << "Default first";
            places[where]->setChecked(true);
            ways[defaults ? 1 : 0]->setChecked(true);
        };
        Zelk::Components::ComboBox* set = m_tab->GetSetCombo();
        ASSERT_TRUE(set->isEnabled());
        // One press of Down has to land on the twin in row 1, so the list must start on row 0. A
        // lower molar still on library 0 starts there too.
        ASSERT_EQ(set->currentIndex(), 0);
        const int runs = m_dialogs.dialogsRun;
        set->setFocus();
        QTest::keyClick(set, Qt::Key_Down);
        // Changing the set must open the dialog once, neither skipping it nor asking a second
        // time.
        ASSERT_EQ(m_dialogs.dialogsRun, runs + 1);
        Refresh();
    }
    int Library(int tooth) { return MotionOf(tooth).GetSettings().GetLibraryNr(); }
};

// The key press has already moved the list to the twin, so a cancel has to move it back as well as
// leave the appliance and the history alone.
TEST_F(MotionSetDialogTest, CancelPutsSetBackOnTheAppliancesLibrary)
{
    Prepare(5);
    ReplaceWithTwin(0, true, false);
    EXPECT_EQ(m_tab->GetSetCombo()->currentIndex(), 0);
    EXPECT_EQ(Library(5), kPack);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// With 26 current, "one jaw" means the two upper molars. The lower ones keep library 0, and the
// two changes share one undo step.
TEST_F(MotionSetDialogTest, OneJawFollowsTheCurrentTooth)
{
    Prepare(13);
    ReplaceWithTwin(1, true);
    EXPECT_EQ(Library(5), kTwin);
    EXPECT_EQ(Library(13), kTwin);
    EXPECT_EQ(Library(21), 0);
    EXPECT_EQ(Library(29), 0);
    EXPECT_EQ(m_tab->GetSetCombo()->currentIndex(), 1);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(MotionSetDialogTest, OneJawOfALowerToothLeavesTheUpperOnes)
{
    // Prepared on an upper tooth, then moved to a lower one. Both upper molars carry the pack by
    // then, so a change there would show.
    Prepare(5);
    Choose(29);
    // The lower molar was not fitted by the pack and is out of use until its box is ticked.
    PutInUse();
    ReplaceWithTwin(1, true);
    EXPECT_EQ(Library(5), kPack);
    EXPECT_EQ(Library(13), kPack);
    // The twin has no lower length either: the lower molars are passed over.
    EXPECT_EQ(Library(29), 0);
}

// A lower tooth is current, yet the upper molars change, which "one jaw" would not do from here.
TEST_F(MotionSetDialogTest, AllTeethReachesBothUpperMolars)
{
    Prepare(29);
    ReplaceWithTwin(2, true);
    EXPECT_EQ(Library(5), kTwin);
    EXPECT_EQ(Library(13), kTwin);
}

// Runs the dialog for the current tooth once with "Actual" and once with "Default". The two differ
// in what becomes of an angle the user has changed.
TEST_F(MotionSetDialogTest, PresentReplacesTheCurrentAppliancesLibraryInOneStep)
{
    const struct {
        const char* name;
        bool defaults;
    } rows[] = { { "actual", false }, { "default", true } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The second row needs an appliance still on the pack and not turned, so it starts from a
        // new study.
        TearDown();
        SetUp();
        Prepare(5);
        const int length = MotionOf(5).GetSettings().GetBracketNr();
        // The angle as the fit left it, which "Default" has to give back.
        const float fitted = MotionOf(5).GetSettings().GetAngulation();
        // A turn of the user's own, which only "Default" takes back.
        m_tab->GetAngulationEdit()->setFocus();
        // One step of the angulation box turns the appliance away from the fit.
        QTest::keyClick(m_tab->GetAngulationEdit(), Qt::Key_Up);
        Refresh();
        const float turned = MotionOf(5).GetSettings().GetAngulation();
        ASSERT_NE(turned, fitted);
        // Drops the step of the turn, so that the replacement counts as step one.
        HistoryManager::Instance().Clear();
        ReplaceWithTwin(0, row.defaults);
        EXPECT_EQ(Library(5), kTwin);
        // The other upper molar keeps the pack, since "present" stands for the current tooth
        // alone.
        EXPECT_EQ(Library(13), kPack);
        // The twin offers the same lengths: the molar-canine distance gives the same one.
        EXPECT_EQ(MotionOf(5).GetSettings().GetBracketNr(), length);
        EXPECT_EQ(m_tab->GetSetCombo()->currentIndex(), 1);
        // "Actual" carries the user's angle over to the twin; "Default" fits anew and loses it.
        EXPECT_NEAR(MotionOf(5).GetSettings().GetAngulation(), row.defaults ? fitted : turned, 1e-3);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Library(5), kPack);
        // Whichever way was chosen, the undo returns to the turned angle, since that was the state
        // when the dialog opened.
        EXPECT_NEAR(MotionOf(5).GetSettings().GetAngulation(), turned, 1e-3);
    }
}
