#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <QSize>

#include <vector>

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QTextEdit;

namespace Zelk::Brackets {
class ToothBracket;
}
namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}

namespace Zelk::Components {

class BracketPositionHelper;
class ComboBox;
class DoubleSpinBox;
class GroupBox;
class MeasurementEdit;
class ToothChart;
class ToothChartColumn;
class ToothEdit;

// The right-panel tab "IPA" (type id 3): a bracket from a bracket library on every tooth of the
// current model. The user picks a tooth in the chart, chooses the bracket's library, number and
// torque, edits its placement, accepts it, applies one library to many teeth, keeps the positions
// in a file and has the model sent to the server. Every command asks the study for its current
// scene when it runs and changes the model only through scene and bracket operations; the tab
// keeps no model values and is refreshed from the scene by SetStudy.
class BracketsTabWidget : public TabVisibility {
    Q_OBJECT
public:
    BracketsTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~BracketsTabWidget() override;

    // Stores the study (null detaches) and rewrites every control from its current scene.
    void SetStudy(Studies::Study* study) override;
    void UpdateComponents(Studies::Study* study);
    QSize sizeHint() const override { return QSize(150, 0); }
    QSize minimumSizeHint() const override { return TabVisibility::minimumSizeHint().expandedTo(QSize(150, 100)); }
    ToothChart* GetToothChart() const { return m_chart; }
    // The main window's closing hides the floating position window.
    void HidePositionHelper();

    // The position in the library list of the library number; 0 when it is not there.
    int LibraryComboIndexOf(int libraryNr) const;
    // The last entry of the bracket list not greater than the number (0 below the second entry and
    // for an empty list).
    int BracketComboIndexOf(int bracketNr) const;
    static QString ToothIndexToCode(int toothIndex);

    // Enables "Send model to server!" when some counted bracket is accepted; false without a scene.
    bool UpdateSendModelButton();
    // The stricter rule: every counted bracket accepted.
    bool UpdateSendModelButtonAllAccepted();
    bool HasUsedUpperBrackets() const;
    bool HasUsedLowerBrackets() const;
    bool AreUpperBracketsAccepted() const;
    bool AreLowerBracketsAccepted() const;

    BracketPositionHelper* GetPositionHelper() const { return m_positionHelper; }
    GroupBox* GetBracketGroup() const { return m_bracketGroup; }
    GroupBox* GetApplyGroup() const { return m_applyGroup; }
    GroupBox* GetGeneralGroup() const { return m_generalGroup; }
    ComboBox* GetTypeCombo() const { return m_typeCombo; }
    ComboBox* GetBracketCombo() const { return m_bracketCombo; }
    ComboBox* GetTorqueCombo() const { return m_torqueCombo; }
    ComboBox* GetSetCombo() const { return m_setCombo; }
    DoubleSpinBox* GetDistanceToEdgeEdit() const { return m_distanceToEdgeEdit; }
    DoubleSpinBox* GetAngulationEdit() const { return m_angulationEdit; }
    DoubleSpinBox* GetDistanceToPreviousEdit() const { return m_distanceToPreviousEdit; }
    DoubleSpinBox* GetSlotPlayEdit() const { return m_slotPlayEdit; }
    QCheckBox* GetUseBracketCheck() const { return m_useBracketCheck; }
    QTextEdit* GetCatalogText() const { return m_catalogText; }
    QCheckBox* GetShowOnWireCheck() const { return m_showOnWireCheck; }
    QCheckBox* GetShowStrippingCheck() const { return m_showStrippingCheck; }
    QCheckBox* GetAutoRotateCheck() const { return m_autoRotateCheck; }
    QCheckBox* GetXAxisCheck() const { return m_xAxisCheck; }
    QCheckBox* GetYAxisCheck() const { return m_yAxisCheck; }
    QCheckBox* GetZAxisCheck() const { return m_zAxisCheck; }
    // The push button with that English text as its object name ("Accept", "Send model to server!" ...).
    QPushButton* GetButton(const char* name) const;
    const std::vector<unsigned>& GetLibraryIds() const { return m_libraryIds; }
    const std::vector<int>& GetBracketNumbers() const { return m_bracketNumbers; }
    // The printed list of the used brackets: the heading, then one line per tooth index.
    QString UsedBracketListText();
    // The dump of every library's brackets and torques with their catalogue texts.
    static QString CatalogueText();

signals:
    void SendModelOnServer();

public slots:
    void EditFocusInSlot(Zelk::Components::MeasurementEdit* pEdit);
    void visibilityChangedSlot(bool visible) override;
    void UseBracketChangedSlot(int nState);
    void UseBracketSetChangedSlot(int nState);
    void UseBracketNrChangedSlot(int nState);
    void UseBracketTorkChangedSlot(int nState);
    void OnSelectedSetChangedSlot();
    void XAxisChangedSlot(int nState);
    void YAxisChangedSlot(int nState);
    void ZAxisChangedSlot(int nState);
    void AutoRotateModelChangedSlot(int nState);
    void DistanseEditChangedSlot(double fValue);
    void Param2EditValueChangedSlot(double fValue);
    void Param3EditValueChangedSlot(double fValue);
    void AngulationEditValueChangedSlot(double fValue);
    void DistanseToPreviousEditValueChangedSlot(double fValue);
    void SlotPlayEditValueChangedSlot(double fValue);
    void AcceptBracketButtonClickedSlot();
    void ResetBracketButtonClickedSlot();
    void GenerateXMLClickedSlot();
    void GeneratePDFClickedSlot() { }
    void GenerateJigsClickedSlot() { }
    void ApplyBracketSetChangedSlot(int nState);
    void ShowBracketOnWireChangedSlot(int nState);
    void ShowStrippingForAllTeethSlot(int nState);
    void AttentionClickedSlot();
    void AfterPositionModeClickedSlot();
    void MoveInClickedSlot();
    void MoveOutClickedSlot();
    void PutOnWireCheckCollisionsClickedSlot();
    void PutOnWireCheckCollisionsResetPositionClickedSlot();
    // No control reaches these four; the position window's moves go through the three below.
    void MoveLeftClickedSlot() { }
    void MoveRightClickedSlot() { }
    void MoveUpClickedSlot() { }
    void MoveDownClickedSlot() { }
    void UsedBracketListClickedSlot();
    void OnSendModelOnServerPushButtonClicked();
    void paintList(QPrinter* pPrinter);
    void DoToothMeasurement();
    void PrepareJuxtaposition();
    void EditFocusInSlot(Zelk::Components::ToothEdit* pEdit);
    void AcceptAllClickedSlot();
    void AcceptUpperClickedSlot();
    void AcceptLowerClickedSlot();
    void BracketRotate(float value);
    void BracketMoveUpDown(float value);
    // A box when the current bracket was left unseated because its crown's cut runs out before the
    // distance to the edge asked (mm).
    void WarnIfBeyondCut(float distance);
    void BracketMoveLeftRight(float value);
    void CopyPoistionFrom();
    void PutOffBrackets();
    void SaveBracketsPositionToXML();
    void LoadBracketsPositionFromXML();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The chart and the groups under it.
    ToothChartColumn* m_column = nullptr;
    ToothChart* m_chart = nullptr;
    // A push button with the English text as its object name, clicking the slot.
    QPushButton* MakeButton(QWidget* parent, const char* name, void (BracketsTabWidget::*slot)());
    void BuildBracketGroup();
    void BuildApplyGroup();
    void BuildGeneralGroup();
    void FillLibraries();
    void RetranslateUi();
    void FillBracketCombo();
    void FillTorqueCombo();
    void DisableAll();
    void UpdateJawButtons();
    // "Point alignment mode" or "Turn off alignment mode", as the current model's mode is.
    void UpdateAlignmentModeButton();
    // The study's current scene, or null.
    Geometry::Geometry* Scene() const;
    // The scene's current tooth's bracket record and tooth object (its jaw's when it has none).
    Brackets::ToothBracket* CurrentBracket() const;
    Geometry::GeometryObject* CurrentToothObject() const;
    int CurrentTooth() const;
    // Exists, has all reference points, is used and has a library above 0.
    static bool IsCounted(const Brackets::ToothBracket* bracket);
    bool AreAccepted(int first, int last) const;
    bool HasCounted(int first, int last) const;
    void AcceptJaw(int first, int last, bool accepted);
    void ChooseTooth(int toothIndex);

