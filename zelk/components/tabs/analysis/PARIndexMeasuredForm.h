#pragma once

#include "zelk/components/tabs/analysis/PARIndexScoringForm.h"
#include "zelk/geometry/SceneModes.h"

#include <memory>
#include <vector>

class QComboBox;
class QLabel;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Measurements {
class Measurement;
}

namespace Zelk::Components {

// A scoring form that takes a score from one of the scene's overjet or overbite measurements: a
// list of them with the score each gives, "Show" for its section and "Make ..." for a new one.
// The form follows the chosen measurement itself, so a list rebuilt after a deletion never carries
// the old score onto another measurement; an unfinished measurement has no score.
class PARIndexMeasuredForm : public PARIndexScoringForm {
    Q_OBJECT
public:
    // Rebuilds the list from the scene's measurements of the form's kind; null empties it.
    void UpdateMeasurements(Geometry::Geometry* scene);
    int GetMeasuredScore() const { return m_measuredScore; }
    // A value loaded by the page; it stands until the user chooses in the list.
    void SetMeasuredScore(int value);

    QComboBox* GetMeasurementList() const { return m_list; }
    QLabel* GetMeasuredScoreLabel() const { return m_scoreLabel; }
    QPushButton* GetShowButton() const { return m_show; }
    QPushButton* GetMakeButton() const { return m_make; }
    // The undo step of the Apply under way, for the page to record its store into; null otherwise.
    History::HistorySet* GetApplySet() const { return m_applySet; }

public slots:
    void FromMeasurementIndexChangedSlot(int index);
    // The hidings of the measurements and the page's store are one undo step.
    void ApplyButtonClicked() override;

protected:
    PARIndexMeasuredForm(QWidget* parent, const QString& title, int width, int height);

    // Of the form's kind.
    virtual bool IsOfKind(const Measurements::Measurement& measurement) const = 0;
    virtual int ScoreOf(float value) const = 0;
    // The user chose a measurement: the form marks "From measurement".
    virtual void CheckFromMeasurement() = 0;
    virtual void ShowSection(Geometry::Geometry& scene, int n) = 0;
    // The measuring tool that "Make" turns on or off.
    virtual Geometry::PickTool MakeTool() const = 0;

    // The label, the list and the two buttons in a group box's grid.
    void AddMeasurementRow(QWidget* box, QGridLayout* grid, int labelRow, int listRow, const QString& makeText);

private:
    void ShowClicked();
    void MakeClicked();
    void ShowScore(int score);
    int CurrentSceneIndex() const;

    Geometry::Geometry* m_scene = nullptr;
    std::vector<std::weak_ptr<Measurements::Measurement>> m_listed;
    std::vector<int> m_scores;
    std::weak_ptr<Measurements::Measurement> m_chosen;
    // True once the user chose in the list: the measured score is then the chosen one's.
    bool m_following = false;
    int m_measuredScore = -1;
    History::HistorySet* m_applySet = nullptr;

    QLabel* m_scoreLabel = nullptr;
    QComboBox* m_list = nullptr;
    QPushButton* m_show = nullptr;
    QPushButton* m_make = nullptr;
};

} // namespace Zelk::Components
