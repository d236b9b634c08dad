#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <QSize>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace Zelk::Brackets {
class Motion;
}
namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class ComboBox;
class DoubleSpinBox;
class GroupBox;
class MeasurementEdit;
class ToothChart;
class ToothChartColumn;
class ToothEdit;

// The right-panel tab "MotionBar" (type id 24): the motion appliance on the four first molars, its
// library and length from the motion packs, its angulation, distance to the crown's edge, use and
// acceptance, and one library applied to all four molars at once. Every command asks the study
// for its current scene when it runs; the tab keeps no model value and is rewritten from the scene
// by UpdateComponents. The lists of libraries are made once, at construction.
class MotionTabWidget : public TabVisibility {
    Q_OBJECT
public:
    MotionTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~MotionTabWidget() override;

    // Stores the study (null detaches) and rewrites every control from its current scene.
    void UpdateComponents(Studies::Study* study);
    void SetStudy(Studies::Study* study) override;
    void RetranslateUi();
    QSize sizeHint() const override { return QSize(150, 0); }
    QSize minimumSizeHint() const override { return TabVisibility::minimumSizeHint().expandedTo(QSize(150, 100)); }
    ToothChart* GetToothChart() const { return m_chart; }

    // Whether any motion pack lies beside the program.
    static bool HasMotionSets();
    // The position of the library number in the library list; 0 when it is not there.
    int IndexOfLibrary(int library) const;
    const std::vector<int>& GetLibraries() const { return m_libraries; }
    // Lengths (mm) the current appliance's library offers: right upper, left upper, right lower,
    // left lower; filled by PrepareMotionsType.
    const std::vector<int>& GetLengths(bool right, bool upper) const;

    GroupBox* GetSettingsGroup() const { return m_settingsGroup; }
    GroupBox* GetApplyGroup() const { return m_applyGroup; }
    GroupBox* GetGeneralGroup() const { return m_generalGroup; }
    DoubleSpinBox* GetDistanceToEdgeEdit() const { return m_distanceToEdgeEdit; }
    QCheckBox* GetUseCheck() const { return m_useCheck; }
    ComboBox* GetSetCombo() const { return m_setCombo; }
    ComboBox* GetTypeCombo() const { return m_typeCombo; }
    DoubleSpinBox* GetAngulationEdit() const { return m_angulationEdit; }
    QTextEdit* GetCatalogText() const { return m_catalogText; }
    QPushButton* GetAcceptButton() const { return m_acceptButton; }
    QPushButton* GetResetButton() const { return m_resetButton; }
    ComboBox* GetLibraryCombo() const { return m_libraryCombo; }
    QPushButton* GetApplyButton() const { return m_applyButton; }
    QCheckBox* GetAutoRotateCheck() const { return m_autoRotateCheck; }
    QCheckBox* GetXAxisCheck() const { return m_xAxisCheck; }
    QCheckBox* GetYAxisCheck() const { return m_yAxisCheck; }
    QCheckBox* GetZAxisCheck() const { return m_zAxisCheck; }
    QPushButton* GetTestExportButton() const { return m_testExportButton; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    void PrepareMotionsType();
    void EditFocusInSlot(Zelk::Components::MeasurementEdit* pEdit);
    void EditFocusInSlot(Zelk::Components::ToothEdit* pEdit);
    void ApplyMotionSetChangedSlot(int index);
    // "11" to "48"; "none" for an index that names no tooth.
    QString GetToothName(int toothIndex) const;

    // The commands (MotionTabWidgetCommands.cpp).
    void DistanseFromEdgeEditChangedSlot(double fValue);
    void UseMotionChangedSlot(int state);
    void UseMotionSetChangedSlot(int index);
    void UseMotionTypeChangedSlot(int index);
    void AngulationEditValueChangedSlot(double fValue);
    void AcceptMotionButtonClickedSlot();
    void ResetMotionButtonClickedSlot();
    void XAxisChangedSlot(int state);
    void YAxisChangedSlot(int state);
    void ZAxisChangedSlot(int state);
    void AutoRotateModelChangedSlot(int state);
    void ApplySelectedSetClickedSlot();
    void ExportMotionButtonClickedSlot();
    void DistanseToPreviousEditValueChangedSlot(double fValue);
    void GenerateJigsClickedSlot() { }

protected:
    void changeEvent(QEvent* event) override;

private:
    // The chart and the groups under it.
    ToothChartColumn* m_column = nullptr;
    ToothChart* m_chart = nullptr;
    void BuildSettingsGroup();
    void BuildApplyGroup();
    void BuildGeneralGroup();
    void ListLibraries();
    void DisableAll();
    void ApplyNotation(const Geometry::Geometry* scene);
    Geometry::Geometry* Scene() const;
    int CurrentTooth() const;
    Brackets::Motion* CurrentMotion() const;
    void ChooseTooth(int toothIndex);
    // A box when the current appliance was left unplaced because its crown's cut never gets as far
    // from the edge as the distance asked (mm).
    void WarnIfNotPlaced(float distance);
    // Runs the motion library job and shows what the molars it could not fit say.
    void ApplyLibrary(Geometry::Geometry& scene, int library, bool upper, bool lower, bool defaults);

    Studies::Study* m_pStudy = nullptr;
    bool m_bUpdating = false;
    std::vector<int> m_libraries;
    std::array<std::vector<int>, 4> m_lengths;

    GroupBox* m_settingsGroup = nullptr;
    GroupBox* m_applyGroup = nullptr;
    GroupBox* m_generalGroup = nullptr;

    QLabel* m_distanceToEdgeLabel = nullptr;
    DoubleSpinBox* m_distanceToEdgeEdit = nullptr;
    QCheckBox* m_useCheck = nullptr;
    QLabel* m_setLabel = nullptr;
    ComboBox* m_setCombo = nullptr;
    QLabel* m_typeLabel = nullptr;
    ComboBox* m_typeCombo = nullptr;
    QLabel* m_angulationLabel = nullptr;
    DoubleSpinBox* m_angulationEdit = nullptr;
    QLabel* m_catalogLabel = nullptr;
    QTextEdit* m_catalogText = nullptr;
    QPushButton* m_acceptButton = nullptr;
    QPushButton* m_resetButton = nullptr;

    QLabel* m_applyLabel = nullptr;
    ComboBox* m_libraryCombo = nullptr;
    QPushButton* m_applyButton = nullptr;

    QCheckBox* m_autoRotateCheck = nullptr;
    QCheckBox* m_xAxisCheck = nullptr;
    QCheckBox* m_yAxisCheck = nullptr;
    QCheckBox* m_zAxisCheck = nullptr;
    QPushButton* m_testExportButton = nullptr;
};

} // namespace Zelk::Components
