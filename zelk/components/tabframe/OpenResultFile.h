#pragma once

class QString;
class QWidget;

namespace Zelk::Components {

// Hands a file the program has just written (a report, a card, an attachment) to the desktop's
// program for its type, or with showFolder its folder to the file manager. When the desktop has no
// such program, or it does not start, the user is told where the file was written, under the title;
// the file stays either way. True when a program was started.
bool OpenResultFile(QWidget* parent, const QString& title, const QString& path, bool showFolder = false);

} // namespace Zelk::Components
