// The options window as the user drives it: the two distances' validation, Apply in another language,
// the beta box and the install buttons, the password change, the debug switch and what it shows in the
// arch-diagram step, the error log's three buttons and the main window's "Options" button.
#include "programs/Byx/OptionsWindow.h"
#include "programs/Byx/ArchDiagramStepWindow.h"
#include "programs/Byx/DebugToolsWindow.h"
#include "programs/Byx/MainWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"
#include "zelk/applicationsettings/MemorySecretStore.h"
#include "zelk/utils/Log.h"

#include "ArchiveFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/UrlRecorder.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Byx::OptionsWindow;

namespace {

// A page's row in the list is also its index in the stack; ShowPage relies on the two being equal.
enum Page { General = 0, Archives = 1, Pictures = 2, Security = 3, Utility = 4, Debug = 5 };

// The user's way into the window: a page chosen in the list, then its controls.
class OptionsWindowTest : public ::testing::Test {
protected:
    // Points the configuration folder at a temporary one before SettingsFolder::Ensure runs, so
    // the settings folder and the error log are made there and not in the user's home. The
    // language table is then brought in line with the record, because the window takes its
    // captions from the table.
    void SetUp() override
    {
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_config.Path().toLocal8Bit());
        ASSERT_TRUE(Older::SettingsFolder::Ensure());
        Older::LanguageTable::SetCode(m_options.lingua);
    }
    // The variable and the language belong to the whole process and would otherwise reach the
    // tests that run next.
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        Older::LanguageTable::SetCode(QStringLiteral("EN"));
    }

    // Builds a window on the fixture's record, INI path and secret store. Windows opened one after
    // another therefore work on the same state, and a test can read m_options to see what a window
    // accepted. The check is an EXPECT because an ASSERT can't be used in a function that returns
    // a value.
    std::unique_ptr<OptionsWindow> Open()
    {
        auto window = std::make_unique<OptionsWindow>(m_options, IniPath(), m_dir.Path(), m_secrets);
        EXPECT_TRUE(ZelkTest::ShowActive(window.get()));
        return window;
    }
    // The fixture only names this file and doesn't create it, so a test can take its absence as
    // proof that nothing was written.
    QString IniPath() const { return m_dir.FilePath(QStringLiteral("Byx.ini")); }
    // The installation's service code, kept as its digest; an empty code removes it.
    void KeepServiceCode(const QString& code)
    {
        // The old entry goes first, so an empty code leaves none behind. The code is put in
        // capitals before it is digested: "support" is kept as the digest of "SUPPORT", and typing
        // "SuPpOrT" still matches.
        const QString key = QString::fromLatin1(OptionsWindow::kServiceCodeKey);
        m_secrets.Remove(key);
        if (!code.isEmpty())
            m_secrets.Write(key, Byx::Options::PasswordDigest(code.toUpper()));
    }

    // Clicks the page's row as a user would and checks that the stack followed. A failed ASSERT
    // leaves this helper only, and the calling test goes on.
    static void ShowPage(OptionsWindow& window, int page)
    {
        QListWidget* list = window.Pages();
        QListWidgetItem* item = list->item(page);
        ASSERT_TRUE(item);
        // visualItemRect is in the viewport's coordinates, so the click goes to the viewport and
        // not to the list itself.
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        ASSERT_EQ(window.Stack()->currentIndex(), page);
    }
    // Looks a control up by type and object name at any depth. A name that isn't found, or belongs
    // to another type, is reported with the name, and null is returned.
    template <typename W> static W* Find(OptionsWindow& window, const char* name)
    {
        W* widget = window.findChild<W*>(QString::fromLatin1(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    // Takes one of the window's Button constants. Visibility and state are checked first, so
    // pressing a button the user couldn't press is reported here instead of passing as a click
    // without effect.
    static void Press(OptionsWindow& window, int index)
    {
        QPushButton* button = window.ActionButton(index);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << index;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // A radio button or check box takes clicks on its mark and caption only.
    static void Tick(QAbstractButton* button)
    {
        // Eight pixels from the left edge at half height lies on the mark; the centre of a wide
        // control could lie beyond its caption.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }
    // Replaces the field's text by real keystrokes, so the window sees the edits a user would
    // cause. Each key is an edit of its own: "3.99" passes through "3", "3." and "3.9". With an
    // empty text the Delete key is the only edit, and in a field that is already empty nothing
    // changes.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Serves twice: Byx.ini lies here, and Open passes it to the window as the programs' folder,
    // which is why the package marker is put here too.
    ZelkTest::TempDir m_dir;
    // Becomes the configuration folder in SetUp, so each test starts without an error log.
    ZelkTest::TempDir m_config;
    QByteArray m_oldConfig;
    FakeUserDialogs m_dialogs;
    // Starts empty for each test, so there is no service code until a test puts one in.
    Zelk::ApplicationSettings::MemorySecretStore m_secrets;
    // Tests set this record before Open and read it afterwards; the window writes accepted changes
    // into it.
    Byx::OptionsRecord m_options;
};

// The two fields treat their limits differently: 4 and 0.2 are taken as an offset but refused as
// an overjet, which needs at least something like 0.21 or 3.99. Text that isn't a number and an
// empty field are refused as well.
TEST_F(OptionsWindowTest, TheLastEditedDistanceDecidesOkAndApply)
{
    struct Edit {
        const char* field;
        const char* text;
        bool enabled;
    };
    // The canine offset takes 0 to 4 inclusive, the posterior overjet only above 0.2 and below 4.
    const Edit edits[] = {
        { "txtOffsetCanino", "4", true },
        { "txtDistanzaArchi", "4", false },
        { "txtDistanzaArchi", "0.2", false },
        { "txtOffsetCanino", "0.2", true },
        { "txtOffsetCanino", "0", true },
        { "txtOffsetCanino", "4.01", false },
        { "txtDistanzaArchi", "3.99", true },
        { "txtDistanzaArchi", "0.21", true },
        { "txtOffsetCanino", "-0.1", false },
        { "txtOffsetCanino", "abc", false },
        { "txtDistanzaArchi", "2", true },
        { "txtDistanzaArchi", "", false },
        // The overjet's own text stays wrong, but the offset is the last one edited.
        { "txtOffsetCanino", "1", true },
    };
    // One window serves all the rows, so their order is part of the test. The last row means
    // something only because the row before it left the overjet empty.
    auto window = Open();
    ShowPage(*window, Pictures);
    for (const Edit& edit : edits) {
        // Only the state after the last key is checked. On the way to "4.01" the field holds "4",
        // which is allowed.
        Type(Find<QLineEdit>(*window, edit.field), QString::fromLatin1(edit.text));
        EXPECT_EQ(window->ActionButton(OptionsWindow::ButtonOk)->isEnabled(), edit.enabled)
            << edit.field << " " << edit.text;
        EXPECT_EQ(window->ActionButton(OptionsWindow::ButtonApply)->isEnabled(), edit.enabled)
            << edit.field << " " << edit.text;
    }
}

TEST_F(OptionsWindowTest, ApplyInEnglishRelabelsTheWindowAndCancelKeepsWhatWasApplied)
{
    // SetUp has already set the language from the record's default, so the record and the table
    // are both changed again before the window is built.
    m_options.lingua = QStringLiteral("IT");
    Older::LanguageTable::SetCode(m_options.lingua);
    auto window = Open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Opzioni"));
    EXPECT_EQ(window->ActionButton(OptionsWindow::ButtonApply)->text(), QStringLiteral("Applica"));
    EXPECT_EQ(window->Pages()->item(Pictures)->text(), QStringLiteral("Immagini e disegni"));

    ShowPage(*window, General);
    // The second language button is English; the checks after Apply and the language in the file
    // both show it.
    Tick(Find<QRadioButton>(*window, "optLingua1"));
    ShowPage(*window, Pictures);
    // The fourth entry of the list is 300 dpi, as the DPI value read from the file further down
    // shows.
    Find<QComboBox>(*window, "cboDpi")->setCurrentIndex(3);
    Type(Find<QLineEdit>(*window, "txtOffsetCanino"), QStringLiteral("2.5"));
    Press(*window, OptionsWindow::ButtonApply);

    // Apply saves and relabels but leaves the window open on the page the user was on.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(window->ActionButton(OptionsWindow::ButtonApply)->text(), QStringLiteral("Apply"));
    EXPECT_EQ(window->ActionButton(OptionsWindow::ButtonCancel)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(window->Pages()->item(Pictures)->text(), QStringLiteral("Pictures and Draw"));
    EXPECT_EQ(window->Stack()->currentIndex(), Pictures);
    EXPECT_EQ(Find<QLabel>(*window, "lblGruppoOpzioni2")->text(), QStringLiteral(" Pictures and Draw"));
    EXPECT_EQ(Find<QRadioButton>(*window, "optFunzionamento2")->text(),
        QStringLiteral("Digital Models Archive + Viewer + Brylan"));

    // Cancel only closes the window. It doesn't take back what Apply has written, so the file is
    // read again to see that the changes are still there.
    Press(*window, OptionsWindow::ButtonCancel);
    EXPECT_FALSE(window->isVisible());
    const Byx::OptionsRecord reread = Byx::Options::Load(IniPath(), m_dir.Path(), QSize(19200, 14400));
    EXPECT_EQ(reread.lingua, QStringLiteral("EN"));
    EXPECT_FLOAT_EQ(reread.offsetCanino, 2.5f);
    EXPECT_EQ(Older::IniFile::Read(IniPath(), QStringLiteral("Opzioni"), QStringLiteral("DPI")),
        QStringLiteral("300"));
    // No mode was chosen here and no file existed before, so 2, the third mode, is the window's
    // own default as Apply wrote it.
    EXPECT_EQ(
        Older::IniFile::Read(IniPath(), QStringLiteral("Opzioni"), QStringLiteral("ModalitaFunzionamento")),
        QStringLiteral("2"));
}

// Every caption the window shows, whatever kind of control carries it.
QStringList Captions(const QWidget& window)
{
    // findChildren goes through all levels and doesn't ask whether a widget is visible, so the
    // captions of pages that aren't in front are collected too. Rows of the page list are items,
    // not widgets, and don't come in.
    QStringList shown{window.windowTitle()};
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        shown << box->title();
    for (const QLabel* label : window.findChildren<QLabel*>())
        shown << label->text();
    // Push buttons, radio buttons and check boxes all derive from QAbstractButton, so one loop
    // takes them all.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        shown << button->text();
    return shown;
}

TEST_F(OptionsWindowTest, EveryCaptionInBothLanguages)
{
    // The texts contain accented letters such as the à of "Modalità", so they are read as UTF-8
    // below and not as Latin-1.
    const struct {
        const char* english;
        const char* italian;
    } captions[] = {
        {"Options", "Opzioni"},
        {"Ok", "Ok"},
        {"Cancel", "Annulla"},
        {"Apply", "Applica"},
        {"Change Password", "Modifica password"},
        {"Data for print headings", "Dati per le intestazioni di stampa"},
        {"Doctor", "Medico"},
        {"Mode of the software", "Modalità di funzionamento del software"},
        {"Digital Models Archive", "Archivio modelli digitali"},
        {"Digital Models Archive + Viewer", "Archivio modelli digitali + Visualizzatore"},
        {"Digital Models Archive + Viewer + Brylan", "Archivio modelli digitali + Visualizzatore + Brylan"},
        {"Resolutions of images generated by digital models", "Risoluzione delle immagini generate dai modelli digitali"},
        {"Image resolution", "Risoluzione immagini"},
        {"Select language", "Seleziona la lingua"},
        {"Italian", "Italiano"},
        {"English", "Inglese"},
        {"Draw", "Disegno"},
        {"Line thickness", "Spessore linea"},
        {"Point size", "Dimensione punto"},
        {"Posterior Overjet", "Overjet posteriore"},
        {"Canine offset", "Offset canino"},
        {"Version Report", "Rapporto versioni"},
        {"Error LOG", "LOG degli errori"},
        {"Qerdan program folder", "Cartella del programma Qerdan"},
        {"Folder", "Cartella"},
        {"Password of data protection", "Password di protezione dei dati"},
        {"Old password", "Vecchia password"},
        {"New password", "Nuova password"},
        {"Repeat password", "Ripeti password"},
        {"Messages opening file previous versions", "Messaggi all'apertura di file di versioni precedenti"},
        {"Reset the error LOG file", "Azzera il file di LOG degli errori"},
        {"Send the error LOG file", "Spedisci il file di LOG degli errori"},
        {"Open the error LOG file", "Apri il file di LOG degli errori"},
        {"Beta version", "Versione beta"},
        {"Activate debugging tools", "Attiva gli strumenti di debug"},
        {"I want to use the beta version and I am aware of the risks involved",
            "Voglio usare la versione beta e sono consapevole dei rischi che comporta"},
        {"Install last stable version", "Installa l'ultima versione stabile"},
        {"Install last beta version", "Installa l'ultima versione beta"},
    };
    for (const char* language : {"IT", "EN"}) {
        m_options.lingua = QString::fromLatin1(language);
        Older::LanguageTable::SetCode(m_options.lingua);
        // A new window is built for each language; changing the captions of an open one is tested
        // separately through Apply.
        auto window = Open();
        const QStringList shown = Captions(*window);
        for (const auto& c : captions) {
            const QString expected = QString::fromUtf8(m_options.lingua == QLatin1String("IT") ? c.italian : c.english);
            // The list compares whole captions: " Pictures and Draw" with its leading space would
            // not count as "Pictures and Draw". A caption that is in the window but not in the
            // table goes unnoticed.
            EXPECT_TRUE(shown.contains(expected)) << language << ": " << qPrintable(expected);
        }
    }
}

TEST_F(OptionsWindowTest, OkTakesEveryPageIntoTheOptionsAndTheSettingsFile)
{
    // The mode is put into the file before the window opens and differs from the default 2, so the
    // first check shows that the window really read it.
    Older::IniFile::Write(
        IniPath(), QStringLiteral("Opzioni"), QStringLiteral("ModalitaFunzionamento"), QStringLiteral("0"));
    // The point size reaches the window through the record, unlike the mode and the resolution,
    // which it takes from the file.
    m_options.spessorePunto = 10;
    auto window = Open();
    EXPECT_TRUE(Find<QRadioButton>(*window, "optFunzionamento0")->isChecked());
    EXPECT_EQ(Find<QComboBox>(*window, "cboDiametroPunto")->currentText(), QStringLiteral("10px"));
    // The file has no DPI key yet, so this is the window's default.
    EXPECT_EQ(Find<QComboBox>(*window, "cboDpi")->currentText(), QStringLiteral("150 Dpi"));

    ShowPage(*window, General);
    Type(Find<QLineEdit>(*window, "txtCurante"), QStringLiteral("Dr. Rossi"));
    Tick(Find<QRadioButton>(*window, "optFunzionamento1"));
    ShowPage(*window, Pictures);
    // The entries begin at a thickness of 1, so index 2 means 3.
    Find<QComboBox>(*window, "cboSpessoreLinea")->setCurrentIndex(2);
    Type(Find<QLineEdit>(*window, "txtDistanzaArchi"), QStringLiteral("3"));
    ShowPage(*window, Debug);
    Tick(Find<QCheckBox>(*window, "chkMessaggiAperturaFilePrecedentiVersioni"));
    Press(*window, OptionsWindow::ButtonOk);

    EXPECT_FALSE(window->isVisible());
    // Ok has to fill two places: the record the program goes on using and the file the next start
    // reads. Both are checked.
    EXPECT_EQ(m_options.curante, QStringLiteral("Dr. Rossi"));
    EXPECT_EQ(m_options.spessoreLinea, 3);
    EXPECT_FLOAT_EQ(m_options.distanzaArchi, 3.f);
    const Byx::OptionsRecord reread = Byx::Options::Load(IniPath(), m_dir.Path(), QSize(19200, 14400));
    EXPECT_EQ(reread.curante, QStringLiteral("Dr. Rossi"));
    EXPECT_EQ(reread.spessoreLinea, 3);
    // Nobody touched the point size in the window; its 10 must still reach the file with the rest.
    EXPECT_EQ(reread.spessorePunto, 10);
    EXPECT_EQ(reread.messaggiAperturaFilePrecedentiVersioni, 1);
    EXPECT_FLOAT_EQ(reread.distanzaArchi, 3.f);
    EXPECT_EQ(
        Older::IniFile::Read(IniPath(), QStringLiteral("Opzioni"), QStringLiteral("ModalitaFunzionamento")),
        QStringLiteral("1"));
}

TEST_F(OptionsWindowTest, TheBetaBoxEnablesTheTwoInstallButtons)
{
    auto window = Open();
    ShowPage(*window, Debug);
    QPushButton* stable = window->ActionButton(OptionsWindow::ButtonInstallStable);
    QPushButton* beta = window->ActionButton(OptionsWindow::ButtonInstallBeta);
    EXPECT_FALSE(stable->isEnabled());
    EXPECT_FALSE(beta->isEnabled());

    std::vector<bool> installs;
    // Takes the place of the real installation and notes only which kind was asked for: false for
    // the stable version, true for the beta.
    window->installLatest = [&](bool isBeta) { installs.push_back(isBeta); };
    Tick(Find<QCheckBox>(*window, "chkSonoUnBetaTester"));
    Press(*window, OptionsWindow::ButtonInstallStable);
    Press(*window, OptionsWindow::ButtonInstallBeta);
    EXPECT_EQ(installs, (std::vector<bool> { false, true }));

    // This click takes the mark away and must disable both buttons again. The next one sets it
    // once more, so that Ok has a marked box to save.
    Tick(Find<QCheckBox>(*window, "chkSonoUnBetaTester"));
    EXPECT_FALSE(stable->isEnabled());
    EXPECT_FALSE(beta->isEnabled());
    Tick(Find<QCheckBox>(*window, "chkSonoUnBetaTester"));
    Press(*window, OptionsWindow::ButtonOk);
    // The record keeps this setting as text, not as a number or a bool.
    EXPECT_EQ(m_options.sonoUnBetaTester, QStringLiteral("1"));
}

// A copy from the system's package (its marker beside the programs) offers no beta box and no
// install buttons: its package manager updates it.
TEST_F(OptionsWindowTest, APackagedCopyOffersNoUpdate)
{
    {
        // An empty file is enough as a marker. The inner block closes it before the window is
        // built.
        QFile marker(m_dir.FilePath(QStringLiteral("installed-from-package")));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    }
    auto window = Open();
    // The page has to be in front first: on a hidden page isVisible is false for every control,
    // and the checks would prove nothing. The log button at the end, which must be visible,
    // confirms that the page is shown.
    ShowPage(*window, Debug);
    for (int button : { OptionsWindow::ButtonInstallStable, OptionsWindow::ButtonInstallBeta })
        EXPECT_FALSE(window->ActionButton(button)->isVisible()) << button;
    EXPECT_FALSE(Find<QCheckBox>(*window, "chkSonoUnBetaTester")->isVisible());
    EXPECT_TRUE(window->ActionButton(OptionsWindow::ButtonResetLog)->isVisible()) << "the rest of the page stays";
}

TEST_F(OptionsWindowTest, PasswordChange)
{
    // One row is one attempt on the security page. The first fields set the state beforehand, the
    // next three are typed, and the rest say what must be shown and what must hold afterwards.
    struct Case {
        const char* name;
        const char* stored; // the password in the clear; empty: none
        const char* resetWord; // the service code; empty: none kept
        const char* oldTyped;
        const char* newTyped;
        const char* repeated;
        const char* shown;
        const char* afterwards; // the password that matches afterwards
        bool fieldsEmptied;
    };
    // A refused change leaves the old password valid and the typed text in its fields. The service
    // code, typed in place of the old password, removes the password without asking for a new one,
    // so afterwards the empty password matches. When no code is kept, an empty old password must
    // not count as one.
    const Case cases[] = {
        { "first password", "", "", "", "alfa", "alfa", "Ok", "alfa", true },
        { "right old password", "alfa", "", "alfa", "beta", "beta", "Ok", "beta", true },
        { "wrong old password", "alfa", "", "Alfa", "beta", "beta", "Incorrect password", "alfa", false },
        { "repetition differs", "alfa", "", "alfa", "beta", "betta", "The new password is incorrect", "alfa",
            false },
        { "service code in any case", "alfa", "SUPPORT", "support", "", "", "Reset Password", "", true },
        { "service code in any case, kept in small letters", "alfa", "support", "SuPpOrT", "", "",
            "Reset Password", "", true },
        { "not the service code", "alfa", "SUPPORT", "SUPPORTX", "", "", "Incorrect password", "alfa", false },
        { "no service code: an empty field resets nothing", "alfa", "", "", "", "", "Incorrect password",
            "alfa", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text gives an empty digest, so the rows without a stored password start with
        // none set.
        m_options.password = Byx::Options::PasswordDigest(QString::fromUtf8(c.stored));
        // Each row starts without the file, so finding one afterwards proves that this row wrote
        // it.
        QFile::remove(IniPath());
        KeepServiceCode(QString::fromLatin1(c.resetWord));
        // The fake keeps its messages across windows; clearing them lets each row expect exactly
        // one.
        m_dialogs.informations.clear();
        auto window = Open();
        ShowPage(*window, Security);
        Type(Find<QLineEdit>(*window, "txtVecchiaPassword"), QString::fromUtf8(c.oldTyped));
        Type(Find<QLineEdit>(*window, "txtNuovaPassword"), QString::fromUtf8(c.newTyped));
        Type(Find<QLineEdit>(*window, "txtRipetiPassword"), QString::fromUtf8(c.repeated));
        Press(*window, OptionsWindow::ButtonChangePassword);

        ASSERT_EQ(m_dialogs.informations.size(), 1);
        // The recorded text begins with the message's title, so only its end is compared.
        EXPECT_TRUE(m_dialogs.informations[0].endsWith(QString::fromLatin1(c.shown)))
            << qPrintable(m_dialogs.informations[0]);
        EXPECT_TRUE(Byx::Options::PasswordMatches(m_options, QString::fromUtf8(c.afterwards)));
        // After a refused change there is no file and Load gives a record without a password, so
        // the reread record is compared only when the change was accepted.
        const Byx::OptionsRecord reread = Byx::Options::Load(IniPath(), m_dir.Path(), QSize(19200, 14400));
        if (QString::fromLatin1(c.shown) != QLatin1String("Ok")
            && QString::fromLatin1(c.shown) != QLatin1String("Reset Password"))
            EXPECT_FALSE(QFile::exists(IniPath())) << "a refused change writes nothing";
        else
            EXPECT_TRUE(Byx::Options::PasswordMatches(reread, QString::fromUtf8(c.afterwards)));
        // Kept as a digest: the password itself is nowhere in the file.
        if (*c.afterwards) {
            // Rows that end without a password are left out, because an empty text is contained in
            // any content. The file opens only where the change was accepted.
            QFile ini(IniPath());
            if (ini.open(QIODevice::ReadOnly)) {
                EXPECT_FALSE(ini.readAll().contains(c.afterwards));
            }
        }
        // A field is empty afterwards if the window cleared it or if nothing was typed into it in
        // the first place.
        EXPECT_EQ(Find<QLineEdit>(*window, "txtVecchiaPassword")->text().isEmpty(),
            c.fieldsEmptied || !*c.oldTyped);
        EXPECT_EQ(
            Find<QLineEdit>(*window, "txtNuovaPassword")->text().isEmpty(), c.fieldsEmptied || !*c.newTyped);
        EXPECT_EQ(Find<QLineEdit>(*window, "txtVecchiaPassword")->echoMode(), QLineEdit::Password);
    }
}

TEST_F(OptionsWindowTest, TheInstallationsPasswordCannotBeChangedHere)
{
    // This is the state Load leaves when the installation's settings hold a password: its digest
    // in the record, and the flag set.
    m_options.password = Byx::Options::PasswordDigest(QStringLiteral("Admin1"));
    m_options.passwordFromSystem = true;
    const QString kept = m_options.password;
    auto window = Open();
    ShowPage(*window, Security);
    EXPECT_FALSE(Find<QLineEdit>(*window, "txtVecchiaPassword")->isEnabled());
    EXPECT_FALSE(window->ActionButton(OptionsWindow::ButtonChangePassword)->isEnabled());
    EXPECT_EQ(m_options.password, kept);
    // Opening the window and showing the page must not write the file either.
    EXPECT_FALSE(QFile::exists(IniPath()));
    m_options.passwordFromSystem = false;
}

TEST_F(OptionsWindowTest, TheDebugSwitchNeedsItsWordAndShowsTheStepWindowsButton)
{
    KeepServiceCode(QStringLiteral("ZK7QP"));
    auto window = Open();
    ShowPage(*window, Debug);

    // The answer is laid ready before the press, because the question is asked while the click is
    // being handled.
    m_dialogs.textAnswers = { { true, QStringLiteral("wrong") } };
    Press(*window, OptionsWindow::ButtonDebugTools);
    EXPECT_FALSE(m_options.debugTools);
    ASSERT_EQ(m_dialogs.questions.size(), 1);
    EXPECT_TRUE(m_dialogs.questions[0].endsWith(QStringLiteral("Debug password")));
    // A wrong word is answered with the state the tools are left in, here still off, rather than
    // with an error of its own.
    EXPECT_EQ(m_dialogs.informations.value(0), QStringLiteral("Debug tools / Debug tools = False"));

    // Small letters are accepted because the code is compared without regard to case.
    m_dialogs.textAnswers = { { true, QStringLiteral("zk7qp") } };
    Press(*window, OptionsWindow::ButtonDebugTools);
    EXPECT_TRUE(m_options.debugTools);
    EXPECT_EQ(m_dialogs.informations.value(1), QStringLiteral("Debug tools / Debug tools = True"));
    Press(*window, OptionsWindow::ButtonOk);

    // The arch-diagram step opened now offers the debug tools.
    Byx::ProjectRecord record;
    // A scale and three plain grey pictures are the project the step loads here.
    record.allinea.pxPerMm = 10.f;
    for (QImage* picture : { &record.sup.picture, &record.inf.picture, &record.rad.picture }) {
        *picture = QImage(200, 150, QImage::Format_RGB32);
        picture->fill(Qt::lightGray);
    }
    // The step gets the same record the options window has just changed, and learns from it that
    // the tools are on.
    Byx::ArchDiagramStepWindow step(record, m_options, IniPath(), QString());
    step.resize(1200, 800);
    step.LoadProject();
    ASSERT_TRUE(ZelkTest::ShowActive(&step));
    ASSERT_TRUE(step.DebugToolsButton()->isVisible());
    QTest::mouseClick(step.DebugToolsButton(), Qt::LeftButton);
    ASSERT_EQ(m_dialogs.shownDialogs.size(), 1);
    // The dialog that was shown must be the step's own tools window, not just any dialog.
    EXPECT_EQ(m_dialogs.shownDialogs[0], step.DebugTools());
    // Hidden so that the show() further down is a new one; that is when the step looks at the
    // switch again.
    step.hide();

    // Switched off again without a question, the button is gone the next time the step shows.
    auto again = Open();
    ShowPage(*again, Debug);
    // Switching off needs no code, so the number of questions must stay the same across the next
    // press.
    const int questions = m_dialogs.questions.size();
    Press(*again, OptionsWindow::ButtonDebugTools);
    EXPECT_FALSE(m_options.debugTools);
    EXPECT_EQ(m_dialogs.questions.size(), questions);
    step.show();
    EXPECT_FALSE(step.DebugToolsButton()->isVisible());
}

TEST_F(OptionsWindowTest, WithoutAServiceCodeNoAnswerSwitchesTheToolsOn)
{
    auto window = Open();
    ShowPage(*window, Debug);
    // The empty answer matters most: with no code kept, nothing typed must not count as equal to
    // nothing stored, although that is how an unset password is matched.
    for (const QString& answer : { QString(), QStringLiteral("ZK7QP") }) {
        m_dialogs.textAnswers = { { true, answer } };
        Press(*window, OptionsWindow::ButtonDebugTools);
        EXPECT_FALSE(m_options.debugTools) << qPrintable(answer);
    }
    // The code kept in clear is no code: only its digest is.
    m_secrets.Write(QString::fromLatin1(OptionsWindow::kServiceCodeKey), QStringLiteral("ZK7QP"));
    m_dialogs.textAnswers = { { true, QStringLiteral("ZK7QP") } };
    Press(*window, OptionsWindow::ButtonDebugTools);
    EXPECT_FALSE(m_options.debugTools);
}

TEST_F(OptionsWindowTest, EachUseOfTheServiceCodeIsLoggedWithoutTheCode)
{
    KeepServiceCode(QStringLiteral("ZK7QP"));
    // The log's prefix is shared by the whole process, so it is remembered here and the log is
    // sent to the test's own folder.
    const std::wstring previousPrefix = Zelk::Utils::GetLogFilePrefix();
    Zelk::Utils::SetLogFilePrefix(m_dir.FilePath(QStringLiteral("byx")).toStdWString());
    auto window = Open();
    ShowPage(*window, Debug);
    m_dialogs.textAnswers = { { true, QStringLiteral("zk7qp") } };
    Press(*window, OptionsWindow::ButtonDebugTools);
    ASSERT_TRUE(m_options.debugTools);
    ShowPage(*window, Security);
    // The code is typed as the old password with the new fields left empty, which is its second
    // use.
    Type(Find<QLineEdit>(*window, "txtVecchiaPassword"), QStringLiteral("zk7qp"));
    Press(*window, OptionsWindow::ButtonChangePassword);
    EXPECT_FALSE(Byx::Options::PasswordIsSet(m_options));
    // The name is asked for while the test's prefix still holds; after the return to the earlier
    // prefix it would be another file.
    QFile file(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    const bool read = file.open(QIODevice::ReadOnly);
    // Put back before the first ASSERT that follows, because a failing ASSERT leaves the test at
    // once.
    Zelk::Utils::SetLogFilePrefix(previousPrefix);
    ASSERT_TRUE(read);
    const QByteArray text = file.readAll();
    // One entry for the debug switch and one for the password reset.
    EXPECT_EQ(text.count("service code"), 2) << text.constData();
    // The log is put in capitals before the search, so the code is found whether it was logged as
    // kept or as typed in small letters.
    EXPECT_FALSE(text.toUpper().contains("ZK7QP")) << text.constData();
}

TEST_F(OptionsWindowTest, TheErrorLogIsResetOpenedAndMailed)
{
    // This path lies in the fixture's temporary configuration folder, so the log doesn't exist
    // until the test makes one.
    const QString log = Older::SettingsFolder::ErrorLogPath();
    auto window = Open();
    ShowPage(*window, Debug);

    // Reset of a missing log makes an empty one; of a full one empties it.
    ASSERT_FALSE(QFile::exists(log));
    Press(*window, OptionsWindow::ButtonResetLog);
    EXPECT_TRUE(QFile::exists(log));
    {
        // The inner block closes the file, so the text is on disk before the window reads it.
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Form frmGP_Main: error 5\r\n");
    }
    // The address is written after the window was opened, so it has to be read when the mail is
    // made.
    Older::IniFile::Write(IniPath(), QStringLiteral("Opzioni"), QStringLiteral("IndirizzoSupporto"),
        QStringLiteral("help+byx@example.org"));

    // Catches the URLs of one scheme, so nothing is opened on the desktop and the test can look at
    // what would have been.
    UrlRecorder files(QStringLiteral("file"));
    Press(*window, OptionsWindow::ButtonOpenLog);
    ASSERT_EQ(files.opened.size(), 1);
    EXPECT_EQ(files.opened[0].toLocalFile(), log);

    UrlRecorder mails(QStringLiteral("mailto"));
    Press(*window, OptionsWindow::ButtonSendLog);
    ASSERT_EQ(mails.opened.size(), 1);
    const QUrl mail = mails.opened[0];
    // The plus sign is the difficult part: it must travel as %2B, since a bare one can be read as
    // a space, and decoding must give the same address back.
    EXPECT_EQ(mail.path(QUrl::FullyDecoded), QStringLiteral("help+byx@example.org"));
    EXPECT_TRUE(mail.toEncoded().startsWith("mailto:help%2Bbyx@example.org?"))
        << mail.toEncoded().constData();
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
        QStringLiteral("Invio del LOG degli errori"));
    EXPECT_EQ(
        query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("\r\nIncolla qui."));
    // A mailto link can't be relied on to carry an attachment. The log goes to the clipboard
    // instead, and the mail's body tells the user to paste it there.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Form frmGP_Main: error 5\r\n"));

    Press(*window, OptionsWindow::ButtonResetLog);
    EXPECT_EQ(QFileInfo(log).size(), 0);
}

TEST_F(OptionsWindowTest, TheSystemSettingsPageSaysWhatIsNotOffered)
{
    auto window = Open();
    ShowPage(*window, Utility);
    QLabel* note = Find<QLabel>(*window, "lblNotaUtility");
    // True only while the page is in front, hence the ShowPage before it.
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(note->text().isEmpty());
    // The page explains and offers no action, so it must hold no push button at any depth.
    EXPECT_TRUE(window->Stack()->widget(Utility)->findChildren<QPushButton*>().isEmpty());
    ShowPage(*window, Archives);
    EXPECT_FALSE(Find<QLineEdit>(*window, "txtPathDatabase0")->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(*window, "txtPathDatabase1")->maxLength(), 15);
}

// Uses the archive fixture because the main window needs an archive and a database; the tests
// above do without them.
class OptionsFromMainWindowTest : public ArchiveFixture { };

TEST_F(OptionsFromMainWindowTest, EnglishChosenInTheOptionsRelabelsTheMainWindowWhenTheyClose)
{
    Byx::OptionsRecord options;
    options.lingua = QStringLiteral("IT");
    Older::LanguageTable::SetCode(options.lingua);
    Byx::ProjectRecord record;
    Byx::MainWindow main(m_archive, m_db, record, options);
    Zelk::ApplicationSettings::MemorySecretStore secrets;
    const QString iniPath = m_dir.FilePath(QStringLiteral("Byx.ini"));
    // The main window only calls this hook. The options window is built here on the same record
    // the main window holds and is run through the replaceable dialogs, so the fake can play the
    // user.
    main.showOptions = [&] {
        OptionsWindow window(options, iniPath, m_dir.Path(), secrets, &main);
        Zelk::Components::UserDialogs::Current().ExecDialog(&window);
    };
    // Must be set before the Options button is clicked, because the dialog runs and closes within
    // that click.
    m_dialogs.beforeAccept = [](QDialog* dialog) {
        // The dialog is shown first so that its controls are laid out and the clicks land on them.
        dialog->show();
        auto* english = dialog->findChild<QRadioButton*>(QStringLiteral("optLingua1"));
        QTest::mouseClick(english, Qt::LeftButton, Qt::NoModifier, QPoint(8, english->height() / 2));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdAction0")), Qt::LeftButton);
    };
    main.ChangeLang();
    ASSERT_TRUE(ZelkTest::ShowActive(&main));
    EXPECT_EQ(main.Button("cmdEsci")->text(), QStringLiteral("Esci"));
    EXPECT_EQ(main.Button("cmdOpzioni")->text(), QStringLiteral("Opzioni"));
    // The click returns when the options have closed, so the new captions can be checked at once.
    QTest::mouseClick(main.Button("cmdOpzioni"), Qt::LeftButton);

    EXPECT_EQ(m_dialogs.dialogsRun, 1);
    EXPECT_EQ(options.lingua, QStringLiteral("EN"));
    // The test doesn't call ChangeLang again: the main window has to relabel itself after the
    // options close.
    EXPECT_EQ(main.Button("cmdEsci")->text(), QStringLiteral("Exit"));
    EXPECT_EQ(main.Button("cmdOpzioni")->text(), QStringLiteral("Options"));
    // Leaves English in force for later tests even if a check above failed with Italian still set.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

} // namespace
