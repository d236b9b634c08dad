#pragma once

#include "zelk/brackets/ToothPrescription.h"

namespace Zelk::Brackets {

// The Roth prescription: fixed values, no state, callable from any thread. A code that is no tooth
// gets tip 0, torque 0 and in/out 2.
class ToothPrescriptionRoth final : public ToothPrescription {
public:
    float GetTip(int toothCode) const override;
    float GetTorque(int toothCode) const override;
    float GetInOut(int toothCode) const override;
};

} // namespace Zelk::Brackets
