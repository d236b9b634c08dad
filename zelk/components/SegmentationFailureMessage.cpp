#include "zelk/components/SegmentationFailureMessage.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace Zelk::Components::SegmentationFailureMessage {

// The segmentation tab's words, also where the main window shows them.
QString GetTitle()
{
    return QCoreApplication::translate("ContourTabWidget", "Teeth segmentation failed!");
}

QString GetText(const std::wstring& toothNames)
{
    return QCoreApplication::translate("ContourTabWidget", "Please check contours on: ")
        + QString::fromStdWString(toothNames);
}

void Show(QWidget* parent, const std::wstring& toothNames)
{
    QMessageBox box(QMessageBox::Critical, GetTitle(), GetText(toothNames), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace Zelk::Components::SegmentationFailureMessage
