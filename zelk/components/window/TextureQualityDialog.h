#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace Zelk::Components {

// One of three quality levels for the volume's textures; standard until the user picks another.
class TextureQualityDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextureQualityDialog(QWidget* parent);

    bool IsLowQuality() const;
    bool IsStandardQuality() const;
    bool IsHighQuality() const;

    QRadioButton* GetLowButton() const { return m_low; }
    QRadioButton* GetStandardButton() const { return m_standard; }
    QRadioButton* GetHighButton() const { return m_high; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkPushButtonClickedSlot();

private:
    QPushButton* m_ok;
    QRadioButton* m_low;
    QRadioButton* m_standard;
    QRadioButton* m_high;
};

} // namespace Zelk::Components
