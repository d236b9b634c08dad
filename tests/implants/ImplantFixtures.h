#pragma once

#include "zelk/geometry/Geometry.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantLayer.h"

namespace ImplantFixtures {

// An implant whose body is a cylinder of radius 2 and height 10, lying along y after a quarter turn
// about x, centred on the origin; the scene owns it.
inline Zelk::Implants::Implant* AddImplant(Zelk::Geometry::Geometry& scene, float x = 0.0f, float z = 0.0f)
{
    auto* implant = new Zelk::Implants::Implant(&scene);
    Zelk::Implants::ImplantLayer* body = implant->GetDefinition()->GetLayer(0);
    body->SetHeightVector({ 10.0 });
    body->SetRadiusVector({ 2.0, 2.0 });
    body->offset = -5.0;
    implant->Generate();
    Zelk::Math::Matrix turn;
    turn.RotateX(90.0f);
    Zelk::Math::Matrix placement;
    placement.Translate(x, 0.0f, z);
    placement.Multiply(turn);
    implant->Zelk::Geometry::Moveable::SetMatrix(placement);
    scene.AddImplant(
        implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Zelk::Implants::Implant*>(item); });
    return implant;
}

// Scene coordinates times 0.1: the screen looks along z, smaller depths nearer.
inline Zelk::Math::Matrix View()
{
    Zelk::Math::Matrix view;
    view.Scale(0.1f, 0.1f, 0.1f);
    return view;
}

// Puts the implants-movement lock in force, as a reopened study that holds it.
inline void LockImplants(Zelk::Geometry::Geometry& scene)
{
    Zelk::Geometry::Geometry locking;
    locking.SetImplantsMovementLock("secret", "owner");
    scene.SetStoredLockDigests(locking.GetStoredLockDigests());
}

// A point on the sagittal arrow of the classic gizmo of an implant whose pivot is the origin.
inline Zelk::Math::Point OnArrow()
{
    return Zelk::Math::Point(-5.0f, 0.0f, 0.0f) * View();
}

} // namespace ImplantFixtures
