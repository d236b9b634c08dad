// The IPA tab over a study of two models whose second one has crowns with brackets: the chart and
// its notations, the enable rules, the moves of the position window, the accept and send rules,
// the library lists, the positions file, the copy from the other model and the two lists.
#include "geometry/SceneFixtures.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/LockedFolder.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"
#include "support/XmlLint.h"
#include "support/SceneParameters.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/controls/ToothChart.h"
#include "zelk/components/controls/ToothEdit.h"
#include "zelk/components/tabs/brackets/BracketPositionHelper.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace SceneFixtures;
using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Brackets::BracketCatalogue;
using Zelk::Brackets::ToothBracket;
using Zelk::Components::BracketsTabWidget;
using Zelk::History::HistoryManager;

namespace {

// The ids differ from the list positions 0 and 1 on purpose of the checks: code that mixed up an
// id and a position would pick the wrong library or none.
constexpr int kLibrary = 7;
constexpr int kSecondLibrary = 9;

int Count() { return 2; }
// The catalogue is walked by position, and the other callbacks then receive the id returned here,
// not the position.
int Id(int position) { return position == 0 ? kLibrary : kSecondLibrary; }
// Any id but 7 is named Slim, so the ids 11 and 13 of the smaller catalogue further down can use
// this function too.
const char* Name(int library) { return library == kLibrary ? "Roth" : "Slim"; }
const char* Version(int) { return "2.1"; }
// Library 9 has no bracket for tooth 13 (number 2).
bool Available(int library, int number, int) { return library == kLibrary || number != 2; }
// Only number 0 of library 7 has three torques, which makes the catalogue dump two lines longer
// for that library than for the other.
int Torques(int library, int number) { return library == kLibrary && number == 0 ? 3 : 1; }
const char* TorqueName(int, int, int t) { return t == 0 ? "standard" : t == 1 ? "high" : "low"; }
const char* Catalogue(int, int number, int) { return number == 0 ? "C-11" : "C-x"; }
const char* Info(int, int, int) { return "info"; }
float Distance(int, int, int) { return 4.0f; }

// A wedge crown per tooth, shifted along x by its place in the quadrant; a lower one opens the other way.
void FillCrown(GeometryObject& tooth, float shift, bool lower)
{
    // The middle ridge lies at depth 0 for an upper crown and 10 for a lower one, on either side
    // of the outer edges at 5.
    const float low = lower ? 10.0f : 0.0f;
    // The vertices come in three pairs across x, at y 12, 10.2 and 8. Within a pair the even index
    // is the lower x, and the face list below relies on this order.
    const Point v[6] = { Point(-4 + shift, 12, 5), Point(4 + shift, 12, 5), Point(-4 + shift, 10.2f, low),
        Point(4 + shift, 10.2f, low), Point(-4 + shift, 8, 5), Point(4 + shift, 8, 5) };
    Zelk::Brackets::ToothSurface surface;
    surface.vertices.assign(v, v + 6);
    // Four triangles, two for each slope: vertices 0 to 3 form the first one and 2 to 5 the
    // second, sharing the ridge edge between 2 and 3.
    surface.faces = { 0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4 };
    FillSurface(tooth, surface);
}

// Tests usually add teeth, call ShowStudy, choose a tooth and then click. The controls do not have
// to follow a direct change to a record by themselves: a test that writes settings calls SetStudy
// again before it looks at the tab.
class BracketsTabWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history, the settings and the catalogue are shared by the whole process, so each
        // test starts by putting them into a known state and TearDown puts them back.
        HistoryManager::Instance().Clear();
        BracketCatalogue::Provider p;
        p.libraryCount = &Count;
        p.libraryId = &Id;
        p.libraryName = &Name;
        p.libraryVersion = &Version;
        p.isBracketAvailable = &Available;
        p.torqueCount = &Torques;
        p.torqueName = &TorqueName;
        p.catalogNumber = &Catalogue;
        p.additionalInfo = &Info;
        p.distanceToEdge = &Distance;
        // The provider must be in place before the tab is built, since the library lists are
        // expected to be filled without any further call.
        BracketCatalogue::SetProvider(p);
        ApplicationSettings::Instance().SetToothNumbering(0);
        ApplicationSettings::Instance().SetWorkingDirectory(m_dir.Path().toStdWString());

