#pragma once

#include <QDialog>
#include <QLocale>

class QListWidget;
class QPushButton;

namespace Zelk::Components {

// The language choice of the first start and of the main window: Apply stores the chosen language
// number (1 to 14) in the settings, writes the settings file and accepts; Cancel, Escape and the close
// button store nothing. It opens on the stored language; with none stored yet on the desktop's
// language when the program has it, else on English.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent, const QLocale& desktop = QLocale::system());
    // Row 0 is English, language 1; an unknown number selects English.
    void SelectLanguage(int language);
    QPushButton* GetApplyButton() const { return m_apply; }
    QPushButton* GetCancelButton() const { return m_cancel; }

public slots:
    void ApplyPushButtonClickedSlot();
    void CancelPushButtonClickedSlot();

private:
    QListWidget* m_languages;
    QPushButton* m_apply;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
