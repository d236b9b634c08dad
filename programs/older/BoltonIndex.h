#pragma once

namespace Older {

// Bolton's tooth-size ratio of two sums of mesio-distal widths (mm): the lower sum over the upper
// one, and the change of either arch's teeth that alone would bring the ratio to the norm. The
// total ratio runs from first molar to first molar, the anterior one from canine to canine.
struct BoltonResult {
    // False when the upper sum is 0: no ratio and no change.
    bool valid = false;
    double index = 0.0; // per cent
    double upperChange = 0.0; // mm to add (negative: to remove) to the upper teeth
    double lowerChange = 0.0; // mm to add (negative: to remove) to the lower teeth
};

constexpr double kBoltonTotalNorm = 0.913;
constexpr double kBoltonAnteriorNorm = 0.772;

BoltonResult Bolton(double upperSum, double lowerSum, double norm);

} // namespace Older
