/*
 * Drives the implant library dialog and the code behind it against one process-wide library:
 * choosing, managing, importing, searching, creating and editing, and then placing a chosen model
 * in a study. The fixture refills that library with four known implants before a test and moves it
 * to an idle file afterwards, so expected counts start from 4. Modal windows block the call that
 * opens them, so the answer to one is queued before that call. Where a FakeUserDialogs is alive,
 * boxes and file choices are scripted and recorded by it; the inserter tests answer real message
 * boxes instead.
 */
#include "components/volume/PanoramicSlicesFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/implantlibrary/ImplantInserter.h"
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/tabs/implants/ImplantReplaceDialog.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantsLibrary.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFileInfo>
#include <QTest>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

using Zelk::Components::ImplantsLibraryDialog;
using Zelk::History::HistoryManager;
using Zelk::Implants::Implant;
using Zelk::Implants::ImplantDefinition;
using Zelk::Implants::ImplantInserter;
using Zelk::Implants::ImplantsLibrary;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

ImplantDefinition Make(const wchar_t* name, const wchar_t* producer, const wchar_t* line, double length, double radius)
{
    ImplantDefinition d;
    d.name = name;
    d.producer = producer;
    d.line = line;
    Zelk::Implants::ImplantLayer& body = *d.GetLayer(0);
    body.numberOfSegments = 1;
    body.radiusVector = { radius + 0.5, radius };
    body.heightVector = { length };
    body.offset = 1.0;
    return d;
}

// Runs once the next modal window is up, then lets the caller's exec() go on.
void WhenModal(std::function<void(QWidget*)> act)
{
    // The timer can fire only when an event loop turns, and the next one to turn is that of the
    // modal window's exec(). So this has to be called before the blocking call; after it, nobody
    // would be left to answer the window.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        // No window yet, so the wait is queued again and tried at the next turn of the loop. There
        // is no limit: if no modal window ever comes up, it goes on for as long as events are
        // processed.
        if (!modal)
            return WhenModal(act);
        // Runs inside the window's own event loop. Once it has closed the window, exec() returns
        // only after this callback has ended, so act may still queue a further WhenModal for the
        // window that follows.
        act(modal);
    });
}

// The row of the view showing the implant named so.
int RowOf(const ImplantsLibraryDialog& dialog, const QString& name)
{
    // Rows are counted in the proxy, after sorting and filtering. An implant hidden by the search
    // gives -1 just like one missing from the library, and a row number holds only until the next
    // sort, filter or refill.
    const QSortFilterProxyModel* proxy = dialog.GetProxy();
    for (int row = 0; row < proxy->rowCount(); ++row)
        if (proxy->index(row, ImplantsLibraryDialog::ModelColumn).data().toString() == name)
            return row;
    return -1;
}

// Selects the whole row and drops any earlier selection, as the Rows and ClearAndSelect flags ask.
// It moves the selection only, not the view's current index.
void Select(ImplantsLibraryDialog& dialog, const QString& name)
{
    const int row = RowOf(dialog, name);
    // A fatal assertion leaves only this function, which also has to return void for it. The
    // caller carries on with its old selection, so a missing name can show up as a second failure
    // further down.
    ASSERT_GE(row, 0) << name.toStdString();
    dialog.GetView()->selectionModel()->select(dialog.GetProxy()->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A library of four implants: two lines of producer P and one of Q; D lacks a body.
class LibraryDialog : public ::testing::Test {
protected:
    // Library and undo history are singletons shared by all tests in the process, so both are put
    // into a known state first. InserterWithoutAModelChangesNothing calls this again by hand to
    // refill the library it has emptied.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        library().OpenLibrary(dir.FilePath(QStringLiteral("VexaplanImplants.il")).toStdWString());
        ASSERT_TRUE(library().AddDefinition(Make(L"Alpha", L"P", L"One", 10.0, 2.0)));
        ASSERT_TRUE(library().AddDefinition(Make(L"Beta", L"P", L"One", 9.0, 2.0)));
        ImplantDefinition gamma = Make(L"Gamma", L"P", L"Two", 10.0, 2.5);
        // A segment count above zero on layer 1 is what makes Gamma the one implant here with an
        // abutment, which the check column of the dialog is tested against.
        gamma.GetLayer(1)->numberOfSegments = 2;
        ASSERT_TRUE(library().AddDefinition(gamma));
        ImplantDefinition delta = Make(L"Delta", L"Q", L"One", 11.0, 2.0);
        // Taking away layer 0 leaves a definition without a body. It is still a valid entry: the
        // list shows its length as 0.00, and the measure filter keeps it.
        delta.layers.erase(0u);
        ASSERT_TRUE(library().AddDefinition(delta));
    }
    // The singletons outlive the fixture. Leaving the library on a new, empty file and the history
    // cleared keeps this test's implants and steps away from whatever runs next.
    void TearDown() override
    {
        library().OpenLibrary(idle.FilePath(QStringLiteral("Idle.il")).toStdWString());
        HistoryManager::Instance().Clear();
    }
    ImplantsLibrary& library() { return *ImplantsLibrary::Instance(); }
    // Looks the row up anew on each call, so it stays right after a sort. For a name that is not
    // shown, the index is invalid and the text comes back empty.
    QString Cell(ImplantsLibraryDialog& dialog, const QString& name, int column)
    {
        return dialog.GetProxy()->index(RowOf(dialog, name), column).data().toString();
    }
    // The state comes back as an int to compare with int(Qt::Checked). A name that is not shown
    // reads as 0, the same number as Qt::Unchecked, so assert the row itself where its presence
    // matters.
    int Check(ImplantsLibraryDialog& dialog, const QString& name, int column)
    {
        return dialog.GetProxy()->index(RowOf(dialog, name), column).data(Qt::CheckStateRole).toInt();
    }

    ZelkTest::TempDir dir;
    ZelkTest::TempDir idle;
};

} // namespace

