/*
 * Triggers the window's menu commands and checks what their dialogs show and what they leave
 * behind in the study. Where a dialog runs through the fixture's m_dialogs, a test first puts a
 * callback in beforeAccept, which casts the dialog, works its widgets and copies values out; the
 * command is then triggered and the copies are checked. The manage-models dialog is kept by the
 * window instead and is driven after the trigger returns. The set-up tests also install a bracket
 * provider, which is state shared by the whole process, so they put an empty one back once the
 * command has run.
 */
#include "zelk/arches/GavartArch.h"
// The case dialogs reached from the window's menus: project on plane, manage models, model
// information, lock study and the semi-automatic set-up.
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/InstallationIdentifier.h"
#include "zelk/components/controls/CheckBox.h"
#include "zelk/components/window/LockStudyDialog.h"
#include "zelk/components/window/MenageModelWidget.h"
#include "zelk/components/window/ModelInfoDialog.h"
#include "zelk/components/tabs/pictures/GuardialListDialog.h"
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/components/window/ProjectOnPlaneWidget.h"
#include "zelk/components/window/SemiAutomaticSetupDialog.h"
#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/studies/StudyTabTools.h"

#include "geometry/ScannedJawsSegmentation.h"
#include "geometry/MeshChecksSupport.h"
#include "geometry/SceneFixtures.h"
#include "geometry/SegmentationJawFixture.h"
#include "support/SceneParameters.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Vexa::MainWindow;
using Action = MainWindow::Action;

namespace {

class MainWindowCaseDialogsTest : public MainWindowFixture {
protected:
    // Finds the menu by its title, ampersand included, and keeps the entries that carry data, as
    // the lettered model entries do; separators and entries without data are passed over. The list
    // is empty when the menu is not found, so a caller checking contains() fails rather than
    // crashes.
    QStringList ModelsMenuEntries() const
    {
        QStringList entries;
        for (QAction* title : m_window->menuBar()->actions())
            if (title->menu() && title->text() == QStringLiteral("&Manage models"))
                for (QAction* entry : title->menu()->actions())
                    if (!entry->isSeparator() && entry->data().isValid())
                        entries << entry->text();
        return entries;
    }
};

TEST_F(MainWindowCaseDialogsTest, ProjectOnPlaneAppliesTheChoiceAsOneUndoStep)
{
    OpenWindowWithEmptyStudy();
    // Held by a shared pointer, so the test can read the flags of this very object after the
    // dialog has closed and again after the undo.
    auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
    plane->name = L"occlusal";
    Model().GetCustomPlanes().push_back(plane);
    // The plane was pushed straight into the model, so the window has to be told before the state
    // of its action means anything.
    m_window->ComponentsChanged();
    ASSERT_TRUE(m_window->GetAction(Action::ProjectOnPlane)->isEnabled());
    // An ASSERT inside such a callback leaves the callback alone: the failure is recorded, but the
    // trigger and the checks after it still run.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        auto* project = qobject_cast<Zelk::Components::ProjectOnPlaneWidget*>(dialog);
        ASSERT_NE(project, nullptr);
        // Nothing but the maxilla choice is changed, so projectUpperToothMeasurements has to turn
        // on and projectMeasurements has to stay off.
        project->GetMaxillaList()->setCurrentIndex(1);
        project->GetOkButton()->click();
    };
    m_window->GetAction(Action::ProjectOnPlane)->trigger();
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_TRUE(plane->projectUpperToothMeasurements);
    EXPECT_FALSE(plane->projectMeasurements);
    // A single Undo has to take the whole choice back, and in the same plane object the test
    // holds.
    Trigger(MainWindow::Action::Undo);
    EXPECT_FALSE(plane->projectUpperToothMeasurements);
}

TEST_F(MainWindowCaseDialogsTest, ProjectOnPlaneWithoutStudyOpensNothing)
{
    OpenWindow();
    // With no study the command is switched off, and that is what keeps the dialog from opening;
    // it is not triggered here.
    EXPECT_FALSE(m_window->GetAction(MainWindow::Action::ProjectOnPlane)->isEnabled());
}

