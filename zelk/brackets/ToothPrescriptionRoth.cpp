/*
 * Looks up a tooth's fixed tip, torque and in/out in one table per quadrant, with the three
 * getters sharing the lookup in Find.
 */
#include "zelk/brackets/ToothPrescriptionRoth.h"

namespace Zelk::Brackets {

namespace {

struct Values {
    float tip;
    float torque;
    float inOut;
};

// Per quadrant, from the central incisor backwards. Tips change sign between the patient's right
// (quadrants 1 and 4) and left side; torque and in/out are the same on both sides.
constexpr Values kUpperRight[8] = { { -5, 33, 2 }, { -9, 26, 2 }, { -10, 20, 2 }, { 0, 4, 2 }, { 0, 3, 2 },
    { 0, -2, 2 }, { 0, -1, 2 }, { 0, 0, 2 } };
constexpr Values kUpperLeft[8] = { { 5, 33, 2 }, { 9, 26, 2 }, { 10, 20, 2 }, { 0, 4, 2 }, { 0, 3, 2 },
    { 0, -2, 2 }, { 0, -1, 2 }, { 0, 0, 2 } };
constexpr Values kLowerLeft[8] = { { 0, 17, 1 }, { 0, 15, 1 }, { 7, 11, 2 }, { 0, 0, 2 }, { 0, -16, 2 },
    { 0, -25, 2 }, { 0, -25, 2 }, { 0, 0, 2 } };
constexpr Values kLowerRight[8] = { { 0, 17, 1 }, { 0, 15, 1 }, { -7, 11, 2 }, { 0, 0, 2 }, { 0, -16, 2 },
    { 0, -25, 2 }, { 0, -25, 2 }, { 0, 0, 2 } };
// The fallback for any code without a table entry, so a lookup has no failure to report.
constexpr Values kNoTooth = { 0, 0, 2 };

// Code 299 is 256 + 43: lower, quadrant 4, tooth 3, so it gives -7, 11 and 2. The reference stays
// valid because the tables live as long as the program.
const Values& Find(int code)
{
    const bool lower = code >= 256;
    const int fdi = lower ? code - 256 : code;
    const int quadrant = fdi / 10;
    const int tooth = fdi % 10;
    // Keeps the table index within 0 to 7, also for negative codes, whose remainder is not
    // positive.
    if (tooth < 1 || tooth > 8)
        return kNoTooth;
    if (!lower && quadrant == 1)
        return kUpperRight[tooth - 1];
    if (!lower && quadrant == 2)
        return kUpperLeft[tooth - 1];
    if (lower && quadrant == 3)
        return kLowerLeft[tooth - 1];
    if (lower && quadrant == 4)
        return kLowerRight[tooth - 1];
    // Reached when jaw and quadrant do not match, such as 43 without the 256.
    return kNoTooth;
}

} // namespace

float ToothPrescriptionRoth::GetTip(int toothCode) const { return Find(toothCode).tip; }

float ToothPrescriptionRoth::GetTorque(int toothCode) const { return Find(toothCode).torque; }

float ToothPrescriptionRoth::GetInOut(int toothCode) const { return Find(toothCode).inOut; }

} // namespace Zelk::Brackets
