#include "support/ActiveWindow.h"
#include "support/WholeWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/MenuMnemonics.h"
#include "ModelFileFixtures.h"

#include "application/StartUp.h"
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/window/STLImportDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/window/LanguageDialog.h"
#include "zelk/components/window/MyDockWidget.h"
#include "zelk/components/tabs/notes/NotesTabWidget.h"
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "support/ViewOnScreen.h"

#include <memory>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedLayout>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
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
        m_startUp.reset();
        Settings& settings = Settings::Instance();
        QCoreApplication::removeTranslator(settings.GetProgramTranslator());
        QCoreApplication::removeTranslator(settings.GetQtTranslator());
        settings.SetLanguage(1);
        // The start made the language's locale the default; the next test starts from the system's.
        QLocale::setDefault(QLocale::system());
        settings.SetDocumentsDirectory(std::wstring());
        Zelk::Utils::SetLogFilePrefix(std::wstring());
    }
    // Starts the program in the language of that number, as a user starts it, and waits for its window.
    MainWindow* StartIn(int languageNumber)
    {
        Settings::Instance().SetLanguage(languageNumber);
        m_startUp = std::make_unique<StartUp>();
        if (!m_startUp->Run({ QStringLiteral("vexaplan") }) || !m_startUp->GetMainWindow())
            return nullptr;
        MainWindow* window = m_startUp->GetMainWindow();
        return QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs) ? window : nullptr;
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

    // Every button of the tab selector shows its whole name: wide enough for it, and whole within
    // the selector and the dock that holds it.
    static void ExpectTabButtonsShowTheirNames(MainWindow* window, const char* when)
    {
        QApplication::processEvents();
        QToolBar* bar = window->GetTabSelector();
        ASSERT_TRUE(bar->isVisible()) << when;
        const QWidget* dock = window->GetTabDock();
        for (QAction* action : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            if (!button || !button->isVisible())
                continue;
            const int needed = button->fontMetrics().horizontalAdvance(action->text());
            EXPECT_LE(needed, button->contentsRect().width())
                << when << ": \"" << action->text().toStdString() << "\" is cut";
            const QRect shown(button->mapTo(dock, QPoint(0, 0)), button->size());
            EXPECT_TRUE(dock->rect().contains(shown) && bar->rect().contains(button->geometry()))
                << when << ": \"" << action->text().toStdString() << "\" stands out of the selector";
        }
    }

    // Changes the language through the window's language dialog, as the user does.
    void ChangeLanguage(MainWindow* window, int languageNumber)
    {
        m_dialogs.beforeAccept = [languageNumber](QDialog* dialog) {
            if (auto* choice = qobject_cast<Zelk::Components::LanguageDialog*>(dialog)) {
                choice->SelectLanguage(languageNumber);
                choice->GetApplyButton()->click();
            }
        };
        QAction* change = window->GetAction(MainWindow::Action::LanguageChanging);
        ASSERT_TRUE(change->isEnabled());
        change->trigger();
        ASSERT_EQ(Settings::Instance().GetLanguage(), languageNumber);
    }

    // Opens a study of one cube through the window's Open study, as the user does.
    void OpenCubeStudy(MainWindow* window)
    {
        const QString study = m_dir.FilePath(QStringLiteral("case.vexa"));
        ASSERT_TRUE(ModelFileFixtures::WriteStudyFile(study, ModelFileFixtures::Cube()));
        m_dialogs.nextFile = study;
        window->GetAction(MainWindow::Action::OpenStudy)->trigger();
        ASSERT_NE(window->GetStudy(), nullptr);
    }

    // Starts the program in that language and opens the cube study, as the user does; null when
    // either fails.
    MainWindow* StartWithCubeStudy(int languageNumber)
    {
        MainWindow* window = StartIn(languageNumber);
        if (!window)
            return nullptr;
        OpenCubeStudy(window);
        return HasFatalFailure() ? nullptr : window;
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<StartUp> m_startUp;
};

TEST_P(LanguageStartTest, TheProgramSpeaksTheLanguageItStartsIn)
{
    const Language& language = GetParam();
    MainWindow* window = StartIn(language.number);
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("FileMenu"))->title(), QString::fromUtf8(language.fileMenu));
    EXPECT_EQ(window->findChild<QMenu*>(QStringLiteral("EditMenu"))->title(), QString::fromUtf8(language.editMenu));
    EXPECT_EQ(window->layoutDirection(), language.direction);
    EXPECT_EQ(QApplication::layoutDirection(), language.direction);
    EXPECT_EQ(window->GetCentralStack()->parentWidget()->layoutDirection(), Qt::LeftToRight)
        << "the views keep their places";

    ExpectTabButtonsShowTheirNames(window, "the first window");
    // The objects tab, offered once a study is open.
    OpenCubeStudy(window);
    if (HasFatalFailure())
        return;
    ExpectTabButtonsShowTheirNames(window, "a study open");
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

