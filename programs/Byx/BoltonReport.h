#pragma once

#include <QString>
#include <QStringList>

class QTextEdit;

namespace Byx {

struct ProjectRecord;

// The tooth-size ratio after Bolton of the project's widths (measured plus planned change, in mm):
// the total index over the first six teeth of each quadrant against 91.3 %, the anterior one over
// the first three against 77.2 %, each with the change of the upper or the lower teeth that would
// meet its norm. Every figure is rounded to one decimal, halves to even. An index whose upper sum is
// 0 is not valid and its figures stay 0.
struct BoltonIndices {
    double tbi = 0.0, xt = 0.0, yt = 0.0;
    double abi = 0.0, xa = 0.0, ya = 0.0;
    bool totalValid = false, anteriorValid = false;
};

class BoltonReport {
public:
    static BoltonIndices Indices(const ProjectRecord& record);
    // The title and the two value lines, in the current language; an index without upper widths
    // reads "-" and gives no advice.
    static QStringList Lines(const ProjectRecord& record);
    // Appends the report to the box in the report styles: the title in bold, the value lines with a bullet.
    static void CalcoloIndiceBolton(QTextEdit* box, const ProjectRecord& record);
};

} // namespace Byx
