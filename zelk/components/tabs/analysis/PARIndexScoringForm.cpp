/*
 * Builds the common frame of the scoring windows and translates between scores and checked radio
 * buttons. A derived constructor adds its group boxes and score rows first and calls FinishLayout
 * last, because that call appends the button row below the boxes. Button ids equal the scores, so
 * Value and Load need no table between them. Cancel only hides the form: the clicked buttons stay
 * as they are until the next Load.
 */
#include "zelk/components/tabs/analysis/PARIndexScoringForm.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zelk::Components {

PARIndexScoringForm::PARIndexScoringForm(QWidget* parent, const QString& title, int width, int height)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    setFixedSize(width, height);
    m_layout = new QVBoxLayout(this);
}

int PARIndexScoringForm::Value(const QButtonGroup* group) { return group->checkedId(); }

void PARIndexScoringForm::Load(QButtonGroup* group, int value)
{
    // An exclusive group never lets its last checked button go.
    group->setExclusive(false);
    // With exclusivity off, each button takes its own state, so -1 leaves a group made by
    // AddScores wholly unchecked.
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == value);
    group->setExclusive(true);
}

QGroupBox* PARIndexScoringForm::AddGroupBox(const QString& title, QGridLayout*& grid)
{
    auto* box = new QGroupBox(title, this);
    grid = new QGridLayout(box);
    grid->setColumnStretch(0, 0);
    // The text column takes the spare width, which keeps the score numbers close to their buttons.
    grid->setColumnStretch(1, 5000);
    m_layout->addWidget(box);
    return box;
}

// firstRow moves the rows only: with firstRow 2, score 0 sits in grid row 2 and still has id 0.
QButtonGroup* PARIndexScoringForm::AddScores(QGroupBox* box, QGridLayout* grid, int firstRow, const QStringList& texts)
{
    auto* group = new QButtonGroup(this);
    for (int score = 0; score < texts.size(); ++score) {
        grid->addWidget(new QLabel(QString::number(score), box), firstRow + score, 0);
        auto* button = new QRadioButton(texts[score], box);
        grid->addWidget(button, firstRow + score, 1);
        group->addButton(button, score);
    }
    return group;
}

void PARIndexScoringForm::FinishLayout(const std::initializer_list<int>& stretches)
{
    auto* row = new QWidget(this);
    auto* buttons = new QHBoxLayout(row);
    // Called from the derived constructor: the texts are translated in the form's own context.
    const char* context = metaObject()->className();
    m_apply = new QPushButton(QCoreApplication::translate(context, "Apply"), row);
    m_cancel = new QPushButton(QCoreApplication::translate(context, "Cancel"), row);
    for (QPushButton* button : { m_apply, m_cancel }) {
        button->setFixedWidth(120);
        buttons->addWidget(button);
    }
    connect(m_apply, &QPushButton::clicked, this, &PARIndexScoringForm::ApplyButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &PARIndexScoringForm::CancelButtonClicked);
    m_layout->addWidget(row);
    // Index 0 is the first group box, so the stretches must come in the order in which the boxes
    // were added.
    int index = 0;
    for (int stretch : stretches)
        m_layout->setStretch(index++, stretch);
}

void PARIndexScoringForm::ApplyButtonClicked()
{
    emit applyChanges();
    hide();
}

void PARIndexScoringForm::CancelButtonClicked() { hide(); }

} // namespace Zelk::Components
