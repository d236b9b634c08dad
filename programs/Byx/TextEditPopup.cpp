/*
 * Edits one text in a modal dialog and hands back the result. DisplayText builds the dialog on the
 * stack, runs it through UserDialogs and, once that returns, picks the edited or the given text by
 * the dialog's result. The given text itself is not changed; the caller has to take the returned
 * one.
 */
#include "programs/Byx/TextEditPopup.h"

#include "zelk/components/tabframe/UserDialogs.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Byx {

TextEditPopup::TextEditPopup(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral(" - Modifica testo -"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(text, this);
    m_text->setObjectName(QStringLiteral("txtText"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    m_text->setFont(font);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_text);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("cmdAction0"));
    // Enter typed in the text field makes a new line there; the default button gets it only when
    // the focus is elsewhere.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdAction1"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TextEditPopup::EditedText() const { return m_text->toPlainText(); }

QString TextEditPopup::DisplayText(const QString& text, QWidget* parent)
{
    TextEditPopup popup(text, parent);
    // The button that closed the pop-up decides, not how it was run.
    Zelk::Components::UserDialogs::Current().ExecDialog(&popup);
    // A dialog's result starts as rejected, so any end other than "Ok", such as Esc, returns the
    // given text.
    return popup.result() == QDialog::Accepted ? popup.EditedText() : text;
}

} // namespace Byx
