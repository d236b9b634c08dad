#pragma once

namespace Zelk::Geometry {

class Geometry;

// The wafer job of a scene: the teeth whose brackets carry the wafer, per jaw, from the cutting
// polygon the user drew (WaferJob.cpp). On the job thread.
namespace WaferJob {

// True when the wafer was made: the cutting polygon is then used up, as one undo step. False, the
// polygon kept and nothing recorded, without a polygon of three points or without a placed,
// accepted bracket on any tooth but the third molars.
bool ThreadCreateWafer(Geometry& scene);

} // namespace WaferJob

} // namespace Zelk::Geometry
