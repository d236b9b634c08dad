/*
 * Exercises the three study locks (implants, object movement, object grouping) through the scene's
 * named operations. Setting a lock stores digests of a password and an owner but leaves the
 * running scene open. The lock takes hold in a second scene that is given those digests, so most
 * tests set a lock in one scene, copy the digests to another and check there. An entered password
 * or a matching current owner then opens it.
 */
#include "SceneTestItems.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/MD5.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using Zelk::Geometry::Geometry;

namespace {

// One study lock reached through the scene's named operations.
struct LockOps {
    const char* name;
    // Takes the password first and the owner second.
    std::function<void(Geometry&, const std::string&, const std::string&)> set;
    std::function<void(Geometry&, const std::string&)> unlock;
    // Tells whether a lock exists at all, while the next one tells whether it is in force now; a
    // lock that was just set has the first without the second.
    std::function<bool(const Geometry&)> has;
    std::function<bool(const Geometry&)> locked;
};

// The lifecycle test runs over this table, so a new row gets all its checks. The implants lock is
// the odd one: its state is asked through AppliancesOf, the others through LocksOf.
const LockOps kLocks[] = {
    { "implants",
        [](Geometry& g, const std::string& p, const std::string& o) { LocksOf(g).SetImplantsMovementLock(p, o); },
        [](Geometry& g, const std::string& p) { LocksOf(g).UnlockImplantsMovement(p); },
        [](const Geometry& g) { return LocksOf(g).HasImplantsMovementLock(); },
        [](const Geometry& g) { return AppliancesOf(g).IsImplantsMovementLocked(); } },
    { "object movement",
        [](Geometry& g, const std::string& p, const std::string& o) { LocksOf(g).SetObjectMovementLock(p, o); },
        [](Geometry& g, const std::string& p) { LocksOf(g).UnlockObjectMovement(p); },
        [](const Geometry& g) { return LocksOf(g).HasObjectMovementLock(); },
        [](const Geometry& g) { return LocksOf(g).IsObjectMovementLocked(); } },
    { "object grouping",
        [](Geometry& g, const std::string& p, const std::string& o) { LocksOf(g).SetObjectGroupingLock(p, o); },
        [](Geometry& g, const std::string& p) { LocksOf(g).UnlockObjectGrouping(p); },
        [](const Geometry& g) { return LocksOf(g).HasObjectGroupingLock(); },
        [](const Geometry& g) { return LocksOf(g).IsObjectGroupingLocked(); } },
};

// Saving and reopening the study: only the stored digests travel.
void Reopen(const Geometry& from, Geometry& to)
{
    // Neither an entered password nor the current owner goes along, so the receiving scene starts
    // without anything that would open a lock.
    LocksOf(to).SetStoredLockDigests(LocksOf(from).GetStoredLockDigests());
}

} // namespace

TEST(GeometryLocksTest, LifecycleOfEachLock)
{
    for (const LockOps& lock : kLocks) {
        SCOPED_TRACE(lock.name);
        // The owner must stay in scope as long as the reference taken from it is used.
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        EXPECT_FALSE(lock.has(scene));
        EXPECT_FALSE(lock.locked(scene));

        lock.set(scene, "secret", "");
        EXPECT_TRUE(lock.has(scene));
        EXPECT_FALSE(lock.locked(scene)) << "a lock just set stays open until the study is closed";

        const Zelk::Geometry::OwnedScene reopenedOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& reopened = *reopenedOwner;
        Reopen(scene, reopened);
        EXPECT_TRUE(lock.has(reopened));
        EXPECT_TRUE(lock.locked(reopened));

        lock.unlock(reopened, "wrong");
        EXPECT_TRUE(lock.locked(reopened));
        lock.unlock(reopened, "secret");
        // Unlocking removes no lock: the scene remembers the password entered and compares it,
        // which is why a wrong one afterwards closes it again.
        EXPECT_FALSE(lock.locked(reopened));
        lock.unlock(reopened, "wrong again");
        EXPECT_TRUE(lock.locked(reopened)) << "the last password entered counts";
    }
}

TEST(GeometryLocksTest, LocksAreIndependent)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // One lock is set, and the reopened scene is asked about all three, so a digest that landed in
    // the wrong place would show.
    LocksOf(scene).SetObjectMovementLock("secret", "");
    const Zelk::Geometry::OwnedScene reopenedOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& reopened = *reopenedOwner;
    Reopen(scene, reopened);
    EXPECT_TRUE(LocksOf(reopened).IsObjectMovementLocked());
    EXPECT_FALSE(AppliancesOf(reopened).IsImplantsMovementLocked());
    EXPECT_FALSE(LocksOf(reopened).HasObjectGroupingLock());
}

