// The tooth-measurement step driven the user's way: segments dragged on the canvas walk the teeth of
// both arches, the arch charts choose a tooth, the width table edits the records, the side-view
// window opens and closes from the canvas and measures with its ruler, and the Bolton analysis.
#include "programs/Byx/BoltonReport.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ModelSideViewWindow.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/ToothMeasureCanvas.h"
#include "programs/Byx/ToothMeasureStepWindow.h"
#include "programs/Byx/ToothWidthTableWindow.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/utils/HelpWindow.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PointerDrag.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Byx::ToothMeasureCanvas;
using Byx::ToothMeasureStepWindow;

namespace {


void ClickCentre(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

QImage Picture(int width, QColor colour)
{
    QImage picture(width, 300, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class ToothMeasureStepWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_ini = m_dir.FilePath(QStringLiteral("Byx.ini"));
        m_record.caso.path = m_dir.Path();
        m_record.allinea.pxPerMm = 20.f;
        m_record.sup.picture = Picture(400, Qt::lightGray);
        m_record.inf.picture = Picture(420, Qt::darkGray);
        for (int tooth : {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 35, 36, 37, 38,
                 41, 42, 43, 44, 45, 46, 47, 48})
            m_record.dente[std::size_t(tooth)].enabled = 1;
        m_window = std::make_unique<ToothMeasureStepWindow>(m_record, m_options, m_ini, QString());
        m_window->resize(1100, 760);
        ASSERT_TRUE(ZelkTest::ShowActive(m_window));
    }
    void Click(int index)
    {
        Older::IconToolButton* button = m_window->Button(index);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << index;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // A horizontal segment of that many pixels on the canvas at zoom 1.
    void Measure(double pixels) { ZelkTest::DragWithLeftButton(m_window->Canvas()->Surface(), QPointF(10, 20), QPointF(10 + pixels, 20)); }
    // Types into a field and leaves it, as a user does.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    Byx::ToothWidthTableWindow* OpenTable()
    {
        Click(ToothMeasureStepWindow::ButtonTable);
        Byx::ToothWidthTableWindow* table = m_window->Table();
        EXPECT_TRUE(table->isVisible());
        return table;
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    QString m_ini;
    Byx::OptionsRecord m_options;
    Byx::ProjectRecord m_record;
    std::unique_ptr<ToothMeasureStepWindow> m_window;
};

// The length shows beside the pointer while the user drags across a tooth: read from a grab of the
// window taken during the drag, the pale yellow label stands 32 pixels below the pointer and holds
// the length, also for a tooth at the picture's lower edge (kept inside the view there); after the
// release it is gone.
// F1 on the step asks for help on what it is at: the help opens at the page of its hints; the bar's
// help key opens the help's start page.
TEST_F(ToothMeasureStepWindowTest, F1OpensTheHelpAtTheStepsPage)
{
    ToothMeasureStepWindow window(m_record, m_options, m_ini, ZelkTest::ProgramDir());
    window.resize(1100, 760);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    const auto shownPage = [] {
        Zelk::Utils::HelpWindow* help = Zelk::Utils::HelpWindow::Current();
        return help && help->isVisible() ? QFileInfo(help->Browser()->source().toLocalFile()).fileName() : QString();
    };
    ASSERT_TRUE(ZelkTest::ClickKey(&window, Qt::Key_F1));
    ZelkTest::WaitForEffect([&] { return !shownPage().isEmpty(); });
    EXPECT_EQ(shownPage(), QStringLiteral("5100_MisureDenti.htm"));
    Zelk::Utils::HelpWindow::Current()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    Older::IconToolButton* help = window.Button(98);
    ASSERT_TRUE(help && help->isVisible() && help->isEnabled());
    QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier, help->rect().center());
    ZelkTest::WaitForEffect([&] { return !shownPage().isEmpty(); });
    EXPECT_EQ(shownPage(), QStringLiteral("0.htm"));
    Zelk::Utils::HelpWindow::Current()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ToothMeasureStepWindowTest, TheLengthShowsBesideThePointerWhileDragging)
{
    QWidget* surface = m_window->Canvas()->Surface();
    QLabel* label = m_window->Canvas()->LengthLabel();
    QWindow* window = m_window->windowHandle();
    ASSERT_NE(window, nullptr);
    const auto inWindow = [&](QPoint at) { return surface->mapTo(m_window.get(), at); };
    const int bottom = surface->height() - 4;
    const struct {
        const char* what;
        QPoint from, to;
        double millimetres;
        const char* shown;
    } cases[] = {
        { "a tooth in the middle", QPoint(40, 60), QPoint(160, 60), 6.0, "6.0" },
        { "a tooth at the lower edge", QPoint(40, bottom), QPoint(140, bottom), 5.0, "5.0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int tooth = m_window->CurrentTooth();
        QTest::mouseMove(window, inWindow(c.from));
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, inWindow(c.from));
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(window, inWindow(c.from + (c.to - c.from) * step / 4));
        QApplication::processEvents();
        const QImage during = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place(label->mapTo(m_window.get(), QPoint(0, 0)), label->size());
        const QString shown = label->text();
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, inWindow(c.to));
        QApplication::processEvents();
        const QImage after = m_window->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // The label's pale yellow just inside its corner, where the user sees it.
        const QPoint corner = place.topLeft() + QPoint(2, 2);
        EXPECT_EQ(QColor(during.pixel(corner)), QColor(0xFF, 0xFF, 0xC0)) << "no label beside the pointer";
        EXPECT_EQ(shown, QLatin1String(c.shown));
        EXPECT_LE(std::abs(place.left() - inWindow(c.to).x()), 1);
        EXPECT_GE(place.top(), inWindow(c.to).y() + (c.to.y() == bottom ? 0 : 32)) << "below the pointer";
        EXPECT_NE(QColor(after.pixel(corner)), QColor(0xFF, 0xFF, 0xC0)) << "the label stays after the release";
        EXPECT_NEAR(m_record.dente[std::size_t(tooth)].mis, c.millimetres, 1e-5);
    }
}

TEST_F(ToothMeasureStepWindowTest, MeasuringWalksBothArchesInOrder)
{
    EXPECT_EQ(m_record.completatoAl, 1);
    EXPECT_EQ(m_window->CurrentTooth(), 18);
    EXPECT_EQ(m_window->Canvas()->VistaAttiva(), ToothMeasureCanvas::UpperArch);
    std::vector<int> walk;
    for (const bool upper : { true, false })
        for (const int fdi : Zelk::Math::FdiArchOrder(upper))
            walk.push_back(fdi);
    walk.push_back(18);
    for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
        SCOPED_TRACE(walk[i]);
        ASSERT_EQ(m_window->CurrentTooth(), walk[i]);
        const bool upper = walk[i] < 30;
        EXPECT_EQ(m_window->Canvas()->VistaAttiva(), upper ? ToothMeasureCanvas::UpperArch : ToothMeasureCanvas::LowerArch);
        EXPECT_EQ(m_window->Canvas()->Picture(), upper ? &m_record.sup.picture : &m_record.inf.picture);
        Measure(100.0 + 2.0 * double(i));
        EXPECT_NEAR(m_record.dente[std::size_t(walk[i])].mis, (100.0 + 2.0 * double(i)) / 20.0, 1e-5);
        // The marker stands on the next tooth of its chart.
        const int next = walk[i + 1];
        EXPECT_EQ(m_window->Marker(next < 30)->geometry().center(), m_window->ToothArea(next)->geometry().center());
    }
    EXPECT_EQ(m_window->CurrentTooth(), 18);
    EXPECT_EQ(m_window->Canvas()->VistaAttiva(), ToothMeasureCanvas::UpperArch);
    EXPECT_FLOAT_EQ(m_record.dente[11].p1.x, 10.f);
    EXPECT_FLOAT_EQ(m_record.dente[11].p2.x, 124.f);
}

TEST_F(ToothMeasureStepWindowTest, WidthsAreKeptToOneDecimal)
{
    m_window->NextToothBox()->click();
    ASSERT_FALSE(m_window->NextToothBox()->isChecked());
    const struct {
        double pixels;
        float stored;
    } cases[] = {{149.0, 7.4f}, {151.0, 7.6f}, {150.0, 7.5f}};
    for (const auto& c : cases) {
        Measure(c.pixels);
        EXPECT_FLOAT_EQ(m_record.dente[18].mis, c.stored) << c.pixels;
        EXPECT_EQ(m_window->CurrentTooth(), 18);
    }
    // The analysis follows each measurement.
    EXPECT_TRUE(m_window->Analysis()->toPlainText().contains(Byx::Messages::Get(Byx::Msg::BoltonIndex)));
}

TEST_F(ToothMeasureStepWindowTest, ChartsChooseTheToothAndItsArch)
{
    m_record.dente[36].p1 = {30.f, 40.f, 0.f};
    m_record.dente[36].p2 = {90.f, 40.f, 0.f};
    ClickCentre(m_window->ToothArea(36));
    EXPECT_EQ(m_window->CurrentTooth(), 36);
    EXPECT_EQ(m_window->Canvas()->VistaAttiva(), ToothMeasureCanvas::LowerArch);
    EXPECT_TRUE(m_window->Button(ToothMeasureStepWindow::ButtonLowerArch)->IsSelected());
    EXPECT_EQ(m_window->Marker(false)->geometry().center(), m_window->ToothArea(36)->geometry().center());
    // Measuring from here goes on from the chosen tooth.
    Measure(120);
    EXPECT_FLOAT_EQ(m_record.dente[36].mis, 6.f);
    EXPECT_EQ(m_window->CurrentTooth(), 37);
    // The marker re-selects the current tooth.
    ClickCentre(m_window->Marker(false));
    EXPECT_EQ(m_window->CurrentTooth(), 37);
    ClickCentre(m_window->ToothArea(21));
    EXPECT_EQ(m_window->Canvas()->VistaAttiva(), ToothMeasureCanvas::UpperArch);
}

// Each tooth of the small charts stands whole, apart from its neighbours, with its number readable,
// and a click where the user sees it chooses that tooth: the incisors' boxes near the middle, where
// the arch is flattest, lay over each other and hid 11, 21, 31 and 41.
TEST_F(ToothMeasureStepWindowTest, EveryToothOfTheChartsStandsApartAndAClickOnItChoosesIt)
{
    for (const bool upper : {true, false}) {
        SCOPED_TRACE(upper ? "upper chart" : "lower chart");
        Click(upper ? ToothMeasureStepWindow::ButtonUpperArch : ToothMeasureStepWindow::ButtonLowerArch);
        QWidget* chart = m_window->Chart(upper);
        std::vector<int> teeth;
        for (int quadrant : upper ? std::vector<int>{1, 2} : std::vector<int>{3, 4})
            for (int k = 1; k <= 8; ++k)
                teeth.push_back(quadrant * 10 + k);
        for (int tooth : teeth) {
            SCOPED_TRACE(tooth);
            auto* area = qobject_cast<QLabel*>(m_window->ToothArea(tooth));
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(chart->rect().contains(area->geometry()));
            EXPECT_LE(area->fontMetrics().boundingRect(area->text()).width(), area->contentsRect().width());
            for (int other : teeth)
                if (other != tooth) {
                    EXPECT_FALSE(area->geometry().intersects(m_window->ToothArea(other)->geometry())) << other;
                }
            const QPoint centre = area->geometry().center();
            QWidget* under = chart->childAt(centre);
            if (under == m_window->Marker(upper))
                continue;
            ASSERT_EQ(under, area) << "another tooth lies over its middle";
            ClickCentre(under);
            EXPECT_EQ(m_window->CurrentTooth(), tooth);
        }
    }
}

TEST_F(ToothMeasureStepWindowTest, WidthTableEditsTheRecords)
{
    m_record.dente[14].mis = 7.f;
    m_record.dente[14].p1 = {5.f, 6.f, 0.f};
    m_record.dente[14].p2 = {40.f, 6.f, 0.f};
    m_record.dente[15] = m_record.dente[14];
    Byx::ToothWidthTableWindow* table = OpenTable();
    EXPECT_EQ(table->WidthField(14)->text(), QStringLiteral("7"));

    // The same width keeps the segment, another drops it.
    Type(table->WidthField(14), QStringLiteral("7"));
    EXPECT_FLOAT_EQ(m_record.dente[14].p2.x, 40.f);
    Type(table->WidthField(15), QStringLiteral("7.3"));
    EXPECT_FLOAT_EQ(m_record.dente[15].mis, 7.3f);
    EXPECT_FLOAT_EQ(m_record.dente[15].p1.x, 0.f);
    EXPECT_FLOAT_EQ(m_record.dente[15].p2.x, 0.f);
    EXPECT_TRUE(m_record.modificato);
    // A cleared or wrong field stores 0 and shows it.
    for (const QString& typed : {QString(), QStringLiteral("abc")}) {
        Type(table->WidthField(14), typed);
        EXPECT_FLOAT_EQ(m_record.dente[14].mis, 0.f);
        EXPECT_EQ(table->WidthField(14)->text(), QStringLiteral("0"));
    }
    Type(table->ChangeField(16), QStringLiteral("-0.5"));
    EXPECT_FLOAT_EQ(m_record.dente[16].var, -0.5f);

    // Unticking a tooth turns its fields red at once.
    const QColor black = table->WidthField(16)->palette().color(QPalette::Text);
    table->CountedBox(16)->click();
    EXPECT_EQ(m_record.dente[16].enabled, 0);
    EXPECT_EQ(table->WidthField(16)->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(table->ChangeField(16)->palette().color(QPalette::Text), QColor(255, 0, 0));
    table->CountedBox(16)->click();
    EXPECT_EQ(table->WidthField(16)->palette().color(QPalette::Text), black);

    // A click into a tooth's field chooses it in the step.
    QTest::mouseClick(table->WidthField(44), Qt::LeftButton);
    EXPECT_EQ(m_window->CurrentTooth(), 44);
    EXPECT_EQ(m_window->Canvas()->VistaAttiva(), ToothMeasureCanvas::LowerArch);

    // A measurement on the canvas shows in the table.
    Measure(130);
    EXPECT_EQ(table->WidthField(44)->text(), QStringLiteral("6.5"));
}

TEST_F(ToothMeasureStepWindowTest, WidthTableTurnsThroughItsThreeArrangements)
{
    Byx::ToothWidthTableWindow* table = OpenTable();
    const QSize first = table->size();
    const QPoint second = table->Quadrant(1)->pos();
    std::vector<QString> settings;
    for (int i = 0; i < 3; ++i) {
        ClickCentre(table->RotatePicture());
        settings.push_back(Older::IniFile::Read(m_ini, QStringLiteral("Opzioni"), QStringLiteral("MisureDentiForm")));
        if (i == 0) {
            // A column: all four quadrants one above the other.
            EXPECT_EQ(table->Quadrant(1)->x(), table->Quadrant(0)->x());
            EXPECT_GT(table->height(), table->width());
        }
    }
    EXPECT_EQ(settings, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")}));
    EXPECT_EQ(table->size(), first);
    EXPECT_EQ(table->Quadrant(1)->pos(), second);
    EXPECT_FALSE(Older::IniFile::Read(m_ini, QStringLiteral("Opzioni"), QStringLiteral("MisureDentiFormLeft")).isEmpty());
}

TEST_F(ToothMeasureStepWindowTest, SideViewOpensSwitchesAndCloses)
{
    for (const char* name : {"UPPER_RIGHT.bmp", "UPPER_FRONT.bmp", "LOWER_FRONT.bmp"}) {
        QImage picture(QLatin1String(name) == QLatin1String("UPPER_RIGHT.bmp") ? 200 : 180, 120, QImage::Format_RGB32);
        picture.fill(QLatin1String(name).startsWith(QLatin1String("LOWER")) ? Qt::blue : Qt::white);
        ASSERT_TRUE(picture.save(QDir(m_dir.Path()).filePath(QString::fromLatin1(name))));
    }
    Byx::ModelSideViewWindow* side = m_window->SideView();
    auto clickSide = [this](int tool) {
        QTest::mouseClick(m_window->Canvas()->ToolButton(tool), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };
    clickSide(ToothMeasureCanvas::ToolRight);
    ASSERT_TRUE(side->isVisible());
    EXPECT_EQ(side->Side(), QStringLiteral("RIGHT"));
    EXPECT_EQ(side->PictureBox()->size(), QSize(200, 120));
    clickSide(ToothMeasureCanvas::ToolFront);
    EXPECT_TRUE(side->isVisible());
    EXPECT_EQ(side->PictureBox()->size(), QSize(180, 120));
    // The lower arch brings its own front view.
    Click(ToothMeasureStepWindow::ButtonLowerArch);
    EXPECT_EQ(side->View(), 32);
    EXPECT_EQ(side->Side(), QStringLiteral("FRONT"));
    EXPECT_EQ(side->PictureBox()->grab().toImage().pixel(5, 5), QColor(Qt::blue).rgb());
    // A side without its picture still shows the window.
    clickSide(ToothMeasureCanvas::ToolLeft);
    EXPECT_TRUE(side->isVisible());
    EXPECT_EQ(side->PictureBox()->size(), QSize(180, 120));
    // The same button twice closes it, keeping its place.
    clickSide(ToothMeasureCanvas::ToolLeft);
    EXPECT_FALSE(side->isVisible());
    EXPECT_EQ(side->View(), 0);
    // Closed, it stays closed whichever arch is chosen.
    Click(ToothMeasureStepWindow::ButtonUpperArch);
    Click(ToothMeasureStepWindow::ButtonLowerArch);
    EXPECT_FALSE(side->isVisible());
    EXPECT_EQ(m_window->Canvas()->VistaAttiva(), ToothMeasureCanvas::LowerArch);
    EXPECT_FALSE(Older::IniFile::Read(m_ini, QStringLiteral("Opzioni"), QStringLiteral("ShowViewFormTop")).isEmpty());
}

TEST_F(ToothMeasureStepWindowTest, SideViewRulerShowsItsLength)
{
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(QDir(m_dir.Path()).filePath(QStringLiteral("UPPER_LEFT.bmp"))));
    m_record.allinea.pxPerMm = 5.905512f;
    QTest::mouseClick(m_window->Canvas()->ToolButton(ToothMeasureCanvas::ToolLeft), Qt::LeftButton, Qt::NoModifier,
        QPoint(5, 5));
    Byx::ModelSideViewWindow* side = m_window->SideView();
    ASSERT_TRUE(side->isVisible());
    QWidget* box = side->PictureBox();
    ZelkTest::SendMouse(box, QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton, Qt::LeftButton);
    ZelkTest::SendMouse(box, QEvent::MouseMove, QPointF(10 + 59.06, 10), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(side->LengthLabel()->isVisible());
    EXPECT_EQ(side->LengthLabel()->text(), QStringLiteral(" 10.0"));
    EXPECT_EQ(side->LengthLabel()->pos(), QPoint(69, 42));
    EXPECT_EQ(box->grab().toImage().pixel(40, 10), qRgb(255, 0, 0));
    ZelkTest::SendMouse(box, QEvent::MouseButtonRelease, QPointF(69, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(side->LengthLabel()->isVisible());
    EXPECT_EQ(box->grab().toImage().pixel(40, 10), qRgb(255, 255, 255));
    EXPECT_FALSE(m_record.modificato);
}

// The reload says every manual measure goes, and so it is: the model's teeth take its widths, a
// tooth it does not measure is left unmeasured, and the Bolton box shows the new figures at once.
// Cancelled, or without the model's file, every width stays.
TEST_F(ToothMeasureStepWindowTest, ReloadAsksBeforeReplacingTheWidths)
{
    m_record.dente[11].mis = 8.5f;
    m_record.dente[18].mis = 12.6f;
    m_record.dente[18].p1 = {5.f, 6.f, 0.f};
    m_record.dente[18].var = 0.5f;
    for (int tooth : {12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43})
        m_record.dente[std::size_t(tooth)].mis = 7.f;
    Byx::ToothWidthTableWindow* table = OpenTable();
    QTextEdit* bolton = m_window->findChild<QTextEdit*>(QStringLiteral("rtBox"));
    ASSERT_NE(bolton, nullptr);
    Type(table->WidthField(12), QStringLiteral("7"));
    const QString boltonBefore = bolton->toPlainText();
    m_dialogs.questions.clear();
    m_record.modificato = false;

    // No model file yet: the error, and nothing changes.
    m_dialogs.nextOk = true;
    Click(ToothMeasureStepWindow::ButtonReload);
    EXPECT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_FLOAT_EQ(m_record.dente[18].mis, 12.6f);
    EXPECT_FALSE(m_record.modificato);

    m_dir.WriteFile(QStringLiteral("MEASUREMENTS.txt"), "tooth;width;x1;y1;z1;x2;y2;z2\n11;9.1;-40.5;0;1;-32.0;2;1.5\n");
    m_dialogs.nextOk = false;
    Click(ToothMeasureStepWindow::ButtonReload);
    EXPECT_FLOAT_EQ(m_record.dente[11].mis, 8.5f);
    EXPECT_FLOAT_EQ(m_record.dente[18].mis, 12.6f);
    m_dialogs.nextOk = true;
    Click(ToothMeasureStepWindow::ButtonReload);
    ASSERT_FALSE(m_dialogs.questions.isEmpty());
    EXPECT_TRUE(m_dialogs.questions.last().contains(Byx::Messages::Get(Byx::Msg::ReloadLosesManual)));
    EXPECT_FLOAT_EQ(m_record.dente[11].mis, 9.1f);
    EXPECT_EQ(table->WidthField(11)->text(), QStringLiteral("9.1"));
    EXPECT_FLOAT_EQ(m_record.dente[18].mis, 0.f) << "the manual width of a tooth the model does not measure";
    EXPECT_FLOAT_EQ(m_record.dente[18].p1.x, 0.f);
    EXPECT_FLOAT_EQ(m_record.dente[18].var, 0.5f) << "the planned change is the user's, not a measure";
    EXPECT_EQ(table->WidthField(18)->text(), QStringLiteral("0"));
    EXPECT_FLOAT_EQ(m_record.dente[12].mis, 0.f);
    EXPECT_TRUE(m_record.modificato);
    EXPECT_NE(bolton->toPlainText(), boltonBefore) << "the Bolton box follows the reload";
    QTextEdit expected;
    Byx::BoltonReport::CalcoloIndiceBolton(&expected, m_record);
    EXPECT_EQ(bolton->toPlainText(), expected.toPlainText());
}

// The chart shows the widths with the desktop's decimal separator, a long one from its start, and
// reads a width typed that way.
TEST_F(ToothMeasureStepWindowTest, TheWidthTableSpeaksTheLocalesNumbers)
{
    struct Case {
        QLocale locale;
        const char* measured;
        const char* typed;
        const char* typedShown;
    };
    const Case cases[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), "6,867056", "7,25", "7,25"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "6.867056", "7.25", "7.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        m_record.dente[16].mis = 6.867056f;
        m_record.dente[18].mis = 12.6f;
        m_record.dente[18].var = -0.5f;
        Byx::ToothWidthTableWindow* table = OpenTable();
        table->Fill_List();
        EXPECT_EQ(table->WidthField(16)->text(), QString::fromLatin1(c.measured));
        EXPECT_EQ(table->WidthField(16)->cursorPosition(), 0) << "the whole millimetres in sight";
        EXPECT_EQ(table->WidthField(18)->text(), c.locale.toString(12.6, 'f', 1));
        EXPECT_EQ(table->ChangeField(18)->text(), c.locale.toString(-0.5, 'f', 1));
        Type(table->WidthField(17), QString::fromLatin1(c.typed));
        EXPECT_FLOAT_EQ(m_record.dente[17].mis, 7.25f);
        EXPECT_EQ(table->WidthField(17)->text(), QString::fromLatin1(c.typedShown));
    }
    QLocale::setDefault(QLocale::system());
}

// Widths of the upper anterior six, the lower anterior six, then the premolars and first molars of
// the upper and the lower arch, each spread evenly over its teeth.
struct BoltonCase {
    const char* what;
    double upperAnterior, lowerAnterior, upperPosterior, lowerPosterior;
    double tbi, abi;
    const char* total;
    const char* anterior;
};

void SpreadOver(Byx::ProjectRecord& record, std::initializer_list<int> teeth, double sum)
{
    for (int tooth : teeth)
        record.dente[std::size_t(tooth)].mis = float(sum / double(teeth.size()));
}

TEST(BoltonReportTest, IndicesAndAdviceFromTheWidths)
{
    const BoltonCase cases[] = {
        // No upper widths make no ratio: no figure and no verdict.
        {"no widths", 0, 0, 0, 0, 0.0, 0.0, "TBI: -", "ABI: -"},
        {"only lower widths", 0, 37.0, 0, 40.0, 0.0, 0.0, "TBI: -", "ABI: -"},
        {"index below one percent", 48.0, 0.2, 48.0, 0.2, 0.4, 0.4, nullptr,
            "ABI: .4% reduce mesio-distal size of upper teeth 47.7mm or increase mesio-distal size of lower teeth 36.9mm"},
        {"anterior norm", 48.0, 37.06, 0, 0, 77.2, 77.2, nullptr, "ABI: 77.2% Normale"},
        {"lower excess", 48.0, 40.0, 48.0, 48.0, 91.7, 83.3, nullptr,
            "ABI: 83.3% increase mesio-distal size of upper teeth 3.8mm or reduce mesio-distal size of lower teeth 2.9mm"},
        {"upper excess", 50.0, 36.0, 50.0, 50.0, 86.0, 72.0,
            "TBI: 86.0% reduce mesio-distal size of upper teeth 5.8mm or increase mesio-distal size of lower teeth 5.3mm",
            "ABI: 72.0% reduce mesio-distal size of upper teeth 3.4mm or increase mesio-distal size of lower teeth 2.6mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Byx::ProjectRecord record;
        SpreadOver(record, {11, 12, 13, 21, 22, 23}, c.upperAnterior);
        SpreadOver(record, {31, 32, 33, 41, 42, 43}, c.lowerAnterior);
        SpreadOver(record, {14, 15, 16, 24, 25, 26}, c.upperPosterior);
        SpreadOver(record, {34, 35, 36, 44, 45, 46}, c.lowerPosterior);
        // Teeth past the first molars and planned changes of zero count for nothing.
        record.dente[17].mis = 9.f;
        record.dente[47].var = 0.f;
        const Byx::BoltonIndices b = Byx::BoltonReport::Indices(record);
        EXPECT_DOUBLE_EQ(b.tbi, c.tbi);
        EXPECT_DOUBLE_EQ(b.abi, c.abi);
        const QStringList lines = Byx::BoltonReport::Lines(record);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], Byx::Messages::Get(Byx::Msg::BoltonIndex));
        if (c.total) {
            EXPECT_EQ(lines[1], QString::fromUtf8(c.total));
        }
        if (c.anterior) {
            EXPECT_EQ(lines[2], QString::fromUtf8(c.anterior));
        }
    }
    // A planned change counts with the width.
    Byx::ProjectRecord record;
    SpreadOver(record, {11, 12, 13, 21, 22, 23}, 48.0);
    SpreadOver(record, {31, 32, 33, 41, 42, 43}, 36.06);
    record.dente[31].var = 1.f;
    EXPECT_DOUBLE_EQ(Byx::BoltonReport::Indices(record).abi, 77.2);
}

} // namespace

// A tooth measured with the mouse leaves its red dimension line on the arch's picture, on screen.
TEST_F(ToothMeasureStepWindowTest, AMeasuredToothLeavesItsMarkOnThePicture)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), ZelkTest::kEffectWaitMs));
    QWidget* surface = m_window->Canvas()->Surface();
    ASSERT_TRUE(surface->isVisible());
    const auto redPixels = [&] {
        const QImage shown = surface->grab().toImage();
        int red = 0;
        for (int x = 20; x < 110; ++x) {
            const QColor c = shown.pixelColor(x, 40);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
        return red;
    };
    EXPECT_EQ(redPixels(), 0);
    ZelkTest::DragWithLeftButton(surface, QPointF(10, 40), QPointF(120, 40));
    ASSERT_GT(m_record.dente[18].mis, 0.f);
    ZelkTest::WaitForEffect([&] { return bool(redPixels() > 60); });
    ASSERT_TRUE(redPixels() > 60) << "the dimension line of tooth 18 is not on the picture";
}

