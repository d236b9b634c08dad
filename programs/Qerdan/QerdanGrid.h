#pragma once

#include <QIcon>
#include <QString>

#include <vector>

class QTableWidget;

namespace Qerdan {

// The lists of the working windows: grids whose sizes are given in twips (15 to a screen pixel),
// whose cells carry text or one of the program's 24-pixel pictures, named by key.
class QerdanGrid {
public:
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kRowHeight = 360; // twips

    // Hides the grid and empties it to the columns of the widths; a width of 0 hides its column.
    static void Reset(QTableWidget* grid, const std::vector<int>& columnTwips);
    // Appends a row of the standard height; its number.
    static int AddRow(QTableWidget* grid);
    static void SetText(QTableWidget* grid, int row, int column, const QString& text);
    static void SetPicture(QTableWidget* grid, int row, int column, const QString& key);
    // The key of the picture in the cell, empty when it holds none.
    static QString PictureKey(const QTableWidget* grid, int row, int column);
    // Shows the grid when it has rows; false (and hidden) when it has none.
    static bool Finish(QTableWidget* grid);
    // Every cell takes the grid's background: no highlight is left.
    static void HideAllSelection(QTableWidget* grid);
    // The picture of the 24-pixel list: "obj_delete", "obj_move", "obj_add", "obj_rotate",
    // "obj_hideyes", "obj_hideno", "obj_add_momento", "add_vector", "add_moment", "lt".
    static QIcon Picture(const QString& key);
};

} // namespace Qerdan