        m_study = std::make_unique<Zelk::Studies::Study>(true);
        // The study already holds one model when it is created with true. The added one becomes
        // index 1 and is made current below, because the tab keeps its controls off on model 0.
        m_study->AddGeometry(Zelk::Geometry::MakeSharedScene(m_study.get()));
        RecordsOf(*m_study->GetGeometry(0)).SetName(L"original");
        RecordsOf(*m_study->GetGeometry(1)).SetName(L"setup");
        m_study->SetCurrentGeometryIndex(1);
        m_tab = std::make_unique<BracketsTabWidget>(QStringLiteral("IPA"), nullptr, Qt::WindowFlags());
        m_tab->resize(300, 900);
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab.get()));
        // Click insists on a visible button, and the buttons inside a collapsed group would not
        // be.
        for (auto* group : { m_tab->GetBracketGroup(), m_tab->GetApplyGroup(), m_tab->GetGeneralGroup() })
            group->SetExpanded(true);
    }
    void TearDown() override
    {
        // The tab goes first because it was handed a raw pointer to the study, and the catalogue
        // is emptied only when no tab is left to ask it.
        m_tab.reset();
        m_study.reset();
        BracketCatalogue::SetProvider({});
        ApplicationSettings::Instance().SetToothNumbering(0);
        HistoryManager::Instance().Clear();
    }

    // Looked up anew on each call, so it follows a change of the current model: after switching to
    // index 0, AddTooth without a scene fills model 0.
    Geometry& Scene() { return *m_study->GetCurrentGeometry(); }

    // A crown with a used bracket of library 7, reference points 0 and 1 5 mm apart.
    ToothBracket* AddTooth(int index, Geometry* scene = nullptr)
    {
        // A null scene means the current model. The tooth index runs from 0 to 31, eight to a
        // quadrant, and 16 and above are lower teeth. Tooth 20, for example, gets a lower crown
        // shifted by 20 % 8 = 4 along x.
        Geometry& s = scene ? *scene : Scene();
        FillCrown(*AddObject(s, Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index))),
            float(index % 8), index >= 16);
        auto bracket = std::make_unique<ToothBracket>(BracketsOf(&s), index, 0);
        auto& b = bracket->GetSettings();
        // The same shift as the crown's, so that the reference points stay over it.
        const float x = float(index % 8);
        // A lower crown lies mirrored across the plane of its long axis.
        const float w = index < 16 ? 6.0f : 4.0f;
        // Points 0 and 1 span the width, from x - 2.5 to x + 2.5, and points 2 and 3 span the
        // height, from y 8 to 12. Moves along the width are scaled by the 5 mm between the first
        // two.
        const Point r[4] = { Point(-2.5f + x, 10, w), Point(2.5f + x, 10, w), Point(x, 8, 5), Point(x, 12, 5) };
        for (int i = 0; i < 4; ++i) {
            b.referencePoints[i].position = r[i];
            b.referencePointSet[i] = true;
        }
        // The bracket is in use but is not marked as positioned, so it does not count as seated
        // until a test sets that flag.
        b.use = true;
        b.library = kLibrary;
        b.type = index;
        b.mesialDistalCenter = 0.5f;
        // Taken before the move, since the scene owns the record afterwards. The pointer is good
        // only as long as the scene keeps this record.
        ToothBracket* raw = bracket.get();
        AppliancesOf(s).SetToothBracket(index, std::move(bracket));
        return raw;
    }

    // The study hands itself to the tab as the main window does, then the tab is brought to the front.
    void ShowStudy()
    {
        // The study has to be set before the tab is told that it is visible, so that it comes to
        // the front with a model to show.
        m_tab->SetStudy(m_study.get());
        m_tab->visibilityChangedSlot(true);
    }

    // The user gives the tooth's number box the focus.
    void Choose(int index)
    {
        // Needs ShowStudy first, a tooth with a record and a numbering that shows the number
        // boxes. A failed ASSERT here leaves only this helper, and the calling test goes on.
        Zelk::Components::MeasurementEdit* box = m_tab->GetToothChart()->GetNumberEdit(index);
        ASSERT_TRUE(box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        // Setting the same study again refreshes the controls for the tooth just picked.
        m_tab->SetStudy(m_study.get());
        ASSERT_EQ(ParametersOf(Scene()).GetParameters().pickedTooth, index);
    }

    void Click(const char* button)
    {
        // The button is found by a fixed name, not by its text, which changes with the state:
        // "Accept" is still the name when the button reads "Unaccept".
        QPushButton* b = m_tab->GetButton(button);
        ASSERT_NE(b, nullptr) << button;
        // Checked beforehand because a disabled button ignores the click, and the test would then
        // fail later with a misleading result.
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        m_tab->SetStudy(m_study.get());
    }

    // Doubles as the working directory of the application settings, so files written without a
    // dialog end up here as well.
    ZelkTest::TempDir m_dir;
    // Answers the dialogs in place of a user: a test sets the next file name, whether dialogs are
    // accepted and what to do in one before it is accepted. Reported errors collect in criticals.
    FakeUserDialogs m_dialogs;
    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<BracketsTabWidget> m_tab;
};

} // namespace

TEST_F(BracketsTabWidgetTest, ChartListsAndGroupsStandWithTheLibraries)
{
    Zelk::Components::ToothChart* chart = m_tab->GetToothChart();
    EXPECT_EQ(chart->size(), QSize(280, 231));
    EXPECT_EQ(chart->GetNumberEdit(0)->geometry(), QRect(105, 0, 35, 15));
    EXPECT_EQ(chart->GetNumberEdit(31)->geometry(), QRect(5, 119, 35, 15));
    EXPECT_EQ(m_tab->GetTypeCombo()->count(), 2);
    EXPECT_EQ(m_tab->GetTypeCombo()->itemText(0), "Roth 2.1");
    EXPECT_EQ(m_tab->GetTypeCombo()->itemText(1), "Slim 2.1");
    EXPECT_EQ(m_tab->GetSetCombo()->itemText(0), "Select library");
    // One entry more than the type list, the first being the prompt to select a library.
    EXPECT_EQ(m_tab->GetSetCombo()->count(), 3);
    EXPECT_EQ(m_tab->GetBracketGroup()->title(), "Brackets settings");
    EXPECT_EQ(m_tab->GetApplyGroup()->title(), "Apply brackets for all teeth");
    EXPECT_EQ(m_tab->GetGeneralGroup()->title(), "General settings");
    // Without a study every box and control is off.
    EXPECT_FALSE(chart->GetNumberEdit(0)->isEnabled());
    EXPECT_FALSE(m_tab->GetButton("Send model to server!")->isEnabled());
    EXPECT_EQ(m_tab->GetButton("Accept upper")->text(), "Accept upper brakcets");

    // The bracket list leaves third molars out and follows the library.
    EXPECT_EQ(m_tab->GetBracketNumbers().size(), 28u);
    EXPECT_EQ(m_tab->GetBracketCombo()->itemText(0), "11 (right)");
    // The first quadrant fills the entries 0 to 6 with 11 to 17, so entry 7 is already tooth index
    // 8. List positions and tooth indices part from there on.
    EXPECT_EQ(m_tab->GetBracketCombo()->itemText(7), "21 (left)");
    // The quadrant is index / 8 + 1 and the tooth index % 8 + 1, so 31 gives 4 and 8. An index
    // past the last tooth gives "none".
    EXPECT_EQ(BracketsTabWidget::ToothIndexToCode(31), "48");
    EXPECT_EQ(BracketsTabWidget::ToothIndexToCode(32), "none");
    EXPECT_EQ(m_tab->LibraryComboIndexOf(kSecondLibrary), 1);
    // An unknown library id falls back to the first entry.
    EXPECT_EQ(m_tab->LibraryComboIndexOf(12345), 0);
}

