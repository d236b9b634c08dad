/*
 * Holds what the 2D views share: the study, the redraw triggers and the settings dialogs. A new
 * study or a new size leads to the derived view's UpdateImage. The dialogs only ask: they write
 * the answer to out, and the caller applies it.
 */
#include "zelk/components/ImageWidget.h"

#include "zelk/components/BaseViewWidget.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace Zelk::Components {

ImageWidget::ImageWidget(BaseViewWidget* ownerView)
    : QWidget(nullptr)
    , m_ownerView(ownerView)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_MouseTracking);
}

void ImageWidget::SetStudy(Studies::Study* study)
{
    m_study = study;
    // UpdateImage is pure virtual in this class, so SetStudy must not be called from this class's
    // constructor. The study is stored first so that the redraw can use it.
    UpdateImage();
}

void ImageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateImage();
}

QStringList ImageWidget::GetSharpenItems()
{
    const char* context = "ImageWidget";
    // The position in this list is the sharpen factor itself: "Off" is 0 and "x 3" is 3.
    // Reordering or inserting items would change the values that AskSharpenFactor returns.
    return { QCoreApplication::translate(context, "Off"), QCoreApplication::translate(context, "x 1"),
        QCoreApplication::translate(context, "x 2"), QCoreApplication::translate(context, "x 3"),
        QCoreApplication::translate(context, "x 4"), QCoreApplication::translate(context, "x 5") };
}

int ImageWidget::FindSharpenItem(const QString& text) { return GetSharpenItems().indexOf(text); }

bool ImageWidget::AskThickness(double current, double& out)
{
    bool ok = false;
    const double value = QInputDialog::getDouble(this, tr("Change thickness"), tr("Thickness:"), current, 0.0, 20.0, 1, &ok);
    // On cancel, out keeps its former value, as in the other two dialogs.
    if (ok)
        out = value;
    return ok;
}

bool ImageWidget::AskShowDensity(bool current, bool& out)
{
    const QStringList items = { tr("On"), tr("Off") };
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        this, tr("Show density value"), tr("Show density value"), items, current ? 0 : 1, false, &ok);
    // The list is not editable, so the text is one of the two items and comparing it with the
    // translated "On" is enough.
    if (ok)
        out = chosen == tr("On");
    return ok;
}

bool ImageWidget::AskSharpenFactor(int current, int& out)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        this, tr("Set sharpen factor"), tr("Set sharpen factor"), GetSharpenItems(), current, false, &ok);
    if (ok)
        out = FindSharpenItem(chosen);
    return ok;
}

void ImageWidget::NotifyOwner()
{
    if (m_ownerView)
        emit m_ownerView->UpdateComponentsSignal();
}

} // namespace Zelk::Components
