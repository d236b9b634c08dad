// The objects tab's two lists over a study's scene, and the commands of their context menus, used
// the way a user does: rows clicked and ticked, menus opened over a row, dialogs answered.
#include "zelk/geometry/GeometryObjectScene.h"
#include "geometry/ImplantJobFixtures.h"
#include "implants/ImplantFixtures.h"
#include "support/ActiveWindow.h"
#include "support/StlFiles.h"
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"
#include "support/NullStudyObserver.h"

#include "support/LockedFolder.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/components/tabs/objects/AssignToothDialog.h"
#include "zelk/components/tabs/objects/PhantomToothDialog.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/PhantomTeeth.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabs/objects/FindBestOcclustionWidget.h"
#include "zelk/components/window/HowAddNewModelDialog.h"
#include "zelk/components/tabs/objects/OptimizeDialog.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabframe/PasswordDialog.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/tabs/objects/ObjectPropertiesDialog.h"
#include "zelk/components/tabs/objects/Objects3DTabWidget.h"
#include "zelk/components/tabs/objects/ToothColorPicker.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryConfirmation.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"
#include "support/TempDir.h"
#include "support/SceneParameters.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QSpinBox>
#include <QComboBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <limits>
#include <utility>
#include <cmath>
#include <memory>
#include <vector>

// QSignalSpy keeps signal arguments as QVariants, so the item pointer carried by itemChanged needs
// a metatype. The macro specialises a Qt template and therefore has to stand outside the namespace
// below.
Q_DECLARE_METATYPE(QListWidgetItem*)

namespace {

using Zelk::Components::Objects3DTabWidget;
using ZelkTest::ClickCheckBox;
using ZelkTest::UseMenu;
using Zelk::Geometry::GeometryGroup;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;

constexpr int kUpperJaw = 0;
// Codes from here up belong to the lower jaw's list, smaller absolute values to the upper one. A
// tooth's code is its number shifted by 8 bits, so tooth 11 is 2816 and tooth 21 is 5376.
constexpr int kLowerJaw = 0x10000;
constexpr int kTooth11 = 11 << 8;
constexpr int kTooth21 = 21 << 8;
// Lower teeth add 256 to their number before the shift: 31 becomes 287 and the code 73472, which
// lies above kLowerJaw.
constexpr int kTooth31 = (31 + 256) << 8;
// An attachment's code is negative and built from its tooth's: -(10 * 2816 + 1) = -28161. Its
// absolute value stays below 0x10000 but above every upper tooth used here, so its row comes last
// in the upper list.
constexpr int kAttachment11 = -(10 * kTooth11 + 1);

// The main window's part: every components change refreshes the tab.
class WindowStub final : public NullStudyObserver {
public:
    // Null outside SetUp and TearDown, so a change announced while the tab is being built or
    // destroyed goes nowhere.
    Objects3DTabWidget* tab = nullptr;
    Zelk::Studies::Study* study = nullptr;
    // Handing over the same study again is how the tab rereads the scene, so lists may be
    // refreshed in the middle of a command. Tests look rows up again by text after such a change.
    void ComponentsChanged() override
    {
        if (tab)
            tab->SetStudy(study);
    }
};

// Joins a new study, a visible tab and an observer that refreshes the tab, as the main window
// would. A test fills the scene with Add, calls Show to fill the lists and zero the history, then
// acts through rows, menus and actions and counts undo steps.
class Objects3DTabWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is a single shared instance, so steps left by another test would upset the
        // counts.
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        m_tab = std::make_unique<Objects3DTabWidget>(QStringLiteral("Objects 3D"), nullptr, Qt::WindowFlags());
        m_tab->resize(320, 800);
        // Clicks, keys and focus need a tab that is really shown and active, so a failure here
        // ends the set-up.
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
        m_window.tab = m_tab.get();
        m_window.study = m_study.get();
        m_study->AddObserver(&m_window);
    }
    void TearDown() override
    {
        // The order matters: the observer first lets go of the tab, then the tab goes while its
        // study still exists, then the study. The history is cleared last.
        m_window.tab = nullptr;
        m_tab.reset();
        m_study.reset();
        HistoryManager::Instance().Clear();
    }

    Zelk::Geometry::Geometry* Scene() const { return m_study->GetCurrentGeometry(); }
    GeometryObject* Add(int code, const wchar_t* name, float x = 0.0f)
    {
        // A cube with edges of 2 whose lowest corner is at (x, 0, 0). A different x keeps objects
        // apart where a test measures or exports them.
        GeometryObject* object = ImplantJobs::MakeObject(*Scene(),
            ImplantJobs::MakeBoxTriangles(ImplantJobs::Point(x, 0, 0), ImplantJobs::Point(x + 2, 2, 2)));
        // SetType takes an unsigned value, so a negative code goes in converted; a lookup by the
        // same negative code still finds the object.
        object->SetType(static_cast<unsigned>(code));
        object->SetNameValue(name);
        if (code < 0)
            object->GetObjectParameters().isAttachment = true;
        return object;
    }
    // The usual scene: both jaws, teeth 11 and 21 and an attachment of 11, added out of order.
    void AddJawsAndTeeth()
    {
        Add(kTooth21, L"Tooth 21");
        Add(kLowerJaw, L"Mandible");
        Add(kAttachment11, L"Attachment 11");
        Add(kTooth11, L"Tooth 11");
        Add(kUpperJaw, L"Maxilla");
    }
    void Show()
    {
        // Clearing after the lists are filled means Undos() starts at 0, and whatever a test did
        // to the scene beforehand, such as making a group, can no longer be undone.
        m_tab->SetStudy(m_study.get());
        HistoryManager::Instance().Clear();
    }
    static QStringList Rows(const QListWidget* list, bool withHidden = true)
    {
        QStringList rows;
        // Hidden rows stay in the list: count() includes them, and only withHidden = false gives
        // what a user sees.
        for (int row = 0; row < list->count(); ++row)
            if (withHidden || !list->item(row)->isHidden())
                rows << list->item(row)->text();
        return rows;
    }
    // Makes the row current the way a click on it does.
    static void ClickRow(QListWidget* list, int row)
    {
        // The rectangle is in viewport coordinates, so the row is scrolled into view first. The
        // click lands 20 pixels right of the centre, away from the check box at the row's start,
        // which would change visibility and not the selection.
        list->scrollToItem(list->item(row));
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.center().x() + 20, rect.center().y()));
    }
    static int RowOf(const QListWidget* list, const QString& text)
    {
        // Takes the first row with this text, hidden rows included, and gives -1 if there is none.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text() == text)
                return row;
        return -1;
    }
    int Undos() const { return HistoryManager::Instance().GetUndoCount(); }
    // The program's tab offers no upload; a tab built with it does.
    void UseUploadingTab()
    {
        // The assignment destroys the tab built in SetUp, so the observer is pointed at the new
        // one below. The two extra arguments make the tab with the upload commands.
        m_tab = std::make_unique<Objects3DTabWidget>(QStringLiteral("Objects 3D"), nullptr, Qt::WindowFlags(), true, true);
        m_tab->resize(320, 800);
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
        m_window.tab = m_tab.get();
    }
    static QString UploadFolder()
    {
        return QDir::toNativeSeparators(QString::fromStdWString(
            Zelk::ApplicationSettings::ApplicationSettings::Instance().GetUploadDirectory()));
    }
    GeometryGroup* SelectedGroup() const
    {
        // The selection is either an object or a group; selectedGroupId counts only while
        // selectionIsObject is false. An unknown id ends in null as well, since dynamic_cast
        // passes null through.
        if (ParametersOf(*Scene()).GetParameters().selectionIsObject)
            return nullptr;
        return dynamic_cast<GeometryGroup*>(ItemsOf(*Scene()).GetGeometryGroupByID(ParametersOf(*Scene()).GetParameters().selectedGroupId));
    }

    // The first member, so it exists before the study and the tab and outlives them both.
    FakeUserDialogs m_dialogs;
    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<Objects3DTabWidget> m_tab;
    WindowStub m_window;
};

TEST_F(Objects3DTabWidgetTest, RowsStandInTheirJawsListByAbsoluteCode)
{
    AddJawsAndTeeth();
    // 200300 lies beyond both jaws' teeth, and the object shows up in neither list.
    Add(200300, L"Helper");
    Show();
    // By absolute code the order is 0, 2816, 5376, 28161, whatever the order of adding was.
    EXPECT_EQ(Rows(m_tab->GetMaxillaList()),
        QStringList({ "Maxilla", "Tooth 11", "Tooth 21", "Attachment 11" }));
    EXPECT_EQ(Rows(m_tab->GetMandibleList()), QStringList({ "Mandible" }));
    const QListWidgetItem* tooth = m_tab->GetMaxillaList()->item(1);
    EXPECT_EQ(tooth->data(Objects3DTabWidget::IdRole).toInt(), kTooth11);
    EXPECT_TRUE(tooth->data(Objects3DTabWidget::FreeObjectRole).toBool());
    EXPECT_EQ(tooth->checkState(), Qt::Checked);
    EXPECT_TRUE(m_tab->GetMaxillaList()->isEnabled());

    // Without a study the lists are emptied and also disabled, so no row or menu is left to act
    // on.
    m_tab->SetStudy(nullptr);
    EXPECT_EQ(m_tab->GetMaxillaList()->count(), 0);
    EXPECT_FALSE(m_tab->GetMaxillaList()->isEnabled());
}

TEST_F(Objects3DTabWidgetTest, AHiddenAttachmentKindAndAnUntickedObject)
{
    AddJawsAndTeeth();
    // Two separate effects are set up: the attachment loses its row through a scene-wide switch,
    // while tooth 21 is merely not visible, keeps its row and loses its tick.
    ItemsOf(*Scene()).GetGeometryObjectOfType(kAttachment11)->GetObjectParameters().attachmentType = 1;
    ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth21)->GetObjectParameters().visible = false;
    // The segmentation tab switches the plain attachments off.
    SceneTest::EditParameters(*Scene(), [](auto& p) { p.attachmentsDisabled = true; });
    Show();
    EXPECT_EQ(Rows(m_tab->GetMaxillaList(), false), QStringList({ "Maxilla", "Tooth 11", "Tooth 21" }));
    EXPECT_EQ(m_tab->GetMaxillaList()->item(2)->checkState(), Qt::Unchecked);
}

TEST_F(Objects3DTabWidgetTest, GroupedObjectsHideBehindOneGroupRow)
{
    AddJawsAndTeeth();
    GeometryObject* tooth31 = Add(kTooth31, L"Tooth 31");
    // Only the two lower objects are visible when the group is made.
    for (Zelk::Geometry::Moveable* item : ItemsOf(*Scene()).GetObjects())
        item->GetMoveableParameters().visible = item == tooth31 || item == ItemsOf(*Scene()).GetGeometryObjectOfType(kLowerJaw);
    // CreateGroup gathers what is visible at this moment, which is why the loop above switches the
    // other objects off first.
    ASSERT_TRUE(ItemsOf(*Scene()).CreateGroup(false, true));
    auto* group = dynamic_cast<GeometryGroup*>(ItemsOf(*Scene()).GetGroups().back());
    ASSERT_NE(group, nullptr);
    group->GetGroupParameters().name = L"Lower group";
    Show();
    EXPECT_EQ(Rows(m_tab->GetMandibleList(), false), QStringList({ "Lower group" }));
    // Two member rows, now hidden, and the group's own row. The upper list still shows its four
    // rows, though its objects are not visible.
    EXPECT_EQ(m_tab->GetMandibleList()->count(), 3);
    EXPECT_EQ(Rows(m_tab->GetMaxillaList(), false).size(), 4);

    // The group row's box hides the group, one step; its row is the group's.
    const int row = RowOf(m_tab->GetMandibleList(), QStringLiteral("Lower group"));
    ClickCheckBox(m_tab->GetMandibleList(), row);
    EXPECT_FALSE(group->IsVisible());
    EXPECT_EQ(Undos(), 1);
    // The row is looked up again, because the click on the box may have refilled the list.
    ClickRow(m_tab->GetMandibleList(), RowOf(m_tab->GetMandibleList(), QStringLiteral("Lower group")));
    // Both values start out different from the expected answer, so GetSelection has to write them.
    bool isObject = true;
    int id = 0;
    ObjectSceneOf(Scene())->GetSelection(isObject, id);
    EXPECT_FALSE(isObject);
    EXPECT_EQ(id, group->GetId());
}

