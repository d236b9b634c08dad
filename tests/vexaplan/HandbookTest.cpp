// The handbook beside the program, as the build wrote it: every tab of the tab selector has its page
// in both handbooks, titled as the window names the tab in that language, and so has every dialog
// F1 knows; F1 opens the page of the tab in front, of the tab with the focus and of a dialog, in
// English and in Polish, and the Help command opens the contents. Runs from the program's folder,
// where the handbook lies.
#include "HandbookPages.h"
#include "layers/DicomTestSupport.h"
#include "support/ListUserActions.h"
#include "TabRoadFixture.h"

#include "mainwindow/HelpTopics.h"
#include "translations/LanguageResources.h"

#include "zelk/components/window/AboutDialog.h"
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"
#include "zelk/components/tabs/cephalometry/CephalometryWizard.h"
#include "zelk/components/tabs/interview/DiagnosticWizard.h"
#include "zelk/components/tabs/interview/DoctorInterviewWizard.h"
#include "zelk/components/volume/DICOMViewWidget.h"
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/components/tabs/drillguide/DrillGuideDialog.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/implantlibrary/ImplantsCreatorDialog.h"
#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/components/tabs/interview/InterviewWizard.h"
#include "zelk/components/window/LockStudyDialog.h"
#include "zelk/components/window/MenageModelWidget.h"
#include "zelk/components/volume/PanoramicViewWidget.h"
#include "zelk/components/volume/PanoramicWidget.h"
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"
#include "zelk/components/window/ShortcutsDialog.h"
#include "zelk/components/tabs/segmentation/TeethSegmentationBatchDialog.h"
#include "zelk/components/tabs/interview/TreatmentScheduleWizard.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"
#include "zelk/components/window/ApplicationSettingsDialog.h"
#include "zelk/components/tabs/measurements/MeasurementsTabWidget.h"
#include "zelk/components/tabs/notes/NotesTabWidget.h"
#include "zelk/components/tabs/pictures/PersonalInformationDialog.h"
#include "zelk/utils/HelpWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolBox>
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

#include <functional>
#include <memory>
#include <set>

#include <algorithm>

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

namespace {

// The program's translator in between the application and the language's file: what the window
// asks to translate, it notes.
class NotingTranslator : public QTranslator {
public:
    explicit NotingTranslator(const QTranslator& texts) : m_texts(texts) { }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        asked.insert(HandbookPages::Catalogue::Key(QString::fromUtf8(context), QString::fromUtf8(source)));
        return m_texts.translate(context, source, disambiguation, n);
    }
    bool isEmpty() const override { return false; }
    mutable QSet<QString> asked;

private:
    const QTranslator& m_texts;
};

// The texts the program's widgets and actions hold, looked at in the states the check takes the
// window through. A widget of a state the check does not reach holds its text hidden; it counts, as
// the road tests take the user to those states.
struct Seen {
    QSet<QString> texts;

    void Add(const QString& text)
    {
        if (!text.isEmpty())
            texts.insert(HandbookPages::Displayed(text));
    }
    // Every text under root now: the widgets' own, their items' and their actions'.
    void Look(QWidget* root)
    {
        QList<QObject*> objects = root->findChildren<QObject*>();
        objects.prepend(root);
        for (QObject* object : objects) {
            if (auto* action = qobject_cast<QAction*>(object)) {
                Add(action->text());
                Add(action->toolTip());
                continue;
            }
            auto* widget = qobject_cast<QWidget*>(object);
            if (!widget)
                continue;
            Add(widget->windowTitle());
            Add(widget->toolTip());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                Add(button->text());
            else if (auto* label = qobject_cast<QLabel*>(widget))
                Add(label->text());
            else if (auto* box = qobject_cast<QGroupBox*>(widget))
                Add(box->title());
            else if (auto* tools = qobject_cast<QToolBox*>(widget))
                for (int i = 0; i < tools->count(); ++i)
                    Add(tools->itemText(i));
            else if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    Add(tabs->tabText(i));
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    Add(combo->itemText(i));
            else if (auto* list = qobject_cast<QListWidget*>(widget))
                for (int i = 0; i < list->count(); ++i)
                    Add(list->item(i)->text());
            else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model())
                for (int i = 0; i < header->model()->columnCount(); ++i)
                    Add(header->model()->headerData(i, Qt::Horizontal).toString());
        }
    }
};

