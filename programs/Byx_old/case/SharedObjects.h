#pragma once

#include "programs/Byx_old/model/Figures2D.h"
#include "programs/Byx_old/model/Primitives3D.h"

#include <array>
#include <memory>

namespace ByxOld {

struct Workspace;

// The drawing objects that several stages share. They are made and styled once at start-up; the
// stages only move, show and hide them.
struct SharedObjects {
    // Incisal points: on the upper and lower occlusal views, and on the X-ray.
    std::shared_ptr<X2D> upperIncisalOcclusal = std::make_shared<X2D>();
    std::shared_ptr<X2D> lowerIncisalOcclusal = std::make_shared<X2D>();
    std::shared_ptr<X2D> upperIncisalXray = std::make_shared<X2D>();
    std::shared_ptr<X2D> lowerIncisalXray = std::make_shared<X2D>();
    std::shared_ptr<Segmento3D> upperIncisalLine = std::make_shared<Segmento3D>();
    std::shared_ptr<Segmento3D> lowerIncisalLine = std::make_shared<Segmento3D>();
    std::shared_ptr<X2D> upperProjection = std::make_shared<X2D>();
    std::shared_ptr<X2D> lowerProjection = std::make_shared<X2D>();
    // The arch curves' construction.
    std::shared_ptr<X2D> firstPoint = std::make_shared<X2D>();
    std::shared_ptr<X2D> secondPoint = std::make_shared<X2D>();
    std::shared_ptr<Segmento3D> construction = std::make_shared<Segmento3D>();
    std::shared_ptr<Segmento3D> mirror = std::make_shared<Segmento3D>();
    std::shared_ptr<Segmento3D> opposite = std::make_shared<Segmento3D>();
    std::shared_ptr<Segmento3D> oppositeMirror = std::make_shared<Segmento3D>();
    std::shared_ptr<Polilinea3D> ownArch = std::make_shared<Polilinea3D>();
    std::shared_ptr<Polilinea3D> oppositeArch = std::make_shared<Polilinea3D>();
    std::shared_ptr<Cerchio2D> hemiArchMark = std::make_shared<Cerchio2D>();
    // The teeth placed on the arches.
    std::array<std::shared_ptr<Cerchio2D>, 34> contactDots;
    std::array<std::shared_ptr<X2D>, 8> referencePoints;
    // Tooth-width measuring.
    std::shared_ptr<X2D> measureFrom = std::make_shared<X2D>();
    std::shared_ptr<X2D> measureTo = std::make_shared<X2D>();
    std::shared_ptr<Segmento3D> measureSegment = std::make_shared<Segmento3D>();

    SharedObjects();
};

// Gives the shared objects and the three reference lines their start-up styles, empties the arch
// curves and sets the zoom to 1.
void InitObjectStyles(Workspace& workspace);

} // namespace ByxOld
