#pragma once

#include <QWizard>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QImage;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace Zelk::Cephalometry {
class Cephalometry;
struct CephalometryFunction;
struct CephalometryPoint;
}

namespace Zelk::Components {

class CephalometryHelpPicture;
class ColorPickWidget;
class GroupButton;

// The editor of a cephalometric analysis definition: its name, points, lines, measures and the
// places of its points on a help picture, page by page; written as an XML definition file when
// accepted. It owns the analysis it edits. Every record's ID stays equal to its position in its
// list, so references keep naming the same records through removals and moves.
class CephalometryWizard : public QWizard {
    Q_OBJECT
public:
    enum Page { NamePage, PointsPage, LinesPage, FunctionsPage, HelpPicturesPage };

    struct PointsWidgets {
        QLineEdit* name = nullptr;
        QLineEdit* symbol = nullptr;
        QLineEdit* description = nullptr;
        ColorPickWidget* colour = nullptr;
        QCheckBox* project = nullptr;
        QCheckBox* mid = nullptr;
        QCheckBox* cross = nullptr;
        QCheckBox* rotate = nullptr;
        GroupButton* kinds = nullptr;
        QComboBox* firstPoint = nullptr;
        QComboBox* secondPoint = nullptr;
        QComboBox* firstLine = nullptr;
        QComboBox* secondLine = nullptr;
        QComboBox* centre = nullptr;
        QComboBox* rotated = nullptr;
        QSpinBox* angle = nullptr;
        QCheckBox* hide = nullptr;
        QPushButton* add = nullptr;
        QPushButton* save = nullptr;
        QListWidget* list = nullptr;
        QPushButton* remove = nullptr;
        QPushButton* up = nullptr;
        QPushButton* down = nullptr;
    };
    struct LinesWidgets {
        QLineEdit* name = nullptr;
        QLineEdit* symbol = nullptr;
        ColorPickWidget* colour = nullptr;
        QComboBox* firstPoint = nullptr;
        QComboBox* secondPoint = nullptr;
        QCheckBox* perpendicularFirst = nullptr;
        QCheckBox* perpendicularSecond = nullptr;
        QCheckBox* parallelX = nullptr;
        QCheckBox* parallelY = nullptr;
        QCheckBox* endFirst = nullptr;
        QCheckBox* endSecond = nullptr;
        QCheckBox* hide = nullptr;
        QPushButton* add = nullptr;
        QPushButton* save = nullptr;
        QListWidget* list = nullptr;
        QPushButton* remove = nullptr;
    };
    struct FunctionsWidgets {
        QComboBox* type = nullptr;
        QLineEdit* name = nullptr;
        QLabel* symbolLabel = nullptr;
        QLineEdit* symbol = nullptr;
        QLabel* argumentLabels[4] = {};
        QComboBox* arguments[4] = {};
        QLabel* valueLabel = nullptr;
        QDoubleSpinBox* value = nullptr;
        QLabel* deviationLabel = nullptr;
        QDoubleSpinBox* deviation = nullptr;
        QCheckBox* rightAngle = nullptr;
        QPushButton* add = nullptr;
        QPushButton* save = nullptr;
        QListWidget* list = nullptr;
        QPushButton* remove = nullptr;
        QPushButton* up = nullptr;
        QPushButton* down = nullptr;
    };
    struct HelpWidgets {
        QPushButton* showAll = nullptr;
        QPushButton* addPicture = nullptr;
        QComboBox* pictures = nullptr;
        QListWidget* points = nullptr;
        QScrollArea* scroll = nullptr;
        CephalometryHelpPicture* picture = nullptr;
        QPushButton* previous = nullptr;
        QPushButton* next = nullptr;
    };

    CephalometryWizard(const QString& title, QWidget* parent);
    ~CephalometryWizard() override;

    // Reads a definition file into the edited analysis and fills the name and the three lists.
    void LoadDefinition(const std::wstring& path);
    // Asks for the file and writes the definition; the file written, or the empty text when nothing
    // was written (a failure is reported, a cancelled dialog is not).
    QString SaveDefinition();
    // The definition as it would be written to path; false, reported, when it cannot be.
    bool SaveDefinitionTo(const QString& path);
    // Window title and button states of the current page.
    void UpdatePageState();

