/*
 * Tests a settings dialog that reads arch measurements from a scene, shows them, and stores them
 * in the scene once a bracket library is chosen for each arch. Measurements are found by fixed
 * ids, so the tests build scenes by filing point pairs under those ids. The library names come
 * from a static provider, which has to be installed before the dialog is constructed. Start checks
 * the two choices and then writes the values; Cancel writes nothing.
 */
#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/components/window/SemiAutomaticSetupDialog.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include "support/LineCrossingCases.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Zelk::Brackets::BracketCatalogue;
using Zelk::Components::SemiAutomaticSetupDialog;
using Zelk::Math::Point;

namespace {

int Count() { return 2; }
// A library has a position, 0 or 1, and an id, 101 or 109; name and version are looked up by id.
// In the combo boxes the placeholder takes index 0, so index 1 is library 101 and index 2 is
// library 109.
int Id(int position) { return position == 0 ? 101 : 109; }
const char* Name(int library) { return library == 101 ? "Roth" : "MBT"; }
const char* Version(int) { return "/2019"; }

void AddMeasurement(Zelk::Geometry::Geometry& scene, int id, const Point& a, const Point& b)
{
    auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    m->GetPoints()[0].defined = m->GetPoints()[1].defined = true;
    m->GetPoints()[0].point.position = a;
    m->GetPoints()[1].point.position = b;
    // Assigning replaces a measurement already filed under the id, which the parallel lines case
    // relies on.
    MeasuringOf(scene).GetToothMeasurements()[id] = m;
}

// The text of the next message box, which is then closed.
void CloseNextBox(QString* text)
{
    // Has to be called before the click that opens the box, because that click does not return
    // until the box is closed. The timer then fires inside the box's own event loop. The string
    // must still exist at that time.
    QTimer::singleShot(0, [text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The timer can fire before the box is up, so it arms itself again until it finds one.
        if (!box)
            return CloseNextBox(text);
        *text = box->text();
        box->accept();
    });
}

// The upper arch measured 30 across the canines and 45 across the first molars, the molar line
// 35 behind the reference point; the lower arch not measured. Two bracket libraries filed.
class SemiAutomaticSetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BracketCatalogue::Provider p;
        p.libraryCount = &Count;
        p.libraryId = &Id;
        p.libraryName = &Name;
        p.libraryVersion = &Version;
        BracketCatalogue::SetProvider(p);
        // The height is taken in x and y only. The palate line runs along x = 0 and meets the
        // molar line at y = -20, and the reference point is at y = 15, so 15 + 20 = 35. With z
        // included, from 5 to 3, it would read 35.06. The differing z values are there to make
        // such a change show.
        AddMeasurement(scene, 121, Point(-15, 0, 0), Point(15, 0, 0));
        AddMeasurement(scene, 122, Point(-22.5f, -20, 3), Point(22.5f, -20, 3));
        AddMeasurement(scene, 120, Point(0, 10, 0), Point(0, 0, 7));
        AddMeasurement(scene, 126, Point(0, 15, 5), Point(0, 15, 5));
        // Incomplete: reads "-", counts as 0.
        AddMeasurement(scene, 124, Point(-10, 0, 0), Point(10, 0, 0));
        MeasuringOf(scene).GetToothMeasurement(124)->GetPoints()[1].defined = false;
    }
    void TearDown() override { BracketCatalogue::SetProvider(BracketCatalogue::Provider()); }

    Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
};

} // namespace

TEST_F(SemiAutomaticSetupDialogTest, ShowsTheArchesAsMeasured)
{
    SemiAutomaticSetupDialog dialog(&scene, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Semi automatic setup settings"));
    // The first four labels belong to the upper arch and the last four to the lower one. A missing
    // width or height reads as a dash, while a missing contour length reads 0.00.
    const char* expected[8] = { "Current contour length: 0.00", "Current width 3-3: 30.00", "Current width 6-6: 45.00",
        "Current height: 35.00", "Current length: 0.00", "Current width 3-3: -", "Current width 6-6: -",
        "Current height: -" };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(dialog.GetValueLabel(i)->text(), QString::fromLatin1(expected[i])) << i;
    ASSERT_EQ(dialog.GetUpperCombo()->count(), 3);
    EXPECT_EQ(dialog.GetUpperCombo()->itemText(0), QStringLiteral("Select brackets library"));
    EXPECT_EQ(dialog.GetUpperCombo()->itemText(2), QStringLiteral("MBT /2019"));
    EXPECT_EQ(dialog.GetLowerCombo()->count(), 3);
}

TEST(SemiAutomaticSetupDialogHeight, IsTheDistanceToWhereThePalateLineMeetsTheMolarLine)
{
    // The reference point at a0 and the palate pointing from a0 to a1; the molar line b0-b1.
    for (const ZelkTest::LineCrossingCase& row : ZelkTest::kLineCrossingCases) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        AddMeasurement(scene, 126, row.a0, row.a0);
        // The order of the points matters: the palate direction runs from the second point to the
        // first, so a1 is passed first.
        AddMeasurement(scene, 120, row.a1, row.a0);
        AddMeasurement(scene, 122, row.b0, row.b1);
        SemiAutomaticSetupDialog dialog(&scene, nullptr);
        // These three measurements are enough for the height; the canine width is not needed.
        EXPECT_NEAR(dialog.GetMeasuredValues()[3], row.DistanceFromA0(), 1e-4);
    }
}

