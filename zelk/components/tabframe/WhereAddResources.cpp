/*
 * Asks whether resources go to the main model or the active one, and records the choice in
 * m_answer before closing as accepted. Closing the dialog another way leaves m_answer untouched,
 * so callers must check the dialog's result before the answer.
 */
#include "zelk/components/tabframe/WhereAddResources.h"

#include "zelk/studies/ModelLetter.h"
#include "zelk/studies/Study.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

WhereAddResources::WhereAddResources(Studies::Study* study, QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Where to add?"));
    setFixedSize(400, 100);
    // Without a study, index 0 stands in for the active model. The index is read once, so the
    // label does not follow a later change of model.
    const unsigned active = study ? study->GetCurrentGeometryIndex() : 0;
    m_main = new QPushButton(tr("Main model") + QStringLiteral(" - A"), this);
    m_active = new QPushButton(
        tr("Active model") + QStringLiteral(" - ") + Studies::ModelLetter(int(active)), this);
    auto* question = new QLabel(tr("Where do you want to add resources?"), this);
    question->setStyleSheet(QStringLiteral("font: bold"));
    question->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_main->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_active->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(question, 0, Qt::AlignCenter);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 5, 0, 0);
    buttons->addWidget(m_main, 0, Qt::AlignCenter);
    buttons->addWidget(m_active, 0, Qt::AlignCenter);
    layout->addLayout(buttons);
    // setAlignment finds only a layout that was already added, so it must follow addLayout.
    layout->setAlignment(buttons, Qt::AlignTop);
    connect(m_main, &QPushButton::clicked, this, &WhereAddResources::MainModePushButtonClickedSlot);
    connect(m_active, &QPushButton::clicked, this, &WhereAddResources::ActiveModePushButtonClickedSlot);
}

void WhereAddResources::MainModePushButtonClickedSlot()
{
    // Stored before accept(), which signals listeners and ends exec(), so both find the answer in
    // place.
    m_answer = 0;
    accept();
}

void WhereAddResources::ActiveModePushButtonClickedSlot()
{
    m_answer = 1;
    accept();
}

} // namespace Zelk::Components
