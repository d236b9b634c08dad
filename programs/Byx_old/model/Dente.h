#pragma once

#include "programs/Byx_old/model/Figures2D.h"
#include "programs/Byx_old/model/Primitives3D.h"

namespace ByxOld {

// A finished tooth: its outline and bone contour, the bracket, the centre of resistance and the
// flex point, the incisal point and its own axis through the centre of resistance.
class Dente : public Drawable {
public:
    Dente();

    std::shared_ptr<Polilinea3D> profilo;
    std::shared_ptr<Polilinea3D> ossofilo;
    std::shared_ptr<Cerchio2D> cRes;
    std::shared_ptr<Rettangolo2D> bra;
    std::shared_ptr<X2D> fle;
    std::shared_ptr<X2D> ptInc;
    std::shared_ptr<AsseRot3D> asseR;

    bool Visibile() const { return visibile; }
    void SetVisibile(bool shown);
    // 0 initial, 1 final, 2 selected, 3 bone base selected; other states are kept and recolour nothing.
    void SetStato(int32_t state);
    int32_t Stato() const { return m_stato; }
    void SetStampaBN(bool value) override;

    void Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour) override;
    void Rot(const AsseRot3D& axis, double degrees) override;
    void TraslaX(double delta) override;
    void TraslaY(double delta) override;
    void TraslaZ(double delta) override;
    // The tooth without its bone contour.
    void TraslaXDente(double delta);
    void TraslaYDente(double delta);
    void TraslaZDente(double delta);
    // Turns the tooth, not its bone, about its own axis.
    void AutoRotDente(double degrees);
    std::shared_ptr<Drawable> CopiaDrawable() const override { return Copia(); }
    // A copy is hidden and in the final state, whatever this tooth is.
    std::shared_ptr<Dente> Copia() const;

private:
    std::vector<Drawable*> Moving(bool withBone) const;

    int32_t m_stato = 1;
};

} // namespace ByxOld
