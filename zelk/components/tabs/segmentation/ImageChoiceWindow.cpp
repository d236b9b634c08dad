/*
 * Lists the current scene's pictures by name and thumbnail and, on OK, moves the smile design mark
 * to the chosen one. Rows and pictures are matched by index alone, so the list must keep the order
 * of GetInternalImages. The outcome is reported through OnFinish or OnCancel.
 */
#include "zelk/components/tabs/segmentation/ImageChoiceWindow.h"

#include "zelk/geometry/SceneRecords.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace Zelk::Components {

ImageChoiceWindow::ImageChoiceWindow(QWidget* parent, Studies::Study* study)
    : QDialog(parent)
    , m_study(study)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("ImageChoiceWindow"));
    setWindowTitle(tr("Choose picture"));
    m_list->setObjectName(QStringLiteral("PictureList"));
    m_list->setIconSize(QSize(150, 150));
    if (Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr)
        for (const Images::InternalImage* picture : Geometry::RecordsOf(*scene).GetInternalImages()) {
            // Constructing the item with the list appends it, so row i stands for picture i;
            // sorting the list would break this.
            auto* item = new QListWidgetItem(QString::fromStdWString(picture->GetName()), m_list);
            if (const QImage* small = picture->GetSmallImageVersion())
                item->setIcon(QIcon(QPixmap::fromImage(*small)));
        }
    // A preselected row lets OK work without a click.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImageChoiceWindow::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &ImageChoiceWindow::reject);
    // Tied to the dialog's own signal, so Escape and closing the window report OnCancel as the
    // Cancel button does.
    connect(this, &QDialog::rejected, this, &ImageChoiceWindow::OnCancel);
}

void ImageChoiceWindow::Choose()
{
    Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    const int chosen = m_list->currentRow();
    if (scene) {
        const std::vector<Images::InternalImage*>& pictures = Geometry::RecordsOf(*scene).GetInternalImages();
        // Sets or clears the mark on each picture, so at most one keeps it.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i]->SetSmileDesign(static_cast<int>(i) == chosen);
    }
    // The marks are set and the dialog is closed before OnFinish goes out, so its slots find the
    // choice in place.
    QDialog::accept();
    emit OnFinish();
}

} // namespace Zelk::Components