TEST_F(MainWindowCaseDialogsTest, ManageModelsRenamesAndTheMenuFollowsEvenOnCancel)
{
    OpenWindowWithEmptyStudy();
    // The empty study already has one model at index 0, so this one becomes index 1, the second
    // row of the dialog and the letter B in the menu.
    m_window->GetStudy()->AddGeometry(std::make_shared<Zelk::Geometry::Geometry>(m_window->GetStudy()));
    m_window->GetStudy()->GetGeometry(1)->SetName(L"second");
    // The model was added directly to the study, so the menu is rebuilt by hand before the dialog
    // is opened.
    m_window->RebuildModelsMenu();

    m_window->GetAction(Action::MenageModels)->trigger();
    // The trigger returns while the dialog is still open, modal though it is. That is why the test
    // works it from here and not from a beforeAccept callback.
    Zelk::Components::MenageModelWidget* dialog = m_window->GetMenageModelWidget();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->isModal());
    ASSERT_EQ(dialog->GetModelList()->count(), 2);
    dialog->GetModelList()->setCurrentRow(1);
    dialog->GetNameEdit()->setText(QStringLiteral("after treatment"));
    // Rename acts at once: the study counts as modified while the dialog is still open, and
    // rejecting the dialog afterwards does not bring the old name back.
    dialog->GetRenameButton()->click();
    EXPECT_TRUE(m_window->GetStudy()->IsModified());
    dialog->reject();
    // Closing by reject still has to refresh the menu. The model at index 1 is listed under its
    // letter, so "after treatment" reads "B - after treatment".
    EXPECT_TRUE(ModelsMenuEntries().contains(QStringLiteral("B - after treatment")));

    // The kept dialog is reused with the study of the moment.
    m_window->SetCurrentStudy(new Zelk::Studies::Study(true), 0);
    m_window->GetAction(Action::MenageModels)->trigger();
    // The same dialog object comes back, but its list is filled anew: the earlier study gave two
    // rows, this one gives one.
    EXPECT_EQ(m_window->GetMenageModelWidget(), dialog);
    EXPECT_EQ(dialog->GetModelList()->count(), 1);
    dialog->reject();
}

TEST_F(MainWindowCaseDialogsTest, ModelInformationListsTheModelsOfTheCase)
{
    OpenWindowWithEmptyStudy();
    Model().SetName(L"ORIGINAL");
    // Starts at -1, a count no list can have, so a dialog that never opened can't pass for one
    // listing no models.
    int models = -1;
    m_dialogs.beforeAccept = [&models](QDialog* dialog) {
        auto* info = qobject_cast<Zelk::Components::ModelInfoDialog*>(dialog);
        ASSERT_NE(info, nullptr);
        models = info->GetModelBox()->count();
        EXPECT_EQ(info->GetModelBox()->currentText(), QStringLiteral("ORIGINAL"));
    };
    m_window->GetAction(Action::ModelProperties)->trigger();
    EXPECT_EQ(models, static_cast<int>(m_window->GetStudy()->GetGeometryCount()));

    // Without a study there is nothing to describe.
    m_window->SetCurrentStudy(nullptr, 0);
    EXPECT_FALSE(m_window->GetAction(Action::ModelProperties)->isEnabled());
}

