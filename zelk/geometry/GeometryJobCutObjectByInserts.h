#pragma once

#include "zelk/geometry/GeometryJobCutObjectByImplants.h"

namespace Zelk::Geometry {

// Cuts the insert shape (or the abutment) of every visible implant out of one object, or joins it
// to the object; otherwise as the cut by implants, failures included.
class GeometryJobCutObjectByInserts : public GeometryJobCutObjectByImplants {
public:
    static constexpr unsigned kAbutmentLayer = 1;
    static constexpr unsigned kInsertShapeLayer = 8;

    explicit GeometryJobCutObjectByInserts(Geometry* scene) : GeometryJobCutObjectByImplants(scene) { }

    // subtract: cut the parts out, else join them; inserts: the insert shapes, else the abutments.
    void SetParameters(GeometryObject* object, bool subtract, bool inserts);

protected:
    unsigned GetLayerType() const override { return m_inserts ? kInsertShapeLayer : kAbutmentLayer; }
    int GetOperation() const override;
    const char* GetLogName() const override { return "GeometryJobCutObjectByInserts"; }

private:
    bool m_subtract = true;
    bool m_inserts = true;
};

} // namespace Zelk::Geometry
