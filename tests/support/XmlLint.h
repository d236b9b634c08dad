#pragma once

#include <QString>

namespace ZelkTest {

// What xmllint says of a file it is asked to check (--noout): empty when it reads the file without
// complaint, else its messages, or why it could not run.
QString XmlLintErrors(const QString& path);
// The string xmllint gives for an XPath expression over the file (--xpath 'string(...)'), decoded
// from UTF-8; a null string when it cannot run or fails.
QString XmlLintXPath(const QString& path, const QString& expression);

} // namespace ZelkTest
