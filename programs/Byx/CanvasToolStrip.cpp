#include "programs/Byx/CanvasToolStrip.h"

#include "programs/Byx/CanvasStripLayout.h"
#include "programs/older/CommandIcons.h"
#include "programs/older/IconToolButton.h"

#include <QEvent>

#include <algorithm>

namespace Byx {

namespace {

void MakeWhite(QWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAutoFillBackground(true);
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
}

} // namespace

CanvasStrip::CanvasStrip(int least, QWidget* parent)
    : QWidget(parent)
    , m_least(least)
{
    MakeWhite(this, "picImageTbar");
}

int CanvasStrip::HeightFor(int width) const
{
    return layout() ? std::max(m_least, layout()->heightForWidth(width)) : m_least;
}

bool CanvasStrip::event(QEvent* event)
{
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest && HeightFor(width()) != height())
        emit HeightWanted();
    return done;
}

CanvasStrip* MakeCanvasToolStrip(QWidget* parent, int least, std::initializer_list<CanvasTool> tools,
    CanvasStripLayout*& row, std::vector<Older::IconToolButton*>& buttons)
{
    auto* strip = new CanvasStrip(least, parent);
    row = new CanvasStripLayout(strip);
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

QWidget* MakeCanvasViewport(QWidget* parent)
{
    auto* viewport = new QWidget(parent);
    MakeWhite(viewport, "picContenitore");
    return viewport;
}

} // namespace Byx
