/*
 * Shows the patient's status as a column of radio buttons and reports changes by signal. The
 * status is not stored separately: the checked button is the state, which GetStatus finds by its
 * index and SetStatus changes by checking another.
 */
#include "zelk/components/tabs/interview/DBPatientStatusWidget.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// The index is the status value, and the number written in each text repeats it, so the order must
// not change.
const char* const kStatusTexts[DBPatientStatusWidget::kStatusCount] = {QT_TRANSLATE_NOOP("QLabel", "0. Undefined"),
    QT_TRANSLATE_NOOP("QLabel", "1. Contact"), QT_TRANSLATE_NOOP("QLabel", "2. Appointed - consultation"),
    QT_TRANSLATE_NOOP("QLabel", "3. Dental treatment"), QT_TRANSLATE_NOOP("QLabel", "4. Appointment diagnosis"),
    QT_TRANSLATE_NOOP("QLabel", "5. Rejected"), QT_TRANSLATE_NOOP("QLabel", "6. Qualified"),
    QT_TRANSLATE_NOOP("QLabel", "7. Appointment - plan"), QT_TRANSLATE_NOOP("QLabel", "8. Resignation"),
    QT_TRANSLATE_NOOP("QLabel", "9. Signing a contract"), QT_TRANSLATE_NOOP("QLabel", "10. First payment"),
    QT_TRANSLATE_NOOP("QLabel", "11. Int the course of treatment"), QT_TRANSLATE_NOOP("QLabel", "12. Retention"),
    QT_TRANSLATE_NOOP("QLabel", "13. Archival"), QT_TRANSLATE_NOOP("QLabel", "14. Test")};

} // namespace

DBPatientStatusWidget::DBPatientStatusWidget(int status, QWidget* parent)
    : QWidget(parent)
    , m_group(new QGroupBox(tr("Patient status"), this))
{
    auto* groupLayout = new QVBoxLayout(m_group);
    for (int i = 0; i < kStatusCount; ++i) {
        // Sharing m_group as parent makes the buttons exclusive, since radio buttons are
        // auto-exclusive among siblings.
        auto* button = new QRadioButton(GetStatusText(i), m_group);
        groupLayout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &DBPatientStatusWidget::onButtonClicked);
        m_buttons[static_cast<std::size_t>(i)] = button;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_group);
    // Runs after the buttons exist. The signal it causes reaches no outside receiver, as none can
    // be connected during construction.
    SetStatus(status);
}

DBPatientStatusWidget::~DBPatientStatusWidget() = default;

int DBPatientStatusWidget::GetStatus() const
{
    for (int i = 0; i < kStatusCount; ++i)
        if (m_buttons[static_cast<std::size_t>(i)]->isChecked())
            return i;
    return 0;
}

void DBPatientStatusWidget::SetStatus(int status)
{
    if (status >= 0 && status < kStatusCount)
        m_buttons[static_cast<std::size_t>(status)]->setChecked(true);
}

QString DBPatientStatusWidget::GetStatusText(int status)
{
    // Out-of-range values fall back to entry 0: both -1 and 15 give "0. Undefined".
    return QCoreApplication::translate("QLabel", kStatusTexts[status >= 1 && status < kStatusCount ? status : 0]);
}

void DBPatientStatusWidget::onButtonClicked() { emit onRadioButtonChanged(); }

} // namespace Zelk::Components
