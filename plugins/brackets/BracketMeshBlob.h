#pragma once

#include <cstdint>

namespace Zelk::BracketPacks {

// The compiled mesh tables of one pack, embedded as one block of 32-bit little-endian words: the
// magic, the module count, then for every module the word offsets of its seven tables. A table is its
// element count followed by three words per element (floats for points, indices for faces).
namespace BracketMeshBlob {

constexpr std::uint32_t kMagic = 0x424d425a; // "ZBMB"
constexpr int kTablesPerModule = 7;
enum Table { BodyPoints, BodyFaces, CriticalPoints, JigPoints, JigFaces, InvertedJigPoints, InvertedJigFaces };

} // namespace BracketMeshBlob

} // namespace Zelk::BracketPacks
