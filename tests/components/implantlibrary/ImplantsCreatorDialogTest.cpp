// The implant creator: the part chosen is edited as a stack of segments beside its drawing, and
// Save checks the entries in order before it accepts.
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"
#include "zelk/components/implantlibrary/ImplantsCreatorRenderAreaWidget.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/implants/ImplantsLibrary.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Components::DoubleSpinBox;
using Zelk::Components::ImplantsCreatorDialog;
using Zelk::Components::ImplantsCreatorRenderAreaWidget;
using Zelk::Implants::ImplantDefinition;
using Zelk::Implants::ImplantLayer;
using Zelk::Implants::ImplantsLibrary;

namespace {

// A user typing a new number of segments.
void TypeSegments(ImplantsCreatorDialog& dialog, int n)
{
    Zelk::Components::SpinBox* box = dialog.GetSegmentsSpinBox();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(n));
    // The user moves on to the next field: the typed number counts.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &leave);
}

std::vector<double> Values(const std::vector<DoubleSpinBox*>& editors)
{
    std::vector<double> values;
    for (const DoubleSpinBox* editor : editors)
        values.push_back(editor->value());
    return values;
}

class CreatorDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImplantsLibrary::Instance()->OpenLibrary(dir.FilePath(QStringLiteral("Creator.il")).toStdWString());
        ImplantDefinition taken;
        taken.producer = L"P";
        taken.line = L"One";
        taken.name = L"Taken";
        taken.GetLayer(0)->SetNumberOfSegments(1);
        ASSERT_TRUE(ImplantsLibrary::Instance()->AddDefinition(taken));
        dialog.SetDefinition(&definition);
    }
    void TearDown() override
    {
        ImplantsLibrary::Instance()->OpenLibrary(idle.FilePath(QStringLiteral("Idle.il")).toStdWString());
    }
    ImplantsCreatorRenderAreaWidget& Profile() { return *dialog.GetProfileEditor(); }

    ZelkTest::TempDir dir;
    ZelkTest::TempDir idle;
    FakeUserDialogs answers;
    ImplantDefinition definition;
    ImplantsCreatorDialog dialog { nullptr };
};

} // namespace

TEST_F(CreatorDialog, SegmentsBringTheirEditors)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Implant creator"));
    EXPECT_EQ(dialog.minimumSize(), QSize(800, 650));
    EXPECT_EQ(dialog.maximumSize(), QSize(800, 650));
    EXPECT_TRUE(Profile().GetDiameterEditors().empty());

    TypeSegments(dialog, 2);
    EXPECT_EQ(definition.GetLayer(0)->numberOfSegments, 2u);
    EXPECT_EQ(Values(Profile().GetDiameterEditors()), (std::vector<double> { 2.0, 2.0, 2.0 }));
    EXPECT_EQ(Values(Profile().GetHeightEditors()), (std::vector<double> { 1.0, 1.0 }));
    EXPECT_EQ(Profile().GetTotalHeightEdit()->text(), QStringLiteral("2"));
    ASSERT_NE(Profile().GetAngleEditor(), nullptr);
    EXPECT_FALSE(Profile().GetAngleEditor()->isVisibleTo(&Profile())) << "the angle is the abutment's";
    // The editors stand on the boundaries they edit, 20 pixels a millimetre down from the top margin.
    EXPECT_EQ(Profile().GetDiameterEditors()[1]->geometry().topLeft(), QPoint(10, 40 + 20 - 10));
    EXPECT_EQ(Profile().GetHeightEditors()[1]->geometry().topLeft(), QPoint(150, 40 + 20));

    // The abutment has none yet; its own segments bring the angle.
    dialog.GetLayerCombo()->setCurrentIndex(1);
    EXPECT_TRUE(Profile().GetHeightEditors().empty());
    EXPECT_EQ(dialog.GetSegmentsSpinBox()->value(), 0);
    TypeSegments(dialog, 1);
    ASSERT_NE(Profile().GetAngleEditor(), nullptr);
    EXPECT_TRUE(Profile().GetAngleEditor()->isVisibleTo(&Profile()));
    EXPECT_EQ(definition.GetLayer(0)->numberOfSegments, 2u) << "the body keeps its segments";

    dialog.GetLayerCombo()->setCurrentIndex(0);
    EXPECT_EQ(Profile().GetHeightEditors().size(), 2u);
    TypeSegments(dialog, 0);
    EXPECT_TRUE(Profile().GetDiameterEditors().empty());
    EXPECT_TRUE(Profile().GetHeightEditors().empty());
    EXPECT_EQ(Profile().GetAngleEditor(), nullptr);
    EXPECT_TRUE(definition.GetLayer(0)->radiusVector.empty());
}

