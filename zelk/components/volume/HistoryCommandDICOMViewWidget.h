#pragma once

#include "zelk/history/HistoryCommand.h"

#include <QPointer>

class QWidget;

namespace Zelk::Components {
class DICOMViewWidget;
}

namespace Zelk::History::Components {

// Keeps the DICOM layout's arrangement and main view; undo and redo exchange them with the layout's
// and place the views again. A layout destroyed before its step is undone leaves it without effect.
class HistoryCommandDICOMViewWidget : public HistoryCommand {
public:
    HistoryCommandDICOMViewWidget(HistorySet* set, Zelk::Components::DICOMViewWidget* layout);

    void Prepare() override {}
    void SwapState() override;
    void Finish() override;
    void Discard() override {}

private:
    QPointer<Zelk::Components::DICOMViewWidget> m_layout;
    int m_arrangement = 0;
    QPointer<QWidget> m_mainView;
};

} // namespace Zelk::History::Components