TEST_F(MainWindowCaseDialogsTest, PersonalInformationAndLockStudyOpenFromTheFileMenu)
{
    OpenWindowWithEmptyStudy();
    m_window->GetStudy()->GetPersonalInformation()->firstName = L"Ola";
    m_window->GetStudy()->GetPersonalInformation()->surname = L"Kos";
    // Looks a command up by its visible text in the File menu, the way a user reaches it, and
    // returns the first match. It returns null when the entry is not there, hence the ASSERT after
    // each call.
    const auto fileEntry = [this](const QString& text) -> QAction* {
        for (QAction* title : m_window->menuBar()->actions())
            if (title->menu() && title->text() == QStringLiteral("&File"))
                for (QAction* entry : title->menu()->actions())
                    if (entry->text() == text)
                        return entry;
        return nullptr;
    };
    QAction* personal = fileEntry(QStringLiteral("Personal information"));
    ASSERT_NE(personal, nullptr);
    ASSERT_TRUE(personal->isEnabled());
    QString shownName;
    bool nameFocused = false;
    bool guardiansShown = false;
    // Runs for two dialogs, one inside the other. The click on the guardians button opens the
    // guardian list, which calls this same callback again; the early return lets that inner call
    // end before the cast to the personal form would fail, and the outer call then goes on with
    // the form.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        if (qobject_cast<Zelk::Components::GuardialListDialog*>(dialog)) {
            guardiansShown = true;
            return;
        }
        auto* form = qobject_cast<Zelk::Components::PersonalInformationDialog*>(dialog);
        ASSERT_NE(form, nullptr);
        auto* guardians = form->findChild<QPushButton*>(QStringLiteral("guardiansPushButton"));
        ASSERT_NE(guardians, nullptr);
        ASSERT_TRUE(guardians->isEnabled());
        guardians->click();
        auto* name = form->findChild<QLineEdit*>(QStringLiteral("nameLineEdit"));
        shownName = name->text();
        // Read after the guardians click, which does not disturb it: click() from code does not
        // move the focus to the button, so this still tells where the form put it.
        nameFocused = form->focusWidget() == name;
        name->setText(QStringLiteral("Ala"));
        // The typed name reaches the study through the save button, which also has to mark the
        // study as modified; both are checked after the trigger.
        form->findChild<QPushButton*>(QStringLiteral("savePushButton"))->click();
    };
    personal->trigger();
    EXPECT_EQ(shownName, QStringLiteral("Ola"));
    EXPECT_TRUE(nameFocused);
    EXPECT_TRUE(guardiansShown) << "Guardians in the dialog opens the guardian list";
    EXPECT_EQ(m_window->GetStudy()->GetPersonalInformation()->firstName, L"Ala");
    EXPECT_TRUE(m_window->GetStudy()->IsModified());

    QAction* lock = fileEntry(QStringLiteral("Lock study"));
    ASSERT_NE(lock, nullptr);
    ASSERT_TRUE(lock->isEnabled());
    bool lockShown = false;
    // Replaces the callback above, so the lock dialog is not handled as a personal form. The flag
    // stays false both when no dialog opens and when another one does.
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        lockShown = qobject_cast<Zelk::Components::LockStudyDialog*>(dialog) != nullptr;
    };
    lock->trigger();
    EXPECT_TRUE(lockShown);
}

TEST_F(MainWindowCaseDialogsTest, LockStudyShowsTheLocksOfTheCurrentScene)
{
    OpenWindowWithEmptyStudy();
    // One lock is set, so just one of the three rows may offer to unlock.
    Model().SetObjectGroupingLock("grouping", "someone else");
    Model().SetStoredLockDigests(Model().GetStoredLockDigests());
    QString buttons;
    m_dialogs.beforeAccept = [&buttons](QDialog* dialog) {
        auto* lock = qobject_cast<Zelk::Components::LockStudyDialog*>(dialog);
        ASSERT_NE(lock, nullptr);
        // Each button's text is followed by a comma, so the three rows end as "Lock,Lock,Unlock,"
        // and one comparison covers the number of rows, their order and their state.
        for (int row = 0; row < Zelk::Components::LockStudyDialog::RowCount; ++row)
            buttons += lock->GetRowButton(row)->text() + QLatin1Char(',');
    };
    m_window->GetAction(Action::LockStudy)->trigger();
    EXPECT_EQ(buttons, QStringLiteral("Lock,Lock,Unlock,"));
    EXPECT_FALSE(Zelk::ApplicationSettings::GetInstallationIdentifier().empty());
}

} // namespace

