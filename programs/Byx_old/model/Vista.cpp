/*
 * Draws a view's figures on its surface and converts between world points and surface positions.
 * Refresh and the conversions share the plane, origin and scale, so changing one of these moves
 * both the drawing and what a click means. The measured segment is one object common to all views.
 */
#include "programs/Byx_old/model/Vista.h"

#include "programs/Byx_old/model/Primitives3D.h"
#include "programs/Byx_old/model/Surface.h"
#include "programs/Byx_old/model/Zoom.h"

#include <cmath>

namespace ByxOld {

namespace {

MeasurementSegment g_measurement;

double FourPlaces(double value)
{
    return std::round(value * 10000.0) / 10000.0;
}

} // namespace

MeasurementSegment& CurrentMeasurement()
{
    return g_measurement;
}

void Vista::Refresh(bool cancellaSfondo, bool forceDraw)
{
    if (!destinazione || !attivo)
        return;
    // Forcing overrides a hidden surface, not an inactive view.
    if (!destinazione->Visible() && !forceDraw)
        return;
    if (cancellaSfondo)
        destinazione->Cls();
    if (evidenziatore != 0)
        for (const auto& object : oggetti)
            if (object)
                object->Display(tipoPiano, destinazione, x0, y0, fScala, evidenziatore, coloreEvid);
    // Normal figures go over the wide highlight; pictures were drawn in the first pass and would
    // cover it if repeated.
    for (const auto& object : oggetti)
        if (object && (evidenziatore == 0 || !object->IsPicture()))
            object->Display(tipoPiano, destinazione, x0, y0, fScala, 0, 0);
    const MeasurementSegment& m = g_measurement;
    const Zoom z = CurrentZoom();
    // The segment is offset by the origin and zoomed, without fScala.
    destinazione->Line(FourPlaces(z.Times(m.x1 + x0)), FourPlaces(z.Times(m.y1 + y0)), FourPlaces(z.Times(m.x2 + x0)),
        FourPlaces(z.Times(m.y2 + y0)), destinazione->foreColor);
}

double Vista::X_Relativo(double x, double y, double z) const
{
    // Without this test an unknown plane would give the origin x0 instead of 0.
    if (tipoPiano < 1 || tipoPiano > 3)
        return 0.0;
    return PlaneCoordinates(tipoPiano, x, y, z).h * fScala + x0;
}

double Vista::Y_Relativo(double x, double y, double z) const
{
    if (tipoPiano < 1 || tipoPiano > 3)
        return 0.0;
    return PlaneCoordinates(tipoPiano, x, y, z).v * fScala + y0;
}

double Vista::X_Assoluto(float relX, float relY) const
{
    // Undoes X_Relativo or Y_Relativo, whichever axis carries X: with x0 = 100 and scale 2 on
    // plane 1, 120 gives 10. Plane 3 has no X. The scale must not be zero.
    switch (tipoPiano) {
    case 1:
        return (relX - x0) / fScala;
    case 2:
        return (relY - y0) / fScala;
    default:
        return 0.0;
    }
}

double Vista::Y_Assoluto(float relX, float relY) const
{
    switch (tipoPiano) {
    case 1:
        return (relY - y0) / fScala;
    case 3:
        return (relX - x0) / fScala;
    default:
        return 0.0;
    }
}

double Vista::Z_Assoluto(float relX, float relY) const
{
    switch (tipoPiano) {
    case 2:
        return (relX - x0) / fScala;
    case 3:
        return (relY - y0) / fScala;
    default:
        return 0.0;
    }
}

void Vista::SetStampaBN(bool value)
{
    // The figures are shared with copies of the view, so they change there too; figures added
    // later are not told.
    for (const auto& object : oggetti)
        if (object)
            object->SetStampaBN(value);
    m_stampaBN = value;
}

std::shared_ptr<Vista> Vista::Copia() const
{
    auto copy = std::make_shared<Vista>();
    // Copies the list, not the figures: adding to one view leaves the other's list alone.
    copy->oggetti = oggetti;
    copy->tipoPiano = tipoPiano;
    copy->x0 = x0;
    copy->y0 = y0;
    copy->fScala = fScala;
    copy->attivo = attivo;
    copy->destinazione = destinazione;
    copy->evidenziatore = evidenziatore;
    copy->coloreEvid = coloreEvid;
    return copy;
}

} // namespace ByxOld