TEST_F(LibraryDialog, RowsShowEachImplantsMeasures)
{
    ImplantsLibraryDialog dialog(nullptr, false);
    ASSERT_EQ(dialog.GetProxy()->rowCount(), 4);
    EXPECT_EQ(dialog.GetProxy()->index(0, ImplantsLibraryDialog::ModelColumn).data().toString(), QStringLiteral("Alpha"))
        << "sorted by model";
    EXPECT_EQ(Cell(dialog, "Alpha", ImplantsLibraryDialog::LengthColumn), QStringLiteral("10.00"));
    // Columns show diameters while definitions store radii: the top is 2 x 2.5 and the bottom 2 x
    // 2.0.
    EXPECT_EQ(Cell(dialog, "Alpha", ImplantsLibraryDialog::TopColumn), QStringLiteral("5.00"));
    EXPECT_EQ(Cell(dialog, "Alpha", ImplantsLibraryDialog::BottomColumn), QStringLiteral("4.00"));
    EXPECT_EQ(Cell(dialog, "Delta", ImplantsLibraryDialog::LengthColumn), QStringLiteral("0.00")) << "no body";
    EXPECT_EQ(Check(dialog, "Gamma", ImplantsLibraryDialog::AbutmentColumn), int(Qt::Checked));
    EXPECT_EQ(Check(dialog, "Alpha", ImplantsLibraryDialog::AbutmentColumn), int(Qt::Unchecked));
    EXPECT_EQ(Check(dialog, "Alpha", ImplantsLibraryDialog::ImplantColumn), int(Qt::Checked));
    EXPECT_EQ(Check(dialog, "Alpha", ImplantsLibraryDialog::CheckColumn), int(Qt::Unchecked));

    // Sorting by length compares the texts: 10 before 9.
    dialog.GetView()->sortByColumn(ImplantsLibraryDialog::LengthColumn, Qt::AscendingOrder);
    EXPECT_LT(RowOf(dialog, "Alpha"), RowOf(dialog, "Beta"));
}

TEST_F(LibraryDialog, ChooseModeAcceptsOneSelectedImplant)
{
    ImplantsLibraryDialog dialog(nullptr, false);
    // A new dialog starts in choose mode: Use takes the place of OK and waits for a selection, and
    // the maintenance actions are off.
    EXPECT_FALSE(dialog.GetOkButton()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.GetUseButton()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.GetUseButton()->isEnabled());
    EXPECT_FALSE(dialog.GetImportAction()->isEnabled());
    EXPECT_FALSE(dialog.GetRemoveAction()->isEnabled());

    // click() does nothing on a disabled button, and a QDialog's result starts as Rejected, so the
    // result must still be untouched here.
    dialog.GetUseButton()->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected)) << "nothing selected";
    Select(dialog, "Gamma");
    EXPECT_TRUE(dialog.GetUseButton()->isEnabled());
    EXPECT_FALSE(dialog.GetRemoveAction()->isEnabled()) << "no maintenance while choosing";
    dialog.GetUseButton()->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    // The index handed out belongs to the library, not to the view. Sorted by model, the rows read
    // Alpha, Beta, Delta, Gamma, so Gamma stands in view row 3 whatever its place in the library
    // is.
    EXPECT_EQ(dialog.GetSelectedImplantIndex(), int(library().FindDefinition(L"P", L"Two", L"Gamma")));

    // A double click chooses too.
    dialog.setResult(QDialog::Rejected);
    Select(dialog, "Beta");
    // Select leaves the current index alone, so the index passed in need not be Beta's. What has
    // to be chosen is the selected row.
    dialog.ImplantsListDoubleClicked(dialog.GetView()->currentIndex());
    // The result was put back to Rejected after the first choice; without that, the earlier
    // Accepted would satisfy this check even if the double click did nothing.
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.GetSelectedImplantIndex(), int(library().FindDefinition(L"P", L"One", L"Beta")));
}

TEST_F(LibraryDialog, ManageModeAndWaxUp)
{
    ImplantsLibraryDialog dialog(nullptr, false);
    // Manage mode swaps Use for OK and switches import and export on. Remove needs both this mode
    // and a selection: in choose mode it stayed off even with Gamma selected.
    dialog.SetManageMode(true);
    EXPECT_TRUE(dialog.GetOkButton()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.GetUseButton()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.GetImportAction()->isEnabled());
    EXPECT_TRUE(dialog.GetExportAction()->isEnabled());
    Select(dialog, "Alpha");
    EXPECT_TRUE(dialog.GetRemoveAction()->isEnabled());

    // Remove answered No or Cancel keeps the library; Yes removes the selected implant.
    FakeUserDialogs answers;
    // The selection has to survive both refusals, because the Yes further down triggers Remove
    // again without selecting Alpha anew.
    for (const auto answer : { FakeUserDialogs::Answer::No, FakeUserDialogs::Answer::Cancel }) {
        answers.nextAnswer = answer;
        dialog.GetRemoveAction()->trigger();
        EXPECT_EQ(library().GetDefinitionCount(), 4u);
    }
    ASSERT_EQ(answers.questions.size(), 2);
    // The fake keeps a box as one string, its two parts joined by " / ". The comparison is exact,
    // so any change to the wording or spacing in the dialog has to be made here as well.
    EXPECT_EQ(answers.questions[0], QStringLiteral("Remove implant / Are you sure to remove selected implant ?"));
    answers.nextAnswer = FakeUserDialogs::Answer::Yes;
    dialog.GetRemoveAction()->trigger();
    EXPECT_EQ(library().GetDefinitionCount(), 3u);
    EXPECT_EQ(RowOf(dialog, "Alpha"), -1);
    EXPECT_TRUE(answers.warnings.isEmpty());

    EXPECT_FALSE(dialog.IsWaxUpEnabled());
    dialog.SetWaxUpEnabled(true);
    EXPECT_TRUE(dialog.IsWaxUpEnabled());
}