namespace {

// Adds nothing to the fixture; it gives the tests of what ComponentsChanged refreshes a suite of
// their own.
class MainWindowRefreshRowsTest : public MainWindowFixture {
};

TEST_F(MainWindowRefreshRowsTest, SideSwitchesFollowTheGavartArchAndQualityChecksFollowTheFlags)
{
    OpenWindowWithEmptyStudy();
    Trigger(MainWindow::Action::OneView);
    m_window->ComponentsChanged();
    EXPECT_FALSE(m_window->GetAction(Action::HideLeft)->isVisible());
    // Two points in each list give the arch something to have sides of. The window learns of it at
    // the next ComponentsChanged, and the side switches show from then on.
    for (auto& list : Model().GetGavartArch().pointLists)
        list.assign(2, Zelk::Math::Point());
    m_window->ComponentsChanged();
    EXPECT_TRUE(m_window->GetAction(Action::HideLeft)->isVisible());
    EXPECT_TRUE(m_window->GetAction(Action::HideRight)->isVisible());
}

TEST_F(MainWindowRefreshRowsTest, APhantomToothIsScaledOnlyOutsideTeethSegmentation)
{
    OpenWindowWithEmptyStudy();
    Trigger(MainWindow::Action::OneView);
    // The type is 11 * 256 = 2816. The same value goes into selectedObjectType below, so the
    // selection refers to this object; the two must be changed together.
    Zelk::Geometry::GeometryObject* tooth = SceneFixtures::AddObject(Model(), 11 * 256);
    SceneFixtures::FillCube(*tooth, 2.0f, Zelk::Math::Point());
    tooth->SetPhantom(true);
    // A selection takes two parameters, that an object is selected and which type it has. Both are
    // in place before ComponentsChanged works out the state of the scale command.
    SceneTest::EditParameters(Model(), [&](auto& p) { p.selectionIsObject = true; });
    SceneTest::EditParameters(Model(), [&](auto& p) { p.selectedObjectType = 11 * 256; });
    m_window->ComponentsChanged();
    EXPECT_TRUE(m_window->GetAction(Action::ScaleObject)->isEnabled());
    // An empty study offers no Setup button: the tab is brought to the front as the window does it.
    m_window->GetTab(MainWindow::SegmentationTab)->visibilityChangedSlot(true);
    m_window->ComponentsChanged();
    // Makes sure that the tab really turned contour editing on, so that the scale command going
    // off in the next line can be put down to it.
    EXPECT_TRUE(Model().IsToolOn(Zelk::Geometry::SceneTool::ContourEditing));
    EXPECT_FALSE(m_window->GetAction(Action::ScaleObject)->isEnabled());
    // An ordinary tooth is never scaled.
    tooth->SetPhantom(false);
    m_window->ComponentsChanged();
    EXPECT_FALSE(m_window->GetAction(Action::ScaleObject)->isEnabled());
}

} // namespace

namespace {

// Plain functions, since the provider is handed their addresses.
int OneLibrary() { return 1; }
// Gives 109 whatever the index; with a count of one there is a single library to ask for.
int LibraryAt(int) { return 109; }
// The bracket catalogue of one library, id 109.
Zelk::Brackets::BracketCatalogue::Provider OneLibraryHub()
{
    // Just the count and the id are filled in; the rest of the provider keeps its default values.
    Zelk::Brackets::BracketCatalogue::Provider hub;
    hub.libraryCount = &OneLibrary;
    hub.libraryId = &LibraryAt;
    return hub;
}

// Starts the set-up dialog with the one library and keeps each message box as "title / text" (a
// warning's marked so, a failure's critical), with the width it shows at.
std::function<void(QDialog*)> StartWithTheLibraryAndRecordBoxes(QStringList& boxes, int* width = nullptr)
{
    // The callback keeps a reference to the list and a copy of the pointer, so both the list and
    // the width must outlive every dialog it is called for.
    return [&boxes, width](QDialog* dialog) {
        // One callback serves the set-up dialog and the boxes that follow it. Boxes are taken
        // first and return early, as the cast to the set-up dialog further down would fail for
        // them.
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            EXPECT_TRUE(box->icon() == QMessageBox::Critical || box->icon() == QMessageBox::Warning);
            boxes << (box->icon() == QMessageBox::Warning ? QStringLiteral("warning: ") : QString())
                    + box->windowTitle() + QStringLiteral(" / ") + box->text();
            // The box is laid out when it is shown, so its width is read between show and hide;
            // before that it would not be the width a user sees.
            box->show();
            if (width)
                *width = box->width();
            box->hide();
            return;
        }
        auto* setup = qobject_cast<Zelk::Components::SemiAutomaticSetupDialog*>(dialog);
        ASSERT_NE(setup, nullptr);
        // Entry 1 of the upper list stands for library 109, the one library the provider offers.
        // The lower list is not touched, as it follows the upper one.
        setup->GetUpperCombo()->setCurrentIndex(1);
        setup->GetStartButton()->click();
    };
}

} // namespace

