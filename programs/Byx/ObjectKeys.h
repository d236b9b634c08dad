#pragma once

#include <QString>

class QWidget;

namespace Byx {

// The keys a picture control passes on while a drawing object is in edit: Delete asks, then removes
// it; a typed character on a text box opens the text editor on its text. host owns the questions
// and the editor; surface, the picture the objects are drawn on, loses its tool tip when the object
// goes. True when the objects need drawing again.
class ObjectKeys {
public:
    static bool KeyDown(QWidget* host, QWidget* surface, int key, const QString& text);
};

} // namespace Byx
