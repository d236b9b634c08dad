#pragma once

namespace Zelk::Brackets {

// Per-tooth values with which a set-up places a tooth on the arch. The tooth code is the tooth
// object's type code divided by 256: the FDI number for an upper tooth, 256 plus it for a lower one.
class ToothPrescription {
public:
    // Mesio-distal angulation, degrees.
    virtual float GetTip(int toothCode) const = 0;
    // Bucco-lingual inclination, degrees.
    virtual float GetTorque(int toothCode) const = 0;
    // In/out distance, millimetres.
    virtual float GetInOut(int toothCode) const = 0;

protected:
    ~ToothPrescription() = default;
};

} // namespace Zelk::Brackets