// Import asks for the file, then the mode; a cancel at either step or a file that is no library
// changes nothing, the last with an error box.
TEST_F(LibraryDialog, ImportAsksForTheFileAndTheMode)
{
    const QString exported = dir.FilePath(QStringLiteral("Exported.il"));
    // Exported while all four implants are present; only then is Alpha removed. Importing the file
    // later therefore finds three models already in the library and brings in just one, which is
    // where the expected "Imported 1 implants" and the count of 4 come from.
    ASSERT_TRUE(library().ExportLibrary(exported.toStdWString()));
    ASSERT_TRUE(library().RemoveDefinition(std::size_t(library().FindDefinition(L"P", L"One", L"Alpha"))));
    const QString broken = dir.FilePath(QStringLiteral("Broken.xml"));
    {
        // The inner block ends the QFile's life, which flushes and closes it, so the cut-off XML
        // is on disk before the import reads it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Implants><Implant");
    }
    ImplantsLibraryDialog dialog(nullptr, false);
    dialog.SetManageMode(true);
    ASSERT_TRUE(dialog.GetImportAction()->isEnabled());
    FakeUserDialogs answers;

    // No nextFile has been set yet, which the fake treats as a cancelled file choice. dialogsRun
    // counts the mode dialogs, so it has to stay 0.
    dialog.GetImportAction()->trigger();
    EXPECT_EQ(answers.dialogsRun, 0) << "no mode asked after a cancelled file choice";
    answers.nextFile = exported;
    // Now a file is given but the mode dialog is refused: it runs once, and neither the library
    // nor the list of messages changes.
    answers.acceptDialogs = false;
    dialog.GetImportAction()->trigger();
    EXPECT_EQ(answers.dialogsRun, 1);
    EXPECT_EQ(library().GetDefinitionCount(), 3u);
    EXPECT_TRUE(answers.informations.isEmpty());

    answers.nextFile = broken;
    answers.acceptDialogs = true;
    dialog.GetImportAction()->trigger();
    EXPECT_EQ(answers.criticals, QStringList { QStringLiteral("Import error / Error during importing library") });
    EXPECT_EQ(library().GetDefinitionCount(), 3u);

    answers.nextFile = exported;
    dialog.GetImportAction()->trigger();
    EXPECT_EQ(library().GetDefinitionCount(), 4u);
    EXPECT_NE(RowOf(dialog, "Alpha"), -1) << "the list is filled again";
    ASSERT_EQ(answers.informations.size(), 1);
    EXPECT_TRUE(answers.informations[0].startsWith(QStringLiteral("Import finished succesfully / Imported 1 implants.")))
        << answers.informations[0].toStdString();
    // Still the one error from the broken file; the successful import has added none.
    EXPECT_EQ(answers.criticals.size(), 1);
}

// The search is a case-blind regular expression over every column; the filter definition narrows
// by producer, line and body measures.
TEST_F(LibraryDialog, SearchAndFilter)
{
    ImplantsLibraryDialog dialog(nullptr, false);
    struct Row {
        const char* search;
        int rows;
    };
    // Each pattern picks out one property of the search. "alp" finds Alpha regardless of case, and
    // the dot in "g.mma" matches any letter. "^q$" matches only if a cell is tested by itself,
    // here Delta's producer, and "one" finds the line of Alpha, Beta and Delta.
    for (const Row& row : { Row { "", 4 }, Row { "alp", 1 }, Row { "g.mma", 1 }, Row { "^q$", 1 }, Row { "one", 3 },
             Row { "zzz", 0 } }) {
        dialog.GetSearchEdit()->setText(QString::fromLatin1(row.search));
        EXPECT_EQ(dialog.GetProxy()->rowCount(), row.rows) << row.search;
    }
    // The last search was "zzz", which hides every row. Search and filter work together, so it has
    // to go before the filter's row counts mean anything.
    dialog.GetSearchEdit()->clear();

    struct FilterRow {
        const wchar_t* producer;
        const wchar_t* line;
        double length, radius;
        int rows;
    };
    // An empty producer switches the filter off: line One alone still shows all 4, Gamma of line
    // Two included. P with no line gives its 3 models, P and One give 2, and a length of 9.0
    // leaves only Beta. No body in P/One has a radius of 2.5, hence 0. The Q row still finds
    // Delta, which has no body to measure.
    for (const FilterRow& row : { FilterRow { L"", L"One", 0, 0, 4 }, FilterRow { L"P", L"", 0, 0, 3 },
             FilterRow { L"P", L"One", 0, 0, 2 }, FilterRow { L"P", L"One", 9.0, 0, 1 },
             FilterRow { L"P", L"One", 0, 2.5, 0 }, FilterRow { L"Q", L"One", 10.0, 2.0, 1 } }) {
        auto reference = std::make_unique<ImplantDefinition>(Make(L"", row.producer, row.line, row.length, row.radius));
        if (row.length == 0.0)
            reference->GetLayer(0)->heightVector = { 0.0 };
        // The dialog takes ownership of the reference, so a new one is made for each row.
        // FillImplantsList then rebuilds the list, and the row count is read after that.
        dialog.SetFilterDefinition(std::move(reference));
        dialog.FillImplantsList();
        EXPECT_EQ(dialog.GetProxy()->rowCount(), row.rows) << row.producer << "/" << row.line << " " << row.length;
    }
    // A null reference lifts the filter again.
    dialog.SetFilterDefinition(nullptr);
    dialog.FillImplantsList();
    EXPECT_EQ(dialog.GetProxy()->rowCount(), 4);
}

// The chooser's implant is placed at the picked point as one undo step; a refused chooser places
// nothing.
TEST_F(LibraryDialog, InserterPlacesTheChosenImplant)
{
    Zelk::Studies::Study study(true);
    PanoramicSlicesFixture::FillStudy(study);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    HistoryManager::Instance().Clear();
    ImplantInserter inserter(nullptr);

    // Queued before AddImplant, since that call does not return until the chooser has been closed.
    WhenModal([](QWidget* chooser) { static_cast<QDialog*>(chooser)->reject(); });
    EXPECT_FALSE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), Point(2, 3, 4), false, nullptr));
    EXPECT_TRUE(ItemsOf(scene).GetImplants().empty());
    // The history was cleared after the study was filled, so the counts here and below measure the
    // inserter alone.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);

    for (bool maxillary : { false, true }) {
        WhenModal([](QWidget* chooser) {
            auto* dialog = static_cast<ImplantsLibraryDialog*>(chooser);
            Select(*dialog, "Beta");
            dialog->GetUseButton()->click();
        });
        ASSERT_TRUE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 0, 1), Point(2, 3, 4), maxillary, nullptr));
        EXPECT_EQ(inserter.GetChooser()->maxillary, maxillary);
    }
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 2u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2) << "one step each";
    const auto* lower = dynamic_cast<const Implant*>(ItemsOf(scene).GetImplants()[0]);
    const auto* upper = dynamic_cast<const Implant*>(ItemsOf(scene).GetImplants()[1]);
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(lower->GetDefinition()->name, L"Beta");
    // Jaw 1 is the lower jaw and 0 the upper, the reverse of what the bool maxillary would convert
    // to. Tooth -1 means that no tooth is assigned.
    EXPECT_EQ(lower->GetImplantParameters().jaw, 1);
    EXPECT_EQ(upper->GetImplantParameters().jaw, 0);
    EXPECT_EQ(lower->GetImplantParameters().tooth, -1);
    // Raised by the body offset and the lift along the implant's axis, which the maxilla turns over.
    const Matrix m = lower->GetModelMatrix();
    const Matrix u = upper->GetModelMatrix();
    const float lift = float(1.0 + ImplantInserter::kLift);
    // Elements 12 to 14 of the matrix are the position and 8 to 10 the implant's own z axis. The
    // expected place is the picked point moved along that axis by the lift: in x that is 2 + (1.0
    // + kLift) x m[8], where 1.0 is the body offset set in Make.
    EXPECT_NEAR(float(m[12]), 2.0f + lift * float(m[8]), 1e-4);
    EXPECT_NEAR(float(m[13]), 3.0f + lift * float(m[9]), 1e-4);
    EXPECT_NEAR(float(m[14]), 4.0f + lift * float(m[10]), 1e-4);
    // Turned over for the upper jaw, the z axis has its components reversed. This is also why the
    // lift is measured along each implant's own axis and not along a fixed direction.
    EXPECT_NEAR(float(u[10]), -float(m[10]), 1e-5);
    EXPECT_NEAR(float(u[9]), -float(m[9]), 1e-5);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
}