// The quoted texts of the page the window does not show, as "page:line: text (context)". A text
// passes when a widget or action holds it, or, for one the window paints or puts in a menu as it
// opens, when the window asked the translator for it. A message box's text (in a section headed messages, or
// quoted <b class="message">) shows only when its fault happens; the handbook's build checks the
// program has it.
QStringList QuotesNotShown(const QString& name, const QString& page, const QString& messagesHeading,
    const Seen& seen, const QSet<QString>& asked)
{
    // The line spans of the messages sections.
    std::vector<std::pair<int, int>> messages;
    const QRegularExpression heading(QStringLiteral("<h2[^>]*>(.*?)</h2>"));
    int open = -1;
    for (auto it = heading.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int line = page.left(m.capturedStart()).count(QLatin1Char('\n')) + 1;
        if (open >= 0)
            messages.emplace_back(open, line);
        open = m.captured(1).startsWith(messagesHeading) ? line : -1;
    }
    if (open >= 0)
        messages.emplace_back(open, page.count(QLatin1Char('\n')) + 1);
    const QRegularExpression message(QStringLiteral("<b class=\"message\">(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    std::set<int> messageMarks;
    for (auto it = message.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (const HandbookPages::Mark& mark : HandbookPages::MarksIn(page, m.capturedStart(), m.capturedEnd()))
            messageMarks.insert(mark.offset);
    }
    QStringList faults;
    for (const HandbookPages::Mark& mark : HandbookPages::QuotedMarks(page)) {
        const bool inMessages = std::any_of(messages.begin(), messages.end(),
            [&](const std::pair<int, int>& span) { return mark.line >= span.first && mark.line < span.second; });
        if (inMessages || messageMarks.count(mark.offset))
            continue;
        const QString text = HandbookPages::Shown(mark);
        const QString key = HandbookPages::Catalogue::Key(HandbookPages::FullContext(mark.context, mark.source), mark.source);
        if (!seen.texts.contains(text) && !asked.contains(key))
            faults << QStringLiteral("%1:%2: %3 (%4)").arg(name).arg(mark.line).arg(text, mark.context);
    }
    return faults;
}

} // namespace

TEST(HandbookQuotes, AQuotedTextTheWindowDoesNotShowIsNamed)
{
    const QString page = QStringLiteral("<h2>Step by step</h2>\n<ol>\n"
                                        "<li><b>{{MainWindow|Notes}}</b>, then \"{{NotesTabWidget|Add note}}\".</li>\n"
                                        "<li><b>{{NotesTabWidget|Save notes as TXT}}</b>; {{NotesTabWidget|General}}.</li>\n"
                                        "<li><b>{{NotesTabWidget|Attachements}}</b></li>\n"
                                        "<li><b class=\"message\">{{NotesTabWidget|Unable to open selected file to write}}</b></li>\n"
                                        "</ol>\n<h2>Messages</h2>\n<ul>\n"
                                        "<li><b>{{NotesTabWidget|The model holds 255 notes of this kind already; no note was added.}}</b></li>\n"
                                        "</ul>\n");
    Seen seen;
    seen.Add(QStringLiteral("Notes"));
    const QSet<QString> asked = { HandbookPages::Catalogue::Key(
        HandbookPages::FullContext(QStringLiteral("NotesTabWidget"), QStringLiteral("Add note")), QStringLiteral("Add note")) };
    EXPECT_EQ(QuotesNotShown(QStringLiteral("page.html"), page, QStringLiteral("Messages"), seen, asked),
        (QStringList { QStringLiteral("page.html:4: Save notes as TXT (NotesTabWidget)"),
            QStringLiteral("page.html:5: Attachements (NotesTabWidget)") }))
        << "held, asked, unquoted and message texts pass; those the window lacks are named";
}

// The program as the pages take the user through it.
class HandbookQuotesTest : public HandbookTest {
protected:
    // What the window shows, into seen (the translator installed notes what it asks): the main window
    // with a case, each tab brought up in turn and its menus opened, the set-up tab through each step
    // of a run, an object selected, the alignment mode on; the windows the pages send the user to,
    // made as their commands make them; a CT with its panoramic curve and the panoramic view's menu.
    void ShowWhatThePagesName(Seen& seen)
    {
        // The segmentation's mode chosen as the user does, when it asks.
        m_dialogs.beforeAccept = [&seen](QDialog* dialog) {
            seen.Look(dialog);
            if (auto* mode = qobject_cast<Zelk::Components::AnalyseSemiProDialog*>(dialog))
                mode->findChild<QPushButton*>(QStringLiteral("ManualModeButton"))->click();
        };
        ASSERT_NE((OpenStudyAndShowTab<Zelk::Components::NotesTabWidget>(
                      QCoreApplication::translate("Vexa::MainWindow", "Notes"), MainWindow::NotesTab, "case.vexa")),
            nullptr);
        for (QAction* button : m_window->GetTabSelector()->actions())
            if (button->isVisible() && button->isEnabled()) {
                ShowTab(button->data().toInt());
                seen.Look(m_window.get());
            }
        for (QMenu* menu : m_window->findChildren<QMenu*>()) {
            emit menu->aboutToShow();
            for (QAction* entry : menu->actions())
                seen.Add(entry->text());
            emit menu->aboutToHide();
        }
        Zelk::Studies::Study* study = m_window->GetStudy();
        ASSERT_NE(study, nullptr);

        // Each step of a segmentation run as the set-up tab shows it, then the set-up page.
        ShowTab(MainWindow::SegmentationTab);
        Zelk::Geometry::Geometry* setup = study->FindSetupGeometry();
        ASSERT_NE(setup, nullptr) << "the mode chosen makes the set-up copy";
        for (unsigned step = 1; step <= 8; ++step) {
            Zelk::Geometry::SegmentationOf(*setup).SetContourStep(step, nullptr);
            study->ComponentsChanged();
            QCoreApplication::processEvents();
            seen.Look(m_window.get());
        }
        m_dialogs.beforeAccept = nullptr;

        // The IPA tab's alignment mode on and off again (its button hidden while no brackets pack is
        // loaded, as here).
        QWidget* ipa = ShowTab(MainWindow::IPATab);
        for (int twice = 0; twice < 2; ++twice)
            for (QPushButton* button : ipa->findChildren<QPushButton*>())
                if (button->isEnabled()
                    && (button->text() == QCoreApplication::translate("Zelk::Components::BracketsTabWidget", "Point alignment mode")
                        || button->text() == QCoreApplication::translate("Zelk::Components::BracketsTabWidget", "Turn off alignment mode"))) {
                    button->click();
                    seen.Look(ipa);
                    break;
                }

        // The cube's line clicked in the Object 3D tab, which selects it: the view's corner tells the
        // drags that move it.
        QWidget* objects = ShowTab(MainWindow::Objects3DTab);
        QListWidget* rows = nullptr;
        for (QListWidget* list : objects->findChildren<QListWidget*>())
            if (list->isVisible() && list->count() > 0)
                rows = list;
        ASSERT_NE(rows, nullptr) << "the cube's line";
        const QRect line = rows->visualItemRect(rows->item(0));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
        ASSERT_NE(Zelk::Geometry::ItemsOf(*study->GetCurrentGeometry()).GetSelectedGeometryObject(), nullptr);
        for (Zelk::Components::GLWidget* view : m_window->findChildren<Zelk::Components::GLWidget*>())
            if (view->isVisible())
                view->ScreenShot();

        // The windows the pages send the user to, as their commands set them up, on screen.
        const std::function<QWidget*()> windows[] = {
            [this] { return new Zelk::Components::PictureInfoDialog(m_window.get(), QImage(64, 64, QImage::Format_RGB32), true); },
            [] {
                auto* calibration = new Zelk::Components::ViewPictureWidget(nullptr, true, true);
                calibration->SetCalibrationMode(true);
                return calibration;
            },
            [] { return new Zelk::Components::ImplantsLibraryDialog(nullptr, true); },
            [] { return new Zelk::Components::ImplantsCreatorDialog(nullptr); },
            [] { return new Zelk::Components::DrillGuideDialog(nullptr); },
            [] { return new Zelk::Components::CephalometryWizard(QString(), nullptr); },
            [] { return new Zelk::Components::InterviewWizard(QString(), nullptr); },
            [] { return new Zelk::Components::TreatmentScheduleWizard(std::make_unique<Zelk::Interview::TreatmentScheduleData>(), nullptr); },
            [] { return new Zelk::Components::DiagnosticWizard(std::make_unique<Zelk::Interview::DiagnosticData>(), nullptr); },
            [] { return new Zelk::Components::DoctorInterviewWizard(std::make_unique<Zelk::Interview::DoctorInterviewData>(), nullptr); },
            [study] { return new Zelk::Components::RusianCardWizard(study, study->AttachClinicalCard(), QString(), nullptr); },
            [study] {
                // A field changed: its quit button asks first.
                auto* personal = new Zelk::Components::PersonalInformationDialog(study, false, false, false, nullptr);
                if (auto* field = personal->findChild<QLineEdit*>())
                    QTest::keyClicks(field, QStringLiteral("A"));
                return personal;
            },
            [] { return new Zelk::Components::ShortcutsDialog(nullptr, [](int) { return QString(); }); },
            [study] {
                // One lock in force, as a study opened with it in its file has it; the others open.
                Zelk::Geometry::SceneLocks& locks = Zelk::Geometry::LocksOf(*study->GetCurrentGeometry());
                locks.SetObjectMovementLock("secret", "owner");
                locks.SetStoredLockDigests(locks.GetStoredLockDigests());
                auto* lock = new Zelk::Components::LockStudyDialog(nullptr);
                lock->SetGeometry(study->GetCurrentGeometry(), "owner");
                return lock;
            },
            [study] { return new Zelk::Components::ApplicationSettingsDialog(nullptr, study); },
            [study] { return new Zelk::Components::MenageModelWidget(study, nullptr); },
            [] { return new Zelk::Components::TeethSegmentationBatchDialog(nullptr, [](const std::wstring&) { return true; }); },
            [] { return new Zelk::Components::AnalyseSemiProDialog(1, nullptr); },
            [] { return new Zelk::Utils::HelpWindow(nullptr); },
        };
        for (const auto& make : windows) {
            std::unique_ptr<QWidget> window(make());
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get())) << window->metaObject()->className();
            seen.Look(window.get());
        }

        // A CT series imported: its slices with the axial pane's curve text, the implants tab, and
        // the panoramic view's menu.
        const ZelkTest::TempDir series;
        std::vector<double> zs;
        for (int slice = 0; slice < 16; ++slice)
            zs.push_back(slice);
        ASSERT_TRUE(ZelkTest::MakeSlices(series, QStringLiteral("1\\0\\0\\0\\1\\0"), zs)) << "python3-pydicom";
        auto* import = m_window->findChild<QAction*>(QStringLiteral("ImportDICOMFilesAction"));
        ASSERT_NE(import, nullptr);
        m_dialogs.nextFile = QDir(series.Path()).filePath(QStringLiteral("s0.dcm"));
        m_dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
        Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = false;
        import->trigger();
        Settings::Instance().ChangeGeneral().showImportDICOMInformationDialog = true;
        ASSERT_GT(m_window->GetStudy()->GetLayerContainer().GetLayerCount(), 0u) << m_dialogs.criticals.join('\n').toStdString();
        auto* dicom = qobject_cast<Zelk::Components::DICOMViewWidget*>(m_window->GetLayout(MainWindow::DicomView));
        ASSERT_NE(dicom, nullptr);
        ZelkTest::WaitForEffect([dicom] { return dicom->isVisible(); });
        dicom->GetAxialView()->grab();
        ShowTab(MainWindow::ImplantsTab);
        seen.Look(m_window.get());
        Trigger(MainWindow::Action::PanoramicView);
        auto* panoramic = qobject_cast<Zelk::Components::PanoramicViewWidget*>(m_window->GetCurrentLayout());
        ASSERT_NE(panoramic, nullptr);
        ZelkTest::WaitForEffect([panoramic] { return panoramic->GetPanoramicView()->isVisible(); });
        for (const QString& entry : ZelkTest::RightClickMenu(panoramic->GetPanoramicView(), {}, panoramic->GetPanoramicView()->rect().center()))
            seen.Add(entry);
        seen.Look(m_window.get());
    }
    // The tab of that index brought to the front by its selector button, when the window offers it.
    QWidget* ShowTab(int index)
    {
        for (QAction* button : m_window->GetTabSelector()->actions())
            if (button->data().toInt() == index && button->isVisible() && button->isEnabled())
                button->trigger();
        QWidget* tab = m_window->GetTab(index);
        ZelkTest::WaitForEffect([tab] { return tab->isVisible(); });
        QCoreApplication::processEvents();
        return tab;
    }
};