TEST_F(BracketsTabWidgetTest, ANarrowPanelShowsEveryControlWholeFromSideToSide)
{
    // Its column scrolled sideways in a narrow dock: "kets settings", "elected set to apply".
    AddTooth(0);
    ShowStudy();
    m_tab->resize(150, 900);
    // The resize reaches the inner layouts through events, so they have to run before any position
    // is measured.
    QApplication::processEvents();
    EXPECT_GE(m_tab->minimumSizeHint().width(), 150);
    int seen = 0;
    for (QWidget* control : m_tab->findChildren<QWidget*>()) {
        // Only visible buttons and combo boxes are measured, as a hidden one has no layout worth
        // checking.
        if (!control->isVisible() || !(qobject_cast<QPushButton*>(control) || qobject_cast<QComboBox*>(control)))
            continue;
        ++seen;
        // Each ancestor below the tab is checked, not just the direct parent, because any of them
        // may clip. A control 60 wide that starts at 100 ends at 160 and fails in an ancestor 150
        // wide.
        for (QWidget* around = control->parentWidget(); around && around != m_tab.get(); around = around->parentWidget()) {
            const int left = control->mapTo(around, QPoint(0, 0)).x();
            EXPECT_TRUE(left >= 0 && left + control->width() <= around->width())
                << control->objectName().toStdString() << " reaches from " << left << " to " << left + control->width()
                << " in a " << around->metaObject()->className() << " " << around->width() << " wide";
        }
    }
    // Guards against a pass in which the loop found next to nothing to check.
    EXPECT_GT(seen, 5);
}

// A library that offers only the brackets 0, 1, 2 and 5, and one that offers none.
int FewCount() { return 2; }
int FewId(int position) { return position == 0 ? 11 : 13; }
bool FewAvailable(int library, int number, int) { return library == 11 && (number <= 2 || number == 5); }

// Uses no fixture, as it needs neither a study nor teeth, and therefore installs and removes its
// own provider. The lookup matters because a library with gaps makes list positions differ from
// bracket numbers.
TEST(BracketsTabWidgetLists, BracketIndexIsTheLastEntryNotAboveTheNumber)
{
    BracketCatalogue::Provider p;
    p.libraryCount = &FewCount;
    p.libraryId = &FewId;
    p.libraryName = &Name;
    p.libraryVersion = &Version;
    p.isBracketAvailable = &FewAvailable;
    BracketCatalogue::SetProvider(p);
    BracketsTabWidget tab(QStringLiteral("IPA"), nullptr, Qt::WindowFlags());
    ASSERT_EQ(tab.GetBracketNumbers(), (std::vector<int> { 0, 1, 2, 5 }));
    // Entry 3 holds number 5, which is tooth 16.
    EXPECT_EQ(tab.GetBracketCombo()->itemText(3), "16 (right)");
    // Number 3 is missing from 0, 1, 2, 5, so it lands on number 2 at index 2. Anything below the
    // first entry gives 0 and anything above the last gives the last, so -1 becomes 0 and 9
    // becomes 3.
    const struct {
        int number, index;
    } rows[] = { { -1, 0 }, { 0, 0 }, { 1, 1 }, { 2, 2 }, { 3, 2 }, { 5, 3 }, { 9, 3 } };
    for (const auto& row : rows)
        EXPECT_EQ(tab.BracketComboIndexOf(row.number), row.index) << row.number;
    // A library without brackets leaves the list empty.
    tab.GetTypeCombo()->setCurrentIndex(1);
    EXPECT_TRUE(tab.GetBracketNumbers().empty());
    // An empty list also answers 0, so a caller cannot tell from the index alone that there is an
    // entry.
    EXPECT_EQ(tab.BracketComboIndexOf(3), 0);
    // Without this the few-bracket library would stay installed for whatever runs next in the
    // process.
    BracketCatalogue::SetProvider({});
}

