#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <cstddef>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTextEdit;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Measurements {
class Analyse;
class PARIndexAnalyse;
struct Symetry;
}

namespace Zelk::Components {

class LabelWidget;
class MeasurementEdit;
class PARIndexBuccalOcclusionWidget;
class PARIndexCenterlineWidget;
class PARIndexOverbiteWidget;
class PARIndexOverjetWidget;
class PARIndexSegmentSumWidget;
class TipDialog;

// The right-panel tab of the analyses (type id 1): a chooser of the current scene's analyses, the
// page of the chosen one and, below it, the tooth-width grid, a dental chart of value fields from
// which the user starts (focus) and skips (double click) tooth measurements. Pointing at a page
// result paints the grid fields it is computed from. Everything shown is read from the scene on each
// refresh; the tab changes the scene only through its operations, each its own undo step.
class AnalisysTabWidget : public TabVisibility {
    Q_OBJECT
public:
    // The id of a page's result field, which names no tooth measurement.
    static constexpr int kNoToothMeasurement = 99999;
    static constexpr int kGridFieldCount = 115;

    AnalisysTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~AnalisysTabWidget() override;

    QSize sizeHint() const override;
    // The main window's refresh: every notification of changed components passes the study here.
    void SetStudy(Studies::Study* study) override;
    // Stores the study and redraws from its current scene; frameOnly restores the grid's looks
    // without the pages.
    void UpdateComponents(Studies::Study* study, bool frameOnly);
    void RetranslateUi();
    // While the main window reorders the tabs no tip is shown or hidden.
    void SetTabMoving(bool moving) { m_tabMoving = moving; }

    // PAR scores: a negative score is a missing component and adds nothing; it reads "-".
    static void AddScore(int& total, int score);
    static QString ScoreText(int score);

