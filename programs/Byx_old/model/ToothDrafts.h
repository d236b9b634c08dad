#pragma once

#include "programs/Byx_old/model/Dedit.h"

namespace ByxOld {

// The incisor of one arch while it is drawn, from a template or freehand, with its bone contour and
// marks, and the marks that show its depth on the occlusal view.
class Incisivo {
public:
    Incisivo();

    Dedit incisivo_;
    std::shared_ptr<X2D> proiezione_Flesso = std::make_shared<X2D>();
    std::shared_ptr<Cerchio2D> proiezione_CentroRes = std::make_shared<Cerchio2D>();

    void Reset();
    // The template of the position, its reference point at (x, y); false (and the reason shown)
    // when the template cannot be read.
    bool Caricamento_Template(double x, double y);
    bool Inserimento_PProfilo(float x, float y, float z) { return incisivo_.Ins_PProfilo(x, y, z); }
    bool Chiusura_Profilo();
    // The point moves onto the nearest outline vertex first when snapping.
    bool Inserimento_POsso(float& x, float& y, bool calamita);
    void CalamitaPunto(float& x, float& y, float scostamentoMax) const;
    bool Chiusura_Osso();
    void Cancellazione_Osso();
    void Inserimento_Bracket(float x, float y);
    void Inserimento_CentroRes(float x, float y, float y1);
    void Inserimento_Flesso(float x, float y);
    // The outline's height at x: the highest for the upper incisor, the lowest for the lower one;
    // 1e20 where no edge crosses x.
    float WizFlesso(float x) const;
    // Bits: 1 +2 degrees, 2 -2 degrees, 4 / 8 stretch X by 1.03 / 0.97, 16 / 32 the same in Y.
    void Modifica(int32_t tipo);

    int32_t Posizione() const { return m_posizione; }
    void SetPosizione(int32_t position);
    float PosizCentroResZ() const { return static_cast<float>(incisivo_.cRes->z0()); }
    void SetPosizCentroResZ(float z);

    bool presenza_Incisivo = false;
    bool presenza_Osso = false;
    bool presenza_Bracket = false;
    bool presenza_CRes = false;
    bool presenza_Flesso = false;

private:
    AsseRot3D m_axis;
    QString m_template;
    int32_t m_posizione = 0;
};

// A molar of one side of one arch: a template outline hung on the mesial point clicked on the
// occlusal view, turned, stretched and shifted by the user.
class Molare {
public:
    Molare();

    Dedit molare_;
    std::shared_ptr<X2D> puntoMesiale_ = std::make_shared<X2D>();
    AsseRot3D rotMolare_;

    void Reset();
    // False with the reason when the template cannot be read; the molar is then not placed.
    bool PMesiale(float x, float y, float z, QString& error);
    // Bits 1|2 turn by deltaR, 4|8 stretch X by deltaX, 16|32 stretch Y by deltaY, 64|128 shift Y by deltaY.
    void Modifica(int32_t tipo, double deltaX, double deltaY, double deltaR);

    int32_t Posizione() const { return m_posizione; }
    void SetPosizione(int32_t position);
    bool Presenza() const { return m_presenza; }
    double Traccia_Rotazione() const { return m_turn; }
    double Traccia_TraslazioneY() const { return m_shiftY; }
    double Traccia_TraslazioneX() const { return 0.0; }
    // The template's file name; its folder is looked up at each reading.
    QString TemplateFile() const { return m_template; }

private:
    QString m_template;
    int32_t m_posizione = 0;
    bool m_presenza = false;
    double m_turn = 0.0;
    double m_shiftY = 0.0;
};

} // namespace ByxOld
