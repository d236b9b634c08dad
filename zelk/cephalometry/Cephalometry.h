#pragma once

#include "zelk/cephalometry/CephalometryContour.h"
#include "zelk/cephalometry/CephalometryFunction.h"
#include "zelk/cephalometry/CephalometryHelpLine.h"
#include "zelk/cephalometry/CephalometryLine.h"
#include "zelk/cephalometry/CephalometryPoint.h"

#include <string>
#include <vector>

namespace Zelk::Cephalometry {

// A cephalometric analysis traced on one picture: its definition's lists and the tracing state.
class Cephalometry {
public:
    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    int GetCurrentPointIndex() const { return m_currentPointIndex; }
    void SetCurrentPointIndex(int index) { m_currentPointIndex = index; }
    bool GetUseR() const { return m_useR; }
    void SetUseR(bool useR) { m_useR = useR; }
    const std::wstring& GetDiagnosis() const { return m_diagnosis; }
    void SetDiagnosis(std::wstring text) { m_diagnosis = std::move(text); }

    std::vector<CephalometryPoint>& GetPoints() { return m_points; }
    std::vector<CephalometryLine>& GetLines() { return m_lines; }
    std::vector<CephalometryFunction>& GetFunctions() { return m_functions; }
    // Encoded help pictures; an empty entry is a picture that did not decode.
    std::vector<std::string>& GetHelpPictures() { return m_helpPictures; }
    std::vector<CephalometryContour>& GetContours() { return m_contours; }
    std::vector<CephalometryHelpLine>& GetHelpLines() { return m_helpLines; }
    const std::vector<CephalometryPoint>& GetPoints() const { return m_points; }
    const std::vector<CephalometryLine>& GetLines() const { return m_lines; }
    const std::vector<CephalometryFunction>& GetFunctions() const { return m_functions; }
    const std::vector<std::string>& GetHelpPictures() const { return m_helpPictures; }
    const std::vector<CephalometryContour>& GetContours() const { return m_contours; }
    const std::vector<CephalometryHelpLine>& GetHelpLines() const { return m_helpLines; }

private:
    std::wstring m_name;
    int m_currentPointIndex = 0;
    bool m_useR = false;
    std::wstring m_diagnosis;
    std::vector<CephalometryPoint> m_points;
    std::vector<CephalometryLine> m_lines;
    std::vector<CephalometryFunction> m_functions;
    std::vector<std::string> m_helpPictures;
    std::vector<CephalometryContour> m_contours;
    std::vector<CephalometryHelpLine> m_helpLines;
};

} // namespace Zelk::Cephalometry
