// The lock action of the implant properties tool bar on the selected implant.
#include "zelk/components/ImplantPropertiesToolbar.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/implants/Implant.h"
#include "zelk/studies/Study.h"

#include <QAction>

#include <gtest/gtest.h>

using Zelk::History::HistoryManager;

namespace {

// The scene gets a deleter along with the implant. It receives the item as a Moveable and casts it
// back to Implant before deleting. The returned pointer is for looking at the implant only; the
// test must not delete it.
Zelk::Implants::Implant* AddImplant(Zelk::Geometry::Geometry& scene)
{
    auto* implant = new Zelk::Implants::Implant(&scene);
    scene.AddImplant(
        implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Zelk::Implants::Implant*>(item); });
    return implant;
}

} // namespace

TEST(ImplantPropertiesToolbar, LockTogglesTheSelectedImplantOnly)
{
    // The history is one object shared by the whole process, so steps left by another test would
    // spoil the undo count.
    HistoryManager::Instance().Clear();
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry* scene = study.GetCurrentGeometry();
    ASSERT_NE(scene, nullptr);
    Zelk::Implants::Implant* first = AddImplant(*scene);
    Zelk::Implants::Implant* second = AddImplant(*scene);
    // Positions start at 0, so 1 selects the second implant. The history is then cleared again, so
    // that the count of 1 below covers the lock step and nothing from the set-up.
    scene->StoreSelectedImplant(1);
    HistoryManager::Instance().Clear();

    Zelk::Components::ImplantPropertiesToolbar toolbar;
    QAction lock(QStringLiteral("Lock implants2"), nullptr);
    toolbar.lockImplantsAction = &lock;
    // Without a study nothing happens.
    toolbar.LockSelectedImplantTriggered();
    EXPECT_FALSE(second->IsMovementLocked());

    toolbar.study = &study;
    toolbar.LockSelectedImplantTriggered();
    EXPECT_TRUE(second->IsMovementLocked());
    EXPECT_FALSE(first->IsMovementLocked());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // One step: undo unlocks, redo locks again.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(second->IsMovementLocked());
    HistoryManager::Instance().Redo();
    EXPECT_TRUE(second->IsMovementLocked());
    // The redo has left the implant locked, so this call takes the other branch of the toggle and
    // unlocks it.
    toolbar.LockSelectedImplantTriggered();
    EXPECT_FALSE(second->IsMovementLocked());

    // A selection past the list (the implant removed since) changes nothing.
    scene->StoreSelectedImplant(5);
    // The list holds positions 0 and 1, so 5 names no implant. Both implants are unlocked before
    // the call, and a lock set on either one would show.
    toolbar.LockSelectedImplantTriggered();
    EXPECT_FALSE(first->IsMovementLocked());
    EXPECT_FALSE(second->IsMovementLocked());
    // The history outlives the local study, so its steps are dropped while the implants they
    // concern still exist.
    HistoryManager::Instance().Clear();
}
