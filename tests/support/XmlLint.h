#pragma once

#include <QString>

namespace ZelkTest {

// What xmllint says of a file it is asked to check (--noout): empty when it reads the file without
// complaint, else its messages, or why it could not run.
QString XmlLintErrors(const QString& path);

} // namespace ZelkTest
