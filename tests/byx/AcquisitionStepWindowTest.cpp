// The acquisition step window driven the user's way: its frame (hints panel, its drag edge and
// toggle, the bar's right end, the title), the view buttons by record kind and the pictures they
// put on the canvas.
#include "programs/Byx/AcquisitionStepWindow.h"
#include "programs/Byx/StatusWindow.h"
#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/ImageCanvas.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/HelpViewer.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ImageMagick.h"
#include "support/TempDir.h"
#include "zelk/utils/HelpWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using Byx::AcquisitionStepWindow;

namespace {

QImage Filled(int width, QColor colour)
{
    QImage picture(width, 20, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class AcquisitionStepWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_dir.Path()).mkpath(QStringLiteral("patient/record")));
        ASSERT_TRUE(QDir(m_dir.Path()).mkpath(QStringLiteral("patient/case")));
        m_ini = m_dir.FilePath(QStringLiteral("Byx.ini"));
        m_record.paziente.path = m_dir.FilePath(QStringLiteral("patient"));
        m_record.paziente.cognome = QStringLiteral("Rossi");
        m_record.paziente.nome = QStringLiteral("Mario");
        m_record.caso.caption = QStringLiteral("First case");
        m_record.radio.path = m_dir.FilePath(QStringLiteral("patient/record"));
        m_record.radio.oggetto = QStringLiteral("Radio");
        m_record.caso.path = m_dir.FilePath(QStringLiteral("patient/case"));
        m_record.sup.picture = Filled(30, Qt::red);
        m_record.inf.picture = Filled(40, Qt::blue);
        m_record.rad.picture = Filled(50, Qt::green);
    }
    void Setting(const QString& key, const QString& value)
    {
        ASSERT_TRUE(Older::IniFile::Write(m_ini, QStringLiteral("Opzioni"), key, value));
    }
    QString Setting(const QString& key) const { return Older::IniFile::Read(m_ini, QStringLiteral("Opzioni"), key); }
    AcquisitionStepWindow& Open()
    {
        m_window = std::make_unique<AcquisitionStepWindow>(m_record, m_ini, QString());
        m_window->resize(1100, 700);
        EXPECT_TRUE(ZelkTest::ShowActive(m_window));
        return *m_window;
    }
    void Click(int index)
    {
        Older::IconToolButton* button = m_window->Button(index);
        ASSERT_NE(button, nullptr) << index;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << index;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    static void MoveOver(QWidget* widget, int x, Qt::MouseButtons buttons)
    {
        QMouseEvent move(QEvent::MouseMove, QPoint(x, 10), widget->mapToGlobal(QPoint(x, 10)), Qt::NoButton, buttons,
            Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    bool Visible(int index) const { return m_window->Button(index)->isVisible(); }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    QString m_ini;
    Byx::ProjectRecord m_record;
    std::unique_ptr<AcquisitionStepWindow> m_window;
};

TEST_F(AcquisitionStepWindowTest, HintsPanelFollowsItsSettings)
{
    const struct {
        const char* shown;
        const char* width;
        bool visible;
        int pixels;
    } cases[] = {
        {nullptr, nullptr, true, 300},
        {"Yes", "120", true, 300},
        {"Yes", "300", true, 20},
        {"Yes", "6000", true, 400},
        {"yes", "6000", false, 0},
        {"No", "6000", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown ? c.shown : "-") + " " + (c.width ? c.width : "-"));
        QFile::remove(m_ini);
        if (c.shown)
            Setting(QStringLiteral("GuidaVisualizza"), QString::fromLatin1(c.shown));
        if (c.width)
            Setting(QStringLiteral("Guidalarghezza"), QString::fromLatin1(c.width));
        AcquisitionStepWindow& window = Open();
        EXPECT_EQ(window.HintPanel()->isVisible(), c.visible);
        EXPECT_EQ(c.visible ? window.HintPanel()->width() : 0, c.pixels);
        // The work area takes what the hints leave.
        EXPECT_EQ(window.WorkArea()->geometry().right() + 1, window.width() - c.pixels);
        EXPECT_EQ(window.Button(99)->Caption(), Byx::Messages::Get(c.visible ? Byx::Msg::HideHints : Byx::Msg::ShowsHints));
    }
}

TEST_F(AcquisitionStepWindowTest, HintsToggleAndDragAreKept)
{
    AcquisitionStepWindow& window = Open();
    ASSERT_TRUE(window.HintPanel()->isVisible());
    const int workWidth = window.WorkArea()->width();
    Click(99);
    EXPECT_FALSE(window.HintPanel()->isVisible());
    EXPECT_EQ(Setting(QStringLiteral("GuidaVisualizza")), QStringLiteral("No"));
    EXPECT_EQ(window.WorkArea()->width(), workWidth + 300);
    Click(99);
    EXPECT_TRUE(window.HintPanel()->isVisible());
    EXPECT_EQ(Setting(QStringLiteral("GuidaVisualizza")), QStringLiteral("Yes"));
    EXPECT_EQ(window.HintPanel()->width(), 300);

    // The left edge dragged 40 pixels to the left: the panel widens by as much, its right edge stays.
    QWidget* grip = window.HintGrip();
    ASSERT_TRUE(grip->isVisible());
    EXPECT_EQ(grip->width(), 4);
    MoveOver(grip, 2, Qt::NoButton);
    MoveOver(grip, -38, Qt::LeftButton);
    EXPECT_EQ(window.HintPanel()->width(), 340);
    EXPECT_EQ(window.HintPanel()->geometry().right() + 1, window.width());
    EXPECT_EQ(window.WorkArea()->width(), workWidth - 40);
    EXPECT_EQ(Setting(QStringLiteral("Guidalarghezza")), QStringLiteral("5100"));
    // A move without the button only takes the new place.
    MoveOver(grip, 30, Qt::NoButton);
    EXPECT_EQ(window.HintPanel()->width(), 340);
}

TEST_F(AcquisitionStepWindowTest, BarEndsWithAboutHelpAndHints)
{
    AcquisitionStepWindow& window = Open();
    // The canvas's own tools show in its strip.
    for (int tool : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16}) {
        QWidget* button = window.Canvas()->ToolButton(tool);
        EXPECT_GE(button->width(), 24) << tool;
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << tool;
    }
    const QRect about = window.Button(97)->geometry();
    const QRect help = window.Button(98)->geometry();
    const QRect hints = window.Button(99)->geometry();
    EXPECT_EQ(hints.right() + 1, window.width() - 3);
    EXPECT_EQ(help.right() + 1, hints.left());
    EXPECT_EQ(about.right() + 1, help.left());
    for (int index : {0, 1, 5, 7, 11, 17, 6})
        EXPECT_LT(window.Button(index)->geometry().right(), about.left()) << index;

    const QString title = window.windowTitle();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Obrin Brylan: ") + Byx::Messages::Get(Byx::Msg::ImageCapture) + QStringLiteral(" - Rel. ")))
        << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral(" - Rossi Mario - First case"))) << title.toStdString();
    m_record.concluso = true;
    window.ChangeLang();
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - First case (") + Byx::Messages::Get(Byx::Msg::ProjectFinished) + ")"));
}