TEST_F(Objects3DTabWidgetTest, TemporaryGroupMembersKeepRowsAndACurrentRowDissolvesIt)
{
    AddJawsAndTeeth();
    GeometryObject* a = ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth11);
    GeometryObject* b = ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth21);
    // A temporary group stands for things picked together. Unlike a lasting group it gets no row
    // of its own, and its members stay listed, marked by a role on their items.
    ASSERT_TRUE(ItemsOf(*Scene()).CreateTemporaryGroup(a, b));
    Show();
    QListWidget* upper = m_tab->GetMaxillaList();
    EXPECT_EQ(Rows(upper, false), QStringList({ "Maxilla", "Tooth 11", "Tooth 21", "Attachment 11" }));
    EXPECT_TRUE(upper->item(2)->data(Objects3DTabWidget::TemporaryMemberRole).toBool());
    // Making one member current ends the pairing and selects that object alone; the other member
    // is free again too.
    ClickRow(upper, 2);
    EXPECT_FALSE(a->IsInGroup());
    EXPECT_FALSE(b->IsInGroup());
    bool isObject = false;
    int id = 0;
    ObjectSceneOf(Scene())->GetSelection(isObject, id);
    EXPECT_TRUE(isObject);
    EXPECT_EQ(id, kTooth21);
}

TEST_F(Objects3DTabWidgetTest, ARowOfAJawSwitchedOffCannotBeChosen)
{
    AddJawsAndTeeth();
    // The upper jaw stays on and the lower one goes off. This switch is separate from the objects'
    // own visible flags, as the end of the test shows.
    DisplayOf(*Scene()).SetJawsVisibilityFlags(true, false);
    Show();
    const QListWidgetItem* lower = m_tab->GetMandibleList()->item(0);
    EXPECT_EQ(lower->flags(), Qt::NoItemFlags);
    EXPECT_NE(m_tab->GetMaxillaList()->item(0)->flags(), Qt::NoItemFlags);
    // An item without flags takes no clicks, so the mandible's own flag stays set and no step is
    // recorded.
    ClickCheckBox(m_tab->GetMandibleList(), 0);
    EXPECT_TRUE(ItemsOf(*Scene()).GetGeometryObjectOfType(kLowerJaw)->GetVisibleFlag());
    EXPECT_EQ(Undos(), 0);
}

TEST_F(Objects3DTabWidgetTest, RefreshOfAnUnchangedSceneKeepsRowsAndSelectionFromAViewMovesTheRow)
{
    AddJawsAndTeeth();
    Show();
    QListWidget* upper = m_tab->GetMaxillaList();
    QListWidget* lower = m_tab->GetMandibleList();
    const QListWidgetItem* first = upper->item(1);
    // Registers the type declared at the top of the file, so the spy on itemChanged can store its
    // argument.
    qRegisterMetaType<QListWidgetItem*>();
    QSignalSpy changed(upper, &QListWidget::itemChanged);
    QSignalSpy current(upper, &QListWidget::currentRowChanged);
    // Two refreshes in a row must keep the same item objects and send no signals. A signal from a
    // mere refresh could be taken for a user's edit.
    m_tab->SetStudy(m_study.get());
    m_tab->SetStudy(m_study.get());
    EXPECT_EQ(upper->item(1), first) << "rows kept";
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(current.count(), 0);

    // A pick in a view selects tooth 21: its row becomes current, nothing goes back to the scene.
    ClickRow(lower, 0);
    ASSERT_EQ(lower->currentRow(), 0);
    // Read after the click on the lower list, so a step of that click is not counted below.
    const int before = Undos();
    // Selects in the scene, past the lists. The other list has to drop its current row, as only
    // one of the two may show the selection.
    ItemsOf(*Scene()).SelectGeometryItem(kTooth21, true, nullptr);
    EXPECT_EQ(upper->currentRow(), 2);
    EXPECT_EQ(lower->currentRow(), -1);
    EXPECT_EQ(Undos(), before + 1) << "only the view's own step";
}

TEST_F(Objects3DTabWidgetTest, ObjectMenuOffersTheCommandsAndRenames)
{
    AddJawsAndTeeth();
    Show();
    QListWidget* upper = m_tab->GetMaxillaList();
    ClickRow(upper, 1);
    // Without a command text UseMenu only opens the menu over the row and returns what it offers;
    // with one it also runs that entry.
    const QStringList offered = UseMenu(upper, 1);
    for (const char* text : { "Change object name", "Change object color", "Remove object", "Export object",
             "Create group from visible objects", "Show all", "Hide all", "Add inserts to object",
             "Add abutments to object", "Cut holes by inserts", "Cut holes by implants" })
        EXPECT_TRUE(offered.contains(QLatin1String(text))) << text;
    EXPECT_FALSE(offered.contains(QStringLiteral("Properties"))) << "not on the study's first model";

    const int before = Undos();
    // Each answer is a pair: whether the dialog was accepted, and the text typed. An accepted
    // empty text is a valid name, unlike a cancelled dialog.
    m_dialogs.textAnswers = { { true, QString() } };
    UseMenu(upper, 1, QStringLiteral("Change object name"));
    // The old name has to be offered for editing, so the text the dialog opened with is checked.
    EXPECT_EQ(m_dialogs.shownTexts.value(0), QStringLiteral("Tooth 11"));
    EXPECT_TRUE(ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth11)->GetObjectParameters().name.empty()) << "empty allowed";
    EXPECT_EQ(Undos(), before + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth11)->GetObjectParameters().name, L"Tooth 11");
}

TEST_F(Objects3DTabWidgetTest, CommandsAndTheirUndo)
{
    AddJawsAndTeeth();
    // Code 0x2000 puts the splint in the upper list, yet the colour command must not treat it as a
    // tooth.
    Add(0x2000, L"Splint", 10.0f);
    Show();
    QListWidget* upper = m_tab->GetMaxillaList();
    // Finds the object by code, then its row by the displayed name. The assertions leave only the
    // lambda, so a failed lookup is reported and the test goes on.
    const auto select = [&](int code) {
        const GeometryObject* object = ItemsOf(*Scene()).GetGeometryObjectOfType(code);
        ASSERT_NE(object, nullptr) << code;
        const int row = RowOf(upper, QString::fromStdWString(object->GetDisplayName()));
        ASSERT_GE(row, 0) << code;
        ClickRow(upper, row);
    };

    // A tooth with "Apply to all teeth": every tooth in one step.
    select(kTooth11);
    // Runs on the open dialog in place of a user. The box has to be ticked before the custom
    // colour button is clicked, since the click goes on to the colour choice answered by
    // nextColor.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* picker = qobject_cast<Zelk::Components::ToothColorPicker*>(dialog);
        ASSERT_NE(picker, nullptr);
        picker->GetApplyToAllCheckBox()->setChecked(true);
        picker->GetCustomColorButton()->click();
    };
    m_dialogs.nextColor = QColor(255, 0, 0);
    int before = Undos();
    UseMenu(upper, upper->currentRow(), QStringLiteral("Change object color"));
    for (int code : { kTooth11, kTooth21 })
        EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(code)->GetObjectParameters().color.r, 1.0f) << code;
    // Green at 1 means the splint kept its white; the chosen red has a green of 0.
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(0x2000)->GetObjectParameters().color.g, 1.0f) << "not a tooth";
    EXPECT_EQ(Undos(), before + 1);
    HistoryManager::Instance().Undo();
    for (int code : { kTooth11, kTooth21 })
        EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(code)->GetObjectParameters().color.g, 1.0f) << code;

    // Any other object gets the plain colour dialog; its colour alone changes.
    select(0x2000);
    // Blue moves red from 1 to 0, so the check on red proves that the splint's colour really
    // changed.
    m_dialogs.nextColor = QColor(0, 0, 255);
    UseMenu(upper, upper->currentRow(), QStringLiteral("Change object color"));
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(0x2000)->GetObjectParameters().color.r, 0.0f);
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(0x2000)->GetObjectParameters().color.b, 1.0f);
    // A cancelled choice changes nothing.
    m_dialogs.nextColor = QColor();
    // A default QColor is invalid, and that is how Qt's colour dialog reports a cancel.
    UseMenu(upper, upper->currentRow(), QStringLiteral("Change object color"));
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(0x2000)->GetObjectParameters().color.b, 1.0f);

    // Reverse twice gives the source's vertices back, each copy one step.
    const GeometryObject* splint = ItemsOf(*Scene()).GetGeometryObjectOfType(0x2000);
    ASSERT_NE(splint, nullptr);
    // Counted before the two copies, so both the growth by two and the return after two undos can
    // be compared with it.
    const std::size_t objects = ItemsOf(*Scene()).GetObjects().size();
    before = Undos();
    m_tab->GetAction("Reverse object")->trigger();
    m_tab->GetAction("Reverse object")->trigger();
    ASSERT_EQ(ItemsOf(*Scene()).GetObjects().size(), objects + 2);
    EXPECT_EQ(Undos(), before + 2);
    // Each copy becomes the selection, so the second mirrors the first.
    const GeometryObject* twice = ItemsOf(*Scene()).GetSelectedGeometryObject();
    ASSERT_NE(twice, nullptr);
    ASSERT_EQ(twice->GetVertexCount(), splint->GetVertexCount());
    for (unsigned v = 0; v < splint->GetVertexCount(); ++v) {
        // The coordinates are compared exactly: flipping a sign twice loses no digits. Vertex
        // order has to survive as well, since vertices are matched by index.
        const auto p = splint->GetVertices()[v].position;
        const auto q = twice->GetVertices()[v].position;
        EXPECT_TRUE(p.x == q.x && p.y == q.y && p.z == q.z) << v;
    }
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetObjects().size(), objects);

    // Show maxilla only: 0..0xFF00 inclusive, everything else hidden, one step.
    GeometryObject* untyped = Add(-1, L"Untyped");
    // Add marks any negative code as an attachment. Taking the mark off leaves an ordinary object
    // with code -1, just below the range the command shows.
    untyped->GetObjectParameters().isAttachment = false;
    // 0xFF00 is the last code in the range. It starts hidden so that the command has to switch it
    // on, not merely leave it alone.
    GeometryObject* edge = Add(0xFF00, L"Edge");
    edge->GetObjectParameters().visible = false;
    // Objects added behind the tab's back are unknown to it until the study is set again.
    m_tab->SetStudy(m_study.get());
    before = Undos();
    m_tab->GetAction("Show maxilla with teeth only")->trigger();
    EXPECT_TRUE(edge->GetVisibleFlag());
    EXPECT_FALSE(untyped->GetVisibleFlag());
    EXPECT_FALSE(ItemsOf(*Scene()).GetGeometryObjectOfType(kLowerJaw)->GetVisibleFlag());
    EXPECT_TRUE(ItemsOf(*Scene()).GetGeometryObjectOfType(kUpperJaw)->GetVisibleFlag());
    EXPECT_EQ(Undos(), before + 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(ItemsOf(*Scene()).GetGeometryObjectOfType(kLowerJaw)->GetVisibleFlag());

    // Remove all hidden objects keeps a hidden grouped one.
    edge->GetObjectParameters().visible = false;
    // The group id is set by hand, with no group 77 in the scene; having an id is enough for the
    // object to count as grouped and be spared.
    edge->GetObjectParameters().groupId = 77;
    // The undo above made this object visible again, so it has to be hidden once more before the
    // command can remove it.
    untyped->GetObjectParameters().visible = false;
    before = Undos();
    m_tab->GetAction("Remove all hidden objects")->trigger();
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(-1), nullptr);
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(0xFF00), edge);
    // However many objects are hidden, their removal is one step.
    EXPECT_EQ(Undos(), before + 1);
}

