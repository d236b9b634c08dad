/*
 * Creates the drawing objects that the constructor has to fill in and gives the whole set its
 * colours, sizes and pen widths. InitObjectStyles dereferences every pointer without a test, so
 * the SharedObjects constructor and the workspace's three reference lines must come before it.
 */
#include "programs/Byx_old/case/SharedObjects.h"

#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/Surface.h"
#include "programs/Byx_old/model/Zoom.h"

namespace ByxOld {

namespace {

// Colours hold red in the low byte, green in the next and blue in the third: 65280 is 255 * 256,
// pure green, and 32896 is 128 * 256 + 128, half green and half red.
constexpr int32_t kRed = 255;
constexpr int32_t kGreen = 65280;
constexpr int32_t kBlue = 16711680;
constexpr int32_t kOlive = 32896;
constexpr int32_t kYellow = 65535;

void Cross(X2D& cross, int32_t colour, double a, int32_t orientation, int32_t pen)
{
    cross.colore = colour;
    cross.a = a;
    cross.orientamento = orientation;
    cross.sezPenna = pen;
}

void Line(Segmento3D& line, int32_t colour, int32_t pen)
{
    line.colore = colour;
    line.sezPenna = pen;
}

} // namespace

// The two arrays have no default initialisers in the struct and would hold null pointers; each
// slot gets its own object here, so that one dot can move without the others.
SharedObjects::SharedObjects()
{
    for (auto& dot : contactDots)
        dot = std::make_shared<Cerchio2D>();
    for (auto& point : referencePoints)
        point = std::make_shared<X2D>();
}

void InitObjectStyles(Workspace& w)
{
    SetCurrentZoom(Zoom());
    SharedObjects& o = w.objects;
    for (Segmento3D* line : { w.upperMidline.get(), w.lowerMidline.get(), w.xrayLine.get() })
        Line(*line, kRed, 1);
    for (X2D* cross : { o.upperIncisalOcclusal.get(), o.lowerIncisalOcclusal.get(), o.upperIncisalXray.get(),
             o.lowerIncisalXray.get(), o.firstPoint.get(), o.secondPoint.get() })
        Cross(*cross, kBlue, 40, 1, 1);
    // Only the colour is set on these two lines; their pen width stays as Segmento3D constructs
    // it, unlike the lines that go through Line().
    o.upperIncisalLine->colore = kRed;
    o.lowerIncisalLine->colore = kRed;
    for (X2D* cross : { o.upperProjection.get(), o.lowerProjection.get() })
        Cross(*cross, kOlive, 40, 0, 2);
    for (Segmento3D* line : { o.construction.get(), o.mirror.get(), o.opposite.get(), o.oppositeMirror.get() })
        Line(*line, kGreen, 2);
    for (Polilinea3D* arch : { o.ownArch.get(), o.oppositeArch.get() }) {
        arch->colore = kGreen;
        arch->sezPenna = 2;
        arch->SetVerticiPrivati(0);
    }
    o.hemiArchMark->colore = 0;
    // Equal a and b keep the mark round.
    o.hemiArchMark->a = o.hemiArchMark->b = 60;
    o.hemiArchMark->pieno = true;
    o.hemiArchMark->riempimento = kRed;
    // Two screen pixels across, whatever the resolution.
    const double dot = 2 * TwipsPerPixel();
    for (const auto& contact : o.contactDots) {
        contact->colore = kRed;
        contact->riempimento = kRed;
        contact->a = dot;
        contact->b = dot;
        contact->pieno = true;
    }
    for (const auto& point : o.referencePoints)
        Cross(*point, kYellow, 70, 0, 2);
    for (X2D* cross : { o.measureFrom.get(), o.measureTo.get() })
        Cross(*cross, kRed, 40, 0, 1);
    Line(*o.measureSegment, kRed, 1);
}

} // namespace ByxOld
