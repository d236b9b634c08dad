#pragma once

#include "support/TempDir.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace ZelkTest {

// A test file of Debian's python3-pydicom, found through pydicom itself.
QString PydicomFile(const QString& name);
// Runs a program to its end; true when it exited with 0.
bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
// The value dcmdump shows for one tag, such as "0028,0010": the text in brackets, or the number.
QString DcmdumpValue(const QString& path, const QString& tag);
// The stored pixel words of a file as DCMTK decodes it (dcmdjpeg for compressed files), one
// 16-bit word per sample, or one byte per sample for 8-bit data widened to a word.
std::vector<std::uint16_t> DcmtkSamples(const QString& path, const TempDir& scratch);
// The pixel data of a native file as dcmdump writes it out.
QByteArray DcmtkPixelBytes(const QString& path, const TempDir& scratch);
// The first sample (red) of every pixel of each frame of a colour file as DCMTK's dcm2pnm shows it.
std::vector<std::vector<std::uint8_t>> DcmtkRedPlanes(const QString& path, const TempDir& scratch);
// Writes the files described by the JSON list (see make_dicom.py).
bool MakeDicomFiles(const QByteArray& json, const TempDir& scratch);
// Runs reshape_dicom.py with these arguments (a command and its files).
bool ReshapeDicom(const QStringList& arguments);
// Slices sN.dcm... of CT_small's pixels, each turned its own way, at these coordinates along the
// normal of the orientation ("1\\0\\0\\0\\1\\0": z), numbered on from first.
bool MakeSlices(const TempDir& dir, const QString& orientation, const std::vector<double>& zs, int first = 0);
// How many items the encapsulated pixel data of a file has, its offset table included.
int DcmdumpItemCount(const QString& path);
// Where pydicom puts the corner pixels of each frame of these files and what they hold, as JSON (see
// corner_pixels.py).
bool CornerPixels(const QStringList& files, QByteArray& json);
std::wstring ToWide(const QString& path);

// Sends the log to a folder of its own for the life of the object.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::string Read() const;
    bool Contains(const std::string& text) const { return Read().find(text) != std::string::npos; }

private:
    TempDir m_dir;
};

} // namespace ZelkTest
