#pragma once

#include <QDialog>

#include <functional>

class QLabel;

namespace Byx {

// The program's picture window: shown while the program starts and, from "Info", as the information
// window. The version, the maker's contact lines (settings of the installation) and the release-notes
// link; a click anywhere or Escape closes it.
class SplashWindow : public QDialog {
    Q_OBJECT
public:
    SplashWindow(const QString& languageCode, const QString& contactLines, QWidget* parent = nullptr);

    // "Ver. " + the program's release, major.minor.revision_year.
    static QString VersionText();

    QLabel* Version() const { return m_version; }
    QLabel* ReleaseNotes() const { return m_releaseNotes; }
    QWidget* EnglishArea() const { return m_english; }

    // Opens the release notes; the window stays.
    std::function<void()> openReleaseNotes;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_version = nullptr;
    QLabel* m_about = nullptr;
    QLabel* m_releaseNotes = nullptr;
    QLabel* m_warning = nullptr;
    QWidget* m_english = nullptr;
};

} // namespace Byx
