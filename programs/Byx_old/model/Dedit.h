#pragma once

#include "programs/Byx_old/model/Dente.h"

#include <array>

namespace ByxOld {

// A tooth being drawn: its profile, its bone contour and its three marks, until it is handed over
// as a finished tooth.
class Dedit : public Drawable {
public:
    static constexpr int kSlots = 33;
    // Coordinates above this are "no value": a mark keeps that coordinate, or hides when all are.
    static constexpr float kNone = 1e20f;
    enum Bits { kClosed = 1, kBracket = 2, kResistance = 4, kFlex = 8 };

    Dedit();

    std::shared_ptr<Polilinea3D> profilo = std::make_shared<Polilinea3D>();
    std::shared_ptr<Polilinea3D> ossofilo = std::make_shared<Polilinea3D>();
    std::shared_ptr<Cerchio2D> cRes = std::make_shared<Cerchio2D>();
    std::shared_ptr<Rettangolo2D> bra = std::make_shared<Rettangolo2D>();
    std::shared_ptr<X2D> fle = std::make_shared<X2D>();

    // False, changing nothing, once the 33 slots are used.
    bool Ins_PProfilo(float x, float y, float z);
    bool Ins_POsso(float x, float y, float z);
    void DelUltimoPunto();
    void DelUltimoPOsso();
    void ResOsso();
    void Chiusura();
    // False for a position outside the slots.
    bool SetVertice(int n, double x, double y, double z);
    // A point at (2e20, 2e20, 2e20) for a negative position or one outside the slots.
    Punto3D Vertice(int n) const;
    Punto3D Ossortice(int n) const;
    int NumeroVertici() const { return m_vertex + 1; }
    int NumeroOssortici() const { return m_bone + 1; }
    bool Completo() const { return m_state == 15; }
    int32_t Stato_Completamento() const { return m_state; }

    void Ins_CRes(float x, float y, float z);
    void Ins_Bracket(float x, float y, float z);
    void Ins_Flesso(float x, float y, float z);

    // Stretches the profile about the centre of resistance, once it is placed.
    void ScalaturaX(double factor);
    void ScalaturaY(double factor);

    int32_t Colore() const { return m_colour; }
    void SetColore(int32_t colour);
    void SetStampaBN(bool value) override;
    void Reset();

    // The finished tooth; none (and a log line) when a contour holds more points than a tooth can.
    std::shared_ptr<Dente> DenteCreato() const;

    void Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour) override;
    // A tooth is moved and copied as a finished tooth, never as an editor.
    void Rot(const AsseRot3D&, double) override {}
    void TraslaX(double) override {}
    void TraslaY(double) override {}
    void TraslaZ(double) override {}
    std::shared_ptr<Drawable> CopiaDrawable() const override { return nullptr; }

private:
    bool Append(std::array<std::shared_ptr<Punto3D>, kSlots>& table, int& current, Polilinea3D& line, float x, float y, float z);
    void Place(Figure2D& mark, int bit, float x, float y, float z);

    std::array<std::shared_ptr<Punto3D>, kSlots> m_profileSlots;
    std::array<std::shared_ptr<Punto3D>, kSlots> m_boneSlots;
    int m_vertex = -1;
    int m_bone = -1;
    int32_t m_colour = 0xFF00FF;
    int32_t m_state = 0;
};

} // namespace ByxOld
