#pragma once

#include <QDialog>

class QListWidget;

namespace Zelk::Components {

// The modal language choice of the first start: Apply stores the chosen language number (1 to 14)
// in the settings and accepts; Cancel stores nothing.
class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent);
    // Row 0 is English, language 1.
    void SelectLanguage(int language);

public slots:
    void ApplyClickedSlot();

private:
    QListWidget* m_languages;
};

} // namespace Zelk::Components