    QComboBox* GetAnalysisChooser() const { return m_chooser; }
    QStackedWidget* GetPageStack() const { return m_pages; }
    QPushButton* GetJuxtapositionButton() const { return m_juxtapositionButton; }
    QWidget* GetGrid() const { return m_grid; }
    QLabel* GetActiveMeasurementLabel() const { return m_activeLabel; }
    QWidget* GetBoltonPage() const { return m_boltonPage; }
    QWidget* GetAnterioPage() const { return m_anterioPage; }
    QWidget* GetKorkhausPage() const { return m_korkhausPage; }
    QWidget* GetPontPage() const { return m_pontPage; }
    QWidget* GetPopovithPage() const { return m_popovithPage; }
    QWidget* GetTonnPage() const { return m_tonnPage; }
    QWidget* GetTeethHeightsPage() const { return m_teethHeightsPage; }
    QWidget* GetPARIndexPage() const { return m_parIndexPage; }
    QWidget* GetLundstromPage() const { return m_lundstromPage; }
    QWidget* GetSymetryPage() const { return m_symetryPage; }
    QWidget* GetModellPage() const { return m_modellPage; }
    QWidget* GetRusianPage() const { return m_rusianPage; }
    const std::vector<MeasurementEdit*>& GetRusianFields() const { return m_rusianFields; }
    QTabWidget* GetSymetryTabs() const { return m_symetry.tabs; }
    QTableWidget* GetSymetryFreeTable() const { return m_symetry.free; }
    QTableWidget* GetSymetryTeethTable() const { return m_symetry.teeth; }
    // Rows 1 to 11 of the PAR page and 12 for the sum; the name label or the value label.
    LabelWidget* GetPARIndexLabel(int row, bool value) const;
    PARIndexSegmentSumWidget* GetPARIndexSegmentWindow() const { return m_parSegment; }
    PARIndexBuccalOcclusionWidget* GetPARIndexBuccalWindow() const { return m_parBuccal; }
    PARIndexCenterlineWidget* GetPARIndexCenterlineWindow() const { return m_parCenterline; }
    PARIndexOverjetWidget* GetPARIndexOverjetWindow() const { return m_parOverjet; }
    PARIndexOverbiteWidget* GetPARIndexOverbiteWindow() const { return m_parOverbite; }
    TipDialog* GetTipDialog() const { return m_tip; }
    // The grid field of the id, null when none carries it.
    MeasurementEdit* FindGridField(int id) const;
    const std::vector<MeasurementEdit*>& GetGridFields() const { return m_gridFields; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    void AnalysisIndexChangedSlot(int index);
    void MeasurementFocusInSlot(MeasurementEdit* field);
    void MeasurementDoubleClickSlot(MeasurementEdit* field);
    // The highlight look, magenta on the dark skin and orange on the others, until the next refresh.
    void SetBackgroundColor(MeasurementEdit* field);
    void SetBackgroundColorOfId(int id);
    void ClearAllMeasurementsEditsBackgroundColor();
    void HoverLeaveInSlot(MeasurementEdit* field);
    // Only while the ShowTips setting is on.
    void ShowTip(const QString& text, QWidget* anchor);
    // The analyses of every model of the study side by side in a PDF the user names; a report that
    // cannot be written is named in a message and leaves the file that was there.
    void CreateJuxtapositionClicked();
    // A click on row 1 to 11 of the PAR page: its window, loaded from the analysis, over the tab.
    void PARIndexRowClicked(int row);
    void PARIndexBuccalOcclusionApplySlot();
    void PARIndexCenterlineApplySlot();
    void PARIndexOverjetApplySlot();
    void PARIndexOverbiteApplySlot();
    // The symmetry page's switches; the first four do nothing while the page is being refreshed.
    void SymetryMaxillaMandibleClickedSlot(bool checked);
    void SymetryTabCurrentChangedSlot(int index);
    void SymetryShowAllStateChangedSlot(int state);
    void SymetryTableCurrentCellChangedSlot(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void SymetryNewAxisClickedSlot();
    void SymetryAxisFromGridClickedSlot();

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* CurrentScene() const;
    // The analyses of the study's model k (a copy); empty when it has no scene.
    static std::vector<Measurements::Analyse*> AnalysesOfModel(const Studies::Study& study, std::size_t k);
    // The current scene's symmetry record; null without a scene.
    Measurements::Symetry* CurrentSymetry() const;
    // The current scene's current analysis; null without a scene.
    Measurements::Analyse* CurrentAnalysis() const;
    // The same as one kind of analysis, null when another is current.
    template <class T>
    T* CurrentAnalysisAs() const
    {
        return dynamic_cast<T*>(CurrentAnalysis());
    }
    void CreateGrid();
    void RetranslateGrid();
    void FillChooser(const Geometry::Geometry& scene);
    void ShowPageOf(const Measurements::Analyse& analyse);
    // The colour of the active measurement's name for the skin in use.
    void UpdateActiveNameLook();
    // The number of the chart's fields the current analysis shows.
    int UpdateGridFields(Geometry::Geometry& scene);
    // A page with the common frame; its grid layout is returned.
    QWidget* AddPage(QGridLayout*& layout, const QMargins& margins, int spacing);
    // A read-only result field of a page; pointing at it paints the grid fields of the ids.
    MeasurementEdit* AddResultField(QWidget* page, const std::vector<int>& ids);
    void Highlight(MeasurementEdit* field, const std::vector<int>& ids);

    // Eight A4 pages at 600 dpi, one column per model; false with the reason when it is not written.
    bool WriteJuxtaposition(Studies::Study& study, const QString& path, QString& reason);

    void CreateBoltonPage();
    void RetranslateBoltonPage();
    void UpdateBoltonPage();
    void CreateAnterioPage();
    void RetranslateAnterioPage();
    void UpdateAnterioPage();
    void CreateKorkhausPage();
    void RetranslateKorkhausPage();
    void UpdateKorkhausPage();
    void CreatePontPage();
    void RetranslatePontPage();
    void UpdatePontPage();
    void CreatePopovithPage();
    void RetranslatePopovithPage();
    void UpdatePopovithPage();
    void CreateTonnPage();
    void RetranslateTonnPage();
    void UpdateTonnPage();
    void CreateLundstromPage();
    void RetranslateLundstromPage();
    void UpdateLundstromPage();
    void CreateSymetryPage();
    void RetranslateSymetryPage();
    void UpdateSymetryPage();
    void CreateModellPage();
    void RetranslateModellPage();
    void UpdateModellPage();
    void CreateRusianPage();
    void UpdateRusianPage();
    void CreateTeethHeightsPage();
    void UpdateTeethHeightsPage();
    void CreatePARIndexPage();
    void RetranslatePARIndexPage();
    void UpdatePARIndexPage();
    // The PAR analysis of the current scene when it is the current analysis; null otherwise.
    Measurements::PARIndexAnalyse* CurrentPARIndexAnalyse() const;
    // The page builder of the pages of labels and value fields.
    friend class ValuePageBuilder;

    bool m_tabMoving = false;
    // True while a refresh sets the chooser: its signals change nothing in the scene.
    bool m_updating = false;
    int m_valueFieldMaximumWidth = 45;

    QPushButton* m_juxtapositionButton = nullptr;
    QComboBox* m_chooser = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_grid = nullptr;
    QLabel* m_captionLabel = nullptr;
    QLabel* m_activeLabel = nullptr;
    std::vector<MeasurementEdit*> m_gridFields;
    TipDialog* m_tip = nullptr;

    // Pages by analysis kind; the kinds without a page of their own yet show an empty one.
    QWidget* m_popovithPage = nullptr;
    QWidget* m_anterioPage = nullptr;
    QWidget* m_tonnPage = nullptr;
    QWidget* m_lundstromPage = nullptr;
    QWidget* m_pontPage = nullptr;
    QWidget* m_teethHeightsPage = nullptr;
    QWidget* m_korkhausPage = nullptr;
    QWidget* m_boltonPage = nullptr;
    QWidget* m_symetryPage = nullptr;
    QWidget* m_parIndexPage = nullptr;
    QWidget* m_modellPage = nullptr;
    QWidget* m_rusianPage = nullptr;

    struct BoltonPage {
        std::vector<QLabel*> captions; // rows 0, 2, 4, 7, 9 and 11, three each
        std::vector<QLineEdit*> values; // rows 1, 3, 5, 8, 10 and 12, three each
        QTextEdit* verdict = nullptr;
    } m_bolton;

    struct AnterioPage {
        std::vector<QLabel*> labels;
        // Ratio; then per jaw space PC, I, CP, total; width PC, I, CP, total; leeway PC, I, CP,
        // total; build-up.
        std::vector<QLineEdit*> values;
    } m_anterio;

    // The pages of labels beside value fields; values in the order their Update writes them.
    struct ValuePage {
        std::vector<QLabel*> labels;
        std::vector<QLineEdit*> values;
    };
    ValuePage m_korkhaus;
    ValuePage m_pont;
    ValuePage m_popovith;
    ValuePage m_tonn;
    ValuePage m_lundstrom;
    ValuePage m_modell;
    // Ids 109 to 118; the grid's refresh treats them as its own fields.
    std::vector<MeasurementEdit*> m_rusianFields;
    QWidget* m_rusianPictureHolder = nullptr;

    struct SymetryPage {
        QRadioButton* maxilla = nullptr;
        QRadioButton* mandible = nullptr;
        QPushButton* newAxis = nullptr;
        QPushButton* axisFromGrid = nullptr;
        QCheckBox* showAll = nullptr;
        QTabWidget* tabs = nullptr;
        QTableWidget* free = nullptr;
        QTableWidget* teeth = nullptr;
        int freeTab = 0;
        int teethTab = 1;
    } m_symetry;
    // Rows 1 to 11 and the sum: name and value labels. The windows are recreated on a language change.
    std::vector<LabelWidget*> m_parNames;
    std::vector<LabelWidget*> m_parValues;
    PARIndexSegmentSumWidget* m_parSegment = nullptr;
    PARIndexBuccalOcclusionWidget* m_parBuccal = nullptr;
    PARIndexCenterlineWidget* m_parCenterline = nullptr;
    PARIndexOverjetWidget* m_parOverjet = nullptr;
    PARIndexOverbiteWidget* m_parOverbite = nullptr;
    // True while the buccal window edits the right side.
    bool m_parBuccalRight = true;
};

} // namespace Zelk::Components
