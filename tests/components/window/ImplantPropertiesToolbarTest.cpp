// The implant properties tool bar, made by its generator in a main window, on a study's selected
// implant: the values it shows, the gestures of its editors (one undo step each, the settings
// written once at the end), the model changes and the lock.
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/SceneParameters.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/window/ImplantPropertiesToolbar.h"
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/window/MainActionsGenerator.h"
#include "zelk/components/window/ToolBarGenerator.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/studies/Study.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Components::ImplantPropertiesToolbar;
using Zelk::History::HistoryManager;
using Zelk::Implants::Implant;
using Zelk::Implants::ImplantLayer;

namespace {

// Adds an implant whose body, layer 0, is one segment 11.5 long. A layer with n segments takes n +
// 1 radii, so the one height goes with two radii; both are 2.0, which the tool bar shows as
// diameter 4.0. The scene receives the implant together with its deleter, so callers must not
// delete the returned pointer.
Implant* AddToolbarImplant(Zelk::Geometry::Geometry& scene, float x = 0.0f)
{
    auto* implant = new Implant(&scene);
    ImplantLayer* body = implant->GetDefinition()->GetLayer(0);
    body->SetHeightVector({ 11.5 });
    body->SetRadiusVector({ 2.0, 2.0 });
    implant->GetDefinition()->producer = L"P";
    implant->GetDefinition()->line = L"One";
    // Comes after the dimensions are set, so that the implant is generated from them and not from
    // the definition's initial values.
    implant->Generate();
    Zelk::Math::Matrix placement;
    placement.Translate(x, 0.0f, 0.0f);
    // The qualified name calls Moveable's own SetMatrix, without virtual dispatch.
    implant->Zelk::Geometry::Moveable::SetMatrix(placement);
    ItemsOf(scene).AddImplant(
        implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Implant*>(item); });
    return implant;
}

// Public, for the rows of the tables below.
class ToolbarTest : public ::testing::Test {
public:
    // The settings and the history are shared by the whole process, so both are prepared before
    // the tool bar is made. The implant is added and selected before SetStudy, because the tool
    // bar fills its controls from the selection it finds then.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        ApplicationSettings::Instance().SetDocumentsDirectory(documents.Path().toStdWString());
        // A copy by value: the gestures and some rows change the general settings, and TearDown
        // writes this copy back.
        general = ApplicationSettings::Instance().GetGeneral();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdWString(ApplicationSettings::Instance().GetApplicationDataDirectory())));
        // The tool bar is owned by the fixture. It is declared after the window and the generator,
        // so it is deleted while both still exist.
        properties.reset(generator.CreateImplantPropertiesToolBar());
        ASSERT_NE(properties, nullptr);
        implant = AddToolbarImplant(Scene());
        // The last argument is the index of the implant in the scene; -1 selects none.
        SceneTest::ArrangeSelectedImplant(Scene(), 0);
        properties->SetStudy(&study);
    }
    // Runs before the members are destroyed, so the history is emptied while the study its steps
    // were made on is still alive.
    void TearDown() override
    {
        ApplicationSettings::Instance().ChangeGeneral() = general;
        ApplicationSettings::Instance().SetDocumentsDirectory(std::wstring());
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() { return *study.GetCurrentGeometry(); }
    // The implant's current part: edits replace its definition by a fresh copy.
    ImplantLayer& Layer(unsigned type) { return *implant->GetDefinition()->GetLayer(type); }
    QString Shown(ImplantPropertiesToolbar::Control control) { return properties->GetControl(control)->text(); }
    // Only for controls edited by a slider. CylinderDistance has a combo box, for which the cast
    // gives null, so its editor is fetched through GetEditor instead.
    QAbstractSlider& Editor(ImplantPropertiesToolbar::Control control)
    {
        return *qobject_cast<QAbstractSlider*>(properties->GetEditor(control));
    }
    // A drag over the given values, as the user's mouse makes it.
    void Drag(ImplantPropertiesToolbar::Control control, std::initializer_list<int> values)
    {
        QAbstractSlider& editor = Editor(control);
        // A press gives the slider the focus, which arms its one undo step; the tool bar's window
        // is not active here, so the focus arrives as the event itself.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(&editor, &focusIn);
        // Puts the slider in its pressed state, so the positions that follow belong to one drag
        // and not to separate changes.
        editor.setSliderDown(true);
        for (int value : values)
            editor.setSliderPosition(value);
        // The release ends the gesture; the last value in the list is the one the drag leaves
        // behind.
        editor.setSliderDown(false);
    }
    // Hands over the same study again so that the controls are read anew. Needed after a test
    // edits a layer or the selection directly, since the editors would otherwise start from the
    // old values.
    void Refresh() { properties->SetStudy(&study); }
    QString SettingsFile() const
    {
        return QString::fromStdWString(ApplicationSettings::Instance().GetSettingsFilePath());
    }

    // Declared first and so destroyed last: the folder outlasts the members that may use files in
    // it.
    ZelkTest::TempDir documents;
    Zelk::ApplicationSettings::GeneralValues general;
    // Stands in for the message boxes: it collects the texts of warnings and questions, and
    // nextYes sets the answer to the next question.
    FakeUserDialogs answers;
    QMainWindow window;
    std::shared_ptr<Zelk::ApplicationSettings::MainActionsGeneratorImpl> actions
        = std::make_shared<Zelk::ApplicationSettings::MainActionsGeneratorImpl>(&window);
    Zelk::ApplicationSettings::ToolBarGeneratorImpl generator { &window, actions };
    std::unique_ptr<ImplantPropertiesToolbar> properties;
    Zelk::Studies::Study study { true };
    // Borrowed from the scene. A test that removes or replaces the selected implant has to ask the
    // scene again afterwards.
    Implant* implant = nullptr;
};

} // namespace