// Goes through the three numberings with one tooth chosen, and checks that changing the display
// never changes the choice. Setting 0 shows two-digit codes, 1 shows pictures and 2 counts from 1
// to 32.
TEST_F(BracketsTabWidgetTest, NotationsOfTheChart)
{
    AddTooth(0);
    AddTooth(23);
    AddTooth(24);
    ShowStudy();
    Choose(23);
    Zelk::Components::ToothChart* chart = m_tab->GetToothChart();
    EXPECT_EQ(chart->GetNumberEdit(23)->text(), "38");
    // The red in the style sheet marks the chosen tooth, so box 0, which has a record too, must
    // not have it.
    EXPECT_TRUE(chart->GetNumberEdit(23)->styleSheet().contains("rgb(255, 64, 64)"));
    EXPECT_FALSE(chart->GetNumberEdit(0)->styleSheet().contains("rgb(255, 64, 64)"));
    EXPECT_EQ(chart->GetCurrentToothLabel()->text(), "Tooth 38");
    EXPECT_FALSE(chart->GetNumberEdit(1)->isEnabled()); // no record

    ApplicationSettings::Instance().SetToothNumbering(2);
    m_tab->SetStudy(m_study.get());
    // This numbering counts on round both arches instead of by quadrant: index 7, code 18, is 1,
    // index 23, code 38, is 17, and index 24, code 41, is 25.
    EXPECT_EQ(chart->GetNumberEdit(23)->text(), "17");
    EXPECT_EQ(chart->GetNumberEdit(24)->text(), "25");
    EXPECT_EQ(chart->GetNumberEdit(7)->text(), "1");
    EXPECT_TRUE(chart->GetNumberEdit(0)->isVisible());
    EXPECT_FALSE(chart->GetPictureEdit(0)->isVisible());

    ApplicationSettings::Instance().SetToothNumbering(1);
    m_tab->SetStudy(m_study.get());
    // Pictures have boxes of their own, so the number boxes are hidden instead of being given
    // another content.
    EXPECT_FALSE(chart->GetNumberEdit(0)->isVisible());
    EXPECT_TRUE(chart->GetPictureEdit(0)->isVisible());
    EXPECT_TRUE(chart->GetPictureEdit(23)->IsSelected());
    EXPECT_FALSE(chart->GetPictureEdit(0)->IsSelected());
    // The picture's red frame is drawn around the box.
    const QImage shot = chart->GetPictureEdit(23)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(34, 14), QColor(Qt::red));

    // A picture of the tab with its groups open, for a look at it.
    ApplicationSettings::Instance().SetToothNumbering(0);
    m_tab->SetStudy(m_study.get());
    // Saved one level above the folder of the test program, which must be writable for the test to
    // pass.
    EXPECT_TRUE(m_tab->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("../brackets-tab.png")));
    // The number boxes hidden and shown again by the notation chose no other tooth.
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().pickedTooth, 23);
    EXPECT_EQ(chart->GetCurrentToothLabel()->text(), "Tooth 38");
    // Back to the pictures, as the click below needs a visible one.
    ApplicationSettings::Instance().SetToothNumbering(1);
    m_tab->SetStudy(m_study.get());

    // A picture chosen by a click shows the position window.
    QTest::mouseClick(chart->GetPictureEdit(0), Qt::LeftButton);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().pickedTooth, 0);
    EXPECT_TRUE(m_tab->GetPositionHelper()->isVisible());
    // Taking the study away must also hide the position window, which would otherwise stay open
    // with no bracket to move.
    m_tab->SetStudy(nullptr);
    EXPECT_FALSE(m_tab->GetPositionHelper()->isVisible());
}

TEST_F(BracketsTabWidgetTest, EnableRulesFollowTheCurrentBracket)
{
    const struct {
        const char* name;
        // The state to set up. The first three belong to the bracket, while onWire is a parameter
        // of the whole scene.
        bool used, accepted, refine, onWire;
        // The controls expected to be on. Plain ones need a used bracket that is neither accepted
        // nor in refine, and angulation ones allow refine. Accept and reset need only a used
        // bracket. The wire edits appear with the bracket on a wire, and the move buttons show in
        // refine until the bracket is accepted.
        bool plain, angulation, accept, wireEdits, moveButtons;
    } rows[] = {
        { "used", true, false, false, false, true, true, true, false, false },
        { "accepted", true, true, false, false, false, false, true, false, false },
        { "refine", true, false, true, false, false, true, true, false, true },
        { "accepted in refine", true, true, true, false, false, false, true, false, false },
        { "on wire", true, false, false, true, true, true, true, true, false },
        { "not used", false, false, false, false, false, false, false, false, false },
    };
    ToothBracket* bracket = AddTooth(3);
    ShowStudy();
    Choose(3);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The settings are written directly, past the tab, so SetStudy has to follow before the
        // controls are compared.
        auto& s = bracket->GetSettings();
        s.use = row.used;
        s.accept = row.accepted ? 1 : 0;
        s.afterPositioningMode = row.refine ? 1 : 0;
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.bracketsOnWires = row.onWire; });
        m_tab->SetStudy(m_study.get());
        EXPECT_EQ(m_tab->GetTypeCombo()->isEnabled(), row.plain);
        EXPECT_EQ(m_tab->GetDistanceToEdgeEdit()->isEnabled(), row.plain);
        EXPECT_EQ(m_tab->GetXAxisCheck()->isEnabled(), row.plain);
        EXPECT_EQ(m_tab->GetAngulationEdit()->isEnabled(), row.angulation);
        EXPECT_EQ(m_tab->GetZAxisCheck()->isEnabled(), row.angulation);
        EXPECT_EQ(m_tab->GetButton("Accept")->isEnabled(), row.accept);
        EXPECT_EQ(m_tab->GetButton("Reset bracket")->isEnabled(), row.accept);
        EXPECT_EQ(m_tab->GetSlotPlayEdit()->isEnabled(), row.wireEdits);
        EXPECT_EQ(m_tab->GetButton("+")->isVisible(), row.moveButtons);
        // Stays on even in the "not used" row, since it is the control that brings an unused
        // bracket back into use.
        EXPECT_TRUE(m_tab->GetUseBracketCheck()->isEnabled());
        EXPECT_EQ(m_tab->GetButton("Accept")->text(), row.accepted ? "Unaccept" : "Accept");
        EXPECT_EQ(m_tab->GetButton("On refine")->text(), row.refine ? "Off refine" : "On refine");
    }
    // On the model the study was made from everything is off.
    m_study->SetCurrentGeometryIndex(0);
    // Gives model 0 a bracket of its own, so that the disabled controls come from the model and
    // not from a missing record.
    AddTooth(3);
    m_tab->SetStudy(m_study.get());
    EXPECT_FALSE(m_tab->GetToothChart()->GetNumberEdit(3)->isEnabled());
    EXPECT_FALSE(m_tab->GetButton("Generate XML")->isEnabled());
    EXPECT_FALSE(m_tab->GetUseBracketCheck()->isEnabled());
}

