/*
 * Offers the implants library's definitions in a small combo box dialog and reports the chosen
 * one. The constructor builds the widgets and fills the box once; the caller runs the dialog and
 * then asks for the index or the name. The combo rows and m_libraryIndices grow together, so a row
 * leads back to its library index.
 */
#include "zelk/components/tabs/implants/ImplantReplaceDialog.h"

#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantsLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

ImplantReplaceDialog::ImplantReplaceDialog(QWidget* parent)
    : QDialog(parent)
{
    setMinimumSize(200, 100);
    setMaximumSize(200, 100);
    setObjectName(tr("Replace implant"));
    auto* label = new QLabel(tr("Repalce with"), this);
    m_names = new QComboBox(this);
    m_names->setMaximumWidth(1000);
    m_ok = new QPushButton(tr("Ok"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(5, 5, 5, 5);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(label, 0, Qt::AlignCenter);
    layout->addWidget(m_names, 5000, Qt::AlignCenter);
    layout->addLayout(buttons);
    layout->setAlignment(buttons, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &ImplantReplaceDialog::OkClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &ImplantReplaceDialog::CancelClickedSlot);
    // Needs m_names, so it comes after the widgets are made.
    FillImplantNames();
}

ImplantReplaceDialog::~ImplantReplaceDialog() = default;

void ImplantReplaceDialog::FillImplantNames()
{
    // Both lists are emptied together, so a repeated call leaves no stale rows or indices.
    m_names->clear();
    m_libraryIndices.clear();
    const Implants::ImplantsLibrary& library = *Implants::ImplantsLibrary::Instance();
    for (std::size_t i = 0; i < library.GetDefinitionCount(); ++i)
        if (const Implants::ImplantDefinition* definition = library.PeekDefinition(i)) {
            // A library slot without a definition gets no row. With slots 0, 1 and 2 and slot 1
            // empty, m_libraryIndices is {0, 2}, and row 1 stands for library index 2.
            m_names->addItem(QString::fromStdWString(definition->name));
            m_libraryIndices.push_back(static_cast<int>(i));
        }
}

int ImplantReplaceDialog::GetSelectedImplantIndex() const
{
    // An empty box has the current row -1, which becomes the result -1.
    const int row = m_names->currentIndex();
    return row >= 0 && row < static_cast<int>(m_libraryIndices.size()) ? m_libraryIndices[std::size_t(row)] : -1;
}

std::wstring ImplantReplaceDialog::GetSelectedImplantName() const { return m_names->currentText().toStdWString(); }

void ImplantReplaceDialog::OkClickedSlot() { accept(); }

void ImplantReplaceDialog::CancelClickedSlot() { reject(); }

} // namespace Zelk::Components
