#pragma once

#include <QString>

class QComboBox;
class QCursor;
class QWidget;

namespace Qerdan {

// The calculation program's common routines beside the geometry: the shared INI file, the file and
// colour choosers, the coded combo-box lists, the program's pointer and the zoom ladder.
class CommonCode {
public:
    // The value (at most 254 characters, trimmed); a missing key, or one whose value is empty or
    // blank, gives the default.
    static QString IniRead(const QString& section, const QString& key, const QString& file,
        const QString& defaultValue = QString());
    static bool IniWrite(const QString& section, const QString& key, const QString& value, const QString& file);

    // The chosen file, or the empty text when the user cancels.
    static QString OpenFile(QWidget* parent, const QString& oldPath, const QString& filter);
    static QString SaveFile(QWidget* parent, const QString& oldPath, const QString& filter);
    // Colours are 0x00BBGGRR; cancel gives the colour back.
    static int GetColore(QWidget* parent, int colour);

    // Fills the combo from "id;text;id;text..." (item data the id); selects the entry whose id equals
    // selectId, else leaves no selection. The blank entry (data 0) is never selected by the id. A list
    // with an odd number of parts stops at its last id and gives false.
    static bool FillCBOElenco_ID(QComboBox* combo, const QString& list, bool blank, int selectId);

    // "1" resets, "+" and "-" step along 0.1 .. 3.0; anything else keeps the zoom.
    static float Zoom(const QString& action, float oldZoom);

    // The program's own pointer over its pictures.
    static QCursor ProgramCursor();
    static void MouseIco(QWidget* widget);

    // True in a development build (error trapping off, data beside the sources, no help window).
    static bool RunIntoIDE();
};

} // namespace Qerdan
