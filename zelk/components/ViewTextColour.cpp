/*
 * Supplies the ground colour behind the views' texts and fits a wanted text colour to it through
 * ReadableColour.
 */
#include "zelk/components/ViewTextColour.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/BaseViewWidget.h"
#include "zelk/components/ReadableColour.h"
#include "zelk/opengl/TiledRendering.h"

#include <algorithm>

namespace Zelk::Components {

QColor GetViewGround()
{
    // Both conditions are needed: tiled rendering without the print flag keeps the set background.
    if (OpenGL::IsTiledRendering() && BaseViewWidget::RenderForPrint)
        return Qt::white;
    const Math::Color ground = ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
    // QColor takes components from 0 to 1, so a stored 1.2 counts as 1.0.
    return QColor::fromRgbF(
        std::clamp(double(ground.r), 0.0, 1.0), std::clamp(double(ground.g), 0.0, 1.0), std::clamp(double(ground.b), 0.0, 1.0));
}

QColor ViewTextColour(const QColor& wanted) { return ReadableColour(wanted, GetViewGround()); }

} // namespace Zelk::Components
