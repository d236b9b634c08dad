#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "ModelFileFixtures.h"

#include "application/StartUp.h"
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/LanguageDialog.h"
#include "zelk/components/MyDockWidget.h"
#include "zelk/components/NotesTabWidget.h"
#include "zelk/utils/Log.h"

#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedLayout>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Vexa::MainWindow;
using Vexa::StartUp;

namespace {

// What a user of each language reads after starting the program in it: the first two menus, the
// objects tab's button and title, the language dialog and a question's Yes button (Qt's own text).
struct Language {
    int number;
    const char* name;
    const char* fileMenu;
    const char* editMenu;
    const char* tabButton;
    const char* tabTitle;
    const char* dialogTitle;
    const char* dialogApply;
    const char* yes;
    Qt::LayoutDirection direction;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.name; }

const Language kLanguages[] = {
    { 1, "English", "&File", "&Edit", "Object 3D", "Objects 3D", "Change language", "Apply", "&Yes", Qt::LeftToRight },
    { 2, "Polish", "&Plik", "&Edycja", "Obiekt 3D", "Obiekty 3D", "Zmień język", "Zastosuj", "&Tak", Qt::LeftToRight },
    { 3, "Italian", "&File", "&Modifica", "Oggetto 3D", "Oggetti 3D", "Cambia lingua", "Applica", "&S\u00ec",
        Qt::LeftToRight },
    { 4, "Arabic", "&ملف", "&تحرير", "كائن ثلاثي الأبعاد",
        "الكائنات ثلاثية الأبعاد", "تغيير اللغة", "تطبيق", "&نعم", Qt::RightToLeft },
    { 10, "Vietnamese", "&T\u1ec7p", "&S\u1eeda", "\u0110\u1ed1i t\u01b0\u1ee3ng 3D", "\u0110\u1ed1i t\u01b0\u1ee3ng 3D",
        "\u0110\u1ed5i ng\u00f4n ng\u1eef", "\u00c1p d\u1ee5ng", "&C\u00f3", Qt::LeftToRight },
    { 11, "French", "&Fichier", "&\u00c9dition", "Objet 3D", "Objets 3D", "Changer de langue", "Appliquer", "&Oui",
        Qt::LeftToRight },
    { 12, "Spanish", "&Archivo", "&Editar", "Objeto 3D", "Objetos 3D", "Cambiar idioma", "Aplicar", "&S\u00ed",
        Qt::LeftToRight },
    { 6, "Ukrainian", "&Файл", "&Редагування", "3D-об'єкт", "3D-об'єкти",
        "Змінити мову", "Застосувати", "Т&ак", Qt::LeftToRight },
    { 8, "Czech", "&Soubor", "Úp&ravy", "3D objekt", "3D objekty", "Změnit jazyk", "Použít", "&Ano", Qt::LeftToRight },
    { 7, "Slovak", "&S\u00fabor", "\u00dap&ravy", "3D objekt", "3D objekty", "Zmeni\u0165 jazyk", "Pou\u017ei\u0165", "&\u00c1no",
        Qt::LeftToRight },
    { 9, "Danish", "&Fil", "&Rediger", "3D-objekt", "3D-objekter", "Skift sprog", "Anvend", "&Ja", Qt::LeftToRight },
    { 13, "Turkish", "&Dosya", "D\u00fc&zen", "3B nesne", "3B nesneler", "Dili de\u011fi\u015ftir", "Uygula", "&Evet",
        Qt::LeftToRight },
    { 5, "Russian", "&Файл", "&Правка", "3D-объект", "3D-объекты", "Сменить язык", "Применить", "&Да",
        Qt::LeftToRight },
    { 14, "German", "&Datei", "&Bearbeiten", "3D-Objekt", "3D-Objekte", "Sprache \u00e4ndern", "\u00dcbernehmen", "&Ja",
        Qt::LeftToRight },
};

// The warning a release from an earlier year shows as its window opens, in each language by its
// number; the box's title stays "VERSION".
const std::pair<int, const char*> kOutdated[] = {
    { 1, "The version you are using is outdated. Please upgrade it!" },
    { 2, "Używana wersja jest nieaktualna. Zaktualizuj ją!" },
    { 3, "La versione in uso è obsoleta. Aggiornarla!" },
    { 4, "الإصدار الذي تستخدمه قديم. يرجى ترقيته!" },
    { 10, "Phiên bản bạn đang dùng đã cũ. Vui lòng nâng cấp!" },
    { 11, "La version que vous utilisez est obsolète. Mettez-la à jour !" },
    { 12, "La versión que está usando está obsoleta. ¡Actualícela!" },
    { 6, "Версія, яку ви використовуєте, застаріла. Оновіть її!" },
    { 8, "Používaná verze je zastaralá. Aktualizujte ji!" },
    { 7, "Používaná verzia je zastaraná. Aktualizujte ju!" },
    { 9, "Den version, du bruger, er forældet. Opgrader den!" },
    { 13, "Kullandığınız sürüm eski. Lütfen yükseltin!" },
    { 5, "Используемая версия устарела. Обновите её!" },
    { 14, "Die verwendete Version ist veraltet. Bitte aktualisieren Sie sie!" },
};

class LanguageStartTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        Settings::Instance().SetDocumentsDirectory(m_dir.FilePath(QStringLiteral("documents")).toStdWString());
        StartUp::PrepareProcess();
    }
    void TearDown() override
    {
        Settings& settings = Settings::Instance();
        QCoreApplication::removeTranslator(settings.GetProgramTranslator());
        QCoreApplication::removeTranslator(settings.GetQtTranslator());
        settings.SetLanguage(1);
        settings.SetDocumentsDirectory(std::wstring());
        Zelk::Utils::SetLogFilePrefix(std::wstring());
    }
    static QToolButton* TabSelectorButton(MainWindow* window, const QString& text)
    {
        for (QAction* action : window->GetTabSelector()->actions())
            if (action->text() == text)
                return qobject_cast<QToolButton*>(window->GetTabSelector()->widgetForAction(action));
        return nullptr;
    }

    // The title bar lays the title out by the bidirectional rules in either direction, as a window
    // manager does: the version's parts stand left to right as written ("3.10.0_2026", never
    // "2026_3.10.0").
    static void ExpectVersionReadsAsWritten(const QString& title)
    {
        const Settings& settings = Settings::Instance();
        const QString major = QStringLiteral("%1.").arg(settings.GetVersionMajor());
        const QString year = QStringLiteral("_%1").arg(settings.GetVersionYear());
        const int first = title.indexOf(major), last = title.indexOf(year);
        ASSERT_TRUE(first >= 0 && last > first) << title.toStdString();
        for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft }) {
            QTextLayout layout(title, QApplication::font());
            QTextOption option;
            option.setTextDirection(direction);
            layout.setTextOption(option);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            EXPECT_LT(line.cursorToX(first + 1), line.cursorToX(last + 1))
                << title.toStdString() << " in a " << (direction == Qt::LeftToRight ? "left" : "right") << "-to-"
                << (direction == Qt::LeftToRight ? "right" : "left") << " title bar";
        }
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
};