TEST_F(AcquisitionStepWindowTest, OpensByRecordKind)
{
    const struct {
        const char* kind;
        bool modelFile;
        bool fromModel;  // button 10 shown and its panel open
        bool stlButton;  // button 8 shown
        bool missingNote;
    } cases[] = {
        {"Radio", false, false, false, false},
        {"3DModel_STL", false, false, true, false},
        {"3DModel", false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        m_record.radio.oggetto = QString::fromLatin1(c.kind);
        m_record.completatoAl = -1;
        AcquisitionStepWindow& window = Open();
        EXPECT_EQ(m_record.completatoAl, 0);
        EXPECT_EQ(Visible(10), c.fromModel);
        EXPECT_EQ(Visible(8), c.stlButton);
        EXPECT_EQ(window.ModelPanel()->isVisible(), c.fromModel);
        EXPECT_EQ(window.Canvas()->isVisible(), !c.fromModel);
        EXPECT_EQ(window.Button(c.fromModel ? 10 : 2)->IsSelected(), true);
        if (!c.fromModel) {
            EXPECT_EQ(window.Canvas()->Picture(), &m_record.sup.picture);
        }
        EXPECT_EQ(window.MissingModelsLabel()->isVisible(), c.missingNote);
        EXPECT_EQ(window.ModelPanel()->isEnabled(), !c.missingNote);
        // The column has no gap where a hidden button is.
        EXPECT_EQ(window.Button(3)->geometry().top() - window.Button(2)->geometry().bottom(),
            window.Button(4)->geometry().top() - window.Button(3)->geometry().bottom());
    }
}

TEST_F(AcquisitionStepWindowTest, ViewButtonsPutTheirPictureOnTheCanvas)
{
    Setting(QStringLiteral("DPI"), QStringLiteral("300"));
    AcquisitionStepWindow& window = Open();
    EXPECT_EQ(window.ResolutionList()->currentText(), QStringLiteral("300 Dpi"));
    Click(4);
    EXPECT_EQ(window.Canvas()->Picture(), &m_record.inf.picture);
    EXPECT_EQ(window.Canvas()->VistaAttiva(), 3);
    EXPECT_TRUE(window.Button(4)->IsSelected());
    EXPECT_FALSE(window.Button(2)->IsSelected());
    EXPECT_EQ(window.Canvas()->Surface()->width(), 40);

    // The record's X-ray comes in when the project has none of its own, in any case of its name.
    Filled(70, Qt::yellow).save(QDir(m_record.radio.path).filePath(QStringLiteral("RADIO.BMP")));
    Click(3);
    EXPECT_EQ(window.Canvas()->VistaAttiva(), 2);
    EXPECT_EQ(window.Canvas()->Picture(), &m_record.rad.picture);
    EXPECT_EQ(m_record.rad.picture.width(), 70);
    m_record.rad.picture = Filled(50, Qt::green);
    Filled(10, Qt::black).save(QDir(m_record.caso.path).filePath(QStringLiteral("Rad.bmp")));
    Click(2);
    Click(3);
    EXPECT_EQ(m_record.rad.picture.width(), 50);

    // Edits go to the view's picture.
    Click(2);
    QTest::mouseClick(window.Canvas()->ToolButton(Byx::ImageCanvas::ToolRotateClockwise), Qt::LeftButton, Qt::NoModifier,
        QPoint(5, 5));
    EXPECT_EQ(m_record.sup.picture.size(), QSize(20, 30));
    EXPECT_EQ(m_record.inf.picture.size(), QSize(40, 20));
}

TEST_F(AcquisitionStepWindowTest, ARefusedPictureLeavesTheNotFoundPictureInTheView)
{
    const QString wide = m_dir.FilePath(QStringLiteral("wide.png"));
    ASSERT_EQ(ZelkTest::MakePictureFile({"-size", "5001x100", "xc:white"}, wide), QString());
    AcquisitionStepWindow& window = Open();
    Click(4);
    m_dialogs.nextFile = wide;
    QTest::mouseClick(window.Canvas()->ToolButton(Byx::ImageCanvas::ToolLoadFile), Qt::LeftButton, Qt::NoModifier,
        QPoint(5, 5));
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_TRUE(m_dialogs.informations[0].endsWith(Byx::Messages::Get(Byx::Msg::ImageTooLarge)));
    EXPECT_EQ(m_record.inf.picture, Byx::ImageCanvas::NotFoundPicture());
    EXPECT_EQ(window.Canvas()->Surface()->size(), QSize(320, 240));
    EXPECT_EQ(m_record.sup.picture, Filled(30, Qt::red));
}

// A case with no X-ray (a model record has none) shows the not-found picture in its X-ray view, not
// an empty canvas, and keeps no picture of it; a picture loaded there then takes its place.
TEST_F(AcquisitionStepWindowTest, AViewWithoutItsPictureShowsTheNotFoundPicture)
{
    m_record.rad.picture = QImage();
    AcquisitionStepWindow& window = Open();
    Click(AcquisitionStepWindow::ViewXRay);
    ASSERT_EQ(window.Canvas()->Picture(), &m_record.rad.picture);
    QWidget* surface = window.Canvas()->Surface();
    ASSERT_EQ(surface->size(), Byx::ImageCanvas::NotFoundPicture().size());
    EXPECT_EQ(surface->grab().toImage().convertToFormat(QImage::Format_RGB32), Byx::ImageCanvas::NotFoundPicture());
    EXPECT_TRUE(m_record.rad.picture.isNull());
    // The tools that change the picture leave the stand-in alone.
    QTest::mouseClick(window.Canvas()->ToolButton(Byx::ImageCanvas::ToolRotateClockwise), Qt::LeftButton, Qt::NoModifier,
        QPoint(5, 5));
    EXPECT_TRUE(m_record.rad.picture.isNull());
    EXPECT_EQ(surface->size(), Byx::ImageCanvas::NotFoundPicture().size());

    const QString xray = m_dir.FilePath(QStringLiteral("xray.png"));
    ASSERT_TRUE(Filled(60, Qt::darkGray).save(xray));
    m_dialogs.nextFile = xray;
    QTest::mouseClick(window.Canvas()->ToolButton(Byx::ImageCanvas::ToolLoadFile), Qt::LeftButton, Qt::NoModifier,
        QPoint(5, 5));
    EXPECT_EQ(m_record.rad.picture.size(), QSize(60, 20));
    EXPECT_EQ(surface->size(), QSize(60, 20));
}

TEST_F(AcquisitionStepWindowTest, LockedProjectKeepsItsPicturesFromTheModelPanel)
{
    m_record.radio.oggetto = QStringLiteral("3DModel");
    m_dir.WriteFile(QStringLiteral("patient/record/Model3D.VEXA"), "not read before the lock test");
    m_record.completatoAl = 1;
    AcquisitionStepWindow& window = Open();
    ASSERT_TRUE(window.ModelPanel()->isEnabled());
    ASSERT_TRUE(window.AcquireButton()->isVisible());
    QTest::mouseClick(window.AcquireButton(), Qt::LeftButton);
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals.first().endsWith(Byx::Messages::Get(Byx::Msg::ImagesLocked)));
    EXPECT_EQ(m_record.sup.picture, Filled(30, Qt::red));
    EXPECT_FALSE(m_record.modificato);
}

} // namespace