// A model made in the library after the chooser was first shown, as the implant tab's library
// makes one, is offered the next time; one taken away is no longer offered.
TEST_F(LibraryDialog, InserterOffersTheLibraryAsItIsNow)
{
    Zelk::Studies::Study study(true);
    PanoramicSlicesFixture::FillStudy(study);
    // One inserter serves all three calls on purpose: the point is that a chooser which has been
    // shown before lists the library afresh each time.
    ImplantInserter inserter(nullptr);
    QStringList offered;
    // Copies the names shown while the chooser is open and then refuses it, so each AddImplant
    // returns false and places nothing. The list is cleared first, so it holds the names of the
    // latest opening only.
    const auto look = [&offered](QWidget* chooser) {
        auto* dialog = static_cast<ImplantsLibraryDialog*>(chooser);
        offered.clear();
        for (int row = 0; row < dialog->GetProxy()->rowCount(); ++row)
            offered << dialog->GetProxy()->index(row, ImplantsLibraryDialog::ModelColumn).data().toString();
        dialog->reject();
    };
    WhenModal(look);
    EXPECT_FALSE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), Point(2, 3, 4), true, nullptr));
    EXPECT_FALSE(offered.contains(QStringLiteral("Made")));

    ASSERT_TRUE(library().AddDefinition(Make(L"Made", L"R", L"Line", 10.0, 2.0)));
    WhenModal(look);
    EXPECT_FALSE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), Point(2, 3, 4), true, nullptr));
    EXPECT_TRUE(offered.contains(QStringLiteral("Made"))) << offered.join(',').toStdString();

    ASSERT_TRUE(library().RemoveDefinition(library().FindDefinition(L"P", L"One", L"Alpha")));
    WhenModal(look);
    EXPECT_FALSE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), Point(2, 3, 4), false, nullptr));
    EXPECT_FALSE(offered.contains(QStringLiteral("Alpha"))) << offered.join(',').toStdString();
}

// Placed on the panoramic curve with no tooth chosen, an implant takes the tooth whose place on the
// curve it stands in, however deep across the curve; one beside every tooth's place takes none.
TEST_F(LibraryDialog, InserterNamesTheToothOfThePlaceOnTheCurve)
{
    Zelk::Studies::Study study(true);
    PanoramicSlicesFixture::FillStudy(study);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    auto& curves = study.GetLayerContainer().viewState.panoramicCurves;
    // The jaw is set before the positions are calculated, and it matches the rest of the test:
    // curve 0 is read, and the implants are placed with maxillary true, which is stored as jaw 0.
    curves.SetCurrentJaw(0);
    curves.CalculateTeethPositions();
    // A copy, not a reference, so middle and the rows built from it stay valid and unchanged
    // whatever the placements do to the curve.
    const auto teeth = curves.GetCurve(0).toothPositions;
    ASSERT_GE(teeth.size(), 3u);
    // With at least three teeth the middle one has a neighbour on either side; with exactly three
    // this is index 1. Taking a wrong neighbour would therefore show as a different tooth number.
    const auto& middle = teeth[teeth.size() / 2];
    Vector across = middle.direction;
    // Brought to length 1 so that the factor 4.0 below is a distance of 4 mm and does not depend
    // on how long the stored direction is.
    across.Normalize();
    const struct {
        const char* name;
        Point point;
        int tooth;
    } rows[] = {
        { "at the tooth's centre", middle.position, middle.toothNumber },
        { "4 mm across the curve from it", middle.position + across * 4.0f, middle.toothNumber },
        { "far beside the curve's teeth", Point(5000.0f, 5000.0f, 0.0f), -1 },
    };
    ImplantInserter inserter(nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WhenModal([](QWidget* chooser) {
            auto* dialog = static_cast<ImplantsLibraryDialog*>(chooser);
            Select(*dialog, "Alpha");
            dialog->GetUseButton()->click();
        });
        // The implants of earlier rows stay in the scene, so growth by one is checked instead of a
        // fixed count, and the newest implant is taken from the end.
        const std::size_t before = ItemsOf(scene).GetImplants().size();
        ASSERT_TRUE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), row.point, true, nullptr));
        ASSERT_EQ(ItemsOf(scene).GetImplants().size(), before + 1);
        const auto* placed = dynamic_cast<const Implant*>(ItemsOf(scene).GetImplants().back());
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->GetImplantParameters().tooth, row.tooth);
        EXPECT_EQ(placed->GetImplantParameters().jaw, 0);
    }
}

