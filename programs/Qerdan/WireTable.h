#pragma once

#include <QString>
#include <QStringList>

class QButtonGroup;
class QTableWidget;
class QWidget;

namespace Qerdan {

// The wire table "Fili" of the configuration database, as the wire dialogs show it: a grid of the
// wires of one material (or all) in ascending Ws, with the material filter beside it.
class WireTable {
public:
    // "All" first, then the materials of the filter.
    static QStringList Materials();
    // Nine exclusive options in a column, "All" chosen; their ids are their positions.
    static QButtonGroup* MakeFilter(QWidget* parent, int x, int y);

    // Fills the grid (hidden key column, then the wire's name, My and Ws, shown in the user's number
    // format) with the material's rows and selects the row whose stored name is select, else the
    // first. A material without rows leaves the grid empty. False, with the file and the reason, when
    // the table cannot be read.
    static bool Fill(QTableWidget* grid, const QString& database, const QString& material, const QString& select,
        const QString& nameHeader, QString& error);

    // A filled grid's row as the table stores it: the name to keep, My and Ws (0 where not a number).
    struct Wire {
        QString name;
        double my = 0.0;
        double ws = 0.0;
    };
    static Wire RowAt(const QTableWidget& grid, int row);
};

} // namespace Qerdan
