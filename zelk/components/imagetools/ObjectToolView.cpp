/*
 * Defines the view's defaulted destructor outside the class definition.
 */
#include "zelk/components/imagetools/ObjectToolView.h"

namespace Zelk::Components {

ObjectToolView::~ObjectToolView() = default;

} // namespace Zelk::Components
