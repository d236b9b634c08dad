#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;

namespace Zelk::Implants {
class ImplantDefinition;
class ImplantLayer;
}

namespace Zelk::Components {

class DoubleSpinBox;

// The profile editor of the implant creator: one part of the implant (body, abutment or insert) as
// a stack of conical segments, with a diameter editor on every boundary, a height editor beside
// every segment and the abutment's top angle, and the side view of the parts on the right.
class ImplantsCreatorRenderAreaWidget : public QWidget {
    Q_OBJECT
public:
    explicit ImplantsCreatorRenderAreaWidget(QWidget* parent);

    // Not owned; the opener keeps it alive while it is shown.
    void SetDefinition(Implants::ImplantDefinition* definition);
    void SetCurrentLayer(int layerType);
    void SetShowAllLayers(bool show);
    void UpdateView();

    QSize sizeHint() const override { return QSize(400, 200); }
    QSize minimumSizeHint() const override { return QSize(100, 100); }

    // The editors, top boundary and top segment first; tests read them.
    const std::vector<DoubleSpinBox*>& GetDiameterEditors() const { return m_diameters; }
    const std::vector<DoubleSpinBox*>& GetHeightEditors() const { return m_heights; }
    DoubleSpinBox* GetAngleEditor() const { return m_angle; }
    QLineEdit* GetTotalHeightEdit() const { return m_totalHeight; }
    // Where the top boundary of the current part's first segment meets the axis in the drawing,
    // shifted by the top angle; (-1, -1) without a segment.
    QPoint GetFirstTopCentre() const;

    // Layout in pixels.
    static constexpr int kDiameterX = 10;
    static constexpr int kHeightX = 150;
    static constexpr int kAngleX = 240;
    static constexpr int kAxisX = 580;
    static constexpr int kScale = 20;
    static constexpr int kTopMargin = 40;
    static constexpr int kEditorHeight = 20;
    static constexpr int kEditorWidth = 60;

public slots:
    void valueChangedClickSlot(double value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Implants::ImplantLayer* CurrentLayer() const;
    // Moves every part down so that the highest one starts at the top margin.
    double Shift() const;
    void UpdateEditors();
    void AddSegmentEditors();
    void RemoveSegmentEditors();
    DoubleSpinBox* MakeEditor(double low, double high, bool fixedWidth);

    Implants::ImplantDefinition* m_definition = nullptr;
    int m_layerType = 0;
    bool m_showAllLayers = true;
    bool m_updating = false;
    std::vector<DoubleSpinBox*> m_diameters;
    std::vector<DoubleSpinBox*> m_heights;
    DoubleSpinBox* m_angle = nullptr;
    QLabel* m_angleLabel = nullptr;
    QLabel* m_totalLabel = nullptr;
    QLineEdit* m_totalHeight = nullptr;
};

} // namespace Zelk::Components
