#include "programs/Byx/CanvasToolStrip.h"

#include "programs/older/CommandIcons.h"
#include "programs/older/IconToolButton.h"

#include <QHBoxLayout>
#include <QWidget>

namespace Byx {

namespace {

QWidget* WhiteWidget(QWidget* parent, const char* name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setAutoFillBackground(true);
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    return widget;
}

} // namespace

QWidget* MakeCanvasToolStrip(QWidget* parent, std::initializer_list<CanvasTool> tools, QHBoxLayout*& row,
    std::vector<Older::IconToolButton*>& buttons)
{
    QWidget* strip = WhiteWidget(parent, "picImageTbar");
    row = new QHBoxLayout(strip);
    row->setContentsMargins(2, 2, 2, 2);
    for (const CanvasTool& tool : tools) {
        auto* button = new Older::IconToolButton(tool.index, strip);
        button->setObjectName(QStringLiteral("ucIcoTbar%1").arg(tool.index));
        // The button has no size of its own in a row.
        button->SetIconSide(24);
        Older::CommandIcons::Apply(*button, QLatin1String(tool.command), QString());
        button->setFixedSize(28, 28);
        row->addWidget(button);
        buttons.push_back(button);
    }
    return strip;
}

QWidget* MakeCanvasViewport(QWidget* parent) { return WhiteWidget(parent, "picContenitore"); }

} // namespace Byx