TEST_F(Objects3DTabWidgetTest, GroupMenuRenamesAndUngroups)
{
    AddJawsAndTeeth();
    Show();
    QListWidget* lower = m_tab->GetMandibleList();
    ClickRow(lower, 0);
    // The mandible list's variant groups the visible lower objects.
    UseMenu(lower, 0, QStringLiteral("Create group from visible objects"));
    ASSERT_EQ(ItemsOf(*Scene()).GetGroups().size(), 1u);
    auto* group = dynamic_cast<GeometryGroup*>(ItemsOf(*Scene()).GetGroups().front());
    ASSERT_NE(group, nullptr);
    // The upper teeth are visible too, so only the list the menu was opened on keeps them out of
    // the group.
    EXPECT_TRUE(ItemsOf(*Scene()).GetGeometryObjectOfType(kLowerJaw)->IsInGroup());
    EXPECT_FALSE(ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth11)->IsInGroup());

    // The new group's row is found by whatever name it was given; a failure prints the rows of
    // both lists.
    const int row = RowOf(lower, QString::fromStdWString(group->GetName()));
    ASSERT_GE(row, 0) << Rows(lower).join(QLatin1Char(',')).toStdString() << "|"
                      << Rows(m_tab->GetMaxillaList()).join(QLatin1Char(',')).toStdString();
    ClickRow(lower, row);
    m_dialogs.textAnswers = { { true, QStringLiteral("Lower") } };
    int before = Undos();
    UseMenu(lower, row, QStringLiteral("Change group name"));
    EXPECT_EQ(group->GetName(), L"Lower");
    EXPECT_EQ(Undos(), before + 1);
    ASSERT_EQ(lower->item(RowOf(lower, QStringLiteral("Lower")))->text(), QStringLiteral("Lower"));

    // While the grouping lock is in force the group cannot be dissolved from the menu.
    LocksOf(*Scene()).SetObjectGroupingLock("secret", "someone else");
    // A lock just set stays open for the running session. Handing its digests back does what
    // loading a saved study would and puts the lock in force.
    LocksOf(*Scene()).SetStoredLockDigests(LocksOf(*Scene()).GetStoredLockDigests());
    ASSERT_TRUE(LocksOf(*Scene()).IsObjectGroupingLocked());
    // Opening the menu without choosing anything brings the action's enabled state up to date; the
    // next line reads it.
    UseMenu(lower, RowOf(lower, QStringLiteral("Lower")));
    EXPECT_FALSE(m_tab->GetAction("Remove group (ungroup objects)")->isEnabled());
    LocksOf(*Scene()).UnlockObjectGrouping("secret");
    ASSERT_FALSE(LocksOf(*Scene()).IsObjectGroupingLocked());

    before = Undos();
    // The row is looked up by the new name, and the menu is opened again now that the grouping is
    // unlocked.
    UseMenu(lower, RowOf(lower, QStringLiteral("Lower")), QStringLiteral("Remove group (ungroup objects)"));
    EXPECT_TRUE(ItemsOf(*Scene()).GetGroups().empty());
    EXPECT_FALSE(ItemsOf(*Scene()).GetGeometryObjectOfType(kLowerJaw)->IsInGroup());
    EXPECT_EQ(Undos(), before + 1);
    // The group's row is gone and the mandible's own row, hidden while it was a member, shows
    // again.
    EXPECT_EQ(Rows(lower, false), QStringList({ "Mandible" }));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetGroups().size(), 1u);
}

TEST_F(Objects3DTabWidgetTest, PropertiesOfABoxAndItsInversion)
{
    GeometryObject* box = ImplantJobs::MakeObject(
        *Scene(), ImplantJobs::MakeBoxTriangles(ImplantJobs::Point(0, 0, 0), ImplantJobs::Point(10, 20, 30)));
    box->SetType(0x2000);
    box->SetNameValue(L"Box");
    Show();
    ClickRow(m_tab->GetMaxillaList(), 0);
    // The first corner of each face serves as a fingerprint of the winding: inverting changes it,
    // and undo has to restore it for each face.
    std::vector<unsigned> corners;
    for (unsigned f = 0; f < box->GetFaceCount(); ++f)
        corners.push_back(box->GetFaces()[f].indices[0]);
    QStringList shown;
    // The labels are collected while the dialog is open, before the inversion is clicked, so they
    // describe the box as it was made.
    m_dialogs.beforeAccept = [&shown](QDialog* dialog) {
        auto* properties = qobject_cast<Zelk::Components::ObjectPropertiesDialog*>(dialog);
        ASSERT_NE(properties, nullptr);
        shown << properties->windowTitle() << properties->GetNameLabel()->text() << properties->GetSurfaceLabel()->text()
              << properties->GetVolumeLabel()->text() << properties->GetFacesLabel()->text()
              << properties->GetColorSwatch()->styleSheet();
        properties->GetInvertButton()->click();
    };
    const int before = Undos();
    m_tab->GetAction("Properties")->trigger();
    // For a box of 10 by 20 by 30 the surface is 2 * (200 + 300 + 600) = 2200 and the volume 6000,
    // with two triangles on each of six sides.
    EXPECT_EQ(shown, QStringList({ "Object propeties", "Box", "2200", "6000", "12",
                          "background-image: none; background-color: rgb(255, 255, 255);" }));
    EXPECT_EQ(Undos(), before + 1) << "the inversion";
    // Turning the faces round does not turn the reported volume negative, so it cannot be used to
    // tell whether the object was inverted; the corner check below does that.
    EXPECT_NEAR(box->GetVolume(), 6000.0, 1e-3) << "the volume keeps its sign";
    EXPECT_NE(box->GetFaces()[0].indices[0], corners[0]);
    HistoryManager::Instance().Undo();
    for (unsigned f = 0; f < box->GetFaceCount(); ++f)
        EXPECT_EQ(box->GetFaces()[f].indices[0], corners[f]) << f;
}

TEST_F(Objects3DTabWidgetTest, TransformBoxesShowTheUsersAxes)
{
    using Zelk::Math::Matrix;
    const struct {
        const char* pose;
        Matrix matrix;
        // The user's axes are the scene's -x, z and -y, in that order: a shift of (1, 2, 3) reads
        // as (-1, 3, -2).
        double panning[3];
        // This change of axes is a mirroring, so turns have the opposite signs to shifts: the
        // boxes read x, -z and y. Ten degrees about the scene's z therefore stand in the second
        // box as -10.
        double rotation[3];
    } rows[] = {
        { "translation", [] { Matrix m; m.Translate(1, 2, 3); return m; }(), { -1, 3, -2 }, { 0, 0, 0 } },
        { "about x", [] { Matrix m; m.RotateX(20); return m; }(), { 0, 0, 0 }, { 20, 0, 0 } },
        { "about y", [] { Matrix m; m.RotateY(15); return m; }(), { 0, 0, 0 }, { 0, 0, 15 } },
        { "about z", [] { Matrix m; m.RotateZ(10); return m; }(), { 0, 0, 0 }, { 0, -10, 0 } },
    };
    GeometryObject* splint = Add(0x2000, L"Splint");
    Show();
    // Without the pivot the boxes show the object's plain shift, which the table's numbers assume.
    m_tab->GetUsePivotPointCheckBox()->setChecked(false);
    ClickRow(m_tab->GetMaxillaList(), 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pose);
        splint->SetTransformation(row.matrix);
        // SetTransformation changes the object directly, so the boxes only follow after a refresh.
        m_tab->SetStudy(m_study.get());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(m_tab->GetPanningSpinBox(axis)->value(), row.panning[axis], 1e-2) << axis;
            EXPECT_NEAR(m_tab->GetRotationSpinBox(axis)->value(), row.rotation[axis], 1e-2) << axis;
            EXPECT_TRUE(m_tab->GetPanningSpinBox(axis)->isEnabled());
        }
    }
}

TEST_F(Objects3DTabWidgetTest, AGestureInOneBoxIsOneUndoStep)
{
    GeometryObject* splint = Add(0x2000, L"Splint");
    Show();
    m_tab->GetUsePivotPointCheckBox()->setChecked(false);
    ClickRow(m_tab->GetMaxillaList(), 0);
    // Kept to compare the whole matrix after the undo, not just the shift.
    const Zelk::Math::Matrix before = splint->GetMatrix();
    const int undos = Undos();
    Zelk::Components::DoubleSpinBox* x = m_tab->GetPanningSpinBox(0);
    ASSERT_TRUE(x->isEnabled());
    // The focus event is sent by hand, so the box learns of its focus even if the window system
    // gives none. It opens the gesture that the key presses then belong to.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(x, &focus);
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(x, Qt::Key_Up);
    Zelk::Math::Point moved;
    splint->GetMatrix().GetTranslation(moved);
    EXPECT_NEAR(moved.x, -3.0f, 1e-4) << "the user's x is the scene's -x";
    EXPECT_NEAR(x->value(), 3.0, 1e-4);
    // Three presses raise the box by 1 each, from 0 to 3, yet they come to a single step, and one
    // undo takes all three back.
    EXPECT_EQ(Undos(), undos + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(splint->GetMatrix(), before);
}

TEST_F(Objects3DTabWidgetTest, GroupOfDifferingPosesClosesTheBoxesAndSliderSetsAlpha)
{
    GeometryObject* a = Add(kTooth31, L"Tooth 31");
    GeometryObject* b = Add(kLowerJaw, L"Mandible");
    ASSERT_TRUE(ItemsOf(*Scene()).CreateGroup(false, true));
    Show();
    QListWidget* lower = m_tab->GetMandibleList();
    // The group's row stands last, after those of its two members; the assertion below confirms
    // that a group was selected.
    ClickRow(lower, lower->count() - 1);
    ASSERT_FALSE(ParametersOf(*Scene()).GetParameters().selectionIsObject);
    EXPECT_TRUE(m_tab->GetPanningSpinBox(0)->isEnabled()) << "both members in one pose";
    Zelk::Math::Matrix apart;
    // A shift of 0.002 in one member is already enough for the poses to count as different. The
    // boxes then have no single value to show and close, and so does the reset button.
    apart.Translate(0.002f, 0, 0);
    a->SetTransformation(apart);
    m_tab->SetStudy(m_study.get());
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_FALSE(m_tab->GetPanningSpinBox(axis)->isEnabled()) << axis;
        EXPECT_FALSE(m_tab->GetRotationSpinBox(axis)->isEnabled()) << axis;
    }
    EXPECT_FALSE(m_tab->GetResetTransformationButton()->isEnabled());

    // One keyboard gesture: to the start, then steps up; one undo step, the study to be saved.
    Zelk::Components::Slider* slider = m_tab->GetTransparencySlider();
    // Home takes the slider from 100 to 0 and each Right adds 1, so it ends at steps percent: 20
    // gives an alpha of 0.2 and 37 gives 0.37. The start value is checked because each gesture
    // must begin on an opaque selection.
    const auto gesture = [&](int steps) {
        ASSERT_TRUE(slider->isEnabled());
        EXPECT_EQ(slider->value(), 100);
        const int undos = Undos();
        // Clears the modified mark, so that IsModified() at the end speaks for this gesture alone.
        m_study->MarkUnchanged();
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(slider, &focus);
        QTest::keyClick(slider, Qt::Key_Home);
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(slider, Qt::Key_Right);
        // Leaving the slider closes the gesture, so the next one gets a step of its own.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(slider, &focusOut);
        EXPECT_EQ(Undos(), undos + 1);
        EXPECT_TRUE(m_study->IsModified());
    };
    // The group first.
    auto* group = dynamic_cast<Zelk::Geometry::GeometryGroup*>(
        ItemsOf(*Scene()).GetGeometryGroupByID(ParametersOf(*Scene()).GetParameters().selectedGroupId));
    ASSERT_NE(group, nullptr);
    gesture(20);
    EXPECT_FLOAT_EQ(group->GetGroupParameters().color.a, 0.2f);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(group->GetGroupParameters().color.a, 1.0f);

    // Then a selected object.
    ItemsOf(*Scene()).RemoveAllGroups();
    m_tab->SetStudy(m_study.get());
    ClickRow(lower, RowOf(lower, QString::fromStdWString(b->GetDisplayName())));
    gesture(37);
    EXPECT_FLOAT_EQ(b->GetObjectParameters().color.a, 0.37f);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(b->GetObjectParameters().color.a, 1.0f);

    // A hidden selection reads nothing; without a selection the slider rests at its top.
    b->GetObjectParameters().visible = false;
    m_tab->SetStudy(m_study.get());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_FALSE(m_tab->GetPanningSpinBox(0)->isEnabled());
    // The id that stands for nothing selected. The slider goes back to 100 and the boxes to 0, not
    // to the last object's values.
    ItemsOf(*Scene()).SelectGeometryItem(Zelk::Geometry::SceneObjects::kUnselectedId, true, nullptr);
    m_tab->SetStudy(m_study.get());
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(m_tab->GetRotationSpinBox(2)->value(), 0.0);
}