// A library part beyond the editors' ranges (24 mm wide, 80 mm high) keeps every value but the one
// the user changed.
TEST_F(CreatorDialog, AnEditWritesBackOnlyItsOwnValue)
{
    ImplantLayer& body = *definition.GetLayer(0);
    body.SetHeightVector({ 80.0, 5.0 });
    body.SetRadiusVector({ 12.0, 12.0, 2.0 });
    dialog.SetDefinition(&definition);
    EXPECT_EQ(Values(Profile().GetHeightEditors()), (std::vector<double> { 70.0, 5.0 })) << "shown clamped";
    DoubleSpinBox* second = Profile().GetHeightEditors()[1];
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_EQ(body.heightVector, (std::vector<double> { 80.0, 6.0 }));
    EXPECT_EQ(body.radiusVector, (std::vector<double> { 12.0, 12.0, 2.0 }));

    DoubleSpinBox* bottom = Profile().GetDiameterEditors()[2];
    bottom->setFocus();
    QTest::keyClick(bottom, Qt::Key_Up);
    EXPECT_EQ(body.radiusVector, (std::vector<double> { 12.0, 12.0, 2.5 }));
    EXPECT_EQ(body.heightVector, (std::vector<double> { 80.0, 6.0 }));
}

// The abutment's first segment is sheared by its angle: its top boundary is drawn beside the axis.
TEST_F(CreatorDialog, TiltedAbutmentTopIsDrawnOffTheAxis)
{
    struct Row {
        double angle;
        int offset; // pixels right of the axis: 20 px/mm x 2 mm x tan(angle), truncated
    };
    for (const Row& row : { Row { 30.0, 23 }, Row { -30.0, -23 }, Row { 0.0, 0 } }) {
        SCOPED_TRACE(row.angle);
        ImplantLayer& abutment = *definition.GetLayer(1);
        abutment.SetHeightVector({ 2.0, 1.0 });
        abutment.SetRadiusVector({ 1.0, 1.0, 1.0 });
        abutment.topSegmentAngle = row.angle;
        dialog.GetLayerCombo()->setCurrentIndex(1);
        dialog.SetDefinition(&definition);
        EXPECT_DOUBLE_EQ(Profile().GetAngleEditor()->value(), row.angle);
        const QImage image = Profile().grab().toImage();
        // The red top edge, 1 mm either side of its centre, along the top margin's row.
        auto redAt = [&image](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c.red() > 200 && c.green() < 60 && c.blue() < 60;
        };
        int first = -1, last = -1;
        for (int x = 400; x < 745; ++x)
            if (redAt(x, ImplantsCreatorRenderAreaWidget::kTopMargin)) {
                first = first < 0 ? x : first;
                last = x;
            }
        ASSERT_GE(first, 0);
        EXPECT_NEAR((first + last) / 2.0, ImplantsCreatorRenderAreaWidget::kAxisX + row.offset, 1.0);
        // The boundary below is centred on the axis again: 2 mm down, its red sides 1 mm out.
        const int below = ImplantsCreatorRenderAreaWidget::kTopMargin + 40 + 10;
        EXPECT_TRUE(redAt(ImplantsCreatorRenderAreaWidget::kAxisX + 20, below));
        EXPECT_TRUE(redAt(ImplantsCreatorRenderAreaWidget::kAxisX - 20, below));
    }
}

