#pragma once

#include <string>

namespace Zelk::Studies {

class Study;

// Writers that collect the results of many cases in one semicolon-separated table: each call
// appends one line for the study's current model to a file in the given folder, and writes the
// header first when the file is empty or new. Every value is followed by ";". The study's model is
// left as it was. False, with a log line, when there is no model or the file cannot be written.

// "analysis.csv": the Bolton, Tonn, Anterio, Lundstrom, Pont, Popovich and Korkhaus results, then
// the movement summary of the final set-up and the aligner counts.
bool WriteAnalysisCsv(Study* study, const std::wstring& folder);
// "teethmeasurementsdata.csv": the bracket reference and measurement points of every tooth with a
// bracket, then the aligner counts.
bool WriteTeethMeasurementsCsv(Study* study, const std::wstring& folder);

} // namespace Zelk::Studies
