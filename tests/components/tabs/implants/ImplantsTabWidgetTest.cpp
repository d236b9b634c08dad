// The implants tab as the window generator makes it, on a study with implants from a small
// library: its list, the list's menu and double clicks, the size steps, the implants lock, the
// upload of one part and the abutment and scan-body editors. After each gesture the test refreshes
// the tab the way the main window does when the study reports changed components.
#include "support/ActiveWindow.h"
#include "support/Admesh.h"
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"
#include "support/TempDir.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/implantlibrary/ScanBodiesLibraryDialog.h"
#include "zelk/components/tabframe/ActionsGenerator.h"
#include "zelk/components/tabframe/PasswordDialog.h"
#include "zelk/components/tabs/implants/ImplantReplaceDialog.h"
#include "zelk/components/tabs/implants/ImplantsTabWidget.h"
#include "zelk/components/window/MainActionsGenerator.h"
#include "zelk/components/window/WindowGenerator.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/implants/ScanBodiesLibrary.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/PanoramicCurves.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ArchiveFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLocale>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Components::ImplantsTabWidget;
using Zelk::Components::UserDialogs;
using Zelk::History::HistoryManager;
using Zelk::Implants::Implant;
using Zelk::Implants::ImplantDefinition;
using Zelk::Implants::ImplantLayer;
using Zelk::Implants::ImplantsLibrary;

namespace {

// Builds a one-segment body whose name tells its size: the length in millimetres and the diameter
// in tenths. Length 10 and radius 2.0 give P10x40, because 2.0 * 20 is 40. Both numbers are cut to
// integers, so lengths of 10 and 10.5 would share a name. The tests find library models by these
// names, with the fixed producer P and line One.
ImplantDefinition Body(double length, double radius)
{
    ImplantDefinition d;
    d.producer = L"P";
    d.line = L"One";
    d.name = L"P" + std::to_wstring(int(length)) + L"x" + std::to_wstring(int(radius * 20));
    ImplantLayer& body = *d.GetLayer(0);
    body.SetHeightVector({ length });
    // A segment has a radius at each end; two equal ones make a cylinder.
    body.SetRadiusVector({ radius, radius });
    return d;
}

// A registry holding the four size steps, as the window generator's would.
class SizeActions : public Zelk::ApplicationSettings::ActionsGenerator {
public:
    // The tests fetch the actions again by exactly these names, and the tab's size tool bar is
    // built from them.
    explicit SizeActions(QObject* parent) : ActionsGenerator(parent)
    {
        for (const char* name : { "Narrow implant", "Widen implant", "Shorten implant", "Lengthen implant" })
            AddAction(name, QString::fromLatin1(name));
    }
};

// Adds up the signed volumes of the tetrahedra between the origin and each triangle, three points
// at a time. For a closed surface the parts outside the body cancel out, and the sign follows the
// winding of the triangles. The triangle (1,0,0), (0,1,0), (0,0,1) gives 1/6. An empty list gives
// 0, and a trailing incomplete triangle is left out.
double SignedVolume(const std::vector<Zelk::Math::Point>& t)
{
    double v = 0.0;
    // The test on i + 2 keeps the loop inside the vector without a subtraction, which would wrap
    // round for an empty one.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3)
        v += (double(t[i].x) * (double(t[i + 1].y) * t[i + 2].z - double(t[i + 1].z) * t[i + 2].y)
                 - double(t[i].y) * (double(t[i + 1].x) * t[i + 2].z - double(t[i + 1].z) * t[i + 2].x)
                 + double(t[i].z) * (double(t[i + 1].x) * t[i + 2].y - double(t[i + 1].y) * t[i + 2].x))
            / 6.0;
    return v;
}

class ImplantsTab : public ::testing::Test {
protected:
    // History, settings and library are single instances shared by the tests, so each test starts
    // by emptying the history and pointing the other two at its own temporary directories. The
    // directories come before the library, and the library before the tab, so the tab starts on
    // the finished set of models.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        ApplicationSettings::Instance().SetDocumentsDirectory(documents.Path().toStdWString());
        ASSERT_TRUE(QDir().mkpath(QString::fromStdWString(ApplicationSettings::Instance().GetApplicationDataDirectory())));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdWString(ApplicationSettings::Instance().GetUploadDirectory())));
        ImplantsLibrary::Instance()->OpenLibrary(dir.FilePath(QStringLiteral("Implants.il")).toStdWString());
        // Three lengths with one width: the 10 mm implant that the tests add has a shorter and a
        // longer neighbour, but no narrower or wider one.
        for (double length : { 8.0, 10.0, 12.0 })
            ASSERT_TRUE(ImplantsLibrary::Instance()->AddDefinition(Body(length, 2.0)));
        tab = generator.CreateImplantsTab(std::make_shared<Zelk::ApplicationSettings::MainActionsGeneratorImpl>(&window));
        ASSERT_NE(tab, nullptr);
        sizes = std::make_unique<SizeActions>(tab);
        tab->CreateImplantSizeToolBar(*sizes);
    }
    // The tab goes first, while the study and the window it works with still exist and before the
    // shared library changes under it. The library is then moved to an idle file so that it lets
    // go of the one in dir before that directory is removed.
    void TearDown() override
    {
        delete tab;
        ImplantsLibrary::Instance()->OpenLibrary(idle.FilePath(QStringLiteral("Idle.il")).toStdWString());
        ApplicationSettings::Instance().SetDocumentsDirectory(std::wstring());
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() { return *study.GetCurrentGeometry(); }
    // An implant of the library's middle size, 10 mm long and 4 mm wide.
    Implant* AddImplant(const wchar_t* name, float x = 0.0f)
    {
        auto* implant = new Implant(&Scene());
        implant->ReplaceDefinition(Body(10.0, 2.0), nullptr);
        implant->GetImplantParameters().name = name;
        Zelk::Math::Matrix placement;
        placement.Translate(x, 0.0f, 0.0f);
        // The qualified call runs the Moveable version itself, even if Implant overrides it, so
        // the placement is set directly.
        implant->Zelk::Geometry::Moveable::SetMatrix(placement);
        // The scene keeps its items as Moveable, so the deleter casts back to Implant before
        // deleting.
        ItemsOf(Scene()).AddImplant(implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Implant*>(item); });
        // Adding the implant is not to count as a step: the undo counts in the tests start from
        // zero after the last AddImplant.
        HistoryManager::Instance().Clear();
        return implant;
    }
    // An index outside the list throws and so fails the test; an item that is no Implant gives
    // null.
    Implant* At(int index) { return dynamic_cast<Implant*>(ItemsOf(Scene()).GetImplants().at(std::size_t(index))); }
    void Refresh() { tab->SetStudy(&study, true); }
    // Returns the texts of the menu. Without an argument it serves to read the entries and chooses
    // none of them.
    QStringList Menu(const QString& choose = QString())
    {
        QStringList texts = ZelkTest::UseMenu(tab->GetList(), 0, choose);
        Refresh();
        return texts;
    }
    void DoubleClick(int row, QPoint at)
    {
        // The point is in viewport coordinates, and it alone decides which part of the row is hit.
        QMouseEvent event(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tab->GetList()->viewport(), &event);
        Refresh();
        (void)row;
    }
    // A slider drag over the values, as the user's mouse makes it: the press takes the focus.
    void Drag(ImplantsTabWidget::Editor editor, std::initializer_list<int> values)
    {
        Zelk::Components::Slider* slider = tab->GetSlider(editor);
        ASSERT_TRUE(slider->isEnabled());
        // A slider moved from code gets no focus by itself, so the event that a mouse press would
        // bring is sent by hand.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(slider, &focusIn);
        slider->setSliderDown(true);
        for (int value : values)
            slider->setSliderPosition(value);
        // The release ends the gesture. It has to come before the refresh, which would otherwise
        // meet a slider that is still held.
        slider->setSliderDown(false);
        Refresh();
    }
    // The abutment group's own "Show abutments" box, ticked; its undo step is dropped.
    void ShowAbutments()
    {
        auto* box = tab->GetAbutmentGroup()->findChild<QCheckBox*>();
        ASSERT_NE(box, nullptr);
        // A click toggles the box, so this helper may be called only while abutments are hidden; a
        // second call would hide them again, and the next check would catch it.
        box->click();
        ASSERT_TRUE(ParametersOf(Scene()).GetParameters().implantLayers[1]);
        HistoryManager::Instance().Clear();
        Refresh();
    }
    // A layer of the first implant by its kind. The tests use 1 for the abutment and 11 for the
    // scan body. The layer is looked up anew at each call, so a definition replaced by an edit or
    // an undo is seen.
    ImplantLayer& Part(unsigned kind) { return *At(0)->GetDefinition()->GetLayer(kind); }

    ZelkTest::TempDir documents;
    ZelkTest::TempDir dir;
    ZelkTest::TempDir idle;
    // Declared before the window, so it is destroyed after it and can answer to the end.
    FakeUserDialogs answers;
    QMainWindow window;
    // Takes the window's address, so it has to be declared after the window.
    Zelk::ApplicationSettings::WindowGeneratorImpl generator { &window };
    ImplantsTabWidget* tab = nullptr;
    std::unique_ptr<SizeActions> sizes;
    // Declared last and so destroyed first. The tab was given its address, which is one more
    // reason why TearDown deletes the tab itself.
    Zelk::Studies::Study study { true };
};

} // namespace