// Follows the display through three states: a body alone, a body with an abutment, and no
// selection.
TEST_F(ToolbarTest, ShowsTheSelectedImplantAndClearsWithoutOne)
{
    EXPECT_TRUE(properties->toolBar->isEnabled());
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::Brand), QStringLiteral("P"));
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::Type), QStringLiteral("One"));
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::Diameter), QStringLiteral("4.0"));
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::Length), QStringLiteral("11.5"));
    EXPECT_FALSE(properties->GetControl(ImplantPropertiesToolbar::Diameter)->icon().isNull());

    // Layer 1 is the abutment: its first segment is the crown part (5.0), its second the gingival
    // part (2.0). Two segments need three radii.
    Layer(1).SetHeightVector({ 5.0, 2.0 });
    Layer(1).SetRadiusVector({ 1.0, 1.0, 1.0 });
    Layer(1).topSegmentAngle = 12.0;
    Layer(1).rotationAngle = 90.0;
    Refresh();
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::AbutmentAngle), QStringLiteral("12.0"));
    // The rotation is shown without decimals and with a degree sign, unlike the angle above, which
    // has one decimal and no sign.
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::AbutmentRotation), QStringLiteral("90") + QChar(0x00B0));
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::CrownLength), QStringLiteral("5.0"));
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::GingivalLength), QStringLiteral("2.0"));
    // The sliders hold whole numbers, in tenths of a millimetre: 5.0 becomes 50.
    EXPECT_EQ(Editor(ImplantPropertiesToolbar::CrownLength).value(), 50);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "showing values records nothing";

    SceneTest::ArrangeSelectedImplant(Scene(), -1);
    Refresh();
    EXPECT_FALSE(properties->toolBar->isEnabled());
    // The model buttons name what they hold, the value buttons show their pictures alone.
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::Brand), QStringLiteral("Brand"));
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::Type), QStringLiteral("Type"));
    for (auto control : { ImplantPropertiesToolbar::Diameter, ImplantPropertiesToolbar::Length,
             ImplantPropertiesToolbar::CrownLength })
        EXPECT_EQ(Shown(control), QString());
}

