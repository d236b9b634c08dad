#pragma once

#include <QString>

class QPrinter;

namespace ByxOld {

class MainWindow;
struct Workspace;

// Prints the drawing of the work: the case pictures with what the stages drew on them, on one page
// or over two, then a page with the width table and the notes.
class DrawingPrint {
public:
    enum Mask { kPictures = 1, kTable = 2, kNotes = 4 };

    DrawingPrint(Workspace& workspace, MainWindow& window);

    // False (and said) when the print did not come out; the drawing is put back either way.
    bool StampaWorkspace(int mask, bool fitToPage, bool blackAndWhite);

private:
    bool PrintOn(QPrinter& printer, int mask, bool fitToPage, QString& failure);

    Workspace& m_w;
    MainWindow& m_window;
};

} // namespace ByxOld
