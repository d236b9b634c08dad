#pragma once

#include "zelk/applicationsettings/ApplicationSettings.h"

#include "zelk/geometry/GridParameters.h"

#include <QDialog>

#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QDoubleValidator;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace Zelk::Geometry {
class Grid;
}

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

class DoubleSpinBox;
class LineEditWithButtons;

// The program's preferences: the General, Colors, Paths, Grid, Pictures and Movement thresholds pages.
// The colour tables are edited in working copies that OK writes back; the grid controls also move the
// current scene's grid at once, and Cancel puts that grid back. OK stores what the pages show and writes
// the settings file; Cancel (or closing the window) puts every setting back as it was when the
// dialog opened, "Reset to defaults" included. The study is not owned and may be null.
class ApplicationSettingsDialog : public QDialog {
    Q_OBJECT
public:
    ApplicationSettingsDialog(QWidget* parent, Studies::Study* study);

    // Fills every control from the settings; reports no change and raises no restart notice.
    void LoadValues();
    // The working colour, thickness and plane-size tables become copies of the settings' tables.
    void CopyTables();

    Studies::Study* GetStudy() const { return m_study; }
    QTabWidget* GetTabs() const { return m_tabs; }
    QRadioButton* GetDecimalDotBox() const { return m_decimalDot; }
    QSpinBox* GetMaximumRedBox() const { return m_maximumRed; }
    QPushButton* GetOkButton() const { return m_ok; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    QPushButton* GetResetButton() const { return m_reset; }

public slots:
    void OkButtonClickedSlot();
    void CancelButtonClickedSlot();
    void ResetToDefaultClickedSlot();
    void GeneralCheckButtonsCheckState();
    void ExportToXmlCheckBoxClicked();
    void DoubleValueChangedSlot(double value);
    void SelectPathPushButtonClickedSlot();
    void ColorsListItemClickedSlot(int row);
    void PickColorPushButtonClickedSlot();
    void ThicknessComboBoxActivated(int index);
    void PlaneSizeComboBoxActivated(int index);
    void XYGridCheckBoxChangedSlot(int state);
    void YZGridCheckBoxChangedSlot(int state);
    void ZXGridCheckBoxChangedSlot(int state);
    void PositionXChangedSlot(double value);
    void PositionYChangedSlot(double value);
    void PositionZChangedSlot(double value);
    void RotationXChangedSlot(double value);
    void RotationYChangedSlot(double value);
    void RotationZChangedSlot(double value);
    // "Pick icon" of the five picture tags: the icon file is written at once.
    void AdditionalPictureTagSelectIcon1Clicked();
    void AdditionalPictureTagSelectIcon2Clicked();
    void AdditionalPictureTagSelectIcon3Clicked();
    void AdditionalPictureTagSelectIcon4Clicked();
    void AdditionalPictureTagSelectIcon5Clicked();
    // Cancel and the window's close button.
    void reject() override;

private:
    QWidget* BuildGeneralPage();
    QWidget* BuildPathsPage();
    QWidget* BuildColorsPage();
    QWidget* BuildGridPage();
    void LoadColorsAndGrid();
    void StoreColorsAndGrid();
    // The current scene's grid when the grid slots may act on it, after keeping its first state.
    Geometry::Grid* LiveGrid();
    void RestoreLiveGrid();
    QWidget* BuildPicturesPage();
    QWidget* BuildMovementThresholdsPage();
    void LoadPicturesAndThresholds();
    void StorePictureTags();
    void StoreThresholds();
    void PickTagIcon(int tag);
    void EnableCustomGizmos();

    struct CheckRow {
        QCheckBox* box;
        bool ApplicationSettings::GeneralValues::*member;
    };
    struct IntRow {
        QSpinBox* box;
        int ApplicationSettings::GeneralValues::*member;
    };
    struct FloatRow {
        QDoubleSpinBox* box;
        float ApplicationSettings::GeneralValues::*member;
    };

    struct ThresholdRow {
        LineEditWithButtons* field;
        float ApplicationSettings::MovementThresholds::*member;
    };
    struct TagRow {
        QCheckBox* use;
        QLineEdit* name;
        QLabel* icon;
    };

    Studies::Study* m_study;
    // The settings as the dialog found them, put back by Cancel.
    ApplicationSettings::ApplicationSettings::Preferences m_opened;
    std::wstring m_openedOpenPath;
    std::wstring m_openedUpdatePath;
    bool m_loading = false;
    bool m_restartNeeded = false;

    std::vector<CheckRow> m_checks;
    std::vector<IntRow> m_ints;
    std::vector<FloatRow> m_floats;
    std::vector<ThresholdRow> m_thresholds;
    std::vector<TagRow> m_tags;
    std::map<int, Math::Color> m_workColors;
    std::map<int, int> m_workThickness;
    std::map<int, int> m_workPlaneSize;
    std::vector<int> m_colorIndices;
    QListWidget* m_colorList = nullptr;
    QWidget* m_colorSwatch = nullptr;
    QPushButton* m_pickColor = nullptr;
    QComboBox* m_thickness = nullptr;
    QComboBox* m_planeSize = nullptr;
    QCheckBox* m_gridPlanes[3] = {};
    DoubleSpinBox* m_gridPosition[3] = {};
    DoubleSpinBox* m_gridRotation[3] = {};
    // The scene's grid before the first live change, put back by Cancel.
    Geometry::Grid* m_changedGrid = nullptr;
    Geometry::GridParameters m_gridBefore;
    QDoubleValidator* m_movementValidator = nullptr;
    QDoubleValidator* m_rotationValidator = nullptr;
    QTabWidget* m_tabs = nullptr;
    QRadioButton* m_decimalSystem = nullptr;
    QRadioButton* m_decimalDot = nullptr;
    QSpinBox* m_maximumRed = nullptr;
    QComboBox* m_toothNumbering = nullptr;
    QComboBox* m_forceUnit = nullptr;
    QCheckBox* m_exportToXml = nullptr;
    QCheckBox* m_exportOcclusion = nullptr;
    QCheckBox* m_customGizmos = nullptr;
    std::vector<DoubleSpinBox*> m_customGizmoSizes;
    DoubleSpinBox* m_rotationStep = nullptr;
    DoubleSpinBox* m_translationStep = nullptr;
    DoubleSpinBox* m_softTissue = nullptr;
    QCheckBox* m_useOpenPath = nullptr;
    QLineEdit* m_openPath = nullptr;
    QCheckBox* m_useUpdatePath = nullptr;
    QLineEdit* m_updatePath = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_reset = nullptr;
};

} // namespace Zelk::Components
