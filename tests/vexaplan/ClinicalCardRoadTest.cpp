// The clinical card as the program reaches it: the "RUS" button of the tab selector, then the tab's
// "Открыть медицинскую карту".
#include "HandbookPages.h"
#include "PageLanguage.h"
#include "MainWindowFixture.h"

#include "translations/LanguageResources.h"
#include "zelk/components/tabs/russiancard/RusianPluginTabWidget.h"
#include "zelk/components/tabs/russiancard/RusianTable.h"
#include "zelk/components/tabs/russiancard/russiantooth/RusianTooth.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/GeometryJobGenerateRusianCard.h"
#include "zelk/studies/Study.h"

#include "support/PdfProbe.h"
#include "support/ActiveWindow.h"
#include "support/TabThrough.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

using Zelk::Components::RusianPluginTabWidget;

class ClinicalCardRoadTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        OpenWindowWithEmptyStudy();
        ASSERT_TRUE(ShowWindow());
    }
    // The "RUS" button of the tab selector pressed: the card's tab as the user sees it.
    RusianPluginTabWidget* ShowCardTab()
    {
        for (QAction* action : m_window->GetTabSelector()->actions())
            if (action->objectName() == QLatin1String("RUS"))
                if (auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action)))
                    QTest::mouseClick(button, Qt::LeftButton);
        return qobject_cast<RusianPluginTabWidget*>(m_window->GetTabStack()->currentWidget());
    }
    // The card's tab shown and its card opened, with the print's services as the program registers
    // them; the record, or null.
    Zelk::Studies::RusianData* OpenCard(RusianPluginTabWidget*& tab)
    {
        Zelk::Geometry::RegisterMedicalCardServices();
        tab = ShowCardTab();
        if (!tab)
            return nullptr;
        QTest::mouseClick(tab->GetOpenCardButton(), Qt::LeftButton);
        return m_window->GetStudy()->GetClinicalCard();
    }
    // The case saved as "ivanov.vexa" and its card printed from the tab's button: the PDF's path,
    // empty when no card came.
    QString SaveAndPrint(RusianPluginTabWidget* tab)
    {
        QAction* save = m_window->GetAction(Vexa::MainWindow::Action::SaveStudyAs);
        if (!save->isEnabled())
            return QString();
        m_dialogs.nextSaveFile = m_dir.FilePath(QStringLiteral("ivanov.vexa"));
        save->trigger();
        EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
        QPushButton* print = tab->GetPrintCardButton();
        if (!print->isVisible() || !print->isEnabled())
            return QString();
        QTest::mouseClick(print, Qt::LeftButton);
        const QString pdf = m_dir.FilePath(QStringLiteral("ivanov_card.pdf"));
        ZelkTest::WaitForEffect([&] { return !m_dialogs.informations.isEmpty(); });
        EXPECT_TRUE(QFileInfo::exists(pdf)) << m_dialogs.informations.join('\n').toStdString();
        return QFileInfo::exists(pdf) ? pdf : QString();
    }
};

} // namespace

TEST_F(ClinicalCardRoadTest, TheRusButtonShowsTheTabThatOpensTheCardWizard)
{
    QToolButton* button = nullptr;
    for (QAction* action : m_window->GetTabSelector()->actions())
        if (action->objectName() == QLatin1String("RUS"))
            button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(action));
    ASSERT_NE(button, nullptr) << "the selector offers the card";
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    auto* tab = qobject_cast<RusianPluginTabWidget*>(m_window->GetTabStack()->currentWidget());
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->IsTabVisible());
    EXPECT_TRUE(button->isChecked());
    QPushButton* open = tab->GetOpenCardButton();
    ASSERT_TRUE(open->isEnabled());
    EXPECT_EQ(open->text(), QStringLiteral("Открыть медицинскую карту"));

    Zelk::Studies::Study* study = m_window->GetStudy();
    ASSERT_EQ(study->GetClinicalCard(), nullptr);
    Zelk::Studies::RusianData* edited = nullptr;
    m_dialogs.beforeAccept = [&edited](QDialog* dialog) {
        auto* wizard = qobject_cast<Zelk::Components::RusianCardWizard*>(dialog);
        ASSERT_NE(wizard, nullptr);
        edited = wizard->record;
    };
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(RecordsOf(*study->GetGeometry(0)).GetClinicalCard(), edited);
    EXPECT_EQ(study->GetClinicalCard(), edited);
}

namespace {

// The card's page of the handbook in each language it has pages for: the program's texts in that
// language, installed before the window is made as a user's start installs them.
class ClinicalCardPageRoadTest : public ClinicalCardRoadTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_language.Install(GetParam())) << GetParam();
        ClinicalCardRoadTest::SetUp();
    }
    PageLanguage m_language;
};

} // namespace

