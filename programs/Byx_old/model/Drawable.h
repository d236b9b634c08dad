#pragma once

#include <cstdint>
#include <memory>

namespace ByxOld {

class AsseRot3D;
class Surface;

// What every figure of a view answers: drawing itself, turning about an axis, moving along an axis
// and copying itself. Views hold figures by shared pointer: a figure is shared with whoever added it.
class Drawable {
public:
    virtual ~Drawable() = default;

    // ev 0 is the normal pass; otherwise the extra pen width of the highlight pass in evColour.
    virtual void Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour) = 0;
    // Turns by degrees; a positive angle turns clockwise on a view whose vertical axis points down.
    virtual void Rot(const AsseRot3D& axis, double degrees) = 0;
    virtual void TraslaX(double delta) = 0;
    virtual void TraslaY(double delta) = 0;
    virtual void TraslaZ(double delta) = 0;
    // A new, independent figure; none for the figures that are not copied this way.
    virtual std::shared_ptr<Drawable> CopiaDrawable() const = 0;
    // Pictures are drawn once when a view highlights: in its highlight pass.
    virtual bool IsPicture() const { return false; }
    virtual void SetStampaBN(bool value) { stampaBN = value; }

    bool visibile = true;
    int32_t colore = 0;
    int32_t sezPenna = 1;
    bool stampaBN = false;

protected:
    // The pen of either pass: width and colour; the surface's width is put back by the caller.
    int32_t PenColour(int32_t ev, int32_t evColour) const;
};

} // namespace ByxOld
