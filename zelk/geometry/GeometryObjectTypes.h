#pragma once

namespace Zelk::Geometry {

// The type codes of scene objects: constants, range limits and family tests. A code of the study's
// own model is kind * 256 + a free low byte; attachments are -(10 * tooth code + n); -1 is no type.
// Range tests compare codes as unsigned 32-bit numbers, so attachment codes rank above all others.
class GeometryObjectTypes {
public:
    static int GetFirstType() { return 0; }
    static int GetLastType() { return static_cast<int>(0xFFFFFFFEu); }
    static int GetNoneType() { return static_cast<int>(0xFFFFFFFFu); }
    static int GetMaxillaType() { return 0; }
    static int GetMandibleType() { return 0x10000; }
    static int GetMaxillaFirstType() { return 0; }
    static int GetMaxillaLastType() { return 0xFF00; }
    static int GetMandibleFirstType() { return 0x10000; }
    static int GetMandibleLastType() { return 0x1FF00; }
    static int GetSpecialFirstType() { return 0x1F400; }
    static int GetDrillGuideFirstType() { return 0x1F500; }
    static int GetComparisonBaseType() { return 0x20000; }
    static int GetFirstModelFirstType() { return GetComparisonBaseType() + 1; }
    static int GetFirstModelLastType() { return GetComparisonBaseType() + 512; }
    static int GetFirstModelMaxillaFirstType() { return GetFirstModelFirstType(); }
    static int GetFirstModelMaxillaLastType() { return GetFirstModelFirstType() + 255; }
    static int GetFirstModelMandibleFirstType() { return GetFirstModelFirstType() + 256; }
    static int GetFirstModelMandibleLastType() { return GetFirstModelFirstType() + 511; }
    static int GetSecondModelFirstType() { return GetComparisonBaseType() + 513; }
    static int GetSecondModelLastType() { return GetComparisonBaseType() + 1024; }
    static int GetSecondModelMaxillaFirstType() { return GetSecondModelFirstType(); }
    static int GetSecondModelMaxillaLastType() { return GetSecondModelFirstType() + 255; }
    static int GetSecondModelMandibleFirstType() { return GetSecondModelFirstType() + 256; }
    static int GetSecondModelMandibleLastType() { return GetSecondModelFirstType() + 511; }

    // Teeth by FDI number (11-18, 21-28, 31-38, 41-48) and any attachment code.
    static bool IsToothType(int code);
    // Incisors and canines.
    static bool IsFrontToothType(int code);
    // FDI quadrants 2 and 3.
    static bool IsLeftToothType(int code);
    static bool IsThirdMolarType(int code);
    static bool IsMaxillaType(int code);
    static bool IsMandibleType(int code);
    static bool IsClippedTeethType(int code);
    static bool IsLowerClippedTeethType(int code);
    static bool IsMaxillaGingivaType(int code);
    static bool IsMandibleGingivaType(int code);
    static bool IsSpecialType(int code);
    static bool IsDrillGuideType(int code);
    static bool IsVectorType(int code);
    static bool IsForceType(int code);
    static bool IsMomentType(int code);
    static bool IsForceApplicationType(int code);
    static bool IsStudyModelType(int code);
    static bool IsComparisonMaxillaType(int code);
    static bool IsComparisonMandibleType(int code);
    // An attachment answers for its tooth's jaw; force-vector items count for both jaws. The last
    // code of each range is outside.
    static bool IsUpperJawType(int code);
    static bool IsLowerJawType(int code);
    // Whether an object of the code belongs to a jaw that is not shown; an object of both jaws
    // (a force vector) or of neither stays.
    static bool IsInHiddenJaw(int code, bool upperShown, bool lowerShown);
};

} // namespace Zelk::Geometry
