#pragma once

#include "zelk/applicationsettings/MessageHistory.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace Zelk::Components {

// The paged pop-up of the maker's server messages. It keeps the messages that the message history
// has not marked as not to be shown again (and enters their ids there), shows one per page with a
// "Don't show again." tick box, and drops a message whose box is ticked when the user turns the page.
class MessageWidget : public QDialog {
    Q_OBJECT
public:
    MessageWidget(const std::vector<ApplicationSettings::ServerMessage>& messages, QWidget* parent);

    // Shows the pop-up modally when a message is left; QDialog::Rejected without one.
    int Run();
    const std::vector<ApplicationSettings::ServerMessage>& GetMessages() const { return m_messages; }
    int GetCurrentPage() const { return m_page; }

public slots:
    void NextClickedSlot();
    void PreviousClickedSlot();
    void DontShowAgainToggledSlot(bool skip);

private:
    void ShowPage(int page);
    // Takes out every message now marked in the history; keeps the page in range.
    void DropSkipped();

    std::vector<ApplicationSettings::ServerMessage> m_messages;
    int m_page = 0;
    QLabel* m_text = nullptr;
    QLabel* m_link = nullptr;
    QLabel* m_pageNumber = nullptr;
    QCheckBox* m_dontShowAgain = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace Zelk::Components
