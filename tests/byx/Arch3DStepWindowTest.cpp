// The 3D arch step over a case's model pictures: the five views, the lateral and front views blending
// the two arch pictures by their transparency bars, the zoom's limits and label, and a free
// measurement dragged on the picture.
#include "programs/Byx/Arch3DStepWindow.h"
#include "programs/Byx/FreeMeasurePanel.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/IniFile.h"
#include "support/ArgumentRecorder.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Byx::Arch3DStepWindow;

namespace {

class Arch3DStepWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_record.caso.path = m_dir.FilePath(QStringLiteral("case"));
        QDir().mkpath(m_record.caso.path);
        m_record.allinea.pxPerMm = 10.f;
        m_record.model3D.isModel3D = -1;
        // Written as the model library spells them; the front views in another case.
        Save(QStringLiteral("UPPER_FRONT.BMP"), QSize(80, 60), Qt::red);
        Save(QStringLiteral("LOWER_front.bmp"), QSize(80, 60), Qt::blue);
        Save(QStringLiteral("UPPER_LEFT.BMP"), QSize(90, 60), Qt::red);
        Save(QStringLiteral("LOWER_LEFT.BMP"), QSize(90, 60), Qt::blue);
        Save(QStringLiteral("UPPER_OCCLUSAL.bmp"), QSize(120, 100), Qt::yellow);
        Save(QStringLiteral("LOWER_OCCLUSAL.bmp"), QSize(110, 100), Qt::green);
    }
    void Save(const QString& name, QSize size, Qt::GlobalColor colour)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(QDir(m_record.caso.path).filePath(name), "BMP"));
    }
    std::unique_ptr<Arch3DStepWindow> Open()
    {
        auto window = std::make_unique<Arch3DStepWindow>(m_record, m_options, m_dir.FilePath(QStringLiteral("Byx.ini")), QString());
        window->resize(1200, 800);
        window->LoadProject();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    static void Press(Arch3DStepWindow& window, int tool)
    {
        Older::IconToolButton* button = window.PictureTool(tool);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << tool;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    Byx::OptionsRecord m_options;
    Byx::ProjectRecord m_record;
};

TEST_F(Arch3DStepWindowTest, TheViewsBlendTheArchPicturesByTheirBars)
{
    auto window = Open();
    EXPECT_EQ(m_record.completatoAl, 4);
    EXPECT_EQ(window->NomeVista(), QStringLiteral("top"));
    EXPECT_EQ(window->ComposedView().pixel(10, 10), qRgb(255, 255, 0));
    EXPECT_EQ(m_record.model3D.par[1].dx, 80) << "each view's frame is its picture's size";
    EXPECT_EQ(m_record.model3D.par[3].dy, 100);

    const struct {
        int view;
        int upper, lower;
        bool upperShown, lowerShown;
        QRgb expected;
    } cases[] = {
        {Arch3DStepWindow::ToolFront, 255, 255, true, true, qRgb(255, 0, 0)},
        {Arch3DStepWindow::ToolFront, 0, 255, true, true, qRgb(0, 0, 255)},
        {Arch3DStepWindow::ToolFront, 255, 0, false, true, qRgb(255, 255, 255)},
        {Arch3DStepWindow::ToolLeft, 0, 255, true, false, qRgb(255, 255, 255)},
        {Arch3DStepWindow::ToolLeft, 255, 255, true, false, qRgb(255, 0, 0)},
        {Arch3DStepWindow::ToolBottom, 0, 0, true, true, qRgb(0, 255, 0)},
        {Arch3DStepWindow::ToolTop, 0, 0, true, true, qRgb(255, 255, 0)},
    };
    for (const auto& c : cases) {
        Press(*window, c.view);
        window->Transparency(0)->setValue(c.upper);
        window->Transparency(1)->setValue(c.lower);
        if (window->PictureTool(Arch3DStepWindow::ToolUpperPicture)->IsSelected() == c.upperShown)
            Press(*window, Arch3DStepWindow::ToolUpperPicture);
        if (window->PictureTool(Arch3DStepWindow::ToolLowerPicture)->IsSelected() == c.lowerShown)
            Press(*window, Arch3DStepWindow::ToolLowerPicture);
        EXPECT_TRUE(window->PictureTool(c.view)->IsSelected()) << c.view;
        EXPECT_EQ(window->ComposedView().pixel(20, 20), c.expected) << c.view << " " << c.upper << " " << c.lower;
    }
    // Half the upper picture over the lower one.
    Press(*window, Arch3DStepWindow::ToolFront);
    ASSERT_FALSE(window->PictureTool(Arch3DStepWindow::ToolLowerPicture)->IsSelected()) << "the lower picture is shown";
    window->Transparency(0)->setValue(128);
    window->Transparency(1)->setValue(255);
    const QRgb half = window->ComposedView().pixel(20, 20);
    EXPECT_NEAR(qRed(half), 128, 2);
    EXPECT_NEAR(qBlue(half), 127, 2);
}

TEST_F(Arch3DStepWindowTest, ZoomStaysBetweenATenthAndThreeTimes)
{
    auto window = Open();
    Press(*window, Arch3DStepWindow::ToolZoomIn);
    EXPECT_EQ(window->ZoomLabel()->text(), QStringLiteral("Zomm: 110%"));
    EXPECT_EQ(window->Surface()->width(), 132) << "the top view's 120 pixels at 110 %";
    for (int i = 0; i < 30; ++i)
        Press(*window, Arch3DStepWindow::ToolZoomIn);
    EXPECT_EQ(window->Zoom(), 3.f);
    EXPECT_EQ(window->ZoomLabel()->text(), QStringLiteral("Zomm: 300%"));
    for (int i = 0; i < 40; ++i)
        Press(*window, Arch3DStepWindow::ToolZoomOut);
    EXPECT_FLOAT_EQ(window->Zoom(), 0.1f);
    EXPECT_EQ(window->ZoomLabel()->text(), QStringLiteral("Zomm: 10%"));
    Press(*window, Arch3DStepWindow::ToolZoom100);
    EXPECT_EQ(window->Zoom(), 1.f);
}

TEST_F(Arch3DStepWindowTest, AFreeMeasurementIsDraggedOnThePicture)
{
    m_record.misura3D[4].des = QStringLiteral("Old");
    m_record.misura3D[4].mis = 7.24f;
    auto window = Open();
    Byx::FreeMeasurePanel* panel = window->Measures();
    EXPECT_EQ(panel->Value(4)->text(), QStringLiteral("7.2"));
    QTest::mouseClick(panel->Description(2), Qt::LeftButton);
    EXPECT_EQ(m_record.misuraCorrente, 2);
    Press(*window, Arch3DStepWindow::ToolFront);
    Press(*window, Arch3DStepWindow::ToolFreeMeasure);
    QWidget* surface = window->Surface();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(43.4, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &move);
    EXPECT_TRUE(window->MeasureLabel()->isVisible());
    EXPECT_EQ(window->MeasureLabel()->text(), QStringLiteral("3.3"));
    QMouseEvent further(QEvent::MouseMove, QPointF(133.4, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &further);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(133, 10));
    EXPECT_FALSE(window->MeasureLabel()->isVisible());
    const Byx::MeasureRecord& m = m_record.misura3D[2];
    EXPECT_FLOAT_EQ(m.mis, 12.3f) << "12.34 mm";
    EXPECT_EQ(m.vis, 1) << "taken in the front view";
    EXPECT_EQ(panel->Value(2)->text(), QStringLiteral("12.3"));
    EXPECT_TRUE(m_record.modificato);

    // The row's description takes the window back to the view it was taken in.
    Press(*window, Arch3DStepWindow::ToolTop);
    QTest::mouseClick(panel->Description(4), Qt::LeftButton);
    QTest::mouseClick(panel->Description(2), Qt::LeftButton);
    EXPECT_EQ(window->NomeVista(), QStringLiteral("front"));
}

TEST_F(Arch3DStepWindowTest, TheQerdanButtonHandsTheViewOverWithItsNameAtOneHundredPercent)
{
    const QByteArray oldTemp = qgetenv("TMPDIR");
    const QString temp = m_dir.FilePath(QStringLiteral("tmp"));
    QDir().mkpath(temp);
    qputenv("TMPDIR", QFile::encodeName(temp));
    m_record.paziente.cognome = QStringLiteral("S");
    m_record.paziente.nome = QStringLiteral("N");
    m_record.caso.caption = QStringLiteral("P");
    const QString programs = m_dir.FilePath(QStringLiteral("Program Files"));
    const QString recorded = ZelkTest::WriteArgumentRecorder(programs, QStringLiteral("Qerdan"));
    ASSERT_FALSE(recorded.isEmpty());
    m_options.pathQerdan = programs;
    auto window = Open();
    Press(*window, Arch3DStepWindow::ToolFront);
    Press(*window, Arch3DStepWindow::ToolZoomIn);
    Press(*window, Arch3DStepWindow::ToolQerdan);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recorded), 20000);
    QFile arguments(recorded);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    EXPECT_EQ(arguments.readAll(), QByteArray("1\nOpenNewProject\n"));
    const QString ini = QDir(temp).filePath(QStringLiteral("Byx2Qerdan.ini"));
    EXPECT_EQ(Older::IniFile::Read(ini, QStringLiteral("Export"), QStringLiteral("FileName")), QStringLiteral("S_N_Pfront"));
    const QImage handed(QDir(temp).filePath(QStringLiteral("Byx2Qerdan.bmp")));
    EXPECT_EQ(handed.size(), QSize(80, 60)) << "the front view at 100 %";
    EXPECT_EQ(handed.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(window->Zoom(), 1.f);
    EXPECT_EQ(window->ZoomLabel()->text(), QStringLiteral("Zomm: 100%"));
    qputenv("TMPDIR", oldTemp);
}

} // namespace