    Studies::Study* m_pStudy = nullptr;
    BracketPositionHelper* m_positionHelper;
    std::vector<unsigned> m_libraryIds;
    std::vector<int> m_bracketNumbers;
    bool m_bUpdating = false;

    GroupBox* m_bracketGroup = nullptr;
    GroupBox* m_applyGroup = nullptr;
    GroupBox* m_generalGroup = nullptr;

    QLabel* m_distanceToEdgeLabel = nullptr;
    DoubleSpinBox* m_distanceToEdgeEdit = nullptr;
    QCheckBox* m_useBracketCheck = nullptr;
    QLabel* m_typeLabel = nullptr;
    ComboBox* m_typeCombo = nullptr;
    QLabel* m_bracketLabel = nullptr;
    ComboBox* m_bracketCombo = nullptr;
    QLabel* m_torqueLabel = nullptr;
    ComboBox* m_torqueCombo = nullptr;
    QLabel* m_angulationLabel = nullptr;
    DoubleSpinBox* m_angulationEdit = nullptr;
    QLabel* m_catalogLabel = nullptr;
    QTextEdit* m_catalogText = nullptr;
    QLabel* m_distanceToPreviousLabel = nullptr;
    DoubleSpinBox* m_distanceToPreviousEdit = nullptr;
    QLabel* m_slotPlayLabel = nullptr;
    DoubleSpinBox* m_slotPlayEdit = nullptr;
    QPushButton* m_acceptButton = nullptr;
    QPushButton* m_resetButton = nullptr;
    QPushButton* m_refineButton = nullptr;
    QPushButton* m_attentionButton = nullptr;
    QPushButton* m_moveOutButton = nullptr;
    QPushButton* m_moveInButton = nullptr;

    QLabel* m_setLabel = nullptr;
    ComboBox* m_setCombo = nullptr;
    QPushButton* m_applySetButton = nullptr;
    QPushButton* m_putOffBracketsButton = nullptr;
    QPushButton* m_acceptUpperButton = nullptr;
    QPushButton* m_acceptLowerButton = nullptr;
    QPushButton* m_saveXMLButton = nullptr;
    QPushButton* m_loadXMLButton = nullptr;

    QCheckBox* m_showOnWireCheck = nullptr;
    QCheckBox* m_showStrippingCheck = nullptr;
    QPushButton* m_checkCollisionsButton = nullptr;
    QPushButton* m_arrangeOnWireButton = nullptr;
    QPushButton* m_copyPositionButton = nullptr;
    QCheckBox* m_autoRotateCheck = nullptr;
    QCheckBox* m_xAxisCheck = nullptr;
    QCheckBox* m_yAxisCheck = nullptr;
    QCheckBox* m_zAxisCheck = nullptr;
    QPushButton* m_generateXMLButton = nullptr;
    QPushButton* m_alignmentModeButton = nullptr;
    QPushButton* m_usedBracketListButton = nullptr;
    QPushButton* m_sendModelButton = nullptr;
};

} // namespace Zelk::Components
