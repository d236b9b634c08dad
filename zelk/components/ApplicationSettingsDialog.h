#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// The settings that take effect without a restart: the number format and the anaglyph colours of
// the stereo views. "OK" stores them in the settings; "Cancel" stores nothing. The study is not
// owned and may be null.
class ApplicationSettingsDialog : public QDialog {
    Q_OBJECT
public:
    ApplicationSettingsDialog(QWidget* parent, Studies::Study* study);

    Studies::Study* GetStudy() const { return m_study; }
    QCheckBox* GetDecimalDotBox() const { return m_decimalDot; }
    QSpinBox* GetMaximumRedBox() const { return m_maximumRed; }
    QSpinBox* GetMaximumCyanBox() const { return m_maximumCyan; }

private slots:
    void StoreSettings();

private:
    Studies::Study* m_study;
    QCheckBox* m_decimalDot;
    QSpinBox* m_maximumRed;
    QSpinBox* m_maximumCyan;
};

} // namespace Zelk::Components