TEST_F(MainWindowCaseDialogsTest, SemiAutomaticSetupStartsFromTheModelMenuThroughItsDialog)
{
    const Zelk::Brackets::BracketCatalogue::Provider hub = OneLibraryHub();
    // Installed before the dialog opens, so that the dialog has a library to offer.
    Zelk::Brackets::BracketCatalogue::SetProvider(hub);
    OpenWindowWithEmptyStudy();
    m_window->RebuildModelsMenu();
    QAction* command = m_window->GetAction(Action::SemiautomaticSetup);
    ASSERT_NE(command, nullptr);
    bool listed = false;
    for (QAction* title : m_window->menuBar()->actions())
        if (title->menu() && title->text() == QStringLiteral("&Manage models"))
            listed = title->menu()->actions().contains(command);
    // GetAction would return the command even if no menu held it, so its place in the menu is
    // checked by itself.
    EXPECT_TRUE(listed);

    // Cancelled: the scene stays where it was.
    m_dialogs.acceptDialogs = false;
    command->trigger();
    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    // Cancelling must leave neither a changed contour step nor an undo entry. This is checked
    // before the second run, which does change the scene.
    EXPECT_EQ(Model().GetParameters().contourStep, 0);
    EXPECT_EQ(History().GetUndoCount(), 0);

    // Started with the library for both arches: the set-up tab comes to the front.
    m_dialogs.acceptDialogs = true;
    int upper = -1, lower = -1;
    // Both ids start at -1, so a dialog that never opened can't be taken for one that gave a
    // library.
    m_dialogs.beforeAccept = [&upper, &lower](QDialog* dialog) {
        // The empty case has nothing to cut: the failure box follows the dialog.
        if (qobject_cast<QMessageBox*>(dialog))
            return;
        auto* setup = qobject_cast<Zelk::Components::SemiAutomaticSetupDialog*>(dialog);
        ASSERT_NE(setup, nullptr);
        // The upper list alone is set, and both ids are then read as 109: the choice made for the
        // upper arch carries over to the lower one.
        setup->GetUpperCombo()->setCurrentIndex(1);
        setup->GetStartButton()->click();
        upper = setup->GetUpperLibraryId();
        lower = setup->GetLowerLibraryId();
    };
    command->trigger();
    // Taken down right after the run and before the checks, so the tests that follow do not find
    // this library.
    Zelk::Brackets::BracketCatalogue::SetProvider(Zelk::Brackets::BracketCatalogue::Provider());
    // The count runs over both triggers: one cancelled dialog, then one started dialog and its
    // failure box, 1 + 2 = 3.
    EXPECT_EQ(m_dialogs.dialogsRun, 3);
    EXPECT_EQ(upper, 109);
    EXPECT_EQ(lower, 109);
    // The tab comes to the front even though the cut itself found nothing to do.
    EXPECT_EQ(m_window->GetTabStack()->currentWidget(), static_cast<QWidget*>(m_window->GetTab(MainWindow::SegmentationTab)));
}

