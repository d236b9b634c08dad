/*
 * Builds a modal question from two groups of radio buttons and answers it from the button checked
 * in each. The vectors of buttons filled by the constructor are the only state; the getters read
 * them live, so the opener can ask after the dialog has closed.
 */
#include "zelk/components/tabframe/LibraryScopeDialog.h"

#include "zelk/components/controls/RadioChoices.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace Zelk::Components {

LibraryScopeDialog::LibraryScopeDialog(const QObject* tab, const char* title, const char* scopeTitle,
    const char* positionTitle, QBoxLayout::Direction direction)
    : QDialog(nullptr)
{
    // The run-time class name of the tab serves as translation context, so each tab can word the
    // same texts its own way.
    const char* context = tab->metaObject()->className();
    const auto text = [context](const char* text) { return QCoreApplication::translate(context, text); };
    setWindowTitle(text(title));
    setMinimumWidth(250);
    auto* grid = new QGridLayout(this);
    auto* scope = new QGroupBox(text(scopeTitle), this);
    // The untranslated title is the name, so a lookup by name works in every language.
    scope->setObjectName(QString::fromLatin1(scopeTitle));
    // The order of these texts must match the Scope enum, because GetScope casts the index: "One
    // jaw" checked gives i = 1, which is OneJaw.
    m_scopes = AddRadioChoices(scope, { text("Present"), text("One jaw"), text("All teeth") }, 0, direction);
    auto* position = new QGroupBox(text(positionTitle), this);
    position->setObjectName(QString::fromLatin1(positionTitle));
    m_positions = AddRadioChoices(position, { text("Actual"), text("Default") }, 1, direction);
    auto* apply = new QPushButton(text("Apply"), this);
    auto* cancel = new QPushButton(text("Cancel"), this);
    connect(apply, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid->addWidget(scope, 0, 0);
    grid->addWidget(position, 1, 0);
    grid->addWidget(apply, 2, 0);
    grid->addWidget(cancel, 3, 0);
}

LibraryScopeDialog::Scope LibraryScopeDialog::GetScope() const
{
    for (std::size_t i = 0; i < m_scopes.size(); ++i)
        if (m_scopes[i]->isChecked())
            return Scope(i);
    // Reached only when no button is checked.
    return AllTeeth;
}

// Index 1 is "Default", the second text given to the position group.
bool LibraryScopeDialog::IsDefaultPosition() const { return m_positions[1]->isChecked(); }

} // namespace Zelk::Components