TEST_F(ImplantsTab, ListsEachImplantWithItsColourLockAndVisibility)
{
    Implant* first = AddImplant(L"Front");
    Implant* second = AddImplant(L"Back", 10.0f);
    // Only the first implant gets a tooth; the other shows what the list writes when there is
    // none, a dash.
    first->GetImplantParameters().tooth = 21;
    first->GetImplantParameters().color = Zelk::Math::Color(0.0f, 0.0f, 1.0f, 1.0f);
    second->SetLeading(true, nullptr);
    second->SetMovementLocked(true);
    second->SetVisible(false, nullptr);
    Refresh();
    Zelk::Components::ListWidget* list = tab->GetList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->isEnabled());
    const QString times = QString(QChar(0x00D7));
    // The number in brackets is the row counted from one. The sizes are width, length and width:
    // radius 2.0 doubled, 10.0, and again 4.00. The placeholder stands for the multiplication
    // sign.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Tooth: 21\nFront (1)\n(4.00 %1 10.00 %1 4.00)").arg(times));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("Tooth: -\nBack (2)\n(4.00 %1 10.00 %1 4.00) (Leading)").arg(times));
    // The sizes in the program's language.
    const QLocale kept;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    Refresh();
    // Put back right after the refresh, so that the other language reaches nothing but the list's
    // texts.
    QLocale::setDefault(kept);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Tooth: 21\nFront (1)\n(4,00 %1 10,00 %1 4,00)").arg(times));
    // Writes the rows in the kept language again before the checks below.
    Refresh();
    // Red whatever the implant's colour, readable on the list's ground.
    const QColor ground = list->palette().color(QPalette::Base);
    for (int row = 0; row < 2; ++row) {
        const QColor text = list->item(row)->foreground().color();
        // Hue 0 is red. A black, white or grey text has no hue and would give -1, so this also
        // rules out colourless text.
        EXPECT_EQ(text.hslHue(), 0) << row;
        EXPECT_GE(Zelk::Components::ContrastRatio(text, ground), 4.5) << row;
    }
    // The item stores the colour with blue in the highest of the three bytes: pure blue, (0, 0,
    // 1), gives FF0000.
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toUInt(), 0xFF0000u);
    // The next role holds the movement lock, which was set on the second implant only.
    EXPECT_FALSE(list->item(0)->data(Qt::UserRole + 1).toBool());
    EXPECT_TRUE(list->item(1)->data(Qt::UserRole + 1).toBool());
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    const QImage icon = list->item(0)->icon().pixmap(128, 64).toImage();
    // The icon is two squares side by side, 64 pixels each at this size, so (30, 30) is well
    // inside the left one.
    EXPECT_EQ(icon.pixelColor(30, 30), QColor(0, 0, 255)) << "the colour fills the left square";

    // Unticking a row hides that implant: its box sits at the row's left end.
    const QRect rect = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rect.left() + 8, rect.center().y()));
    EXPECT_FALSE(first->IsVisible());
}

