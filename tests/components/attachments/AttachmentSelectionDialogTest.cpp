/*
 * Tests the attachment selection dialog against fixed library lists handed to AttachmentCatalogue.
 * A choice runs from type to shape to size: a type button fills the shapes with the libraries of
 * its kind, and a shape button fills the sizes and enables OK. Most tests never show the dialog,
 * so they ask isHidden, which reports a widget's own state, where isVisible would be false
 * throughout. The catalogue's provider is static, so it is set before a dialog is built and reset
 * after each test.
 */
#include "zelk/brackets/AttachmentCatalogue.h"
#include "zelk/components/attachments/AttachmentSelectionDialog.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using Zelk::Brackets::AttachmentCatalogue;
using Zelk::Brackets::AttachmentLibrary;
using Zelk::Components::AttachmentSelectionDialog;

namespace {

// Paints a small red square, encodes it as PNG in memory and returns it as base64 text, the form
// in which the libraries here carry their pictures.
std::string Png()
{
    QImage image(8, 8, QImage::Format_RGBA8888);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64().toStdString();
}

// Two classic libraries (the second with a picture that is no PNG) and one recessed one with no
// sizes; kind 7 is no attachment kind.
std::vector<AttachmentLibrary> ThreeLibraries()
{
    // The codes 3, 4 and 5 differ from the rows 0, 1 and 2, so a test notices if a row is returned
    // in place of a code.
    AttachmentLibrary cube { 1000, 0, Png(), { "2mm", "2.5mm", "3mm" }, { 3, 4, 5 } };
    AttachmentLibrary oval { 1001, 0, "not a picture", { "3mm x 2mm" }, { 20 } };
    AttachmentLibrary recessed { 1004, 1, Png(), {}, {} };
    AttachmentLibrary odd { 1010, 7, Png(), { "x" }, { 1 } };
    return { cube, oval, recessed, odd };
}

std::vector<AttachmentLibrary> OnlyRecessed()
{
    return { AttachmentLibrary { 1004, 1, Png(), { "1mm", "2mm" }, { 1, 2 } } };
}

std::vector<AttachmentLibrary> None() { return {}; }

// Names and codes of unequal length: only the pairs count.
std::vector<AttachmentLibrary> Uneven() { return { AttachmentLibrary { 1000, 0, "", { "a", "b", "c" }, { 7, 8 } } }; }

// Gives each test the three usable libraries. A test that needs others sets its own provider
// before it builds the dialog, and TearDown clears that one too.
class AttachmentDialogTest : public ::testing::Test {
protected:
    void SetUp() override { AttachmentCatalogue::SetProvider(&ThreeLibraries); }
    void TearDown() override { AttachmentCatalogue::SetProvider(nullptr); }
    static void Press(QButtonGroup* group, int id)
    {
        // Emitting idPressed with an id that has no button would prove nothing, so the button is
        // checked first. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(group->button(id), nullptr);
        emit group->idPressed(id);
    }
};

} // namespace

TEST_F(AttachmentDialogTest, TypesShowOnlyWithTheirLibrariesAndShapesFollowTheType)
{
    AttachmentSelectionDialog dialog(nullptr, false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Attachment selection"));
    ASSERT_TRUE(dialog.HasLibraries());
    QButtonGroup* types = dialog.GetTypeButtons();
    // There is a button for each of the three types whether or not it has libraries; the unused
    // ones are hidden. The library of kind 7 adds no fourth button.
    ASSERT_EQ(types->buttons().size(), 3);
    EXPECT_FALSE(types->button(0)->isHidden());
    EXPECT_FALSE(types->button(1)->isHidden());
    EXPECT_TRUE(types->button(2)->isHidden()) << "no library of kind other";
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    EXPECT_TRUE(dialog.GetShapeBox()->isHidden());
    // The hiding is done on the enclosing widget, so the button is asked through its parent.
    EXPECT_TRUE(dialog.GetDeleteButton()->parentWidget()->isHidden()) << "only when editing";

    Press(types, 0);
    EXPECT_EQ(dialog.GetType(), 0);
    ASSERT_EQ(dialog.GetShapeButtons()->buttons().size(), 2);
    EXPECT_FALSE(dialog.GetShapeButtons()->button(1000)->icon().isNull());
    EXPECT_TRUE(dialog.GetShapeButtons()->button(1001)->icon().isNull()) << "a picture that is no PNG";
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << "no shape yet";

    Press(dialog.GetShapeButtons(), 1000);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_FALSE(dialog.GetSizeBox()->isHidden());
    ASSERT_EQ(dialog.GetSizeList()->count(), 3);
    EXPECT_EQ(dialog.GetSizeList()->item(1)->text(), QStringLiteral("2.5mm"));
    EXPECT_EQ(dialog.GetSizeCode(), 3) << "the first size is current";
    EXPECT_FALSE(dialog.GetFreeMovementBox()->parentWidget()->isHidden());
    dialog.GetSizeList()->setCurrentRow(2);
    EXPECT_EQ(dialog.GetLibraryNumber(), 1000);
    EXPECT_EQ(dialog.GetSizeCode(), 5);
    EXPECT_EQ(dialog.GetPosition(), 0) << "buccal at first";
    Press(dialog.GetPositionButtons(), 1);
    EXPECT_EQ(dialog.GetPosition(), 1);

    // The same type again changes nothing; another type empties the shapes.
    Press(types, 0);
    EXPECT_EQ(dialog.GetLibraryNumber(), 1000);
    Press(types, 1);
    ASSERT_EQ(dialog.GetShapeButtons()->buttons().size(), 1);
    // Changing the type drops the chosen shape: -1 stands for no library, and OK is disabled again
    // until a shape of the new type is pressed.
    EXPECT_EQ(dialog.GetLibraryNumber(), -1);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    EXPECT_TRUE(dialog.GetSizeBox()->isHidden());

    // A library without sizes still lets the user go on, with no size.
    Press(dialog.GetShapeButtons(), 1004);
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetSizeList()->count(), 0);
    // -1 means no size. Callers have to expect it even after OK, because this library can be
    // accepted without one.
    EXPECT_EQ(dialog.GetSizeCode(), -1);
}

