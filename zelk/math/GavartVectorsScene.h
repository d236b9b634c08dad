#pragma once

#include <string>

namespace Zelk::Math {

class GavartVectors;
class Point;

// What a force-vector calculation needs of the scene that holds its input and result objects,
// found by type code. The scene implements it.
class GavartVectorsScene {
public:
    // Position of the object (its matrix applied to the origin); false when there is none.
    virtual bool GetObjectPosition(unsigned code, Point& position) const = 0;
    // Position and tip of a vector object; false when there is none.
    virtual bool GetVectorObject(unsigned code, Point& position, Point& tip) const = 0;
    // Replaces the object's name without undo or notification; nothing when there is none.
    virtual void RenameObject(unsigned code, const std::wstring& name) = 0;
    // Creates or places the result objects from the calculation's fresh values.
    virtual void UpdateResults(GavartVectors& calculation) = 0;

protected:
    ~GavartVectorsScene() = default;
};

} // namespace Zelk::Math
