#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace Zelk::Components {

// A short number field with "+" and "-" buttons that add or take away one step. Numbers show with a
// decimal comma and read back with a comma or a point.
class LineEditWithButtons : public QWidget {
    Q_OBJECT
public:
    LineEditWithButtons(QWidget* parent, float step);

    QLineEdit* GetLineEdit() const { return m_edit; }
    QPushButton* GetPlusButton() const { return m_plus; }
    QPushButton* GetMinusButton() const { return m_minus; }

    // The general format with 6 significant digits, the decimal point turned into a comma.
    static QString FormatValue(float value);
    // Comma or point as the decimal separator; a text that is no number reads as 0.
    static float ReadValue(const QString& text);

public slots:
    void PlusClicked();
    void MinusClicked();

private:
    float m_step;
    QLineEdit* m_edit;
    QPushButton* m_plus;
    QPushButton* m_minus;
};

} // namespace Zelk::Components
