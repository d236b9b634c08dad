// The surgical guide form, offscreen: its lists follow the scene's groups and ungrouped objects,
// and its marks reach only the items they name.
#include "zelk/components/tabs/drillguide/SurgicalGuideDialog.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistorySet.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using Zelk::Components::ListWidget;
using Zelk::Components::SurgicalGuideDialog;
using Zelk::Geometry::GeometryGroup;
using Zelk::Geometry::GeometryObject;

namespace {

// Drives the guide dialog over a small hand-built scene: the Add helpers create items and hand
// them to the scene, SetUp marks them and fills the dialog's lists, and the tests compare ticks
// and marks in both directions. The raw pointers kept by the fixture are how a test reads an
// item's marks after the dialog has written them. Row numbers depend on the order of SetUp: row 0
// is the group, row 1 the upper jaw, row 2 the lower jaw.
GeometryObject* AddObject(Zelk::Geometry::Geometry& scene, int type, int group = -1)
{
    auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    object->SetType(static_cast<unsigned>(type));
    // Zero is a real group id here, so only a negative value means "no group" and leaves the
    // object's groupId at its default.
    if (group >= 0)
        object->GetParameters().groupId = group;
    ItemsOf(scene).AdoptObject(object);
    return object;
}

GeometryGroup* AddGroup(Zelk::Geometry::Geometry& scene, int id, const wchar_t* name)
{
    auto* group = new GeometryGroup(&scene);
    group->SetId(id);
    group->SetName(name);
    ItemsOf(scene).AdoptGroup(group);
    return group;
}

QStringList Names(const ListWidget* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

// Group 0 and the upper jaw (type 0) share a number; an object inside group 0 is not listed.
class SurgicalGuideDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_group = AddGroup(m_scene, 0, L"Maxilla segment");
        m_upper = AddObject(m_scene, 0);
        m_member = AddObject(m_scene, 1, 0);
        m_lower = AddObject(m_scene, 0x10001);
        m_group->GetGroupParameters().lowerJaw = false;
        m_upper->GetObjectParameters().lowerJaw = false;
        m_member->GetObjectParameters().lowerJaw = true;
        m_member->GetObjectParameters().afterTreatment = true;
        m_lower->GetObjectParameters().lowerJaw = true;
        // Must come after the marks are set: the first test expects the ticks to match them
        // without filling the lists again.
        m_dialog.FillObjectLists(&m_scene);
    }
    // Members are built in this order and destroyed in reverse, so the owner has to precede the
    // reference taken from it, and the dialog goes away before the scene it was filled from.
    const Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    GeometryGroup* m_group = nullptr;
    GeometryObject* m_upper = nullptr;
    GeometryObject* m_member = nullptr;
    GeometryObject* m_lower = nullptr;
    SurgicalGuideDialog m_dialog { nullptr };
};

TEST_F(SurgicalGuideDialogTest, ListsGroupsThenUngroupedObjectsTickedFromTheirMarks)
{
    EXPECT_EQ(m_dialog.windowTitle(), QStringLiteral("Surgical Guide"));
    EXPECT_EQ(m_dialog.minimumSize(), QSize(700, 500));
    EXPECT_EQ(m_dialog.maximumSize(), QSize(700, 500));
    const QStringList expected = { QStringLiteral("Maxilla segment"), QString::fromStdWString(m_upper->GetDisplayName()),
        QString::fromStdWString(m_lower->GetDisplayName()) };
    for (const ListWidget* list : { m_dialog.GetLowerJawList(), m_dialog.GetBeforeList(), m_dialog.GetAfterList() })
        EXPECT_EQ(Names(list), expected);
    const auto ticks = [](const ListWidget* list) {
        std::vector<bool> out;
        for (int row = 0; row < list->count(); ++row)
            out.push_back(list->item(row)->checkState() == Qt::Checked);
        return out;
    };
    EXPECT_EQ(ticks(m_dialog.GetLowerJawList()), (std::vector<bool> { false, false, true }));
    // SetUp never touches beforeTreatment, so three ticks here mean that new groups and objects
    // start with that mark on.
    EXPECT_EQ(ticks(m_dialog.GetBeforeList()), (std::vector<bool> { true, true, true }));
    EXPECT_EQ(ticks(m_dialog.GetAfterList()), (std::vector<bool> { false, false, false }));
    // The 9 put in beforehand has to vanish: the call replaces the vector's content instead of
    // appending. What comes back is the object's type, 0x10001, not its row number 2.
    std::vector<unsigned> ids { 9 };
    m_dialog.GetLowerJawObjects(ids);
    EXPECT_EQ(ids, (std::vector<unsigned> { 0x10001 }));
}

