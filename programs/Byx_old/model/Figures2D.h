#pragma once

#include "programs/Byx_old/model/Primitives3D.h"

namespace ByxOld {

// A mark at one world point, its anchor, that moves and turns like a point; its shape is drawn
// upright around the anchor's surface position.
class Figure2D : public Drawable {
public:
    double x0() const { return m_anchor.X; }
    double y0() const { return m_anchor.Y; }
    double z0() const { return m_anchor.Z; }
    void SetX0(double v) { m_anchor.X = v; }
    void SetY0(double v) { m_anchor.Y = v; }
    void SetZ0(double v) { m_anchor.Z = v; }

    void Rot(const AsseRot3D& axis, double degrees) override { m_anchor.Rot(axis, degrees); }
    void TraslaX(double delta) override { SetX0(x0() + delta); }
    void TraslaY(double delta) override { SetY0(y0() + delta); }
    void TraslaZ(double delta) override { SetZ0(z0() + delta); }

protected:
    // The anchor's surface position before the zoom: offset, then rounded; false for an unknown plane.
    void Centre(int piano, int32_t px0, int32_t py0, double fS, double& cx, double& cy) const;
    void CopyAnchor(Figure2D& to) const;

private:
    Punto3D m_anchor;
};

// A cross: upright unless orientamento is 0; a is half an arm in surface twips, never scaled.
class X2D : public Figure2D {
public:
    double a = 200.0;
    int32_t orientamento = 0;

    // The home position: writing one moves the anchor there and keeps the value.
    double x0_0() const { return m_home[0]; }
    double y0_0() const { return m_home[1]; }
    double z0_0() const { return m_home[2]; }
    void SetX0_0(double v) { m_home[0] = v; SetX0(v); }
    void SetY0_0(double v) { m_home[1] = v; SetY0(v); }
    void SetZ0_0(double v) { m_home[2] = v; SetZ0(v); }

    void Display(int piano, Surface* dest, int32_t px0, int32_t py0, double fS, int32_t ev, int32_t evColour) override;
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    std::shared_ptr<X2D> Copia() const;

private:
    double m_home[3] = { 0.0, 0.0, 0.0 };
};

// A filled or open circle (a, b the radii in world units) or box (a, b its sides), centred on the anchor.
class FilledFigure2D : public Figure2D {
public:
    double a = 200.0;
    double b = 1.0;
    bool pieno = false;
    int32_t riempimento = 0;

protected:
    void CopyShape(FilledFigure2D& to) const;
    // Sets fill and pen for the pass; the caller restores the surface.
    void PreparePass(Surface* dest, int32_t ev) const;
};

class Cerchio2D : public FilledFigure2D {
public:
    void Display(int piano, Surface* dest, int32_t px0, int32_t py0, double fS, int32_t ev, int32_t evColour) override;
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    std::shared_ptr<Cerchio2D> Copia() const;
};

class Rettangolo2D : public FilledFigure2D {
public:
    void Display(int piano, Surface* dest, int32_t px0, int32_t py0, double fS, int32_t ev, int32_t evColour) override;
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    std::shared_ptr<Rettangolo2D> Copia() const;
};

} // namespace ByxOld
