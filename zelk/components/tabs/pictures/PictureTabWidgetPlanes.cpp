#include "zelk/components/tabs/pictures/PictureTabWidget.h"

#include "zelk/components/pictures/ShownLayout.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/CustomViewPanes.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QImage>

#include <memory>

namespace Zelk::Components {

void PictureTabWidget::SetImageClickedSlot(int imageIndex)
{
    // The planes count the pictures of their own model.
    const Place place = Locate(GetSelectedPicture());
    if (!place.model || imageIndex < 0 || imageIndex > 3)
        return;
    Geometry::DisplayOf(*place.model).SetPicturePlane(imageIndex, place.inModel, true, nullptr);
    UpdateImages();
}

void PictureTabWidget::ResetPicturePlanesClickedSlot()
{
    Studies::Study* study = GetStudy();
    if (Geometry::Geometry* model = study ? study->GetCurrentGeometry() : nullptr)
        Geometry::DisplayOf(*model).ResetPicturePlanes(true, nullptr);
}

void PictureTabWidget::ComparePictureWithModel()
{
    // A picture file is taken by copy: the layout switch rebuilds the list of files, and with it the
    // selected entry.
    QImage filePicture;
    QString fileName;
    if (!GetSelectedPicture()) {
        Images::ExternalImage* file = GetSelectedFile();
        const QImage* decoded = file ? file->GetImage() : nullptr;
        if (!decoded)
            return;
        filePicture = *decoded;
        fileName = QString::fromStdWString(file->GetName());
    }
    // Two passes, each its own undo step of the two cameras.
    for (int pass = 0; pass < 2; ++pass) {
        Studies::Study* study = GetStudy();
        if (!study)
            return;
        study->NumberInternalImages();
        const Images::InternalImage* picture = filePicture.isNull() ? GetSelectedPicture() : nullptr;
        QWidget* window = GetMainWindow();
        // By object name: the texts change with the language.
        QAction* twoViews = window ? window->findChild<QAction*>(QStringLiteral("Two views")) : nullptr;
        if ((!picture && filePicture.isNull()) || !twoViews)
            return;
        twoViews->trigger();
        CustomViewWidgetLayout& record = study->GetCustomViewLayout();
        CustomViewPanes::SetPaneModel(record, 0, CustomViewPanes::GetPaneViewDirection(record, 0),
            static_cast<int>(study->GetCurrentGeometryIndex()));
        // A picture file has no number in the study: the record keeps its pane, and the layout
        // shows the file there until it next reads the record.
        if (picture)
            CustomViewPanes::SetPanePicture(record, 2, picture->GetNumber());
        BaseViewWidget* layout = FindShownLayout(window);
        if (!layout)
            return;
        layout->UpdateLayoutFromStudy();
        if (!filePicture.isNull())
            layout->ShowFilePicture(2, filePicture, fileName);
        auto set = std::make_unique<History::HistorySet>();
        layout->ResetViews(set.get());
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
}

} // namespace Zelk::Components
