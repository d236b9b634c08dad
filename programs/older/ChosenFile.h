#pragma once

class QString;
class QWidget;

namespace Older {

// A file the user chose to read (a picture, an archive, a model): one that cannot be read is refused
// with a warning that names it and says why in the program's language, and the window it was chosen
// from stays as it was.
class ChosenFile {
public:
    // True when the file reads; otherwise the warning, titled as the window, and false.
    static bool Readable(QWidget* parent, const QString& title, const QString& path);
};

} // namespace Older
