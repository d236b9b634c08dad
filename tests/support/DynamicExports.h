#pragma once

#include <QSet>
#include <QString>

namespace ZelkTest {

// The names a shared library defines in its dynamic symbol table, as nm lists them; a single
// "<nm failed on ...>" entry when nm cannot read the file.
QSet<QString> DefinedExports(const QString& file);

// The names of a blank-separated list.
QSet<QString> NameSet(const char* text);

} // namespace ZelkTest
