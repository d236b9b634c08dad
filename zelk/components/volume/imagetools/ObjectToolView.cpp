#include "zelk/components/volume/imagetools/ObjectToolView.h"

namespace Zelk::Components {

ObjectToolView::~ObjectToolView() = default;

} // namespace Zelk::Components
