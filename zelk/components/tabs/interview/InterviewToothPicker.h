#pragma once

#include "zelk/geometry/GeometryParameters.h"

#include <QPolygon>
#include <QWidget>

#include <array>
#include <cstdint>

namespace Zelk::Components {

// The occlusal chart of both arches on which a clinical form marks teeth. It keeps no answer: a press
// reports the tooth, the owner decides its new state and hands every state back with SetTeeth; a
// tooth whose state is not 0 is drawn marked. Teeth are tooth indices 0..31 (FDI 11..18, 21..28,
// 31..38, 41..48). The chart's pictures are decoded once for all live charts.
class InterviewToothPicker : public QWidget {
    Q_OBJECT
public:
    InterviewToothPicker(QWidget* parent, float scale);
    ~InterviewToothPicker() override;

    static constexpr int kTeeth = 32;
    // Copies 32 states and repaints at once.
    void SetTeeth(const int* teeth);
    const std::array<int, kTeeth>& GetTeeth() const { return m_teeth; }
    // For the following paints; the minimum size stays.
    void SetScale(float scale) { m_scale = scale; }
    float GetScale() const { return m_scale; }

    // The tooth a press at this point of the pictures hits: of the regions holding it, the one whose
    // centre lies nearest (neighbours overlap in narrow strips); -1 for none.
    static int FindTooth(const QPointF& picturePoint);
    // How often the chart's pictures were decoded in this process.
    static int GetPictureLoadCount();

signals:
    void clicked(Zelk::Geometry::GeometryParameters::eTOOTH_MEASUREMENT eTM);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, kTeeth> m_teeth {};
    float m_scale;
};

} // namespace Zelk::Components

Q_DECLARE_METATYPE(Zelk::Geometry::GeometryParameters::eTOOTH_MEASUREMENT)
