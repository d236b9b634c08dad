// The arches tab over a study: the user's axes, the wire-form list, lengths and widths, the undo
// steps of its edits, the positioning buttons and the copy into the clinical card.
#include "support/ActiveWindow.h"
#include "geometry/BracketFixtures.h"

#include "zelk/arches/Arch.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabframe/UserAxes.h"
#include "zelk/components/tabs/arches/ArchesTabWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using Zelk::Arches::Arch;
using Zelk::Arches::ArchShape;
using Zelk::Components::ArchesTabWidget;
using Zelk::Components::DoubleSpinBox;
using Zelk::Components::UserAxesKind;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Delivers the event straight to the widget and returns once it is handled, so the widget learns
// of the focus whatever window is active. The tests send it ahead of the keys, as the start of one
// gesture.
void FocusIn(QWidget* widget)
{
    QFocusEvent event(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &event);
}

// What a user does: clicks into the box, replaces its text and presses Return.
void Type(DoubleSpinBox* box, double value)
{
    // The focus event comes before the text, in the order a real click gives, so the edit begins
    // as a gesture of its own.
    FocusIn(box);
    // Selecting the old text makes the typed one replace it; without this 10.00 would be inserted
    // into what the box already shows.
    box->findChild<QLineEdit*>()->selectAll();
    // The text is built with the default locale, so the decimal sign is the one that locale uses:
    // 2.5 is typed as 2.50 or 2,50.
    QTest::keyClicks(box, QLocale().toString(value, 'f', 2));
    QTest::keyClick(box, Qt::Key_Return);
}

// Compares the parameters field by field and exactly, with no tolerance, which fits blocks that
// were copied and not computed again. The current form is compared by its address, so two forms
// with equal points still count as different.
bool SameBlock(const Zelk::Arches::ArchParameters& a, const Zelk::Arches::ArchParameters& b)
{
    return a.CurrentShape == b.CurrentShape && a.Locked == b.Locked && a.BeginClipping == b.BeginClipping
        && a.EndClipping == b.EndClipping && a.Scale.x == b.Scale.x && a.Scale.y == b.Scale.y
        && a.Scale.z == b.Scale.z && a.Position == b.Position && a.Rotation.x == b.Rotation.x
        && a.Rotation.y == b.Rotation.y && a.Rotation.z == b.Rotation.z && a.ShowBolton == b.ShowBolton
        && a.MiddlePointOffset == b.MiddlePointOffset && a.BoltonDisplayMode == b.BoltonDisplayMode;
}

// Owns a study and an arches tab that shows it. Tests change the arches directly or through the
// tab's controls. After a direct change they call SetStudy again where the tab has to show it,
// since that call is their refresh.
class ArchesTabWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is one object shared by the whole process, so it is emptied on both sides of
        // a test; otherwise steps of an earlier test would still be in it.
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        // Both jaws are made visible before the tab gets the study, because a hidden jaw closes
        // its page and the boxes would take no keys.
        ArchesOf(Scene()).SetJawsVisibility(true, true);
        m_tab = std::make_unique<ArchesTabWidget>(QStringLiteral("Arches"), nullptr, Qt::WindowFlags());
        m_tab->SetStudy(m_study.get());
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
    }
    void TearDown() override
    {
        // The tab was given a bare pointer to the study, so it has to go first. The member order
        // below gives the same sequence when the fixture itself is destroyed.
        m_tab.reset();
        m_study.reset();
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() const { return *m_study->GetCurrentGeometry(); }
    // The arch is looked up anew at each call and its pointer is not tested, so a study without a
    // scene or an upper arch may not be used here.
    Arch& UpperArch() const { return *ArchesOf(Scene()).GetUpperArch(); }
    Arch& LowerArch() const { return *ArchesOf(Scene()).GetLowerArch(); }
    // The upper arch gets one straight form of the given length, made current.
    void GiveStraightForm(float length)
    {
        auto shape = std::make_unique<ArchShape>();
        shape->WireID = 7;
        shape->Name = L"Straight";
        shape->Points = { Point(0, 0, 0), Point(length, 0, 0) };
        // The arch refers to its current form by pointer. Emptying the list leaves that pointer
        // without a form of the list until RestoreShapeByIndex sets it to the new entry, so these
        // three lines belong together.
        UpperArch().Shapes.clear();
        UpperArch().Shapes.push_back(std::move(shape));
        UpperArch().RestoreShapeByIndex(0);
    }
    static int UndoCount() { return HistoryManager::Instance().GetUndoCount(); }

    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<ArchesTabWidget> m_tab;
};

} // namespace