// A change of language through its dialog writes the window as a start in that language writes it:
// the tab selector's buttons and the implant bar's buttons, their names and tips (German's
// "Vektoren", "Marke" and "Typ" stayed after a change to English).
TEST_P(LanguageStartTest, AChangeOfLanguageWritesTheWindowAsAStartInItDoes)
{
    const Language& language = GetParam();
    const auto shown = [](MainWindow* window) {
        QStringList texts;
        for (QAction* action : window->GetTabSelector()->actions())
            if (action->isVisible())
                texts << action->text();
        for (QToolButton* button : window->findChildren<QToolButton*>(QStringLiteral("implantProp")))
            texts << button->text() + QStringLiteral(" / ") + button->toolTip();
        return texts.join(QStringLiteral(" | ")).toStdString();
    };
    MainWindow* started = StartIn(language.number);
    ASSERT_NE(started, nullptr);
    const std::string expected = shown(started);
    m_startUp.reset();
    Settings& settings = Settings::Instance();
    QCoreApplication::removeTranslator(settings.GetProgramTranslator());
    QCoreApplication::removeTranslator(settings.GetQtTranslator());

    MainWindow* window = StartIn(language.number == 14 ? 1 : 14);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(window));
    ChangeLanguage(window, language.number);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shown(window), expected);
}

// Started after its release year, the program warns over its window in the same words whatever the
// language it starts in; the box is read as the user meets it and answered with its button.
TEST_P(LanguageStartTest, AnOutdatedReleaseWarnsInTheSameWordsInEveryLanguage)
{
    const Language& language = GetParam();
    Settings& settings = Settings::Instance();
    settings.SetLanguage(language.number);
    settings.FixCalendarYear(settings.GetVersionYear() + 1);
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
    QString title, text;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!title.isEmpty() || !box || !box->isVisible() || !QTest::qWaitForWindowExposed(box, 0))
                continue;
            title = box->windowTitle();
            text = box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                box->reject();
        }
    });
    watch.start(20);
    StartUp startUp;
    const bool started = startUp.Run({ QStringLiteral("vexaplan") });
    const bool shown = started && QTest::qWaitForWindowExposed(startUp.GetMainWindow(), ZelkTest::kEffectWaitMs);
    const bool warned = QTest::qWaitFor([&] { return !title.isEmpty(); }, ZelkTest::kEffectWaitMs);
    watch.stop();
    settings.FixCalendarYear(settings.GetVersionYear());
    Zelk::Components::UserDialogs::SetCurrent(&m_dialogs);
    ASSERT_TRUE(started);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(warned) << "no box";
    EXPECT_EQ(title.toStdString(), "VERSION");
    EXPECT_EQ(text.toStdString(), "Version you are using is outdated. Please upgrade it!");
}