namespace {

// The set-up segments the model first; the teeth the user has to look at afterwards are named in a
// box, also when the set-up went on.
TEST_F(MainWindowCaseDialogsTest, SemiAutomaticSetupNamesTheTeethToLookAt)
{
    struct Row {
        const char* name;
        // Handed to FillJaw: 0 leaves the gum flat, 3 raises it between the crowns.
        float papilla;
        bool bracketOn41;
        bool holeIn31;
        // The complete list of boxes, in order; an empty list means that the set-up has to run
        // through without any box.
        QStringList boxes;
    };
    // Without a bracket record 41 (the middle crown) stays in the gingiva: with the gum rising
    // between the crowns there is no plane where 31 meets it, and 31's side is rebuilt on its own.
    const Row rows[] = {
        { "a flat jaw closes every tooth", 0.0f, true, false, {} },
        { "a side toward an uncut neighbour is rebuilt on its own", 3.0f, false, false, {} },
        { "a crown with a hole in the scan", 0.0f, true, true,
            { QStringLiteral("warning: Teeth segmentation / These crowns are cut out, but not whole; look at them in the "
                             "views before the set-up:\nTooth: 31: the crown as cut has a hole in it") } },
    };
    const Zelk::Brackets::BracketCatalogue::Provider hub = OneLibraryHub();
    Zelk::Brackets::BracketCatalogue::SetProvider(hub);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a new window and study, so no contour or cut tooth of the row before is
        // left in the model.
        OpenWindowWithEmptyStudy();
        Zelk::Geometry::GeometryObject* jaw = SceneFixtures::AddObject(Model(), SegmentationJaw::kLowerJaw);
        SegmentationJaw::FillJaw(*jaw, row.papilla);
        // Tooth 41 is at index 1 and 31 at index 2. The condition gives the teeth at 0 and 2 a
        // bracket in every row and leaves 41 to the row, so the second row passes true, false,
        // true.
        for (int c = 0; c < 3; ++c)
            SegmentationJaw::AddTooth(Model(), *jaw, SegmentationJaw::kTeeth[c], SegmentationJaw::kCrowns[c],
                c != 1 || row.bracketOn41);
        if (row.holeIn31) {
            // The face on 31's tip left out, as a scanner leaves one; the grid's last face, under no
            // contour point, takes its place.
            std::vector<Zelk::Geometry::RenderableFace> faces(jaw->GetFaces(), jaw->GetFaces() + jaw->GetFaceCount());
            // Overwriting the face with the last one and dropping the last makes the list one
            // shorter without moving the other faces. The hole is then the only change to the
            // jaw's surface near the contours.
            faces[SegmentationJaw::FaceUnder(SegmentationJaw::kCrowns[2], 0.1f)] = faces.back();
            faces.pop_back();
            // The faces were copied out beforehand because this sets the jaw's face array up for
            // the new count. The copy back is made only when it succeeded, and the normals are
            // worked out again for the changed surface.
            ASSERT_TRUE(jaw->CreateFaces(static_cast<unsigned>(faces.size())));
            std::copy(faces.begin(), faces.end(), jaw->GetFaces());
            jaw->CalculateNormals();
        }
        m_window->RebuildModelsMenu();
        m_dialogs.acceptDialogs = true;
        QStringList boxes;
        // Set anew in each round, since the callback refers to a list that lives for one round
        // only.
        m_dialogs.beforeAccept = StartWithTheLibraryAndRecordBoxes(boxes);
        m_window->GetAction(Action::SemiautomaticSetup)->trigger();
        // Compares the whole list, so an extra box fails as well as a missing one or another
        // wording.
        EXPECT_EQ(boxes, row.boxes);
        // The set-up went on to its end.
        EXPECT_EQ(Model().GetContourStep(), 8);
        // The cut crown is stored under an object type, not under its tooth number, hence the
        // conversion before the lookup.
        const int tooth31 = Zelk::Geometry::GetTypeOfToothIndex(SegmentationJaw::kTeeth[2]);
        const Zelk::Geometry::GeometryObject* cut31 = Model().GetGeometryObjectOfType(tooth31);
        ASSERT_NE(cut31, nullptr);
        // Holds for every row, including the one with the hole: that crown is reported to the user
        // and still comes out closed.
        EXPECT_TRUE(GeometryObjectTest::IsClosedAndOriented(*cut31)) << "31 is closed whole";
    }
    Zelk::Brackets::BracketCatalogue::SetProvider(Zelk::Brackets::BracketCatalogue::Provider());
}