    Cephalometry::Cephalometry& GetAnalysis() { return *m_analysis; }
    QLineEdit* GetNameEdit() const { return m_nameEdit; }
    const PointsWidgets& GetPointsWidgets() const { return m_points; }
    const LinesWidgets& GetLinesWidgets() const { return m_lines; }
    const FunctionsWidgets& GetFunctionsWidgets() const { return m_functions; }
    const HelpWidgets& GetHelpWidgets() const { return m_help; }
    int GetPlacingPoint() const { return m_placingPoint; }

    // Next's and Finish's work on the page being left; always lets the wizard go on.
    bool validateCurrentPage() override;

public slots:
    void OnNext();
    void OnBack();
    void OnFinish();
    void HelpPictureChangedSlot(int nState);
    void SelectFinalOnClick(int nIndex);
    void FinalShowAllPointsClicked();
    void NextPointButtonClicked();
    void PrevPointButtonClicked();
    void AddHelpPictureButtonClicked();

    // Points page (CephalometryWizardPoints.cpp).
    void AddPointClickedSlot();
    void SavePointClickedSlot();
    void SelectPointOnClick(int nIndex);
    void RemovePointClickedSlot();
    void MovePointUpClickedSlot();
    void MovePointDownClickedSlot();
    void DoThrowChangedSlot(int nState);
    void MidPointChangedSlot(int nState);
    void CrosLineChangedSlot(int nState);
    void DoRotateChangedSlot(int nState);
    void ButtonChanged(QAbstractButton* button);

    // Lines page (CephalometryWizardLines.cpp).
    void AddLineClickedSlot();
    void SaveLineClickedSlot();
    void RemoveLineClickedSlot();
    void SelectLineOnClick(int nIndex);
    void PararelToFirstChangedSlot(int nState);
    void PararelToSecondChangedSlot(int nState);

    // Functions page (CephalometryWizardFunctions.cpp).
    void FillFunctionTypes();
    void FunctionIDChangedSlot(int nState);
    void AddFunctionClickedSlot();
    void SaveFunctionClickedSlot();
    void RemoveFunctionClickedSlot();
    void SelectFunctionOnClick(int nIndex);
    void MoveFunctionUpClickedSlot();
    void MoveFunctionDownClickedSlot();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    void CreateNamePage();
    void CreatePointsPage();
    void CreateLinesPage();
    void CreateFunctionsPage();
    void CreateHelpPicturesPage();
    // A critical box with one Ok button; the analysis stays as it was.
    void Refuse(const QString& title, const QString& text);

    // Points page helpers (CephalometryWizardPoints.cpp).
    struct PointInput;
    bool ReadPointInput(PointInput& input, bool replaceBlanks, int editedRow);
    void FillPointKindBox(QComboBox* box, const QString& prompt, bool lines);
    void ShowPointKindWidgets(int kind);
    void LoadPointIntoEditor(const Cephalometry::CephalometryPoint& point);
    void ResetPointEditor();
    void SetPointEditing(bool editing);
    void MovePoint(int step);
    void FillPointsPageLineBox();

    // Lines page helpers (CephalometryWizardLines.cpp).
    void FillLinePointBoxes();
    void ResetLineEditor();
    void SetLineEditing(bool editing);
    int GetLineKind() const;
    // False, the refusal shown, while the line's points, name or symbol do not make a line.
    bool CheckLineInput(int first, int second, const QString& name, const QString& symbol);

    // Functions page helpers (CephalometryWizardFunctions.cpp).
    struct FunctionInput;
    bool ReadFunctionInput(FunctionInput& input, int editedRow);
    void ResetFunctionsPage();
    void ResetFunctionEditor(bool clearRow);
    void SetFunctionEditing(bool editing);
    void SetFunctionType(int task);
    void LoadFunctionIntoEditor(const Cephalometry::CephalometryFunction& function);
    void MoveFunction(int step);

    // Help pictures page helpers.
    void FillHelpPictures();
    int PlainPointIndex(int row) const;
    void StorePlacingPoint();
    void ShowPointOnPicture(int index);
    QImage* CurrentHelpImage() const;
    void SetPageComplete(int page);

    std::unique_ptr<Cephalometry::Cephalometry> m_analysis;
    std::vector<std::unique_ptr<QImage>> m_helpImages;
    bool m_fillingHelpPictures = false;
    int m_nextPointId = 0;
    int m_placingPoint = 0;
    QLineEdit* m_nameEdit = nullptr;
    PointsWidgets m_points;
    LinesWidgets m_lines;
    FunctionsWidgets m_functions;
    HelpWidgets m_help;
};

} // namespace Zelk::Components
