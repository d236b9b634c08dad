/*
 * Compares two sums with a norm; a zero divisor leaves the result invalid.
 */
#include "programs/older/BoltonIndex.h"

namespace Older {

BoltonResult Bolton(double upperSum, double lowerSum, double norm)
{
    BoltonResult r;
    if (upperSum == 0.0 || norm == 0.0)
        return r;
    r.valid = true;
    r.index = 100.0 * lowerSum / upperSum;
    // Sums 100 and 95 with norm 0.913 give about 4.05 here and -3.7 below.
    r.upperChange = lowerSum / norm - upperSum;
    r.lowerChange = upperSum * norm - lowerSum;
    return r;
}

} // namespace Older
