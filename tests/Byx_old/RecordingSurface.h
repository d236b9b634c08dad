/*
 * Takes the place of a drawing surface in tests: each drawing call is stored as a record, in the
 * order made, and nothing is painted. Pen width, fill style and fill colour are read when the call
 * arrives, so a record keeps them even if the caller changes them afterwards.
 */
#pragma once

#include "programs/Byx_old/model/Surface.h"

#include <QString>
#include <QStringList>

// A surface that keeps each call with the pen and fill it was made with.
class RecordingSurface : public ByxOld::Surface {
public:
    struct Call {
        QString what;
        // Their meaning depends on the kind: two points for a line or box; centre, radius and
        // aspect for a circle; left, top, width and height for a picture.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int32_t colour = 0;
        int width = 0;
        int fillStyle = 0;
        int32_t fillColour = 0;
    };

    bool visible = true;
    std::vector<Call> calls;

    bool Visible() const override { return visible; }
    void Cls() override { calls.push_back(Make(QStringLiteral("Cls"), 0, 0, 0, 0, 0)); }
    void Line(double x1, double y1, double x2, double y2, int32_t colour) override
    {
        calls.push_back(Make(QStringLiteral("Line"), x1, y1, x2, y2, colour));
    }
    void Box(double x1, double y1, double x2, double y2, int32_t colour) override
    {
        calls.push_back(Make(QStringLiteral("Box"), x1, y1, x2, y2, colour));
    }
    void Circle(double cx, double cy, double radius, int32_t colour, double aspect) override
    {
        calls.push_back(Make(QStringLiteral("Circle"), cx, cy, radius, aspect, colour));
    }
    void PaintPicture(const QImage&, double left, double top, double width, double height) override
    {
        calls.push_back(Make(QStringLiteral("Picture"), left, top, width, height, 0));
    }
    // The text is part of the kind, so Of finds a print only by "Print " followed by the whole
    // text.
    void Print(const QString& text) override { calls.push_back(Make(QStringLiteral("Print ") + text, currentX, currentY, 0, 0, foreColor)); }

    // The calls of one kind.
    std::vector<Call> Of(const QString& what) const
    {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what)
                out.push_back(c);
        return out;
    }

private:
    Call Make(const QString& what, double x1, double y1, double x2, double y2, int32_t colour) const
    {
        return { what, x1, y1, x2, y2, colour, drawWidth, fillStyle, fillColor };
    }
};
