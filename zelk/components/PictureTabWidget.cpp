#include "zelk/components/PictureTabWidget.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include <vector>

namespace Zelk::Components {

PictureTabWidget::PictureTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 15)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("PictureList"));
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_list);
    m_generateCephalometry = new QAction(this);
    m_setAsCephalogram = new QAction(this);
    connect(m_generateCephalometry, &QAction::triggered, this, &PictureTabWidget::GenerateCephalometryPicClickedSlot);
    connect(m_setAsCephalogram, &QAction::triggered, this, &PictureTabWidget::SetAsCephalogramClickedSlot);
    connect(m_list, &QListWidget::customContextMenuRequested, this, &PictureTabWidget::customContextMenuRequestedSlot);
    RetranslateUi();
}

void PictureTabWidget::RetranslateUi()
{
    m_generateCephalometry->setText(tr("Generate cephalometry picture"));
    m_setAsCephalogram->setText(tr("Set as cephalogram"));
}

void PictureTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void PictureTabWidget::SetStudy(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    UpdateImages();
}

void PictureTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    if (visible)
        UpdateImages();
}

void PictureTabWidget::UpdateImages()
{
    const int selected = m_list->currentRow();
    m_list->clear();
    Studies::Study* study = GetStudy();
    const Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    if (!study)
        return;
    const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Images::InternalImage* picture = pictures[i];
        if (!picture)
            continue;
        QString row = QString::fromStdWString(picture->GetName());
        if (picture->IsCalibrated())
            row += QStringLiteral(" (CA)");
        if (scene && static_cast<int>(i) == scene->GetParameters().xrayIndex)
            row += QStringLiteral(" (*)");
        if (picture->HasDate()) {
            int day = 0, month = 0, year = 0;
            picture->GetDate(day, month, year);
            row += QDate(year, month, day).toString(QStringLiteral(" [yyyy-MM-dd]"));
        } else {
            row += tr(" [no date]");
        }
        auto* item = new QListWidgetItem(row, m_list);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    if (selected >= 0 && selected < m_list->count())
        m_list->setCurrentRow(selected);
}

QList<QAction*> PictureTabWidget::GetContextActions() const
{
    // With a picture chosen the commands on it come first, as in the picture editor's menu.
    if (m_list->currentItem() && m_list->currentItem()->isSelected())
        return { m_generateCephalometry, m_setAsCephalogram };
    return { m_generateCephalometry };
}

void PictureTabWidget::customContextMenuRequestedSlot(const QPoint& at)
{
    QMenu menu(this);
    menu.addActions(GetContextActions());
    menu.exec(m_list->viewport()->mapToGlobal(at));
}

void PictureTabWidget::GenerateCephalometryPicClickedSlot()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    // The two projections of the volume along its x axis, as one undo step; nothing without a volume.
    study->GenerateCephalometryPictures(true);
    UpdateImages();
}

void PictureTabWidget::SetAsCephalogramClickedSlot()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    QListWidgetItem* item = m_list->currentItem();
    if (!scene || !item || !item->isSelected())
        return;
    const int index = item->data(Qt::UserRole).toInt();
    Utils::Log("Index to set : %d", index);
    scene->SetXRayIndex(index, true, true, nullptr);
    UpdateImages();
}

} // namespace Zelk::Components