// The personal data's dates in the form of the chosen language where the system has no locale of a
// country (LANG=C.UTF-8, as a fresh desktop may have it), in the system's own form where it has one;
// after a change of language too.
TEST_P(LanguageStartTest, DatesOfThePersonalDataTakeTheFormOfTheChosenLanguage)
{
    const Language& language = GetParam();
    // The languages by their numbers.
    const QLocale::Language kLocaleLanguages[] = { QLocale::English, QLocale::Polish, QLocale::Italian, QLocale::Arabic,
        QLocale::Russian, QLocale::Ukrainian, QLocale::Slovak, QLocale::Czech, QLocale::Danish, QLocale::Vietnamese,
        QLocale::French, QLocale::Spanish, QLocale::Turkish, QLocale::German };
    // Started in another language, then changed to this one through the language dialog.
    MainWindow* window = StartIn(language.number == 2 ? 14 : 2);
    ASSERT_NE(window, nullptr);
    ChangeLanguage(window, language.number);
    ASSERT_FALSE(HasFatalFailure());

    OpenCubeStudy(window);
    if (HasFatalFailure())
        return;
    Zelk::Studies::PersonalInformation& record = *window->GetStudy()->GetPersonalInformation();
    record.birthDate = QDate(2027, 1, 1);
    record.treatmentStart = QDate(2029, 1, 1);

    QStringList shown;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        if (!qobject_cast<Zelk::Components::PersonalInformationDialog*>(dialog))
            return;
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        for (const char* name : { "birthDateEdit", "treatmentStartEdit" })
            shown << dialog->findChild<QDateEdit*>(QLatin1String(name))->text();
    };
    QAction* personal = window->GetAction(MainWindow::Action::OpenPersonalDialog);
    ASSERT_TRUE(personal->isEnabled());
    personal->trigger();
    const QLocale system = QLocale::system();
    const bool neutral = system.language() == QLocale::C;
    const QLocale expected = neutral ? QLocale(kLocaleLanguages[language.number - 1]) : system;
    const QString format = expected.dateFormat(QLocale::ShortFormat);
    QStringList wanted { expected.toString(QDate(2027, 1, 1), format), expected.toString(QDate(2029, 1, 1), format) };
    // A right-to-left edit writes the sections from the right: the same characters in another order.
    const auto sorted = [](QStringList texts) {
        for (QString& text : texts)
            std::sort(text.begin(), text.end());
        return texts;
    };
    if (language.direction == Qt::RightToLeft) {
        shown = sorted(shown);
        wanted = sorted(wanted);
    }
    EXPECT_EQ(shown, wanted) << "under the locale " << system.name().toStdString();
    if (neutral && !shown.isEmpty()) {
        EXPECT_NE(shown.front(), QStringLiteral("1 Jan 2027")) << "the C locale's English form";
    }
}

// The hint of the measurement tool stands whole in every pane of the six views, broken over lines
// where the language's words are longer than the pane is wide (German was cut at the pane's edge).
TEST_P(LanguageStartTest, TheMeasurementHintStandsWholeInEachOfTheSixViews)
{
    const Language& language = GetParam();
    MainWindow* window = StartIn(language.number);
    ASSERT_NE(window, nullptr);
    // A window of a laptop's screen, as a user has it beside other windows.
    window->showNormal();
    window->resize(1100, 760);
    OpenCubeStudy(window);
    if (HasFatalFailure())
        return;
    QAction* six = window->GetAction(MainWindow::Action::SixView);
    ASSERT_TRUE(six->isEnabled());
    six->trigger();
    const Zelk::Components::BaseViewWidget* layout = window->GetCurrentLayout();
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->GetViews().size(), 6u);
    const auto shots = [&] {
        std::vector<QImage> taken;
        for (Zelk::Components::GLWidget* view : layout->GetViews()) {
            ModelFileFixtures::WaitForSteadySize(*view);
            view->repaint();
            // What shows of the pane: a window narrower than six views' minimum lets the columns
            // cut their views.
            taken.push_back(ZelkTest::GrabFromScreen(view).copy(view->visibleRegion().boundingRect()));
        }
        return taken;
    };
    const std::vector<QImage> before = shots();
    QAction* measure = window->GetAction(MainWindow::Action::PointToPointMeasurement);
    ASSERT_TRUE(measure->isEnabled());
    measure->trigger();
    const std::vector<QImage> after = shots();

    // The hint is what the tool added to each view.
    int withHint = 0;
    for (std::size_t index = 0; index < after.size(); ++index) {
        SCOPED_TRACE("view " + std::to_string(index));
        ASSERT_FALSE(after[index].isNull());
        ASSERT_EQ(after[index].size(), before[index].size());
        QRect ink;
        for (int y = 0; y < after[index].height(); ++y)
            for (int x = 0; x < after[index].width(); ++x)
                if (after[index].pixel(x, y) != before[index].pixel(x, y))
                    ink |= QRect(x, y, 1, 1);
        if (ink.isEmpty())
            continue;
        ++withHint;
        EXPECT_LE(ink.left(), 12) << "the hint starts at the left edge";
        EXPECT_LT(ink.right(), after[index].width() - 5) << "cut at the pane's edge: ink up to " << ink.right()
                                                         << " of " << after[index].width();
    }
    EXPECT_GT(withHint, 0) << "no view shows the hint";
}

// "It is not a file" in each language by its number.
const std::pair<int, const char*> kNotAFile[] = {
    { 1, "it is not a file" },
    { 2, "to nie jest plik" },
    { 3, "non è un file" },
    { 4, "إنه ليس ملفًا" },
    { 10, "đây không phải là tệp" },
    { 11, "ce n'est pas un fichier" },
    { 12, "no es un archivo" },
    { 6, "це не файл" },
    { 8, "není to soubor" },
    { 7, "nie je to súbor" },
    { 9, "det er ikke en fil" },
    { 13, "bu bir dosya değil" },
    { 5, "это не файл" },
    { 14, "es ist keine Datei" },
};

