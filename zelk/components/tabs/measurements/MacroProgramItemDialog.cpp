/*
 * Asks for a macro measurement's name and one of four measurement types. The radio buttons
 * themselves hold the chosen type: GetTypeCode and SetTypeCode translate between them and the
 * codes 0 to 3, and no separate field has to be kept in step. Ok and Cancel only end the dialog
 * with accept or reject, so a caller reads the name and type through the getters.
 */
#include "zelk/components/tabs/measurements/MacroProgramItemDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zelk::Components {

MacroProgramItemDialog::MacroProgramItemDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 300);
    setWindowTitle(tr("Macro program measurement"));
    auto* layout = new QVBoxLayout(this);

    auto* nameBox = new QGroupBox(tr("Macro measurement name"), this);
    auto* nameLayout = new QVBoxLayout(nameBox);
    m_name = new QLineEdit(tr("Macro measurement"), nameBox);
    nameLayout->addWidget(m_name);

    auto* typeBox = new QGroupBox(tr("Measurement type"), this);
    auto* typeLayout = new QVBoxLayout(typeBox);
    // The group is exclusive: checking one button unchecks the others, which the setters and
    // GetTypeCode rely on.
    auto* group = new QButtonGroup(typeBox);
    m_pointToPoint = new QRadioButton(tr("Point to point measurement"), typeBox);
    m_angle = new QRadioButton(tr("Angle measurement"), typeBox);
    m_overjet = new QRadioButton(tr("Overjet measurement"), typeBox);
    m_overbite = new QRadioButton(tr("Overbite measurement"), typeBox);
    for (QRadioButton* button : { m_pointToPoint, m_angle, m_overjet, m_overbite }) {
        group->addButton(button);
        typeLayout->addWidget(button);
    }
    // Starts with one button checked, so a type is chosen from the outset and GetTypeCode gives 0
    // until it changes.
    m_pointToPoint->setChecked(true);

    auto* buttons = new QWidget(this);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_ok = new QPushButton(QLatin1Char(' ') + tr("Ok") + QLatin1Char(' '), buttons);
    m_cancel = new QPushButton(QLatin1Char(' ') + tr("Cancel") + QLatin1Char(' '), buttons);
    for (QPushButton* button : { m_ok, m_cancel }) {
        button->setFixedWidth(100);
        buttonsLayout->addWidget(button);
    }
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // A sixth, four sixths and a sixth of the height.
    const int sixth = height() / 6;
    // These are stretch factors, not pixels. The fixed height of 300 makes sixth 50, so the
    // factors are 50, 200 and 50, sharing space 1 to 4 to 1 as far as the widgets' size limits
    // allow.
    layout->addWidget(nameBox, sixth);
    layout->addWidget(typeBox, 4 * sixth);
    layout->addWidget(buttons, sixth);
}

// Returns the text as it stands, untrimmed and possibly empty; the dialog does not check it on Ok.
QString MacroProgramItemDialog::GetName() const { return m_name ? m_name->text() : QString(); }

void MacroProgramItemDialog::SetName(const QString& name) { m_name->setText(name); }

bool MacroProgramItemDialog::IsPointToPointChecked() const { return m_pointToPoint->isChecked(); }
bool MacroProgramItemDialog::IsAngleChecked() const { return m_angle->isChecked(); }
bool MacroProgramItemDialog::IsOverjetChecked() const { return m_overjet->isChecked(); }
bool MacroProgramItemDialog::IsOverbiteChecked() const { return m_overbite->isChecked(); }
void MacroProgramItemDialog::SetPointToPointChecked() { m_pointToPoint->setChecked(true); }
void MacroProgramItemDialog::SetAngleChecked() { m_angle->setChecked(true); }
void MacroProgramItemDialog::SetOverjetChecked() { m_overjet->setChecked(true); }
void MacroProgramItemDialog::SetOverbiteChecked() { m_overbite->setChecked(true); }

// The codes are 0 point to point, 1 angle, 2 overjet and 3 overbite. At most one button is
// checked, so the order of the tests does not affect the result, and 0 is what remains when none
// of the three matches.
int MacroProgramItemDialog::GetTypeCode() const
{
    if (IsAngleChecked())
        return 1;
    if (IsOverbiteChecked())
        return 3;
    if (IsOverjetChecked())
        return 2;
    return 0;
}

// Uses the same codes as GetTypeCode, so a code from 0 to 3 set here is read back unchanged.
void MacroProgramItemDialog::SetTypeCode(int code)
{
    switch (code) {
    case 0:
        SetPointToPointChecked();
        break;
    case 1:
        SetAngleChecked();
        break;
    case 2:
        SetOverjetChecked();
        break;
    case 3:
        SetOverbiteChecked();
        break;
    // An unknown code keeps the present choice: after 2, a call with 7 still leaves overjet
    // checked.
    default:
        break;
    }
}

} // namespace Zelk::Components
