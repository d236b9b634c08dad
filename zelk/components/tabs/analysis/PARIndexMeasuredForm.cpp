/*
 * Keeps a list of the scene's measurements of one kind in step with the scene and turns the chosen
 * one into a score. A derived form supplies the kind, the scoring and the section to show, and
 * builds the row of widgets through AddMeasurementRow. UpdateMeasurements then refills the list
 * and finds the choice again by the measurement itself, not by its place. Applying hides these
 * measurements and lets the page store its scores in the same history set.
 */
#include "zelk/components/tabs/analysis/PARIndexMeasuredForm.h"

#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Zelk::Components {

PARIndexMeasuredForm::PARIndexMeasuredForm(QWidget* parent, const QString& title, int width, int height)
    : PARIndexScoringForm(parent, title, width, height)
{
}

// Has to run in the derived constructor: the list, label and buttons are null before it, and the
// other methods use them untested.
void PARIndexMeasuredForm::AddMeasurementRow(
    QWidget* box, QGridLayout* grid, int labelRow, int listRow, const QString& makeText)
{
    m_scoreLabel = new QLabel(QStringLiteral("-"), box);
    grid->addWidget(m_scoreLabel, labelRow, 0);
    m_list = new QComboBox(box);
    m_list->setCurrentIndex(-1);
    grid->addWidget(m_list, listRow, 1);
    // metaObject() is virtual, so "Show" is looked up in the translation context of the derived
    // form.
    m_show = new QPushButton(QCoreApplication::translate(metaObject()->className(), "Show"), box);
    m_show->setEnabled(false);
    grid->addWidget(m_show, listRow, 2);
    m_make = new QPushButton(makeText, box);
    grid->addWidget(m_make, listRow, 3);
    // activated fires on the user's choice but not on clear() or setCurrentIndex(), so rebuilding
    // the list doesn't count as choosing.
    connect(m_list, qOverload<int>(&QComboBox::activated), this, &PARIndexMeasuredForm::FromMeasurementIndexChangedSlot);
    connect(m_show, &QPushButton::clicked, this, &PARIndexMeasuredForm::ShowClicked);
    connect(m_make, &QPushButton::clicked, this, &PARIndexMeasuredForm::MakeClicked);
}

void PARIndexMeasuredForm::ShowScore(int score)
{
    m_measuredScore = score;
    m_scoreLabel->setText(score < 0 ? QStringLiteral("-") : QString::number(score));
}

// Ending the following keeps the next rebuild from overwriting the loaded value. The choice in the
// list itself stays.
void PARIndexMeasuredForm::SetMeasuredScore(int value)
{
    m_following = false;
    ShowScore(value);
}

void PARIndexMeasuredForm::UpdateMeasurements(Geometry::Geometry* scene)
{
    m_scene = scene;
    m_list->clear();
    m_listed.clear();
    m_scores.clear();
    // Returns before the choice and the score are touched, so a measurement that still exists is
    // found again when its scene comes back.
    if (!scene) {
        m_show->setEnabled(false);
        return;
    }
    const std::shared_ptr<Measurements::Measurement> chosen = m_chosen.lock();
    int current = -1;
    for (const auto& measurement : Geometry::MeasurementsOf(scene)->GetMeasurements()) {
        if (!measurement || !IsOfKind(*measurement))
            continue;
        const int score = measurement->IsComplete()
            ? ScoreOf(Geometry::MeasurementsOf(scene)->GetMeasurementValue(*measurement))
            : -1;
        if (measurement == chosen)
            current = static_cast<int>(m_listed.size());
        // m_listed, m_scores and the list's items grow together, so one index serves all three.
        m_listed.push_back(measurement);
        m_scores.push_back(score);
        const QString scoreText = score < 0 ? QStringLiteral("-") : QString::number(score);
        m_list->addItem(QStringLiteral("%1 - ").arg(scoreText) + QString::fromStdWString(measurement->GetName()));
    }
    m_list->setCurrentIndex(current);
    // The chosen measurement's score follows its value; once it is gone no score is left behind.
    if (m_following)
        ShowScore(current < 0 ? -1 : m_scores[static_cast<std::size_t>(current)]);
    if (current < 0)
        m_chosen.reset();
    m_show->setEnabled(current >= 0);
}

void PARIndexMeasuredForm::FromMeasurementIndexChangedSlot(int index)
{
    if (index < 0 || index >= static_cast<int>(m_scores.size()))
        return;
    m_chosen = m_listed[static_cast<std::size_t>(index)];
    m_following = true;
    ShowScore(m_scores[static_cast<std::size_t>(index)]);
    CheckFromMeasurement();
    m_show->setEnabled(m_list->currentIndex() >= 0);
}

// Counts measurements of the form's kind alone. With an overjet and then two overbites in the
// scene, the second overbite has index 1 on the overbite form. Gives -1 without a scene or once
// the chosen measurement is gone.
int PARIndexMeasuredForm::CurrentSceneIndex() const
{
    // Counted among the scene's measurements of the kind as they are now.
    const std::shared_ptr<Measurements::Measurement> chosen = m_chosen.lock();
    if (!m_scene || !chosen)
        return -1;
    int n = 0;
    for (const auto& measurement : Geometry::MeasurementsOf(m_scene)->GetMeasurements()) {
        if (!measurement || !IsOfKind(*measurement))
            continue;
        if (measurement == chosen)
            return n;
        ++n;
    }
    return -1;
}

void PARIndexMeasuredForm::ShowClicked()
{
    const int n = CurrentSceneIndex();
    if (m_scene && n >= 0)
        ShowSection(*m_scene, n);
}

void PARIndexMeasuredForm::MakeClicked()
{
    if (!m_scene)
        return;
    if (MakeTool() == Geometry::PickTool::Overbite)
        Geometry::PickingOf(*m_scene).SetOverbiteMeasurementMode();
    else
        Geometry::PickingOf(*m_scene).SetOverjetMeasurementMode();
}

void PARIndexMeasuredForm::ApplyButtonClicked()
{
    auto set = std::make_unique<History::HistorySet>();
    if (m_scene) {
        {
            // The scope closes before the hidings below, so they are recorded in the set while the
            // restoring stays out of the history.
            const History::GestureScope unrecorded(History::kUnrecorded);
            Geometry::MeasuringOf(*m_scene).RestoreUncutObjects(nullptr);
        }
        // A copy: hiding refreshes the tabs, which rebuild the list.
        const Measurements::MeasurementScene::MeasurementList measurements
            = Geometry::MeasurementsOf(m_scene)->GetMeasurements();
        for (const auto& measurement : measurements)
            if (measurement && IsOfKind(*measurement))
                Geometry::GeometryMeasurements::SetVisible(*m_scene, measurement, false, set.get());
    }
    // The page reads the set through GetApplySet while the signal runs. The pointer is cleared
    // before release() hands the set to the history manager, so it isn't kept beyond the store.
    m_applySet = set.get();
    emit applyChanges();
    m_applySet = nullptr;
    History::HistoryManager::Instance().AddHistorySet(set.release());
    hide();
}

} // namespace Zelk::Components
