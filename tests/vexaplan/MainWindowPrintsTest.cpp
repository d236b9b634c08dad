// The File menu's prints: each entry opens the preview, whose page the test writes as a PDF through
// the preview's own printer and reads back with poppler-utils.
#include "MainWindowFixture.h"

#include "support/PdfProbe.h"

#include "mainwindow/MainWindow.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QRegularExpression>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using Vexa::MainWindow;
using Zelk::Geometry::Color;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

constexpr double kDotsPerMm = 600.0 / 25.4;

// A box of the given size in millimetres centred on the origin, or that far up.
GeometryObject* AddBox(Zelk::Geometry::Geometry& scene, int type, float sx, float sy, float sz, float up = 0)
{
    auto* object = new GeometryObject(&scene, false, &scene);
    scene.AdoptObject(object);
    object->SetType(static_cast<unsigned>(type));
    object->CreateBox(Point(-sx / 2, -sy / 2, up - sz / 2), Vector(sx, 0, 0), Vector(0, sy, 0), Vector(0, 0, sz));
    object->CalculateBoundBoxLimits();
    object->GetObjectParameters().color = Color(0.1f, 0.1f, 0.1f, 1);
    return object;
}

// The ink of a page row: the first and last column darker than the paper, -1 when none.
void InkSpan(const QImage& page, int row, int& first, int& last, int threshold = 200)
{
    first = -1;
    last = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (qGray(page.pixel(x, row)) < threshold) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
}

// The widest ink span over the page's rows.
int WidestInk(const QImage& page, int threshold = 200)
{
    int widest = 0;
    for (int y = 0; y < page.height(); y += 4) {
        int first = 0, last = 0;
        InkSpan(page, y, first, last, threshold);
        if (first >= 0)
            widest = std::max(widest, last - first + 1);
    }
    return widest;
}

class MainWindowPrintsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_savedRuler = Settings::Instance().GetGeneral().showRuler;
        Settings::Instance().ChangeGeneral().showRuler = false;
        m_pdf = m_dir.FilePath(QStringLiteral("print.pdf"));
        // The preview's page is written through the printer the command made.
        m_dialogs.beforeAccept = [this](QDialog* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(preview, nullptr);
            QPrinter* printer = preview->printer();
            m_documentNames << printer->docName();
            m_fullPage = printer->fullPage();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_pdf);
            printer->setPageSize(QPageSize(m_pageSize));
            for (int i = 0; i < m_refreshes; ++i) {
                if (m_beforeRefresh)
                    m_beforeRefresh();
                emit preview->paintRequested(printer);
            }
        };
    }
    void TearDown() override
    {
        Settings::Instance().ChangeGeneral().showRuler = m_savedRuler;
        MainWindowFixture::TearDown();
    }
    // The window shown with a study holding one box, its views made.
    // With a lower jaw too: a plate of the same size 0.2 mm into the upper one, so that the far
    // faces of both lie within the occlusion colouring's reach.
    void OpenWithBox(float sx, float sy, float sz, bool lower = false)
    {
        OpenWindow();
        auto* study = new Zelk::Studies::Study(true);
        AddBox(*study->GetGeometry(0), 1, sx, sy, sz);
        if (lower)
            AddBox(*study->GetGeometry(0), 0x10001, sx, sy, sz, 0.2f - sz);
        m_window->SetCurrentStudy(study, 0);
        History().Clear();
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        QCoreApplication::processEvents();
    }
    QAction* FindEntry(const QString& text) const
    {
        for (QMenu* menu : m_window->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    return action;
        return nullptr;
    }
    // Triggers a menu entry as the user does and answers its preview.
    void Print(const QString& entry)
    {
        QAction* action = FindEntry(entry);
        ASSERT_NE(action, nullptr) << entry.toStdString();
        ASSERT_TRUE(action->isEnabled()) << entry.toStdString();
        action->trigger();
    }
    QImage Page() const { return ZelkTest::PdfPageImage(m_pdf, 1); }

    QString m_pdf;
    QStringList m_documentNames;
    bool m_fullPage = false;
    QPageSize::PageSizeId m_pageSize = QPageSize::A4;
    int m_refreshes = 1;
    std::function<void()> m_beforeRefresh;
    bool m_savedRuler = true;
};

