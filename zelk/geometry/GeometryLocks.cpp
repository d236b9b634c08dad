#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/Moveable.h"
#include "zelk/math/MD5.h"

namespace Zelk::Geometry {

namespace {

// Slots of m_studyLocks: three per lock (lock, unlock, owner digest), then the current owner.
constexpr int kLockSlot = 0;
constexpr int kUnlockSlot = 1;
constexpr int kOwnerSlot = 2;
constexpr int kCurrentOwnerSlot = 9;

int Slot(int lock, int field)
{
    return lock * 3 + field;
}

} // namespace

void Geometry::SetStudyLock(int lock, const std::string& password, const std::string& owner)
{
    const std::string digest = Math::MD5::GetHashString(password);
    m_studyLocks[Slot(lock, kLockSlot)] = digest;
    // Whoever set the lock may go on working until the study is closed.
    m_studyLocks[Slot(lock, kUnlockSlot)] = digest;
    m_studyLocks[Slot(lock, kOwnerSlot)] = Math::MD5::GetHashString(owner);
    NotifyModified();
}

void Geometry::UnlockStudyLock(int lock, const std::string& password)
{
    m_studyLocks[Slot(lock, kUnlockSlot)] = Math::MD5::GetHashString(password);
    NotifyComponentsChanged();
    NotifyRepaint();
}

bool Geometry::HasStudyLock(int lock) const
{
    // The writer leaves both digests empty for a lock never set; a lone owner digest means the lock
    // digest was wiped from the file, which must not unlock the study.
    return !m_studyLocks[Slot(lock, kLockSlot)].empty() || !m_studyLocks[Slot(lock, kOwnerSlot)].empty();
}

bool Geometry::IsStudyLocked(int lock) const
{
    if (!HasStudyLock(lock))
        return false;
    const std::string& lockDigest = m_studyLocks[Slot(lock, kLockSlot)];
    if (!lockDigest.empty() && m_studyLocks[Slot(lock, kUnlockSlot)] == lockDigest)
        return false;
    // The writer always stores a digest for the owner, so an empty one matches no owner.
    const std::string& owner = m_studyLocks[Slot(lock, kOwnerSlot)];
    return owner.empty() || owner != m_studyLocks[kCurrentOwnerSlot];
}

void Geometry::SetImplantsMovementLock(const std::string& password, const std::string& owner)
{
    SetStudyLock(ImplantsMovementLock, password, owner);
}

void Geometry::SetObjectMovementLock(const std::string& password, const std::string& owner)
{
    SetStudyLock(ObjectMovementLock, password, owner);
}

void Geometry::SetObjectGroupingLock(const std::string& password, const std::string& owner)
{
    SetStudyLock(ObjectGroupingLock, password, owner);
}

void Geometry::UnlockImplantsMovement(const std::string& password)
{
    UnlockStudyLock(ImplantsMovementLock, password);
}

void Geometry::UnlockObjectMovement(const std::string& password)
{
    UnlockStudyLock(ObjectMovementLock, password);
}

void Geometry::UnlockObjectGrouping(const std::string& password)
{
    UnlockStudyLock(ObjectGroupingLock, password);
}

void Geometry::SetCurrentOwner(const std::string& owner)
{
    m_studyLocks[kCurrentOwnerSlot] = Math::MD5::GetHashString(owner);
}

bool Geometry::IsAnyLockOwnedByOther() const
{
    for (int lock = 0; lock < 3; ++lock)
        if (!m_studyLocks[Slot(lock, kLockSlot)].empty()
            && m_studyLocks[Slot(lock, kOwnerSlot)] != m_studyLocks[kCurrentOwnerSlot])
            return true;
    return false;
}

std::array<std::string, 6> Geometry::GetStoredLockDigests() const
{
    std::array<std::string, 6> digests;
    for (int lock = 0; lock < 3; ++lock) {
        digests[lock] = m_studyLocks[Slot(lock, kLockSlot)];
        digests[3 + lock] = m_studyLocks[Slot(lock, kOwnerSlot)];
    }
    return digests;
}

void Geometry::SetStoredLockDigests(const std::array<std::string, 6>& digests)
{
    for (int lock = 0; lock < 3; ++lock) {
        m_studyLocks[Slot(lock, kLockSlot)] = digests[lock];
        m_studyLocks[Slot(lock, kUnlockSlot)].clear();
        m_studyLocks[Slot(lock, kOwnerSlot)] = digests[3 + lock];
    }
}

bool Geometry::IsItemMovementBlocked(const Moveable* item) const
{
    return !item || item->IsMovementLocked() || IsObjectMovementLocked();
}

} // namespace Zelk::Geometry
