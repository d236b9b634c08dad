#pragma once

#include <QString>

#include <cstdint>

namespace ByxOld {

// The main window's zoom: a decimal with four fixed places, kept as ten-thousandths so that a
// coordinate times the zoom is formed exactly.
class Zoom {
public:
    static constexpr int64_t kOne = 10000;

    constexpr Zoom() = default;
    static Zoom FromTenThousandths(int64_t value)
    {
        Zoom zoom;
        zoom.m_value = value;
        return zoom;
    }
    int64_t TenThousandths() const { return m_value; }
    double Value() const { return static_cast<double>(m_value) / kOne; }
    // value times the zoom; exact for whole numbers.
    double Times(double value) const { return value * static_cast<double>(m_value) / kOne; }
    // value divided by the zoom, as the drawing surface hands a pointer position on.
    double Divide(double value) const { return value * kOne / static_cast<double>(m_value); }
    // 100 times the zoom without trailing zeros, then "%": "110%", "12.5%".
    QString Percent() const;

    bool operator==(const Zoom& other) const { return m_value == other.m_value; }

private:
    int64_t m_value = kOne;
};

// The zoom the figures draw at: the main window's, one per program.
Zoom CurrentZoom();
void SetCurrentZoom(Zoom zoom);

} // namespace ByxOld
