#pragma once

#include "programs/Qerdan/Elemento.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QSqlRecord;
class QTableWidget;

namespace Older {
class DesktopDatabase;
class PictureSurface;
}

namespace Qerdan {

class Oggetto;

// What a calculation takes from the project and the vector calculator beside the drawing context.
struct CalcContext : DrawContext {
    float scalaImmagine = 10.f; // pixels per mm
    float angoloCoppia = 0.f; // degrees, -88 to 88: the tilt of a couple replacement's forces
    float spostamentoOgg = 0.f; // mm: how far a passive unit is shown displaced
    float momentoUnita = 0.f; // gmm: the couple a vector sum puts on its unit beside the resultant
    // The project's unit of a key, for a vector sum linked to one; unset or null: none.
    std::function<Oggetto*(const QString& key)> findUnit;
};

// What the movement analysis draws, as the analysis window's boxes choose it.
struct AnalysisContext : CalcContext {
    bool singleForce = false;
    bool mfAtCentre = false;
    bool mfAtBracket = false;
};

// An object placed on the project picture: a unit (Tipo 0, a tooth or group of teeth with its
// bracket point and centre of resistance), a vector sum (1), a vector subtraction (2) or a couple
// replacement (3); the project's bracket set is one more object with an empty name. It owns its
// elements in insertion order under their keys.
class Oggetto {
public:
    enum Kind : int32_t { kUnit = 0, kVectorSum = 1, kVectorSubtraction = 2, kCoupleReplacement = 3 };
    // The mark of an infinite moment-to-force ratio.
    static constexpr float kInfinite = 568339.6f;

    QString key;
    QString keyOgg;
    int32_t tipo = kUnit;
    QString nome;
    bool visible = false;
    bool editable = false;
    bool passivo = false;
    float lunghezzaRadice = 0.f; // mm
    float traslaX = 0.f, traslaY = 0.f; // pixels
    float ruota = 0.f; // radians, clockwise on the screen
    int32_t coloreLinea = 0;
    float forza = 0.f; // g
    float mf = 0.f; // not stored
    float momentoTotale = 0.f; // gmm, the moments of the last sum or subtraction; not stored
    // The last movement analysis, not stored: the moment-to-force ratios (mm; kInfinite for a turn
    // about the centre of resistance), their texts ("-" before any), the foot of the single force's
    // line from the centre of resistance (mm) and the single force's tail and tip (pixels).
    float mfCentroResistenza = 0.f;
    float mfBracket = 0.f;
    QString testoMF[2] = { QStringLiteral("-"), QStringLiteral("-") };
    QPointF puntoRetta;
    QPointF puntiVettoreSingolo[2];

    // Keys with "n_Key" give their number n; any other text gives 0.
    static int KeyNumber(const QString& key);

    // A new element of the kind under the key (or the next automatic "n_Key"); null when the key
    // is taken.
    Elemento* Add(int32_t kind, const QString& key = QString());
    // 1-based position, as the windows count; null when out of range.
    Elemento* Item(int index) const;
    Elemento* Item(const QString& key) const;
    int Count() const { return static_cast<int>(m_elements.size()); }
    // Removing a bracket removes the wires that join it too.
    bool Remove(int index);
    bool Remove(const QString& key);
    void Clear();
    // The wires that join the bracket.
    int WiresOn(const Elemento* bracket) const;

    // Asks every element; the first hit is selected and returned in found, all others deselected.
    bool Seleziona(float x, float y, float zoom, Elemento** found);
    // Every element, in order.
    void Draw(Older::PictureSurface& pic, const DrawContext& context) const;
    void DeSeleziona();
    // The result symbols the calculations draw, in picture pixels multiplied by the zoom; each
    // takes the surface's draw width unless it sets one.
    static void DisegnaLinea(Older::PictureSurface& pic, float zoom, float x1, float y1, float x2, float y2,
        int32_t colour);
    static void DisegnaCerchio(Older::PictureSurface& pic, float zoom, float x, float y, float r, int32_t colour,
        double start, double end);
    // The head stays 8 screen pixels whatever the zoom; a shaft shorter than 0.08 screen pixels
    // has none.
    static void DisegnaFreccia(Older::PictureSurface& pic, float zoom, float x1, float y1, float x2, float y2,
        int32_t colour);
    // The text beyond the tip q, growing away from it in the direction p->q; nothing for p == q.
    static void DisegnaEtichetta(Older::PictureSurface& pic, float zoom, const QPointF& p, const QPointF& q,
        const QString& text);
    // The dotted, inverting line of action of p->q, a hundred times its length either way.
    static void DisegnaRetta(Older::PictureSurface& pic, float zoom, const QPointF& p, const QPointF& q);
    // Marker 0 green dot, 1 red cross, 2 a beep, 3 yellow dot; other kinds nothing.
    static void Disegna(Older::PictureSurface& pic, float zoom, int kind, float x, float y);
    // A half circle of radius 30 with its head at the right end: sense >= 0 clockwise (upper half),
    // else counter-clockwise (lower half), over a white halo.
    static void DrawMom(Older::PictureSurface& pic, float zoom, float x, float y, float sense, int32_t colour);
    // The unit's force, 2 Forza long (48 with Forza 0), along its translation through its centre
    // of resistance (kind 1) or its bracket (kind 2).
    void DrawF(Older::PictureSurface& pic, float zoom, int kind, int32_t colour) const;

