#include "zelk/components/SegmentationFailureMessage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace Zelk::Components::SegmentationFailureMessage {

namespace {

// The window's icon and its minimise, maximise and close buttons beside the title.
constexpr int kFrameAllowance = 160;

} // namespace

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

QString GetNoToothText(const std::wstring& toothNames)
{
    QString text = QCoreApplication::translate("ContourTabWidget", "The segmentation found no tooth.");
    if (!toothNames.empty())
        text += QLatin1Char('\n') + GetText(toothNames);
    return text;
}

std::unique_ptr<QMessageBox> Create(QWidget* parent, const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, GetTitle(), text, QMessageBox::Ok, parent);
    // A message box sizes itself by its text alone; the frame also holds the title and its buttons.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(GetTitle());
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth + kFrameAllowance, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void Show(QWidget* parent, const std::wstring& toothNames)
{
    Create(parent, GetText(toothNames))->exec();
}

} // namespace Zelk::Components::SegmentationFailureMessage
