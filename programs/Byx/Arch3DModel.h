#pragma once

#include "programs/Byx/ProjectRecord.h"

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace Byx {

// A row of the 3D arch step's list: the step's key, caption, state ("titolo", "dafare", "auto",
// "eseguito", "3D"), view name, model point (-1: none) and picture number.
struct Arch3DStep {
    QString key, caption, state, view;
    int point = -1;
    int icon = 0;
};

// One Bezier segment of a 3D arch by the indices of its model points: from p0 with the control points
// p0 + P(t0) and p3 + P(t1) to p3.
struct Arch3DSegment {
    int p0, t0, t1, p3;
};

// The 3D arches of a case: each arch a chain of four cubic Bezier segments through the model points
// Model3D.P of the record (posterior right, anterior right, anterior left, posterior left), derived
// from the 2D diagram, shaped by the step list and exported into the 3D model as text files. Model
// points are in pixels of the view pictures at scale 1, Z upwards.
class Arch3DModel {
public:
    static constexpr int kViewSteps = 40;
    static constexpr int kExportSteps = 160;
    static constexpr int kExportSamples = 4 * kExportSteps + 1;

    // The step list in the current language.
    static std::vector<Arch3DStep> StepList();

    // The view sizes from the case's "parameters.ini" and the arch points from the 2D diagram; the
    // heights are set only while the case has none (P(0).X still 0). False, and nothing changed,
    // when the case has no "parameters.ini": its model's views have not been rendered.
    static bool Arco3D_Load(ProjectRecord& record);
    // "auto_posizione_punti": the left side takes the heights of the right, the lower anterior points
    // the upper anterior height moved by the posterior distance of the arches.
    static void AutoPosizionePunti(ProjectRecord& record);
    // The connection type (1-7) sets the heights of the anterior curves' ends; the incisal points
    // follow P(14). Other types change no height.
    static void ApplicaTipoArco(ProjectRecord& record, int type);

    // The four segments of an arch from its right posterior end to its left one.
    static const std::array<Arch3DSegment, 4>& Segments(bool upper);
    // A model point on the picture of a view (0 left, 1 front, 2 right, 3 top, 4 bottom) at the zoom.
    static QPointF Proietta(const ProjectRecord& record, int view, const PointXYZ& p, float zoom);
    // The segment sampled at steps + 1 points from p0 to p3.
    static std::vector<PointXYZ> SampleSegment(const ProjectRecord& record, const Arch3DSegment& segment, int steps,
        bool reversed = false);
    // The whole arch: four segments of steps each, a segment's first sample replacing the last of the
    // one before (4 * steps + 1 points).
    static std::vector<PointXYZ> SampleArch(const ProjectRecord& record, bool upper, int steps);

    // The picture origin in model millimetres and the pixels per millimetre of the rendered views,
    // from the case's "parameters.ini" and the resolution (missing values read 0).
    static PointXYZ OrigineModello(const ProjectRecord& record, double& pixelsPerMm);
    // One arch as its export line: x;y;z of every point in model millimetres, without the last ";".
    static QString ArchLine(const std::vector<PointXYZ>& arch, double pixelsPerMm, const PointXYZ& origin);
    // The canine offset on one quarter of a sampled arch: from index from (the midline) towards to in
    // steps of -direction the arch steps out behind the tooth carrying the offset (the fourth with a
    // width of the seven around tooth) to the case's offset point Model3D.OffCanP(offsetIndex), then
    // runs straight on to the arch end P(archEnd), and its posterior part is sampled again with the
    // arch's tangents. Only X and Y are bent. False, and nothing changed, for a side that cannot be
    // bent (fewer than four teeth with a width, a run too short); split receives where the bend ends.
    static bool CostruisciOffsetCanino3D(ProjectRecord& record, std::vector<PointXYZ>& arch, int tooth, int direction,
        int archEnd, int offsetIndex, int from, int to, int* split = nullptr);

    // Lays the teeth of both arches along the export's samples (the canine offset bending them when it
    // is on) and writes "upper.txt", "lower.txt" and "teeth.txt" into the case folder, each replaced
    // whole. Teeth that did not fit on their arch are written as absent and listed in unfitted (when
    // given), in the file's order. False with the reason in error.
    static bool WriteExportFiles(ProjectRecord& record, QString& error, std::vector<int>* unfitted = nullptr);
};

} // namespace Byx
