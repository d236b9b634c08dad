#pragma once

#include "zelk/components/TabVisibility.h"

namespace Zelk::Components {

// The right-panel tab of the notes (type id 13). Its editor comes with the work on that subject;
// until then the tab is an empty page.
class NotesTabWidget : public TabVisibility {
public:
    NotesTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
        : TabVisibility(title, parent, flags, 13)
    {
    }
};

} // namespace Zelk::Components