TEST_F(BracketsTabWidgetTest, PositionWindowMovesAndTurnsTheBracket)
{
    ToothBracket* upper = AddTooth(3);
    ShowStudy();
    Choose(3);
    auto& s = upper->GetSettings();
    Zelk::Components::BracketPositionHelper* helper = m_tab->GetPositionHelper();

    // 5 mm between the width points: a step of 0.5 is a tenth of the crown.
    helper->GetMoveStepEdit()->setValue(0.5);
    QTest::mouseClick(helper->GetButton("Left"), Qt::LeftButton);
    EXPECT_NEAR(s.mesialDistalCenter, 0.6f, 1e-5f);
    QTest::mouseClick(helper->GetButton("Right"), Qt::LeftButton);
    QTest::mouseClick(helper->GetButton("Right"), Qt::LeftButton);
    EXPECT_NEAR(s.mesialDistalCenter, 0.4f, 1e-5f);
    // 0.95 + 0.1 would be 1.05, past the end of the crown, and the result is held at 0.99.
    s.mesialDistalCenter = 0.95f;
    QTest::mouseClick(helper->GetButton("Left"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(s.mesialDistalCenter, 0.99f);

    // Coincident width points: no step, no undo step.
    s.referencePoints[1] = s.referencePoints[0];
    const int undo = HistoryManager::Instance().GetUndoCount();
    QTest::mouseClick(helper->GetButton("Left"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(s.mesialDistalCenter, 0.99f);
    EXPECT_TRUE(std::isfinite(s.mesialDistalCenter));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);

    const float angulation = s.GetAngulation();
    // Turning does not depend on the width points, so it still works while they coincide. The 5
    // degrees are the rotate step's initial value.
    QTest::mouseClick(helper->GetButton("Rotate CW"), Qt::LeftButton);
    EXPECT_NEAR(s.GetAngulation(), angulation + 5.0f, 1e-4f);
}

// The window sends the same sign for either jaw and the tab turns it into a distance from the
// edge. On an upper tooth Up adds to it, on a lower one it takes away, so the bracket moves up on
// the screen in both cases.
TEST_F(BracketsTabWidgetTest, UpAndDownFollowTheJaw)
{
    const struct {
        int tooth;
        const char* button;
        double height;
    } rows[] = {
        { 3, "Up", 4.2 },
        { 3, "Down", 3.8 },
        { 20, "Up", 3.8 },
        { 20, "Down", 4.2 },
    };
    AddTooth(3);
    AddTooth(20);
    ShowStudy();
    Zelk::Components::BracketPositionHelper* helper = m_tab->GetPositionHelper();
    helper->GetMoveStepEdit()->setValue(0.2);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.button) + " on " + std::to_string(row.tooth));
        Choose(row.tooth);
        ToothBracket* bracket = AppliancesOf(Scene()).GetToothBracket(row.tooth);
        // Every row starts from 4.0 again, so a step of 0.2 must give 4.2 or 3.8 whatever the row
        // before did.
        bracket->SetDistanceToEdge(4.0f);
        const int undo = HistoryManager::Instance().GetUndoCount();
        QTest::mouseClick(helper->GetButton(row.button), Qt::LeftButton);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
        // Has to be read before the direct placement below overwrites it.
        const float moved = bracket->GetDistanceToEdge();
        // The same placement asked for directly.
        AppliancesOf(Scene()).PlaceToothBracket(row.tooth, row.height);
        // The bracket settles on the surface of the crown, so the distance reached may differ a
        // little from the one asked for. The exact comparison is therefore with a second
        // placement, and the one with the round number gets a tolerance.
        EXPECT_FLOAT_EQ(moved, bracket->GetDistanceToEdge());
        EXPECT_NEAR(moved, row.height, 0.05);
    }
}