TEST(GeometryLocksTest, StoredDigestsAreUpperCaseMd5InFileOrder)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    LocksOf(scene).SetImplantsMovementLock("a", "x");
    LocksOf(scene).SetObjectGroupingLock("", "");
    // Positions 0 to 2 hold the password digests and 3 to 5 the owner digests, both in the order
    // implants, object movement, object grouping. The movement lock is not set here, so positions
    // 1 and 4 stay empty.
    const std::array<std::string, 6> stored = LocksOf(scene).GetStoredLockDigests();
    EXPECT_EQ(stored[0], "0CC175B9C0F1B6A831C399E269772661");
    EXPECT_EQ(stored[1], "");
    EXPECT_EQ(stored[2], "D495655882F9D46F63A4F23FEACB0C09") << "an empty password is a real lock";
    // The owner given with the implants lock, three places after its password digest.
    EXPECT_EQ(stored[3], Zelk::Math::MD5::GetHashString("x"));
    EXPECT_EQ(stored[4], "");
    EXPECT_EQ(stored[5], "D495655882F9D46F63A4F23FEACB0C09");
}

TEST(GeometryLocksTest, InForceAfterReopeningByStoredDigests)
{
    const std::string secret = Zelk::Math::MD5::GetHashString("secret");
    const std::string owner = Zelk::Math::MD5::GetHashString("owner");
    struct Row {
        const char* name;
        std::string lockDigest;
        std::string ownerDigest;
        // Null skips SetCurrentOwner, which is a different case from setting an empty name.
        const char* currentOwner; // null: never set
        bool has;
        bool locked;
    };
    // One digest of the pair is enough for the lock to exist. It opens without a password just
    // where the current owner's digest equals a stored one that is not empty.
    const Row rows[] = {
        { "never set", "", "", nullptr, false, false },
        { "set by another owner", secret, owner, nullptr, true, true },
        { "set by the current owner", secret, owner, "owner", true, false },
        { "current owner differs", secret, owner, "someone", true, true },
        // A file with the owner digest wiped: no writer stores that, so it must not unlock.
        { "owner digest wiped", secret, "", nullptr, true, true },
        { "owner digest wiped, empty current owner", secret, "", "", true, true },
        // The lock digest wiped while the owner digest stayed: still locked, and no password opens it.
        { "lock digest wiped", "", owner, nullptr, true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        // Fills the two places of the movement lock, 1 for the password and 4 for the owner, and
        // leaves the other locks unset.
        LocksOf(scene).SetStoredLockDigests({ "", row.lockDigest, "", "", row.ownerDigest, "" });
        if (row.currentOwner)
            LocksOf(scene).SetCurrentOwner(row.currentOwner);
        EXPECT_EQ(LocksOf(scene).HasObjectMovementLock(), row.has);
        EXPECT_EQ(LocksOf(scene).IsObjectMovementLocked(), row.locked);
        LocksOf(scene).UnlockObjectMovement("");
        // Picks the row whose password digest is gone while the lock still exists. Without the
        // second condition the row that was never set would be expected to be locked.
        if (row.lockDigest.empty() && row.has) {
            EXPECT_TRUE(LocksOf(scene).IsObjectMovementLocked());
        }
    }
}

TEST(GeometryLocksTest, AnyLockOwnedByOther)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    EXPECT_FALSE(LocksOf(scene).IsAnyLockOwnedByOther());
    LocksOf(scene).SetObjectGroupingLock("secret", "me");
    // Ownership is judged apart from being in force: this lock was just set and is still open, yet
    // it counts as another's.
    EXPECT_TRUE(LocksOf(scene).IsAnyLockOwnedByOther()) << "no current owner set";
    LocksOf(scene).SetCurrentOwner("me");
    EXPECT_FALSE(LocksOf(scene).IsAnyLockOwnedByOther());
    LocksOf(scene).SetCurrentOwner("you");
    EXPECT_TRUE(LocksOf(scene).IsAnyLockOwnedByOther());
}

TEST(GeometryLocksTest, MovementLockBlocksEveryItem)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // The test items are tied to the scene by their constructor and are not added to its lists;
    // the check needs no more.
    SceneTest::TestItem free(&scene, 1);
    SceneTest::TestItem pinned(&scene, 2);
    // An item's own flag blocks it even when the study has no lock.
    pinned.GetMoveableParameters().movementLocked = true;
    EXPECT_FALSE(LocksOf(scene).IsItemMovementBlocked(&free));
    EXPECT_TRUE(LocksOf(scene).IsItemMovementBlocked(&pinned));
    // No item counts as one that cannot be moved.
    EXPECT_TRUE(LocksOf(scene).IsItemMovementBlocked(nullptr));

    LocksOf(scene).SetObjectMovementLock("secret", "");
    const Zelk::Geometry::OwnedScene reopenedOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& reopened = *reopenedOwner;
    Reopen(scene, reopened);
    // Has no flag of its own, so what blocks it here is the study lock, and the password alone
    // must free it.
    SceneTest::TestItem other(&reopened, 1);
    EXPECT_TRUE(LocksOf(reopened).IsItemMovementBlocked(&other));
    LocksOf(reopened).UnlockObjectMovement("secret");
    EXPECT_FALSE(LocksOf(reopened).IsItemMovementBlocked(&other));
}
