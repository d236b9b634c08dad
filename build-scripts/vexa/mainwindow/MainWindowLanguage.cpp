// The interface language changed while the program runs: the application's two translators are
// swapped and the frame's own texts applied again. Texts of tabs and dialogs are not part of it.
#include "mainwindow/MainWindow.h"

#include "mainwindow/TitleVersion.h"
#include "mainwindow/UserDialogs.h"

#include "translations/LanguageResources.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/window/ImplantPropertiesToolbar.h"
#include "zelk/components/window/LanguageDialog.h"
#include "zelk/components/window/MyDockWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QStackedLayout>
#include <QToolBar>
#include <QTranslator>

#include <utility>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Action = MainWindow::Action;

// Source texts that differ from those the actions were made with, and the attachment kinds whose
// size text is appended untranslated.
struct TextOverride {
    // The action whose text the row replaces. It is compared with the index of m_actions, and no
    // action has two rows.
    Action id;
    // The source text looked up in place of the action's object name.
    const char* text;
    // Appended after the translation with its own leading space. It is null where the translated
    // text stands alone.
    const char* sizeSuffix;
};
// QT_TRANSLATE_NOOP only marks a literal for the translation tools and returns it unchanged. A
// phrase used by several rows is marked once, in its first row. The rows below repeat it plainly,
// and they must match it character for character to find the same translation.
const TextOverride kTextOverrides[] = {
    { Action::ImportCefalometry, QT_TRANSLATE_NOOP("MainWindow", "Import cephalometry"), nullptr },
    { Action::ExportCefalometry, QT_TRANSLATE_NOOP("MainWindow", "Export cephalometry"), nullptr },
    { Action::DeleteCefalometry, QT_TRANSLATE_NOOP("MainWindow", "Delete cephalometry"), nullptr },
    { Action::ShowMIPVolumeQuality, QT_TRANSLATE_NOOP("MainWindow", "Show MIP"), nullptr },
    { Action::SwapTopWithBottomLayers, QT_TRANSLATE_NOOP("MainWindow", "Swap DICOMs top with bottom"), nullptr },
    { Action::SwapFrontWithBackLayers, QT_TRANSLATE_NOOP("MainWindow", "Swap DICOMs front with back"), nullptr },
    { Action::LoadAttachment, QT_TRANSLATE_NOOP("MainWindow", "Load attachment"), nullptr },
    { Action::OpenAccountWindow, QT_TRANSLATE_NOOP("MainWindow", "Account"), nullptr },
    { Action::LoadAttachementCube05, QT_TRANSLATE_NOOP("MainWindow", "Load cube"), " 0.5 mm" },
    { Action::LoadAttachementCube10, "Load cube", " 1.0 mm" },
    { Action::LoadAttachementCube15, "Load cube", " 1.5 mm" },
    { Action::LoadAttachementCube20, "Load cube", " 2.0 mm" },
    { Action::LoadAttachementCube25, "Load cube", " 2.5 mm" },
    { Action::LoadAttachementCube30, "Load cube", " 3.0 mm" },
    { Action::LoadAttachementCube35, "Load cube", " 3.5 mm" },
    { Action::LoadAttachementCube40, "Load cube", " 4.0 mm" },
    { Action::LoadAttachementBall05, QT_TRANSLATE_NOOP("MainWindow", "Load sphere"), " 0.5 mm" },
    { Action::LoadAttachementBall10, "Load sphere", " 1.0 mm" },
    { Action::LoadAttachementBall15, "Load sphere", " 1.5 mm" },
    { Action::LoadAttachementBall20, "Load sphere", " 2.0 mm" },
    { Action::LoadAttachementBall25, "Load sphere", " 2.5 mm" },
    { Action::LoadAttachementBall30, "Load sphere", " 3.0 mm" },
    { Action::LoadAttachementBall35, "Load sphere", " 3.5 mm" },
    { Action::LoadAttachementBall40, "Load sphere", " 4.0 mm" },
    { Action::LoadAttachmentOval20, QT_TRANSLATE_NOOP("MainWindow", "Load oval"), " 3.0 mm x 2.0 mm" },
    { Action::LoadAttachmentTrapezoid30, QT_TRANSLATE_NOOP("MainWindow", "Load trapezoid"), " 3.0 mm" },
    { Action::LoadAttachmentTrapezoid40, "Load trapezoid", " 4.0 mm" },
    { Action::LoadAttachmentTrapezoid50, "Load trapezoid", " 5.0 mm" },
};