// The help ships beside the program in both languages: the hints panel shows the page of the view
// chosen, and every page the hints and the Help button name is there.
TEST_F(AcquisitionStepWindowTest, TheHintsPanelShowsItsPageInTheChosenLanguage)
{
    const struct {
        const char* code;
        const char* hint;
    } languages[] = {{"EN", "Picture editing"}, {"IT", "Elaborazione immagini"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.code);
        Older::LanguageTable::SetCode(QLatin1String(language.code));
        m_window = std::make_unique<AcquisitionStepWindow>(m_record, m_ini, ZelkTest::ProgramDir());
        ASSERT_TRUE(ZelkTest::ShowActive(m_window.get()));
        auto* hints = m_window->findChild<QTextBrowser*>(QStringLiteral("WebBrowser"));
        ASSERT_NE(hints, nullptr);
        ASSERT_TRUE(hints->isVisible());
        Click(3);
        ZelkTest::WaitForEffect([&] { return bool(hints->toPlainText().contains(QLatin1String(language.hint))); });
        ASSERT_TRUE(hints->toPlainText().contains(QLatin1String(language.hint))) << qPrintable(hints->toPlainText());
        const QString folder = Older::HelpViewer::Folder(ZelkTest::ProgramDir(), QLatin1String(language.code));
        for (const char* key : {"AcquisizioneImmagini", "EleborazioneImmagini", "Modello3D", "MisureDenti", "AllineaModelli",
                 "AsseSimmetria", "PianoOcclusale", "AllineamentoVerticale", "DisegnaIncisivi", "DisegnaBasiOssee",
                 "MuoviBasiOssee", "MuoviIncisivi", "DisegnaArco", "PosizioneDenti", "costruzione_arco"})
            EXPECT_TRUE(QFile::exists(QDir(folder).filePath(Byx::GeneralHelpers::GuidePage(QLatin1String(key))))) << key;
        for (const char* window : {"frmGP_Main", "frmGP_Radiografia"})
            EXPECT_TRUE(QFile::exists(QDir(folder).filePath(Byx::GeneralHelpers::HelpTopicPage(QLatin1String(window))))) << window;
        // Help opens the program's page.
        Click(98);
        ASSERT_NE(Older::HelpViewer::Window(), nullptr);
        ZelkTest::WaitForEffect([&] { return bool(Older::HelpViewer::Window()->isVisible()); });
        ASSERT_TRUE(Older::HelpViewer::Window()->isVisible());
        EXPECT_TRUE(Older::HelpViewer::Window()->Browser()->toPlainText().contains(QStringLiteral("Byx")));
        Older::HelpViewer::Window()->close();
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// The first click on another bar button right after Save reaches it: the pointer hovering Save held
// the mouse, and the click landed on Save instead.
TEST_F(AcquisitionStepWindowTest, TheFirstClickAfterSaveIsNotSwallowed)
{
    AcquisitionStepWindow& window = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, ZelkTest::kEffectWaitMs));
    int prints = 0;
    window.printRequested = [&] { ++prints; };
    QWindow* handle = window.windowHandle();
    const auto at = [&](int index) { return window.Button(index)->mapTo(&window, window.Button(index)->rect().center()); };
    QTest::mouseMove(handle, at(11));
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at(11));
    QTest::mouseMove(handle, at(11) + QPoint(1, 0));
    // Straight to Print, as a quick hand or a pointer that jumps does.
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, at(5));
    ZelkTest::WaitForEffect([&] { return prints == 1; });
    ASSERT_EQ(prints, 1);
}

