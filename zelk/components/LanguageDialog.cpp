/*
 * Offers the program's languages in a list and turns the chosen row into the language number kept
 * in the settings. Row r stands for language r + 1, and the constructor, SelectLanguage and
 * ApplyClickedSlot all rely on that, so the order of the names must not change. A caller can
 * preselect a language before the dialog is shown; only Apply touches the settings.
 */
#include "zelk/components/LanguageDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

LanguageDialog::LanguageDialog(QWidget* parent)
    : QDialog(parent)
    , m_languages(new QListWidget(this))
{
    setObjectName(QStringLiteral("LanguageDialog"));
    setModal(true);
    setWindowTitle(tr("Language"));
    // Each name in its own language, in the order of the language numbers.
    const char* const names[] = { "English", "Polski", "Italiano", "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9",
        "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9",
        "\xd0\xa3\xd0\xba\xd1\x80\xd0\xb0\xd1\x97\xd0\xbd\xd1\x81\xd1\x8c\xd0\xba\xd0\xb0", "Sloven\xc4\x8dina",
        "\xc4\x8c" "e\xc5\xa1tina", "Dansk", "Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t", "Fran\xc3\xa7" "ais",
        "Espa\xc3\xb1ol", "T\xc3\xbcrk\xc3\xa7" "e", "Deutsch" };
    // The names are UTF-8 bytes and need fromUtf8. Some literals are split in two because a letter
    // such as "e" or "a" right after a hex escape would be read as part of it.
    for (const char* name : names)
        m_languages->addItem(QString::fromUtf8(name));
    // Gives Apply a valid row even when SelectLanguage was not called.
    m_languages->setCurrentRow(0);

    auto* apply = new QPushButton(tr("Apply"), this);
    apply->setObjectName(QStringLiteral("ApplyButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(apply, &QPushButton::clicked, this, &LanguageDialog::ApplyClickedSlot);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_languages);
    layout->addLayout(buttons);
}

void LanguageDialog::SelectLanguage(int language)
{
    // A number outside 1 to the row count leaves the selection as it is; language 14 selects row
    // 13.
    if (language >= 1 && language <= m_languages->count())
        m_languages->setCurrentRow(language - 1);
}

void LanguageDialog::ApplyClickedSlot()
{
    const int row = m_languages->currentRow();
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    // A list without a current item reports row -1, which would otherwise be stored as language 0.
    if (row >= 0)
        settings.SetLanguage(row + 1);
    // The choice survives a crash of the session that made it.
    settings.SaveSettings();
    accept();
}

} // namespace Zelk::Components
