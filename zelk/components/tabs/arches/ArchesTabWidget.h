#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <array>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class QToolBox;

namespace Zelk::Arches {
class Arch;
}
namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class DoubleSpinBox;
class GroupBox;

// The right-panel tab of the two dental arches (type id 2): per jaw the wire form, the clipping,
// scale, position and turn of the arch, its Bolton display and its length and widths; above the
// jaw pages the brackets and arch display switches and the two arch-positioning buttons. Every
// edit goes to the current scene's arch at once and is filled back at the next refresh; the tab
// keeps no model value of its own.
class ArchesTabWidget : public TabVisibility {
    Q_OBJECT
public:
    ArchesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // Stores the study and fills the controls from its current scene; null detaches the tab and
    // leaves the controls as they are.
    void SetStudy(Studies::Study* study) override;
    void UpdateComponents(Studies::Study* study) { SetStudy(study); }
    void RetranslateUi();
    QSize sizeHint() const override { return QSize(150, 0); }

    // The controls of one jaw's page.
    struct JawPage {
        QWidget* page = nullptr;
        QGroupBox* typeGroup = nullptr;
        QComboBox* wireForm = nullptr;
        QCheckBox* lock = nullptr;
        QGroupBox* clippingGroup = nullptr;
        QFormLayout* clippingForm = nullptr;
        DoubleSpinBox* beginClipping = nullptr;
        DoubleSpinBox* endClipping = nullptr;
        QGroupBox* scaleGroup = nullptr;
        QFormLayout* scaleForm = nullptr;
        std::array<DoubleSpinBox*, 2> scale {}; // "x", "z"
        QGroupBox* positionGroup = nullptr;
        QFormLayout* positionForm = nullptr;
        std::array<DoubleSpinBox*, 3> position {};
        QGroupBox* rotationGroup = nullptr;
        QFormLayout* rotationForm = nullptr;
        std::array<DoubleSpinBox*, 3> rotation {};
        GroupBox* lengthGroup = nullptr;
        std::array<QLabel*, 4> lengthLabels {};
        std::array<QLabel*, 4> unitLabels {};
        QLineEdit* length = nullptr;
        QLineEdit* fromMeasurements = nullptr;
        QLineEdit* width33 = nullptr;
        QLineEdit* width66 = nullptr;
        QCheckBox* width33Line = nullptr;
        QCheckBox* width66Line = nullptr;
        QGroupBox* boltonGroup = nullptr;
        QCheckBox* showBolton = nullptr;
        QLabel* middleOffsetLabel = nullptr;
        DoubleSpinBox* middleOffset = nullptr;
        std::array<QRadioButton*, 3> boltonMode {}; // numbers, measurements, nothing
    };
    const JawPage& GetPage(bool upper) const { return upper ? m_maxilla : m_mandible; }
    QCheckBox* GetShowBracketsBox() const { return m_showBrackets; }
    QCheckBox* GetShowBracketsOnWireBox() const { return m_showBracketsOnWire; }
    QCheckBox* GetShowArchesGlobalBox() const { return m_showArchesGlobal; }
    QPushButton* GetPositionButton(bool upper) const { return upper ? m_positionMaxilla : m_positionMandible; }
    QToolBox* GetToolBox() const { return m_toolBox; }

public slots:
    void visibilityChangedSlot(bool visible) override;

    void SetShowBrackets(int nState);
    void SetShowBracketsOnWire(int nState);
    void SetShowArchesGlobal(int nState);
    void PositionMaxillaArchClicked();
    void PositionMandibleArchClicked();
    void ArchesIndexChangedSlot(int nIndex);
    // Needs a study only: the clipping of both arches from the brackets beside their ends.
    void CalculateBeginEndShapeClicked();
    // The usable length of each arch into the clinical card of the study's first model.
    void CopyToRusianMeasureClicked();

    void MaxillaArchIndexChangedSlot(int nIndex);
    void MandibleArchIndexChangedSlot(int nIndex);
    void MaxillaArchLockChangedSlot(int nState);
    void MandibleArchLockChangedSlot(int nState);
    void MaxillaBeginClipingChangedSlot(double fValue);
    void MandibleBeginClipingChangedSlot(double fValue);
    void MaxillaEndClipingChangedSlot(double fValue);
    void MandibleEndClipingChangedSlot(double fValue);
    void MaxillaScaleXChangedSlot(double fValue);
    void MandibleScaleXChangedSlot(double fValue);
    void MaxillaScaleZChangedSlot(double fValue);
    void MandibleScaleZChangedSlot(double fValue);
    void MaxillaPositionXChangedSlot(double fValue);
    void MandiblePositionXChangedSlot(double fValue);
    void MaxillaPositionYChangedSlot(double fValue);
    void MandiblePositionYChangedSlot(double fValue);
    void MaxillaPositionZChangedSlot(double fValue);
    void MandiblePositionZChangedSlot(double fValue);
    void MaxillaRotationXChangedSlot(double fValue);
    void MandibleRotationXChangedSlot(double fValue);
    void MaxillaRotationYChangedSlot(double fValue);
    void MandibleRotationYChangedSlot(double fValue);
    void MaxillaRotationZChangedSlot(double fValue);
    void MandibleRotationZChangedSlot(double fValue);
    void MaxillaShowBoltonChangedSlot(int nState);
    void MandibleShowBoltonChangedSlot(int nState);
    void MaxillaMiddlePointOffsetChangedSlot(double fValue);
    void MandibleMiddlePointOffsetChangedSlot(double fValue);
    void MaxillaBoltonNumbersClickedSlot(bool bChecked);
    void MandibleBoltonNumbersClickedSlot(bool bChecked);
    void MaxillaBoltonMeasurementsClickedSlot(bool bChecked);
    void MandibleBoltonMeasurementsClickedSlot(bool bChecked);
    void MaxillaBoltonNothingClickedSlot(bool bChecked);
    void MandibleBoltonNothingClickedSlot(bool bChecked);
    void MaxillaArch33WidthCB_Changed(int nState);
    void MandibleArch33WidthCB_Changed(int nState);
    void MaxillaArch66WidthCB_Changed(int nState);
    void MandibleArch66WidthCB_Changed(int nState);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Value { Position, Rotation, Scale };
    // Side by side while both texts fit the tab's width, else one above the other.
    void PlacePositionButtons();
    void BuildPage(JawPage& page, const char* slotPrefix);
    // The current scene, or null while refreshing or without a study or scene.
    Geometry::Geometry* EditedScene() const;
    // The jaw's arch of the current scene, null as EditedScene or without that arch.
    Arches::Arch* EditedArch(bool upper) const;
    void ChooseWireForm(bool upper, int index);
    void ChangeValue(bool upper, Value value, int axis, double number);
    void SetBoltonMode(bool upper, int mode, bool checked);
    void SetWidthLine(int line, int state);
    void PositionArch(bool upper);
    void FillPage(JawPage& page, Geometry::Geometry& scene, bool upper);
    void FillWireForms(JawPage& page, const Arches::Arch& arch);
    void FillWidths(Geometry::Geometry& scene);

    bool m_refreshing = false;
    QCheckBox* m_showBrackets = nullptr;
    QCheckBox* m_showBracketsOnWire = nullptr;
    QCheckBox* m_showArchesGlobal = nullptr;
    QPushButton* m_positionMaxilla = nullptr;
    QPushButton* m_positionMandible = nullptr;
    QBoxLayout* m_positionButtons = nullptr;
    QToolBox* m_toolBox = nullptr;
    JawPage m_maxilla;
    JawPage m_mandible;
};

} // namespace Zelk::Components
