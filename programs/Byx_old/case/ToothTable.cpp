/*
 * Converts between a tooth's arch and index and its cell in the width table, and gives the FDI
 * number for an outer cell, by arithmetic alone.
 */
#include "programs/Byx_old/case/ToothTable.h"

namespace ByxOld::ToothTable {

int ColumnOfTooth(int, int tooth)
{
    return tooth <= 7 ? 1 : 2;
}

int RowOfTooth(int archCode, int tooth)
{
    // Upper tooth 10 sits in row 5, lower tooth 10 in row 10.
    if (archCode == kUpper)
        return tooth <= 7 ? tooth : 15 - tooth;
    return tooth <= 7 ? 15 - tooth : tooth;
}

int ArchOfCell(int column, int row)
{
    if ((column != 1 && column != 2) || row < 1 || row > 14)
        return 0;
    return row <= 7 ? kUpper : kLower;
}

int ToothOfCell(int column, int row)
{
    if (ArchOfCell(column, row) == 0)
        return 0;
    if (column == 1)
        return row <= 7 ? row : 15 - row;
    return row <= 7 ? 15 - row : row;
}

int FdiNumber(int column, int row)
{
    if (row < 1 || row > 14)
        return 0;
    // Row 1 gives 17, row 8 gives 41.
    if (column == 0)
        return row <= 7 ? 18 - row : row + 33;
    if (column == 3)
        return row <= 7 ? 28 - row : row + 23;
    return 0;
}

} // namespace ByxOld::ToothTable