    // The vector calculations, drawn on the picture and reported in the current report box. The
    // resultant is the exact reduction of the forces (parallel forces included); a system whose
    // forces cancel is reported as a couple. A force scale of 0 draws no resultant and says so. A sum
    // linked to a unit (keyOgg) puts its resultant and the context's couple on that unit and shows
    // the movement they cause.
    void SommaVettori(Older::PictureSurface& pic, const CalcContext& context);
    void SostituzioneDiVettori(Older::PictureSurface& pic, const CalcContext& context);
    // Moves force 1 to the arm's first end and replaces the moment that makes by two equal and
    // opposite forces at the arm's ends; a third element goes.
    void SostituzioneDellaCoppia(Older::PictureSurface& pic, const CalcContext& context);
    // The resultant line a sum (sign 1) or subtraction (-1) draws, its moments carried; false when
    // it draws none.
    bool DrawnResultant(int sign, const CalcContext& context, QPointF& from, QPointF& to) const;

    // The unit's movement analysis: the moved copy, the centre of rotation, the ratios and, as the
    // context asks, the single force and the force systems at the centre of resistance and the
    // bracket. No scale: the report asks for it and nothing is computed.
    void Analizza(Older::PictureSurface& pic, const AnalysisContext& context, bool showFinalPosition);
    // The single force's line of action: the foot at the ratio's distance from the centre of
    // resistance (mm) and a point one unit further along the translation.
    void CalcolaF(float& x0, float& y0, float& x1, float& y1) const;
    // The single force of the unit's movement, tail and tip in picture pixels, drawn on pic; false
    // when the movement has none (no movement, a turn about the centre of resistance, no scale).
    bool VettoreSingolo(Older::PictureSurface& pic, const AnalysisContext& context, float& x0, float& y0, float& x1,
        float& y1);
    // The passive unit: a force from (x0, y0) to (x1, y1) and a couple m (gmm) put on the unit as its
    // force components (g) and its moment about the centre of resistance (mf, gmm).
    void CalcolaForzaSuOggetto(const CalcContext& context, float x0, float y0, float x1, float y1, float m);
    // Adds the reaction of this object's force system to the passive unit. The infinite ratio of a
    // turn about the centre of resistance is never multiplied in: its couple is left out, and said so.
    void CalcolaEquivalente(Oggetto& passive, const CalcContext& context) const;
    // Turns the accumulated force system into the unit's movement, reports and draws it. A zero
    // resultant moves nothing and reports nothing.
    void RappresentazioneOggettoPassivo(Older::PictureSurface& pic, const AnalysisContext& context);
    // Where the last representation put the centre of rotation, in pixels.
    QPointF PassiveCentre() const { return m_passiveCentre; }
    QPointF CentroResistenza() const;
    QPointF BracketPoint() const;

    void SetBracket(float x, float y);
    void SetCentroResistenza(float x, float y);
    void AggiornaScala(float oldScale, float newScale);
    // The brackets by name (a name two brackets share followed by the bracket's place, counted from
    // 1), item data their key number; selects the given one, else the first.
    void FillCboBrachet(QComboBox* combo, const Elemento* bracket) const;
    // One row per element: key, kind, name with "-Bra" or "-Wire", the delete and visibility
    // pictures; the width in twips. The grid shows only with rows; the number of rows.
    int FillQerdanBracket(QTableWidget* grid, float width) const;

    // Appends the object's record and its elements' records (brackets before the wires that join
    // them, as they are in the collection). False with the driver's reason.
    bool Save(Older::DesktopDatabase& database, QString& error);
    // Reads the object's fields from its record; false with the reason for a field that is no valid
    // value (the file is then refused).
    bool LoadFields(const QSqlRecord& record, QString& error);
    // Reads the object's elements. An element that cannot be loaded whole (a broken point list, a
    // second bracket point, a wire naming no bracket, an unknown kind) is left out and named in
    // warnings; false only when the table cannot be read.
    bool LoadElements(Older::DesktopDatabase& database, double idOggetto, QStringList& warnings, QString& error);

private:
    bool CalcolaCentroRot(Older::PictureSurface& pic, float zoom, QPointF& centre, double& dist) const;
    bool Elaborazioni(Older::PictureSurface& pic, const AnalysisContext& context);
    void ForzaSuDente(Older::PictureSurface& pic, const AnalysisContext& context);
    void FM_SuCentroResistenza(Older::PictureSurface& pic, const AnalysisContext& context) const;
    void FM_SuBracket(Older::PictureSurface& pic, const AnalysisContext& context) const;
    static void NameAndDraw(Elemento& vector, Older::PictureSurface& pic, const CalcContext& context);
    void SommaMomenti(Older::PictureSurface& pic, const CalcContext& context);
    void DisegnaMisura(Older::PictureSurface& pic, const CalcContext& context, const QPointF& p, const QPointF& q,
        int32_t colour, const QString& text);
    // The resultant of the vectors, the first plus (sign 1) or minus (-1) the others; false when
    // there are none or they cancel, with the moment of what is left in gmm.
    bool Resultant(int sign, const CalcContext& context, QPointF& r0, QPointF& r1, double& coupleMoment) const;
    static void ReportCouple(double moment);
    // Moves the line from-to sideways so that it carries the moment (gmm); the shift in mm.
    static double CarryMoment(const CalcContext& context, float moment, QPointF& from, QPointF& to);

    std::vector<std::unique_ptr<Elemento>> m_elements;
    int32_t m_contatoreElementi = 0;
    QPointF m_passiveCentre;
};

} // namespace Qerdan