// Saving shows the status window for two seconds; it stands in the middle of the screen, not over the
// bar: the user's next click on "Next" or "Print" lands on the
// button under the pointer (the top window there, as the display delivers it), never on it.
TEST_F(AcquisitionStepWindowTest, TheStatusWindowOfASaveLeavesTheBarToTheUser)
{
    AcquisitionStepWindow& window = Open();
    window.move(0, 0);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    int prints = 0;
    window.printRequested = [&] { ++prints; };
    // The pointer is on Save when the user clicks it.
    QCursor::setPos(window.Button(11)->mapToGlobal(window.Button(11)->rect().center()));
    QTest::mouseClick(window.Button(11), Qt::LeftButton, Qt::NoModifier, window.Button(11)->rect().center());
    Byx::StatusWindow* status = Byx::StatusWindow::Current();
    ASSERT_TRUE(status && status->isVisible()) << "the save shows its progress";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((status->frameGeometry().center() - screen.center()).manhattanLength(), 40);
    for (int index : {0, 1, 5}) {
        const QPoint global = window.Button(index)->mapToGlobal(window.Button(index)->rect().center());
        EXPECT_EQ(QApplication::topLevelAt(global), &window) << "bar button " << index << " is covered";
    }
    // The click as the display delivers it: to the top window at that place.
    const QPoint print = window.Button(5)->mapToGlobal(window.Button(5)->rect().center());
    QWidget* top = QApplication::topLevelAt(print);
    ASSERT_NE(top, nullptr);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, top->mapFromGlobal(print));
    ZelkTest::WaitForEffect([&] { return prints == 1; });
    EXPECT_EQ(prints, 1);
    status->close();
}

