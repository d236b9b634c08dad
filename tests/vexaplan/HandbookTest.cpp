// The handbook beside the program, as the build wrote it: every tab of the tab selector has its page
// in both handbooks, titled as the window names the tab in that language, and so has every dialog
// F1 knows; F1 opens the page of the tab in front, of the tab with the focus and of a dialog, in
// English and in Polish, and the Help command opens the contents. Runs from the program's folder,
// where the handbook lies.
#include "TabRoadFixture.h"

#include "mainwindow/HelpTopics.h"
#include "translations/LanguageResources.h"

#include "zelk/components/AboutDialog.h"
#include "zelk/components/ApplicationSettingsDialog.h"
#include "zelk/components/MeasurementsTabWidget.h"
#include "zelk/components/NotesTabWidget.h"
#include "zelk/components/PersonalInformationDialog.h"
#include "zelk/utils/HelpWindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QListWidget>
#include <QRadioButton>
#include <QUrl>

using Vexa::HelpTopics;
using Vexa::MainWindow;

namespace {

QString Folder(const char* language)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(language);
}

QString ReadPage(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The page's first heading as the help window shows it.
QString Heading(const QString& html)
{
    static const QRegularExpression h1(QStringLiteral("<h1>(.*?)</h1>"), QRegularExpression::DotMatchesEverythingOption);
    QTextDocument document;
    document.setHtml(h1.match(html).captured(1));
    return document.toPlainText().simplified();
}

} // namespace

class HandbookTest : public TabRoadFixture {
protected:
    void SetUp() override
    {
        TabRoadFixture::SetUp();
        Vexa::RegisterLanguageResources();
    }
    void TearDown() override
    {
        if (Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current())
            delete help;
        Settings::Instance().SetLanguage(1);
        TabRoadFixture::TearDown();
    }
    // F1 pressed as the window system delivers it to the window of widget; the page the help window
    // then shows, with its anchor, or the reason there is none.
    QString PressF1(QWidget* widget)
    {
        Zelk::Utils::HelpWindow* before = Zelk::Utils::HelpWindow::Current();
        const QUrl old = before ? before->Browser()->source() : QUrl();
        const ::testing::AssertionResult pressed = ZelkTest::ClickKey(widget, Qt::Key_F1);
        if (!pressed)
            return QString::fromStdString(pressed.message());
        ZelkTest::WaitForEffect([&] {
            Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
            return help && help->isVisible() && help->Browser()->source() != old;
        });
        Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
        if (!help || !help->isVisible())
            return QStringLiteral("no help window; warnings: ") + m_dialogs.warnings.join('\n');
        const QUrl source = help->Browser()->source();
        return QFileInfo(source.toLocalFile()).dir().dirName() + QLatin1Char('/') + source.fileName()
            + (source.hasFragment() ? QLatin1Char('#') + source.fragment() : QString());
    }
    static QString Shown() { return Zelk::Utils::HelpWindow::Current()->Browser()->toPlainText(); }
    // Whether the help window shows the heading on screen, where the user reads, not further down
    // its page.
    static bool HeadingOnScreen(const QString& heading)
    {
        QTextBrowser* browser = Zelk::Utils::HelpWindow::Current()->Browser();
        QCoreApplication::processEvents();
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().simplified() != heading || block.blockFormat().headingLevel() == 0)
                continue;
            QTextCursor cursor(block);
            return browser->viewport()->rect().contains(browser->cursorRect(cursor));
        }
        return false;
    }
};

