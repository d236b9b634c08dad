/*
 * Shows the language names in a list and turns the chosen row into the number kept in the
 * application settings. A language's number is its row plus one, and both SelectLanguage and the
 * Apply slot count on that, so a new name belongs at the end: put in the middle, it would shift
 * the meaning of numbers already stored. Only the setting is changed here; no translation is
 * installed.
 */
#include "zelk/components/window/LanguageDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace Zelk::Components {

LanguageDialog::LanguageDialog(QWidget* parent, const QLocale& desktop)
    : QDialog(parent)
    , m_languages(new QListWidget(this))
{
    setObjectName(QStringLiteral("LanguageDialog"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Change language"));
    setFixedSize(250, 300);
    // Each name in its own language, in the order of the language numbers.
    const char* const names[] = { "English", "Polski", "Italiano", "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9",
        "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9",
        "\xd0\xa3\xd0\xba\xd1\x80\xd0\xb0\xd1\x97\xd0\xbd\xd1\x81\xd1\x8c\xd0\xba\xd0\xb0", "Sloven\xc4\x8dina",
        "\xc4\x8c" "e\xc5\xa1tina", "Dansk", "Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t", "Fran\xc3\xa7" "ais",
        "Espa\xc3\xb1ol", "T\xc3\xbcrk\xc3\xa7" "e", "Deutsch" };
    // The names are spelled as UTF-8 bytes. Some literals are split in two because a hex escape
    // would otherwise swallow a following letter such as "e". The list must be filled before
    // SelectLanguage, which checks against its count.
    for (const char* name : names)
        m_languages->addItem(QString::fromUtf8(name));
    const int stored = ApplicationSettings::ApplicationSettings::Instance().GetLanguage();
    SelectLanguage(stored >= 1 ? stored : ApplicationSettings::ApplicationSettings::GetLanguageOfLocale(desktop));

    m_apply = new QPushButton(tr("Apply"), this);
    m_apply->setObjectName(QStringLiteral("ApplyButton"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(m_apply, &QPushButton::clicked, this, &LanguageDialog::ApplyPushButtonClickedSlot);
    connect(m_cancel, &QPushButton::clicked, this, &LanguageDialog::CancelPushButtonClickedSlot);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(m_languages, 0, 0, 9, 2);
    layout->addWidget(m_apply, 9, 0);
    layout->addWidget(m_cancel, 9, 1);
}

void LanguageDialog::SelectLanguage(int language)
{
    // Number 3 selects row 2; 0 or 15 falls back to row 0.
    m_languages->setCurrentRow(language >= 1 && language <= m_languages->count() ? language - 1 : 0);
}

void LanguageDialog::ApplyPushButtonClickedSlot()
{
    // The row is -1 when nothing is selected, which is stored as language 1, just like row 0.
    const int row = m_languages->currentRow();
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    // Written to the settings file at once: the choice survives a crash of the session that made it.
    settings.SetLanguage(row >= 1 ? row + 1 : 1);
    accept();
}

void LanguageDialog::CancelPushButtonClickedSlot() { reject(); }

} // namespace Zelk::Components