// The gestures of the tool bar's editors, each one undo step.
TEST_F(ToolbarTest, EditorsChangeTheSelectedImplant)
{
    // One case of the table. setUp edits the layers directly and is not part of the measured step,
    // gesture does one user action, and check looks at the result before the loop undoes it.
    struct Row {
        const char* name;
        std::function<void(ToolbarTest&)> setUp;
        std::function<void(ToolbarTest&)> gesture;
        std::function<void(ToolbarTest&)> check;
    };
    // The rows run in order on the same implant. The loop resets the abutment and the sleeve
    // between them, but a general setting changed by one row stays changed for the next.
    const Row rows[] = {
        { "crown 50 -> 60",
            [](ToolbarTest& t) {
                t.Layer(1).SetHeightVector({ 5.0, 2.0 });
                t.Layer(1).SetRadiusVector({ 1.0, 1.0, 1.0 });
                // Minus the sum of the heights, 5.0 + 2.0, so the abutment's lower end, offset +
                // length, lies at 0.
                t.Layer(1).offset = -7.0;
            },
            [](ToolbarTest& t) { t.Drag(ImplantPropertiesToolbar::CrownLength, { 55, 60 }); },
            [](ToolbarTest& t) {
                // Tenths of a millimetre by a single-precision factor.
                ASSERT_EQ(t.Layer(1).heightVector.size(), 2u);
                // The slider ends at 60, which is 6.0; the 55 passed on the way must leave no
                // trace.
                EXPECT_NEAR(t.Layer(1).heightVector[0], 6.0, 1e-6);
                EXPECT_DOUBLE_EQ(t.Layer(1).heightVector[1], 2.0);
                // The offset follows the new length, -(6.0 + 2.0) = -8.0. The lower end stays at 0
                // and the abutment grows at its upper end; with the old -7.0 it would reach 1.0
                // into the body.
                EXPECT_NEAR(t.Layer(1).offset, -8.0, 1e-6);
            } },
        { "gingival on one segment adds the second",
            [](ToolbarTest& t) {
                t.Layer(1).SetHeightVector({ 5.0 });
                t.Layer(1).SetRadiusVector({ 1.0, 1.0 });
                t.Layer(1).offset = -5.0;
            },
            [](ToolbarTest& t) { t.Drag(ImplantPropertiesToolbar::GingivalLength, { 30 }); },
            [](ToolbarTest& t) {
                // Asserted before the elements are read, because index 1 exists only if the
                // gesture added the second segment.
                ASSERT_EQ(t.Layer(1).heightVector.size(), 2u);
                EXPECT_NEAR(t.Layer(1).heightVector[1], 3.0, 1e-6);
                // The crown's 5.0 and the new 3.0 add up to 8.0, so the offset moves from -5.0 to
                // -8.0.
                EXPECT_NEAR(t.Layer(1).offset, -8.0, 1e-6);
            } },
        { "double sleeve",
            [](ToolbarTest& t) {
                t.Layer(9).SetHeightVector({ 5.0 });
                t.Layer(9).SetRadiusVector({ 3.0, 3.0 });
                // Differs from the sleeve's own diameter of 6.0, so the check can tell that the
                // double sleeve takes its size from the settings.
                ApplicationSettings::Instance().ChangeGeneral().doubleSleevesDiameter = 2.2f;
            },
            [](ToolbarTest& t) { QTest::mouseClick(t.properties->GetControl(ImplantPropertiesToolbar::GuidingType), Qt::LeftButton); },
            [](ToolbarTest& t) {
                // Looked up after the click, as the edit replaced the definition. The cast to a
                // reference throws if layer 9 is not a GuidingLayer, which fails the test instead
                // of reading a wrong type.
                auto& guiding = dynamic_cast<Zelk::Implants::GuidingLayer&>(t.Layer(9));
                EXPECT_TRUE(guiding.dual);
                ASSERT_EQ(guiding.radiusVector.size(), 2u);
                // Half of the 2.2 set above; the outer radius is 0.2 larger.
                EXPECT_NEAR(guiding.radiusVector[0], 1.1, 1e-6);
                EXPECT_NEAR(guiding.outerRadius, 1.3, 1e-6);
                auto* combo = qobject_cast<QComboBox*>(t.properties->GetEditor(ImplantPropertiesToolbar::CylinderDistance));
                ASSERT_EQ(combo->count(), 2);
                EXPECT_EQ(combo->itemText(0), QStringLiteral("14.5"));
                EXPECT_EQ(combo->itemText(1), QStringLiteral("17.5"));
                EXPECT_EQ(t.Editor(ImplantPropertiesToolbar::InnerDiameter).minimum(), 5);
                // Again in tenths: 22 is the 2.2 diameter of the double sleeve, so the inner
                // diameter cannot be set beyond it.
                EXPECT_EQ(t.Editor(ImplantPropertiesToolbar::InnerDiameter).maximum(), 22);
            } },
        { "height above 60",
            [](ToolbarTest& t) {
                t.Layer(9).SetHeightVector({ 5.0 });
                t.Layer(9).SetRadiusVector({ 1.0, 1.0 });
            },
            [](ToolbarTest& t) { t.Drag(ImplantPropertiesToolbar::HeightAboveImplant, { 40, 60 }); },
            [](ToolbarTest& t) {
                // The sleeve's lower end, offset + length down the axis, lies 6 above the body's top.
                EXPECT_NEAR(t.Layer(0).offset - (t.Layer(9).offset + t.Layer(9).GetLength()), 6.0, 1e-5);
                // The height goes into the general settings as well as into the layer: 60 tenths
                // are 6.0 in both.
                EXPECT_FLOAT_EQ(ApplicationSettings::Instance().GetGeneral().sleevesHeightAboveImplant, 6.0f);
                EXPECT_TRUE(QFileInfo::exists(t.SettingsFile())) << "saved";
            } },
        { "guiding length makes a sleeve where there is none",
            [](ToolbarTest&) { ApplicationSettings::Instance().ChangeGeneral().singleSleevesDiameter = 2.4f; },
            [](ToolbarTest& t) { t.Drag(ImplantPropertiesToolbar::GuidingLength, { 60, 70 }); },
            [](ToolbarTest& t) {
                // The drag created the sleeve as one segment: 70 gives the height 7.0, and with no
                // earlier sleeve to copy, the radius is half of the 2.4 in the settings.
                ASSERT_EQ(t.Layer(9).heightVector.size(), 1u);
                EXPECT_NEAR(t.Layer(9).heightVector[0], 7.0, 1e-5);
                ASSERT_EQ(t.Layer(9).radiusVector.size(), 2u);
                EXPECT_NEAR(t.Layer(9).radiusVector[0], 1.2, 1e-6);
            } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, so that the count of 1 below belongs to this row's gesture alone.
        HistoryManager::Instance().Clear();
        row.setUp(*this);
        ASSERT_TRUE(implant->Generate());
        // Has to come before the gesture: the sliders must show the values setUp wrote, or the
        // drag would start from those of the previous row.
        Refresh();
        // Copies, not references: the gesture and the undo replace the definition, and a reference
        // into the old one would dangle.
        const std::vector<double> heights = Layer(1).heightVector;
        const double offset = Layer(1).offset;
        const std::vector<double> sleeve = Layer(9).heightVector;
        // Comes after setUp, so that IsModified can only become true through the gesture.
        study.MarkUnchanged();
        row.gesture(*this);
        row.check(*this);
        // Holds for drags with two values too: 55 and 60 make one step, not two.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "one gesture, one step";
        EXPECT_TRUE(study.IsModified());
        // Must go back to the state before the drag, not to a value in between: the crown returns
        // to 5.0 and not to 5.5.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Layer(1).heightVector, heights);
        EXPECT_DOUBLE_EQ(Layer(1).offset, offset);
        EXPECT_EQ(Layer(9).heightVector, sleeve);
        // Back to no abutment and no sleeve for the next row.
        Layer(1).SetNumberOfSegments(0);
        Layer(9).SetNumberOfSegments(0);
        // The dual flag is separate from the number of segments; left set, it would make the next
        // row's sleeve a double one.
        dynamic_cast<Zelk::Implants::GuidingLayer&>(Layer(9)).dual = false;
    }
}

// A drag writes the settings file once, when it ends.
TEST_F(ToolbarTest, SettingsAreSavedAtTheEndOfAGesture)
{
    Layer(9).SetHeightVector({ 5.0 });
    Layer(9).SetRadiusVector({ 1.0, 1.0 });
    ASSERT_TRUE(implant->Generate());
    Refresh();
    // Removes a file that an earlier save may have left; otherwise the checks during the drag
    // would find that one.
    QFile::remove(SettingsFile());
    QAbstractSlider& bar = Editor(ImplantPropertiesToolbar::GuidingLength);
    bar.setSliderDown(true);
    for (int value : { 60, 70, 80 }) {
        bar.setSliderPosition(value);
        EXPECT_FALSE(QFileInfo::exists(SettingsFile())) << "not during the drag: " << value;
    }
    bar.setSliderDown(false);
    EXPECT_TRUE(QFileInfo::exists(SettingsFile()));
    // The last value counts: 80 tenths are 8.0, in the settings and in the sleeve.
    EXPECT_FLOAT_EQ(ApplicationSettings::Instance().GetGeneral().sleevesCylinderHeight, 8.0f);
    EXPECT_NEAR(Layer(9).heightVector.front(), 8.0, 1e-5);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

// A gesture on a part the implant does not have changes nothing: no step, the study as it was.
TEST_F(ToolbarTest, GingivalWithoutAnAbutmentRecordsNothing)
{
    // The premise of the test: the implant from SetUp has a body but no abutment.
    ASSERT_EQ(Layer(1).numberOfSegments, 0u);
    Refresh();
    study.MarkUnchanged();
    Drag(ImplantPropertiesToolbar::GingivalLength, { 30, 40 });
    EXPECT_EQ(Layer(1).numberOfSegments, 0u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_FALSE(study.IsModified());
}

// With three segments the gingival length no longer belongs to one certain segment, so the slider
// leaves the heights alone and the creator dialog opens for the user to edit them.
TEST_F(ToolbarTest, GingivalOnThreeSegmentsOpensTheCreator)
{
    Layer(1).SetHeightVector({ 2.0, 1.0, 1.0 });
    Layer(1).SetRadiusVector({ 1.0, 1.0, 1.0, 1.0 });
    ASSERT_TRUE(implant->Generate());
    Refresh();
    Drag(ImplantPropertiesToolbar::GingivalLength, { 40 });
    // Compared exactly, because the heights must be untouched and not merely close.
    EXPECT_EQ(Layer(1).heightVector, (std::vector<double> { 2.0, 1.0, 1.0 }));
    Zelk::Components::ImplantsCreatorDialog* creator = properties->GetCreatorDialog();
    ASSERT_NE(creator, nullptr);
    EXPECT_TRUE(creator->isVisible());
    // Compares pointers: editing in the dialog must not reach the scene's implant directly.
    EXPECT_NE(creator->GetDefinition(), implant->GetDefinition()) << "a copy";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    creator->reject();
}

// The diameter button lists the models of the same line and length; the one used replaces the
// selected implant's model as one undo step.
TEST_F(ToolbarTest, DiameterButtonChoosesAnotherModel)
{
    using Zelk::Implants::ImplantDefinition;
    using Zelk::Implants::ImplantsLibrary;
    // Two folders: one for the library under test, one for the library that is opened at the end.
    ZelkTest::TempDir libraryFolder, idle;
    ImplantsLibrary::Instance()->OpenLibrary(libraryFolder.FilePath(QStringLiteral("Toolbar.il")).toStdWString());
    // The implant is 4.0 by 11.5. Narrow matches it, Wide differs only in diameter (5.0), and Long
    // has Wide's diameter but the length 13.0, so only the length can keep it off the list.
    for (const auto& [name, radius, length] : { std::make_tuple(L"Narrow", 2.0, 11.5),
             std::make_tuple(L"Wide", 2.5, 11.5), std::make_tuple(L"Long", 2.5, 13.0) }) {
        ImplantDefinition d;
        d.producer = L"P";
        d.line = L"One";
        d.name = name;
        d.GetLayer(0)->SetHeightVector({ length });
        d.GetLayer(0)->SetRadiusVector({ radius, radius });
        ASSERT_TRUE(ImplantsLibrary::Instance()->AddDefinition(d));
    }
    HistoryManager::Instance().Clear();
    QTest::mouseClick(properties->GetControl(ImplantPropertiesToolbar::Diameter), Qt::LeftButton);
    Zelk::Components::ImplantsLibraryDialog* dialog = properties->GetLibraryDialog();
    ASSERT_NE(dialog, nullptr);
    // The click has already returned, so the dialog is open without blocking its caller.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->IsManageMode());
    QStringList listed;
    // Reads the proxy and not the model behind it, since the proxy holds just the rows that pass
    // the filter.
    for (int row = 0; row < dialog->GetProxy()->rowCount(); ++row)
        listed << dialog->GetProxy()->index(row, Zelk::Components::ImplantsLibraryDialog::ModelColumn).data().toString();
    listed.sort();
    EXPECT_EQ(listed, (QStringList { "Narrow", "Wide" })) << "the same length only";
    // A position in the sorted copy, used only to confirm that Wide is listed. The proxy may order
    // its rows differently, so the loop below looks for the row by its text.
    const int wide = listed.indexOf(QStringLiteral("Wide"));
    for (int row = 0; row < dialog->GetProxy()->rowCount(); ++row)
        if (dialog->GetProxy()->index(row, Zelk::Components::ImplantsLibraryDialog::ModelColumn).data().toString()
            == QStringLiteral("Wide"))
            dialog->GetView()->selectionModel()->select(dialog->GetProxy()->index(row, 0),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_GE(wide, 0);
    QTest::mouseClick(dialog->GetUseButton(), Qt::LeftButton);
    // Asked from the scene again, because the fixture's pointer may no longer be the selected
    // implant.
    Implant* replaced = Zelk::Implants::GetSelectedImplant(Scene());
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->GetDefinition()->name, L"Wide");
    // Twice the radius 2.5. There is no Refresh before this, so the tool bar has updated itself.
    EXPECT_EQ(Shown(ImplantPropertiesToolbar::Diameter), QStringLiteral("5.0"));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The library is shared by the whole process; opening another file keeps the three models out
    // of later tests.
    ImplantsLibrary::Instance()->OpenLibrary(idle.FilePath(QStringLiteral("Idle.il")).toStdWString());
}

TEST_F(ToolbarTest, AlignmentTooWideWarnsAndKeepsTheAngles)
{
    Implant* leading = AddToolbarImplant(Scene(), 20.0f);
    Zelk::Math::Matrix lean;
    lean.Translate(20.0f, 0.0f, 0.0f);
    // The selected implant stands upright and the leading one leans by 46 degrees, so aligning the
    // abutment would need a top segment angle beyond what is allowed.
    lean.RotateX(46.0f);
    leading->Zelk::Geometry::Moveable::SetMatrix(lean);
    leading->SetLeadingAbutment(true, nullptr);
    // Both implants need an abutment: one is to be aligned, the other gives the direction.
    for (Implant* each : { implant, leading }) {
        each->GetDefinition()->GetLayer(1)->SetHeightVector({ 2.0 });
        each->GetDefinition()->GetLayer(1)->SetRadiusVector({ 1.0, 1.0 });
        ASSERT_TRUE(each->Generate());
    }
    // Values other than zero, so that a reset of the angles would show as well as a wrong
    // alignment.
    Layer(1).topSegmentAngle = 5.0;
    Layer(1).rotationAngle = 30.0;
    Refresh();
    HistoryManager::Instance().Clear();
    QAction align(QStringLiteral("Align abutment"), nullptr);
    QObject::connect(&align, &QAction::triggered, properties.get(), &ImplantPropertiesToolbar::AlignAbutmentTriggered);
    align.trigger();
    // Asserted, because front() on an empty list is undefined.
    ASSERT_EQ(answers.warnings.size(), 1);
    EXPECT_EQ(answers.warnings.front(),
        QStringLiteral("Warning / Can not align selected abutment: top segment angle would be too wide"));
    EXPECT_DOUBLE_EQ(Layer(1).topSegmentAngle, 5.0);
    EXPECT_DOUBLE_EQ(Layer(1).rotationAngle, 30.0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// "Waste implants" asks first; "Set leading abutment" makes the selected implant's abutment the
// only leading one. Each is one undo step.
TEST_F(ToolbarTest, RemoveAsksAndLeadingAbutmentIsTheSelectedOnes)
{
    Implant* other = AddToolbarImplant(Scene(), 20.0f);
    // The other implant leads at first, so the test sees the flag move and not just appear.
    other->SetLeadingAbutment(true, nullptr);
    HistoryManager::Instance().Clear();
    QAction leading(QStringLiteral("Set leading abutment"), nullptr);
    QObject::connect(&leading, &QAction::triggered, properties.get(), &ImplantPropertiesToolbar::SetLeadingAbutmentTriggered);
    leading.trigger();
    EXPECT_TRUE(implant->GetImplantParameters().leadingAbutment);
    EXPECT_FALSE(other->GetImplantParameters().leadingAbutment);
    // Setting one flag and clearing the other are a single step, so one undo covers both.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    QAction waste(QStringLiteral("Waste implants"), nullptr);
    QObject::connect(&waste, &QAction::triggered, properties.get(), &ImplantPropertiesToolbar::WasteSelectedImplantTriggered);
    answers.nextYes = false;
    waste.trigger();
    ASSERT_EQ(answers.questions.size(), 1);
    EXPECT_EQ(answers.questions.front(), QStringLiteral("Remove implant / Are you sure you want to remove selected implant?"));
    EXPECT_EQ(ItemsOf(Scene()).GetImplants().size(), 2u) << "No keeps it";
    answers.nextYes = true;
    waste.trigger();
    ASSERT_EQ(ItemsOf(Scene()).GetImplants().size(), 1u);
    EXPECT_EQ(ItemsOf(Scene()).GetImplants().front(), static_cast<Zelk::Geometry::Moveable*>(other));
    // One step for the leading abutment and one for the removal; the question answered with No
    // added none.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
}

// Works without the fixture: a tool bar built on its own, with its action and study assigned
// directly, is enough for the lock command.
TEST(ImplantPropertiesToolbar, LockTogglesTheSelectedImplantOnly)
{
    HistoryManager::Instance().Clear();
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetCurrentGeometry();
    ASSERT_NE(scene, nullptr);
    Implant* first = AddToolbarImplant(*scene);
    Implant* second = AddToolbarImplant(*scene, 20.0f);
    SceneTest::ArrangeSelectedImplant(*scene, 1);
    // Starts the count at zero after the scene is built, so the steps counted below come from the
    // lock alone.
    HistoryManager::Instance().Clear();

    Zelk::Components::ImplantPropertiesToolbar toolbar;
    QAction lock(QStringLiteral("Lock implants2"), nullptr);
    toolbar.lockImplantsAction = &lock;
    QObject::connect(&lock, &QAction::triggered, &toolbar, &ImplantPropertiesToolbar::LockSelectedImplantTriggered);
    // Without a study nothing happens.
    lock.trigger();
    EXPECT_FALSE(second->IsMovementLocked());

    toolbar.study = &study;
    lock.trigger();
    EXPECT_TRUE(second->IsMovementLocked());
    EXPECT_FALSE(first->IsMovementLocked());
    // Also shows that the first trigger, made without a study, recorded nothing.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // One step: undo unlocks, redo locks again.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(second->IsMovementLocked());
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(second->IsMovementLocked());
    lock.trigger();
    EXPECT_FALSE(second->IsMovementLocked());

    // A selection past the list (the implant removed since) changes nothing.
    SceneTest::ArrangeSelectedImplant(*scene, 5);
    lock.trigger();
    EXPECT_FALSE(first->IsMovementLocked());
    EXPECT_FALSE(second->IsMovementLocked());
    // There is no TearDown here, so the shared history is emptied before the local study goes out
    // of scope.
    HistoryManager::Instance().Clear();
}

// Every skin finds the tool bar's pictures: the section labels, the value backgrounds, the lock
// states and the owner's commands.
TEST(ImplantPropertiesToolbar, EverySkinHasThePictures)
{
    const ImplantPropertiesToolbar registers; // the pictures come with the tool bar
    ApplicationSettings& settings = ApplicationSettings::Instance();
    // The layout is shared by the whole process and is put back at the end. The loop uses EXPECT,
    // not ASSERT, so a missing picture cannot skip that.
    const int layout = settings.GetLayout();
    for (int skin = 0; skin < 6; ++skin) {
        settings.StoreLayout(skin);
        for (const char* name : { "implant.png", "abutment.png", "guiding.png", "diameter_bg.png", "length_bg.png",
                 "length2_bg.png", "angle_bg.png", "rotation_bg.png", "gingivallength_bg.png", "crownlength_bg.png",
                 "distance_bg.png", "lock2.png", "unlock2.png", "leadingabutment.png", "alignabutment.png",
                 "exportguiding.png", "wasteimplant.png" }) {
            // The path depends on the stored layout, so it is built anew for each skin after
            // StoreLayout.
            const QString path = settings.GetLayoutResourcePath(QStringLiteral("toolbar/") + QLatin1String(name));
            // A QPixmap is null both when the file is missing and when it cannot be decoded, so
            // either case fails and prints the path.
            EXPECT_FALSE(QPixmap(path).isNull()) << path.toStdString();
        }
    }
    settings.StoreLayout(layout);
}