// On selected tooth positions: one implant per tooth; an implant already on a tooth is replaced
// only when the user says so.
TEST_F(LibraryDialog, InserterFillsSelectedToothPositions)
{
    Zelk::Studies::Study study(true);
    PanoramicSlicesFixture::FillStudy(study);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    auto& curves = study.GetLayerContainer().viewState.panoramicCurves;
    curves.CalculateTeethPositions();
    // A reference this time: the selected flags have to land in the study's own curve, where the
    // inserter looks for them.
    auto& teeth = curves.GetCurrentCurve().toothPositions;
    ASSERT_GE(teeth.size(), 2u);
    teeth[0].selected = teeth[1].selected = true;
    Implant* old = PanoramicSlicesFixture::AddImplant(scene, Matrix());
    old->GetImplantParameters().tooth = teeth[0].toothNumber;
    // Placing the old implant is preparation, not part of what is measured. Cleared here, the
    // history must hold exactly one step after the first placement.
    HistoryManager::Instance().Clear();

    ImplantInserter inserter(nullptr);
    std::vector<Implant*> selected;
    QObject::connect(&inserter, &ImplantInserter::ImplantSelected, [&](Implant* i) { selected.push_back(i); });
    WhenModal([](QWidget* chooser) {
        auto* dialog = static_cast<ImplantsLibraryDialog*>(chooser);
        Select(*dialog, "Alpha");
        dialog->GetUseButton()->click();
        // Queued from inside the first callback, so it waits for the window after the chooser.
        // That is the question about the first tooth, the only one that already has an implant;
        // the second tooth is free and raises none.
        WhenModal([](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
    });
    ASSERT_TRUE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), Point(), true, nullptr));
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 2u) << "the old implant kept, one new one";
    EXPECT_EQ(ItemsOf(scene).GetImplants()[0], old);
    // The signal comes once for each implant placed, so a tooth whose implant is kept stays
    // silent.
    ASSERT_EQ(selected.size(), 1u) << "nothing said for the kept tooth";
    const auto* placed = dynamic_cast<const Implant*>(ItemsOf(scene).GetImplants()[1]);
    EXPECT_EQ(placed->GetImplantParameters().tooth, teeth[1].toothNumber);
    EXPECT_EQ(placed->GetImplantParameters().jaw, 0);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Yes replaces it; all in one step.
    selected.clear();
    WhenModal([](QWidget* chooser) {
        auto* dialog = static_cast<ImplantsLibraryDialog*>(chooser);
        Select(*dialog, "Alpha");
        dialog->GetUseButton()->click();
        // By now both teeth carry an implant, the old one and the one placed in the first round,
        // so two questions follow the chooser. Each is answered by a callback queued once the one
        // before it has been dealt with.
        WhenModal([](QWidget* box) {
            static_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
            WhenModal([](QWidget* second) { static_cast<QMessageBox*>(second)->button(QMessageBox::Yes)->click(); });
        });
    });
    ASSERT_TRUE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), Point(), true, nullptr));
    EXPECT_EQ(selected.size(), 2u);
    EXPECT_EQ(ItemsOf(scene).GetImplants().size(), 2u) << "both teeth replaced";
    // One step from the first round and one from this, although two implants were removed and two
    // placed.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 2u);
    // Undo brings back the very object that was replaced, at its former place in the list, so
    // pointers held to it are good again.
    EXPECT_EQ(ItemsOf(scene).GetImplants()[0], old);
}

// A model that leaves the library while the chooser is open places nothing: no question about the
// implant on a planned tooth, nothing removed, no undo step.
TEST_F(LibraryDialog, InserterWithoutAModelChangesNothing)
{
    for (bool onTeeth : { false, true }) {
        SCOPED_TRACE(onTeeth);
        Zelk::Studies::Study study(true);
        PanoramicSlicesFixture::FillStudy(study);
        Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
        auto& curves = study.GetLayerContainer().viewState.panoramicCurves;
        curves.CalculateTeethPositions();
        auto& teeth = curves.GetCurrentCurve().toothPositions;
        ASSERT_GE(teeth.size(), 1u);
        // Covers both ways of placing: at the given point, and on planned teeth. The old implant
        // is assigned to the first tooth in both rounds, so on the planned tooth there would be
        // something to ask about and remove.
        teeth[0].selected = onTeeth;
        Implant* old = PanoramicSlicesFixture::AddImplant(scene, Matrix());
        old->GetImplantParameters().tooth = teeth[0].toothNumber;
        HistoryManager::Instance().Clear();

        ImplantInserter inserter(nullptr);
        int emitted = 0;
        QObject::connect(&inserter, &ImplantInserter::ImplantSelected, [&](Implant*) { ++emitted; });
        bool asked = false;
        WhenModal([this, &asked](QWidget* chooser) {
            auto* dialog = static_cast<ImplantsLibraryDialog*>(chooser);
            Select(*dialog, "Alpha");
            // Another window empties the library meanwhile.
            while (library().GetDefinitionCount() > 0)
                ASSERT_TRUE(library().RemoveDefinition(0));
            // Looks out for a question that should not come. If one did, it would block
            // AddImplant; this answers it and records the fact, so the test fails at its check and
            // does not hang.
            QTimer::singleShot(50, [&asked] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = true;
                    box->button(QMessageBox::Yes)->click();
                }
            });
            dialog->GetUseButton()->click();
        });
        EXPECT_FALSE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), Point(), true, nullptr));
        QApplication::processEvents();
        EXPECT_FALSE(asked);
        ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
        EXPECT_EQ(ItemsOf(scene).GetImplants()[0], old);
        EXPECT_EQ(emitted, 0);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        // The callback has emptied the library, so it is filled again for the next round. This
        // clears the history as well, before the next study is made.
        SetUp();
    }
}

