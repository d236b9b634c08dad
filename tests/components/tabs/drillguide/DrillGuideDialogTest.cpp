/*
 * Drives the drill guide dialog through its widgets: the confirmation that unlocks printing, the
 * patient fields, and the list of implants to tick. A scene is filled with named implants and
 * handed to the dialog, rows are ticked by mouse, and the chosen indices are read back after the
 * dialog closes. Closing is triggered from a timer, because exec does not return until the dialog
 * is finished.
 */
#include "support/ActiveWindow.h"
#include "components/volume/PanoramicSlicesFixture.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/drillguide/DrillGuideDialog.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/implants/Implant.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

using Zelk::Components::DrillGuideDialog;

namespace {

// A scene of three implants named after their places.
void AddImplants(Zelk::Geometry::Geometry& scene)
{
    // The order of adding matters: the test expects row and index 0 for "first" and 2 for "third".
    for (const wchar_t* name : { L"first", L"second", L"third" }) {
        Zelk::Implants::Implant* implant = PanoramicSlicesFixture::AddImplant(scene, Zelk::Math::Matrix());
        implant->GetImplantParameters().name = name;
    }
}

// Ticks the row as the user does: a click on its check box.
void Tick(DrillGuideDialog& dialog, int row)
{
    // The list must be shown first, because the click position comes from the laid-out row.
    Zelk::Components::ListWidget* list = dialog.GetImplantsList();
    QListWidgetItem* item = list->item(row);
    QStyleOptionViewItem option = list->GetViewOptions();
    option.rect = list->visualItemRect(item);
    // Without this flag the style reserves no room for a check box and returns an empty rectangle,
    // so the click would miss it.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

} // namespace

TEST(DrillGuideDialogTest, PrintWaitsForTheConfirmation)
{
    DrillGuideDialog dialog(nullptr);
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), QSize(500, 500));
    EXPECT_EQ(dialog.maximumSize(), QSize(500, 500));
    EXPECT_EQ(dialog.windowTitle(), "Drill Guide");
    EXPECT_FALSE(dialog.GetPrintButton()->isEnabled());
    dialog.GetConfirmation()->click();
    EXPECT_TRUE(dialog.GetPrintButton()->isEnabled());
    // The second click takes the confirmation back, so the button has to follow the box both ways
    // and not just unlock once.
    dialog.GetConfirmation()->click();
    EXPECT_FALSE(dialog.GetPrintButton()->isEnabled());

    // Sixty characters are typed and ten of them must be dropped by the field.
    QTest::keyClicks(dialog.GetPatientNameEdit(), QString(60, 'n'));
    EXPECT_EQ(dialog.GetPatientName(), QString(50, 'n')) << "at most 50 characters";
    QTest::keyClicks(dialog.GetPatientInfoEdit(), "upper jaw");
    EXPECT_EQ(dialog.GetPatientInfo(), "upper jaw");
}

// Every implant is listed unchecked with its index; the checked ones come back in list order; Cancel
// rejects, and a reopened list has none checked.
TEST(DrillGuideDialogTest, ListsTheSceneImplantsAndGivesTheCheckedOnes)
{
    // The owner is declared before the dialog, so the scene outlives the dialog that was filled
    // from it.
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    AddImplants(scene);
    DrillGuideDialog dialog(nullptr);
    dialog.FillImplants(&scene);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    ASSERT_EQ(dialog.GetImplantsList()->count(), 3);
    for (int row = 0; row < 3; ++row) {
        const QListWidgetItem* item = dialog.GetImplantsList()->item(row);
        EXPECT_EQ(item->checkState(), Qt::Unchecked);
        EXPECT_EQ(item->data(Qt::UserRole).toInt(), row);
    }
    EXPECT_EQ(dialog.GetImplantsList()->item(1)->text(), "second");

    // Ticked as 2 and then 0, while the result is expected as 0 and 2: the order of ticking must
    // not matter.
    Tick(dialog, 2);
    Tick(dialog, 0);
    ASSERT_EQ(dialog.GetImplantsList()->item(2)->checkState(), Qt::Checked);
    dialog.GetConfirmation()->click();
    // A zero timer fires once exec runs its event loop; a click made before exec would come too
    // early to end it.
    QTimer::singleShot(0, [&dialog] { dialog.GetPrintButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The stray 7 shows that the call replaces the vector's content instead of appending to it.
    std::vector<unsigned> chosen { 7 };
    dialog.GetSelectedImplants(chosen);
    EXPECT_EQ(chosen, (std::vector<unsigned> { 0, 2 }));

    dialog.FillImplants(&scene);
    QTimer::singleShot(0, [&dialog] { dialog.GetCancelButton()->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    dialog.GetSelectedImplants(chosen);
    EXPECT_TRUE(chosen.empty()) << "listed again with none checked";
    // A null scene is accepted and empties the list.
    dialog.FillImplants(nullptr);
    EXPECT_EQ(dialog.GetImplantsList()->count(), 0);
}