// The position goes to the user as (-x, z, -y) and the rotation as (x, -z, y), so (1, 2, 3)
// becomes (-1, 3, -2) and (1, -3, 2). Three different numbers make a swapped axis show. Exact
// comparison is enough, as the mapping changes order and sign alone.
TEST(UserAxes, MapsOneWayAndBack)
{
    const Vector item(1, 2, 3);
    const struct {
        UserAxesKind kind;
        Vector user;
    } rows[] = {
        { UserAxesKind::Position, Vector(-1, 3, -2) },
        { UserAxesKind::Rotation, Vector(1, -3, 2) },
    };
    for (const auto& row : rows) {
        const Vector user = ToUserAxes(item, row.kind);
        EXPECT_EQ(user.x, row.user.x);
        EXPECT_EQ(user.y, row.user.y);
        EXPECT_EQ(user.z, row.user.z);
        const Vector back = FromUserAxes(user, row.kind);
        EXPECT_EQ(back.x, item.x);
        EXPECT_EQ(back.y, item.y);
        EXPECT_EQ(back.z, item.z);
    }
}

// The boxes stand in the user's order, so box 1 writes the arch's z and box 2 its y. Typing 10
// into position box 2 gives y = -10, and typing 10 into rotation box 1 gives z = -10.
TEST_F(ArchesTabWidgetTest, TypedValuesLandInTheArchsOwnAxes)
{
    const ArchesTabWidget::JawPage& upper = m_tab->GetPage(true);
    const ArchesTabWidget::JawPage& lower = m_tab->GetPage(false);
    const struct {
        DoubleSpinBox* box;
        bool upperArch;
        int field; // 0..2 position x..z, 3..5 rotation x..z, 6..8 scale x..z
        float expected;
    } rows[] = {
        { upper.position[0], true, 0, -10.0f },
        { upper.position[1], true, 2, 10.0f },
        { upper.position[2], true, 1, -10.0f },
        { upper.rotation[0], true, 3, 10.0f },
        { upper.rotation[1], true, 5, -10.0f },
        { upper.rotation[2], true, 4, 10.0f },
        { lower.position[2], false, 1, -10.0f },
        { lower.rotation[1], false, 5, -10.0f },
    };
    // Values typed by earlier rows stay in the arch. A row checks just the field it names, so the
    // rows do not disturb one another.
    for (const auto& row : rows) {
        Type(row.box, 10.0);
        // Picked after the typing and bound by reference, so the fields are read as the edit left
        // them.
        const Zelk::Arches::ArchParameters& p = (row.upperArch ? UpperArch() : LowerArch()).Parameters;
        const float fields[] = { p.Position.x, p.Position.y, p.Position.z, p.Rotation.x, p.Rotation.y,
            p.Rotation.z };
        EXPECT_FLOAT_EQ(fields[row.field], row.expected) << row.field;
    }
    // The scale box "z" holds the arch's y scale.
    Type(upper.scale[1], 2.5);
    EXPECT_FLOAT_EQ(UpperArch().Parameters.Scale.y, 2.5f);
    // The z scale still at 1 shows that 2.5 went to y and nowhere near z. Unlike positions and
    // rotations, a scale keeps its sign on the way.
    EXPECT_FLOAT_EQ(UpperArch().Parameters.Scale.z, 1.0f);
    Type(upper.scale[0], 1.5);
    EXPECT_FLOAT_EQ(UpperArch().Parameters.Scale.x, 1.5f);
}