// Each entry reaches its painter through its own preview, on a full page, and none is "not available".
TEST_F(MainWindowPrintsTest, EveryPrintEntryDrawsItsPage)
{
    OpenWithBox(40, 30, 1, true);
    const struct {
        const char* entry;
        const char* documentName;
    } rows[] = {
        { "Print model front view 1:1", "Model 1:1" },
        { "Print model left view 1:1", "Model 1:1" },
        { "Print model right view 1:1", "Model 1:1" },
        { "Print model top view 1:1", "Model 1:1" },
        { "Print model bottom view 1:1", "Model 1:1" },
        { "Print occlusion", "Model occlusion" },
        { "Print view", nullptr },
        { "Print view (white background)", nullptr },
    };
    const QString viewName = QString::fromStdWString(Settings::Instance().GetProductTitle()) + QStringLiteral(" view");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        QFile::remove(m_pdf);
        m_documentNames.clear();
        Print(QLatin1String(row.entry));
        ASSERT_EQ(m_documentNames.size(), 1);
        EXPECT_EQ(m_documentNames.front(), row.documentName ? QLatin1String(row.documentName) : viewName);
        EXPECT_TRUE(m_fullPage);
        EXPECT_TRUE(ZelkTest::PdfInfo(m_pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // The occlusion colours are pale.
        EXPECT_GT(WidestInk(Page(), 250), 10 * kDotsPerMm) << "the box is on the page";
        EXPECT_FALSE(m_window->statusBar()->currentMessage().contains(QStringLiteral("not available")));
    }
}

// The front print of a 60 mm box measures 60 mm, whatever the paper.
TEST_F(MainWindowPrintsTest, FrontPrintIsRealSizeOnA4AndLetter)
{
    OpenWithBox(60, 20, 20);
    for (QPageSize::PageSizeId size : { QPageSize::A4, QPageSize::Letter }) {
        SCOPED_TRACE(QPageSize::name(size).toStdString());
        m_pageSize = size;
        Print(QStringLiteral("Print model front view 1:1"));
        const QImage page = Page();
        ASSERT_FALSE(page.isNull());
        const QSizeF paper = QPageSize(size).size(QPageSize::Millimeter);
        EXPECT_NEAR(page.width() / kDotsPerMm, paper.width(), 0.5);
        EXPECT_NEAR(WidestInk(page) / kDotsPerMm, 60.0, 0.3);
    }
}

// A model wider than the paper overhangs both edges equally.
TEST_F(MainWindowPrintsTest, ModelLargerThanThePaperIsCentred)
{
    OpenWithBox(400, 20, 20);
    Print(QStringLiteral("Print model front view 1:1"));
    const QImage page = Page();
    ASSERT_FALSE(page.isNull());
    int first = 0, last = 0;
    InkSpan(page, page.height() / 2, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, page.width() - 1);
    // The box's top and bottom edges lie equally far from the page's middle.
    int top = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (qGray(page.pixel(page.width() / 2, y)) < 200) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    ASSERT_GE(top, 0);
    EXPECT_NEAR((top + bottom) / 2.0, page.height() / 2.0, 0.5 * kDotsPerMm);
}

// Three preview refreshes of the occlusion print leave the occlusion display as it was, shown or not.
TEST_F(MainWindowPrintsTest, OcclusionPrintLeavesTheOcclusionDisplay)
{
    OpenWithBox(40, 30, 1, true);
    for (bool shown : { false, true }) {
        SCOPED_TRACE(shown);
        Model().SetOcclusionShown(shown);
        m_refreshes = 3;
        std::vector<bool> during;
        m_beforeRefresh = [&] { during.push_back(Model().GetParameters().occlusionShown); };
        Print(QStringLiteral("Print occlusion"));
        EXPECT_EQ(Model().GetParameters().occlusionShown, shown);
        EXPECT_EQ(during, std::vector<bool>(3, shown)) << "each refresh put it back";
        EXPECT_EQ(History().GetUndoCount(), 0);
    }
    // Top view above the middle, bottom view below it: ink on both sides of the middle line.
    const QImage page = Page();
    ASSERT_FALSE(page.isNull());
    const int middle = page.height() / 2;
    int above = 0, below = 0;
    for (int y = 0; y < page.height(); y += 4) {
        int first = 0, last = 0;
        InkSpan(page, y, first, last, 250);
        (y < middle ? above : below) += first >= 0 ? 1 : 0;
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
}

// The view prints fill the page width: on the screen's background the picture reaches both edges;
// on white only the box is ink.
TEST_F(MainWindowPrintsTest, ViewPrintsFillThePageWidth)
{
    OpenWithBox(40, 30, 20);
    Print(QStringLiteral("Print view"));
    QImage page = Page();
    ASSERT_FALSE(page.isNull());
    const int row = page.height() / 2;
    EXPECT_LT(qGray(page.pixel(2, row)), 255);
    EXPECT_LT(qGray(page.pixel(page.width() - 3, row)), 255);

    Print(QStringLiteral("Print view (white background)"));
    page = Page();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(qGray(page.pixel(2, row)), 255);
    EXPECT_EQ(qGray(page.pixel(page.width() - 3, row)), 255);
    EXPECT_GT(WidestInk(page), 10 * kDotsPerMm);
}

} // namespace

namespace {

// Without a study the view print still gives its one page, blank.
TEST_F(MainWindowPrintsTest, PrintWithoutStudyIsOneBlankPage)
{
    OpenWindow();
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    Print(QStringLiteral("Print view"));
    EXPECT_TRUE(ZelkTest::PdfInfo(m_pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_EQ(WidestInk(Page(), 255), 0);
}

} // namespace
