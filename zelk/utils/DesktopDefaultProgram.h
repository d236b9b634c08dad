#pragma once

#include <QString>

namespace Zelk::Utils {

// The desktop's program for files of the MIME type ("org.gnome.Evince.desktop"), as xdg-mime
// tells it; empty when none is set or the desktop cannot say. Waits up to 10 s for the answer.
QString GetDesktopDefaultProgram(const QString& mimeType);

} // namespace Zelk::Utils