TEST_F(AttachmentDialogTest, OkCancelAndDeleteCloseTheDialog)
{
    // Delete closes the dialog with Accepted just as OK does, so the result alone cannot tell them
    // apart; IsDeleteRequested does. The delete row needs editing set, as the button is offered
    // only then.
    const struct {
        const char* name;
        bool editing;
        int button; // 0 OK, 1 Cancel, 2 Delete
        int result;
        bool deleteRequested;
    } rows[] = {
        { "ok", false, 0, QDialog::Accepted, false },
        { "cancel", false, 1, QDialog::Rejected, false },
        { "delete", true, 2, QDialog::Accepted, true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AttachmentSelectionDialog dialog(nullptr, row.editing);
        Press(dialog.GetTypeButtons(), 0);
        Press(dialog.GetShapeButtons(), 1000);
        QPushButton* target = row.button == 0 ? dialog.GetOkButton() : dialog.GetDeleteButton();
        // The Cancel button is found by its text among the dialog's push buttons.
        if (row.button == 1)
            for (QPushButton* b : dialog.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("Cancel"))
                    target = b;
        // Queued before exec, which blocks until the dialog closes; the click then arrives in
        // exec's own event loop.
        QTimer::singleShot(0, target, &QPushButton::click);
        EXPECT_EQ(dialog.exec(), row.result);
        EXPECT_EQ(dialog.IsDeleteRequested(), row.deleteRequested);
    }
}

TEST_F(AttachmentDialogTest, SetSelectionPreselectsAnAttachmentsValues)
{
    AttachmentSelectionDialog dialog(nullptr, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editing attachment"));
    // The arguments are type, library number, size code, side and free movement. The side comes
    // back from GetPosition as 0 or 1.
    EXPECT_TRUE(dialog.SetSelection(0, 1000, 4, true, true));
    EXPECT_EQ(dialog.GetType(), 0);
    EXPECT_EQ(dialog.GetLibraryNumber(), 1000);
    EXPECT_EQ(dialog.GetSizeCode(), 4);
    EXPECT_EQ(dialog.GetPosition(), 1);
    EXPECT_TRUE(dialog.IsFreeMovementAllowed());
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());

    // A size the library does not offer leaves the first one current.
    EXPECT_FALSE(dialog.SetSelection(0, 1000, 99, false, false));
    EXPECT_EQ(dialog.GetSizeCode(), 3);
    EXPECT_EQ(dialog.GetPosition(), 0);
    EXPECT_FALSE(dialog.SetSelection(2, 1000, 3, false, false)) << "no type other";
    // Library 1004 exists but is of kind 1, so it cannot be selected under type 0.
    EXPECT_FALSE(dialog.SetSelection(0, 1004, 3, false, false)) << "not a classic library";
}

TEST_F(AttachmentDialogTest, WithOnlyRecessedLibrariesOnlyThatTypeShows)
{
    AttachmentCatalogue::SetProvider(&OnlyRecessed);
    AttachmentSelectionDialog dialog(nullptr, false);
    QButtonGroup* types = dialog.GetTypeButtons();
    EXPECT_TRUE(types->button(0)->isHidden());
    EXPECT_FALSE(types->button(1)->isHidden());
    EXPECT_TRUE(types->button(2)->isHidden());
}

TEST_F(AttachmentDialogTest, WithoutLibrariesNothingIsBuiltAndTheDialogIsRejected)
{
    AttachmentCatalogue::SetProvider(&None);
    AttachmentSelectionDialog dialog(nullptr, true);
    EXPECT_FALSE(dialog.HasLibraries());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Without libraries the getters still have to answer: null for the button group and -1 for the
    // numbers. A caller should ask HasLibraries before it uses the widgets.
    EXPECT_EQ(dialog.GetTypeButtons(), nullptr);
    EXPECT_FALSE(dialog.SetSelection(0, 1000, 3, false, false));
    EXPECT_EQ(dialog.GetType(), -1);
    EXPECT_EQ(dialog.GetSizeCode(), -1);
}

TEST(AttachmentCatalogueTest, SizeNamesAndCodesArePaired)
{
    AttachmentCatalogue::SetProvider(&Uneven);
    const std::vector<AttachmentLibrary> libraries = AttachmentCatalogue::GetLibraries();
    // This test has no fixture to reset the provider. It does so before the first ASSERT, which
    // could otherwise leave the test early and pass the provider on to the next one.
    AttachmentCatalogue::SetProvider(nullptr);
    ASSERT_EQ(libraries.size(), 1u);
    // Three names and two codes leave two pairs; "c" has no code and is dropped.
    EXPECT_EQ(libraries[0].sizeNames.size(), 2u);
    EXPECT_EQ(libraries[0].sizeCodes.size(), 2u);
}

TEST(AttachmentDialogButtonSide, SmallScreensGetSmallerButtons)
{
    // The limit itself still counts as small: 1000 gives 90, and 1001 already gives 150.
    EXPECT_EQ(AttachmentSelectionDialog::GetButtonSide(1000), 90);
    EXPECT_EQ(AttachmentSelectionDialog::GetButtonSide(1001), 150);
}
