#pragma once

#include <QBoxLayout>
#include <QDialog>

#include <vector>

class QRadioButton;

namespace Zelk::Components {

// The question a tooth-chart tab asks before it puts a chosen library on teeth: on which teeth
// ("Present", "One jaw", "All teeth") and at which position ("Actual", "Default"). The titles are
// English texts, also the object names of the dialog's groups; every text is translated in the
// asking tab's context. No parent: the tab owns the dialog while it asks.
class LibraryScopeDialog : public QDialog {
public:
    enum Scope { Present = 0, OneJaw = 1, AllTeeth = 2 };

    LibraryScopeDialog(const QObject* tab, const char* title, const char* scopeTitle, const char* positionTitle,
        QBoxLayout::Direction direction);

    Scope GetScope() const;
    // "Default" chosen: the appliance goes back to its library's position.
    bool IsDefaultPosition() const;

private:
    std::vector<QRadioButton*> m_scopes;
    std::vector<QRadioButton*> m_positions;
};

} // namespace Zelk::Components