// The card's page step by step in its words: "RUS", the card opened, then its print. A case without
// a file has nowhere to put it: the user is asked to save first; once saved, the print writes the
// PDF beside the case and says where.
TEST_P(ClinicalCardPageRoadTest, ThePrintOfAnUnsavedCaseAsksForASaveAndThenSaysWhereThePdfWent)
{
    HandbookPages::Road road(QLatin1String(GetParam()), QStringLiteral("tab-rus.html"));
    Zelk::Geometry::RegisterMedicalCardServices();
    const QString rus = road.Take("RUS");
    bool offered = false;
    for (QAction* action : m_window->GetTabSelector()->actions())
        offered = offered || (action->objectName() == QLatin1String("RUS") && action->text() == rus);
    EXPECT_TRUE(offered) << "the selector's button reads " << rus.toStdString();
    RusianPluginTabWidget* tab = ShowCardTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetOpenCardButton()->text(), road.Take("Открыть медицинскую карту"));
    QTest::mouseClick(tab->GetOpenCardButton(), Qt::LeftButton);
    ASSERT_NE(m_window->GetStudy()->GetClinicalCard(), nullptr);

    QPushButton* print = tab->GetPrintCardButton();
    EXPECT_EQ(print->text(), road.Take("Печать медицинской карты"));
    EXPECT_TRUE(road.Finished());
    ASSERT_TRUE(print->isEnabled());
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(m_dialogs.warnings, QStringList { QStringLiteral("Печать медицинской карты / Исследование ещё не "
                                                               "сохранено: сохраните его, чтобы записать медицинскую "
                                                               "карту рядом.") });
    EXPECT_TRUE(m_dialogs.informations.isEmpty());

    const QString studyPath = m_dir.FilePath(QStringLiteral("kowalski.vexa"));
    m_dialogs.nextSaveFile = studyPath;
    Trigger(Vexa::MainWindow::Action::SaveStudyAs);
    ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(studyPath));

    QTest::mouseClick(print, Qt::LeftButton);
    const QString pdf = m_dir.FilePath(QStringLiteral("kowalski_card.pdf"));
    ZelkTest::WaitForEffect([&] { return m_dialogs.informations == QStringList { QStringLiteral("Печать медицинской карты / Медицинская карта записана в файл:\n") + pdf }; });
    ASSERT_EQ(m_dialogs.informations, QStringList { QStringLiteral("Печать медицинской карты / Медицинская карта записана в файл:\n") + pdf });
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
    EXPECT_TRUE(ZelkTest::PdfInfo(pdf).contains(QStringLiteral("Pages:"))) << "a PDF poppler reads";
}

INSTANTIATE_TEST_SUITE_P(Handbook, ClinicalCardPageRoadTest, ::testing::Values("en", "pl"));

// The print of a Russian user on a desktop without a locale of a country (LANG=C.UTF-8) names the
// consent's month in Russian, as the program speaks; on a desktop with a locale, in the desktop's.
TEST_F(ClinicalCardRoadTest, PrintNamesTheConsentMonthInTheProgramsLanguage)
{
    // Russian chosen for this test alone.
    struct ChosenLanguage {
        int before = Settings::Instance().GetLanguage();
        ~ChosenLanguage() { Settings::Instance().SetLanguage(before); }
    } chosen;
    Settings::Instance().SetLanguage(5);
    RusianPluginTabWidget* tab = nullptr;
    Zelk::Studies::RusianData* card = OpenCard(tab);
    ASSERT_NE(card, nullptr);
    card->consentDateTime = QDateTime(QDate(2021, 3, 5), QTime(9, 7));
    const QString pdf = SaveAndPrint(tab);
    ASSERT_FALSE(pdf.isEmpty());
    QStringList page6;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(pdf))
        if (word.page == 6)
            page6 << word.text;
    const QLocale system = QLocale::system();
    const QString month = system.language() == QLocale::C ? QStringLiteral("марта")
                                                            : system.toString(QDate(2021, 3, 5), QStringLiteral("MMMM"));
    EXPECT_TRUE(page6.contains(month)) << page6.join(' ').toStdString();
}

