#pragma once

#include "zelk/components/RussianGroupBox.h"

#include <QVBoxLayout>
#include <QWidget>

// The common steps of the clinical card's page builders, shared by the wizard's page files.
namespace Zelk::Components::RusianCardPageParts {

// The page, its vertical layout and the titled group box on top; the box's own layout is the
// caller's.
inline QWidget* NewPage(QWidget* parent, const QString& title, RussianGroupBox*& box)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    box = new RussianGroupBox(title, page);
    layout->addWidget(box, 0);
    return page;
}

// The stretch under the group box, which keeps it at the top of the page.
inline void EndPage(QWidget* page) { static_cast<QVBoxLayout*>(page->layout())->addWidget(new QWidget, 5000); }

// Runs work under the busy guard, unless a build or another guarded slot is running: the boxes the
// work changes set off nothing further.
template <class Work> void Guarded(bool& busy, Work work)
{
    if (busy)
        return;
    busy = true;
    work();
    busy = false;
}

} // namespace Zelk::Components::RusianCardPageParts
