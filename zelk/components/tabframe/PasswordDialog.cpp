/*
 * Runs one dialog in two modes fixed at construction: a new password is checked for length and
 * repetition, an existing one by comparing its MD5 digest with the one given to Init. OkClickSlot
 * decides, and closes the dialog only on success; otherwise Refuse tells the reason and leaves it
 * open for another try.
 */
#include "zelk/components/tabframe/PasswordDialog.h"

#include "zelk/math/MD5.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace Zelk::Components {

namespace {

// Counted in UTF-16 units: four are refused, five pass. The refusal text spells out the number
// itself, so both must change together.
constexpr int kShortestPassword = 5;

// One sink for all dialogs of the process, created on first use; while it is empty, Refuse shows a
// message box.
PasswordDialog::MessageSink& Sink()
{
    static PasswordDialog::MessageSink sink;
    return sink;
}

} // namespace

void PasswordDialog::SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }

PasswordDialog::PasswordDialog(bool newPassword, QWidget* parent)
    : QDialog(parent)
    , m_newPassword(newPassword)
    , m_password(new QLineEdit(this))
    , m_ok(new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), this))
{
    setWindowTitle(tr("Password"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(350, 80);
    setMaximumSize(450, 210);
    auto* layout = new QGridLayout(this);
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(new QLabel(tr("Password"), this), 0, 0);
    layout->addWidget(m_password, 0, 1);
    // The button goes below the last field: row 1 when checking, row 2 when the repeat field
    // exists.
    int row = 1;
    if (m_newPassword) {
        m_repeat = new QLineEdit(this);
        m_repeat->setEchoMode(QLineEdit::Password);
        layout->addWidget(new QLabel(tr("Repeat password"), this), row, 0);
        layout->addWidget(m_repeat, row, 1);
        ++row;
    }
    layout->addWidget(m_ok, row, 0, 1, 2, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this, &PasswordDialog::OkClickSlot);
    m_password->setFocus(Qt::OtherFocusReason);
}

// Needed before Ok when checking a password; a new password ignores it. The comparison is exact,
// so the letter case of the digest counts.
void PasswordDialog::Init(std::string md5OldPassword) { m_expectedDigest = std::move(md5OldPassword); }

// Gives UTF-8, so the digest is taken over those bytes.
std::string PasswordDialog::GetTextPassword() const { return m_password->text().toStdString(); }

void PasswordDialog::OkClickSlot()
{
    if (m_newPassword) {
        // Length comes first: "abcd" typed twice alike is still called too short.
        if (m_password->text().size() < kShortestPassword) {
            Refuse(tr("Password is too short (at least 5 characters)!"), true);
            return;
        }
        if (m_password->text() == m_repeat->text()) {
            accept();
            return;
        }
        Refuse(tr("Passwords do not match!"), true);
        return;
    }
    // Without a digest to compare with, nothing is accepted.
    if (!m_expectedDigest.empty() && Math::MD5::GetHashString(GetTextPassword()) == m_expectedDigest) {
        accept();
        return;
    }
    Refuse(tr("Password is incorrect!"), false);
}

void PasswordDialog::Refuse(const QString& text, bool clearRepeat)
{
    if (Sink())
        Sink()(tr("Password"), text);
    else
        QMessageBox::critical(this, tr("Password"), text, QMessageBox::Ok, QMessageBox::NoButton);
    // Cleared only after the message has been dealt with, so the next attempt starts from empty
    // fields.
    m_password->clear();
    if (clearRepeat && m_repeat)
        m_repeat->clear();
    m_password->setFocus(Qt::OtherFocusReason);
}

} // namespace Zelk::Components