// "Use bracket" is ticked only for a bracket seated on its crown, as it is drawn: one in use whose
// seat did not come is not, nor one without its points.
TEST_F(BracketsTabWidgetTest, UseBracketIsTickedOnlyForASeatedBracket)
{
    ToothBracket* bracket = AddTooth(3);
    ShowStudy();
    Choose(3);
    // Confirms the starting point: AddTooth gives a bracket in use, but not seated.
    ASSERT_TRUE(bracket->IsUsed() && !bracket->IsUsedAndPositioned());
    EXPECT_FALSE(m_tab->GetUseBracketCheck()->isChecked()) << "in use, not seated";
    bracket->GetSettings().positioned = true;
    m_tab->SetStudy(m_study.get());
    EXPECT_TRUE(m_tab->GetUseBracketCheck()->isChecked()) << "seated";
    // The positioned flag stays true here, which shows that the flag alone is not enough for the
    // tick.
    bracket->GetSettings().referencePointSet[2] = false;
    m_tab->SetStudy(m_study.get());
    EXPECT_FALSE(m_tab->GetUseBracketCheck()->isChecked()) << "without its points it is not drawn";
}

TEST_F(BracketsTabWidgetTest, JawButtonsAndTheSendButton)
{
    // Only lower teeth have records.
    AddTooth(17);
    AddTooth(25);
    ShowStudy();
    QSignalSpy send(m_tab.get(), &BracketsTabWidget::SendModelOnServer);
    EXPECT_FALSE(m_tab->GetButton("Send model to server!")->isEnabled());
    // A jaw without counted brackets counts as accepted and its button is off.
    EXPECT_EQ(m_tab->GetButton("Accept upper")->text(), "Unaccept upper brakcets");
    EXPECT_FALSE(m_tab->GetButton("Accept upper")->isEnabled());
    EXPECT_EQ(m_tab->GetButton("Accept lower")->text(), "Accept lower brakcets");

    Choose(17);
    Click("Accept");
    EXPECT_TRUE(AppliancesOf(Scene()).GetToothBracket(17)->IsAccepted());
    // One accepted bracket is enough to send the model, although the jaw as a whole is not
    // accepted yet.
    EXPECT_TRUE(m_tab->GetButton("Send model to server!")->isEnabled());
    EXPECT_EQ(m_tab->GetButton("Accept lower")->text(), "Accept lower brakcets");

    const int undo = HistoryManager::Instance().GetUndoCount();
    Click("Accept lower");
    EXPECT_TRUE(AppliancesOf(Scene()).GetToothBracket(25)->IsAccepted());
    // Tooth 17 was accepted already but still gets a step of its own, which makes two and not one.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 2); // one step per bracket
    EXPECT_EQ(m_tab->GetButton("Accept lower")->text(), "Unaccept lower brakcets");
    // With all of the jaw accepted, the same button now takes the acceptance back from both teeth.
    Click("Accept lower");
    EXPECT_FALSE(AppliancesOf(Scene()).GetToothBracket(17)->IsAccepted());
    EXPECT_FALSE(AppliancesOf(Scene()).GetToothBracket(25)->IsAccepted());
    EXPECT_FALSE(m_tab->GetButton("Send model to server!")->isEnabled());

    // A bracket of library 0 is never counted.
    AppliancesOf(Scene()).GetToothBracket(17)->GetSettings().library = 0;
    AppliancesOf(Scene()).GetToothBracket(25)->GetSettings().accept = 1;
    m_tab->SetStudy(m_study.get());
    Click("Send model to server!");
    EXPECT_EQ(send.count(), 1);
}

TEST_F(BracketsTabWidgetTest, GenerateXmlReportsAFolderItCannotWriteAndCancelDoesNothing)
{
    AddTooth(3);
    ShowStudy();
    const std::wstring workingBefore = ApplicationSettings::Instance().GetWorkingDirectory();
    // An empty name is what a cancelled save dialog returns. The export must then keep the working
    // directory and report no error.
    m_dialogs.nextSaveFile.clear();
    Click("Generate XML");
    EXPECT_EQ(ApplicationSettings::Instance().GetWorkingDirectory(), workingBefore);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());

    m_dialogs.nextSaveFile = m_dir.FilePath("brackets.xml");
    Click("Generate XML");
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    // An empty string means that the XML checker found nothing to complain about.
    EXPECT_EQ(ZelkTest::XmlLintErrors(m_dialogs.nextSaveFile), QString());

    // A folder of its own, so that the working directory of the fixture stays writable.
    ZelkTest::TempDir locked;
    ZelkTest::LockedFolder lock(locked.Path());
    // Read-only permissions do not stop every account, root for instance, and the failure could
    // not be brought about there.
    if (!lock.IsLocked())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    m_dialogs.nextSaveFile = locked.FilePath("brackets.xml");
    Click("Generate XML");
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_EQ(m_dialogs.criticals[0], "Export error / Error during file export");
}

