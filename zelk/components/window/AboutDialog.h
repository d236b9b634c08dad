#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace Zelk::Components {

// The program's About box: the maker's picture above the product title and version, and OK.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);

    // "<title> version <major>.<minor>_<year>", for a beta "<major>.<minor>.<build>_<year> ( BETA n )".
    static QString VersionLine();
    QString GetVersionText() const;

public slots:
    void OkPushButtonClickedSlot();
    // There is no link to show; kept for the menu's wiring.
    void WebSitePushButtonClickedSlot();

private:
    QLabel* m_pictureLabel = nullptr;
    QPixmap m_picture;
    QLabel* m_versionLabel = nullptr;
    QPushButton* m_okButton = nullptr;
};

} // namespace Zelk::Components
