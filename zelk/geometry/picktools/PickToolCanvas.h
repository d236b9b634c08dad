#pragma once

#include "zelk/math/Point.h"

class QPainter;
class QString;

namespace Zelk::Geometry {

// What a 3D view knows of itself for the tools' hints.
struct PickHintView {
    // The view shows the hints of the tools that pick in it alone (the condyles, the drill guide).
    bool showsOwnHints = false;
    // The view takes the surgery polygon's view points and shows the objects.
    bool picksViewPoints = false;
};

// Where the current tool draws its overlay while a view paints, as the view hands it over: a 3D
// view takes lines of hint text, a slice view lends its painter and the section it shows. Each view
// takes what it shows and drops the rest.
class PickToolCanvas {
public:
    PickToolCanvas() = default;
    PickToolCanvas(const PickToolCanvas&) = delete;
    PickToolCanvas& operator=(const PickToolCanvas&) = delete;
    virtual ~PickToolCanvas();

    // A line of the view's pick hints, untranslated (context "QLabel").
    void WriteHint(const char* text);
    // The line every 3D view of the study writes below its hints, in its pictures too, untranslated
    // (context "QLabel").
    void WriteFootnote(const char* text);

    // A 3D view's part.
    virtual PickHintView GetHintView() const;
    virtual void WriteHintLine(const QString& line);
    virtual void WriteFootnoteLine(const QString& line);

    // A slice view's part: its painter, clipped to the section shown; null in the other views.
    virtual QPainter* GetSectionPainter();
    // A scene point's distance from the section's plane, in millimetres.
    virtual float GetSectionDistance(const Math::Point& scenePoint) const;
    // A scene point's place on the view, in pixels.
    virtual Math::Point GetSectionPixel(const Math::Point& scenePoint) const;
    // Millimetres a pixel.
    virtual float GetSectionScale() const;
    // A point the tool drew that the view's press and menu may take: its index, centre and radius in
    // pixels.
    virtual void AddPointMark(int index, const Math::Point& centre, float radius);
};

} // namespace Zelk::Geometry
