#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace Older {

// A scanner or camera the scanner library lists: its device name and what the user reads.
struct ScanDevice {
    QString name;
    QString label;
};

// One device option the acquisition offers the user: a list of choices or a number range.
struct ScanOption {
    QString name;
    QString title;
    QString unit;
    bool numeric = true;
    QStringList choices;
    double minimum = 0.0;
    double maximum = 0.0;
    double step = 0.0;
    QString value;
};

// An option name and its value as text ("300", "Color", "12.5", "yes"), set before the frame is read.
using ScanSetting = std::pair<QString, QString>;

// The scanner library (SANE) seen from the programs: every call opens and closes the library and the
// device within itself, so that nothing stays open between two acquisitions.
namespace SaneScanner {

bool ListDevices(std::vector<ScanDevice>& devices, QString& error);

// The options of those names the device offers and lets the user set, in the order of the names.
bool ReadOptions(const QString& device, const QStringList& names, std::vector<ScanOption>& options, QString& error);

// Sets the settings in order and reads one picture: gray (Grayscale8) or colour (RGB32), from one
// frame or from three single-colour frames, of any depth from 1 to 16 bits, also of a height the
// device does not know beforehand. An empty device name opens the library's first device.
bool Scan(const QString& device, const std::vector<ScanSetting>& settings, QImage& picture, QString& error);

// Writes a bitmap file: 8 bits with a gray table for a gray picture, else 24 bits. The file that was
// there is replaced only once the new one is whole.
bool WriteBitmap(const QImage& picture, const QString& path, QString& error);

} // namespace SaneScanner

} // namespace Older