TEST_F(ArchesTabWidgetTest, WireFormsOfThePacksAreListedAccepted)
{
    for (bool jaw : { true, false }) {
        const Arch& arch = jaw ? UpperArch() : LowerArch();
        QComboBox* combo = m_tab->GetPage(jaw).wireForm;
        // An empty list would let the count comparison and the loop below pass without checking a
        // form, so the test stops here instead.
        ASSERT_FALSE(arch.Shapes.empty()) << "the wire pack is not beside the test";
        ASSERT_EQ(combo->count(), int(arch.Shapes.size()));
        for (int i = 0; i < combo->count(); ++i) {
            EXPECT_TRUE(combo->itemText(i).endsWith(QStringLiteral(" (*)"))) << combo->itemText(i).toStdString();
            // The row carries the form's WireID as its data, which identifies the form apart from
            // its place in the list or its text.
            EXPECT_EQ(combo->itemData(i).toInt(), arch.Shapes[std::size_t(i)]->WireID);
        }
        EXPECT_EQ(combo->currentIndex(), int(arch.GetCurrentShapeIndex()));
    }
}

TEST_F(ArchesTabWidgetTest, AFormOutsideTheListIsShownUndefined)
{
    // The arch will hold the address of this local object. The pointer therefore has to be taken
    // back before the test returns, as the tab and the study outlive the test body until TearDown.
    ArchShape foreign;
    foreign.WireID = 999;
    foreign.Name = L"Custom";
    foreign.Points = { Point(0, 0, 0), Point(10, 0, 0) };
    const std::size_t listed = UpperArch().Shapes.size();
    UpperArch().Parameters.CurrentShape = &foreign;
    m_tab->SetStudy(m_study.get());
    QComboBox* combo = m_tab->GetPage(true).wireForm;
    // The unlisted form gets one extra row at the end. With 3 listed forms the box has 4 rows and
    // the current index is 3, which equals the number listed.
    ASSERT_EQ(combo->count(), int(listed) + 1);
    EXPECT_EQ(combo->currentIndex(), int(listed));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Custom(UNDEFINED)"));
    EXPECT_EQ(combo->currentData().toInt(), 999);
    UpperArch().Parameters.CurrentShape = nullptr;
    // With no foreign form left, the refresh has to drop the extra row again; rows must not pile
    // up from one refresh to the next.
    m_tab->SetStudy(m_study.get());
    EXPECT_EQ(combo->count(), int(listed));
}

TEST_F(ArchesTabWidgetTest, LengthLessTheClippingsAndTheClippingRanges)
{
    GiveStraightForm(30.0f);
    UpperArch().Parameters.BeginClipping = 2.0f;
    UpperArch().Parameters.EndClipping = 3.0f;
    m_tab->SetStudy(m_study.get());
    const ArchesTabWidget::JawPage& page = m_tab->GetPage(true);
    // The label shows 30 - 2 - 3 = 25. It is compared as text, so the two decimals and the
    // locale's decimal sign count as well.
    EXPECT_EQ(page.length->text(), QLocale().toString(25.0, 'f', 2));
    for (DoubleSpinBox* box : { page.beginClipping, page.endClipping }) {
        EXPECT_DOUBLE_EQ(box->minimum(), 0.0);
        // The upper limit is 15, half of the form's full 30 and not of the clipped 25. With both
        // clippings at their limit, 15 + 15 takes up the whole form and the length cannot fall
        // below zero.
        EXPECT_DOUBLE_EQ(box->maximum(), 15.0);
    }
    EXPECT_DOUBLE_EQ(page.beginClipping->value(), 2.0);
    EXPECT_DOUBLE_EQ(page.endClipping->value(), 3.0);
}

