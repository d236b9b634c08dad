#pragma once

#include <QWidget>

#include <array>

class QGroupBox;
class QRadioButton;

namespace Zelk::Components {

// The patient's status in the clinic's course of care, 0 "Undefined" to 14 "Test", one radio button
// each.
class DBPatientStatusWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStatusCount = 15;

    DBPatientStatusWidget(int status, QWidget* parent);
    ~DBPatientStatusWidget() override;

    // The first checked status, 0 when none is.
    int GetStatus() const;
    // A status outside 0 to 14 changes nothing.
    void SetStatus(int status);
    // Outside 1 to 14: "0. Undefined".
    static QString GetStatusText(int status);

    QRadioButton* GetButton(int status) const { return m_buttons[static_cast<std::size_t>(status)]; }

signals:
    // On every toggle, on or off: a change of selection emits it twice.
    void onRadioButtonChanged();

public slots:
    void onButtonClicked();

private:
    QGroupBox* m_group;
    std::array<QRadioButton*, kStatusCount> m_buttons {};
};

} // namespace Zelk::Components