TEST_F(BracketsTabWidgetTest, PositionsFileSaveAndCancelLeaveTheModelAlone)
{
    AddTooth(3);
    AddTooth(20);
    ShowStudy();
    Choose(3);
    const int undo = HistoryManager::Instance().GetUndoCount();
    const std::wstring working = ApplicationSettings::Instance().GetWorkingDirectory();
    // Hides the lower jaw, so that the checks after saving can tell whether the jaws were left as
    // the user had them. Tooth 20 is in the hidden jaw and must be in the file all the same.
    ArchesOf(Scene()).SetJawsVisibility(true, false);

    m_dialogs.nextSaveFile.clear();
    Click("Save brackets position to XML");
    // Stands for a user who leaves the load dialog without accepting it.
    m_dialogs.acceptDialogs = false;
    Click("Load brackets position from XML");
    EXPECT_EQ(ApplicationSettings::Instance().GetWorkingDirectory(), working);

    const QString path = m_dir.FilePath("bracketsPositions.xml");
    m_dialogs.nextSaveFile = path;
    Click("Save brackets position to XML");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().pickedTooth, 3);
    EXPECT_TRUE(ArchesOf(Scene()).IsUpperJawShown());
    EXPECT_FALSE(ArchesOf(Scene()).IsLowerJawShown());
    EXPECT_EQ(ZelkTest::XmlLintErrors(path), QString());
    // The space after the name keeps the enclosing "<Brackets" element out of the count.
    EXPECT_EQ(ZelkTest::ReadAll(path).count("<Bracket "), 2);

    // Read back with the upper front teeth kept: one undo step, tooth 20 takes the file's values.
    AppliancesOf(Scene()).GetToothBracket(3)->GetSettings().slotPlay = 7.0f;
    AppliancesOf(Scene()).GetToothBracket(20)->GetSettings().slotPlay = 7.0f;
    m_dialogs.acceptDialogs = true;
    // Runs while the load dialog is open. The buttons for keeping the present values share one
    // name, so the right one is told apart by the group around it. Tooth index 3, code 14, belongs
    // to that group, and the other groups keep their initial choice.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        for (QRadioButton* b : dialog->findChildren<QRadioButton*>("Keep present"))
            if (b->parentWidget()->objectName() == "Maxilla 1-5 brackets:")
                b->setChecked(true);
    };
    m_dialogs.nextFile = path;
    Click("Load brackets position from XML");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    EXPECT_FLOAT_EQ(AppliancesOf(Scene()).GetToothBracket(3)->GetSettings().slotPlay, 7.0f);
    EXPECT_FLOAT_EQ(AppliancesOf(Scene()).GetToothBracket(20)->GetSettings().slotPlay, 0.0f);

    // A file that does not check out is refused whole.
    m_dialogs.nextFile = m_dir.WriteFile("bad.xml", "<Brackets><Bracket Value=\"40\"/></Brackets>");
    Click("Load brackets position from XML");
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals[0].contains("bad.xml"));
    // The count has not moved since the successful load, so the refused file left no step behind.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
}

// Covers three kinds of tooth: 3 has a record in both models and takes over values, 4 has one only
// in the source and gets a new record, and 9 has one only in the target and stays as it was.
TEST_F(BracketsTabWidgetTest, CopyFromAnotherModelIsOneStepAndKeepsOwnPoints)
{
    Geometry& original = *m_study->GetGeometry(0);
    ToothBracket* source = AddTooth(3, &original);
    source->GetSettings().angulation = 12.0f;
    source->GetSettings().slotPlay = 3.0f;
    AddTooth(4, &original)->GetSettings().slotPlay = 5.0f;
    ToothBracket* target = AddTooth(3);
    // The source has this point set, so a copy that took the points along would turn it on.
    target->GetSettings().referencePointSet[2] = false; // never picked here
    const Point own = target->GetSettings().referencePoints[0].position;
    ToothBracket* alone = AddTooth(9);
    alone->GetSettings().slotPlay = 9.0f;
    ShowStudy();

    int offered = 0;
    // Notes how many models the dialog offers. Only the other one may appear, under its letter and
    // name.
    m_dialogs.beforeAccept = [&offered](QDialog* dialog) {
        auto* models = dialog->findChild<QComboBox*>();
        offered = models->count();
        EXPECT_EQ(models->itemText(0), "A original");
    };
    const int undo = HistoryManager::Instance().GetUndoCount();
    const float ownSlotPlay = target->GetSettings().slotPlay;
    Click("Copy position from another model");
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), undo + 1);
    EXPECT_FLOAT_EQ(target->GetSettings().angulation, 12.0f);
    EXPECT_FLOAT_EQ(target->GetSettings().slotPlay, 3.0f);
    EXPECT_EQ(target->GetSettings().referencePoints[0].position, own);
    EXPECT_FALSE(target->GetSettings().IsReferencePointSet(2));
    // The record must go on pointing at its own scene. Had it been replaced by the source's record
    // as a whole, it would refer to the other model.
    EXPECT_EQ(target->GetGeometry(), BracketsOf(&Scene()));
    ASSERT_NE(AppliancesOf(Scene()).GetToothBracket(4), nullptr);
    EXPECT_FLOAT_EQ(AppliancesOf(Scene()).GetToothBracket(4)->GetSettings().slotPlay, 5.0f);
    EXPECT_FLOAT_EQ(alone->GetSettings().slotPlay, 9.0f);

    // One undo takes back the copied values and the record the copy filed for tooth 4; redo files
    // that record again.
    HistoryManager::Instance().Undo();
    // Read through the pointer taken before the copy, so undo has to restore the values inside the
    // same record and not put a new one in its place.
    EXPECT_FLOAT_EQ(target->GetSettings().slotPlay, ownSlotPlay);
    EXPECT_EQ(AppliancesOf(Scene()).GetToothBracket(4), nullptr);
    EXPECT_NE(AppliancesOf(Scene()).GetToothBracket(9), nullptr);
    HistoryManager::Instance().Redo();
    // Looked up again after undo and redo, because the record for tooth 4 has been taken out and
    // filed anew in between.
    ASSERT_NE(AppliancesOf(Scene()).GetToothBracket(4), nullptr);
    EXPECT_FLOAT_EQ(AppliancesOf(Scene()).GetToothBracket(4)->GetSettings().slotPlay, 5.0f);
    EXPECT_EQ(AppliancesOf(Scene()).GetToothBracket(4)->GetGeometry(), BracketsOf(&Scene()));

    // With one model there is nothing to copy from.
    m_study->RemoveGeometry(0);
    // With the first model gone, the one being worked on moves from index 1 to 0.
    m_study->SetCurrentGeometryIndex(0);
    m_tab->SetStudy(m_study.get());
    EXPECT_FALSE(m_tab->GetButton("Copy position from another model")->isEnabled());
}

