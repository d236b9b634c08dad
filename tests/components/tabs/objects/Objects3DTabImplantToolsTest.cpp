// The implant tools of the objects tab, run from its actions: holes by implants and inserts, parts
// joined, and the boxes of a refused cut or join.
#include "components/tabs/objects/ImplantToolsTabsFixture.h"

#include "zelk/components/tabs/objects/Objects3DTabWidget.h"

#include <QAction>

using namespace ImplantToolsTabs;
using ImplantJobs::CylinderVolume;
using ImplantJobs::FakeImplant;
using ImplantJobs::MakeCylinder;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;

namespace {

// The fixture's jaw is a box from (0, 0, 0) to (20, 10, 4), so 800 in all.
constexpr double kJawVolume = 20.0 * 10.0 * 4.0;

class Objects3DTabImplantToolsTest : public TabsFixture {
protected:
    void SetUp() override
    {
        TabsFixture::SetUp();
        m_tab = std::make_unique<Zelk::Components::Objects3DTabWidget>(QStringLiteral("Objects 3D"), nullptr,
            Qt::WindowFlags());
        m_tab->SetStudy(m_study.get());
        Select(m_jaw);
    }
    void TearDown() override
    {
        // The tab was handed a bare pointer to the study, so it goes before the base class clears
        // up and the study is destroyed.
        m_tab.reset();
        TabsFixture::TearDown();
    }
    void Trigger(const char* name)
    {
        // ASSERT_NE returns from this helper only; the calling test runs on after a failed lookup.
        QAction* action = m_tab->GetAction(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // Relies on the jaw being the scene's first object and on a cut or join putting its result in
    // the same place. Null if the first item is no GeometryObject.
    GeometryObject* Listed() const { return dynamic_cast<GeometryObject*>(ItemsOf(*Scene()).GetObjects().front()); }
    // An implant through the jaw at (x, 5) with the given layer.
    FakeImplant* AddImplant(float x, unsigned layer)
    {
        FakeImplant* implant = ImplantJobs::AddImplant(*Scene(), x, 5.0f, 0.0f);
        // The cylinder has radius 1 and runs from z = -3 to 7 while the jaw fills 0 to 4: 4 of its
        // length lies in the jaw, and 3 sticks out at each end.
        implant->layers[layer] = MakeCylinder(1.0f, -3.0f, 7.0f);
        return implant;
    }

    std::unique_ptr<Zelk::Components::Objects3DTabWidget> m_tab;
};

TEST_F(Objects3DTabImplantToolsTest, ActionsCutAndJoinTheSelectedObject)
{
    // A cut takes away the 4 inside the jaw for each of the two implants, a join adds the 6
    // outside it. With radius 1 that is about 800 - 25.1 and 800 + 37.7.
    const struct {
        const char* action;
        unsigned layer;
        double volume;
    } rows[] = {
        { "Cut holes by implants", 7, kJawVolume - 2.0 * CylinderVolume(1.0f, 4.0f) },
        { "Cut holes by inserts", 8, kJawVolume - 2.0 * CylinderVolume(1.0f, 4.0f) },
        { "Add inserts to object", 8, kJawVolume + 2.0 * CylinderVolume(1.0f, 6.0f) },
        { "Add abutments to object", 1, kJawVolume + 2.0 * CylinderVolume(1.0f, 6.0f) },
    };
    AddImplant(5.0f, 7);
    AddImplant(15.0f, 7);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        for (FakeImplant* implant : { dynamic_cast<FakeImplant*>(ItemsOf(*Scene()).GetImplants()[0]),
                 dynamic_cast<FakeImplant*>(ItemsOf(*Scene()).GetImplants()[1]) }) {
            // Each implant holds just the row's layer, so a command that read another layer would
            // find nothing to work with.
            implant->layers.clear();
            implant->layers[row.layer] = MakeCylinder(1.0f, -3.0f, 7.0f);
        }
        HistoryManager::Instance().Clear();
        Select(m_jaw);
        Trigger(row.action);
        GeometryObject* result = Listed();
        ASSERT_NE(result, m_jaw);
        // The sign of a volume depends on the winding, so sizes are compared, within a
        // hundred-thousandth of the expected value.
        EXPECT_NEAR(std::fabs(result->GetVolume()), row.volume, 1e-5 * row.volume);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
        HistoryManager::Instance().Undo();
        // Undo has to bring back the very same object, not an equal copy.
        EXPECT_EQ(Listed(), m_jaw);
        EXPECT_TRUE(m_boxes.empty());
    }
}

TEST_F(Objects3DTabImplantToolsTest, RefusedCutOrJoinIsToldAndLeavesTheObject)
{
    const struct {
        const char* action;
        const char* title;
        const char* text;
    } rows[] = {
        { "Cut holes by implants", "Cut error", "Error during geometry cut" },
        { "Cut holes by inserts", "Cut error", "Error during geometry cut" },
        { "Add inserts to object", "Add error", "Error during geometry add" },
        { "Add abutments to object", "Add error", "Error during geometry add" },
    };
    // The implant has none of the parts the tools use.
    AddImplant(5.0f, 6);
    // The jaw gets a pose of its own first, so a refused command that reset it or left it half
    // changed would show in the matrix.
    Zelk::Math::Matrix moved;
    moved.Translate(1.0f, 2.0f, 3.0f);
    m_jaw->SetTransformation(moved);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        m_boxes.clear();
        // The watch must run before the trigger: a modal box holds up trigger() until something
        // answers it.
        Answer({ QMessageBox::Ok });
        Trigger(row.action);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].title, QLatin1String(row.title));
        EXPECT_EQ(m_boxes[0].text, QLatin1String(row.text));
        EXPECT_EQ(Listed(), m_jaw);
        EXPECT_EQ(m_jaw->GetModelMatrix(), moved);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    }
}

TEST_F(Objects3DTabImplantToolsTest, NothingHappensWithoutASelectedObjectOrStudy)
{
    AddImplant(5.0f, 7);
    Select(nullptr);
    Trigger("Cut holes by implants");
    EXPECT_EQ(Listed(), m_jaw);
    Select(m_jaw);
    // The scene still has its selection here, so the missing study alone has to stop the command.
    m_tab->SetStudy(nullptr);
    Trigger("Cut holes by implants");
    EXPECT_EQ(Listed(), m_jaw);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

} // namespace
