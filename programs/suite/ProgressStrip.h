#pragma once

#include <QWidget>

namespace Suite {

// The conversion's progress strip: a dark red strip that a green bar fills from the left, in fifths.
class ProgressStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSteps = 5;

    explicit ProgressStrip(QWidget* parent = nullptr);

    // 0 to kSteps fifths; drawn at once, so the strip moves while the work runs.
    void SetFifths(int fifths);
    int Fifths() const { return m_fifths; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_fifths = 0;
};

} // namespace Suite
