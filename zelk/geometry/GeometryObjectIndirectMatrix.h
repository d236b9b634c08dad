#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {

class GeometryObject;
class GeometryObjectScene;
class Moveable;

// The matrix put in front of an object's own placement when it is drawn, picked or measured: the
// mandible's articulator movement, the superimposition of a comparison model and the display of
// bracketed teeth on the wire. World matrix = this x global matrix x model matrix. Made for one
// computation; never changes the scene. Main thread.
class GeometryObjectIndirectMatrix {
public:
    enum Flags { Articulator = 1, Superimposition = 2, Full = 3 };

    GeometryObjectIndirectMatrix(const GeometryObjectScene* scene, int flags);

    // The articulator matrix for a lower-jaw item, identity otherwise.
    Math::Matrix GetArticulatorMatrix(const Moveable* item) const;
    Math::Matrix GetMatrix(const GeometryObject* object) const;
    // Placement of a bracketed tooth on its arch wire.
    Math::Matrix GetToothOnWire(const GeometryObject* object) const;
    // The same with the bracket's wire point and wire angle replaced, for trying places on the wire
    // without changing the bracket.
    Math::Matrix GetToothOnWireAt(const GeometryObject* object, const Math::Point& wirePoint, float wireAngle) const;

    const Math::Matrix& GetArticulator() const { return m_articulatorMatrix; }

private:
    void CalculateArticulatorMatrix();

    const GeometryObjectScene* m_scene;
    Math::Matrix m_articulatorMatrix;
    Math::Matrix m_superimpositionMatrix;
};

} // namespace Zelk::Geometry
