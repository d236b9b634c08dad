#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

namespace Byx {

struct PuntoXY {
    float x = 0.f, y = 0.f;
};

// One drawing object over a picture of the arch-diagram program: a line, polyline, curve, arrow,
// circle, angle, rectangle, square, text box, palette picture, distance or measured path. Points are
// picture pixels at zoom 1 (y down); the object multiplies them by its zoom only to draw. Made by
// Elementi, edited by its host control through the point operations.
class Elemento {
public:
    enum Type : int32_t {
        Line = 0, Polyline = 1, Curve = 2, Arrow = 3, Circle = 4, Angle = 5, NoShape = 6, Rectangle = 7,
        Square = 8, TextBox = 9, Picture = 10, Distance = 11, MeasuredPath = 12
    };
    enum Action : int32_t { NoAction = 0, MoveAll = 101, MovePoint = 999 };

    QString key;
    int32_t tipo = 0;
    int32_t vista = 0;
    int16_t idOggetto = 0;
    uint32_t coloreLinea = 255, coloreInterno = 255, coloreTesto = 0; // 0x00BBGGRR
    int16_t spessore = 1;
    float zoom = 1.f;
    bool editMode = false;
    bool besierIsInEdit = false;
    int32_t editAction = NoAction;
    std::vector<PuntoXY> punti = std::vector<PuntoXY>(1);
    int16_t puntoInModifica = 0;
    PuntoXY riquadroMin, riquadroMax, maniglia;
    QString text;

    int16_t FontSize() const { return m_fontSize; }
    // To the nearest whole size, halves to the even one.
    void SetFontSize(float size);

    // Begins an object of the current type at (x, y); chosenPicture is the picker's picture number
    // that a palette picture takes.
    void StartPoint(float x, float y, int16_t chosenPicture = 0);
    void EndPoint(float x, float y);
    void Angolo(float x, float y);
    void NewPoint(float x, float y);
    void MoveLastPoint(float x, float y);

    // "x;y;x;y..." with a point as the decimal separator.
    QString ElencoPunti() const;
    // Reads a point or a comma as the separator. An empty text keeps the points; false at the first
    // number that cannot be read (or a lone last number), the points read so far kept.
    bool SetElencoPunti(const QString& text);

    // Chooses the edit for the mouse at (x, y) (picture pixels at zoom 1) and shows it on host's
    // pointer and tool tip (host may be null). Returns 0.
    int GetMouseIco(QWidget* host, float x, float y);
    // Applies the pending edit for a mouse move of (dx, dy) and redraws the selection frame on
    // painter (may be null). Returns 0.
    int Trasforma(QPainter* painter, float dx, float dy);

    // True when (x, y) hits the object; sets the selection frame and draws it on painter (may be null).
    bool Seleziona(QPainter* painter, float x, float y);
    void Draw(QPainter& painter, float zoom);

    // The palette pictures of type 10 by number; magenta is their transparent colour.
    static void SetPalette(std::function<QImage(int)> palette);

    // Lines of text wrapped into width pixels as the text boxes print them (words cut when wider).
    static std::vector<QString> WrapText(const QString& text, const std::function<double(const QString&)>& width,
        double maxWidth);
    // Angle of a vector by the half-angle formula; pi along -x and for the zero vector.
    static float VectorAngle(float x, float y);
    static PuntoXY Rotate(PuntoXY p, PuntoXY centre, float angle);
    static bool OnSegment(PuntoXY a, PuntoXY b, float x, float y);

private:
    void SetFrame(PuntoXY a, PuntoXY b, QPainter* painter);
    void DrawFrame(QPainter& painter);
    void DrawLabel(QPainter& painter, PuntoXY at, const QString& label);

    int16_t m_fontSize = 8;
};

} // namespace Byx
