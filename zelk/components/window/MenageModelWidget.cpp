/*
 * Lets the user rename, reorder and remove the models of a study through a list whose rows serve
 * as model indices. Selecting a row decides which buttons are usable, and each button slot checks
 * the row again before it touches the study. Moves and removals then tell the study of the change
 * by the same three calls. Removal takes two steps: a question opens without blocking, and
 * accepting it runs the second step. Rebuilding the list blocks its signals, so button states must
 * be set apart from it.
 */
#include "zelk/components/window/MenageModelWidget.h"

#include "zelk/components/tabframe/YesNoDialog.h"
#include "zelk/components/views/ShownModelName.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/ModelLetter.h"
#include "zelk/studies/Study.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace Zelk::Components {

namespace {

// An icon whose file did not load offers no sizes; the style's own arrow then takes its place.
QIcon ArrowIcon(const QString& path, QStyle::StandardPixmap fallback, const QStyle* style)
{
    const QIcon icon(path);
    return icon.availableSizes().isEmpty() ? style->standardIcon(fallback) : icon;
}

} // namespace

MenageModelWidget::MenageModelWidget(Studies::Study* study, QWidget* parent)
    : QDialog(parent)
    , m_name(new QLineEdit(this))
    , m_rename(new QPushButton(tr("Rename"), this))
    , m_remove(new QPushButton(tr("Remove selected"), this))
    , m_up(new QPushButton(this))
    , m_down(new QPushButton(this))
    , m_list(new QListWidget(this))
{
    setWindowTitle(tr("Manage models"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_up->setIcon(ArrowIcon(QStringLiteral(":/layout_light/arrow_up.png"), QStyle::SP_ArrowUp, style()));
    m_down->setIcon(ArrowIcon(QStringLiteral(":/layout_light/arrow_down.png"), QStyle::SP_ArrowDown, style()));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Name"), this), 3, 1);
    layout->addWidget(m_name, 3, 2);
    layout->addWidget(m_rename, 10, 1, 1, 2);
    layout->addWidget(m_list, 11, 1, 1, 2);
    layout->addWidget(m_remove, 12, 1, 1, 2);
    // Both arrows share the grid cell beside the list, one held to its top and one to its bottom.
    layout->addWidget(m_up, 11, 3, Qt::AlignTop);
    layout->addWidget(m_down, 11, 3, Qt::AlignBottom);
    connect(m_rename, &QPushButton::clicked, this, &MenageModelWidget::SaveClickedSlot);
    connect(m_list, &QListWidget::currentRowChanged, this, &MenageModelWidget::SelectOnClick);
    connect(m_remove, &QPushButton::clicked, this, &MenageModelWidget::RemoveClickedSlot);
    connect(m_up, &QPushButton::clicked, this, &MenageModelWidget::MoveUpClickedSlot);
    connect(m_down, &QPushButton::clicked, this, &MenageModelWidget::MoveDownClickedSlot);
    // Comes last because it uses the buttons, the name field and the list.
    SetStudy(study);
}

// The question has no parent, so Qt's object tree does not delete it. Deleting null is harmless
// when none is open.
MenageModelWidget::~MenageModelWidget() { delete m_question; }

void MenageModelWidget::DisableRowButtons()
{
    m_remove->setEnabled(false);
    m_rename->setEnabled(false);
    m_up->setEnabled(false);
    m_down->setEnabled(false);
}

// A null study gives an empty list with the row buttons off. The pointer is kept, so the study
// must outlive its use here or be replaced by another call.
void MenageModelWidget::SetStudy(Studies::Study* study)
{
    m_study = study;
    DisableRowButtons();
    m_name->clear();
    RefreshModelList();
}

void MenageModelWidget::RefreshModelList()
{
    // Without the blocker, clearing the list could run SelectOnClick halfway through the rebuild.
    // The price is that the buttons keep their old state, which is why SetStudy and
    // RemoveClickedSlotStep2 call DisableRowButtons themselves.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    m_list->setCurrentRow(-1);
    if (!m_study)
        return;
    for (unsigned i = 0; i < m_study->GetGeometryCount(); ++i)
        if (const Geometry::Geometry* model = m_study->GetGeometry(i))
            m_list->addItem(tr("Model") + QLatin1Char(' ') + Studies::ModelLetter(int(i))
                + QStringLiteral(" - ") + ShownModelName(*model));
}

void MenageModelWidget::showEvent(QShowEvent* event)
{
    // Reads the models anew at each show, so names or models changed while the dialog was hidden
    // appear.
    RefreshModelList();
    QDialog::showEvent(event);
}

// Sets the buttons for the selected row, first by general rules and then by the stricter ones for
// the first two rows. With three models, row 0 allows only renaming; row 1 also removal and moving
// down; row 2 renaming, removal and moving up. A single model can only be renamed.
void MenageModelWidget::SelectOnClick(int nItem)
{
    const int row = m_list->currentRow();
    if (row < 0) {
        m_remove->setEnabled(false);
        m_rename->setEnabled(false);
        return;
    }
    if (m_study && m_study->GetGeometry(static_cast<unsigned>(row))) {
        // The field gets the stored name, while the list shows what ShownModelName makes of the
        // model, so the two texts may differ.
        m_name->setText(QString::fromStdWString(
            Geometry::RecordsOf(*m_study->GetGeometry(static_cast<unsigned>(row))).GetName()));
        m_rename->setEnabled(true);
        if (m_study->GetGeometryCount() > 1) {
            m_remove->setEnabled(true);
            m_up->setEnabled(row != 0);
            m_down->setEnabled(true);
            if (row == 0)
                m_up->setEnabled(false);
            if (row == m_list->count() - 1)
                m_down->setEnabled(false);
        } else {
            m_remove->setEnabled(false);
            m_up->setEnabled(false);
            m_down->setEnabled(false);
        }
    }
    // The first model stays first; the second cannot pass it.
    if (nItem == 0) {
        m_up->setEnabled(false);
        m_remove->setEnabled(false);
        m_down->setEnabled(false);
    } else if (nItem == 1) {
        m_up->setEnabled(false);
    }
}

void MenageModelWidget::SaveClickedSlot()
{
    const int row = m_list->currentRow();
    if (!m_study || row < 0)
        return;
    Geometry::Geometry* model = m_study->GetGeometry(static_cast<unsigned>(row));
    if (!model)
        return;
    Geometry::RecordsOf(*model).RenameModel(m_name->text().toStdWString());
    // Rebuilding the list shows the new name and also drops the selection.
    RefreshModelList();
}

// Callers must have checked the study and both indices. The study is told of the change only once
// both models are in their new places.
void MenageModelWidget::SwapModels(int a, int b)
{
    // Cut objects go back into both models before they change places.
    for (const int index : { a, b })
        if (Geometry::Geometry* model = m_study->GetGeometry(static_cast<unsigned>(index)))
            {
                // The scope ends with each pass of the loop, so it covers the restoring of one
                // model and not the swap below.
                const History::GestureScope unrecorded(History::kUnrecorded);
                Geometry::MeasuringOf(*model).RestoreUncutObjects(nullptr);
            }
    m_study->SwapGeometries(static_cast<unsigned>(a), static_cast<unsigned>(b));
    m_study->Modified();
    m_study->GeometryChanged();
    m_study->ViewsChanged();
}

void MenageModelWidget::MoveUpClickedSlot()
{
    const int row = m_list->currentRow();
    // The first model and the one after it never move up.
    if (!m_study || row < 2 || row >= static_cast<int>(m_study->GetGeometryCount()))
        return;
    SwapModels(row - 1, row);
    // Moves the list item along with its model. Taking and inserting it shifts the current row, so
    // the row is set again afterwards, which also runs SelectOnClick for the new place. For row 2,
    // models 1 and 2 swap, the item lands on row 1 and moving up is then disabled.
    m_list->insertItem(row - 1, m_list->takeItem(row));
    m_list->setCurrentRow(row - 1);
}

void MenageModelWidget::MoveDownClickedSlot()
{
    const int row = m_list->currentRow();
    // Row 0 stays first and the last row has nothing below it: of three models only row 1 can move
    // down.
    if (!m_study || row < 1 || row + 1 >= static_cast<int>(m_study->GetGeometryCount()))
        return;
    SwapModels(row + 1, row);
    m_list->insertItem(row + 1, m_list->takeItem(row));
    m_list->setCurrentRow(row + 1);
}

void MenageModelWidget::RemoveClickedSlot()
{
    // A question that was declined is kept and used again. Connecting only when it is made keeps
    // one acceptance from running the removal twice.
    if (!m_question) {
        m_question = new YesNoDialog(nullptr);
        connect(m_question, &QDialog::accepted, this, &MenageModelWidget::RemoveClickedSlotStep2);
    }
    m_question->SetTexts(tr("Warning!"), tr("This operation will delete all notes and photos. Do you want to continue?"));
    m_question->setModal(true);
    // Returns at once; the answer arrives later through the accepted signal.
    m_question->open();
}

void MenageModelWidget::RemoveModel(int index)
{
    // Undo steps may point into the model that goes; none of them may run afterwards.
    History::HistoryManager::Instance().Clear();
    m_study->RemoveGeometry(static_cast<unsigned>(index));
    // A lone model is the case's original again, with a fresh set-up after it.
    if (m_study->GetGeometryCount() == 1) {
        // Reached when one of two models is removed; with three, two remain and this is skipped.
        // The reference digest is taken after the name and the set-up flag are changed, so it
        // describes the model as it is left here.
        Geometry::Geometry* original = m_study->GetGeometry(0);
        if (original) {
            Geometry::RecordsOf(*original).SetName(L"ORIGINAL");
            Geometry::RecordsOf(*original).SetSetupCopy(false);
            Studies::Study::SetReferenceDigest(*original);
            m_study->GetSetupGeometry();
        }
    }
    m_study->Modified();
    m_study->GeometryChanged();
    m_study->ViewsChanged();
}

void MenageModelWidget::RemoveClickedSlotStep2()
{
    // The row is read again because the dialog did not wait for the answer. Row 0 is refused here
    // too, whatever the button state.
    const int row = m_list->currentRow();
    if (row > 0 && m_study && row < static_cast<int>(m_study->GetGeometryCount())) {
        RemoveModel(row);
        RefreshModelList();
        DisableRowButtons();
        m_list->setCurrentRow(-1);
    }
    // A new question is made next time.
    m_question->deleteLater();
    m_question = nullptr;
}

} // namespace Zelk::Components
