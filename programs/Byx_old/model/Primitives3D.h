#pragma once

#include "programs/Byx_old/model/Drawable.h"

#include <QString>

#include <array>
#include <vector>

namespace ByxOld {

// The plane's (horizontal, vertical) pair of a world point: 1 (X, Y), 2 (z, X), 3 (Y, z); any other
// plane gives (0, 0).
struct PlanePair {
    double h = 0.0;
    double v = 0.0;
};
PlanePair PlaneCoordinates(int piano, double x, double y, double z);

// The surface position of a world point for the 3D family and the pictures: rounded after the scale,
// then offset, then zoomed.
double SurfaceX3D(double h, double fS, int32_t x0);

class Punto3D : public Drawable {
public:
    Punto3D() = default;
    Punto3D(double x, double y, double z)
        : X(x)
        , Y(y)
        , Z(z)
    {
    }

    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    // The starting position: writing one stores it and moves the point there.
    double x_0() const { return m_x0; }
    double y_0() const { return m_y0; }
    double z_0() const { return m_z0; }
    void SetX_0(double v) { m_x0 = X = v; }
    void SetY_0(double v) { m_y0 = Y = v; }
    void SetZ_0(double v) { m_z0 = Z = v; }

    // One line: colour, visible, X, Y, z, pen width in the user's number format, fields closed by
    // characters 255, the last by 254. Written back whatever the writer's decimal separator was.
    QString Descrittore() const;
    void SetDescrittore(const QString& text);

    void Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour) override;
    void Rot(const AsseRot3D& axis, double degrees) override;
    void TraslaX(double delta) override { X += delta; }
    void TraslaY(double delta) override { Y += delta; }
    void TraslaZ(double delta) override { Z += delta; }
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    std::shared_ptr<Punto3D> Copia() const;

private:
    double m_x0 = 0.0;
    double m_y0 = 0.0;
    double m_z0 = 0.0;
};

// An axis to turn about, from P1_ to P2_, with its unit frame: rI along it, rJ and rK across it.
class AsseRot3D : public Drawable {
public:
    AsseRot3D();

    const Punto3D& P1_() const { return *m_p1; }
    const Punto3D& P2_() const { return *m_p2; }
    const Punto3D& rI() const { return *m_i; }
    const Punto3D& rJ() const { return *m_j; }
    const Punto3D& rK() const { return *m_k; }
    // Moves one end and rebuilds the frame; an end onto the other one changes nothing.
    void SetP1(double x, double y, double z);
    void SetP2(double x, double y, double z);

    void Display(int, Surface*, int32_t, int32_t, double, int32_t, int32_t) override {}
    void Rot(const AsseRot3D& axis, double degrees) override;
    void TraslaX(double delta) override;
    void TraslaY(double delta) override;
    void TraslaZ(double delta) override;
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    std::shared_ptr<AsseRot3D> Copia() const;

private:
    void SetEnd(bool first, double x, double y, double z);

    std::shared_ptr<Punto3D> m_p1, m_p2, m_i, m_j, m_k;
};

// The turn of a world point about an axis (the rule every figure's points follow).
void RotatePoint(const AsseRot3D& axis, double degrees, double& x, double& y, double& z);

class Segmento3D : public Drawable {
public:
    Segmento3D();

    // The ends live with the segment; callers change their coordinates through them.
    Punto3D& p1() { return *m_p1; }
    Punto3D& p2() { return *m_p2; }
    const Punto3D& p1() const { return *m_p1; }
    const Punto3D& p2() const { return *m_p2; }
    // The ends themselves, for a figure that shares them.
    const std::shared_ptr<Punto3D>& P1Shared() const { return m_p1; }
    const std::shared_ptr<Punto3D>& P2Shared() const { return m_p2; }

    void Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour) override;
    void Rot(const AsseRot3D& axis, double degrees) override;
    void TraslaX(double delta) override;
    void TraslaY(double delta) override;
    void TraslaZ(double delta) override;
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    std::shared_ptr<Segmento3D> Copia() const;

private:
    std::shared_ptr<Punto3D> m_p1, m_p2;
};

class Polilinea3D : public Drawable {
public:
    static constexpr int kSlots = 32;

    // Shared with whoever added them; the polyline's own points come from its 32 slots.
    std::vector<std::shared_ptr<Punto3D>> vertici;
    bool chiuso = false;

    int VerticiPrivati() const { return m_private; }
    // Makes the first n slots (at most 32) the vertices; a slot keeps its point between writes.
    void SetVerticiPrivati(int n);

    void Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour) override;
    void Rot(const AsseRot3D& axis, double degrees) override;
    void TraslaX(double delta) override;
    void TraslaY(double delta) override;
    void TraslaZ(double delta) override;
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    std::shared_ptr<Polilinea3D> Copia() const;

private:
    std::array<std::shared_ptr<Punto3D>, kSlots> m_slots;
    int m_private = 0;
};

// The next field of a point's text form, taken off the front of text: up to the next character 255
// (commas in it become points), or the rest without its closing character 254.
QString EstraiCampo(QString& text);
// The number at the start of a text with a point as separator; 0 when there is none.
double LeadingNumber(const QString& text);

} // namespace ByxOld
