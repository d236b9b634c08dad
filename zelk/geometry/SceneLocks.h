#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The study's locks: a password set by an owner on implant movement, object movement or grouping.
class SceneLocks {
public:
    // Digests are the upper-case hexadecimal MD5 of the text; that of an empty text is not empty.
    // A lock that is set stays open until the study is closed.
    virtual void SetImplantsMovementLock(const std::string& password, const std::string& owner) = 0;
    virtual void SetObjectMovementLock(const std::string& password, const std::string& owner) = 0;
    virtual void SetObjectGroupingLock(const std::string& password, const std::string& owner) = 0;

    // Stores the digest of whatever is given; the lock opens only when it matches.
    virtual void UnlockImplantsMovement(const std::string& password) = 0;
    virtual void UnlockObjectMovement(const std::string& password) = 0;
    virtual void UnlockObjectGrouping(const std::string& password) = 0;
    virtual bool HasImplantsMovementLock() const = 0;
    virtual bool HasObjectMovementLock() const = 0;
    virtual bool HasObjectGroupingLock() const = 0;
    virtual bool IsObjectMovementLocked() const = 0;
    virtual bool IsObjectGroupingLocked() const = 0;

    // What the study file keeps: the three lock digests, then the three owner digests, in the order
    // implants, object movement, object grouping. Loading leaves every lock in force.
    virtual std::array<std::string, 6> GetStoredLockDigests() const = 0;

    virtual void SetStoredLockDigests(const std::array<std::string, 6>& digests) = 0;

    // Whether a mouse drag, key, panel value or group may move the item: not while the item is
    // locked itself or the object-movement lock is in force. Null items never move.
    virtual bool IsItemMovementBlocked(const Moveable* item) const = 0;
    virtual bool IsAnyLockOwnedByOther() const = 0;
    virtual void SetCurrentOwner(const std::string& owner) = 0;

protected:
    ~SceneLocks() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneLocks& LocksOf(Geometry& scene);
const SceneLocks& LocksOf(const Geometry& scene);

} // namespace Zelk::Geometry
