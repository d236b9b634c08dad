#pragma once

namespace Byx {

struct ProjectRecord;

// The tooth widths and end points that the model library wrote beside the views it rendered
// ("parameters.ini" and "MEASUREMENTS.txt" in the case folder), read into the case's tooth records in
// pixels of the view pictures.
class ModelMeasures {
public:
    // False, after the message, when "MEASUREMENTS.txt" is missing; lines whose first field is no
    // number are skipped; "Var" and "Enabled" stay as they were.
    static bool legge_misure_dal_modello(ProjectRecord& record);
};

} // namespace Byx