// An unchanged list keeps its items; a change of any shown value rebuilds it.
TEST_F(ImplantsTab, RebuildsTheListOnlyWhenAnItemIsOutdated)
{
    AddImplant(L"Front");
    AddImplant(L"Back", 10.0f);
    // The changes stay in place from one case to the next, so each has to differ from what the
    // earlier ones left behind. Each changes a value that the row shows, except the first, which
    // must not cause a rebuild.
    const struct {
        const char* what;
        std::function<void(Implant&)> change;
    } cases[] = {
        { "nothing", [](Implant&) {} },
        { "colour", [](Implant& i) { i.GetImplantParameters().color = Zelk::Math::Color(0.5f, 0.5f, 0.5f, 1.0f); } },
        { "lock", [](Implant& i) { i.SetMovementLocked(true); } },
        { "visibility", [](Implant& i) { i.SetVisible(false, nullptr); } },
        { "name", [](Implant& i) { i.GetImplantParameters().name = L"Renamed"; } },
        { "tooth", [](Implant& i) { i.GetImplantParameters().tooth = 36; } },
        { "size", [](Implant& i) { i.ReplaceDefinition(Body(12.0, 2.0), nullptr); } },
        { "leading", [](Implant& i) { i.SetLeading(true, nullptr); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes in the change of the previous case, so that this round sees its own change alone.
        Refresh();
        // A rebuilt item may take the memory of the one it replaces: the mark tells them apart.
        tab->GetList()->item(0)->setData(Qt::UserRole + 5, true);
        const QString text = tab->GetList()->item(1)->text();
        c.change(*At(1));
        Refresh();
        const bool rebuilt = !tab->GetList()->item(0)->data(Qt::UserRole + 5).toBool();
        EXPECT_EQ(rebuilt, std::string(c.what) != "nothing");
        if (rebuilt)
            EXPECT_EQ(tab->GetList()->item(1)->text(), ImplantsTabWidget::GetImplantItemText(*At(1), 1));
        else
            EXPECT_EQ(tab->GetList()->item(1)->text(), text);
    }
}

TEST_F(ImplantsTab, ContextMenuFollowsTheSelectedImplant)
{
    Refresh();
    // The list is still empty, so there is no row to open a menu on.
    EXPECT_TRUE(ZelkTest::UseMenu(tab->GetList(), -1).isEmpty()) << "no menu without implants";

    AddImplant(L"Front");
    Implant* back = AddImplant(L"Back", 10.0f);
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    const QStringList plain = Menu();
    // The exact list, in order. No entry for making parallel appears because no implant is leading
    // yet, and the jaw entry offers the side that the implant is not on.
    EXPECT_EQ(plain,
        (QStringList { "Change name", "Remove", "Change color", "Replace", "Replace by name", "Edit", "Export visible insert to STL",
            "Import selected implant to library", "Upload sleeve", "Upload insert", "Add scan body", "Set as mandibular",
            "Set leading", "Set leading (Abutment)" }));

    back->SetLeading(true, nullptr);
    back->SetLeadingAbutment(true, nullptr);
    // These few bytes are no real mesh; having some mesh data is enough for the entry to change
    // from adding to removing.
    At(0)->GetDefinition()->GetLayer(11)->SetMeshData(std::string(4, '\0'));
    // Jaw 1 is mandibular and 0 maxillary, so the menu now offers the way back to maxillary.
    At(0)->GetImplantParameters().jaw = 1;
    const QStringList led = Menu();
    EXPECT_TRUE(led.contains(QStringLiteral("Make parallel to leading")));
    EXPECT_TRUE(led.contains(QStringLiteral("Make parallel to leading (Abutment)")));
    EXPECT_TRUE(led.contains(QStringLiteral("Remove scan body")));
    EXPECT_FALSE(led.contains(QStringLiteral("Add scan body")));
    EXPECT_TRUE(led.contains(QStringLiteral("Set as maxillary")));

    // The leading implant itself is offered neither entry.
    SceneTest::ArrangeSelectedImplant(Scene(), 1);
    Refresh();
    const QStringList leading = Menu();
    EXPECT_FALSE(leading.contains(QStringLiteral("Set leading")));
    EXPECT_FALSE(leading.contains(QStringLiteral("Make parallel to leading")));
}

// The jaw is part of the plan: one undo step, and the study asks to be saved.
TEST_F(ImplantsTab, JawChangeIsOneUndoStepAndMarksTheStudy)
{
    AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    study.SetSavePath(documents.FilePath(QStringLiteral("Plan.vxp")).toStdWString(), nullptr, true);
    // Saving clears the modified state. The check after the refresh shows that refreshing the tab
    // does not set it, so the change seen later comes from the menu command.
    ASSERT_TRUE(study.SaveStudy());
    Refresh();
    ASSERT_FALSE(study.IsModified());
    Menu(QStringLiteral("Set as mandibular"));
    EXPECT_EQ(At(0)->GetImplantParameters().jaw, 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(study.IsModified());
    Menu(QStringLiteral("Set as maxillary"));
    EXPECT_EQ(At(0)->GetImplantParameters().jaw, 0);
    // Two changes were made, 0 to 1 and 1 to 0. A single undo takes back only the second, so the
    // jaw is 1 again.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(At(0)->GetImplantParameters().jaw, 1);
}

TEST_F(ImplantsTab, MakeParallelToLeadingIsOneUndoStep)
{
    AddImplant(L"Front");
    Implant* tilted = AddImplant(L"Back", 10.0f);
    Zelk::Math::Matrix turn;
    turn.Translate(10.0f, 0.0f, 0.0f);
    // The turn tilts the implant away from the leading one, which keeps its unturned placement.
    turn.RotateX(30.0f);
    tilted->Zelk::Geometry::Moveable::SetMatrix(turn);
    At(0)->SetLeading(true, nullptr);
    SceneTest::ArrangeSelectedImplant(Scene(), 1);
    Refresh();
    // Sends the origin and a point one unit along the implant's axis through its world matrix.
    // Subtracting the two removes the shift and leaves the direction alone, so the 10 mm offset
    // has no part in the result. The implant and its matrix are read anew at each call.
    const auto axis = [this] {
        const Zelk::Math::Matrix m = ItemsOf(Scene()).GetMoveableWorldMatrix(At(1));
        return Zelk::Math::Point(0, 0, 1) * m - Zelk::Math::Point(0, 0, 0) * m;
    };
    const Zelk::Math::Point before = axis();
    HistoryManager::Instance().Clear();
    // Called directly because the Menu helper works with the first row, and the tilted implant is
    // in the second.
    ZelkTest::UseMenu(tab->GetList(), 1, QStringLiteral("Make parallel to leading"));
    const Zelk::Math::Point after = axis();
    EXPECT_NEAR(after.x, 0.0f, 1e-4f);
    EXPECT_NEAR(after.y, 0.0f, 1e-4f);
    // The leading implant is not turned, so parallel to it means straight along z: (0, 0, 1),
    // within the rounding of float matrices.
    EXPECT_NEAR(after.z, 1.0f, 1e-4f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    // The tilt shows in y, so y coming back proves that the undo restored the old direction.
    EXPECT_NEAR(axis().y, before.y, 1e-4f);
}

// Double clicks: the icon's left half picks the colour, its right half toggles the lock, the text renames.
TEST_F(ImplantsTab, DoubleClickZones)
{
    AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    // The icon's place is measured in the list itself, so the clicks below hit their halves
    // whatever the style or font.
    const QRect icon = Zelk::Components::GetItemDecorationRect(tab->GetList(), tab->GetList()->item(0));
    ASSERT_FALSE(icon.isEmpty());

    answers.nextColor = QColor(0, 255, 0);
    // Two pixels inside the left edge, safely in the colour half.
    DoubleClick(0, QPoint(icon.left() + 2, icon.center().y()));
    EXPECT_EQ(At(0)->GetImplantParameters().color.GetRGB(), 0x00FF00);

    // Two pixels inside the right edge, safely in the lock half.
    DoubleClick(0, QPoint(icon.right() - 2, icon.center().y()));
    EXPECT_TRUE(At(0)->IsMovementLocked());
    EXPECT_TRUE(tab->GetList()->item(0)->data(Qt::UserRole + 1).toBool());

    // One answer is prepared and the first rename uses it up; the second finds none, which counts
    // as a cancelled dialog.
    answers.textAnswers = { { true, QStringLiteral("Renamed") } };
    const QRect row = tab->GetList()->visualItemRect(tab->GetList()->item(0));
    // Near the right end of the row, away from the box and the icon.
    DoubleClick(0, QPoint(row.right() - 5, row.center().y()));
    EXPECT_EQ(At(0)->GetImplantParameters().name, L"Renamed");
    EXPECT_TRUE(tab->GetList()->item(0)->text().contains(QStringLiteral("Renamed (1)")));
    // A cancelled rename changes nothing.
    DoubleClick(0, QPoint(row.right() - 5, row.center().y()));
    EXPECT_EQ(At(0)->GetImplantParameters().name, L"Renamed");
}

// The size steps are enabled where the library has a neighbour, and each is one undo step.
TEST_F(ImplantsTab, SizeStepsFollowTheLibrary)
{
    AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    ASSERT_NE(tab->GetSizeToolBar(), nullptr);
    QAction* lengthen = sizes->GetAction("Lengthen implant");
    QAction* shorten = sizes->GetAction("Shorten implant");
    // From 10 mm the library has both 12 and 8 mm, so both length steps are open. All its models
    // are 4 mm wide, so both width steps are closed.
    EXPECT_TRUE(lengthen->isEnabled());
    EXPECT_TRUE(shorten->isEnabled());
    EXPECT_FALSE(sizes->GetAction("Widen implant")->isEnabled());
    EXPECT_FALSE(sizes->GetAction("Narrow implant")->isEnabled());

    ZelkTest::ClickButton(tab->GetSizeToolBar(), lengthen);
    Refresh();
    EXPECT_DOUBLE_EQ(At(0)->GetBodyLength(false), 12.0);
    // At 12 mm no longer neighbour is left, so the step closes after the refresh.
    EXPECT_FALSE(lengthen->isEnabled()) << "12 mm is the longest";
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_DOUBLE_EQ(At(0)->GetBodyLength(false), 10.0);

    // Without a selected implant the steps keep their state; without a study they are off.
    SceneTest::ArrangeSelectedImplant(Scene(), -1);
    Refresh();
    EXPECT_TRUE(shorten->isEnabled());
    // Without a study the tab closes the steps and the list and does not keep the last state.
    tab->SetStudy(nullptr, true);
    EXPECT_FALSE(shorten->isEnabled());
    EXPECT_FALSE(tab->GetList()->isEnabled());
}

TEST_F(ImplantsTab, LockImplantsSetsAndLiftsWithItsPassword)
{
    QStringList refusals;
    // The sink is shared by all password dialogs and writes to a local list, so it has to be
    // removed before the test ends.
    Zelk::Components::PasswordDialog::SetMessageSink([&refusals](const QString&, const QString& text) { refusals << text; });
    AddImplant(L"Front");
    Refresh();
    QAction* lock = tab->GetAction("Lock implants");
    // Prepares the input for the dialog that opens next. The hook fills in the fields and presses
    // the dialog's own Ok, so the dialog's own checks run.
    const auto type = [this](QString password, QString repeat) {
        answers.beforeAccept = [password, repeat](QDialog* dialog) {
            auto* box = qobject_cast<Zelk::Components::PasswordDialog*>(dialog);
            ASSERT_NE(box, nullptr);
            box->GetPasswordEdit()->setText(password);
            // The second field is there when a lock is being set and missing when it is being
            // lifted, so it may be null.
            if (box->GetRepeatEdit())
                box->GetRepeatEdit()->setText(repeat);
            box->GetOkButton()->click();
        };
    };
    type(QStringLiteral("s3cret-pw"), QStringLiteral("other-pw"));
    ZelkTest::ClickButton(tab->GetMainToolBar(), lock);
    // The two entries differ, so no lock is set and the dialog gives one message.
    EXPECT_FALSE(LocksOf(Scene()).HasImplantsMovementLock());
    EXPECT_EQ(refusals.size(), 1);

    type(QStringLiteral("s3cret-pw"), QStringLiteral("s3cret-pw"));
    ZelkTest::ClickButton(tab->GetMainToolBar(), lock);
    ASSERT_TRUE(LocksOf(Scene()).HasImplantsMovementLock());
    // The lock is set but not yet in force in this session. Another click therefore neither asks
    // for a password nor lifts it, and says only that the implants are already locked.
    ZelkTest::ClickButton(tab->GetMainToolBar(), lock);
    EXPECT_EQ(answers.informations.value(0), QStringLiteral("Implants lock / Implants are already locked!"));

    // Reopened, the lock is in force: the list and Add implant close until the right password.
    LocksOf(Scene()).SetStoredLockDigests(LocksOf(Scene()).GetStoredLockDigests());
    Refresh();
    ASSERT_TRUE(AppliancesOf(Scene()).IsImplantsMovementLocked());
    EXPECT_FALSE(tab->GetList()->isEnabled());
    EXPECT_FALSE(tab->GetAction("Add implant")->isEnabled());
    // Lifting asks for one password only, so the repeat text is left empty.
    type(QStringLiteral("wrong-pw"), QString());
    // A wrong password must leave the lock in force.
    ZelkTest::ClickButton(tab->GetMainToolBar(), lock);
    EXPECT_TRUE(AppliancesOf(Scene()).IsImplantsMovementLocked());
    type(QStringLiteral("s3cret-pw"), QString());
    ZelkTest::ClickButton(tab->GetMainToolBar(), lock);
    Refresh();
    EXPECT_FALSE(AppliancesOf(Scene()).IsImplantsMovementLocked());
    EXPECT_TRUE(tab->GetList()->isEnabled());
    // The list that the sink refers to ends with the test; a later message would otherwise write
    // to memory that is gone.
    Zelk::Components::PasswordDialog::SetMessageSink({});
}

TEST_F(ImplantsTab, UploadNamesCarryTheWorkstationAndTime)
{
    // Has a space and an accented letter, each of which becomes one underscore in the file name:
    // "Front l", the accented letter and "ft 2" give Front_l_ft_2.
    Implant* implant = AddImplant(L"Front l\u00E9ft 2");
    // Month, day, minute and second are single digits, so the expected name shows that each is
    // padded to two digits. The fixed time makes the name predictable.
    const QDateTime when(QDate(2026, 3, 5), QTime(14, 7, 9));
    const std::wstring name = ImplantsTabWidget::GetUploadFileName(*implant, when);
    EXPECT_EQ(QString::fromStdWString(name),
        QString::fromStdWString(ApplicationSettings::Instance().GetUploadDirectory())
            + QString::fromStdString(Zelk::ApplicationSettings::GetInstallationIdentifier())
            + QStringLiteral("_20260305_140709_Front_l_ft_2.stl"));
}

// Upload insert and sleeve write closed one-part solids of the part's volume; an empty part is
// refused and nothing is written.
TEST_F(ImplantsTab, UploadsOnePartOfTheSelectedImplant)
{
    Implant* implant = AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    QDir upload(QString::fromStdWString(ApplicationSettings::Instance().GetUploadDirectory()));

    // The implant has only a body so far, so both uploads have to be refused.
    Menu(QStringLiteral("Upload insert"));
    EXPECT_EQ(answers.criticals, QStringList { QStringLiteral("Export error / There is no insert in implant") });
    Menu(QStringLiteral("Upload sleeve"));
    EXPECT_EQ(answers.criticals.value(1), QStringLiteral("Export error / There is no sleeve in implant"));
    EXPECT_TRUE(upload.entryList(QDir::Files).isEmpty());

    // An insert template gives the implant its insert and the sleeve around it.
    ImplantDefinition withInsert(*implant->GetDefinition());
    ImplantLayer& insert = *withInsert.GetLayer(2);
    insert.SetHeightVector({ 6.0 });
    insert.SetRadiusVector({ 1.5, 1.5 });
    insert.offset = 2.0;
    implant->ReplaceDefinition(withInsert, nullptr);
    // Kind 8 is the insert and 3 the sleeve; both come from the template in layer 2 and are not
    // set by the test.
    for (unsigned kind : { 8u, 3u }) {
        SCOPED_TRACE(kind);
        // The message list is emptied, so each round has to bring exactly one message.
        answers.informations.clear();
        Menu(kind == 8 ? QStringLiteral("Upload insert") : QStringLiteral("Upload sleeve"));
        ASSERT_EQ(answers.informations.size(), 1);
        EXPECT_TRUE(answers.informations[0].startsWith(QStringLiteral("File upload / Object exported.")));
        const QStringList files = upload.entryList(QDir::Files);
        // The previous round removed its file, so one file means that this upload wrote one part
        // and not both.
        ASSERT_EQ(files.size(), 1);
        std::vector<Zelk::Math::Point> triangles;
        implant->GetDefinition()->GetLayer(kind)->GetTriangles(triangles);
        // The sign depends on the winding of the triangles, and only the size matters here.
        const double volume = std::fabs(SignedVolume(triangles));
        // Without this an empty layer would give 0 on both sides, and the comparison below would
        // pass with nothing written.
        ASSERT_GT(volume, 1.0);
        for (const QString& file : files) {
            // The file is measured by a tool outside the program, so an error in the program's own
            // writing cannot hide itself.
            const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(upload.filePath(file));
            ASSERT_TRUE(report.ok);
            EXPECT_EQ(report.parts, 1);
            EXPECT_EQ(report.totalDisconnected, 0);
            // The volume may differ by a thousandth, which leaves room for the rounding of
            // coordinates in the file.
            EXPECT_NEAR(report.volume, volume, 1e-3 * volume);
        }
        upload.remove(files.value(0));
    }
}

// Both save dialogs come up, the second also when the first is cancelled; a cancelled one writes nothing.
TEST_F(ImplantsTab, ExportShowsBothSaveDialogs)
{
    AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    // An empty path stands for a cancelled save dialog.
    answers.nextSaveFile.clear();
    Menu(QStringLiteral("Export visible insert to STL"));
    // Both captions are recorded although the first dialog was cancelled, so the second does not
    // depend on the first.
    EXPECT_EQ(answers.captions, (QStringList { "Save insert as", "Save sleeve as" }));
    EXPECT_TRUE(answers.proposedPaths.value(0).endsWith(QStringLiteral("insert.stlx")));
    EXPECT_TRUE(answers.proposedPaths.value(1).endsWith(QStringLiteral("sleeve.stlx")));
    EXPECT_EQ(answers.filters.value(0), QStringLiteral("STLX files (*.stlx)"));
}

// Each gesture is one undo step that restores the whole definition.
TEST_F(ImplantsTab, EachEditorGestureIsOneUndoStep)
{
    AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    ASSERT_TRUE(tab->GetAbutmentGroup()->isEnabled());
    // The scan-body editors wait for mesh data, the abutment sliders for abutments being shown.
    EXPECT_FALSE(tab->GetScanBodyGroup()->isEnabled()) << "no scan-body mesh yet";
    EXPECT_FALSE(tab->GetSlider(ImplantsTabWidget::Crown)->isEnabled()) << "while abutments are hidden";
    ShowAbutments();
    ASSERT_TRUE(Part(1).heightVector.empty());

    // The first change of an abutment without heights makes the plain two-segment one.
    study.MarkUnchanged();
    // Three values in one drag: the last one, 30, is kept, and the count below stays at one step.
    Drag(ImplantsTabWidget::Rotation, { 10, 20, 30 });
    EXPECT_TRUE(study.IsModified());
    EXPECT_EQ(Part(1).heightVector, (std::vector<double> { 30.0, 0.1 }));
    // The offset is the negative sum of the heights: 30.0 + 0.1 gives -30.1.
    EXPECT_NEAR(Part(1).offset, -30.1, 1e-9);
    EXPECT_DOUBLE_EQ(Part(1).rotationAngle, 30.0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The slider counts tenths of a millimetre, so 30.0 mm is 300.
    EXPECT_EQ(tab->GetSlider(ImplantsTabWidget::Crown)->value(), 300);

    // Drags to 25.0 and then 20.0 mm. The heights now add up to 20.1 and the offset follows to
    // -20.1, so their sum stays zero and the end where the abutment sits does not move.
    Drag(ImplantsTabWidget::Crown, { 250, 200 });
    EXPECT_NEAR(Part(1).heightVector[0], 20.0, 1e-5);
    EXPECT_NEAR(Part(1).offset, -20.1, 1e-5) << "the lower end stays";
    Drag(ImplantsTabWidget::Angle, { 50, 125 });
    // The angle slider counts tenths of a degree: 125 is 12.5.
    EXPECT_NEAR(Part(1).topSegmentAngle, 12.5, 1e-9);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    // Takes back the angle and then the crown. The rotation made first stays, which shows that the
    // three drags were recorded separately.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(Part(1).heightVector[0], 30.0, 1e-9);
    EXPECT_DOUBLE_EQ(Part(1).topSegmentAngle, 0.0);
    EXPECT_DOUBLE_EQ(Part(1).rotationAngle, 30.0);
    HistoryManager::Instance().Undo();
    // The first drag had also created the heights, so its undo removes them together with the
    // rotation.
    EXPECT_TRUE(Part(1).heightVector.empty());

    // A typed length reaches the model as typed.
    Refresh();
    // The spin box is a DoubleSpinBox for this editor; the cast relies on that.
    auto* gingival = static_cast<Zelk::Components::DoubleSpinBox*>(tab->GetSpinBox(ImplantsTabWidget::Gingival));
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Sent by hand so that the box sees the start of an edit, as when the user tabs into it.
    QApplication::sendEvent(gingival, &focusIn);
    // With the old text selected, the typed text replaces it and is not added to it.
    gingival->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(gingival, QStringLiteral("0.7"));
    // Return finishes the entry and passes the value to the model. The abutment had no heights
    // after the undos, so the edit has to create them first.
    QTest::keyClick(gingival, Qt::Key_Return);
    EXPECT_NEAR(Part(1).heightVector.at(1), 0.7, 1e-6);
}

// Gingival on abutments of one, two and three segments.
TEST_F(ImplantsTab, GingivalByNumberOfSegments)
{
    AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    // Three segments are shaped in the creator: the slider changes nothing and records nothing.
    const struct {
        std::vector<double> heights;
        std::vector<double> expected;
        double offset;
        int steps;
    } cases[] = {
        { { 5.0 }, { 5.0, 2.0 }, -7.0, 1 },
        { { 5.0, 1.0 }, { 5.0, 2.0 }, -7.0, 1 },
        { { 5.0, 1.0, 1.0 }, { 5.0, 1.0, 1.0 }, -7.0, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heights.size());
        ImplantDefinition d(*At(0)->GetDefinition());
        ImplantLayer& abutment = *d.GetLayer(1);
        abutment.SetNumberOfSegments(unsigned(c.heights.size()));
        abutment.SetHeightVector(c.heights);
        // Starts with the negative sum of the heights, so that the lower end is at zero: -5 for
        // one segment, -6 for two and -7 for three.
        abutment.offset = c.heights.size() == 1 ? -5.0 : -6.0 - (c.heights.size() == 3 ? 1.0 : 0.0);
        At(0)->ReplaceDefinition(d, nullptr);
        // Preparing the abutment is not to be counted as a step of the drag.
        HistoryManager::Instance().Clear();
        Refresh();
        // The parameters keep abutments shown from the first case on. The helper toggles, so a
        // second call would hide them and disable the slider.
        if (!ParametersOf(Scene()).GetParameters().implantLayers[1])
            ShowAbutments();
        // Comes after all preparation, so that a modified study can be due to the drag alone.
        study.MarkUnchanged();
        // 20 on the slider is 2.0 mm.
        Drag(ImplantsTabWidget::Gingival, { 20 });
        EXPECT_EQ(Part(1).heightVector.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(Part(1).heightVector[i], c.expected[i], 1e-5);
        EXPECT_NEAR(Part(1).offset, c.offset, 1e-5);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.steps);
        // A drag that records no step must not ask the user to save either.
        EXPECT_EQ(study.IsModified(), c.steps > 0);
    }
}

TEST_F(ImplantsTab, ScanBodyRotationReachesAFullTurn)
{
    AddImplant(L"Front");
    At(0)->GetDefinition()->GetLayer(11)->SetMeshData(std::string(4, '\0'));
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    // Shows the scan-body layer; together with the mesh data this makes its editors available.
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.implantLayers[5] = true; });
    Refresh();
    ASSERT_TRUE(tab->GetScanBodyGroup()->isEnabled());
    // The scan body may be turned by the full 360, while the abutment stops at 359. Slider and
    // spin box have to agree, or one would cut off what the other allows.
    EXPECT_EQ(tab->GetSlider(ImplantsTabWidget::ScanBodyRotation)->maximum(), 360);
    EXPECT_EQ(static_cast<QSpinBox*>(tab->GetSpinBox(ImplantsTabWidget::ScanBodyRotation))->maximum(), 360);
    EXPECT_EQ(tab->GetSlider(ImplantsTabWidget::Rotation)->maximum(), 359);
    EXPECT_EQ(static_cast<QSpinBox*>(tab->GetSpinBox(ImplantsTabWidget::Rotation))->maximum(), 359);
    study.MarkUnchanged();
    Drag(ImplantsTabWidget::ScanBodyRotation, { 180, 360 });
    // The full turn is kept as 360 and not folded back to 0.
    EXPECT_DOUBLE_EQ(Part(11).rotationAngle, 360.0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(study.IsModified());
    HistoryManager::Instance().Undo();
    EXPECT_DOUBLE_EQ(Part(11).rotationAngle, 0.0);
    // The undo brings back the definition from before the drag, which already had its mesh; it
    // must not fall back to a state without one.
    EXPECT_FALSE(Part(11).meshFile.empty()) << "the whole definition comes back";
}

// "Add implant" opens the library for a choice; the chosen model becomes a new selected implant in
// one undo step. "Replace" gives the selected implant the chosen model, name and colour.
TEST_F(ImplantsTab, LibraryChoiceAddsOrReplaces)
{
    Refresh();
    ZelkTest::ClickButton(tab->GetMainToolBar(), tab->GetAction("Add implant"));
    // The test goes on while the dialog is open, and can therefore work in it.
    Zelk::Components::ImplantsLibraryDialog* dialog = tab->GetLibraryDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(answers.shownDialogs.size(), 1);
    // Finds the row by its model name in the sorted and filtered view and selects it whole,
    // replacing an earlier selection. It keeps the dialog pointer from the first opening, so the
    // later Replace has to open the same dialog.
    const auto choose = [dialog](const QString& name) {
        const QSortFilterProxyModel* proxy = dialog->GetProxy();
        for (int row = 0; row < proxy->rowCount(); ++row)
            if (proxy->index(row, Zelk::Components::ImplantsLibraryDialog::ModelColumn).data().toString() == name)
                dialog->GetView()->selectionModel()->select(
                    proxy->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ASSERT_TRUE(dialog->GetUseButton()->isEnabled()) << name.toStdString();
        dialog->GetUseButton()->click();
    };
    choose(QStringLiteral("P12x40"));
    ASSERT_EQ(ItemsOf(Scene()).GetImplants().size(), 1u);
    EXPECT_DOUBLE_EQ(At(0)->GetBodyLength(false), 12.0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    Menu(QStringLiteral("Replace"));
    // The same choice now replaces: the number of implants stays 1 and the length goes from 12 to
    // 8 mm.
    choose(QStringLiteral("P8x40"));
    ASSERT_EQ(ItemsOf(Scene()).GetImplants().size(), 1u);
    EXPECT_DOUBLE_EQ(At(0)->GetBodyLength(false), 8.0);
    // The implant takes over the model's name together with the model.
    EXPECT_EQ(At(0)->GetImplantParameters().name, L"P8x40");
}

// "Replace by name" picks a model of the library by its name: Ok gives the selected implant that
// model in one undo step, Cancel changes nothing, and each opening lists the library as it is then.
TEST_F(ImplantsTab, ReplaceByNameGivesTheSelectedImplantTheChosenModel)
{
    AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    Menu(QStringLiteral("Replace by name"));
    Zelk::Components::ImplantReplaceDialog* dialog = tab->GetReplaceDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(answers.shownDialogs.size(), 1);
    EXPECT_EQ(answers.shownDialogs.last(), dialog);
    QComboBox* names = dialog->GetNames();
    // Reads the box at each call, so it shows what the latest opening has filled in.
    const auto listed = [names] {
        QStringList texts;
        for (int i = 0; i < names->count(); ++i)
            texts << names->itemText(i);
        return texts;
    };
    // In library order.
    const auto library = [] {
        QStringList texts;
        const ImplantsLibrary& implants = *ImplantsLibrary::Instance();
        for (std::size_t i = 0; i < implants.GetDefinitionCount(); ++i)
            texts << QString::fromStdWString(implants.PeekDefinition(i)->name);
        return texts;
    };
    EXPECT_EQ(listed(), library());
    EXPECT_EQ(listed().size(), 3);

    // The box does not yet change the implant; the choice takes effect with Ok.
    names->setCurrentIndex(names->findText(QStringLiteral("P12x40")));
    QTest::mouseClick(dialog->GetOkButton(), Qt::LeftButton);
    Refresh();
    EXPECT_DOUBLE_EQ(At(0)->GetBodyLength(false), 12.0);
    EXPECT_EQ(At(0)->GetImplantParameters().name, L"P12x40");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // One undo brings back both the model and the implant's own name, so both belong to the same
    // step.
    HistoryManager::Instance().Undo();
    EXPECT_DOUBLE_EQ(At(0)->GetBodyLength(false), 10.0);
    EXPECT_EQ(At(0)->GetImplantParameters().name, L"Front");

    // Cancel leaves the implant as it is; a model added meanwhile is offered at the next opening.
    ASSERT_TRUE(ImplantsLibrary::Instance()->AddDefinition(Body(14.0, 2.0)));
    Menu(QStringLiteral("Replace by name"));
    // The box and the helper that reads it were fetched at the first opening, so the checks below
    // rely on the dialog being the same one.
    EXPECT_EQ(tab->GetReplaceDialog(), dialog) << "one dialog, opened again";
    EXPECT_EQ(listed(), library());
    EXPECT_TRUE(listed().contains(QStringLiteral("P14x40")));
    names->setCurrentIndex(names->findText(QStringLiteral("P8x40")));
    QTest::mouseClick(dialog->GetCancelButton(), Qt::LeftButton);
    Refresh();
    EXPECT_DOUBLE_EQ(At(0)->GetBodyLength(false), 10.0);
    // The undo above took back the only step, and Cancel must not add another.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    // Without a selected implant the command opens nothing.
    SceneTest::ArrangeSelectedImplant(Scene(), -1);
    Refresh();
    const int shown = answers.shownDialogs.size();
    // Triggered directly because without a selected implant there is no menu of one to choose it
    // from.
    tab->GetAction("Replace by name")->trigger();
    EXPECT_EQ(answers.shownDialogs.size(), shown);
}

// Copying into the library: a model the library holds is overwritten under the implant's own name
// after a Yes; a new one is added under its model name.
TEST_F(ImplantsTab, ImportSelectedImplantToLibrary)
{
    // The implant's own name differs from its model name P10x40. That lets the checks tell which
    // of the two the library receives.
    Implant* implant = AddImplant(L"Renamed");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    ImplantsLibrary& library = *ImplantsLibrary::Instance();
    const std::size_t count = library.GetDefinitionCount();
    // Both refusals must leave the library alone, so neither may bring in the name Renamed.
    for (UserDialogs::Answer answer : { UserDialogs::Answer::No, UserDialogs::Answer::Cancel }) {
        answers.nextAnswer = answer;
        Menu(QStringLiteral("Import selected implant to library"));
    }
    EXPECT_FALSE(library.Contains(L"P", L"One", L"Renamed"));
    answers.nextAnswer = UserDialogs::Answer::Yes;
    Menu(QStringLiteral("Import selected implant to library"));
    EXPECT_EQ(answers.questions.value(0),
        QStringLiteral("Import implant to library / Implant with that name already exists. Overwrite ?"));
    // The count does not change: the entry P10x40 was overwritten and now goes by the name
    // Renamed, so the old name is gone.
    EXPECT_EQ(library.GetDefinitionCount(), count);
    EXPECT_FALSE(library.Contains(L"P", L"One", L"P10x40"));
    EXPECT_TRUE(library.Contains(L"P", L"One", L"Renamed"));

    // The library has no 14 mm model, so there is nothing to overwrite and no question is asked.
    // The entry is added, the count grows by one, and it keeps the model name P14x40.
    ImplantDefinition fresh = Body(14.0, 2.0);
    implant->ReplaceDefinition(fresh, nullptr);
    // Earlier questions would hide whether this import asks one.
    answers.questions.clear();
    Menu(QStringLiteral("Import selected implant to library"));
    EXPECT_TRUE(answers.questions.isEmpty());
    EXPECT_EQ(library.GetDefinitionCount(), count + 1);
    EXPECT_TRUE(library.Contains(L"P", L"One", L"P14x40"));
}

// Choosing a row selects its implant and marks the implant's tooth on the panoramic curve, in one
// undo step.
TEST_F(ImplantsTab, ChoosingARowMarksTheImplantsTooth)
{
    AddImplant(L"Front")->GetImplantParameters().tooth = 21;
    AddImplant(L"Back", 10.0f)->GetImplantParameters().tooth = 36;
    Zelk::Layers::PanoramicCurves& curves = study.GetLayerContainer().GetViewState().panoramicCurves;
    // Curve 0 gets tooth 21 and curve 1 tooth 36, so a mark on the wrong curve would be noticed.
    for (int jaw : { 0, 1 }) {
        Zelk::Layers::PanoramicCurves::ToothPositionOnCurve tooth;
        tooth.toothNumber = jaw == 0 ? 21 : 36;
        curves.GetCurve(jaw).toothPositions = { tooth };
    }
    // Starts from the first implant, so that the click on the second row is a real change of
    // selection.
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    HistoryManager::Instance().Clear();
    const QRect row = tab->GetList()->visualItemRect(tab->GetList()->item(1));
    // A click near the right end chooses the row without touching its check box.
    QTest::mouseClick(tab->GetList()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.right() - 5, row.center().y()));
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().selectedImplant, 1);
    EXPECT_TRUE(curves.GetCurve(1).toothPositions[0].selected) << "tooth 36, on the lower curve";
    EXPECT_FALSE(curves.GetCurve(0).toothPositions[0].selected);
    // The selection and the mark on the curve come from one click and have to be taken back
    // together.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().selectedImplant, 0);
    EXPECT_FALSE(study.GetLayerContainer().GetViewState().panoramicCurves.GetCurve(1).toothPositions[0].selected);
}

// "Add scan body" opens the scan-body library; the one chosen there with "Use Scan body" becomes
// the implant's scan body in one undo step, and a record without a mesh changes nothing.
TEST_F(ImplantsTab, ScanBodyChosenInTheLibraryBecomesTheImplantsScanBody)
{
    Zelk::Implants::ScanBodiesLibrary& scanBodies = *Zelk::Implants::ScanBodiesLibrary::Instance();
    // The fixture opens only the implants library, so this test opens the scan-body library itself
    // and has to leave it on an idle file at the end.
    scanBodies.OpenLibrary(dir.FilePath(QStringLiteral("VexaplanScanBodies.sb")).toStdWString());
    // Alpha and Beta name mesh files that the archive will hold. Bare has no file name, so its
    // record comes without a mesh.
    const QByteArray catalogue("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ScanBodies>"
                               "<ScanBody Supplier=\"S\" Type=\"T\" Name=\"Alpha\" FileName=\"a.stl\"/>"
                               "<ScanBody Supplier=\"S\" Type=\"T\" Name=\"Beta\" FileName=\"b.stl\"/>"
                               "<ScanBody Supplier=\"S\" Type=\"T\" Name=\"Bare\" FileName=\"\"/></ScanBodies>\n");
    const std::wstring sbl = dir.FilePath(QStringLiteral("bodies.sbl")).toStdWString();
    {
        // The block ends before the import reads the file, so the archive is closed and complete
        // by then.
        Zelk::Utils::ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForWrite(sbl));
        ASSERT_TRUE(archive.AddFile(scanBodies.GetCatalogueEntryName(), catalogue.constData(), unsigned(catalogue.size()), false));
        for (const char* name : { "a", "b" }) {
            // Each mesh is a short text of its own and not a real solid, so the tests below can
            // tell which record was taken.
            const std::string mesh = std::string("solid ") + name;
            // The entry's name has to match the FileName in the catalogue, a.stl or b.stl, for the
            // record to find its mesh.
            ASSERT_TRUE(archive.AddFile(QString::fromLatin1(name).toStdWString() + L".stl", mesh.data(), unsigned(mesh.size()), true));
        }
        ASSERT_TRUE(archive.Close());
    }
    ASSERT_TRUE(scanBodies.Import(sbl, Zelk::Implants::ScanBodiesLibrary::OverwriteLibrary, false));

    AddImplant(L"Front");
    SceneTest::ArrangeSelectedImplant(Scene(), 0);
    Refresh();
    // Goes through the menu, the library dialog and its Use button, as a user would. The dialog is
    // taken from the last one shown, so it is looked up anew for each choice.
    const auto choose = [&](const QString& name) {
        Menu(QStringLiteral("Add scan body"));
        ASSERT_FALSE(answers.shownDialogs.isEmpty());
        auto* dialog = qobject_cast<Zelk::Components::ScanBodiesLibraryDialog*>(answers.shownDialogs.last().data());
        ASSERT_NE(dialog, nullptr);
        // The clicks below are real mouse events at places on the screen, so the dialog has to be
        // shown and laid out first.
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        QSortFilterProxyModel* rows = dialog->GetProxy();
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, Zelk::Components::ScanBodiesLibraryDialog::NameColumn).data().toString() != name)
                continue;
            // The cell's rectangle is in viewport coordinates, so the click goes to the viewport
            // and not to the view.
            const QRect cell = dialog->GetView()->visualRect(rows->index(row, Zelk::Components::ScanBodiesLibraryDialog::NameColumn));
            QTest::mouseClick(dialog->GetView()->viewport(), Qt::LeftButton, {}, cell.center());
        }
        ASSERT_TRUE(dialog->GetUseButton()->isEnabled());
        QTest::mouseClick(dialog->GetUseButton(), Qt::LeftButton);
        Refresh();
    };
    choose(QStringLiteral("Beta"));
    EXPECT_EQ(Part(11).meshFile, "solid b");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_TRUE(Menu().contains(QStringLiteral("Remove scan body")));

    // A record whose mesh the library does not hold leaves the scan body as it was.
    Part(11).SetMeshData(std::string());
    HistoryManager::Instance().Clear();
    choose(QStringLiteral("Bare"));
    EXPECT_TRUE(Part(11).meshFile.empty());
    // Since nothing changed, there must be no empty step to undo either.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    choose(QStringLiteral("Alpha"));
    EXPECT_EQ(Part(11).meshFile, "solid a");
    HistoryManager::Instance().Undo();
    Refresh();
    EXPECT_TRUE(Part(11).meshFile.empty()) << "one undo takes the scan body away again";
    // The library is shared and the fixture does not restore this one. It is moved away from the
    // file in dir before that directory is removed.
    scanBodies.OpenLibrary(idle.FilePath(QStringLiteral("Idle.sb")).toStdWString());
}
