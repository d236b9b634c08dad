#pragma once

#include <cstdint>

namespace Zelk::Studies {

// Chunk kinds of the study file that this library reads or writes so far. Where the low four bits
// are a per-kind version, the first and last id of the kind are given.
namespace StudyChunkIds {

constexpr std::uint32_t kDicomBitmap = 0x100;
constexpr std::uint32_t kComparison = 0x202;
constexpr std::uint32_t kGeometryObjectOld = 0x300;
constexpr std::uint32_t kGeometry302 = 0x302;
constexpr std::uint32_t kGeometry303 = 0x303;
constexpr std::uint32_t kGeometryObjectFirst = 0x310;
constexpr std::uint32_t kGeometryObjectWritten = 0x311;
constexpr std::uint32_t kGeometryObjectLast = 0x312;
constexpr std::uint32_t kGeometryObjectSurgery = 0x331;
constexpr std::uint32_t kChecksum = 0xB00;
constexpr std::uint32_t kPivotPoints = 0x1860;
constexpr std::uint32_t kNextGeometryFirst = 0x1870;
constexpr std::uint32_t kNextGeometryWritten = 0x1872;
constexpr std::uint32_t kZeroModel = 0x1890;
constexpr std::uint32_t kVersionHistory = 0x2700;
constexpr std::uint32_t kGeometryObjectVertexExtra = 0x39441;

} // namespace StudyChunkIds

} // namespace Zelk::Studies
