#pragma once

#include "zelk/applicationsettings/MessageHistory.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QEvent;
class QImage;
class QMouseEvent;
class QPushButton;
class QUrl;

namespace Zelk::Components {

class ClickableLabel;

// The paged pop-up of the maker's server messages: a picture, a text, a "Don't show again." box and
// Previous, Next and Close. It keeps the messages that the message history has not marked as not to
// be shown again (and enters their ids there) and drops a message whose box is ticked when the user
// turns the page. A click on the picture or the text opens the message's link, web links only.
class MessageWidget : public QDialog {
    Q_OBJECT
public:
    MessageWidget(const std::vector<ApplicationSettings::ServerMessage>& messages, QWidget* parent);

    // QDialog::Rejected at once when no message is left; otherwise the modal run.
    int exec() override;
    int Run() { return exec(); }
    void ShowMessage(int index);
    const std::vector<ApplicationSettings::ServerMessage>& GetMessages() const { return m_messages; }
    int GetCurrentPage() const { return m_page; }
    ClickableLabel* GetPictureLabel() const { return m_picture; }
    ClickableLabel* GetTextLabel() const { return m_text; }
    QPushButton* GetPreviousButton() const { return m_previous; }
    QPushButton* GetNextButton() const { return m_next; }
    QPushButton* GetCloseButton() const { return m_close; }

    // The size a picture is shown at on a screen of the given size: at most 80 % of it each way.
    static QSize FitPictureSize(const QSize& picture, const QSize& screen);
    // Only http and https links are opened; anything else from the network opens nothing.
    static bool IsOpenableLink(const QUrl& link);
    // Where pictures come from and how links open; the defaults fetch over the network and ask the
    // desktop. Tests put their own in place; an empty function restores the default.
    using PictureFetch = std::function<bool(const QString& url, QImage* image)>;
    using LinkOpener = std::function<bool(const QUrl& link)>;
    static void SetPictureFetch(PictureFetch fetch);
    static void SetLinkOpener(LinkOpener opener);

public slots:
    void NextClickedSlot();
    void PreviousClickedSlot();
    void CloseClickedSlot();
    void DontShowAgainToggledSlot(bool skip);
    void LabelPressedSlot(QMouseEvent* event);
    void LabelEnteredSlot(QEvent* event);
    void LabelLeftSlot(QEvent* event);

private:
    bool IsCurrentSkipped() const;
    void RemoveCurrent();

    std::vector<ApplicationSettings::ServerMessage> m_messages;
    int m_page = 0;
    ClickableLabel* m_picture = nullptr;
    ClickableLabel* m_text = nullptr;
    QCheckBox* m_dontShowAgain = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace Zelk::Components
