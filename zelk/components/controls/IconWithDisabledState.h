#pragma once

class QIcon;
class QString;

namespace Zelk::Components {

// The picture as the normal icon and a greyed copy as its disabled form; a missing file gives an icon
// without pictures.
QIcon CreateIconWithDisabledState(const QString& fileName);

} // namespace Zelk::Components