TEST_F(Objects3DTabWidgetTest, MovementLockBySetsAndLiftsWithItsPassword)
{
    ZelkTest::TempDir logs;
    ASSERT_TRUE(logs.IsValid());
    // The log is sent to a folder of the test's own, so the files written while passwords are
    // typed can be read at the end.
    Zelk::Utils::SetLogFilePrefix((logs.Path() + QStringLiteral("/tab")).toStdWString());
    QStringList refusals;
    // Refusals go into a list instead of a message box, which would wait for a click. The sink
    // refers to a local variable and is therefore taken out again before the test ends.
    Zelk::Components::PasswordDialog::SetMessageSink([&refusals](const QString&, const QString& text) { refusals << text; });
    Add(0x2000, L"Splint");
    Show();
    QAction* lock = m_tab->GetAction("Objects movements lock");
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(lock->isEnabled());
    const auto type = [this](QString first, QString second) {
        // The dialog opens only later, when the action is triggered, so both texts are captured by
        // value.
        m_dialogs.beforeAccept = [first, second](QDialog* dialog) {
            auto* password = qobject_cast<Zelk::Components::PasswordDialog*>(dialog);
            ASSERT_NE(password, nullptr);
            password->GetPasswordEdit()->setText(first);
            // The second field exists when a lock is being set; when one is being opened there is
            // just the password, and the second text goes unused.
            if (password->GetRepeatEdit())
                password->GetRepeatEdit()->setText(second);
            password->GetOkButton()->click();
        };
    };
    // The first pair agrees and is still refused, with four characters; the second has five but
    // differs in the last one.
    const struct {
        const char* first;
        const char* second;
    } refused[] = { { "abcd", "abcd" }, { "abcde", "abcdf" } };
    for (const auto& entry : refused) {
        SCOPED_TRACE(entry.first);
        type(QLatin1String(entry.first), QLatin1String(entry.second));
        lock->trigger();
        EXPECT_FALSE(LocksOf(*Scene()).HasObjectMovementLock());
    }
    EXPECT_EQ(refusals.size(), 2);

    type(QStringLiteral("s3cret-pw"), QStringLiteral("s3cret-pw"));
    lock->trigger();
    ASSERT_TRUE(LocksOf(*Scene()).HasObjectMovementLock());
    EXPECT_FALSE(LocksOf(*Scene()).IsObjectMovementLocked()) << "open while the study stays open";
    ClickRow(m_tab->GetMaxillaList(), 0);
    EXPECT_TRUE(m_tab->GetPanningSpinBox(0)->isEnabled());
    // With a lock present but open, the command neither sets a second one nor asks for a password;
    // it only reports that there is one.
    lock->trigger();
    EXPECT_EQ(m_dialogs.informations.value(0),
        QStringLiteral("Object movements lock / Object movements are already locked!"));

    // Opened again, the lock is in force: the boxes close and only the right password opens it.
    LocksOf(*Scene()).SetStoredLockDigests(LocksOf(*Scene()).GetStoredLockDigests());
    // The boxes are closed by the refresh, not by the lock itself.
    m_tab->SetStudy(m_study.get());
    ASSERT_TRUE(LocksOf(*Scene()).IsObjectMovementLocked());
    EXPECT_FALSE(m_tab->GetPanningSpinBox(0)->isEnabled());
    // A wrong password leaves the lock in force, and the handler has to be set anew for the right
    // one.
    type(QStringLiteral("wrong-pw"), QString());
    lock->trigger();
    EXPECT_TRUE(LocksOf(*Scene()).IsObjectMovementLocked());
    type(QStringLiteral("s3cret-pw"), QString());
    lock->trigger();
    EXPECT_FALSE(LocksOf(*Scene()).IsObjectMovementLocked());
    EXPECT_TRUE(m_tab->GetPanningSpinBox(0)->isEnabled());

    // Turned away from the temporary folder before its files are read and the folder is deleted.
    Zelk::Utils::SetLogFilePrefix(std::wstring());
    Zelk::Components::PasswordDialog::SetMessageSink({});
    // Each log file is searched for the start of the password that was accepted, so the log must
    // not hold it in plain text.
    for (const QString& name : QDir(logs.Path()).entryList(QDir::Files)) {
        QFile file(QDir(logs.Path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("s3cret")) << name.toStdString();
    }
}


TEST_F(Objects3DTabWidgetTest, AssignObjectAsToothRenamesRetypesAndUndoes)
{
    // The jaws chosen here get codes 7 << 8 = 1792 and (7 + 256) << 8 = 67328, not the 0 and
    // 0x10000 used for jaws elsewhere in these tests.
    const struct {
        const char* choice;
        int code;
        const char* name;
    } rows[] = {
        { "Maxilla", 1792, "Maxilla" },
        { "Mandible", 67328, "Mandible" },
        { "Tooth 31", 73472, "Tooth 31" },
    };
    GeometryObject* scan = Add(0x2000, L"Scan");
    Add(kTooth11, L"Tooth 11");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.choice);
        // The redo at the end of a pass leaves the new code in place, so each pass starts by
        // putting code and name back and refreshing the lists.
        scan->SetType(0x2000);
        scan->SetNameValue(L"Scan");
        Show();
        QListWidget* upper = m_tab->GetMaxillaList();
        const int at = RowOf(upper, QStringLiteral("Scan"));
        ClickRow(upper, at);
        const int before = Undos();
        m_dialogs.beforeAccept = [&row](QDialog* dialog) {
            auto* assign = qobject_cast<Zelk::Components::AssignToothDialog*>(dialog);
            ASSERT_NE(assign, nullptr);
            // Thirty-two teeth and the two jaws.
            EXPECT_EQ(assign->GetComboBox()->count(), 34);
            assign->GetComboBox()->setCurrentText(QLatin1String(row.choice));
            assign->GetApplyButton()->click();
        };
        UseMenu(upper, at, QStringLiteral("Assign object as tooth"));
        EXPECT_EQ(scan->GetType(), row.code);
        EXPECT_EQ(scan->GetObjectParameters().name, QString::fromLatin1(row.name).toStdWString());
        // Code and name change in one step, so one undo has to restore them both.
        EXPECT_EQ(Undos(), before + 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(scan->GetType(), 0x2000);
        EXPECT_EQ(scan->GetObjectParameters().name, L"Scan");
        HistoryManager::Instance().Redo();
        EXPECT_EQ(scan->GetType(), row.code);
    }

    // A code another object holds is refused; Cancel changes nothing.
    scan->SetType(0x2000);
    scan->SetNameValue(L"Scan");
    Show();
    QListWidget* upper = m_tab->GetMaxillaList();
    const int at = RowOf(upper, QStringLiteral("Scan"));
    ClickRow(upper, at);
    const int before = Undos();
    // Applying a code that is taken and cancelling have the same outcome for the scene, so one
    // step count holds for both passes.
    for (const bool apply : { true, false }) {
        SCOPED_TRACE(apply);
        m_dialogs.beforeAccept = [apply](QDialog* dialog) {
            auto* assign = qobject_cast<Zelk::Components::AssignToothDialog*>(dialog);
            ASSERT_NE(assign, nullptr);
            assign->GetComboBox()->setCurrentText(QStringLiteral("Tooth 11"));
            (apply ? assign->GetApplyButton() : assign->GetCancelButton())->click();
        };
        UseMenu(upper, at, QStringLiteral("Assign object as tooth"));
        EXPECT_EQ(scan->GetType(), 0x2000);
        EXPECT_EQ(scan->GetObjectParameters().name, L"Scan");
        EXPECT_EQ(Undos(), before);
    }
    // One warning for the two passes: applying raised it, cancelling did not.
    EXPECT_EQ(m_dialogs.warnings, QStringList({ "Assign object as tooth / Tooth 11 is already in the scene." }));
}

// A flat sheet of nx by ny unit quads in the plane z = 0, two triangles each, from x0.
std::vector<ImplantJobs::Point> Sheet(int nx, int ny, float x0)
{
    // The result holds three corners per triangle, so Sheet(10, 5, x0) has 50 quads, 100 triangles
    // and 300 points.
    std::vector<ImplantJobs::Point> t;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const ImplantJobs::Point a(x0 + i, float(j), 0), b(x0 + i + 1, float(j), 0);
            const ImplantJobs::Point c(x0 + i + 1, float(j + 1), 0), d(x0 + i, float(j + 1), 0);
            // Both halves share the diagonal from a to c and run the same way round, so all faces
            // look towards +z.
            t.insert(t.end(), { a, b, c, a, c, d });
        }
    return t;
}

TEST_F(Objects3DTabWidgetTest, RemoveSmallObjectsAndTheOptimisationDialog)
{
    // 100 * 100 quads make 20000 triangles, and the fragment's 50 quads add 100. It starts at x =
    // 500, far from the sheet's edge at 100, so the two pieces share no vertex.
    std::vector<ImplantJobs::Point> triangles = Sheet(100, 100, 0.0f);
    const std::vector<ImplantJobs::Point> fragment = Sheet(10, 5, 500.0f);
    triangles.insert(triangles.end(), fragment.begin(), fragment.end());
    GeometryObject* scan = ImplantJobs::MakeObject(*Scene(), triangles);
    scan->SetType(0x2000);
    scan->SetNameValue(L"Scan");
    ASSERT_EQ(scan->GetFaceCount(), 20100u);
    Show();
    ClickRow(m_tab->GetMaxillaList(), 0);
    const int before = Undos();

    // Cancel on either dialog changes nothing; OK hands over what the boxes hold.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* options = qobject_cast<Zelk::Components::OptimizeDialog*>(dialog);
        ASSERT_NE(options, nullptr);
        // The defaults are read while the dialog is open and then dropped by its Cancel button,
        // which must leave the object as it is.
        EXPECT_EQ(options->GetFaceThreshold(), 20000);
        EXPECT_EQ(options->GetFaceThresholdBox()->singleStep(), 1000);
        EXPECT_EQ(options->GetMinAngle(), 7.0f);
        EXPECT_EQ(options->GetMinTriangleEdge(), 0.15f);
        options->GetButtons()->button(QDialogButtonBox::Cancel)->click();
    };
    m_tab->GetAction("Optimization")->trigger();
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(input->intValue(), 20000);
        input->reject();
    };
    m_tab->GetAction("Remove small objects")->trigger();
    // The same object, not just one like it: a command that rebuilt the mesh after a cancel would
    // show here.
    EXPECT_EQ(ItemsOf(*Scene()).GetSelectedGeometryObject(), scan);
    EXPECT_EQ(Undos(), before);

    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        // With a limit of 1000 the fragment's 100 faces fall below it and the sheet's 20000 stay.
        input->setIntValue(1000);
        input->accept();
    };
    m_tab->GetAction("Remove small objects")->trigger();
    // The cleaned mesh is a new object that takes over code and name. The old one is held for the
    // undo, which is why its pointer can still be compared afterwards.
    const GeometryObject* kept = ItemsOf(*Scene()).GetGeometryObjectOfType(0x2000);
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(kept, scan);
    EXPECT_EQ(kept->GetFaceCount(), 20000u);
    EXPECT_EQ(kept->GetObjectParameters().name, L"Scan");
    EXPECT_EQ(Undos(), before + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(0x2000), scan);
}

