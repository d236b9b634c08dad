#pragma once

#include <QString>

#include <vector>

class QTextEdit;

namespace Byx {

struct ProjectRecord;

// One line of a written report: its style of the report styles (2 a title, 3 a value with a
// bullet) and its text.
struct ReportLine {
    int style = 3;
    QString text;
    bool operator==(const ReportLine& other) const { return style == other.style && text == other.text; }
};

// The arch diagram's written measures, from the tooth points laid on the arch and the incisor and
// bone-base points of the diagram, in the current language and the locale's number form. They read
// the record and store nothing.
class ArchReports {
public:
    // Transversal distances of premolars and molars, sagittal symmetry of canines and molars.
    static std::vector<ReportLine> Distanze(const ProjectRecord& record);
    // Overjet and overbite, the planned movement of both incisors and of both bone bases; nothing
    // without a picture scale.
    static std::vector<ReportLine> Misure(const ProjectRecord& record);

    // Append the reports to the box, each ended by a plain empty call that leaves the plain style.
    static void CalcoloDistanze(QTextEdit* box, const ProjectRecord& record);
    static void CalcoloMisure(QTextEdit* box, const ProjectRecord& record);
};

} // namespace Byx