// Every text a page quotes in bold or in quotes is one the program's window shows, in each language
// with pages: on its widgets, menus and tabs with a case open and each tab brought up in turn, or
// asked of the translator while it did so.
TEST_F(HandbookQuotesTest, EveryTextAPageQuotesTheWindowShows)
{
    const std::pair<const char*, const char*> languages[] = { { "en", "Messages" }, { "pl", "Komunikaty" } };
    for (const auto& [language, messagesHeading] : languages) {
        SCOPED_TRACE(language);
        QTranslator texts;
        ASSERT_TRUE(texts.load(QStringLiteral(":/language/surgery_%1.qm").arg(QLatin1String(language))));
        NotingTranslator noting(texts);
        QCoreApplication::installTranslator(&noting);
        Seen seen;
        ShowWhatThePagesName(seen);
        ASSERT_FALSE(HasFatalFailure());
        // Taken before the pages' own texts are looked up, which asks the translator too.
        const QSet<QString> asked = noting.asked;
        QStringList faults;
        const QDir pages(QStringLiteral(ZELK_HANDBOOK_SOURCES "/help/") + QLatin1String(language));
        for (const QString& page : pages.entryList({ QStringLiteral("*.html") }))
            faults << QuotesNotShown(page, HandbookPages::PageSource(QLatin1String(language), page),
                QLatin1String(messagesHeading), seen, asked);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " texts the window does not show:\n"
                                      << faults.join('\n').toStdString();
        m_window.reset();
        QCoreApplication::removeTranslator(&noting);
    }
}