TEST_F(ArchesTabWidgetTest, CanineWidthIsTheDistanceOfTheCarriedPoints)
{
    using namespace BracketFixtures;
    // Without brackets there is nothing to measure, and the label reads zero and not an empty
    // text.
    EXPECT_EQ(m_tab->GetPage(true).width33->text(), QLocale().toString(0.0, 'f', 2));
    const Point local[2] = { Point(1, 2, 3), Point(-4, 1, 2) };
    const Point shift[2] = { Point(10, 0, 0), Point(-12, 3, 1) };
    const int teeth[2] = { 2, 10 };
    for (int i = 0; i < 2; ++i) {
        GeometryObject* tooth = AddTooth(Scene(), teeth[i]);
        // The shift is put on the tooth while the measurement point is set on its bracket, so the
        // width comes out right only if the point is carried by the tooth's matrix.
        tooth->GetMoveableParameters().transformation.Translate(shift[i].x, shift[i].y, shift[i].z);
        ToothBracket* bracket = AddBracket(Scene(), teeth[i]);
        Zelk::Math::GeometryObjectPoint q;
        q.position = local[i];
        bracket->GetSettings().SetMeasurementPoint(q, 1);
    }
    m_tab->SetStudy(m_study.get());
    // The indirect and global matrices are the identity here, the model matrix a translation.
    const Point a(local[0].x + shift[0].x, local[0].y + shift[0].y, local[0].z + shift[0].z);
    // The carried points are (11, 2, 3) and (-16, 4, 3), so the distance is the root of 27² + 2² =
    // 733, shown as 27.07. The uncarried points would give the root of 27, shown as 5.20.
    const Point b(local[1].x + shift[1].x, local[1].y + shift[1].y, local[1].z + shift[1].z);
    EXPECT_EQ(m_tab->GetPage(true).width33->text(), QLocale().toString(double(a.Distance(b)), 'f', 2));
    EXPECT_EQ(m_tab->GetPage(false).width33->text(), QLocale().toString(0.0, 'f', 2));
}

TEST_F(ArchesTabWidgetTest, ARefreshRecordsAndChangesNothing)
{
    UpperArch().Parameters.Position = Point(3, -7, 2);
    UpperArch().Parameters.Rotation = Vector(5, 6, 7);
    // This is a copy taken after the direct writes, so it holds the values the refreshes have to
    // leave alone.
    const Zelk::Arches::ArchParameters before = UpperArch().Parameters;
    const int undo = UndoCount();
    m_tab->SetStudy(m_study.get());
    // The second refresh runs over boxes that are already filled. Filling a box must not write
    // back into the arch or open an undo step, either the first time or on a repeat.
    m_tab->SetStudy(m_study.get());
    EXPECT_EQ(UndoCount(), undo);
    EXPECT_TRUE(SameBlock(UpperArch().Parameters, before));
    const ArchesTabWidget::JawPage& page = m_tab->GetPage(true);
    // Position (3, -7, 2) shows as (-3, 2, 7) and rotation (5, 6, 7) as (5, -7, 6). All the
    // numbers differ in size, so a mixed-up pair of boxes would be seen.
    EXPECT_DOUBLE_EQ(page.position[0]->value(), -3.0);
    EXPECT_DOUBLE_EQ(page.position[1]->value(), 2.0);
    EXPECT_DOUBLE_EQ(page.position[2]->value(), 7.0);
    EXPECT_DOUBLE_EQ(page.rotation[1]->value(), -7.0);
    EXPECT_DOUBLE_EQ(page.rotation[2]->value(), 6.0);
}