TEST_F(Objects3DTabWidgetTest, SmoothFacesAbovePlaneFlattensOnlyCoplanarLargeFaces)
{
    using ImplantJobs::Point;
    // Two 8 mm^2 triangles in z = 0 sharing an edge, and a third over the far edge tilted by 8.2
    // degrees.
    const float tilt = 8.2f * 3.14159265f / 180.0f;
    const Point a(0, 0, 0), b(4, 0, 0), c(4, 4, 0), d(0, 4, 0);
    // The tip lies 4 away from the edge between b and c, so this triangle also has an area of 4 *
    // 4 / 2 = 8. Size cannot set it apart from the others; only its angle can.
    const Point e(4 + 4 * std::cos(tilt), 2, 4 * std::sin(tilt));
    // The first two triangles meet along b to d, the third hangs on b to c. All three are wound
    // the same way, so a reversed face cannot pass for a steep angle.
    GeometryObject* plate = ImplantJobs::MakeObject(*Scene(), { a, b, d, b, c, d, b, e, c });
    plate->SetType(0x2000);
    plate->SetNameValue(L"Plate");
    Show();
    ClickRow(m_tab->GetMaxillaList(), 0);
    m_tab->GetAction("Smooth faces above plane")->trigger();
    ASSERT_EQ(plate->GetFaceCount(), 3u);
    // Counts the faces that lost the Smooth flag: the two lying in one plane.
    int flat = 0;
    for (unsigned f = 0; f < 3; ++f)
        flat += (plate->GetFaces()[f].flags & Zelk::Geometry::RenderableFace::Smooth) ? 0 : 1;
    EXPECT_EQ(flat, 2);
    EXPECT_TRUE(plate->HaveSmoothFaces()) << "the tilted face stays smooth";
}

TEST_F(Objects3DTabWidgetTest, NerveDiameterAndFirstContact)
{
    GeometryObject* nerve = Add(0x2000, L"Nerve");
    nerve->SetNerve(true);
    // The line runs along the x axis, so a vertex's distance from the nerve is simply the length
    // of its y and z.
    nerve->GetNervePoints() = { Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(20, 0, 0) };
    // The mesh is made from the points, so they have to be set first.
    nerve->CreateNerveMesh();
    GeometryObject* plain = Add(0x2100, L"Block", 10.0f);
    Show();
    QListWidget* upper = m_tab->GetMaxillaList();
    double shown = 0.0;
    m_dialogs.beforeAccept = [&shown](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        shown = input->doubleValue();
        // The dialog works in diameters while the tube is kept by a radius of 1.5, so it opens on
        // 3. Accepting that same 3 still records a step.
        input->setDoubleValue(3.0);
        input->accept();
    };
    ClickRow(upper, RowOf(upper, QStringLiteral("Nerve")));
    int before = Undos();
    m_tab->GetAction("Set nerve diameter")->trigger();
    EXPECT_DOUBLE_EQ(shown, 2.0 * 1.5) << "what the default tube measures across";
    EXPECT_EQ(Undos(), before + 1);
    float across = 0.0f;
    // The rings' corners lie on the tube's circle about the x axis.
    for (unsigned v = 0; v < nerve->GetVertexCount(); ++v) {
        const auto& p = nerve->GetVertices()[v].position;
        // Twice the largest distance from the axis is the diameter of the mesh itself, measured
        // without asking the object for its setting.
        across = std::max(across, 2.0f * std::hypot(p.y, p.z));
    }
    EXPECT_NEAR(across, 3.0f, 0.01f);

    // Not a nerve: the object stays as it was.
    ClickRow(upper, RowOf(upper, QStringLiteral("Block")));
    const unsigned faces = plain->GetFaceCount();
    before = Undos();
    // The handler above is still installed and would accept a dialog, so it is the command that
    // has to leave an ordinary object alone.
    m_tab->GetAction("Set nerve diameter")->trigger();
    EXPECT_EQ(plain->GetFaceCount(), faces);
    EXPECT_EQ(Undos(), before);

    // One jaw alone never moves.
    GeometryObject* lower = Add(kLowerJaw, L"Mandible");
    Show();
    // With no other jaw to meet there is no contact to move to, so the pose stays and no step is
    // recorded.
    const Zelk::Math::Matrix pose = lower->GetMatrix();
    m_tab->GetAction("Move object up to first contact")->trigger();
    EXPECT_EQ(lower->GetMatrix(), pose);
    EXPECT_EQ(Undos(), 0);
}

// The intraoral tools have no control; they are reached by name. An open sphere is picked three
// times round its hole, the first two points change places, and the closed copy joins the scene.
TEST_F(Objects3DTabWidgetTest, IntraoralToolsPickSwapAndCloseInOneStepEach)
{
    const QString source = ZelkTest::DataDir() + QStringLiteral("/meshes/sphereWithHole.stl");
    // The mesh has to be open for this test, since the closing tool works on the rim of its hole.
    ASSERT_TRUE(Zelk::Geometry::ImportGeometryObjects(*Scene(), source.toStdWString(),
        Zelk::Geometry::Importers::ImportOptions(), nullptr, -1, std::wstring(), nullptr, false));
    Show();
    ClickRow(m_tab->GetMandibleList(), 0);
    // The selection gives the type and the type gives the pointer used from here on. With nothing
    // selected it is null and the assertion below ends the test.
    GeometryObject* open = ItemsOf(*Scene()).GetSelectedGeometryObject()
        ? ItemsOf(*Scene()).GetGeometryObjectOfType(ItemsOf(*Scene()).GetSelectedGeometryObject()->GetType())
        : nullptr;
    ASSERT_NE(open, nullptr);
    const unsigned faces = open->GetFaceCount();
    const auto invoke = [this](const char* slot) {
        // invokeMethod returns false for a name that is no slot of the tab, so a renamed slot
        // fails here and does not pass as a command without effect.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_tab.get(), slot));
    };

    // Creating before three points are picked adds nothing.
    const int start = Undos();
    invoke("IntraoralCreateButtonTriggered");
    EXPECT_EQ(ItemsOf(*Scene()).GetObjects().size(), 1u);
    EXPECT_EQ(Undos(), start);

    invoke("IntraoralSetPointsButtonTriggered");
    EXPECT_EQ(PickingOf(*Scene()).GetPickTool(), Zelk::Geometry::PickTool::IntraoralSetPoints);
    // Switching the pick tool is a step of its own, before any point is picked.
    EXPECT_EQ(Undos(), start + 1);
    // The view's picks: faces on the hole's rim (their edges without a second face), at three
    // corners of the rim far apart.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<unsigned>> edges;
    for (unsigned f = 0; f < open->GetFaceCount(); ++f)
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t a = open->GetFaces()[f].indices[k], b = open->GetFaces()[f].indices[(k + 1) % 3];
            // The smaller index goes first in the key, so the two faces that run along an edge in
            // opposite directions meet under one key.
            edges[std::minmax(a, b)].push_back(f);
        }
    std::vector<std::pair<unsigned, Zelk::Math::Point>> rim;
    // An edge with a single face lies on the rim. Its face and one of its end points are kept
    // together, as a pick needs both.
    for (const auto& [edge, faces] : edges)
        if (faces.size() == 1)
            rim.emplace_back(faces[0], open->GetVertices()[edge.first].position);
    ASSERT_GE(rim.size(), 3u);
    const auto distance = [](const Zelk::Math::Point& a, const Zelk::Math::Point& b) {
        const Zelk::Math::Point d = a - b;
        // The squared length is enough, as distances are only compared with each other.
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };
    // Begins with any rim point and twice adds the one whose nearest chosen corner is farthest
    // away. That spreads the three round the hole; three neighbours would barely describe it.
    std::vector<std::pair<unsigned, Zelk::Math::Point>> corners { rim.front() };
    while (corners.size() < 3) {
        auto farthest = rim.front();
        // Below any possible distance, so the first candidate is taken in any case.
        float best = -1.0f;
        for (const auto& candidate : rim) {
            float nearest = std::numeric_limits<float>::max();
            for (const auto& corner : corners)
                nearest = std::min(nearest, distance(candidate.second, corner.second));
            if (nearest > best) {
                best = nearest;
                farthest = candidate;
            }
        }
        corners.push_back(farthest);
    }
    std::vector<unsigned> picked;
    for (const auto& [face, position] : corners) {
        // A pick names its object by type and its face by index besides the position. Without
        // those two the scene could not tell which face was meant.
        Zelk::Math::GeometryObjectPoint point(position.x, position.y, position.z);
        point.objectType = open->GetType();
        point.elementIndex = static_cast<int>(face);
        ASSERT_TRUE(Zelk::Geometry::GeometryMeasurements::AddMeasurementPoint(*Scene(), point));
        picked.push_back(face);
    }
    // The order of picking is kept, and the swap below depends on it.
    EXPECT_EQ(open->GetIntraoralSetFaces(), picked);
    EXPECT_EQ(ItemsOf(*Scene()).GetSelectedObjectPointCount(), 3);

    const int beforeSwap = Undos();
    invoke("IntraoralInversePointsButtonTriggered");
    EXPECT_EQ(open->GetIntraoralSetFaces(), std::vector<unsigned>({ picked[1], picked[0], picked[2] }));
    EXPECT_EQ(Undos(), beforeSwap + 1);

    invoke("IntraoralCreateButtonTriggered");
    ASSERT_EQ(ItemsOf(*Scene()).GetObjects().size(), 2u);
    // Two steps since beforeSwap: the swap and the creation.
    EXPECT_EQ(Undos(), beforeSwap + 2);
    GeometryObject* closed = nullptr;
    // The result is recognised as the item that is not the source, so the count of two asserted
    // above matters.
    for (Zelk::Geometry::Moveable* item : ItemsOf(*Scene()).GetObjects())
        if (item != open)
            closed = dynamic_cast<GeometryObject*>(item);
    ASSERT_NE(closed, nullptr);
    // The added faces fill the hole. The source keeps its own count, and the copy starts without
    // picked faces.
    EXPECT_GT(closed->GetFaceCount(), faces);
    EXPECT_TRUE(closed->GetIntraoralSetFaces().empty());
    EXPECT_EQ(open->GetFaceCount(), faces);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetObjects().size(), 1u);
}

TEST_F(Objects3DTabWidgetTest, BestOcclusionDialogCountsItsGrid)
{
    GeometryObject* a = Add(kTooth31, L"Tooth 31");
    Add(kLowerJaw, L"Mandible");
    // Codes from 0x20000 up belong to another model, and this one is left out of the dialog's
    // list.
    Add(0x20000 + 0x100, L"Other model");
    Add(kTooth11, L"Tooth 11");
    a->GetMoveableParameters().visible = true;
    // Only the two lower objects are visible when the group is made.
    ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth11)->GetMoveableParameters().visible = false;
    // Hidden for the making of the group, so only tooth 31 and the mandible go into it.
    ItemsOf(*Scene()).GetGeometryObjectOfType(0x20100)->GetMoveableParameters().visible = false;
    ASSERT_TRUE(ItemsOf(*Scene()).CreateGroup(false, true));
    dynamic_cast<GeometryGroup*>(ItemsOf(*Scene()).GetGroups().back())->GetGroupParameters().name = L"Lower";
    Show();

    Zelk::Components::FindBestOcclustionWidget dialog(nullptr);
    EXPECT_FALSE(dialog.GetCalculateButton()->isEnabled()) << "no object yet";
    dialog.SetObjects(Scene());
    QStringList listed;
    for (int i = 0; i < dialog.GetObjectsComboBox()->count(); ++i)
        listed << dialog.GetObjectsComboBox()->itemText(i);
    // The group stands for its two members, which are not listed themselves. Tooth 11 is listed
    // although it is hidden.
    EXPECT_EQ(listed, QStringList({ "Lower", "Tooth 11" }));
    // 256 is 16 shifts times 16 turns, as the next click shows by leaving 16.
    EXPECT_EQ(dialog.GetStepsLabel()->text(), QStringLiteral("Required calculation steps: 256 "));
    EXPECT_TRUE(dialog.GetCalculateButton()->isEnabled());
    Zelk::Geometry::BestOcclusionParameters p = dialog.GetParameters();
    EXPECT_TRUE(p.targetIsGroup);
    EXPECT_EQ(p.translationStep, 1.0f);
    EXPECT_EQ(p.rotationStep, 2.0f);

    dialog.GetUseTranslationCheckBox()->click();
    EXPECT_EQ(dialog.GetStepCount(), 16);
    // With both kinds of movement off the count is 0 and not 1, so there is nothing to calculate
    // and the button closes.
    dialog.GetUseRotationCheckBox()->click();
    EXPECT_EQ(dialog.GetStepsLabel()->text(), QStringLiteral("Required calculation steps: 0 "));
    EXPECT_FALSE(dialog.GetCalculateButton()->isEnabled());

    dialog.SetObjects(nullptr);
    EXPECT_EQ(dialog.GetObjectsComboBox()->count(), 0);
    // Without objects the parameters name no target: id 0 and not a group, although the last
    // target was one.
    p = dialog.GetParameters();
    EXPECT_EQ(p.targetId, 0);
    EXPECT_FALSE(p.targetIsGroup);
}


