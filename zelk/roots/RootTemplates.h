#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace MeshLib {
class Mesh;
}

namespace Zelk::Roots {

// The whole-tooth templates a root is cut from, one per tooth position of the upper right and
// lower left quadrants plus the upper left canine. Each is a closed tooth along z, crown end
// toward -z and root end toward +z for the upper teeth and the other way round for the lower
// ones, in millimetres, stored as the STL reader stores a file (x mirrored). The shapes are
// generated from each position's measures and built once per position.
class RootTemplates {
public:
    // ":/roots/NN.stl" of the tooth index's template (0 to 31); empty for any other index.
    static std::string GetTemplateFileName(unsigned toothIndex);
    // The template root's width as a share of the crown's: 0.8 for incisors and canines, 0.7 for
    // premolars, 0.75 for molars; 0.8 for any other index.
    static double GetWidthFactor(unsigned toothIndex);
    // A copy of the named template; an empty mesh for an unknown name. Safe from several threads.
    static std::unique_ptr<MeshLib::Mesh> LoadTemplate(const std::string& fileName);
    // The same, with only the triangles that have a corner less than margin above the plane
    // through origin with the unit normal (template coordinates): what a cut by that plane keeps.
    static std::unique_ptr<MeshLib::Mesh> LoadTemplateBelow(
        const std::string& fileName, const glm::dvec3& origin, const glm::dvec3& normal, double margin);
    // The number of triangles of the named template; 0 for an unknown name.
    static std::size_t GetTemplateTriangleCount(const std::string& fileName);
};

} // namespace Zelk::Roots
