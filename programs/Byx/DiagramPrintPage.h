#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class QTextEdit;

namespace Byx {

struct MeasureRecord;
struct ProjectRecord;

// The printed page of the arch diagram, laid out for a portrait A4 sheet in millimetres from the
// paper's edge: a text column of the measures at the left (10, 10, 60 x 267), the header of the
// doctor and the patient (70, 10, 130 x 15) and, below it, the X-ray tracing at true size with the
// upper and the lower arch diagram in bands 80 mm high at the top and the bottom of the picture area.
class DiagramPrintPage {
public:
    static constexpr double kLeft = 10.0, kTop = 10.0, kWidth = 190.0, kHeight = 267.0;
    static constexpr double kColumnWidth = 60.0, kHeaderHeight = 15.0;
    static constexpr double kBandHeight = 80.0;

    // Where the three pictures go (mm from the paper's edge) and which rows of the arch pictures the
    // bands take.
    struct Placement {
        QRectF xray, upper, lower;
        QRect upperBand, lowerBand;
    };
    // scale: picture pixels a millimetre; the sizes are those of the diagram's pictures.
    static Placement Place(const ProjectRecord& record, QSize xray, QSize upper, QSize lower);

    // "----" for a tooth not in use, else its width as "00.0" and a planned change as " ~0.0".
    static QString ToothCell(const MeasureRecord& tooth);
    // The text column: the standard measures (movements, Bolton, distances), the tooth widths by
    // pairs of quadrants, the free measures that have a description, the short notes.
    static void FillTextColumn(QTextEdit* box, const ProjectRecord& record);
    // The doctor, the patient and the analysis as a report's first three lines; without closeLine the
    // last line stays open, as the documents' page prints it.
    static void FillHeader(QTextEdit* box, const ProjectRecord& record, const QString& doctor, bool closeLine = true);
};

} // namespace Byx
