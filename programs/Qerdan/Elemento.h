#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>

class QWidget;

namespace Older {
class PictureSurface;
}

namespace Qerdan {

// Where the end shaping of a wire sketches its construction for a moment: the wire calculator's
// picture at its zoom; show puts the picture on the screen, beep sounds the system bell.
struct EndSketch {
    Older::PictureSurface* picture = nullptr;
    float zoom = 1.f;
    std::function<void()> show;
    std::function<void()> beep;
};

// The wire a wire element carries, as chosen from the wire database.
struct Filo {
    QString nome;
    int32_t ws = 0; // stiffness number
    int32_t my = 0; // maximum elastic moment, gmm
    bool operator==(const Filo& other) const { return nome == other.nome && ws == other.ws && my == other.my; }
};

// What an element's drawing takes from its project and the program.
struct DrawContext {
    float zoom = 1.f;
    float vettoriScala = 1.f; // pixels per g
    float vettoriSpessore = 1.f;
    float spessoreWireCalc = 0.f;
    bool hideLabels = false;
    QString currentKey; // the key of the program's current element: its report lines are red
};

// One drawn element of a unit or calculation: a point, an outline curve, a vector, a line, a
// bracket, a wire or a moment, in picture pixels (y downward). The working windows drive its editing
// with the mouse: GetMouseIco finds the pending action under the pointer, Trasforma applies a drag.
class Elemento {
public:
    enum Kind : int32_t {
        kBracketPoint = 0,
        kCentroResistenza = 1,
        kCurve = 2,
        kVector = 4,
        kLine = 5,
        kBracket = 7,
        kWire = 8,
        kMoment = 11,
    };
    enum Action : int32_t {
        kNoAction = 0,
        kMove = 101,
        kRotate = 102,
        kStretch = 103,
        kAction104 = 104,
        kAction105 = 105,
        kMovePoint = 999,
    };
    // A point list longer than this comes from no window of the program.
    static constexpr int kMaxPoints = 10000;

    Elemento();

    QString key;
    int32_t tipo = 0;
    QString nome;
    int32_t idDb = 0;
    bool visible = true;
    int32_t coloreLinea = 255; // 0x00BBGGRR, red
    int16_t spessore = 1;
    float forza = 0.f;
    float momento = 0.f; // gmm
    float ruota = 0.f; // a bracket's turn in radians; a moment's sense, 1 or -1
    Filo filo;
    // The brackets a wire joins; elements of the same object, not owned.
    Elemento* bra1 = nullptr;
    Elemento* bra2 = nullptr;
    // A bracket's slot ends: a wire leaves bracket 1 at its exit and enters bracket 2 at its entry.
    // Set by AggiornaFessura, which the bracket's drawing runs.
    QPointF braOut, braIn;
    bool editMode = false;
    int32_t editAction = kNoAction;
    bool besierIsInEdit = false;

    int MaxP() const { return m_points.size() - 1; }
    const QVector<QPointF>& Points() const { return m_points; }
    QPointF Punto(int n) const { return m_points.value(n); }
    void SetPunto(int n, float x, float y);
    QPointF GetPuntoZero() const { return Punto(0); }
    QPointF GetPuntoUno() const { return Punto(1); }

    void StartPoint(float x, float y);
    void NewPoint(float x, float y);
    void MoveLastPoint(float x, float y);
    void CreaVettore(float x0, float y0, float x1, float y1);
    // A vertical axis through the middle of a picture of the size, and its midpoint.
    void CreaAssi(float width, float height);

    // "x0;y0;x1;y1..." written with a decimal point, so every locale reads it back.
    QString ElencoPunti() const;
    // Reads points written with a point or a decimal comma; an empty text keeps the list. False, and
    // the list unchanged, for a text with a part that is no finite number or more than kMaxPoints
    // points.
    bool SetElencoPunti(const QString& text);

    // The magnitude in g (moves the tip along the vector) and the direction in degrees
    // counter-clockwise on the screen.
    void SetVetAttMod(float grams, float vettoriScala);
    void SetVetAttAng(float degrees);
    // What the two setters set: the magnitude in g and the direction in degrees.
    float VetAttMod(float vettoriScala) const;
    float VetAttAng() const;
    // Keeps a vector's value in grams when the force scale goes from oldScale to newScale.
    void AggiornaScala(float oldScale, float newScale);