TEST_F(ArchesTabWidgetTest, OneGestureInOneBoxIsOneUndoStep)
{
    DoubleSpinBox* box = m_tab->GetPage(true).position[0];
    const Point start = UpperArch().Parameters.Position;
    const int undo = UndoCount();
    // One focus event stands before all three keys, which makes them a single gesture.
    FocusIn(box);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(UndoCount(), undo + 1);
    // The first position box shows -x, so three steps up by 1 lower the arch's x by 3.
    EXPECT_FLOAT_EQ(UpperArch().Parameters.Position.x, start.x - 3.0f);
    HistoryManager::Instance().Undo();
    // Undo has to go back to the value before the first key, not to the one before the last.
    EXPECT_EQ(UpperArch().Parameters.Position, start);
}

TEST_F(ArchesTabWidgetTest, ChoosingAFormMovesTheArchToTheIncisorsInTheSameStep)
{
    using namespace BracketFixtures;
    // The Down key needs a second form to move to.
    ASSERT_GE(UpperArch().Shapes.size(), 2u);
    const Point a(4, 10, 6), b(-2, 12, 8);
    const int incisors[2] = { 0, 8 };
    const Point points[2] = { a, b };
    for (int i = 0; i < 2; ++i) {
        ToothBracket* bracket = AddBracket(Scene(), incisors[i]);
        Zelk::Math::GeometryObjectPoint q;
        q.position = points[i];
        bracket->GetSettings().SetMeasurementPoint(q, 0);
    }
    UpperArch().RestoreShapeByIndex(0);
    // Refreshing puts the combo box on row 0, so that the Down key below lands on form 1.
    m_tab->SetStudy(m_study.get());
    const Zelk::Arches::ArchParameters before = UpperArch().Parameters;
    const int undo = UndoCount();

    QComboBox* combo = m_tab->GetPage(true).wireForm;
    FocusIn(combo);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(UpperArch().GetCurrentShapeIndex(), 1u);
    // The middle of the two points is (1, 11, 7). The arch goes 2 below it in y and 5 below it in
    // z, which gives (1, 9, 2).
    EXPECT_EQ(UpperArch().Parameters.Position, Point(1.0f, 11.0f - 2.0f, 7.0f - 5.0f));
    EXPECT_EQ(UndoCount(), undo + 1);
    HistoryManager::Instance().Undo();
    // The comparison includes the form pointer, so one Undo has to bring back both the old form
    // and the old position.
    EXPECT_TRUE(SameBlock(UpperArch().Parameters, before));

    // With one incisor bracket only, the form changes and the arch stays.
    AppliancesOf(Scene()).SetToothBracket(8, nullptr);
    // Undo changed the arch behind the combo box. The refresh sets the box back to row 0, so the
    // next Down reaches form 1 again.
    m_tab->SetStudy(m_study.get());
    const Point stays = UpperArch().Parameters.Position;
    FocusIn(combo);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(UpperArch().GetCurrentShapeIndex(), 1u);
    EXPECT_EQ(UpperArch().Parameters.Position, stays);
}

TEST_F(ArchesTabWidgetTest, PositioningTheMandibleArchEndsTheMaxillas)
{
    ArchesOf(Scene()).SetArchPositioningMode(0, true);
    // The mode was set in the scene directly, and the refresh brings the button into line with it
    // before the click.
    m_tab->SetStudy(m_study.get());
    QPushButton* maxilla = m_tab->GetPositionButton(true);
    QPushButton* mandible = m_tab->GetPositionButton(false);
    ASSERT_TRUE(maxilla->isChecked());
    QTest::mouseClick(mandible, Qt::LeftButton);
    EXPECT_FALSE(ArchesOf(Scene()).IsArchPositioningMode(0));
    EXPECT_TRUE(ArchesOf(Scene()).IsArchPositioningMode(1));
    // The scene has switched already; the button states are read after a refresh, which takes them
    // from the scene.
    m_tab->SetStudy(m_study.get());
    EXPECT_FALSE(maxilla->isChecked());
    EXPECT_TRUE(mandible->isChecked());
    // A press on the button that is down ends the positioning.
    QTest::mouseClick(mandible, Qt::LeftButton);
    EXPECT_FALSE(ArchesOf(Scene()).IsArchPositioningMode(1));
}

