#pragma once

#include "zelk/components/tabs/objects/ToothPalettes.h"

#include <QColor>
#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace Zelk::Components {

// The colour choice for a tooth: a swatch of a palette read from the palettes folder, or any colour
// of the standard colour dialog, and whether every tooth of the scene takes it.
class ToothColorPicker : public QDialog {
    Q_OBJECT
public:
    // A scale of 0 takes the screen's.
    ToothColorPicker(const QColor& initial, QWidget* parent, bool applyToAll = false, float scale = 0.0f);
    ~ToothColorPicker() override;

    // One modal run through the dialogs interface: on acceptance the box's state goes to *applyToAll
    // and the chosen colour is returned; otherwise the initial colour, with the flag left alone.
    static QColor GetColor(const QColor& initial, bool* applyToAll, QWidget* parent);

    // What the dialog returns on acceptance: the initial colour until a swatch or a custom colour
    // is chosen.
    QColor GetColor() const { return m_current; }
    QColor GetSelectedColor() const { return m_current; }
    bool IsApplyToAllTeeth() const;

    void LoadPalettes();
    void UpdateColors(int unused = 0);

    const std::vector<ToothPalette>& GetPalettes() const { return m_palettes; }
    QComboBox* GetPaletteBox() const { return m_paletteBox; }
    QCheckBox* GetApplyToAllCheckBox() const { return m_applyToAll; }
    QPushButton* GetCustomColorButton() const { return m_customColor; }
    QScrollArea* GetScrollArea() const { return m_scroll; }
    QGridLayout* GetGrid() const { return m_grid; }
    const std::vector<QToolButton*>& GetSwatches() const { return m_swatches; }
    int GetSwatchSize() const;
    int GetSwatchSpacing() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetTexts();
    void SwatchClicked(int index, QToolButton* button);
    void CustomColorClicked();

    std::vector<ToothPalette> m_palettes;
    QColor m_current;
    QColor m_initial;
    float m_scale;
    QLabel* m_paletteLabel;
    QComboBox* m_paletteBox;
    QPushButton* m_customColor;
    QScrollArea* m_scroll;
    QGridLayout* m_grid = nullptr;
    QWidget* m_gridHost = nullptr;
    std::vector<QToolButton*> m_swatches;
    QCheckBox* m_applyToAll;
    QDialogButtonBox* m_buttons;
};

} // namespace Zelk::Components
