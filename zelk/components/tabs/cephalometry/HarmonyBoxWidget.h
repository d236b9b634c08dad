#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <array>
#include <optional>

class QPrinter;

namespace Zelk::Components {

// A plain area that reports presses; the chart's print corner.
class ClickableWidget : public QWidget {
    Q_OBJECT
public:
    explicit ClickableWidget(QWidget* parent);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The harmony box: six angles of a traced analysis on their scales, with the sliding template laid
// at the height where most of them fall into its windows. The template can be dragged and the
// chart printed.
class HarmonyBoxWidget : public QDialog {
    Q_OBJECT
public:
    static constexpr int kValueCount = 6;
    using Values = std::array<std::optional<float>, kValueCount>;

    explicit HarmonyBoxWidget(QWidget* parent);

    // SNA, NL-NSL, SNBa, ML-NSL, SNB, NL/ML in degrees.
    void SetValues(float sna, float nlNsl, float snba, float mlNsl, float snb, float nlMl);
    // The same where some may be missing: a missing value has no marker, no share in the placement
    // and no point on the line.
    void SetValues(const Values& values);
    int GetBoxPosition() const { return m_boxY; }
    const Values& GetValues() const { return m_values; }
    // Marker position of value k on the chart, before the drawing scale.
    static double GetMarkerPosition(int k, float value);

public slots:
    void PrintHarmonyBox();
    void paintRequestedPrintView(QPrinter* printer);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void PlaceBox();

    QImage m_chart;
    QImage m_box;
    bool m_dragging = false;
    QPoint m_lastPosition;
    int m_boxY = 500;
    Values m_values;
    float m_scaleX = 0.85f;
    float m_scaleY = 0.85f;
};

} // namespace Zelk::Components
