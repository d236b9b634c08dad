#pragma once

#include "zelk/zebris/JawMotionSample.h"

#include <string>
#include <vector>

namespace Zebris {

// A jaw-motion recording imported from a device file and attached to a model.
struct JawMotionData {
    // Positions in headerTexts: the recorder's patient and recording header, in file order.
    enum HeaderText { Person, Sex, Born, Code, HomePhone, Record, Application, Creation };
    // Positions in landmarks. The first three are the reference points after TranslateSpace; the
    // calibration block holds the file's eight calibration points in file order.
    enum Landmark {
        Left = 0,
        Right = 1,
        StaticPoint = 2,
        UpperRightMolarTransformed = 3,
        UpperLeftMolarTransformed = 4,
        Calibration = 5,
        CalibrationRight = Calibration,
        CalibrationLeft = Calibration + 1,
        CalibrationStatic = Calibration + 2,
        LowerLeftMolar = Calibration + 3,
        LowerRightMolar = Calibration + 4,
        IncisalPoint = Calibration + 5,
        Infraorbital = 13,
        UpperRightMolar = 14,
        UpperLeftMolar = 15,
    };

    JawMotionData();

    // Reads a recorder's text export into this record, then moves it into the model's space.
    // False, with a log line naming the file, when the file cannot be opened, holds no recording,
    // has a word where a number belongs, or its calibration does not span a plane.
    bool ReadJawMotionFile(const std::wstring& path);
    // The first step of ReadJawMotionFile: the file as recorded, in the recorder's space. False as
    // there, except for the calibration; a refused file leaves this record as it was.
    bool ParseJawMotionFile(const std::wstring& path);
    // ParseJawMotionFile on the file's bytes; path only names it in the log.
    bool ParseJawMotionText(const std::wstring& path, const std::string& text);
    // Re-expresses the reference points, the upper molars and every sample in the frame of the
    // first three calibration points. False, changing nothing, when those points are coincident or
    // collinear (the frame is undefined).
    bool TranslateSpace();

    std::wstring headerTexts[8];
    Zelk::Math::Point landmarks[16];
    std::vector<std::vector<JawMotionSample>> recordings;
    // A "Static" section has been read; later ones are ignored.
    bool staticRead = false;
};

} // namespace Zebris