// Applying without a change records nothing; a tick on the upper jaw's row leaves group 0 alone,
// and the object inside the group keeps its own marks.
TEST_F(SurgicalGuideDialogTest, MarksReachOnlyTheItemTheyName)
{
    Zelk::History::HistorySet unchanged;
    m_dialog.ApplyMarks(m_scene, &unchanged);
    EXPECT_TRUE(unchanged.IsEmpty());

    // Row 1 is the upper jaw and row 0 the group, and both carry the number 0. Matching by number
    // alone would set each mark on both items and fail the two crossed checks below.
    m_dialog.GetLowerJawList()->item(1)->setCheckState(Qt::Checked);
    m_dialog.GetAfterList()->item(0)->setCheckState(Qt::Checked);
    Zelk::History::HistorySet set;
    m_dialog.ApplyMarks(m_scene, &set);
    // Two items changed one mark each, which gives two commands; the untouched lower jaw adds
    // none.
    EXPECT_EQ(set.GetCommandCount(), 2);
    EXPECT_TRUE(m_upper->GetObjectParameters().lowerJaw);
    EXPECT_FALSE(m_group->GetGroupParameters().lowerJaw) << "group 0 is not the upper jaw";
    EXPECT_TRUE(m_group->GetGroupParameters().afterTreatment);
    EXPECT_FALSE(m_upper->GetObjectParameters().afterTreatment) << "the upper jaw is not group 0";
    EXPECT_TRUE(m_member->GetObjectParameters().lowerJaw);
    EXPECT_TRUE(m_member->GetObjectParameters().afterTreatment);
    EXPECT_TRUE(m_member->GetObjectParameters().beforeTreatment);
    // ApplyMarks has already changed the scene, so executing the recorded set is the undo step: it
    // puts back the values from before.
    set.Execute();
    EXPECT_FALSE(m_upper->GetObjectParameters().lowerJaw) << "the set takes the marks back";
    EXPECT_FALSE(m_group->GetGroupParameters().afterTreatment);
}

TEST_F(SurgicalGuideDialogTest, PlanTypeFieldsAndButtons)
{
    EXPECT_TRUE(m_dialog.IsMaxillaPlan());
    m_dialog.GetBothButton()->click();
    EXPECT_TRUE(m_dialog.IsBothJawsPlan());
    EXPECT_FALSE(m_dialog.IsMaxillaPlan());
    EXPECT_FALSE(m_dialog.IsMandiblePlan());
    // Typing more than fits shows the limits: 60 characters leave 50 in the name, 40 leave 30 in
    // the journal number.
    QTest::keyClicks(m_dialog.GetPatientNameEdit(), QString(60, QLatin1Char('n')));
    QTest::keyClicks(m_dialog.GetJournalNumberEdit(), QString(40, QLatin1Char('7')));
    EXPECT_EQ(m_dialog.GetPatientName(), QString(50, QLatin1Char('n')));
    EXPECT_EQ(m_dialog.GetJournalNumber(), QString(30, QLatin1Char('7')));

    // The click is queued before exec() because exec() blocks in its own event loop; the timer
    // fires inside that loop and closes the dialog. Queued afterwards, it would never run.
    QTimer::singleShot(0, [this] { m_dialog.GetPrintButton()->click(); });
    EXPECT_EQ(m_dialog.exec(), QDialog::Accepted);
    QTimer::singleShot(0, [this] { m_dialog.GetCancelButton()->click(); });
    EXPECT_EQ(m_dialog.exec(), QDialog::Rejected);
}

} // namespace