// The checks of Save in their order; the first that fails is the one shown, and only a passing
// entry is named and accepted.
TEST_F(CreatorDialog, SaveChecksInOrder)
{
    struct Row {
        const char* producer;
        const char* line;
        const char* name;
        unsigned segments;
        const char* shown; // the box's text, or null for an accepted dialog
    };
    const Row rows[] = {
        { "", "One", "New", 1, "Please enter the name of the producer.\n" },
        { "P", "", "", 0, "Please enter the name of the line.\n" },
        { "P", "One", "", 0, "Please enter the name of the implant.\n" },
        { "P", "One", "Taken", 0, "Implant 'P - One - Taken' is already in the Implants Library!\nPlease change the name of the implant." },
        { "P", "One", "New", 0, "Implant must have at least one segment.\n" },
        { "P", "One", "New", 1, nullptr },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown ? row.shown : "accepted");
        ImplantDefinition fresh;
        fresh.GetLayer(1)->SetNumberOfSegments(row.segments);
        dialog.SetDefinition(&fresh);
        dialog.setResult(QDialog::Rejected);
        answers.warnings.clear();
        answers.criticals.clear();
        dialog.GetProducerEdit()->setText(QString::fromLatin1(row.producer));
        dialog.GetLineEdit()->setText(QString::fromLatin1(row.line));
        dialog.GetNameEdit()->setText(QString::fromLatin1(row.name));
        QTest::mouseClick(dialog.GetSaveButton(), Qt::LeftButton);
        const QStringList shown = answers.warnings + answers.criticals;
        if (row.shown) {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown.front().endsWith(QString::fromUtf8(row.shown))) << shown.front().toStdString();
            EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
            EXPECT_TRUE(fresh.name.empty()) << "names are stored only by a passing Save";
            continue;
        }
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        EXPECT_EQ(fresh.producer, L"P");
        EXPECT_EQ(fresh.line, L"One");
        EXPECT_EQ(fresh.name, L"New");
    }
}

TEST_F(CreatorDialog, AnImplantEditedUnderItsOwnNameSkipsTheLibraryTest)
{
    definition = *ImplantsLibrary::Instance()->GetDefinition(0);
    dialog.SetDefinition(&definition);
    EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("Taken"));
    QTest::mouseClick(dialog.GetSaveButton(), Qt::LeftButton);
    EXPECT_TRUE(answers.criticals.isEmpty());
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

// A body drawn from a mesh file shows its values but keeps them; its abutment stays editable.
TEST_F(CreatorDialog, BodyWithAMeshFileIsNotEditable)
{
    definition.GetLayer(0)->SetNumberOfSegments(1);
    definition.GetLayer(0)->SetMeshData("mesh");
    dialog.SetDefinition(&definition);
    EXPECT_EQ(Profile().GetHeightEditors().size(), 1u);
    EXPECT_FALSE(Profile().isEnabled());
    EXPECT_FALSE(dialog.GetSegmentsSpinBox()->isEnabled());
    dialog.GetLayerCombo()->setCurrentIndex(1);
    EXPECT_TRUE(Profile().isEnabled());
    EXPECT_TRUE(dialog.GetSegmentsSpinBox()->isEnabled());
}

TEST_F(CreatorDialog, ColourAndEnterKey)
{
    answers.nextColor = QColor(10, 20, 30);
    QTest::mouseClick(dialog.GetPickColorButton(), Qt::LeftButton);
    EXPECT_EQ(definition.color.GetRed(), 10);
    EXPECT_EQ(definition.color.GetBlue(), 30);
    EXPECT_FLOAT_EQ(definition.color.a, 1.0f);
    EXPECT_TRUE(dialog.GetColorSwatch()->styleSheet().contains(QStringLiteral("rgb(10, 20, 30)")));

    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    QApplication::setActiveWindow(&dialog);
    dialog.GetNameEdit()->setFocus();
    QTest::keyClick(dialog.GetNameEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible()) << "Return does not close the dialog";
    EXPECT_NE(QApplication::focusWidget(), dialog.GetNameEdit()) << "it moves on to the next control";
}
