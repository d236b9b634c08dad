#pragma once

#include "programs/older/RunError.h"

#include <QString>

class QWidget;

namespace Byx {

struct ProjectRecord;
class ImageCanvas;

// The acquisition step's pictures taken from the project's 3D model: the model library renders both
// occlusal views into the project folder at the chosen resolution, the canvas turns and marks them,
// and the project takes their scale and the model's tooth widths.
class ModelAcquisition {
public:
    // What the project keeps of the model file: the part below the patient folder (starting with a
    // separator) when the file lies there, else the whole path.
    static QString ModelFileEntry(const QString& modelFile, const QString& patientFolder);

    // True when both pictures are in the project, saved as "sup.bmp" and "inf.bmp" in its folder.
    // False after a message when the images are locked, the model file or the project folder is
    // missing, or the library reports an older model file (which is then opened in the planning
    // program); false with error set when the library cannot be used or fails, nothing changed.
    static bool Acquire(ProjectRecord& record, ImageCanvas& canvas, const QString& modelFile, int dpi,
        int modelIndex, const QString& programFolder, QWidget* parent, Older::RunError& error);
};

} // namespace Byx
