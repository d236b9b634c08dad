#pragma once

namespace Zelk::Utils {

// The primary screen's logical dots per inch over 96, at least 1; 1 before a GUI application exists.
float GetDisplayScale();
float GetDisplayScaleForDpi(double logicalDpi);

} // namespace Zelk::Utils