TEST_F(Objects3DTabWidgetTest, UnattachAttachmentsBringsTheToothBackInOneStep)
{
    GeometryObject* tooth = Add(kTooth11, L"Tooth 11");
    GeometryObject* attachment = Add(kAttachment11, L"Attachment 11");
    // The scene is put by hand into the state a merge leaves: the tooth knows its attachment, both
    // sources are hidden and marked as replaced, and the merged object carries the tooth's code
    // plus 1.
    tooth->GetObjectParameters().attachments = { attachment };
    for (GeometryObject* source : { tooth, attachment }) {
        source->GetMoveableParameters().visible = false;
        source->SetReplacedByMerge(true);
    }
    GeometryObject* merged = Add(kTooth11 + 1, L"Tooth 11 + attachments");
    merged->SetMergedWithAttachments(true);
    struct Yes final : Zelk::Geometry::GeometryConfirmation {
        int asked = 0;
        // Agrees to whatever is asked and counts the questions.
        bool Confirm(const std::wstring&, const std::wstring&) override { return ++asked > 0; }
    } yes;
    // The scene is given a pointer to a local object, so it has to be taken back before the test
    // returns.
    ItemsOf(*Scene()).SetConfirmation(&yes);
    Show();
    ClickRow(m_tab->GetMaxillaList(), RowOf(m_tab->GetMaxillaList(), QStringLiteral("Tooth 11 + attachments")));
    const int before = Undos();
    m_tab->GetAction("Unattach attachments")->trigger();
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth11 + 1), nullptr);
    for (GeometryObject* source : { tooth, attachment }) {
        // Both sources come back together; showing them without clearing the replaced mark would
        // leave them half restored.
        EXPECT_TRUE(source->IsVisible());
        EXPECT_FALSE(source->IsReplacedByMerge());
    }
    EXPECT_EQ(Undos(), before + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(kTooth11 + 1), merged);
    EXPECT_FALSE(tooth->IsVisible());
    EXPECT_TRUE(tooth->IsReplacedByMerge());
    // One question in all: undoing the command must not ask again.
    EXPECT_EQ(yes.asked, 1);
    ItemsOf(*Scene()).SetConfirmation(nullptr);
}


TEST(HowAddNewModelDialogTest, EachButtonEndsWithItsCode)
{
    using Zelk::Components::HowAddNewModelDialog;
    for (const bool merge : { false, true }) {
        HowAddNewModelDialog dialog(nullptr);
        // Equal smallest and largest sizes make the dialog fixed.
        EXPECT_EQ(dialog.minimumSize(), QSize(300, 150));
        EXPECT_EQ(dialog.maximumSize(), QSize(300, 150));
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        (merge ? dialog.GetMergeButton() : dialog.GetAddOnlyButton())->click();
        // The codes lie apart from QDialog's own 0 and 1, so a caller can tell the two buttons
        // from a plain close.
        EXPECT_EQ(dialog.result(), merge ? 9999 : 9998);
        EXPECT_FALSE(dialog.isVisible());
    }
}


// What a tool prints for a file; empty when it did not run.
QString ToolReport(const QString& tool, const QStringList& arguments)
{
    // Looks through the PATH. A tool that is absent, takes longer than a minute or ends with an
    // error code gives an empty report, which callers test for before reading numbers from it.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Gives the pattern's first group. Without a match the string is empty and toInt() turns it into
// 0, so a missing figure fails the comparison with a real count.
QString Captured(const QString& text, const QString& pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

// admesh's size block: the six extremes of the file.
QString AdmeshBox(const QString& report)
{
    // Each kept line holds the smallest and largest value of one axis. Runs of blanks are
    // squeezed, so two reports can be compared as text.
    QStringList box;
    for (const QString& line : report.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Min ")))
            box << line.simplified();
    return box.join(QLatin1Char(';'));
}

TEST_F(Objects3DTabWidgetTest, ExportWritesAnStlAndAPlyThatOtherToolsRead)
{
    const struct {
        const char* file;
        int facets;
    } rows[] = {
        { "/usr/share/assimp/models/STL/Wuson.stl", 3732 },
        { "/usr/share/assimp/models/STL/3DSMaxExport.STL", 2000 },
    };
    ZelkTest::TempDir folder;
    ASSERT_TRUE(folder.IsValid());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString source = QLatin1String(row.file);
        ASSERT_TRUE(QFile::exists(source)) << "run scripts/install-deps.sh";
        // Each pass needs the scene to itself, as the list is expected to hold one row.
        ItemsOf(*Scene()).Clear();
        ASSERT_TRUE(Zelk::Geometry::ImportGeometryObjects(*Scene(), source.toStdWString(),
            Zelk::Geometry::Importers::ImportOptions(), nullptr, -1, std::wstring(), nullptr, false));
        Show();
        // A new code of its own puts the object in the second list.
        QListWidget* list = m_tab->GetMandibleList();
        ASSERT_EQ(list->count(), 1);
        ClickRow(list, 0);
        ASSERT_NE(ItemsOf(*Scene()).GetSelectedGeometryObject(), nullptr);
        const QString target = QDir(folder.Path()).filePath(QFileInfo(source).baseName() + QStringLiteral(".stl"));
        // The answer to the save dialog has to be in place before the menu entry runs, since the
        // command asks at once.
        m_dialogs.nextSaveFile = target;
        UseMenu(list, 0, QStringLiteral("Export object"));
        ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();

        // The same tool measures the source and the exported file, so the sizes are compared as it
        // prints them and its rounding cancels out.
        const QString theirs = ToolReport(QStringLiteral("admesh"), { source });
        const QString ours = ToolReport(QStringLiteral("admesh"), { target });
        ASSERT_FALSE(ours.isEmpty()) << "admesh is installed by scripts/install-deps.sh";
        EXPECT_EQ(Captured(ours, QStringLiteral("Number of facets\\s*:\\s*(\\d+)")).toInt(), row.facets);
        EXPECT_EQ(AdmeshBox(ours), AdmeshBox(theirs));

        // The export writes a PLY beside the STL under the same base name, though only the STL's
        // name was chosen.
        const QString ply = QDir(folder.Path()).filePath(QFileInfo(source).baseName() + QStringLiteral(".ply"));
        QFile header(ply);
        ASSERT_TRUE(header.open(QIODevice::ReadOnly));
        // The element counts stand in the PLY's text header, and its first 1024 bytes are enough
        // to find them.
        const QString head = QString::fromLatin1(header.read(1024));
        const QString info = ToolReport(QStringLiteral("assimp"), { QStringLiteral("info"), ply });
        ASSERT_FALSE(info.isEmpty()) << "assimp-utils is installed by scripts/install-deps.sh";
        // What another reader finds in the file has to agree with what the header promises, so a
        // body that is too short or badly laid out shows.
        EXPECT_EQ(Captured(info, QStringLiteral("Vertices:\\s*(\\d+)")),
            Captured(head, QStringLiteral("element vertex (\\d+)")));
        EXPECT_EQ(Captured(info, QStringLiteral("Faces:\\s*(\\d+)")),
            Captured(head, QStringLiteral("element face (\\d+)")));
    }
}

TEST_F(Objects3DTabWidgetTest, GroupExportAndFailedWrites)
{
    Add(kTooth31, L"Tooth 31", 0.0f);
    Add(kLowerJaw, L"Mandible", 4.0f);
    GeometryObject* hidden = Add(kTooth11, L"Tooth 11", 8.0f);
    Add(kUpperJaw, L"Maxilla", 12.0f);
    hidden->GetMoveableParameters().visible = false;
    ItemsOf(*Scene()).GetGeometryObjectOfType(kUpperJaw)->GetMoveableParameters().visible = false;
    // The upper jaw is hidden just while the group is made and shown again afterwards: visible,
    // but no member. The tooth stays hidden throughout.
    ASSERT_TRUE(ItemsOf(*Scene()).CreateGroup(false, true));
    ItemsOf(*Scene()).GetGeometryObjectOfType(kUpperJaw)->GetMoveableParameters().visible = true;
    // A colon cannot stand in file names on some systems, so the group's name is not usable there
    // as it is.
    dynamic_cast<GeometryGroup*>(ItemsOf(*Scene()).GetGroups().back())->GetGroupParameters().name = L"Lower: jaw";
    Show();
    QListWidget* lower = m_tab->GetMandibleList();
    ClickRow(lower, RowOf(lower, QStringLiteral("Lower: jaw")));
    ASSERT_FALSE(ParametersOf(*Scene()).GetParameters().selectionIsObject);

    ZelkTest::TempDir folder;
    ASSERT_TRUE(folder.IsValid());
    const QString target = QDir(folder.Path()).filePath(QStringLiteral("group.stl"));
    m_dialogs.nextSaveFile = target;
    m_tab->GetAction("Export object")->trigger();
    const QString report = ToolReport(QStringLiteral("admesh"), { target });
    // The group's two boxes and the visible upper jaw; the hidden tooth stays out.
    EXPECT_EQ(Captured(report, QStringLiteral("Number of facets\\s*:\\s*(\\d+)")).toInt(), 36);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());

    // A PLY that cannot be written is an error too, though the STL went through.
    GeometryObject* jaw = ItemsOf(*Scene()).GetGeometryObjectOfType(kUpperJaw);
    QListWidget* upper = m_tab->GetMaxillaList();
    ClickRow(upper, RowOf(upper, QString::fromStdWString(jaw->GetDisplayName())));
    // A folder takes the name the PLY would get, so that file cannot be opened for writing while
    // blocked.stl still can.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("blocked.ply")));
    m_dialogs.nextSaveFile = QDir(folder.Path()).filePath(QStringLiteral("blocked.stl"));
    m_tab->GetAction("Export object")->trigger();
    EXPECT_EQ(m_dialogs.criticals, QStringList({ "Export error / Error during file export" }));

    // A folder that takes no file: the STL fails, and the file that was there stays.
    const QString locked = QDir(folder.Path()).filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    // The folder is locked as long as this object lives, so it has to stay in scope until the last
    // check. Where locking has no effect the rest of the test is skipped.
    ZelkTest::LockedFolder guard(locked);
    if (!guard.IsLocked())
        GTEST_SKIP() << "no way to lock a folder here";
    // The earlier error is dropped, so the list below has to come from this export alone.
    m_dialogs.criticals.clear();
    m_dialogs.nextSaveFile = QDir(locked).filePath(QStringLiteral("jaw.stl"));
    m_tab->GetAction("Export object")->trigger();
    EXPECT_EQ(m_dialogs.criticals, QStringList({ "Export error / Error during file export" }));
    EXPECT_FALSE(QFile::exists(QDir(locked).filePath(QStringLiteral("jaw.stl"))));
}

TEST_F(Objects3DTabWidgetTest, UploadNamesCarryTheWorkstationAndTheTime)
{
    const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
    // The time is a parameter, so the name can be checked in full. Hours, minutes and seconds get
    // two digits each: 14, 7 and 9 become 140709.
    const QString path = Objects3DTabWidget::MakeUploadPath(QStringLiteral("Upper jaw"), when);
    const QString folder = QDir::toNativeSeparators(QString::fromStdWString(
        Zelk::ApplicationSettings::ApplicationSettings::Instance().GetUploadDirectory()));
    ASSERT_TRUE(path.startsWith(folder));
    // The identifier goes through the same conversion as an export name, which is expected to
    // leave no slash in it; one would point into another folder.
    const QString identifier = QString::fromStdWString(Zelk::Geometry::MakeExportFileName(
        QString::fromStdString(Zelk::ApplicationSettings::GetInstallationIdentifier()).toStdWString()));
    EXPECT_EQ(path.mid(folder.size()), identifier + QStringLiteral("_20240305_140709_Upper_jaw.stl"));
    EXPECT_FALSE(identifier.contains(QLatin1Char('/')));

    // Confirmed, the object lands in the upload folder under such a name; declined, nothing is written.
    UseUploadingTab();
    Add(0x2000, L"Splint");
    Show();
    QAction* upload = m_tab->GetAction("Upload object");
    ASSERT_NE(upload, nullptr);
    ClickRow(m_tab->GetMaxillaList(), 0);
    // The real commands use the current time, so only the number of digits can be checked. The
    // identifier is escaped because it may hold characters with a meaning in patterns.
    const QRegularExpression name(QRegularExpression::escape(identifier) + QStringLiteral("_\\d{8}_\\d{6}_Splint\\.stl"));
    // Declining comes first, while the folder has no files; in the other order the confirmed file
    // would still be there.
    for (const bool confirm : { false, true }) {
        SCOPED_TRACE(confirm);
        m_dialogs.nextYes = confirm;
        upload->trigger();
        const QStringList files = QDir(folder).entryList(QDir::Files);
        EXPECT_EQ(files.size(), confirm ? 1 : 0);
        for (const QString& file : files)
            EXPECT_TRUE(name.match(file).hasMatch()) << file.toStdString();
    }
    // Only the confirmed upload reports back to the user.
    EXPECT_EQ(m_dialogs.informations.size(), 1);
    // Removed, so that a later count of files in this shared folder starts from nothing.
    QDir(folder).removeRecursively();
}

TEST_F(Objects3DTabWidgetTest, UploadWithScanBodiesPlacesThemInTheSceneBeforeTheObject)
{
    UseUploadingTab();
    // The helper below expects exactly one file, so anything an earlier run left has to go.
    QDir(UploadFolder()).removeRecursively();
    GeometryObject* splint = Add(0x2000, L"Splint");
    Zelk::Math::Matrix pose;
    pose.Translate(0.0f, 0.0f, 5.0f);
    // The qualified call runs Moveable's own SetMatrix, whatever GeometryObject declares under
    // that name.
    splint->Zelk::Geometry::Moveable::SetMatrix(pose);
    Show();
    ClickRow(m_tab->GetMaxillaList(), 0);
    QAction* withScanBodies = m_tab->GetAction("Upload object with scan bodies");
    ASSERT_NE(withScanBodies, nullptr);
    // The one file the upload folder holds, taken out of it.
    const auto takeUpload = [] {
        QDir folder(UploadFolder());
        const QStringList files = folder.entryList(QDir::Files);
        EXPECT_EQ(files.size(), 1);
        if (files.size() != 1)
            return std::vector<Zelk::Math::Point>();
        const std::vector<Zelk::Math::Point> corners = ZelkTest::ReadStlCorners(folder.filePath(files[0]));
        folder.remove(files[0]);
        return corners;
    };

    // The plain upload is the reference for the object's part; no implant leaves it alone.
    m_dialogs.nextYes = true;
    m_tab->GetAction("Upload object")->trigger();
    const std::vector<Zelk::Math::Point> plain = takeUpload();
    ASSERT_EQ(plain.size(), 36u);
    // Local z plus the pose's 5: the file holds the object where it stands in the scene.
    EXPECT_FLOAT_EQ(plain[0].z, splint->GetVertices()[ImplantFixtures::kBoxFaces[0][0]].position.z + 5.0f);
    // A question would now be answered with no and stop the upload, so the file found afterwards
    // shows that none was asked.
    m_dialogs.nextYes = false; // no question is asked
    withScanBodies->trigger();
    EXPECT_EQ(takeUpload(), plain);

    // One visible implant with a scan body raised by 2 and turned a quarter about its axis; a
    // hidden one with a scan body and a visible one without give nothing.
    const std::string unitBox = ImplantFixtures::BoxMeshFile(Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(1, 1, 1));
    const auto addImplant = [&](float x, bool visible, bool scanBody) {
        Zelk::Implants::Implant* implant = ImplantFixtures::AddImplant(*Scene(), x, 0.0f);
        implant->GetMoveableParameters().visible = visible;
        if (scanBody) {
            // The scan body is the definition's layer 11. Its offset lifts it along the implant's
            // axis and its angle turns it about that axis.
            Zelk::Implants::ImplantLayer* layer = implant->GetDefinition()->GetLayer(11);
            layer->SetMeshData(unitBox);
            layer->offset = 2.0;
            layer->rotationAngle = 90.0;
        }
    };
    addImplant(-20.0f, false, true);
    addImplant(10.0f, true, true);
    addImplant(30.0f, true, false);
    // Taken after the implants are added, so the checks at the end show what the upload itself
    // leaves behind.
    const int undos = Undos();
    const std::size_t objects = ItemsOf(*Scene()).GetObjects().size();
    withScanBodies->trigger();
    const std::vector<Zelk::Math::Point> combined = takeUpload();
    // Two boxes of 36 corners: the scan body of the one implant that counts, then the object.
    ASSERT_EQ(combined.size(), 72u);
    // Upright again, the corner (a, b, c) stands at (10 + c, 2 + b, -a); the file mirrors x.
    for (std::size_t i = 0; i < 36; ++i) {
        SCOPED_TRACE(i);
        // Corner i belongs to triangle i / 3 and is its corner i % 3. As an example, (1, 1, 0) is
        // expected in the file at (-10, 3, -1).
        const Zelk::Math::Point corner = ImplantFixtures::BoxCorner(
            Zelk::Math::Point(0, 0, 0), Zelk::Math::Point(1, 1, 1), ImplantFixtures::kBoxFaces[i / 3][i % 3]);
        EXPECT_NEAR(combined[i].x, -(10.0f + corner.z), 1e-5);
        EXPECT_NEAR(combined[i].y, 2.0f + corner.y, 1e-5);
        EXPECT_NEAR(combined[i].z, -corner.x, 1e-5);
    }
    // The second half equals the plain upload exactly, so the scan bodies only go in front and do
    // not disturb the object.
    EXPECT_EQ(std::vector<Zelk::Math::Point>(combined.begin() + 36, combined.end()), plain);
    // Three uploads reported success: the plain one and the two with scan bodies.
    EXPECT_EQ(m_dialogs.informations.size(), 3);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty());
    // The combined mesh is only written out: it is not added to the scene and records no step.
    EXPECT_EQ(Undos(), undos);
    EXPECT_EQ(ItemsOf(*Scene()).GetObjects().size(), objects);

    // A folder that takes no file shows the error box.
    QDir().mkpath(UploadFolder());
    ZelkTest::LockedFolder guard(UploadFolder());
    if (!guard.IsLocked())
        GTEST_SKIP() << "no way to lock a folder here";
    withScanBodies->trigger();
    EXPECT_EQ(m_dialogs.criticals, QStringList({ "Export error / Error during file export" }));
}