TEST_F(SemiAutomaticSetupDialogTest, AHeightThatCannotBeMeasuredReadsADashAndCountsAsZero)
{
    struct Case {
        const char* name;
        std::function<void(Zelk::Geometry::Geometry&)> change;
    } const cases[] = {
        { "palate missing", [](Zelk::Geometry::Geometry& s) { MeasuringOf(s).GetToothMeasurements().erase(120); } },
        { "reference missing", [](Zelk::Geometry::Geometry& s) { MeasuringOf(s).GetToothMeasurements().erase(126); } },
        // The palate runs across, beside the molar line.
        { "parallel lines",
            [](Zelk::Geometry::Geometry& s) { AddMeasurement(s, 120, Point(-5, 10, 0), Point(5, 10, 0)); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene, because the changes erase or replace entries.
        const Zelk::Geometry::OwnedScene copyOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& copy = *copyOwner;
        // The entries are shared pointers, so both scenes refer to the same measurement objects.
        // The changes touch only the copy's table, never a measurement itself, and the fixture's
        // scene stays intact.
        for (const unsigned id : { 120U, 121U, 122U, 126U })
            MeasuringOf(copy).GetToothMeasurements()[id] = MeasuringOf(scene).GetToothMeasurements()[id];
        c.change(copy);
        SemiAutomaticSetupDialog dialog(&copy, nullptr);
        EXPECT_EQ(dialog.GetValueLabel(3)->text(), QStringLiteral("Current height: -"));
        EXPECT_EQ(dialog.GetValueLabel(2)->text(), QStringLiteral("Current width 6-6: 45.00"));
        EXPECT_EQ(dialog.GetMeasuredValues()[3], 0.0f);
        // Choosing the upper library also sets the lower one, so Start passes both checks without
        // a second choice.
        dialog.GetUpperCombo()->setCurrentIndex(1);
        dialog.GetStartButton()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(ArchesOf(copy).GetBeforeSetupLengths()[6], 0.0f) << "stored as 0";
    }
}

TEST_F(SemiAutomaticSetupDialogTest, TheUpperChoicePreselectsTheLowerOne)
{
    SemiAutomaticSetupDialog dialog(&scene, nullptr);
    dialog.GetUpperCombo()->setCurrentIndex(2);
    EXPECT_EQ(dialog.GetLowerCombo()->currentIndex(), 2);
    // The coupling runs one way: a change below leaves the upper choice alone.
    dialog.GetLowerCombo()->setCurrentIndex(1);
    EXPECT_EQ(dialog.GetUpperCombo()->currentIndex(), 2);
}

TEST_F(SemiAutomaticSetupDialogTest, StartAsksForBothLibrariesThenStoresTheArches)
{
    SemiAutomaticSetupDialog dialog(&scene, nullptr);
    QString text;
    CloseNextBox(&text);
    dialog.GetStartButton()->click();
    EXPECT_EQ(text, QStringLiteral("Please select bracket set for upper arch"));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.GetUpperCombo()->setCurrentIndex(1);
    // The upper choice has just set the lower box too, so it is put back to the placeholder to
    // reach the second message.
    dialog.GetLowerCombo()->setCurrentIndex(0);
    CloseNextBox(&text);
    dialog.GetStartButton()->click();
    EXPECT_EQ(text, QStringLiteral("Please select bracket set for lower arch"));
    EXPECT_EQ(ArchesOf(scene).GetBeforeSetupLengths()[1], 0.0f) << "nothing stored yet";

    dialog.GetLowerCombo()->setCurrentIndex(2);
    dialog.GetStartButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetUpperLibraryId(), 101);
    EXPECT_EQ(dialog.GetLowerLibraryId(), 109);
    const float* stored = ArchesOf(scene).GetBeforeSetupLengths().data();
    // The stored order differs from that of the labels: the upper height is label 3 but goes to
    // slot 6, while the upper widths keep slots 1 and 2.
    const float expected[8] = { 0, 30, 45, 0, 0, 0, 35, 0 };
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(stored[i], expected[i], 1e-4f) << i;
}

TEST_F(SemiAutomaticSetupDialogTest, CancelLeavesTheSceneAsItWas)
{
    SemiAutomaticSetupDialog dialog(&scene, nullptr);
    dialog.GetUpperCombo()->setCurrentIndex(1);
    // Queued before exec, which blocks until the dialog closes; the click then arrives inside its
    // event loop.
    QTimer::singleShot(0, dialog.GetCancelButton(), &QPushButton::click);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // Slot 1 would hold 30 if the measured values had been stored.
    EXPECT_EQ(ArchesOf(scene).GetBeforeSetupLengths()[1], 0.0f);
}

TEST(SemiAutomaticSetupDialogAlone, WithoutBracketLibrariesOnlyThePlaceholderIsOffered)
{
    BracketCatalogue::Provider p;
    // Only the count is provided: with 0 libraries there is no id, name or version to ask for.
    p.libraryCount = [] { return 0; };
    BracketCatalogue::SetProvider(p);
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SemiAutomaticSetupDialog dialog(&scene, nullptr);
    // The provider can be removed here because the boxes are filled during construction.
    BracketCatalogue::SetProvider(BracketCatalogue::Provider());
    EXPECT_EQ(dialog.GetUpperCombo()->count(), 1);
    EXPECT_EQ(dialog.GetLowerCombo()->count(), 1);
}
