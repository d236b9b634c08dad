/*
 * Drives the STL import dialog and the texture quality dialog as a user would, with clicks and key
 * presses, and compares what their getters then return. Each dialog is first shown as the active
 * window, because typed text needs the keyboard focus. The tests cover the starting values, the
 * limits of the scale, the exclusive quality levels, and the results of OK and of closing.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/components/window/TextureQualityDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::STLImportDialog;
using Zelk::Components::TextureQualityDialog;

namespace {

// Types the text into the spin box as a user does, replacing what it showed, and leaves it.
void TypeInto(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // Deletes the selected text first, so that the new text is checked by the box from an empty
    // field.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    // Enter makes the box take over the typed text; leaving the field afterwards settles input
    // that is incomplete or out of range.
    QTest::keyClick(box, Qt::Key_Enter);
    box->clearFocus();
}

TEST(STLImportDialogTest, GettersFollowTheUsersChoices)
{
    STLImportDialog dialog(nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    EXPECT_EQ(dialog.size(), QSize(300, 150));
    EXPECT_TRUE(dialog.GetCenterGeometry());
    EXPECT_FALSE(dialog.GetInvertGeometry());
    EXPECT_DOUBLE_EQ(dialog.GetScale(), 1.0);

    dialog.GetCenterCheckBox()->click();
    dialog.GetInvertCheckBox()->click();
    TypeInto(dialog.GetScaleSpinBox(), QStringLiteral("2.5"));
    EXPECT_FALSE(dialog.GetCenterGeometry());
    EXPECT_TRUE(dialog.GetInvertGeometry());
    EXPECT_DOUBLE_EQ(dialog.GetScale(), 2.5);
    const Zelk::Geometry::Importers::ImportOptions options = dialog.GetOptions();
    EXPECT_FALSE(options.center);
    EXPECT_TRUE(options.flipWinding);
    EXPECT_FLOAT_EQ(options.scale, 2.5f);
    EXPECT_FLOAT_EQ(options.offset.x, 0.0f);

    // One decimal, and never zero: a zero scale would collapse the model to a point.
    TypeInto(dialog.GetScaleSpinBox(), QStringLiteral("12.34"));
    // The second decimal is not taken, so 12.34 ends as 12.3.
    EXPECT_NEAR(dialog.GetScale(), 12.3, 1e-9);
    TypeInto(dialog.GetScaleSpinBox(), QStringLiteral("0.0"));
    EXPECT_NEAR(dialog.GetScale(), 12.3, 1e-9) << "zero is refused";
    TypeInto(dialog.GetScaleSpinBox(), QStringLiteral("0.1"));
    EXPECT_NEAR(dialog.GetScale(), 0.1, 1e-9);
    TypeInto(dialog.GetScaleSpinBox(), QStringLiteral("5000"));
    // Only the upper limit is checked, since the value depends on which of the four digits the box
    // accepts.
    EXPECT_LE(dialog.GetScale(), 1000.0);
    Zelk::Geometry::Importers::ImportOptions zero;
    zero.scale = 0.0f;
    // Options set by code are raised to the minimum, 0 to 0.1, while a typed zero keeps the
    // previous value.
    dialog.SetOptions(zero);
    EXPECT_NEAR(dialog.GetScale(), 0.1, 1e-9) << "the smallest scale";

    dialog.GetOkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(STLImportDialogTest, ClosingRejectsAndKeepsTheChoices)
{
    STLImportDialog dialog(nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    dialog.GetInvertCheckBox()->click();
    dialog.close();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Shows the same object again, so the choice must have survived the rejection.
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    EXPECT_TRUE(dialog.GetInvertGeometry());
}

TEST(TextureQualityDialogTest, OneLevelAtATime)
{
    TextureQualityDialog dialog(nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    // Reads all three levels at once, so each comparison also proves that the other two are off.
    const auto levels = [&] {
        return QVector<bool> { dialog.IsLowQuality(), dialog.IsStandardQuality(), dialog.IsHighQuality() };
    };
    EXPECT_EQ(levels(), QVector<bool>({ false, true, false }));
    dialog.GetHighButton()->click();
    EXPECT_EQ(levels(), QVector<bool>({ false, false, true }));
    dialog.GetLowButton()->click();
    EXPECT_EQ(levels(), QVector<bool>({ true, false, false }));
    dialog.GetLowButton()->click();
    EXPECT_EQ(levels(), QVector<bool>({ true, false, false })) << "a second click keeps the level";
    EXPECT_GE(dialog.width(), 300);
    EXPECT_LE(dialog.width(), 400);
    EXPECT_EQ(dialog.height(), 150);
    dialog.GetOkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // A second dialog, because the first already holds the result Accepted.
    TextureQualityDialog closed(nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(&closed));
    closed.close();
    EXPECT_EQ(closed.result(), QDialog::Rejected);
}

} // namespace