TEST_F(Objects3DTabWidgetTest, CreateGroupFromSelectedObjectsTakesOnlyThePickedPair)
{
    for (const bool named : { true, false }) {
        SCOPED_TRACE(named);
        ItemsOf(*Scene()).Clear();
        GeometryObject* a = Add(kTooth11, L"Tooth 11");
        GeometryObject* b = Add(kTooth21, L"Tooth 21", 4.0f);
        // Visible like the other two but not picked; a command that went by visibility would take
        // it in.
        GeometryObject* c = Add(kUpperJaw, L"Maxilla", 8.0f);
        // Picked together in a view.
        ASSERT_TRUE(ItemsOf(*Scene()).CreateTemporaryGroup(a, b));
        Show();
        // Without a queued answer nobody types a name. The group is made all the same, with an
        // empty one.
        m_dialogs.textAnswers.clear();
        if (named)
            m_dialogs.textAnswers = { { true, QStringLiteral("Pair") } };
        m_tab->GetAction("Create group from selected objects")->trigger();
        EXPECT_EQ(m_dialogs.questions.last(), QStringLiteral("Group name / Enter new group name : "));
        // The new group becomes the selection, so it can be fetched from there.
        GeometryGroup* group = SelectedGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetName(), named ? L"Pair" : L"");
        EXPECT_EQ(a->GetGroupId(), group->GetId());
        EXPECT_EQ(b->GetGroupId(), group->GetId());
        EXPECT_FALSE(c->IsInGroup());
        for (GeometryObject* object : { a, b, c })
            EXPECT_TRUE(object->IsVisible());
        // The temporary pair was made before Show cleared the history, so the one step is the
        // grouping.
        EXPECT_EQ(Undos(), 1);
        HistoryManager::Instance().Undo();
        // Asks only that the object has left the new group, not that it is in no group at all.
        EXPECT_NE(a->GetGroupId(), group->GetId());
    }
}

// A binary STL of the triangles (three corners each) at path.
bool WriteStl(const QString& path, const std::vector<ImplantJobs::Point>& corners)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A binary STL is an 80-byte header, a 4-byte count and 50 bytes per triangle, so a box of 12
    // triangles takes 84 + 600 = 684 bytes. Numbers are copied in the machine's byte order, and
    // the format wants little-endian.
    QByteArray bytes(80, '\0');
    const quint32 count = static_cast<quint32>(corners.size() / 3);
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    // Stops at the last complete triangle, which agrees with the rounded-down count written above.
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        const float normal[3] = { 0, 0, 0 };
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        for (std::size_t k = 0; k < 3; ++k) {
            const float p[3] = { corners[t + k].x, corners[t + k].y, corners[t + k].z };
            bytes.append(reinterpret_cast<const char*>(p), 12);
        }
        // Each triangle ends with a 2-byte attribute field; without it the next one would be read
        // from the wrong place.
        bytes.append(2, '\0');
    }
    return file.write(bytes) == bytes.size();
}

// The signed volume of an object's mesh in its own coordinates: its sign tells the winding.
double SignedVolume(const GeometryObject& object)
{
    // Adds up the tetrahedra between the origin and each face, a . (b x c) / 6. For a closed mesh
    // the result does not depend on where the origin lies, and it turns negative if all faces are
    // wound inwards. Doubles keep the many small terms from losing digits.
    double volume = 0.0;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& face = object.GetFaces()[f];
        const auto& a = object.GetVertices()[face.indices[0]].position;
        const auto& b = object.GetVertices()[face.indices[1]].position;
        const auto& c = object.GetVertices()[face.indices[2]].position;
        volume += (double(a.x) * (double(b.y) * c.z - double(b.z) * c.y) - double(a.y) * (double(b.x) * c.z - double(b.z) * c.x)
                      + double(a.z) * (double(b.x) * c.y - double(b.y) * c.x))
            / 6.0;
    }
    return volume;
}

