#pragma once

#include <QObject>

#include <memory>

class QAction;
class QComboBox;
class QToolBar;
class QToolButton;

namespace Zelk::Implants {
class GuidingLayer;
class Implant;
class ImplantDefinition;
class ImplantLayer;
}

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class ImplantsCreatorDialog;
class ImplantsLibraryDialog;
class ScrollBar;
class Slider;

// The implant properties tool bar: the selected implant's model, its abutment and its guiding
// sleeve, each value a picture on a tool button with its editor popping up from it. The tool bar
// and the controls belong to the window that holds the tool bar; this object owns none of them.
class ImplantPropertiesToolbar : public QObject {
    Q_OBJECT
public:
    enum Control {
        Brand, Type, Diameter, Length,
        AbutmentAngle, AbutmentRotation, GingivalLength, CrownLength,
        GuidingType, GuidingLength, CylinderDistance, InnerDiameter, GuidingRotation, HeightAboveImplant,
        ControlCount
    };

    ImplantPropertiesToolbar();
    ~ImplantPropertiesToolbar() override;

    // Makes the buttons and their editors as children of the tool bar, which must be set before;
    // does not place the buttons.
    void CreateControls();
    QToolButton* GetControl(Control control) const { return m_controls[control]; }
    // The editor popping up from a button: a Slider, a ScrollBar or the distances' combo box; null
    // for the model buttons and the guiding type.
    QWidget* GetEditor(Control control) const { return m_editors[control]; }
    ImplantsLibraryDialog* GetLibraryDialog() const { return m_libraryDialog; }
    ImplantsCreatorDialog* GetCreatorDialog() const { return m_creatorDialog; }

    // The owner calls it when the study, its scene or the selected implant changes.
    void SetStudy(Studies::Study* study);
    void UpdateFromImplant(Implants::Implant* implant);
    // No value on any button, the model buttons showing their names, and the tool bar disabled.
    void ClearControls();
    // The buttons' tips and names in the language now installed, after a change of language.
    void Retranslate();

    QToolBar* toolBar = nullptr;
    Studies::Study* study = nullptr;
    QAction* lockImplantsAction = nullptr;

public slots:
    // Toggles the movement lock of the current scene's selected implant, one undo step. The lock
    // action's icon shows the state from before the click until the controls are next filled.
    void LockSelectedImplantTriggered();
    // After the safety check, the models named "Model" and "Set-up" and a cylinder for every
    // implant's guiding sleeve go into the upload folder as STL files named after the workstation,
    // the time and the part. The set is written under passing names and moved into place at the
    // end, so a failure leaves none of it; the sleeves' cylinders stay in the study.
    void ExportGuidingTriggered();
    void WasteSelectedImplantTriggered();
    void SetLeadingAbutmentTriggered();
    void AlignAbutmentTriggered();

    // The library dialog in choose mode, narrowed by the filter (owned from here on; null lists all).
    void ChangeImplantProperty(Implants::ImplantDefinition* filter);
    void ChangeImplantBrand();
    void ChangeImplantType();
    void ChangeImplantDiameter();
    void ChangeImplantLength();
    void ImplantsLibraryDialogAccepted();
    void ImplantsCreatorDialogTriggered();

    void AbutmentPropertyClicked();
    void AbutmentAngleChanged(int newAngle);
    void AbutmentRotationChanged(int newAngle);
    void GingivalLengthChanged(int newLength);
    void CrownLengthChanged(int newLength);
    void GuidingTypeChanged(bool isDual);
    void GuidingCylinderDistanceChanged(int index);
    void GuidingInnerDiameterChanged(int newDiameter);
    void GuidingLengthChanged(int newLength);
    void GuidingRotationChanged(int newAngle);
    void GuidingHeightAboveImplantChanged(int newHeight);

private:
    Implants::Implant* SelectedImplant() const;
    // The selected implant's part of that type, null without one.
    Implants::ImplantLayer* SelectedLayer(unsigned layerType) const;
    // The same after recording the implant's definition as an undo step (the implant then holds a
    // fresh copy, so the part is looked up again).
    Implants::ImplantLayer* EditedLayer(unsigned layerType);
    void UpdateGuidingControls(Implants::GuidingLayer& guiding);
    // The brand or type, or the button's name when there is none.
    void ShowModel(Control control, const QString& text);
    void RenderValueIcon(Control control, const QString& text, const QString& picture);
    void RenderLengthIcon(const QString& text);
    void SetEditorValue(Control control, int value);
    void RepaintViews();
    // Settings are written once a drag ends, or at once for a change made otherwise.
    void SaveSettingsAfterGesture(Control control);

    QToolButton* m_controls[ControlCount] = {};
    QWidget* m_editors[ControlCount] = {};
    QComboBox* m_distances = nullptr;
    ImplantsLibraryDialog* m_libraryDialog = nullptr;
    ImplantsCreatorDialog* m_creatorDialog = nullptr;
    std::unique_ptr<Implants::ImplantDefinition> m_creatorDefinition;
    bool m_settingsPending = false;
};

} // namespace Zelk::Components
