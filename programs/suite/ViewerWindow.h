#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QTextBrowser;
class QToolBar;

namespace Suite {

class UpdateOptions;

// The page of the update site that an object of the package list asks to show: a browser with its
// tool bar, the address field keeping the visited addresses (latest first, each once) and the Ok and
// Cancel buttons, which both close it.
class ViewerWindow : public QDialog {
    Q_OBJECT
public:
    ViewerWindow(const UpdateOptions& options, QWidget* parent = nullptr);
    ~ViewerWindow() override;
    // Shows the window modal on the address; an empty address opens an empty page.
    static void Display(const QString& address, const UpdateOptions& options, QWidget* parent);
    void Open(const QString& address);
    QStringList History() const;

private:
    void Navigate(const QString& address);
    void OnSourceChanged();
    void ShowTitle();

    QToolBar* m_toolBar = nullptr;
    QComboBox* m_address = nullptr;
    QTextBrowser* m_browser = nullptr;
    bool m_holdNavigation = false;
};

} // namespace Suite
