#pragma once

#include "zelk/brackets/BracketMesh.h"

#include <vector>

namespace Zelk::Brackets {

struct BracketSettings;

// The motion appliance's shape as the motion hub gives it for a settings record (library, length =
// bracket number, variation, right side, upper jaw): meshes, critical points, catalogue texts and
// the pack's drawing. A library no pack has gives nothing.
class MotionShape {
public:
    // Head in the appliance frame, arm in the arm frame. False, out empty, without a mesh or when a
    // face names a point the pack does not have (logged).
    static bool ReadHead(int library, int length, int variation, bool right, bool upper, BracketMesh& out);
    static bool ReadArm(int library, int length, int variation, bool right, bool upper, BracketMesh& out);
    static bool ReadHead(const BracketSettings& settings, BracketMesh& out);
    static bool ReadArm(const BracketSettings& settings, BracketMesh& out);
    static std::vector<Math::Point> ReadHeadCriticalPoints(const BracketSettings& settings);
    static std::vector<Math::Point> ReadArmCriticalPoints(const BracketSettings& settings);
    // The pack's texts, valid while the program runs.
    static const char* GetCatalogNr(const BracketSettings& settings);
    static const char* GetCatalogNrAdditonalInfo(const BracketSettings& settings);
    // The pack draws into the current OpenGL context.
    static void DrawHead(const BracketSettings& settings);
    static void DrawArm(const BracketSettings& settings);
};

} // namespace Zelk::Brackets
