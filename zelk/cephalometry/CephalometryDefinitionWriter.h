#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace Zelk::Cephalometry {

class Cephalometry;

// Writes an analysis' definition (name, R flag, points, lines and measures) as the XML definition
// file the reader takes back; traced positions, tooth points and help picture files are not part
// of it.
class CephalometryDefinitionWriter {
public:
    static QByteArray Write(const Cephalometry& analysis);
    // Through a scratch file renamed over the target, so a failure leaves the old file whole;
    // false with the reason in error and in the log.
    static bool Save(const Cephalometry& analysis, const std::wstring& path, QString& error);
};

} // namespace Zelk::Cephalometry