// A pipe named as a scan on the command line, a device and a socket chosen in the open dialog: each
// is refused by name before anything opens it, in the language the program starts in, and the window
// answers after each (opening a pipe would hold it for good).
TEST_P(LanguageStartTest, AFileThatIsNoFileIsRefusedInTheLanguageItStartsIn)
{
    const Language& language = GetParam();
    QString reason;
    for (const auto& entry : kNotAFile)
        if (entry.first == language.number)
            reason = QString::fromUtf8(entry.second);
    ASSERT_FALSE(reason.isEmpty()) << "no refusal for " << language.name;
    const QString pipe = m_dir.FilePath(QStringLiteral("scan.stl"));
    ASSERT_TRUE(ZelkTest::MakeFifo(pipe));
    const QString socket = m_dir.FilePath(QStringLiteral("socket.vexa"));
    ASSERT_TRUE(ZelkTest::MakeSocket(socket));

    Settings::Instance().SetLanguage(language.number);
    m_startUp = std::make_unique<StartUp>();
    ASSERT_TRUE(m_startUp->Run({ QStringLiteral("vexaplan"), pipe }));
    MainWindow* window = m_startUp->GetMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_dialogs.criticals.isEmpty(); }, ZelkTest::kEffectWaitMs));
    for (const QString& chosen : { ZelkTest::DeviceFile(), socket }) {
        m_dialogs.nextFile = chosen;
        window->GetAction(MainWindow::Action::OpenStudy)->trigger();
    }
    const QStringList files { pipe, ZelkTest::DeviceFile(), socket };
    ASSERT_EQ(m_dialogs.criticals.size(), files.size()) << m_dialogs.criticals.join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < files.size(); ++i)
        EXPECT_TRUE(m_dialogs.criticals[i].endsWith(QLatin1Char('\n') + files[i] + QStringLiteral(": ") + reason))
            << m_dialogs.criticals[i].toStdString();
    EXPECT_EQ(window->GetStudy() ? window->GetStudy()->GetGeometryCount() : 0u, 0u);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->GetAction(MainWindow::Action::OpenStudy)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageStartTest, ::testing::ValuesIn(kLanguages),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

} // namespace

// The personal data's form in every language: each field holds a PESEL's eleven digits typed into it
// whole, each date shows whole and each name of a field stands whole beside it (German's
// "Nationale Identifikationsnummer:" squeezed the general fields to a few pixels, and in every
// language the window of two thirds of the screen was narrower than its form).
TEST_P(LanguageStartTest, EachFieldOfThePersonalDataShowsWhatIsTypedIntoIt)
{
    MainWindow* window = StartWithCubeStudy(GetParam().number);
    ASSERT_NE(window, nullptr);
    int fields = 0;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        if (!qobject_cast<Zelk::Components::PersonalInformationDialog*>(dialog))
            return;
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        const QRect screen = dialog->screen()->availableGeometry();
        EXPECT_LE(dialog->frameGeometry().width(), screen.width()) << "wider than the screen";
        const QString pesel = QStringLiteral("12345678901");
        for (QLineEdit* field : dialog->findChildren<QLineEdit*>()) {
            if (!field->isVisible() || qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
                continue;
            SCOPED_TRACE(field->objectName().toStdString());
            ++fields;
            field->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(field, pesel);
            ASSERT_EQ(field->text(), pesel);
            // The first digit at the field's left edge, the last one before its right edge.
            const int middle = field->height() / 2;
            EXPECT_EQ(field->cursorPositionAt(QPoint(field->contentsRect().left() + 4, middle)), 0)
                << "the digits scrolled off, the field is " << field->width() << " pixels wide";
            EXPECT_EQ(field->cursorPositionAt(QPoint(field->contentsRect().right() - 4, middle)), pesel.size())
                << "the field is " << field->width() << " pixels wide";
        }
        for (QDateEdit* date : dialog->findChildren<QDateEdit*>()) {
            if (!date->isVisible())
                continue;
            SCOPED_TRACE(date->objectName().toStdString());
            const QLineEdit* shown = date->findChild<QLineEdit*>();
            ASSERT_NE(shown, nullptr);
            EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->contentsRect().width() - 4)
                << shown->text().toStdString();
        }
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || label->objectName() == QLatin1String("photoLabel"))
                continue;
            SCOPED_TRACE(label->text().toStdString());
            const QRect room = label->contentsRect();
            const QRect text = label->fontMetrics().boundingRect(
                QRect(0, 0, room.width(), 1000), label->wordWrap() ? int(Qt::TextWordWrap) : 0, label->text());
            EXPECT_LE(text.width(), room.width()) << "cut";
            EXPECT_LE(text.height(), room.height()) << "lines cut";
        }
    };
    QAction* personal = window->GetAction(MainWindow::Action::OpenPersonalDialog);
    ASSERT_TRUE(personal->isEnabled());
    personal->trigger();
    EXPECT_EQ(fields, 10) << "names, PESEL, place, phone, e-mail and the address";
}

