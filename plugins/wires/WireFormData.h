#pragma once

namespace Zelk::WirePacks {

// Stored centre lines, (x, y) pairs in mm, in the frame in which the wire opens toward +X.
extern const float kForm300[224];
extern const float kForm301Upper[218];
extern const float kForm301Lower[216];
extern const float kForm302Upper[208];
extern const float kForm302Lower[206];
extern const float kForm303Upper[206];
extern const float kForm303Lower[190];

} // namespace Zelk::WirePacks
