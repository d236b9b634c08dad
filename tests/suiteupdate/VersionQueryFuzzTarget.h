#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace ZelkTest {

// A package list's version query (the input, cut as the list's reader cuts a value) run on a
// versions database of the target's own. False when the query broke a promise: the database changed,
// a refusal that does not name the database, or a version read that is not the table's.
bool FuzzVersionQuery(const std::uint8_t* data, std::size_t size);
// The database the target queries, made on first use: table Versione of 200 rows "3.10.2026.<n>".
QString FuzzVersionDatabase();

} // namespace ZelkTest