TEST_P(LanguageStartTest, TheProgramSpeaksTheLanguageItStartsIn)
{
    const Language& language = GetParam();
    Settings::Instance().SetLanguage(language.number);
    StartUp startUp;
    ASSERT_TRUE(startUp.Run({ QStringLiteral("vexaplan") }));
    MainWindow* window = startUp.GetMainWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));

    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("FileMenu"))->title(), QString::fromUtf8(language.fileMenu));
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("EditMenu"))->title(), QString::fromUtf8(language.editMenu));
    EXPECT_EQ(window->layoutDirection(), language.direction);
    EXPECT_EQ(QApplication::layoutDirection(), language.direction);
    EXPECT_EQ(window->GetCentralStack()->parentWidget()->layoutDirection(), Qt::LeftToRight)
        << "the views keep their places";

    // The objects tab, offered once a study is open.
    const QString study = m_dir.FilePath(QStringLiteral("case.vexa"));
    ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(study, ModelFileFixtures::Cube()));
    m_dialogs.nextFile = study;
    window->GetAction(MainWindow::Action::OpenStudy)->trigger();
    ASSERT_NE(window->GetStudy(), nullptr);
    ExpectVersionReadsAsWritten(window->windowTitle());
    QToolButton* tabButton = TabSelectorButton(window, QString::fromUtf8(language.tabButton));
    ASSERT_NE(tabButton, nullptr) << "no tab button " << language.tabButton;
    ASSERT_TRUE(tabButton->isVisible() && tabButton->isEnabled());
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window->GetTabDock()->windowTitle(), QString::fromUtf8(language.tabTitle));
    // The English file mends the source's misspellings the user would read.
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        EXPECT_FALSE(button->text().contains(QStringLiteral("adjustemnts"))) << button->text().toStdString();
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        EXPECT_FALSE(group->title().contains(QStringLiteral("Biomehanic"))) << group->title().toStdString();
        EXPECT_FALSE(group->title().contains(QStringLiteral("treamtment"))) << group->title().toStdString();
    }

    // The notes tab: its title and its tool bars' commands, in the language too.
    const QString notes = QCoreApplication::translate("Vexa::MainWindow", "Notes");
    QToolButton* notesButton = TabSelectorButton(window, notes);
    ASSERT_NE(notesButton, nullptr);
    QTest::mouseClick(notesButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(window->GetTabDock()->windowTitle(), notes);
    auto* notesTab = window->findChild<Zelk::Components::NotesTabWidget*>();
    ASSERT_NE(notesTab, nullptr);
    ASSERT_TRUE(notesTab->isVisible());
    for (const char* command : { "Add attachement", "Print selected note", "Print all notes", "Save selected note" }) {
        const QString shown = QCoreApplication::translate("NotesTabWidget", command);
        bool found = false;
        for (QToolBar* bar : notesTab->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                found = found || action->text() == shown;
        EXPECT_TRUE(found) << command << " is not shown as " << shown.toStdString();
    }

    // The language dialog, left with Cancel.
    QString dialogTitle;
    QString applyText;
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        if (auto* choice = qobject_cast<Zelk::Components::LanguageDialog*>(dialog)) {
            dialogTitle = choice->windowTitle();
            applyText = choice->GetApplyButton()->text();
        }
    };
    QAction* change = window->GetAction(MainWindow::Action::LanguageChanging);
    ASSERT_TRUE(change->isEnabled());
    change->trigger();
    EXPECT_EQ(dialogTitle, QString::fromUtf8(language.dialogTitle));
    EXPECT_EQ(applyText, QString::fromUtf8(language.dialogApply));

    QMessageBox question(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
        QMessageBox::Yes | QMessageBox::No, window);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QString::fromUtf8(language.yes));
    EXPECT_EQ(question.layoutDirection(), language.direction);
}

// Started after its release year, the program warns in the language it starts in, before its window
// opens.
TEST_P(LanguageStartTest, AnOutdatedReleaseWarnsInTheLanguageItStartsIn)
{
    const Language& language = GetParam();
    const char* expected = nullptr;
    for (const auto& entry : kOutdated)
        if (entry.first == language.number)
            expected = entry.second;
    ASSERT_NE(expected, nullptr) << "no outdated warning for " << language.name;
    Settings& settings = Settings::Instance();
    settings.SetLanguage(language.number);
    settings.FixCalendarYear(settings.GetVersionYear() + 1);
    StartUp startUp;
    const bool started = startUp.Run({ QStringLiteral("vexaplan") });
    settings.FixCalendarYear(settings.GetVersionYear());
    ASSERT_TRUE(started);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(startUp.GetMainWindow(), ZelkTest::kEffectWaitMs));
    EXPECT_EQ(m_dialogs.criticals, QStringList { QStringLiteral("VERSION / ") + QString::fromUtf8(expected) });
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageStartTest, ::testing::ValuesIn(kLanguages),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace
