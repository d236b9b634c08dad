// The IPA tab keeps bracket positions in a file and reads them back, group by group.
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/BracketPositionsFile.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace Zelk::Components {

namespace {

// Saves the scene's bracket positions to an XML file and loads them again with a separate choice
// for each of four tooth groups. Loading asks for the choices first and the file second, reads the
// whole file into entries, and only then applies them, so cancelling or a failed read leaves the
// brackets as they were. One group index, in the order of these titles, ties together the titles,
// the radio buttons and the choices passed to Apply, so the order must stay the same in all of
// them.
const char* const kGroupTitles[4]
    = { QT_TRANSLATE_NOOP("Zelk::Components::BracketsTabWidget", "Maxilla 1-5 brackets:"),
          QT_TRANSLATE_NOOP("Zelk::Components::BracketsTabWidget", "Maxilla 6-7 brackets:"),
          QT_TRANSLATE_NOOP("Zelk::Components::BracketsTabWidget", "Mandible 1-5 brackets:"),
          QT_TRANSLATE_NOOP("Zelk::Components::BracketsTabWidget", "Mandible 6-7 brackets:") };

} // namespace

void BracketsTabWidget::SaveBracketsPositionToXML()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString path = UserDialogs::Current().GetSaveFileName(this, tr("Save brackets XML as"),
        QString::fromStdWString(settings.GetOpenPath()) + QStringLiteral("bracketsPositions.xml"),
        tr("XML files (*.xml)"));
    if (path.isEmpty())
        return;
    // Remembered before writing, so the folder is kept even when the write fails.
    settings.SetWorkingDirectory(Utils::FileUtils::GetDirectory(path.toStdWString()));
    QString error;
    if (!Geometry::BracketPositionsFile::Write(*scene, path, error)) {
        Utils::Log("Bracket positions not written to %s: %s", qPrintable(path), qPrintable(error));
        UserDialogs::Current().ShowCritical(this, tr("Export error"), tr("Error during file export"));
    }
}

void BracketsTabWidget::LoadBracketsPositionFromXML()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The dialog owns its widgets through Qt's parent links, so they need no deletes of their own.
    // It lives to the end of the method because the radio buttons are still read after it has
    // closed.
    auto dialog = std::make_unique<QDialog>(nullptr);
    dialog->setWindowTitle(tr("Select brackets to:"));
    dialog->setMinimumWidth(250);
    auto* column = new QVBoxLayout(dialog.get());
    using File = Geometry::BracketPositionsFile;
    std::array<std::array<QRadioButton*, 3>, 4> choices {};
    for (int g = 0; g < 4; ++g) {
        auto* group = new QGroupBox(tr(kGroupTitles[g]), dialog.get());
        // Object names take the untranslated text, so they stay the same in every language.
        group->setObjectName(QString::fromLatin1(kGroupTitles[g]));
        auto* row = new QVBoxLayout(group);
        const char* const texts[3] = { QT_TR_NOOP("From XML"), QT_TR_NOOP("From lib"), QT_TR_NOOP("Keep present") };
        for (int c = 0; c < 3; ++c) {
            // The group box as parent is what keeps the choices apart: Qt makes radio buttons
            // exclusive among those with the same parent, so each group has its own selection.
            choices[g][c] = new QRadioButton(tr(texts[c]), group);
            choices[g][c]->setObjectName(QString::fromLatin1(texts[c]));
            // The first button starts checked, so a group the user leaves alone is taken from the
            // XML file.
            choices[g][c]->setChecked(c == 0);
            row->addWidget(choices[g][c]);
        }
        column->addWidget(group);
    }
    auto* apply = new QPushButton(tr("Apply"), dialog.get());
    auto* cancel = new QPushButton(tr("Cancel"), dialog.get());
    connect(apply, &QPushButton::clicked, dialog.get(), &QDialog::accept);
    connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
    column->addWidget(apply);
    column->addWidget(cancel);
    column->addStretch();
    // Cancel rejects the dialog, which gives 0 and ends the load before a file is asked for.
    if (!UserDialogs::Current().ExecDialog(dialog.get()))
        return;
    // Translates button positions into choices: if button 2 is checked in group 1, chosen[1]
    // becomes KeepPresent. FromXml is the fallback when neither of the other two is checked.
    std::array<File::Choice, 4> chosen {};
    for (int g = 0; g < 4; ++g)
        chosen[g] = choices[g][1]->isChecked() ? File::Choice::FromLibrary
            : choices[g][2]->isChecked()       ? File::Choice::KeepPresent
                                               : File::Choice::FromXml;

    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString path = UserDialogs::Current().GetOpenFileName(this, tr("Load brackets XML"),
        QString::fromStdWString(settings.GetOpenPath()) + QStringLiteral("bracketsPositions.xml"),
        tr("XML files (*.xml)"));
    if (path.isEmpty())
        return;
    settings.SetWorkingDirectory(Utils::FileUtils::GetDirectory(path.toStdWString()));
    std::vector<File::Entry> entries;
    QString error;
    if (!File::Read(path, entries, error)) {
        Utils::Log("Bracket positions not read from %s: %s", qPrintable(path), qPrintable(error));
        UserDialogs::Current().ShowCritical(this, tr("Import error"),
            tr("The file %1 cannot be read: %2").arg(path, error));
        return;
    }
    // Reached only with a fully read file. The entries go in unfiltered, along with the four
    // choices, so sorting them by group is left to Apply.
    File::Apply(*scene, entries, chosen);
    m_pStudy->GeometryChanged();
}

} // namespace Zelk::Components