TEST_F(HandbookTest, EveryTabOfTheSelectorHasItsPageInBothHandbooksUnderTheTabsName)
{
    OpenWindow();
    QTranslator polish;
    ASSERT_TRUE(polish.load(QStringLiteral(":/language/surgery_pl.qm")));
    // The English program shows its English file's texts, which spell some sources right.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/surgery_en.qm")));
    const QList<QAction*> buttons = m_window->GetTabSelector()->actions();
    ASSERT_GE(buttons.size(), 19);
    for (const char* language : { "help", "help_pl" }) {
        // The name each button shows in that language: the action's source text is its object name.
        QMap<QString, QStringList> namesOfPage;
        for (QAction* button : buttons) {
            const QString page = HelpTopics::TabPage(button->data().toInt());
            ASSERT_FALSE(page.isEmpty()) << button->text().toStdString();
            const QByteArray source = button->objectName().toUtf8();
            const QString shown = (QLatin1String(language) == QLatin1String("help") ? english : polish)
                                      .translate("Vexa::MainWindow", source.constData());
            namesOfPage[page] << (shown.isEmpty() ? button->text() : shown);
        }
        for (auto it = namesOfPage.cbegin(); it != namesOfPage.cend(); ++it) {
            SCOPED_TRACE(std::string(language) + "/" + it.key().toStdString());
            const QString html = ReadPage(Folder(language) + QLatin1Char('/') + it.key());
            ASSERT_FALSE(html.isEmpty()) << "no page";
            EXPECT_TRUE(it.value().contains(Heading(html))) << Heading(html).toStdString() << " is not "
                                                           << it.value().join(" or ").toStdString();
            EXPECT_GT(html.count(QStringLiteral("<li>")), 3) << "the road through it, step by step";
        }
        // Polish pages name the tabs in Polish.
        if (QLatin1String(language) == QLatin1String("help_pl")) {
            EXPECT_EQ(Heading(ReadPage(Folder(language) + QStringLiteral("/tab-setup.html"))), QStringLiteral("Ustawienie"));
        }
        // The dialogs' pages, with the place on them F1 shows.
        for (const QString& name : HelpTopics::DialogClasses()) {
            const QString page = HelpTopics::DialogPage(name.toLatin1().constData());
            const QString file = page.section(QLatin1Char('#'), 0, 0);
            const QString anchor = page.section(QLatin1Char('#'), 1);
            const QString html = ReadPage(Folder(language) + QLatin1Char('/') + file);
            EXPECT_FALSE(html.isEmpty()) << language << " " << page.toStdString();
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(html.contains(QStringLiteral("name=\"%1\"").arg(anchor))) << language << " " << page.toStdString();
            }
        }
    }
}

// Each language's handbook lies in the folder named as its translation file; English, and a number
// no language has, in help/.
TEST(HandbookFolders, EachLanguageHasItsOwnFolder)
{
    const std::pair<int, const char*> rows[] = { { 1, "/help/index.html" }, { 2, "/help_pl/index.html" },
        { 3, "/help_it/index.html" }, { 5, "/help_rus/index.html" }, { 10, "/help_vn/index.html" },
        { 14, "/help_de/index.html" }, { 99, "/help/index.html" } };
    for (const auto& [language, path] : rows)
        EXPECT_TRUE(MainWindow::GetHelpFilePath(language).endsWith(QLatin1String(path)))
            << language << " " << MainWindow::GetHelpFilePath(language).toStdString();
}