// Actions that keep the text they were made with: file paths, untranslated names and commands
// the language switch has never covered.
const Action kKeptTexts[] = { Action::RevertSoftTissueObjectType, Action::DetectCollisions, Action::ShowOrginalColors,
    Action::HideNotOrginal, Action::ShowBracketsOnWires, Action::ShowGingiva, Action::ReplaceGeometryObject,
    Action::CopyAttachementSTL_MacOS, Action::GeneratePDFwithSixViews, Action::OpenFTPManagementDialog,
    Action::LastOpenedModel0, Action::LastOpenedModel1, Action::LastOpenedModel2, Action::LastOpenedModel3,
    Action::ShowAllObjects };

// The context is spelled out because the class lives in a namespace, and tr() would search under
// the qualified class name. A text without a translation comes back as it was passed in.
QString Translate(const char* text) { return QCoreApplication::translate("MainWindow", text); }

} // namespace

// Nothing is touched until the dialog is accepted. After that the order matters: old translators
// out, resources registered, translators installed, locale applied, and only then the texts looked
// up again.
void MainWindow::LanguageChangingActionTriggered()
{
    // A reference to the shared settings object, so GetLanguage and the translators below belong
    // to the same instance.
    Settings& settings = Settings::Instance();
    Zelk::Components::LanguageDialog dialog(this);
    dialog.SelectLanguage(settings.GetLanguage());
    // Apply stores the chosen language and writes the settings file before it accepts.
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    // The same language again still reloads its files and rewrites every text.
    QCoreApplication::removeTranslator(settings.GetProgramTranslator());
    // From here until the translators are installed again, a lookup in them finds nothing, so no
    // text should be set in between.
    QCoreApplication::removeTranslator(settings.GetQtTranslator());
    // Runs ahead of InstallTranslators, so that whatever it registers is available by the time the
    // translators are installed.
    RegisterLanguageResources();
    settings.InstallTranslators();
    // Under a system without a locale of its own the dates and numbers follow the language.
    ApplyLocale();
    // Comes last because each text is looked up at the moment it is set. Called any earlier, it
    // would not find the new language.
    RetranslateUi();
}

// Takes no language: each step looks its texts up in whatever translators are installed at that
// moment, so the call can be repeated at will.
void MainWindow::RetranslateUi()
{
    RetranslateActions();
    RetranslateMenus();
    RetranslateToolBars();
    RetranslateViews();
    UpdateWindowTitle();
}

// An action's object name doubles as its source text, so renaming the object also changes the key
// of its translation and, where none is found, the text the user sees. Overrides and kept actions
// are the exceptions.
void MainWindow::RetranslateActions()
{
    const auto kept = [](Action id) {
        for (const Action item : kKeptTexts)
            if (item == id)
                return true;
        return false;
    };
    // The position in m_actions is the numeric value of the Action, and Count is one past the last
    // of them.
    for (int index = 0; index < static_cast<int>(Action::Count); ++index) {
        const auto id = static_cast<Action>(index);
        QAction* action = m_actions[index];
        if (!action || kept(id))
            continue;
        // The byte array is a named variable so that the pointer taken from it stays valid during
        // the lookup. Object names have to be Latin-1 for the key to survive the conversion.
        const QByteArray source = action->objectName().toLatin1();
        QString text = Translate(source.constData());
        // A matching row replaces the text found by object name. LoadAttachementCube05, for
        // instance, gets the translation of "Load cube" followed by " 0.5 mm". The scan does not
        // stop at a match, so with two rows for one action the later would win.
        for (const TextOverride& row : kTextOverrides)
            if (row.id == id) {
                text = Translate(row.text);
                if (row.sizeSuffix)
                    text += QLatin1String(row.sizeSuffix);
            }
        action->setText(text);
    }
    // This label depends on the check state, so it is chosen here instead of being taken from an
    // object name.
    if (m_finalPositionAction)
        m_finalPositionAction->setText(Translate(m_finalPositionAction->isChecked() ? "Final position" : "Begin position"));
    // Tab actions also use their object names as source texts. The entries are used without a null
    // check, so the container must hold valid actions.
    for (QAction* action : m_tabActions)
        action->setText(Translate(action->objectName().toLatin1().constData()));
}