TEST_F(ArchesTabWidgetTest, CopyToClinicalCardWithAndWithoutACard)
{
    GiveStraightForm(30.0f);
    UpperArch().Parameters.BeginClipping = 2.0f;
    UpperArch().Parameters.EndClipping = 3.0f;
    // Without a card the copy stores nothing and fails nothing.
    ASSERT_EQ(RecordsOf(Scene()).GetClinicalCard(), nullptr);
    // The slot is called by its name, so renaming it still compiles but makes invokeMethod return
    // false, and the assertion stops the test.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_tab.get(), "CopyToRusianMeasureClicked"));

    Zelk::Studies::RusianData card;
    RecordsOf(Scene()).SetClinicalCard(&card);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_tab.get(), "CopyToRusianMeasureClicked"));
    // The stored value is 30 - 2 - 3 = 25. The tab was not refreshed after the form was given, so
    // the copy has to follow the arch as it is now.
    EXPECT_FLOAT_EQ(card.dentalArchSizes[0], 25.0f);
    EXPECT_FLOAT_EQ(card.dentalArchSizes[11], LowerArch().GetLength() - LowerArch().Parameters.BeginClipping
            - LowerArch().Parameters.EndClipping);
    // The scene keeps the address of the local card, which ends with this function while the study
    // lives on until TearDown. The pointer is cleared for that reason.
    RecordsOf(Scene()).SetClinicalCard(nullptr);
}

TEST_F(ArchesTabWidgetTest, AHiddenJawDisablesItsPage)
{
    ArchesOf(Scene()).SetJawsVisibility(true, false);
    UpperArch().Parameters.ShowBolton = false;
    m_tab->SetStudy(m_study.get());
    const ArchesTabWidget::JawPage& upper = m_tab->GetPage(true);
    const ArchesTabWidget::JawPage& lower = m_tab->GetPage(false);
    EXPECT_TRUE(upper.wireForm->isEnabled());
    EXPECT_TRUE(upper.position[0]->isEnabled());
    // Hiding the Bolton display closes its mode buttons alone; the rest of the visible jaw's page
    // stays open.
    EXPECT_FALSE(upper.boltonMode[0]->isEnabled());
    EXPECT_FALSE(lower.wireForm->isEnabled());
    EXPECT_FALSE(lower.rotation[2]->isEnabled());
    EXPECT_FALSE(lower.width33->isEnabled());
    // The positioning button does not follow its jaw's visibility, so a hidden arch can still be
    // put into positioning.
    EXPECT_TRUE(m_tab->GetPositionButton(false)->isEnabled());
}

TEST_F(ArchesTabWidgetTest, ThePositionButtonsShowTheirWholeTextsInANarrowTab)
{
    QPushButton* maxilla = m_tab->GetPositionButton(true);
    QPushButton* mandible = m_tab->GetPositionButton(false);
    const int both = maxilla->sizeHint().width() + mandible->sizeHint().width();
    struct Row {
        int width;
        bool sideBySide;
    };
    // With two hints of 150 the widths are 190 and 380. The first has room for one button in a row
    // but not for two, the second for both, and the added 40 and 80 leave space for margins.
    for (const Row& row : { Row { both / 2 + 40, false }, Row { both + 80, true } }) {
        SCOPED_TRACE(row.width);
        m_tab->resize(row.width, 700);
        // Lets the layout act on the new size before the positions are read.
        QApplication::processEvents();
        for (QPushButton* button : { maxilla, mandible })
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        // Equal y values mean that the buttons share a row; different ones mean that they are
        // stacked.
        EXPECT_EQ(maxilla->y() == mandible->y(), row.sideBySide);
        if (!row.sideBySide) {
            // A picture of the narrow tab for the eye, in the build folder.
            EXPECT_TRUE(m_tab->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../arches-tab-narrow.png"))));
        }
    }
}