// The step's guide, shown in its hint panel from the pages shipped beside the program, tells the
// user what this window does, in the window's language and with the captions it shows: one drag
// per tooth, the length while dragging, the chart order with the arch switching after 28 and 38,
// and the reload button by its name.
TEST(ToothMeasureGuideTest, TheShippedGuideDescribesTheWindowInItsLanguage)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    ZelkTest::TempDir dir;
    const struct {
        const char* language;
        const char* drag;
        const char* order;
    } cases[] = {{"EN", "one drag across its width", "After 28 the window switches to the lower arch"},
        {"IT", "un solo trascinamento", "Dopo il 28 la finestra passa da sola all'arcata inferiore"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Older::LanguageTable::SetCode(QString::fromLatin1(c.language));
        Byx::ProjectRecord record;
        Byx::OptionsRecord options;
        record.caso.path = dir.Path();
        ToothMeasureStepWindow window(record, options, dir.FilePath(QStringLiteral("Byx.ini")), program);
        window.resize(1100, 760);
        ASSERT_TRUE(ZelkTest::ShowActive(&window));
        const QString guide = window.HintBrowser()->toPlainText();
        if (!qEnvironmentVariableIsEmpty("ZELK_SHOTS"))
            window.grab().save(qEnvironmentVariable("ZELK_SHOTS") + QStringLiteral("/byx_tooth_measure_guide_%1.png").arg(QLatin1String(c.language)));
        EXPECT_TRUE(guide.contains(QString::fromUtf8(c.drag))) << guide.toStdString();
        EXPECT_TRUE(guide.contains(QString::fromUtf8(c.order))) << guide.toStdString();
        for (int button : {ToothMeasureStepWindow::ButtonUpperArch, ToothMeasureStepWindow::ButtonLowerArch,
                 ToothMeasureStepWindow::ButtonTable, ToothMeasureStepWindow::ButtonReload})
            EXPECT_TRUE(guide.contains(window.Button(button)->Caption(), Qt::CaseInsensitive))
                << window.Button(button)->Caption().toStdString();
        EXPECT_TRUE(guide.contains(window.findChild<QCheckBox*>(QStringLiteral("chkDenteSuccessivo"))->text()));
        EXPECT_FALSE(guide.contains(QStringLiteral("two ends of each tooth")) || guide.contains(QStringLiteral("due estremi della larghezza")));
        // The column's own captions are read whole beside the guide.
        auto* next = window.findChild<QCheckBox*>(QStringLiteral("chkDenteSuccessivo"));
        EXPECT_GE(next->width(), next->sizeHint().width()) << next->text().toStdString();
        auto* title = window.findChild<QLabel*>(QStringLiteral("lblTitolo1"));
        EXPECT_LE(QFontMetrics(title->font()).horizontalAdvance(title->text()), title->width()) << title->text().toStdString();
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

// The teeth size chart shows each tooth's number apart from its values, and every value whole: a
// width of two digits and its decimal, a variation with its sign, and the counted box inside its
// quadrant.
TEST_F(ToothMeasureStepWindowTest, TheChartsNumbersStandApartFromTheirValues)
{
    for (int tooth : {18, 28, 38, 48}) {
        m_record.dente[std::size_t(tooth)].mis = 10.5f;
        m_record.dente[std::size_t(tooth)].var = -1.5f;
    }
    Byx::ToothWidthTableWindow* table = OpenTable();
    table->Fill_List();
    for (const char* language : {"IT", "EN"}) {
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        table->ChangeLang();
        // The headings stand over their columns, whole.
        for (QLabel* label : table->findChildren<QLabel*>()) {
            const bool heading = label->text() == Byx::Messages::Get(Byx::Msg::MeasAbbreviation)
                || label->text() == Byx::Messages::Get(Byx::Msg::VarAbbreviation);
            if (heading) {
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
            }
        }
        if (!qEnvironmentVariableIsEmpty("ZELK_SHOTS"))
            table->grab().save(qEnvironmentVariable("ZELK_SHOTS") + QStringLiteral("/byx_tooth_chart_after_%1.png").arg(QLatin1String(language)));
    }
    for (int tooth : {18, 28, 38, 48}) {
        SCOPED_TRACE(tooth);
        QLineEdit* width = table->WidthField(tooth);
        QLineEdit* change = table->ChangeField(tooth);
        QLabel* number = nullptr;
        for (QLabel* label : width->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->text() == QString::number(tooth) && label->geometry().top() == width->geometry().top())
                number = label;
        ASSERT_NE(number, nullptr);
        // The number is whole in its place, which ends before the field begins.
        EXPECT_LE(QFontMetrics(number->font()).horizontalAdvance(number->text()), number->width());
        EXPECT_LT(number->geometry().right() + 1, width->x());
        for (QLineEdit* field : {width, change}) {
            const QMargins margins = field->textMargins();
            const int room = field->width() - 6 - margins.left() - margins.right();
            EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(field->text()), room) << field->text().toStdString();
        }
        EXPECT_LE(table->CountedBox(tooth)->geometry().right(), width->parentWidget()->width());
    }
}
