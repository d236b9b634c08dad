#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAction;

namespace Older {

class IconToolButton;

// The pictures of the older programs' tool strips: one table from each command word to the standard
// freedesktop icon name, shown from the icon theme the installation brings, as the planning program
// does. The command's text is always the tool tip, and the face of a button whose command has no icon.
namespace CommandIcons {

// Takes the installed theme when the desktop has none of its own; a desktop's theme is kept and falls
// back to it. The first icon asked for does it.
void UseTheme();

// The command's standard icon name; empty for a command the table does not hold. Command words are
// matched whatever their case.
QString Name(const QString& command);

// Every command word the table holds.
QStringList Commands();

// The theme's icon for the command; null when the table or the theme has none. Its disabled
// pictures are faded ones.
QIcon Icon(const QString& command);

// The picture of a disabled command: the style greys a picture by its brightness, which leaves the
// theme's dark symbolic icons as they are, so a disabled command would look enabled.
QPixmap Faded(const QPixmap& picture);

// Gives a tool-strip button the command's icon and the text as its tool tip. Without an icon the text
// becomes the button's face, so no button is blank or cryptic.
void Apply(IconToolButton& button, const QString& command, const QString& text);
void Apply(QAction& action, const QString& command, const QString& text);
void Apply(QAbstractButton& button, const QString& command, const QString& text);

} // namespace CommandIcons

} // namespace Older
