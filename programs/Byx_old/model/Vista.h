#pragma once

#include "programs/Byx_old/model/Drawable.h"

#include <memory>
#include <vector>

namespace ByxOld {

class Surface;

// The tooth width measured last, in drawing units; every view draws it after its figures.
struct MeasurementSegment {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
MeasurementSegment& CurrentMeasurement();

// Puts figures on a surface: in collection order, projected by the plane, the origin and the scale.
class Vista {
public:
    std::vector<std::shared_ptr<Drawable>> oggetti;
    int tipoPiano = 1;
    int32_t x0 = 0;
    int32_t y0 = 0;
    double fScala = 1.0;
    bool attivo = true;
    Surface* destinazione = nullptr;
    int32_t evidenziatore = 0;
    int32_t coloreEvid = 0xFFFFFF;

    // Draws the figures; a hidden surface only when forced. A highlighting view draws every figure
    // wide in the highlight colour first, pictures only then.
    void Refresh(bool cancellaSfondo, bool forceDraw = false);

    // Surface position of a world point, before the zoom.
    double X_Relativo(double x, double y, double z) const;
    double Y_Relativo(double x, double y, double z) const;
    // The world point under a surface position already divided by the zoom.
    double X_Assoluto(float relX, float relY) const;
    double Y_Assoluto(float relX, float relY) const;
    double Z_Assoluto(float relX, float relY) const;

    bool StampaBN() const { return m_stampaBN; }
    void SetStampaBN(bool value);
    void Reset() { oggetti.clear(); }
    // The same figures, shared, and the same settings; black-and-white printing is not carried.
    std::shared_ptr<Vista> Copia() const;

private:
    bool m_stampaBN = false;
};

} // namespace ByxOld