// The choice of the segmentation's mode, which the Setup tab offers a case first, shows its text and
// its three buttons whole in every language (German's "Halbautomatische Segmentierung" was cut at
// both ends).
TEST_P(LanguageStartTest, TheSegmentationModeChoiceShowsItsButtonsWhole)
{
    MainWindow* window = StartWithCubeStudy(GetParam().number);
    ASSERT_NE(window, nullptr);
    int offered = 0;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        if (!qobject_cast<Zelk::Components::AnalyseSemiProDialog*>(dialog))
            return;
        ++offered;
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        EXPECT_EQ(dialog->findChildren<QPushButton*>().size(), 3);
        ZelkTest::ExpectWhole(dialog);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("CancelButton")), Qt::LeftButton);
    };
    QToolButton* setup = TabSelectorButton(window, QCoreApplication::translate("Vexa::MainWindow", "Setup"));
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(setup->isVisible() && setup->isEnabled());
    QTest::mouseClick(setup, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(offered, 1);
}

// The options asked before a jaw's STL comes in show their lines whole in every language (Spanish's
// heading was cut at the dialog's edge).
TEST_P(LanguageStartTest, TheStlImportOptionsShowTheirLinesWhole)
{
    const Language& language = GetParam();
    MainWindow* window = StartIn(language.number);
    ASSERT_NE(window, nullptr);
    int offered = 0;
    m_dialogs.nextFile = QStringLiteral("/usr/share/assimp/models/STL/Wuson.stl");
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        if (!qobject_cast<Zelk::Components::STLImportDialog*>(dialog))
            return;
        ++offered;
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        ZelkTest::ExpectWhole(dialog);
    };
    window->GetModelImportAction(MainWindow::MaxillaImport)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(offered, 1);
}

// One Alt letter opens one entry of the menu bar and of each menu, and every entry has one while
// letters are left, in every language, with a study open (its menus are all there then).
TEST_P(LanguageStartTest, NoAltLetterOpensTwoEntriesOfOneMenu)
{
    MainWindow* window = StartIn(GetParam().number);
    ASSERT_NE(window, nullptr);
    OpenCubeStudy(window);
    if (HasFatalFailure())
        return;
    const QStringList clashes = ZelkTest::MenuBarMnemonicClashes(window->menuBar());
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
    // And every entry has a letter, but for the models' names and where a long menu has none left.
    const QStringList without = ZelkTest::EntriesWithoutLetter(window->menuBar(), { QStringLiteral("ModelsMenu") });
    EXPECT_TRUE(without.isEmpty()) << without.join(QLatin1Char('\n')).toStdString();
}

// The check finds a letter given twice, in a menu bar and in a menu below it, and passes the same
// letter in two different menus or written as "&&".
TEST(MenuMnemonicsTest, ALetterGivenTwiceInOneMenuIsFound)
{
    QMenuBar bar;
    QMenu* tools = bar.addMenu(QStringLiteral("&Werkzeuge"));
    bar.addMenu(QStringLiteral("Be&wegung"))->addAction(QStringLiteral("&Werkzeug"));
    tools->addAction(QStringLiteral("&Drucken"));
    tools->addAction(QStringLiteral("Fisch && &Chips"));
    tools->addAction(QStringLiteral("&Chips"));
    QAction* hidden = tools->addAction(QStringLiteral("&Drei"));
    hidden->setVisible(false);
    const QStringList clashes = ZelkTest::MenuBarMnemonicClashes(&bar);
    ASSERT_EQ(clashes.size(), 2) << clashes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(clashes[0].startsWith(QStringLiteral("menu bar: Alt+W"))) << clashes[0].toStdString();
    EXPECT_TRUE(clashes[1].startsWith(QStringLiteral("&Werkzeuge: Alt+C"))) << clashes[1].toStdString();
}