// Every caption of the step window's buttons is read whole in either language: no word cut at the
// button's edge ("Informaz", "Nascond suggerim", "Teleradiografi") and no line below it.
TEST_F(AcquisitionStepWindowTest, EveryButtonCaptionIsShownWhole)
{
    for (const char* language : {"IT", "EN"}) {
        SCOPED_TRACE(language);
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        AcquisitionStepWindow& window = Open();
        const QList<Older::IconToolButton*> buttons = window.findChildren<Older::IconToolButton*>();
        ASSERT_GT(buttons.size(), 10);
        for (Older::IconToolButton* button : buttons) {
            if (!button->isVisible() || button->Caption().isEmpty())
                continue;
            QLabel* caption = nullptr;
            for (QLabel* label : button->findChildren<QLabel*>())
                if (label->text() == button->Caption())
                    caption = label;
            ASSERT_NE(caption, nullptr);
            // Icon-only buttons keep their caption as the tool tip.
            if (!caption->isVisible() || caption->width() == 0)
                continue;
            const QFontMetrics metrics(caption->font());
            for (const QString& word : button->Caption().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_LE(metrics.horizontalAdvance(word), caption->width()) << word.toStdString() << " at " << caption->font().pointSizeF();
            const QRect lines = metrics.boundingRect(QRect(0, 0, caption->width(), 10000), Qt::TextWordWrap, button->Caption());
            EXPECT_LE(lines.height(), button->height()) << button->Caption().toStdString();
            EXPECT_GE(caption->font().pointSizeF(), 6.0);
        }
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// The guide of the pictures-from-the-model panel, shipped beside the program and shown in the hint
// panel when the user opens the panel, names the panel's controls as the window shows them.
TEST_F(AcquisitionStepWindowTest, TheShippedGuideOfTheModelPanelNamesItsControls)
{
    m_record.radio.oggetto = QStringLiteral("3DModel");
    m_record.model3D.isModel3D = -1;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    for (const char* language : {"EN", "IT"}) {
        SCOPED_TRACE(language);
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        m_window = std::make_unique<AcquisitionStepWindow>(m_record, m_ini, program);
        m_window->resize(1100, 700);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window));
        Click(AcquisitionStepWindow::ViewFromModel);
        const QString guide = m_window->HintBrowser()->toPlainText().simplified();
        for (Byx::Msg text : {Byx::Msg::AcquisitionFromModels, Byx::Msg::ImageResolution, Byx::Msg::ImageAcquisitionFromModels,
                 Byx::Msg::OpenDigitalModels})
            EXPECT_TRUE(guide.contains(Byx::Messages::Get(text))) << Byx::Messages::Get(text).toStdString() << " in " << guide.toStdString();
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}