// The tab fixture with a small folder of tooth models in place of the built-in ones, so the
// expected shapes are known boxes.
class PhantomTeethTest : public Objects3DTabWidgetTest {
protected:
    void SetUp() override
    {
        Objects3DTabWidgetTest::SetUp();
        ASSERT_TRUE(m_models.IsValid());
        // Stand-ins for the stored models: boxes off the origin, so a mirror shows.
        const QDir folder(m_models.Path());
        // Files are named by tooth number, with 256 added for the lower jaw: tooth 31 is 287.stl.
        ASSERT_TRUE(WriteStl(folder.filePath(QStringLiteral("287.stl")),
            ImplantJobs::MakeBoxTriangles(ImplantJobs::Point(1, 2, 3), ImplantJobs::Point(4, 8, 12))));
        for (const char* name : { "11.stl", "16.stl" })
            ASSERT_TRUE(WriteStl(folder.filePath(QLatin1String(name)),
                ImplantJobs::MakeBoxTriangles(ImplantJobs::Point(2, 0, 0), ImplantJobs::Point(10, 6, 20))));
        ASSERT_TRUE(WriteStl(folder.filePath(QStringLiteral("cuboid.stl")),
            ImplantJobs::MakeBoxTriangles(ImplantJobs::Point(-2, -3, -4), ImplantJobs::Point(2, 3, 4))));
        // The folder is set with its closing slash, like the built-in path restored in TearDown.
        Objects3DTabWidget::SetPhantomModelFolder(m_models.Path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        // The setting is static and would outlive this test, pointing other tests at a folder that
        // is deleted with the fixture.
        Objects3DTabWidget::SetPhantomModelFolder(QStringLiteral(":/resources/phantom/"));
        Objects3DTabWidgetTest::TearDown();
    }
    Zelk::Brackets::ToothBracket* AddBracket(int toothIndex)
    {
        auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(Zelk::Geometry::BracketsOf(Scene()), toothIndex, 0);
        // The scene takes over the bracket on the next line, so the plain pointer is kept first.
        // It is good for as long as the scene holds that bracket.
        Zelk::Brackets::ToothBracket* held = bracket.get();
        AppliancesOf(*Scene()).SetToothBracket(toothIndex, std::move(bracket));
        return held;
    }
    // Chooses the tooth and the source in the dialog and accepts it.
    void Choose(const QString& tooth, Zelk::Components::PhantomToothDialog::Source source)
    {
        // Runs when the dialog opens, after Choose has returned, hence the captures by value.
        m_dialogs.beforeAccept = [tooth, source](QDialog* dialog) {
            auto* phantom = qobject_cast<Zelk::Components::PhantomToothDialog*>(dialog);
            ASSERT_NE(phantom, nullptr);
            // The tooth has to be chosen before the source, because it decides whether the
            // mirrored option can be clicked.
            phantom->GetToothComboBox()->setCurrentText(tooth);
            using Source = Zelk::Components::PhantomToothDialog::Source;
            (source == Source::Cuboid ? phantom->GetCuboidButton()
                    : source == Source::Mirrored ? phantom->GetMirroredButton() : phantom->GetPhantomButton())
                ->click();
            phantom->GetAcceptButton()->click();
        };
    }

    ZelkTest::TempDir m_models;
};

TEST_F(PhantomTeethTest, MirroredOptionFollowsTheOtherSidesTooth)
{
    // The only tooth in the scene, so mirroring can only be offered for tooth 12 on the other
    // side.
    Add(22 << 8, L"Tooth 22");
    Show();
    Zelk::Components::PhantomToothDialog dialog(*Scene(), nullptr);
    EXPECT_EQ(dialog.GetToothComboBox()->count(), 32);
    EXPECT_EQ(dialog.GetToothComboBox()->currentText(), QStringLiteral("Tooth 11"));
    EXPECT_FALSE(dialog.GetMirroredButton()->isEnabled()) << "no tooth 21";
    dialog.GetToothComboBox()->setCurrentText(QStringLiteral("Tooth 12"));
    EXPECT_TRUE(dialog.GetMirroredButton()->isEnabled());
    // Chosen on purpose before the tooth changes: tooth 13 has no partner, so the dialog has to
    // fall back to the stored model and not keep a closed option.
    dialog.GetMirroredButton()->click();
    dialog.GetToothComboBox()->setCurrentText(QStringLiteral("Tooth 13"));
    EXPECT_FALSE(dialog.GetMirroredButton()->isEnabled());
    EXPECT_TRUE(dialog.GetPhantomButton()->isChecked());
    dialog.GetToothComboBox()->setCurrentText(QStringLiteral("Tooth 31"));
    EXPECT_EQ(dialog.GetToothNumber(), 287);
    // Mirroring swaps the quadrant and keeps the place in it: 31 pairs with 41, or 287 with 41 +
    // 256 = 297, and 21 pairs with 11.
    EXPECT_EQ(Zelk::Components::PhantomToothDialog::MirrorToothNumber(287), 297);
    EXPECT_EQ(Zelk::Components::PhantomToothDialog::MirrorToothNumber(21), 11);
}

TEST_F(PhantomTeethTest, StoredModelOfTooth31WithItsStandardPointsInOneStep)
{
    // Brackets are counted from 0 and not by tooth number: 0 is tooth 11, 5 is tooth 16, and 16 is
    // tooth 31, the first of the lower jaw.
    Zelk::Brackets::ToothBracket* bracket = AddBracket(16);
    Show();
    Choose(QStringLiteral("Tooth 31"), Zelk::Components::PhantomToothDialog::Source::Phantom);
    m_tab->GetAction("Add phantom tooth")->trigger();
    const GeometryObject* phantom = ItemsOf(*Scene()).GetGeometryObjectOfType(287 << 8);
    ASSERT_NE(phantom, nullptr) << m_dialogs.criticals.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(phantom->GetObjectParameters().name, L"Tooth: 31 (Phantom)");
    EXPECT_TRUE(phantom->IsPhantom());
    EXPECT_EQ(phantom->GetFaceCount(), 12u);
    // The expected points come from the program's own table, so the test holds even if its values
    // change; it checks that they reach the bracket.
    const Zelk::Geometry::PhantomToothPoints* row = Zelk::Geometry::FindPhantomToothPoints(287);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(bracket->GetReferencePoint(0).y, row->firstWidthPoint.y);
    EXPECT_FLOAT_EQ(bracket->GetReferencePoint(1).y, row->secondWidthPoint.y);
    EXPECT_EQ(Undos(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(287 << 8), nullptr);
    // Tooth and points are one step, so undo must also clear the flag that marks a point as set.
    EXPECT_FALSE(bracket->GetSettings().measurementPointSet[0]) << "the points go with the step";
}

TEST_F(PhantomTeethTest, MirroredToothNegatesXKeepsTheWindingsSenseAndHasNoPose)
{
    GeometryObject* source = ImplantJobs::MakeObject(
        *Scene(), ImplantJobs::MakeBoxTriangles(ImplantJobs::Point(1, 2, 3), ImplantJobs::Point(4, 8, 12)));
    source->SetType(11 << 8);
    source->SetNameValue(L"Tooth 11");
    Zelk::Math::Matrix moved;
    // The source is moved so that a copied pose would show; the mirrored tooth is expected to have
    // none.
    moved.Translate(5, 0, 0);
    source->SetTransformation(moved);
    Show();
    Choose(QStringLiteral("Tooth 21"), Zelk::Components::PhantomToothDialog::Source::Mirrored);
    m_tab->GetAction("Add phantom tooth")->trigger();
    const GeometryObject* mirrored = ItemsOf(*Scene()).GetGeometryObjectOfType(21 << 8);
    ASSERT_NE(mirrored, nullptr);
    // A mirrored tooth's name has no brackets round the last word, unlike that of a stored model.
    EXPECT_EQ(mirrored->GetObjectParameters().name, L"Tooth: 21 Phantom");
    EXPECT_TRUE(mirrored->IsPhantom());
    ASSERT_EQ(mirrored->GetVertexCount(), source->GetVertexCount());
    for (unsigned v = 0; v < source->GetVertexCount(); ++v) {
        const auto& p = source->GetVertices()[v].position;
        const auto& q = mirrored->GetVertices()[v].position;
        // Compared in local coordinates, where the source's shift by 5 plays no part, and exactly,
        // as only a sign changes.
        EXPECT_EQ(q.x, -p.x) << v;
        EXPECT_EQ(q.y, p.y) << v;
        EXPECT_EQ(q.z, p.z) << v;
    }
    // Negating x alone would flip the sign of the volume and make the product negative. Equal
    // signs show that the corners' order was reversed as well.
    EXPECT_GT(SignedVolume(*source) * SignedVolume(*mirrored), 0.0) << "reversed winding keeps the normals out";
    EXPECT_EQ(mirrored->GetMatrix(), Zelk::Math::Matrix());
    EXPECT_EQ(Undos(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(21 << 8), nullptr);
}

TEST_F(PhantomTeethTest, CuboidGetsBracketPointsOnItsBox)
{
    // The index is the bracket's. Tooth 11 is expected to get three measurement points, and tooth
    // 16, a molar, four.
    const struct {
        const char* tooth;
        int index;
        int measurementPoints;
    } rows[] = { { "Tooth 11", 0, 3 }, { "Tooth 16", 5, 4 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tooth);
        ItemsOf(*Scene()).Clear();
        HistoryManager::Instance().Clear();
        // Set anew in each pass, after the scene has been cleared, so the pointer from the pass
        // before is not used again.
        Zelk::Brackets::ToothBracket* bracket = AddBracket(row.index);
        Show();
        Choose(QLatin1String(row.tooth), Zelk::Components::PhantomToothDialog::Source::Cuboid);
        m_tab->GetAction("Add phantom tooth")->trigger();
        const int type = Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(row.index));
        GeometryObject* cuboid = ItemsOf(*Scene()).GetGeometryObjectOfType(type);
        ASSERT_NE(cuboid, nullptr);
        EXPECT_TRUE(cuboid->IsPhantom());
        // The limits are worked out anew before the box is read.
        cuboid->CalculateBoundBoxLimits();
        const Zelk::Math::BoundingBox box = cuboid->GetBoundBox();
        // Half way up the tooth's own model, at its centre.
        EXPECT_NEAR(box.GetCenter().z, 5.0f, 1e-4);
        int measured = 0;
        for (int i = 0; i < 4; ++i)
            measured += bracket->GetSettings().measurementPointSet[i] ? 1 : 0;
        EXPECT_EQ(measured, row.measurementPoints);
        // A point passes if it lies within the box, give or take 0.001, and on one of the faces
        // across y or z. Lying on a face across x is not enough by itself.
        const auto onBox = [&box](const Zelk::Math::Point& p) {
            const float e = 1e-3f;
            const bool inside = p.x >= box.min.x - e && p.x <= box.max.x + e && p.y >= box.min.y - e
                && p.y <= box.max.y + e && p.z >= box.min.z - e && p.z <= box.max.z + e;
            const bool onFace = std::abs(p.y - box.min.y) < e || std::abs(p.y - box.max.y) < e
                || std::abs(p.z - box.min.z) < e || std::abs(p.z - box.max.z) < e;
            return inside && onFace;
        };
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(onBox(bracket->GetReferencePoint(i))) << "reference " << i;
        for (int i = 0; i < 4; ++i) {
            // Only points marked as set are looked at; for tooth 11 one of the four is left out.
            if (bracket->GetSettings().measurementPointSet[i]) {
                EXPECT_TRUE(onBox(bracket->GetMeasurementPoint(i))) << "measurement " << i;
            }
        }
        EXPECT_EQ(Undos(), 1);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(type), nullptr);
        EXPECT_FALSE(bracket->GetSettings().measurementPointSet[0]);
    }
}

TEST_F(PhantomTeethTest, ReplacingAPresentToothAsksFirst)
{
    GeometryObject* present = Add(287 << 8, L"Tooth 31");
    Show();
    // Refusing comes first, so the present tooth is still there to be replaced in the second pass.
    for (const bool yes : { false, true }) {
        SCOPED_TRACE(yes);
        m_dialogs.nextYes = yes;
        Choose(QStringLiteral("Tooth 31"), Zelk::Components::PhantomToothDialog::Source::Phantom);
        m_tab->GetAction("Add phantom tooth")->trigger();
        EXPECT_EQ(m_dialogs.questions.last(),
            QStringLiteral("Replace / Selected tooth exist. Do you want replace present tooth?"));
        // The same pointer after a no, a different object after a yes.
        EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(287 << 8) == present, !yes);
        EXPECT_EQ(Undos(), yes ? 1 : 0);
    }
    // Replacing is a single step: one undo takes the phantom out and brings back the very object
    // that was there.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*Scene()).GetGeometryObjectOfType(287 << 8), present);
}

} // namespace
