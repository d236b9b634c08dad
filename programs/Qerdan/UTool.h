#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace Older {
class IconToolButton;
}

namespace Qerdan {

// The calculation program's tool button: the older programs' button with the framed face, a
// 16-pixel icon (the theme's picture of its key where the command-icon table has one), a plain
// caption and the pointing hand. Pressed is the button's selection.
Older::IconToolButton* MakeUTool(int index, const QString& key, const QString& caption, QWidget* parent);
// The first of the buttons with the key; null when none has it.
Older::IconToolButton* FindUTool(const QList<Older::IconToolButton*>& tools, const QString& key);

} // namespace Qerdan