// The implant placed second fails to build: the replaced implant comes back, the first new one
// goes, and the undo list is as before.
TEST_F(LibraryDialog, InserterRevertsEveryPositionWhenOneFails)
{
    Zelk::Studies::Study study(true);
    PanoramicSlicesFixture::FillStudy(study);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    auto& curves = study.GetLayerContainer().viewState.panoramicCurves;
    curves.CalculateTeethPositions();
    auto& teeth = curves.GetCurrentCurve().toothPositions;
    ASSERT_GE(teeth.size(), 2u);
    teeth[0].selected = teeth[1].selected = true;
    Implant* old = PanoramicSlicesFixture::AddImplant(scene, Matrix());
    old->GetImplantParameters().tooth = teeth[0].toothNumber;
    // Copied before anything happens, because the comparison at the end needs the placement as it
    // was and not the matrix the implant holds by then.
    const Matrix oldMatrix = old->GetModelMatrix();
    HistoryManager::Instance().Clear();
    // One step before, which must stay the last one.
    const std::wstring before = old->GetImplantParameters().name;
    // Renaming records one undo step. After the failed placement it must be the newest step again,
    // which the final Undo proves by bringing the first name back.
    old->SetName(L"kept", nullptr);
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    ImplantInserter inserter(nullptr);
    // Whoever listens spoils the model after the first implant: its body's profile no longer fits
    // its segment count, so the next implant cannot be built.
    QObject::connect(&inserter, &ImplantInserter::ImplantSelected, [this](Implant*) {
        // Runs as soon as the first implant is reported, before the second is built. Alpha's body
        // has a count of 1 but now two heights, so the model that built the first implant fails
        // for the second tooth.
        ImplantDefinition* alpha = library().GetDefinition(library().FindDefinition(L"P", L"One", L"Alpha"));
        alpha->GetLayer(0)->heightVector = { 4.0, 6.0 };
    });
    WhenModal([](QWidget* chooser) {
        auto* dialog = static_cast<ImplantsLibraryDialog*>(chooser);
        Select(*dialog, "Alpha");
        dialog->GetUseButton()->click();
        // Three windows come in turn: the chooser, the question about the old implant on the first
        // tooth, and the failure message for the second tooth. Each callback queues the one for
        // the window that follows it.
        WhenModal([](QWidget* replace) {
            static_cast<QMessageBox*>(replace)->button(QMessageBox::Yes)->click();
            WhenModal([](QWidget* failure) {
                EXPECT_EQ(static_cast<QMessageBox*>(failure)->text(), "Generating implant failed!");
                static_cast<QMessageBox*>(failure)->accept();
            });
        });
    });
    EXPECT_FALSE(inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 1, 0), Point(), true, nullptr));
    ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
    EXPECT_EQ(ItemsOf(scene).GetImplants()[0], old);
    EXPECT_EQ(old->GetImplantParameters().tooth, teeth[0].toothNumber);
    EXPECT_EQ(old->GetImplantParameters().name, L"kept");
    // Compared exactly, without a tolerance: the implant has to come back with its own matrix, not
    // with one calculated again.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(old->GetModelMatrix()[i], oldMatrix[i]);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The work taken back must not turn up as something to redo either; for the user the attempt
    // leaves no trace in the history.
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), 0);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(old->GetImplantParameters().name, before) << "the step before is still the last one";
}

// Each placement turns the implant over for one of the jaws: the two jaws' axes are opposite.
TEST_F(LibraryDialog, InserterTurnsTheImplantForItsJaw)
{
    // Indexed by way of placing and then by jaw, so the two jaws of one way lie side by side for
    // the comparison after the loops.
    Vector axis[2][2];
    for (int onTeeth = 0; onTeeth < 2; ++onTeeth)
        for (int maxillary = 0; maxillary < 2; ++maxillary) {
            SCOPED_TRACE(onTeeth * 2 + maxillary);
            Zelk::Studies::Study study(true);
            PanoramicSlicesFixture::FillStudy(study);
            Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
            auto& curves = study.GetLayerContainer().viewState.panoramicCurves;
            curves.CalculateTeethPositions();
            auto& teeth = curves.GetCurrentCurve().toothPositions;
            ASSERT_GE(teeth.size(), 1u);
            teeth[0].selected = onTeeth != 0;
            ImplantInserter inserter(nullptr);
            WhenModal([](QWidget* chooser) {
                auto* dialog = static_cast<ImplantsLibraryDialog*>(chooser);
                Select(*dialog, "Beta");
                dialog->GetUseButton()->click();
            });
            ASSERT_TRUE(
                inserter.AddImplant(&study, Vector(1, 0, 0), Vector(0, 0, 1), Point(), maxillary != 0, nullptr));
            ASSERT_EQ(ItemsOf(scene).GetImplants().size(), 1u);
            const auto* implant = dynamic_cast<const Implant*>(ItemsOf(scene).GetImplants()[0]);
            EXPECT_EQ(implant->GetImplantParameters().jaw, maxillary ? 0 : 1);
            // The implant's own z axis in the volume: its direction after the turn.
            const Matrix m = implant->GetModelMatrix();
            axis[onTeeth][maxillary] = Vector(float(m[8]), float(m[9]), float(m[10]));
            // The study ends with this pass while the history lives on, so the steps about its
            // scene are dropped first.
            HistoryManager::Instance().Clear();
        }
    // The same placement turned by half a turn: opposite axes for the two jaws.
    for (int onTeeth = 0; onTeeth < 2; ++onTeeth) {
        SCOPED_TRACE(onTeeth);
        // Two opposite axes of equal length add up to zero. Two axes of length zero would do so
        // too, which the next check rules out by asking for length 1.
        EXPECT_NEAR(double((axis[onTeeth][0] + axis[onTeeth][1]).Length()), 0.0, 1e-4);
        EXPECT_NEAR(double(axis[onTeeth][0].Length()), 1.0, 1e-4);
    }
}