// Teeth 0 and 1 are to be listed. Tooth 2 is not in use and tooth 4 has library 0, so both print
// as dashes, just like the teeth without a record.
TEST_F(BracketsTabWidgetTest, UsedBracketListPrintsOneLinePerTooth)
{
    AddTooth(0);
    AddTooth(1);
    AddTooth(2)->GetSettings().use = false;
    AddTooth(4)->GetSettings().library = 0;
    ShowStudy();
    // The user prints from the preview into a PDF file.
    const QString pdf = m_dir.FilePath("list.pdf");
    QString documentName;
    // Runs while the preview is open and sends its output to a file. The ASSERT inside leaves only
    // this function, so the checks on the document name and the text have to catch a wrong dialog.
    m_dialogs.beforeAccept = [&pdf, &documentName](QDialog* dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(preview, nullptr);
        documentName = preview->printer()->docName();
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(pdf);
        preview->findChild<QPrintPreviewWidget*>()->print();
    };
    Click("Used bracket list");
    EXPECT_EQ(documentName, "Used bracket list");
    QProcess text;
    // Needs the pdftotext program on the search path. The last argument sends the text to standard
    // output, and the layout option keeps each printed line as one line.
    text.start("pdftotext", { "-layout", pdf, "-" });
    ASSERT_TRUE(text.waitForFinished(30000));
    // Empty lines and page breaks depend on how the text falls on the pages, so they are dropped
    // before counting: one heading and 32 teeth remain.
    QStringList lines;
    for (const QString& line : QString::fromUtf8(text.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    ASSERT_EQ(lines.size(), 33) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Bracket used in this case:");
    // Both numbers carry two decimals. The angulation may be negative, the distance may not.
    const QRegularExpression bracketLine(
        R"(^1[12] C-(11|x) info Angulation=-?\d+\.\d\d DistanceToEdge=\d+\.\d\d$)");
    EXPECT_TRUE(bracketLine.match(lines[1]).hasMatch()) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].startsWith("11 "));
    EXPECT_TRUE(bracketLine.match(lines[2]).hasMatch()) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].startsWith("12 "));
    // Counts whole lines equal to the dashes: 32 teeth less the two listed.
    EXPECT_EQ(lines.mid(3).count("------"), 30);
}

TEST_F(BracketsTabWidgetTest, UsedListAndCatalogueDump)
{
    AddTooth(0);
    AddTooth(1);
    ToothBracket* unused = AddTooth(2);
    unused->GetSettings().use = false;
    ShowStudy();
    const QStringList lines = m_tab->UsedBracketListText().split('\n');
    ASSERT_EQ(lines.size(), 34); // heading, 32 teeth, the empty part after the last line feed
    EXPECT_EQ(lines[0], "Bracket used in this case:");
    // Only tooth 0 gets C-11 from the catalogue, so the first two lines also show that each tooth
    // is looked up by its own number.
    EXPECT_TRUE(lines[1].startsWith("11 C-11 info Angulation=0.00 DistanceToEdge=")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("12 C-x info Angulation=")) << lines[2].toStdString();
    EXPECT_EQ(lines.mid(3, 30).count("------"), 30);

    const QString dump = BracketsTabWidget::CatalogueText();
    EXPECT_TRUE(dump.startsWith("Ilosc bibliotek:2Biblioteka:7Roth\n11\tstandard\tC-11\tinfo\t\n11\thigh\tC-11\tinfo\t\n"))
        << dump.left(120).toStdString();
    EXPECT_TRUE(dump.contains("Biblioteka:9Slim\n"));
    EXPECT_TRUE(dump.contains("\n48\tstandard\tC-x\tinfo\t\n"));
    // Two library headings, then 3 + 31 lines for library 7, whose first tooth has three torques,
    // and 32 for library 9. The dump covers third molars and also number 2 of library 9, which the
    // catalogue reports as not available.
    EXPECT_EQ(dump.count('\n'), 2 + (3 + 31) + 32);

    // Called by name through Qt's meta-object system. No dialog asks for a path, and the file goes
    // into the working directory that SetUp chose.
    QMetaObject::invokeMethod(m_tab.get(), "PrepareJuxtaposition");
    EXPECT_EQ(QString::fromUtf8(ZelkTest::ReadAll(m_dir.FilePath("zamki.txt"))), dump);
    ZelkTest::LockedFolder lock(m_dir.Path());
    if (!lock.IsLocked())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    QMetaObject::invokeMethod(m_tab.get(), "PrepareJuxtaposition");
    // Exactly one error in all, so the first, successful call reported none.
    EXPECT_EQ(m_dialogs.criticals.size(), 1);
}
