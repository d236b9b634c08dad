#pragma once

namespace ByxOld {

// The tooth-width table: 15 rows by 4 columns, FDI numbers in columns 0 and 3, widths in 1 and 2.
// Each arch has 14 teeth, index 1 (right second molar) to 14 (left second molar); arch code 2 is the
// upper arch, 1 the lower one.
namespace ToothTable {

constexpr int kRows = 15;
constexpr int kColumns = 4;
constexpr int kUpper = 2;
constexpr int kLower = 1;

int ColumnOfTooth(int archCode, int tooth);
int RowOfTooth(int archCode, int tooth);
// 0 for a cell outside the width columns 1 and 2 and rows 1 to 14.
int ArchOfCell(int column, int row);
int ToothOfCell(int column, int row);
// The FDI number in column 0 or 3 of a row.
int FdiNumber(int column, int row);

} // namespace ToothTable

} // namespace ByxOld
