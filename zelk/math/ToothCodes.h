#pragma once

namespace Zelk::Math {

// Object type codes of the jaws and their teeth. A tooth's code is its FDI number, plus 256 in the
// lower jaw (quadrants 3 and 4), shifted left by 8; the low byte is left free for copies.
constexpr int kUpperJawType = 0;
constexpr int kLowerJawType = 0x10000;

// A permanent tooth: quadrant 1 to 4, place 1 to 8.
constexpr bool IsFdiTooth(int fdi)
{
    return fdi >= 11 && fdi <= 48 && fdi % 10 >= 1 && fdi % 10 <= 8;
}

constexpr bool IsLowerJawFdiTooth(int fdi) { return IsFdiTooth(fdi) && fdi >= 31; }

// The tooth's code, or -1 (no type) for a number that names no permanent tooth.
constexpr int ToothTypeOfFdi(int fdi)
{
    return IsFdiTooth(fdi) ? (fdi + (IsLowerJawFdiTooth(fdi) ? 256 : 0)) << 8 : -1;
}

// Tooth index 0 to 31: quadrant index / 8 + 1, place index % 8 + 1 (0..7 are 11..18, 8..15 are
// 21..28, 16..23 are 31..38, 24..31 are 41..48). Indices 0..15 are the upper jaw.
constexpr bool IsToothIndex(int index) { return index >= 0 && index <= 31; }

// 11 to 48; 0 for an index that names no tooth.
constexpr int FdiOfToothIndex(int index) { return IsToothIndex(index) ? (index / 8 + 1) * 10 + index % 8 + 1 : 0; }

// The place of the tooth in its quadrant, 1 (central incisor) to 8 (third molar): the Palmer digit.
constexpr int PalmerPlaceOfToothIndex(int index) { return IsToothIndex(index) ? index % 8 + 1 : 0; }

// The Universal number: 18..11 are 1..8, 21..28 are 9..16, 38..31 are 17..24, 41..48 are 25..32;
// 0 for an index that names no tooth.
constexpr int UniversalOfToothIndex(int index)
{
    if (!IsToothIndex(index))
        return 0;
    const int place = index % 8;
    switch (index / 8) {
    case 0:
        return 8 - place;
    case 1:
        return 9 + place;
    case 2:
        return 24 - place;
    default:
        return 25 + place;
    }
}

// The ways of writing a tooth's number the charts offer (the settings' tooth numbering).
enum class ToothNotation { Fdi = 0, Palmer = 1, Universal = 2 };

} // namespace Zelk::Math
