#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantLayer.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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
    ItemsOf(scene).AddImplant(
        implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Zelk::Implants::Implant*>(item); });
    return implant;
}

// The twelve faces of a box over the corners numbered x + 2y + 4z, counter-clockwise from outside.
constexpr std::uint32_t kBoxFaces[12][3] = { { 0, 4, 6 }, { 0, 6, 2 }, { 1, 3, 7 }, { 1, 7, 5 }, { 0, 1, 5 },
    { 0, 5, 4 }, { 2, 6, 7 }, { 2, 7, 3 }, { 0, 2, 3 }, { 0, 3, 1 }, { 4, 5, 7 }, { 4, 7, 6 } };

inline Zelk::Math::Point BoxCorner(const Zelk::Math::Point& low, const Zelk::Math::Point& high, std::uint32_t i)
{
    return Zelk::Math::Point((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
}

// The box as triangles, three corners each.
inline std::vector<Zelk::Math::Point> BoxTriangles(const Zelk::Math::Point& low, const Zelk::Math::Point& high)
{
    std::vector<Zelk::Math::Point> corners;
    for (const auto& face : kBoxFaces)
        for (const std::uint32_t& index : face)
            corners.push_back(BoxCorner(low, high, index));
    return corners;
}

// A box from low to high as the bytes of a catalogue mesh file: vertex count, x y z floats, face
// count, three indices a face, little-endian, faces counter-clockwise seen from outside.
inline std::string BoxMeshFile(const Zelk::Math::Point& low, const Zelk::Math::Point& high)
{
    std::string bytes;
    auto put = [&bytes](const void* p) { bytes.append(static_cast<const char*>(p), 4); };
    const std::uint32_t vertexCount = 8, faceCount = 12;
    put(&vertexCount);
    for (std::uint32_t i = 0; i < 8; ++i) {
        const Zelk::Math::Point p = BoxCorner(low, high, i);
        for (const float& c : { p.x, p.y, p.z })
            put(&c);
    }
    put(&faceCount);
    for (const auto& face : kBoxFaces)
        for (const std::uint32_t& index : face)
            put(&index);
    return bytes;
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
    const Zelk::Geometry::OwnedScene lockingOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& locking = *lockingOwner;
    LocksOf(locking).SetImplantsMovementLock("secret", "owner");
    LocksOf(scene).SetStoredLockDigests(LocksOf(locking).GetStoredLockDigests());
}

// A point on the sagittal arrow of the classic gizmo of an implant whose pivot is the origin.
inline Zelk::Math::Point OnArrow()
{
    return Zelk::Math::Point(-5.0f, 0.0f, 0.0f) * View();
}

} // namespace ImplantFixtures