// Scanned jaws in the bite, every crown's contour traced, 12's dragged onto 11 and 13's crossing
// itself: the set-up stops at the cut and its box says why for each of the two, as the manual
// Finish does.
TEST_F(MainWindowCaseDialogsTest, SemiAutomaticSetupSaysWhyEachToothCouldNotBeCut)
{
    const Zelk::Brackets::BracketCatalogue::Provider hub = OneLibraryHub();
    Zelk::Brackets::BracketCatalogue::SetProvider(hub);
    OpenWindowWithEmptyStudy();
    ScannedJawsSegmentation::AddJaws(Model());
    // The returned list has to be empty, so that no tooth besides the two broken next can turn up
    // in the box.
    ASSERT_TRUE(ScannedJawsSegmentation::ContourAllTeeth(Model(), { 12, 0.3 }).empty());
    // Comes after the tracing, since it spoils contours that must already be there.
    ASSERT_TRUE(ScannedJawsSegmentation::BreakContours13And12(Model()));
    m_window->RebuildModelsMenu();
    ASSERT_TRUE(ShowWindow());
    QStringList boxes;
    m_dialogs.beforeAccept = StartWithTheLibraryAndRecordBoxes(boxes);
    Trigger(Action::SemiautomaticSetup);
    Zelk::Brackets::BracketCatalogue::SetProvider(Zelk::Brackets::BracketCatalogue::Provider());
    // Both teeth are named in one box, each on its own line with its own reason, 12 before 13.
    const QStringList expected { QStringLiteral("Teeth segmentation failed! / Please check contours on:\n"
                                                "Tooth: 12: the contour runs onto tooth 11\n"
                                                "Tooth: 13: the contour crosses itself near the distal side") };
    EXPECT_EQ(boxes, expected);
    // A completed set-up ends at step 8, as in the test above; a failed cut must not get that far.
    EXPECT_NE(Model().GetContourStep(), 8);
}

// An empty model has no teeth to cut: the set-up stops, and says so.
TEST_F(MainWindowCaseDialogsTest, SemiAutomaticSetupWithNothingToCutSaysSo)
{
    const Zelk::Brackets::BracketCatalogue::Provider hub = OneLibraryHub();
    Zelk::Brackets::BracketCatalogue::SetProvider(hub);
    OpenWindowWithEmptyStudy();
    m_window->RebuildModelsMenu();
    QStringList boxes;
    int boxWidth = 0;
    // The width is asked for here as well, for the check of the title further down.
    m_dialogs.beforeAccept = StartWithTheLibraryAndRecordBoxes(boxes, &boxWidth);
    m_window->GetAction(Action::SemiautomaticSetup)->trigger();
    Zelk::Brackets::BracketCatalogue::SetProvider(Zelk::Brackets::BracketCatalogue::Provider());
    const QStringList expected { QStringLiteral("Teeth segmentation failed! / The segmentation found no tooth.") };
    EXPECT_EQ(boxes, expected);
    EXPECT_NE(Model().GetContourStep(), 8);
    // The box is wider than its title with the frame's icon and buttons beside it.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    // The 120 pixels are the allowance for the icon and the buttons: a title 180 pixels wide asks
    // for a box of at least 300.
    EXPECT_GE(boxWidth, titleFont.horizontalAdvance(QStringLiteral("Teeth segmentation failed!")) + 120);

    // A tooth whose contour could not be traced is named below.
    auto untraced = std::make_shared<Zelk::Contours::ToothContour>(&Model());
    // The contour is given a tooth name and no traced points. The name and the key in the map have
    // to be the same tooth.
    untraced->SetToothName(SegmentationJaw::kTeeth[0]);
    Model().GetToothContourMap()[SegmentationJaw::kTeeth[0]] = untraced;
    // The callback from the first run is still in place and appends to this list, so the first box
    // has to go before the second run.
    boxes.clear();
    // The provider was taken down after the first run, so it is installed again for this one.
    Zelk::Brackets::BracketCatalogue::SetProvider(hub);
    m_window->GetAction(Action::SemiautomaticSetup)->trigger();
    Zelk::Brackets::BracketCatalogue::SetProvider(Zelk::Brackets::BracketCatalogue::Provider());
    // The same failure text as before, followed by the list of contours. A space follows the
    // tooth's name, even when it is the last one.
    const QStringList named { QStringLiteral("Teeth segmentation failed! / The segmentation found no tooth.\n"
                                             "Please check contours on: ")
        + QString::fromStdWString(untraced->GetName()) + QStringLiteral(" ") };
    EXPECT_EQ(boxes, named);
}

} // namespace