TEST_F(HandbookTest, F1OpensThePageOfTheTabInFrontAndOfTheTabWithTheFocus)
{
    auto* notes = OpenStudyAndShowTab<Zelk::Components::NotesTabWidget>("Notes", MainWindow::NotesTab, "case.vexa");
    ASSERT_NE(notes, nullptr);
    // Just after the button's click the focus is not in the tab: the tab in front answers.
    EXPECT_EQ(PressF1(m_window.get()), QStringLiteral("help/tab-notes.html"));
    EXPECT_EQ(Zelk::Utils::HelpWindow::Current()->Browser()->documentTitle(), QStringLiteral("Notes"));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Add note"))) << Shown().toStdString();

    // The measurement tab in front, the focus on its list as the user's click puts it there.
    QToolButton* button = TabSelectorButton(QStringLiteral("Measurement"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* tab = m_window->GetTab(MainWindow::MeasurementsTab);
    ZelkTest::WaitForEffect([&] { return tab->isVisible(); });
    QListWidget* list = static_cast<Zelk::Components::MeasurementsTabWidget*>(tab)->GetMeasurementsList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ZelkTest::WaitForEffect([&] { return list->hasFocus(); });
    ASSERT_TRUE(list->hasFocus());
    EXPECT_EQ(PressF1(list), QStringLiteral("help/tab-measurement.html"));
    EXPECT_EQ(Zelk::Utils::HelpWindow::Current()->Browser()->documentTitle(), QStringLiteral("Measurement"));
    EXPECT_TRUE(Shown().contains(QStringLiteral("Point to point measurement")));

    // The Help command opens the contents.
    Trigger(MainWindow::Action::Help);
    EXPECT_EQ(Zelk::Utils::HelpWindow::Current()->Browser()->source().fileName(), QStringLiteral("index.html"));
    EXPECT_TRUE(Shown().startsWith(QStringLiteral("Vexa Plan handbook")));
}

TEST_F(HandbookTest, F1InTheSettingsDialogOpensItsPlaceOnTheDialogsPage)
{
    Settings::Instance().SetDefaults();
    OpenWindow(1100, 900);
    ASSERT_TRUE(ShowWindow());
    QString shown;
    QString title;
    bool helpWithTheDialog = false;
    m_dialogs.acceptDialogs = false;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* settings = qobject_cast<Zelk::Components::ApplicationSettingsDialog*>(dialog);
        ASSERT_NE(settings, nullptr);
        // The dialog as the user has it: modal, on screen, the focus on one of its boxes.
        dialog->setWindowModality(Qt::ApplicationModal);
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        QRadioButton* dot = settings->GetDecimalDotBox();
        dot->setFocus(Qt::MouseFocusReason);
        shown = PressF1(dot);
        title = dialog->windowTitle();
        if (Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current())
            helpWithTheDialog = help->parentWidget() == dialog;
        dialog->hide();
    };
    Trigger(MainWindow::Action::ApplicationSettings);
    EXPECT_EQ(shown, QStringLiteral("help/dialogs.html#settings"));
    EXPECT_TRUE(helpWithTheDialog) << "a modal dialog would block a help window of the main window";
    EXPECT_EQ(title, QStringLiteral("Settings"));
}

TEST_F(HandbookTest, F1SpeaksTheChosenLanguage)
{
    QTranslator polish;
    ASSERT_TRUE(polish.load(QStringLiteral(":/language/surgery_pl.qm")));
    // The English program shows its English file's texts, which spell some sources right.
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/language/surgery_en.qm")));
    QCoreApplication::installTranslator(&polish);
    auto* notes = OpenStudyAndShowTab<Zelk::Components::NotesTabWidget>(
        polish.translate("Vexa::MainWindow", "Notes"), MainWindow::NotesTab, "case.vexa");
    ASSERT_NE(notes, nullptr);
    Settings::Instance().SetLanguage(2);
    EXPECT_EQ(PressF1(m_window.get()), QStringLiteral("help_pl/tab-notes.html"));
    EXPECT_EQ(Zelk::Utils::HelpWindow::Current()->Browser()->documentTitle(), QStringLiteral("Notatki"));
    EXPECT_TRUE(Shown().contains(polish.translate("Zelk::Components::NotesTabWidget", "Add note")));
    QCoreApplication::removeTranslator(&polish);
}

// German and Russian have no pages of their own: F1 opens the English pages from the language's own
// folder, which name the tab and its buttons as the window shows them in that language.
TEST_F(HandbookTest, F1InGermanAndRussianNamesTheTabAndItsButtonsAsTheWindowDoes)
{
    struct Language {
        int number;
        const char* file;
        const char* folder;
    };
    struct Tab {
        const char* name; // the tab selector's source text
        MainWindow::TabIndex index;
        const char* page;
        const char* context; // and source of a button of the tab the page names
        const char* button;
    };
    const Language languages[] = { { 14, ":/language/surgery_de.qm", "help_de" },
        { 5, ":/language/surgery_rus.qm", "help_rus" } };
    const Tab tabs[] = {
        { "Notes", MainWindow::NotesTab, "tab-notes.html", "Zelk::Components::NotesTabWidget", "Add note" },
        { "Measurement", MainWindow::MeasurementsTab, "tab-measurement.html", "Zelk::Components::MeasurementsTabWidget",
            "Point to point measurement" },
        { "Object 3D", MainWindow::Objects3DTab, "tab-object3d.html", "Zelk::Components::Objects3DTabWidget",
            "Roots adjustemnts" },
    };
    const auto withoutMarks = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); };
    for (const Language& language : languages) {
        SCOPED_TRACE(language.folder);
        QTranslator texts;
        ASSERT_TRUE(texts.load(QLatin1String(language.file)));
        QCoreApplication::installTranslator(&texts);
        const QString notesName = texts.translate("Vexa::MainWindow", "Notes");
        ASSERT_FALSE(notesName.isEmpty());
        ASSERT_NE((OpenStudyAndShowTab<Zelk::Components::NotesTabWidget>(notesName, MainWindow::NotesTab, "case.vexa")), nullptr);
        Settings::Instance().SetLanguage(language.number);
        for (const Tab& tab : tabs) {
            SCOPED_TRACE(tab.page);
            const QString name = texts.translate("Vexa::MainWindow", tab.name);
            QToolButton* selector = TabSelectorButton(name);
            ASSERT_NE(selector, nullptr) << "no tab button " << name.toStdString();
            ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
            QTest::mouseClick(selector, Qt::LeftButton);
            QWidget* shownTab = m_window->GetTab(tab.index);
            ZelkTest::WaitForEffect([&] { return shownTab->isVisible(); });
            ASSERT_TRUE(shownTab->isVisible());
            EXPECT_EQ(PressF1(m_window.get()), QLatin1String(language.folder) + QLatin1Char('/') + QLatin1String(tab.page));
            EXPECT_EQ(Zelk::Utils::HelpWindow::Current()->Browser()->documentTitle(), selector->text());
            // The button as the tab shows it, and the page in the same words.
            const QString translated = texts.translate(tab.context, tab.button);
            const QString button = withoutMarks(translated.isEmpty() ? QString::fromLatin1(tab.button) : translated);
            bool inTab = false;
            for (const QAbstractButton* widget : shownTab->findChildren<QAbstractButton*>())
                inTab = inTab || withoutMarks(widget->text()) == button;
            EXPECT_TRUE(inTab) << "the tab has no button " << button.toStdString();
            EXPECT_TRUE(Shown().contains(button)) << button.toStdString() << " is not on the page";
            EXPECT_FALSE(Shown().contains(QLatin1String(tab.button))) << "the English name is on the page";
        }
        if (Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current())
            delete help;
        m_window.reset();
        QCoreApplication::removeTranslator(&texts);
    }
}