void MainWindow::RetranslateMenus()
{
    // The first text is the menu's object name and must match it exactly. The second is the source
    // text; its ampersand marks the keyboard mnemonic and is part of the lookup key, so a
    // translation is found only with it in place.
    const std::pair<const char*, const char*> titles[] = {
        { "FileMenu", QT_TRANSLATE_NOOP("MainWindow", "&File") },
        { "PrintMenu", QT_TRANSLATE_NOOP("MainWindow", "Print model 1:1") },
        { "EditMenu", QT_TRANSLATE_NOOP("MainWindow", "&Edit") },
        { "MovementMenu", QT_TRANSLATE_NOOP("MainWindow", "&Movement") },
        { "ViewMenu", QT_TRANSLATE_NOOP("MainWindow", "&View") },
        { "CurrentViewMenu", QT_TRANSLATE_NOOP("MainWindow", "Current view") },
        { "PlanesMenu", QT_TRANSLATE_NOOP("MainWindow", "Planes") },
        { "SectionMenu", QT_TRANSLATE_NOOP("MainWindow", "Section") },
        { "MeasurementsMenu", QT_TRANSLATE_NOOP("MainWindow", "Measurements") },
        { "ToolsMenu", QT_TRANSLATE_NOOP("MainWindow", "&Tools") },
        { "SkinMenu", QT_TRANSLATE_NOOP("MainWindow", "&Skin") },
        { "WindowMenu", QT_TRANSLATE_NOOP("MainWindow", "Window") },
        { "ToolbarsMenu", QT_TRANSLATE_NOOP("MainWindow", "Toolbars") },
        { "HelpMenu", QT_TRANSLATE_NOOP("MainWindow", "&Help") },
        { "ModelsMenu", QT_TRANSLATE_NOOP("MainWindow", "&Manage models") },
    };
    // findChild searches the whole tree below the window and gives null for a menu that does not
    // exist, which is then passed over.
    for (const auto& entry : titles)
        if (auto* menu = findChild<QMenu*>(QLatin1String(entry.first)))
            menu->setTitle(Translate(entry.second));
}

void MainWindow::RetranslateToolBars()
{
    // The order of the rows is also the order of the entries when the toolbars menu is rebuilt
    // below.
    const std::pair<QToolBar*, const char*> bars[] = {
        { m_editToolBar, QT_TRANSLATE_NOOP("MainWindow", "Edit") },
        { m_viewsToolBar, QT_TRANSLATE_NOOP("MainWindow", "Views") },
        { m_modelsToolBar, QT_TRANSLATE_NOOP("MainWindow", "Models") },
    };
    // Only the text of the show/hide action is set; the window title of the bar itself stays as it
    // was.
    for (const auto& entry : bars)
        if (entry.first)
            entry.first->toggleViewAction()->setText(Translate(entry.second));
    // One null pointer covers both cases, no properties object and an object without a bar, and is
    // tested again for the menu.
    QToolBar* implantBar = m_implantProperties ? m_implantProperties->toolBar : nullptr;
    if (implantBar) {
        // This title is kept under the "ToolBarGenerator" context and would not be found under
        // "MainWindow". Qt copies a tool bar's window title to its toggle action, so that action
        // needs no text of its own here.
        implantBar->setWindowTitle(QCoreApplication::translate("ToolBarGenerator", "Implant properties"));
        m_implantProperties->Retranslate();
    }
    if (m_tabDock) {
        m_tabDock->toggleViewAction()->setText(Translate("Tabs"));
        m_tabDock->setWindowTitle(Translate("Tabs"));
    }
    // The menu is rebuilt only when the dock exists, because the dock's action leads the list.
    if (m_toolbarsMenu && m_tabDock) {
        // Clearing deletes only actions the menu owns, such as the old separator. The toggle
        // actions belong to their bars and the dock, so they survive and can be added again.
        m_toolbarsMenu->clear();
        m_toolbarsMenu->addAction(m_tabDock->toggleViewAction());
        m_toolbarsMenu->addSeparator();
        for (const auto& entry : bars)
            if (entry.first)
                m_toolbarsMenu->addAction(entry.first->toggleViewAction());
        if (implantBar)
            m_toolbarsMenu->addAction(implantBar->toggleViewAction());
    }
}

void MainWindow::RetranslateViews()
{
    // Without the stack there are no views to update.
    if (!m_centralStack)
        return;
    // Pages of another class make qobject_cast return null and are skipped.
    for (int page = 0; page < m_centralStack->count(); ++page)
        if (auto* layout = qobject_cast<Zelk::Components::BaseViewWidget*>(m_centralStack->widget(page)))
            layout->RetranslateUi();
}

void MainWindow::UpdateWindowTitle()
{
    const Settings& settings = Settings::Instance();
    // Major 2, minor 5, patch 1 and year 2024 give "2.5.1_2024", which TitleVersion then turns
    // into the form shown in the title.
    const QString version = QStringLiteral("%1.%2.%3_%4")
                                .arg(settings.GetVersionMajor())
                                .arg(settings.GetVersionMinor())
                                .arg(settings.GetVersionPatch())
                                .arg(settings.GetVersionYear());
    // The word "version" is looked up under the "QLabel" context. The title ends with a space.
    const QString title = QString::fromStdWString(settings.GetProductTitle()) + QLatin1Char(' ')
        + QCoreApplication::translate("QLabel", "version") + QLatin1Char(' ') + TitleVersion(version) + QLatin1Char(' ');
    // m_title keeps the same text as the title bar, as a wide string, so the two have to be
    // updated together.
    m_title = title.toStdWString();
    setWindowTitle(title);
}

} // namespace Vexa