// The card's wizard worked with the keyboard: no field of any of its items keeps Tab (its dates read
// "не указана" until set, and Tab stayed in them for good).
TEST_F(ClinicalCardRoadTest, NoFieldOfTheCardWizardKeepsTab)
{
    RusianPluginTabWidget* tab = ShowCardTab();
    ASSERT_NE(tab, nullptr);
    m_dialogs.execDialogs = true;
    // A cell's menu that opens as the focus reaches its table is closed again, as with Escape.
    Zelk::Components::RusianTable::SetMenuRunner([](QMenu*) {});
    Zelk::Components::RusianTooth::SetMenuRunner([](QMenu*) {});
    int items = 0;
    m_dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* wizard = qobject_cast<Zelk::Components::RusianCardWizard*>(dialog);
        ASSERT_NE(wizard, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(wizard));
        // An item with parts shows them all; each field is tried once, on its own item.
        for (QTreeWidgetItem* item : wizard->treeItems) {
            if (item->childCount() > 0 || item->isHidden())
                continue;
            SCOPED_TRACE(item->text(0).toStdString());
            wizard->itemTree->setCurrentItem(item);
            ++items;
            const QStringList traps = ZelkTest::TabTraps(wizard);
            EXPECT_TRUE(traps.isEmpty()) << traps.join(QLatin1Char('\n')).toStdString();
        }
    };
    QTest::mouseClick(tab->GetOpenCardButton(), Qt::LeftButton);
    Zelk::Components::RusianTable::SetMenuRunner(nullptr);
    Zelk::Components::RusianTooth::SetMenuRunner(nullptr);
    EXPECT_GE(items, 2);
}

// The card printed as a user prints it stands on its form: each value with its field's label where
// the print puts it (the item's title before the line, an option's name beside its circle), the
// labels text that a reader finds, on every page of the form.
TEST_F(ClinicalCardRoadTest, ThePrintedCardCarriesTheFormsLabelsBesideItsValues)
{
    RusianPluginTabWidget* tab = nullptr;
    Zelk::Studies::RusianData* card = OpenCard(tab);
    ASSERT_NE(card, nullptr);
    card->surname = L"Иванов";
    card->firstName = L"Пётр";
    card->patronymic = L"Сергеевич";
    card->sex = 1;
    card->addressCity = L"Тверь";
    const QString pdf = SaveAndPrint(tab);
    ASSERT_FALSE(pdf.isEmpty());

    const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(pdf);
    // The words of a page standing on the line of the word (their feet within 15 page units, 1/40 inch), left to
    // right.
    const auto lineOf = [&](int page, const QString& text) {
        const ZelkTest::PdfWord* found = nullptr;
        for (const ZelkTest::PdfWord& word : words)
            if (word.page == page && word.text == text)
                found = &word;
        QStringList line;
        if (!found)
            return line;
        std::vector<const ZelkTest::PdfWord*> on;
        for (const ZelkTest::PdfWord& word : words)
            if (word.page == page && std::abs(word.yMax - found->yMax) < 15.0)
                on.push_back(&word);
        std::sort(on.begin(), on.end(), [](const auto* a, const auto* b) { return a->xMin < b->xMin; });
        for (const ZelkTest::PdfWord* word : on)
            line << word->text;
        return line;
    };
    const QString name = lineOf(1, QStringLiteral("Иванов")).join(' ');
    EXPECT_TRUE(name.contains(QStringLiteral("Фамилия, имя, отчество Иванов Пётр Сергеевич"))) << name.toStdString();
    const QString city = lineOf(1, QStringLiteral("Тверь")).join(' ');
    EXPECT_TRUE(city.contains(QStringLiteral("город Тверь"))) << city.toStdString();
    const QString sex = lineOf(1, QStringLiteral("муж.")).join(' ');
    EXPECT_TRUE(sex.contains(QStringLiteral("муж."))) << sex.toStdString();
    EXPECT_TRUE(sex.contains(QStringLiteral("жен."))) << sex.toStdString();
    // A label of each page that has fields.
    const std::pair<int, const char*> labels[] = { { 1, "Дата" }, { 2, "Семейное" }, { 3, "Ширина" },
        { 4, "Контакт" }, { 5, "окклюзия" }, { 6, "согласие" } };
    for (const auto& [page, label] : labels) {
        bool seen = false;
        for (const ZelkTest::PdfWord& word : words)
            seen = seen || (word.page == page && word.text.contains(QString::fromUtf8(label), Qt::CaseInsensitive));
        EXPECT_TRUE(seen) << "page " << page << ": " << label;
    }
    // Every page of the form carries its number.
    for (int page = 1; page <= 9; ++page) {
        bool numbered = false;
        for (const ZelkTest::PdfWord& word : words)
            numbered = numbered || (word.page == page && word.text == QString::number(page));
        EXPECT_TRUE(numbered) << page;
    }
    if (!qEnvironmentVariable("ZELK_TEST_SHOTS").isEmpty()) {
        const QString shot = qEnvironmentVariable("ZELK_TEST_SHOTS") + QStringLiteral("/clinical-card.pdf");
        QFile::remove(shot);
        QFile::copy(pdf, shot);
    }
}