TEST_F(HandbookTest, F1InADialogOpensItsOwnPlaceOrTheContents)
{
    struct Case {
        const char* what;
        int language;
        MainWindow::Action command;
        const char* page;
        QString heading; // in sight when the help opens
        QString title;
    };
    const Case cases[] = {
        { "personal information, English", 1, MainWindow::Action::OpenPersonalDialog,
            "help/dialogs.html#personal-information", QStringLiteral("Personal information"), QStringLiteral("New patient") },
        { "personal information, Polish", 2, MainWindow::Action::OpenPersonalDialog,
            "help_pl/dialogs.html#personal-information", QStringLiteral("Dane osobowe"), QStringLiteral("Nowy pacjent") },
        // A dialog the handbook has no place for: not another dialog's section.
        { "about, no place of its own", 1, MainWindow::Action::About, "help/index.html",
            QStringLiteral("Vexa Plan handbook"), QStringLiteral("About") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The program's texts in the chosen language, as its start installs them.
        QTranslator texts;
        ASSERT_TRUE(texts.load(QLatin1String(c.language == 2 ? ":/language/surgery_pl.qm" : ":/language/surgery_en.qm")));
        QCoreApplication::installTranslator(&texts);
        Settings::Instance().SetLanguage(c.language);
        OpenWindowWithEmptyStudy(1100, 900);
        ASSERT_TRUE(ShowWindow());
        QString shown;
        bool onScreen = false;
        QString title;
        m_dialogs.acceptDialogs = false;
        m_dialogs.beforeAccept = [&](QDialog* dialog) {
            // The dialog as the user has it: modal, on screen, the focus in it.
            dialog->setWindowModality(Qt::ApplicationModal);
            ASSERT_TRUE(ZelkTest::ShowActive(dialog));
            QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
            shown = PressF1(focus);
            if (Zelk::Utils::HelpWindow::Current())
                onScreen = HeadingOnScreen(c.heading);
            title = dialog->windowTitle();
            dialog->hide();
        };
        Trigger(c.command);
        m_dialogs.beforeAccept = nullptr;
        m_dialogs.acceptDialogs = true;
        EXPECT_EQ(shown, QLatin1String(c.page));
        EXPECT_TRUE(onScreen) << "the heading " << c.heading.toStdString() << " is not in sight";
        EXPECT_EQ(title, c.title);
        if (Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current())
            delete help;
        m_window.reset();
        QCoreApplication::removeTranslator(&texts);
    }
}
