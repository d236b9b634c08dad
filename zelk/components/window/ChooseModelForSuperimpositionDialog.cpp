/*
 * Lets the user choose two different models of one study through a pair of lists, the second being
 * refilled after a choice in the first. SetStudy fills the first list, a row change there runs
 * SelectOnClickFirst, and a row change in the second runs SelectOnClickSecond, the one slot that
 * enables the Compare button. The chosen indices stay in the dialog for the caller to read after
 * it is accepted.
 */
#include "zelk/components/window/ChooseModelForSuperimpositionDialog.h"

#include "zelk/components/views/ShownModelName.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/studies/ModelLetter.h"
#include "zelk/studies/Study.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace Zelk::Components {

ChooseModelForSuperimpositionDialog::ChooseModelForSuperimpositionDialog(Studies::Study* study, QWidget* parent)
    : QDialog(parent)
    , m_firstList(new QListWidget(this))
    , m_secondList(new QListWidget(this))
    , m_compare(new QPushButton(tr("Compare"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Choose models to superimposition"));
    connect(m_compare, &QPushButton::clicked, this, &ChooseModelForSuperimpositionDialog::CompareClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &ChooseModelForSuperimpositionDialog::CancelClickedSlot);
    connect(m_firstList, &QListWidget::currentRowChanged, this, &ChooseModelForSuperimpositionDialog::SelectOnClickFirst);
    connect(m_secondList, &QListWidget::currentRowChanged, this, &ChooseModelForSuperimpositionDialog::SelectOnClickSecond);
    // Column 2 stays empty as a gap between the two lists.
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("First model"), this), 0, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Second model"), this), 0, 3, 1, 2);
    layout->addWidget(m_firstList, 1, 0, 1, 2);
    layout->addWidget(m_secondList, 1, 3, 1, 2);
    layout->addWidget(m_cancel, 2, 0, 1, 2);
    layout->addWidget(m_compare, 2, 3, 1, 2);
    // Needs the lists and the Compare button to exist, as it clears the former and disables the
    // latter.
    SetStudy(study);
    // Changing the flags hides a visible window, so this is done before the dialog is shown.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Dereferences m_study unchecked, so callers test it first. An index without a model gives a text
// with an empty name.
QString ChooseModelForSuperimpositionDialog::ItemText(unsigned index) const
{
    const Geometry::Geometry* model = m_study->GetGeometry(index);
    return tr("Model") + QLatin1Char(' ') + Studies::ModelLetter(int(index)) + QStringLiteral(" - ")
        + (model ? ShownModelName(*model) : QString());
}

void ChooseModelForSuperimpositionDialog::SetStudy(Studies::Study* study)
{
    m_study = study;
    m_compare->setEnabled(false);
    // Keeps row changes during the clearing from running the selection slots.
    const QSignalBlocker firstBlocker(m_firstList);
    const QSignalBlocker secondBlocker(m_secondList);
    m_firstList->clear();
    m_secondList->clear();
    if (!m_study)
        return;
    for (unsigned i = 0; i < m_study->GetGeometryCount(); ++i)
        if (m_study->GetGeometry(i))
            m_firstList->addItem(ItemText(i));
}

void ChooseModelForSuperimpositionDialog::CompareClickedSlot() { accept(); }

void ChooseModelForSuperimpositionDialog::CancelClickedSlot() { reject(); }

void ChooseModelForSuperimpositionDialog::SelectOnClickFirst(int)
{
    const int row = m_firstList->currentRow();
    if (row >= 0 && m_study && m_study->GetGeometry(static_cast<unsigned>(row))) {
        const QSignalBlocker blocker(m_secondList);
        m_secondList->clear();
        m_firstIndex = row;
        for (unsigned i = 0; i < m_study->GetGeometryCount(); ++i)
            if (static_cast<int>(i) != row && m_study->GetGeometry(i))
                m_secondList->addItem(ItemText(i));
    }
    // The refilled second list has no current row yet, so comparing must wait for a new choice
    // there.
    m_compare->setEnabled(false);
}

// Turns the row into a study index by stepping over the first choice. With four models, all
// present, and model 1 chosen first, the second list shows 0, 2 and 3: row 0 stays 0, row 1
// becomes 2 and row 2 becomes 3.
void ChooseModelForSuperimpositionDialog::SelectOnClickSecond(int)
{
    const int row = m_secondList->currentRow();
    if (row < 0) {
        m_compare->setEnabled(false);
        return;
    }
    // The second list leaves the first choice out.
    m_secondIndex = row < m_firstIndex ? row : row + 1;
    m_compare->setEnabled(true);
}

} // namespace Zelk::Components
