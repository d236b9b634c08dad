/*
 * Lets the user say which jaw or tooth an object stands for and gives the answer as a type code
 * and a name. The constructor turns each number in the caller's order into a list entry with its
 * code attached, and the getters read the current entry, so they are meant to be called once the
 * dialog has been accepted.
 */
#include "zelk/components/tabs/objects/AssignToothDialog.h"

#include "zelk/math/ToothCodes.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// The jaws an imported object becomes are kinds of their own, apart from the study's jaw models.
constexpr int kUpperJawKind = 7;
constexpr int kLowerJawKind = 263;

} // namespace

// Choice 0 gives 7 * 256 = 1792 and choice 1 gives 263 * 256 = 67328. Choices 2 to 33 are the 32
// teeth, shifted down to indices 0 to 31. For other numbers it returns false and leaves both
// outputs alone.
bool AssignToothDialog::GetChoice(int choice, int& code, QString& name)
{
    if (choice == 0) {
        code = kUpperJawKind * 256;
        name = QStringLiteral("Maxilla");
        return true;
    }
    if (choice == 1) {
        code = kLowerJawKind * 256;
        name = QStringLiteral("Mandible");
        return true;
    }
    if (choice < 2 || choice > 33)
        return false;
    const int fdi = Math::FdiOfToothIndex(choice - 2);
    code = Math::ToothTypeOfFdi(fdi);
    name = QStringLiteral("Tooth %1").arg(fdi);
    return true;
}

AssignToothDialog::AssignToothDialog(const std::vector<int>& order, QWidget* parent)
    : QDialog(parent)
    , m_choices(new QComboBox(this))
    , m_apply(new QPushButton(tr("Apply"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    for (int choice : order) {
        int code = 0;
        QString name;
        // Unknown numbers are skipped, so the entries can be fewer than the order and an entry's
        // position is not its choice number.
        if (GetChoice(choice, code, name))
            m_choices->addItem(name, code);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_choices);
    layout->addWidget(m_apply);
    layout->addWidget(m_cancel);
    connect(m_apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int AssignToothDialog::GetTypeCode() const
{
    // An empty list has no current entry and gives -1, which no jaw code equals.
    return m_choices->currentIndex() < 0 ? -1 : m_choices->currentData().toInt();
}

QString AssignToothDialog::GetName() const { return m_choices->currentText(); }

} // namespace Zelk::Components
