#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace Zelk::Implants {
class ImplantDefinition;
}

namespace Zelk::Components {

class ImplantsCreatorRenderAreaWidget;
class SpinBox;

// "Implant creator": edits one implant model in place, its names, its colour and the profiles of
// its body, abutment and insert. Save checks the entries and accepts; the opener decides what
// becomes of the definition, so openers hand over a copy when cancelling must change nothing.
class ImplantsCreatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImplantsCreatorDialog(QWidget* parent);

    // Not owned; must stay alive while the dialog shows it. Call before every showing.
    void SetDefinition(Implants::ImplantDefinition* definition);
    Implants::ImplantDefinition* GetDefinition() const { return m_definition; }

    // For tests.
    QLineEdit* GetProducerEdit() const { return m_producer; }
    QLineEdit* GetLineEdit() const { return m_line; }
    QLineEdit* GetNameEdit() const { return m_name; }
    QWidget* GetColorSwatch() const { return m_swatch; }
    QPushButton* GetPickColorButton() const { return m_pickColor; }
    QComboBox* GetLayerCombo() const { return m_layerCombo; }
    QCheckBox* GetShowAllLayersCheck() const { return m_showAllLayers; }
    SpinBox* GetSegmentsSpinBox() const { return m_segments; }
    QDoubleSpinBox* GetLayerOffsetSpinBox() const { return m_layerOffset; }
    ImplantsCreatorRenderAreaWidget* GetProfileEditor() const { return m_profile; }
    QPushButton* GetSaveButton() const { return m_save; }

public slots:
    void AddToLibraryClickSlot();
    void valueChangedClickSlot(int value);
    void ImplantLayerChangedSlot(int index);
    void LayerOffsetValueChangedSlot(double value);
    void BoneLevelOffsetValueChangedSlot(double value);
    void ShowAllLayersStateChangedSlot(int state);
    void PickColorPushButtonClickedSlot();

protected:
    // Enter and Return move on to the next control rather than closing the dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateLayerControls();
    void ShowColor(int red, int green, int blue);

    Implants::ImplantDefinition* m_definition = nullptr;
    QLineEdit* m_producer = nullptr;
    QLineEdit* m_line = nullptr;
    QLineEdit* m_name = nullptr;
    QWidget* m_swatch = nullptr;
    QPushButton* m_pickColor = nullptr;
    QComboBox* m_layerCombo = nullptr;
    QCheckBox* m_showAllLayers = nullptr;
    SpinBox* m_segments = nullptr;
    QDoubleSpinBox* m_layerOffset = nullptr;
    QDoubleSpinBox* m_boneLevelOffset = nullptr;
    ImplantsCreatorRenderAreaWidget* m_profile = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace Zelk::Components
