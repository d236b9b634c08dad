#pragma once

#include <QDialog>

namespace Zelk::Studies {
class Study;
struct RusianData;
} // namespace Zelk::Studies

namespace Zelk::Components {

// The clinical card wizard's window: application-modal, sized to the desktop, editing the card
// record in place while the user works. The card's pages are built on it.
class RusianCardWizard : public QDialog {
    Q_OBJECT
public:
    // card null: a new empty record is made, which the owner takes over from record after exec().
    RusianCardWizard(Studies::Study* study, Studies::RusianData* card, const QString& title, QWidget* parent);
    ~RusianCardWizard() override;

    Studies::Study* GetStudy() const { return m_study; }

    // The record edited; never deleted by the wizard.
    Studies::RusianData* record = nullptr;

private:
    Studies::Study* m_study;
};

} // namespace Zelk::Components