// The replace dialog offers the library's names in library order and gives the one picked.
TEST_F(LibraryDialog, ReplaceDialogListsTheLibraryNames)
{
    Zelk::Components::ImplantReplaceDialog dialog(nullptr);
    EXPECT_EQ(dialog.minimumSize(), QSize(200, 100));
    EXPECT_EQ(dialog.objectName(), "Replace implant");
    QStringList names;
    for (int i = 0; i < dialog.GetNames()->count(); ++i)
        names << dialog.GetNames()->itemText(i);
    QStringList expected;
    for (std::size_t i = 0; i < library().GetDefinitionCount(); ++i)
        expected << QString::fromStdWString(library().PeekDefinition(i)->name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(names.size(), 4);

    dialog.GetNames()->setCurrentIndex(2);
    // exec() blocks, so the click is queued first and arrives once the dialog's loop runs. The
    // same dialog is run again afterwards for Cancel.
    QTimer::singleShot(0, [&dialog] { dialog.GetOkButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetSelectedImplantName(), expected[2].toStdWString());
    QTimer::singleShot(0, [&dialog] { dialog.GetCancelButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);

    ASSERT_TRUE(library().RemoveDefinition(0));
    // Filling replaces the old names: after one removal the box holds 3 entries, where adding to
    // the list would give 7.
    dialog.FillImplantNames();
    EXPECT_EQ(dialog.GetNames()->count(), 3);
}

namespace {

// The creator the library dialog opened, after a user typed its names and a number of segments.
Zelk::Components::ImplantsCreatorDialog* FillCreator(ImplantsLibraryDialog& dialog, const QString& name, int segments)
{
    Zelk::Components::ImplantsCreatorDialog* creator = dialog.GetCreatorDialog();
    // Null as long as the library dialog has no creator; callers that have just opened one assert
    // on it.
    if (!creator)
        return nullptr;
    creator->GetProducerEdit()->setText(QStringLiteral("R"));
    creator->GetLineEdit()->setText(QStringLiteral("Line"));
    creator->GetNameEdit()->setText(name);
    // A negative number leaves the segments as they are and changes the names only.
    if (segments >= 0) {
        Zelk::Components::SpinBox* box = creator->GetSegmentsSpinBox();
        // The focus events are sent straight to the box, so typing works without the window having
        // to be the active one.
        QFocusEvent enter(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &enter);
        // Selects the present number so that the typed one replaces it. Without this, a 3 typed
        // into a box showing 1 would join the old digit.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(segments));
        // The user moves on to the next field: the typed number counts.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &leave);
    }
    return creator;
}

} // namespace

TEST_F(LibraryDialog, CreateAddsTheCreatorsImplant)
{
    FakeUserDialogs answers;
    ImplantsLibraryDialog dialog(nullptr, false);
    EXPECT_FALSE(dialog.GetCreateAction()->isEnabled()) << "not while choosing";
    dialog.SetManageMode(true);
    ASSERT_TRUE(dialog.GetCreateAction()->isEnabled());
    // The creator opens without blocking: trigger() returns at once and the test goes on to fill
    // it in directly, with no WhenModal needed.
    dialog.GetCreateAction()->trigger();
    Zelk::Components::ImplantsCreatorDialog* creator = FillCreator(dialog, QStringLiteral("Made"), 2);
    ASSERT_NE(creator, nullptr);
    EXPECT_TRUE(creator->isVisible());
    QTest::mouseClick(creator->GetSaveButton(), Qt::LeftButton);
    EXPECT_FALSE(creator->isVisible());
    ASSERT_EQ(library().GetDefinitionCount(), 5u);
    const std::size_t index = library().FindDefinition(L"R", L"Line", L"Made");
    // FindDefinition gives the number of definitions when nothing matches, so with five in the
    // library any index below 5 is a hit.
    ASSERT_LT(index, 5u);
    EXPECT_EQ(library().PeekDefinition(index)->GetLayer(0)->numberOfSegments, 2u);
    EXPECT_GE(RowOf(dialog, "Made"), 0) << "the list is filled again";
    EXPECT_EQ(creator->GetDefinition(), nullptr) << "the handed definition is gone";
}

// Edit works on a copy: a cancelled creator leaves the library as it was, a saved one replaces the
// entry.
TEST_F(LibraryDialog, EditChangesTheLibraryOnlyWhenSaved)
{
    FakeUserDialogs answers;
    ImplantsLibraryDialog dialog(nullptr, false);
    dialog.SetManageMode(true);
    EXPECT_FALSE(dialog.GetEditAction()->isEnabled()) << "nothing selected";
    Select(dialog, "Beta");
    ASSERT_TRUE(dialog.GetEditAction()->isEnabled());
    dialog.GetEditAction()->trigger();
    ASSERT_NE(dialog.GetCreatorDialog(), nullptr);
    EXPECT_EQ(dialog.GetCreatorDialog()->GetNameEdit()->text(), QStringLiteral("Beta"));
    Zelk::Components::ImplantsCreatorDialog* creator = FillCreator(dialog, QStringLiteral("Renamed"), 3);
    // Escape rejects a QDialog. By now the creator holds new names and 3 segments, so the checks
    // below would notice if typing had reached the library's own entry.
    QTest::keyClick(creator, Qt::Key_Escape);
    EXPECT_FALSE(creator->isVisible());
    EXPECT_LT(library().FindDefinition(L"P", L"One", L"Beta"), 4u);
    EXPECT_EQ(library().PeekDefinition(library().FindDefinition(L"P", L"One", L"Beta"))->GetLayer(0)->numberOfSegments, 1u);
    // 4 is the library's count and so means not found.
    EXPECT_EQ(library().FindDefinition(L"R", L"Line", L"Renamed"), 4u);

    // A double click in manage mode opens the creator on the row's implant.
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    // A cell has a usable rectangle only once the view is laid out, hence the dialog is shown
    // first. The mouse events go to the viewport, in whose coordinates visualRect answers.
    const QRect cell = dialog.GetView()->visualRect(dialog.GetProxy()->index(RowOf(dialog, "Beta"), 3));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(dialog.GetView()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(dialog.GetView()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The pointer from the first edit is used again: the dialog shows the same creator a second
    // time, now reloaded with Beta's stored values and not with those typed before Escape.
    ASSERT_TRUE(creator->isVisible());
    EXPECT_EQ(creator->GetNameEdit()->text(), QStringLiteral("Beta"));
    FillCreator(dialog, QStringLiteral("Renamed"), 3);
    QTest::mouseClick(creator->GetSaveButton(), Qt::LeftButton);
    // Saving under new names replaces the edited entry: the count stays at 4, Beta is no longer
    // found and Renamed is.
    EXPECT_EQ(library().GetDefinitionCount(), 4u);
    EXPECT_EQ(library().FindDefinition(L"P", L"One", L"Beta"), 4u);
    const std::size_t renamed = library().FindDefinition(L"R", L"Line", L"Renamed");
    ASSERT_LT(renamed, 4u);
    EXPECT_EQ(library().PeekDefinition(renamed)->GetLayer(0)->numberOfSegments, 3u);
}

TEST_F(LibraryDialog, ExportToAnUnwritableFolderSaysSo)
{
    FakeUserDialogs answers;
    ImplantsLibraryDialog dialog(nullptr, false);
    dialog.SetManageMode(true);
    // Neither folder on this path exists, so the file cannot be written. The message has to name
    // the full path the user chose.
    answers.nextSaveFile = dir.FilePath(QStringLiteral("missing/folder/out.il"));
    dialog.GetExportAction()->trigger();
    ASSERT_EQ(answers.criticals.size(), 1);
    EXPECT_TRUE(answers.criticals.front().contains(answers.nextSaveFile)) << answers.criticals.front().toStdString();
    answers.criticals.clear();
    answers.nextSaveFile = dir.FilePath(QStringLiteral("out.il"));
    dialog.GetExportAction()->trigger();
    EXPECT_TRUE(answers.criticals.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(answers.nextSaveFile));
}

// Two implant files wait in the data folder, one broken: the good one is taken in and removed, the
// summary names the failure and the broken file stays to be offered again.
TEST_F(LibraryDialog, WaitingFilesReportTheirFailures)
{
    using Zelk::ApplicationSettings::ApplicationSettings;
    ZelkTest::TempDir documents;
    ApplicationSettings::Instance().SetDocumentsDirectory(documents.Path().toStdWString());
    // The data folder follows from the documents folder set just above, which keeps the test
    // inside its temporary directory. File names are appended directly, so the path has to end
    // with a separator.
    const QString data = QString::fromStdWString(ApplicationSettings::Instance().GetApplicationDataDirectory());
    ASSERT_TRUE(QDir().mkpath(data));
    // A second library is opened just to export one model from it. Back in the fixture's library
    // that model is unknown, so a row named Waiting can only come from the file.
    ImplantsLibrary::Instance()->OpenLibrary(dir.FilePath(QStringLiteral("Source.il")).toStdWString());
    ASSERT_TRUE(library().AddDefinition(Make(L"Waiting", L"W", L"One", 10.0, 2.0)));
    ASSERT_TRUE(library().ExportLibrary((data + QStringLiteral("good.eil")).toStdWString()));
    library().OpenLibrary(dir.FilePath(QStringLiteral("VexaplanImplants.il")).toStdWString());
    {
        QFile broken(data + QStringLiteral("broken.eil"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not an implant file");
    }
    FakeUserDialogs answers;
    {
        // Building the dialog is enough to take in the waiting files; it need not be shown. The
        // fake has to exist before it, since the summary box comes up during construction.
        ImplantsLibraryDialog dialog(nullptr, false);
        EXPECT_GE(RowOf(dialog, "Waiting"), 0);
    }
    // The setting is shared by the whole process, so it is put back before the first assertion
    // that could leave the test early.
    ApplicationSettings::Instance().SetDocumentsDirectory(std::wstring());
    ASSERT_EQ(answers.criticals.size(), 1);
    EXPECT_TRUE(answers.criticals.front().contains(QStringLiteral("1 of 2 files"))) << answers.criticals.front().toStdString();
    EXPECT_TRUE(answers.criticals.front().contains(QStringLiteral("broken.eil")));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("broken.eil")));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("good.eil")));
}

// A search that is no valid expression is looked for as plain text.
TEST_F(LibraryDialog, InvalidSearchExpressionIsPlainText)
{
    ASSERT_TRUE(library().AddDefinition(Make(L"Eps(2)", L"P", L"One", 10.0, 2.0)));
    ImplantsLibraryDialog dialog(nullptr, false);
    // A lone bracket is no valid expression. Searched for as text it finds the one name that
    // contains it, where an unusable expression might have hidden or shown every row.
    QTest::keyClicks(dialog.GetSearchEdit(), QStringLiteral("("));
    EXPECT_EQ(dialog.GetProxy()->rowCount(), 1);
    EXPECT_GE(RowOf(dialog, "Eps(2)"), 0);
    // Typed after the first bracket this makes "(2)", a group that matches any cell with a 2 in
    // it. Only the new row has one: Gamma's radius of 2.5, for instance, is shown as 5.00.
    QTest::keyClicks(dialog.GetSearchEdit(), QStringLiteral("2)"));
    EXPECT_EQ(dialog.GetProxy()->rowCount(), 1) << "a valid expression again: \"(2)\" finds the 2";
}

// A library that cannot be opened or made looks empty; when the dialog comes up the user reads which
// file it is and why, and a model created then is refused with the same words. The file stays as it
// was.
TEST(LibraryDialogProblems, TheUserIsToldTheFileAndTheReason)
{
    ZelkTest::TempDir dir, idle;
    // An ordinary file used as if it were a folder: no directory can be made beneath it, so the
    // second row fails on any system without depending on access rights.
    const QString plain = dir.WriteFile(QStringLiteral("plain"), "a file, not a folder");
    const QString foreign = dir.WriteFile(QStringLiteral("Foreign.il"), "PK\x03\x04 not a library");
    struct Row {
        const char* name;
        QString path;
        const char* reason;
    };
    const Row rows[] = {
        { "not an archive of the program", foreign, "cannot be opened: the file is not an archive of this program" },
        { "folder cannot be made", plain + QStringLiteral("/data/Implants.il"), "cannot be created" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A null array marks the row whose file never existed, as opposed to a file that is merely
        // empty; the comparison at the end is skipped for it.
        const QByteArray before = QFile::exists(row.path) ? ZelkTest::ReadAll(row.path) : QByteArray();
        ImplantsLibrary::Instance()->OpenLibrary(row.path.toStdWString());
        FakeUserDialogs answers;
        {
            ImplantsLibraryDialog dialog(nullptr, true);
            dialog.show();
            ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
            // The warning comes only after the dialog is up, from its event loop, so the test
            // waits for it, for at most five seconds.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.warnings.isEmpty(); }, 5000));
            const QString told = answers.warnings.front();
            // The path may be written with the platform's separators or with forward slashes;
            // either form names the file.
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(row.path)) || told.contains(row.path)) << told.toStdString();
            EXPECT_TRUE(told.contains(QLatin1String(row.reason))) << told.toStdString();
            EXPECT_EQ(dialog.GetProxy()->rowCount(), 0);
            // A library that did not open refuses new models, so nothing is accepted that could
            // not be stored, and the error it keeps names the same file.
            EXPECT_FALSE(ImplantsLibrary::Instance()->AddDefinition(Make(L"New", L"P", L"One", 10.0, 2.0)));
            EXPECT_TRUE(ImplantsLibrary::Instance()->GetLastError().contains(row.path));
        }
        if (!before.isNull()) {
            EXPECT_EQ(ZelkTest::ReadAll(row.path), before) << "the file is left as it was";
        }
    }
    // Without the fixture, this test has to leave the singleton on a working library itself. A
    // successful opening also has to wipe out the error kept from the last row.
    ImplantsLibrary::Instance()->OpenLibrary(idle.FilePath(QStringLiteral("Idle.il")).toStdWString());
    EXPECT_TRUE(ImplantsLibrary::Instance()->GetLastError().isEmpty()) << "a first start makes an empty library";
    EXPECT_TRUE(QFileInfo::exists(idle.FilePath(QStringLiteral("Idle.il"))));
}
