/*
 * Carries the title's tick to the inputs inside: the box's clicked signal runs Clicked, which
 * walks all descendants and either enables the inputs or empties them. Qt's setChecked emits no
 * clicked signal, so SetChecked calls the same walk itself.
 */
#include "zelk/components/controls/RussianGroupBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextEdit>

namespace Zelk::Components {

RussianGroupBox::RussianGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
    connect(this, &QGroupBox::clicked, this, &RussianGroupBox::Clicked);
}

RussianGroupBox::RussianGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    connect(this, &QGroupBox::clicked, this, &RussianGroupBox::Clicked);
}

RussianGroupBox::~RussianGroupBox() = default;

void RussianGroupBox::SetChecked(bool bChecked)
{
    setChecked(bChecked);
    Clicked(bChecked);
}

void RussianGroupBox::Clicked(bool bClicked)
{
    // Breadth first over every descendant. Unchecking a nested box emits no clicked(), so its
    // children are cleared by this same walk.
    QObjectList work = children();
    // The list grows while it is walked, so its size is read again each turn, and an index stays
    // valid where an iterator might not.
    for (int i = 0; i < work.size(); ++i) {
        QObject* entry = work[i];
        if (bClicked) {
            // Ticking only enables; it brings back no value that an earlier untick cleared.
            if (auto* box = qobject_cast<QCheckBox*>(entry))
                box->setEnabled(true);
            if (auto* edit = qobject_cast<QLineEdit*>(entry))
                edit->setEnabled(true);
            if (auto* spin = qobject_cast<QSpinBox*>(entry))
                spin->setEnabled(true);
            if (auto* text = qobject_cast<QTextEdit*>(entry))
                text->setEnabled(true);
            if (auto* combo = qobject_cast<QComboBox*>(entry))
                combo->setEnabled(true);
            if (auto* group = qobject_cast<QGroupBox*>(entry))
                group->setEnabled(true);
        } else {
            // Nothing is disabled explicitly here: Qt does that for the contents of a checkable
            // box when it is unticked.
            if (auto* box = qobject_cast<QCheckBox*>(entry))
                box->setChecked(false);
            if (auto* edit = qobject_cast<QLineEdit*>(entry))
                edit->setText(QString());
            if (auto* spin = qobject_cast<QSpinBox*>(entry))
                spin->setValue(0);
            if (auto* text = qobject_cast<QTextEdit*>(entry))
                text->setText(QString());
            // Goes back to the first entry, whatever the page has put there.
            if (auto* combo = qobject_cast<QComboBox*>(entry))
                combo->setCurrentIndex(0);
            // A box that is not checkable has no tick to clear, but its children are still walked.
            if (auto* group = qobject_cast<QGroupBox*>(entry); group && group->isCheckable())
                group->setChecked(false);
        }
        work += entry->children();
    }
}

} // namespace Zelk::Components
