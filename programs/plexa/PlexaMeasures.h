#pragma once

#include "programs/plexa/PlexaTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Plexa {

// One measured point: where it was picked, where it is drawn and a second drawn position.
struct CMyMeasurePoint {
    CMyPoint position;
    CMyPoint viewPosition;
    CMyPoint secondPosition;
    bool isSet = false;
    std::uint8_t tag1 = 0;
    std::uint8_t tag2 = 0;
};

class CMyBasicMeasure {
public:
    virtual ~CMyBasicMeasure() = default;
    // The index of the point under (x, y) in the matrix's space, -1 for none.
    virtual int HitTest(const CMyMatrix& matrix, float x, float y, float tolerance) const = 0;
    virtual void SetPoint(std::uint8_t tag1, std::uint8_t tag2, const CMyPoint& point, int index) = 0;
    virtual bool IsPointSet(int index) const = 0;
    virtual int GetType() const = 0;
    // Forgets the points.
    virtual void Reset() = 0;

    bool IsNumbered() const { return id != -1; }

    wchar_t name[32] = {};
    CMyColor3 color;
    bool complete = false;
    bool visible = false;
    std::uint32_t value = 0;
    std::int32_t id = -1;
};

class CMyPointToPointMeasure : public CMyBasicMeasure {
public:
    static constexpr int kType = 200;
    int HitTest(const CMyMatrix& matrix, float x, float y, float tolerance) const override;
    void SetPoint(std::uint8_t tag1, std::uint8_t tag2, const CMyPoint& point, int index) override;
    bool IsPointSet(int index) const override;
    int GetType() const override { return kType; }
    void Reset() override;

    CMyMeasurePoint points[2];
};

struct CMyTeethBracket {
    CMyMeasurePoint points[4];
    float sizes[4] = { 0.5f, 0.5f, 2.5f, 0.0f };
    bool flags[4] = { true, false, false, false };
    CMyVector vectors[10];
    std::int32_t kind = 0;
    float parameters[10] = { 0.0f, 2.55f, 1.84f, 1.28f, 1.28f, 3.68f, 4.0f, 0.0f, 0.0f, 0.56f };
    std::wstring name;
    std::wstring code;
    std::int32_t library = 0;
    CMyVector offset;
    std::int32_t variant = 0;
};

// The measures of one tooth: two distances and its three brackets. It is never picked.
class CMyTeethMeasure : public CMyBasicMeasure {
public:
    int HitTest(const CMyMatrix&, float, float, float) const override { return -1; }
    void SetPoint(std::uint8_t, std::uint8_t, const CMyPoint&, int) override {}
    bool IsPointSet(int) const override { return true; }
    int GetType() const override { return 0; }
    void Reset() override;

    CMyPointToPointMeasure distances[2];
    CMyTeethBracket brackets[3];
    bool shownA = true;
    bool shownB = true;
    CMyVector position;
    CMyVector scale { 1, 1, 1 };
};

// The draw flags a measure gets: the scene's current measure is highlighted (bit 0) and, unless it
// is drawn half transparent (bit 1), drawn in front (bit 2).
int MeasureDrawFlags(const CMyBasicMeasure& measure, const CMyBasicMeasure* current, int flags);
// Hands every visible measure, in list order, to the drawing with its flags.
void DrawMeasures(const std::vector<std::unique_ptr<CMyBasicMeasure>>& measures, const CMyBasicMeasure* current,
    int flags, const std::function<void(const CMyBasicMeasure&, int)>& draw);

} // namespace Plexa