    // Hit test at a picture point; a hit on a curve, vector or line also builds the selection frame,
    // one screen pixel (1 / zoom) outside the element.
    bool Seleziona(float x, float y, float zoom);
    // Sets editAction for the point (and, with a widget, its pointer and tooltip); always false.
    bool GetMouseIco(QWidget* widget, float x, float y, float zoom);
    // Draws the element by its kind at the context's zoom, with its selection frame in edit mode; a
    // vector also appends its report lines to the current report box. Brackets and wires draw with
    // the bracket set.
    void Draw(Older::PictureSurface& pic, const DrawContext& context) const;
    // Takes the turn, draws itself, and with show draws its copy turned about the centre and moved
    // in the colour; the element itself keeps its points and colour.
    void Analizza(Older::PictureSurface& pic, const DrawContext& context, float dx, float dy, float angle,
        const QPointF& centre, int32_t colour, bool show);
    // A force arrow whose head stays 8 screen pixels; a dot at its tail.
    void DisegnaFreccia(Older::PictureSurface& pic, float zoom, const QPointF& a, const QPointF& b,
        int32_t colour) const;
    // The moment symbol of radius 15: sense >= 0 clockwise, else counter-clockwise.
    static void DisegnaMomento(Older::PictureSurface& pic, const DrawContext& context, const QPointF& centre,
        float sense, int32_t colour);
    static void DisegnaLinea(Older::PictureSurface& pic, float zoom, const QPointF& a, const QPointF& b,
        int32_t colour);
    // The cubic segment from p0 to p3 in 40 lines.
    static void DisegnaBezier(Older::PictureSurface& pic, float zoom, const QPointF& p0, const QPointF& p1,
        const QPointF& p2, const QPointF& p3, int32_t colour);

    // A bracket's corner (point 1) and slot ends from its centre, turn and the picture's scale
    // (pixels per mm): the slot is 4 mm long, the bracket 3 mm high.
    void AggiornaFessura(float scalaImmagine);
    // Applies the pending action for a drag of (dx, dy); 104 and 105 come back, else 0. A wire's
    // free nodes move; the node entering bracket 2 keeps the slots' distance from bracket 1's exit;
    // its ends (points 0, 1 and the last) stay with the brackets.
    int32_t Trasforma(float dx, float dy, float zoom);

    // A wire laid straight on its brackets with count points (4 to 7): its ends at bracket 1's centre
    // and exit and at bracket 2's entry and centre, the free nodes between bracket 1's centre and
    // bracket 2's at 1 / (a b) of the way for node b, a = count - 1. False without both brackets.
    bool SetNodi(int count);
    // The distance between the centres of the wire's brackets in mm; 0 without them.
    float GetDistanzaInterbrackets(float scalaImmagine) const;
    // The bracket's two bars, its slot ends and corner brought up to date first (a hidden bracket
    // too, so its wires still find their slots).
    void DrawBracket(Older::PictureSurface& pic, const DrawContext& context, float scalaImmagine);
    // A wire takes its ends from its brackets (the node entering bracket 2 keeps its direction from
    // bracket 1's exit at the slots' present distance), draws itself and appends its report. False,
    // and nothing drawn, without both brackets.
    bool DrawWire(Older::PictureSurface& pic, const DrawContext& context, float scalaImmagine, bool constructionLines);

    // What a wire exerts once engaged in both brackets, from its shape carried rigidly into bracket 2.
    struct WireForces {
        double distance = 0; // mm
        double thetaA = 0, thetaB = 0; // radians
        double linearA = 0, linearB = 0; // mm
        double ma = 0, mb = 0; // gmm
        double force = 0; // g
        QString segments; // each piece in mm, one decimal, each followed by "/"
        double length = 0; // mm
        QString noForce; // why the brackets' geometry gives no meaningful force; empty when it does
        QVector<QPointF> inBracket2; // the shape laid into bracket 2, bracket 2's centre first
    };
    WireForces AnalisiFilo(float scalaImmagine) const;
    // Appends the wire's block to the current report box.
    void ReportFilo(const WireForces& forces) const;

    // Bends the wire at the grabbed node by the drag's turn (a pending point move): the nodes after it
    // turn about the node before it; the grabbed end turns only the last piece. Always false.
    bool PiegaFilo(float dx, float dy);
    // The same bend for a wire of six points; any other wire only says so (message true).
    bool PiegaFiloSpeciale(float dx, float dy, bool& message);
    // Shapes the wire's end for the end angles (radians) the wire dialog computed. False, with the
    // reason and the wire as it was, when no end shape fits (an activation too large for the distance
    // between the brackets) or the wire lacks a bracket.
    // The sketch, when given, shows the chord, the level line and the two end directions in black
    // with a beep, then the chord again with a second beep.
    bool PiegaTerminazioniFilo(double alpha, double beta, float scalaImmagine, QString& error,
        const EndSketch& sketch = {});

    QPointF FrameTopLeft() const { return m_frameTopLeft; }
    QPointF FrameBottomRight() const { return m_frameBottomRight; }
    QPointF DragHandle() const { return m_dragHandle; }
    int IndicePuntoEdit() const { return m_indicePuntoEdit; }
    // The frame as a stretch or turn needs it (the working windows set it through a selection).
    void CreaSelezione(const QPointF& a, const QPointF& b, float zoom);

private:
    void MoveWireNode(int k, float dx, float dy);
    void DisegnaPunto(Older::PictureSurface& pic, float zoom, const QPointF& p, int32_t colour) const;
    void DisegnaVersore(Older::PictureSurface& pic, float zoom, const QPointF& a, const QPointF& b,
        int32_t colour) const;
    void DisegnaSelezione(Older::PictureSurface& pic, const DrawContext& context) const;
    void DrawVector(Older::PictureSurface& pic, const DrawContext& context) const;

    QVector<QPointF> m_points;
    int m_indicePuntoEdit = 0;
    QPointF m_frameTopLeft, m_frameBottomRight, m_frameCentre, m_dragHandle;
};

} // namespace Qerdan
