#pragma once

// A case started the user's way, with the clicks and button presses the stage tests share.
#include "CaseFixture.h"

#include "programs/Byx_old/case/Startup.h"
#include "programs/Byx_old/case/Workspace.h"
#include "programs/Byx_old/model/ToothTemplate.h"
#include "programs/Byx_old/stages/Stage31.h"
#include "programs/Byx_old/case/TextTable.h"
#include "programs/Byx_old/case/ToothTable.h"
#include "programs/Byx_old/model/Zoom.h"
#include "programs/Byx_old/windows/DrawingArea.h"
#include "programs/Byx_old/windows/MainWindow.h"
#include "programs/Byx_old/windows/StageDialog.h"
#include "programs/older/IniFile.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <map>
#include <memory>
#include <vector>

namespace ByxOldTest {

using namespace ByxOld;

class ByxOldStageFixture : public CaseFixture {
protected:
    void SetUp() override
    {
        CaseFixture::SetUp();
        SetTwipsPerPixel(15.0);
        TextTable::SetOffset(0);
        Start();
    }
    void TearDown() override
    {
        m_dialogs.nextYes = true;
        if (m_startup && m_startup->Window())
            m_startup->Window()->close();
    }

    // A fresh start of the program on the case, as a later run.
    void Start()
    {
        if (m_startup && m_startup->Window()) {
            m_dialogs.nextYes = true;
            m_startup->Window()->close();
        }
        m_startup = std::make_unique<Startup>();
        ASSERT_TRUE(m_startup->Run(m_handOver));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_startup->Window(), ZelkTest::kEffectWaitMs));
    }
    Workspace& W() { return m_startup->State(); }
    MainWindow& Window() { return *m_startup->Window(); }

    // A click on the drawing at a drawing point, as the pointer lands between pixels.
    void Click(double x, double y, Qt::MouseButton button = Qt::LeftButton)
    {
        const Zoom zoom = CurrentZoom();
        const QPointF at(zoom.Times(x + W().baseView.x0) / 15.0, zoom.Times(y + W().baseView.y0) / 15.0);
        QWidget* surface = Window().Picture1();
        QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at.toPoint()), button, button, Qt::NoModifier);
        QApplication::sendEvent(surface, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at.toPoint()), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &release);
    }
    void Press(const char* bar, const char* key)
    {
        QAction* action = Window().Key(QString::fromLatin1(bar), QString::fromLatin1(key));
        QWidget* button = Window().Bar(QString::fromLatin1(bar))->widgetForAction(action);
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Both pairs of marks placed and confirmed.
    void Align()
    {
        Click(812.4, W().upper->Y);
        Click(640.0, W().xray->Y);
        Click(0, 0, Qt::RightButton);
        Click(500, W().lower->Y);
        Click(530, W().xray->Y + 100);
        Click(0, 0, Qt::RightButton);
    }
    QString Stored(const char* section, const char* key) const
    {
        return Older::IniFile::Read(QDir(m_case).filePath(QStringLiteral("Project.IN3")), QString::fromLatin1(section), QString::fromLatin1(key));
    }
    // Chooses a stage in the stage dialog, as the user clicks its button.
    void ChooseStage(int index, std::vector<bool>* enabled = nullptr)
    {
        m_dialogs.beforeAccept = [=](QDialog* dialog) {
            auto* stages = static_cast<StageDialog*>(dialog);
            ASSERT_TRUE(ZelkTest::ShowActive(stages));
            if (enabled)
                for (int i = 0; i < 7; ++i)
                    enabled->push_back(stages->StageButton(i)->isEnabled());
            QTest::mouseClick(index < 0 ? stages->CancelButton() : stages->StageButton(index), Qt::LeftButton);
        };
        Press("Toolbar1", "Open");
        m_dialogs.beforeAccept = nullptr;
    }

    FakeUserDialogs m_dialogs;
    std::unique_ptr<Startup> m_startup;
};

// The second and later stages: tooth templates in a folder of the test's own, the marks of the
// first stage placed over the pictures, drags and double clicks on the drawing.
class ByxOldTeethFixture : public ByxOldStageFixture {
protected:
    void SetUp() override
    {
        m_templates = m_dir.FilePath(QStringLiteral("templates"));
        m_userTemplates = m_dir.FilePath(QStringLiteral("own templates"));
        QDir().mkpath(m_templates);
        ToothTemplate::SetFolders(m_templates, m_userTemplates);
        ByxOldStageFixture::SetUp();
    }
    void TearDown() override
    {
        ByxOldStageFixture::TearDown();
        ToothTemplate::SetFolder(QString());
    }

    void WriteTemplate(const char* name, std::vector<Punto3D> points)
    {
        ToothTemplate tooth;
        tooth.reference = Punto3D(0, 0, 0);
        tooth.points = std::move(points);
        QString error;
        ASSERT_TRUE(tooth.Write(QDir(m_templates).filePath(QString::fromLatin1(name)), error)) << error.toStdString();
    }
    // An upper incisor hanging from its incisal point and an upper molar of four corners; with
    // lower, their lower counterparts, pointing down.
    void WriteTemplates(bool lower = false)
    {
        WriteTemplate("TEMPL001.TEM", { Punto3D(0, 0, 0), Punto3D(200, -100, 0), Punto3D(300, -800, 0), Punto3D(100, -900, 0), Punto3D(0, -300, 0) });
        WriteTemplate("TEMPL003.TEM", { Punto3D(0, 0, 0), Punto3D(-400, 0, 0), Punto3D(-400, -500, 0), Punto3D(0, -500, 0) });
        if (lower) {
            WriteTemplate("TEMPL002.TEM", { Punto3D(0, 0, 0), Punto3D(-200, 100, 0), Punto3D(-250, 800, 0), Punto3D(-50, 900, 0), Punto3D(50, 300, 0) });
            WriteTemplate("TEMPL004.TEM", { Punto3D(0, 0, 0), Punto3D(-400, 0, 0), Punto3D(-400, 500, 0), Punto3D(0, 500, 0) });
        }
    }

    // Where the incisal marks go: inside the X-ray and, after the alignment, over both occlusal
    // pictures; the molars' mesial points on the upper picture.
    double UpperMarkX() { return W().xray->X; }
    double LowerMarkX() { return W().xray->X + 200; }
    double MolarX() { return W().upper->X - 300; }

    // Stage 30 done so that the incisal marks lie over the occlusal pictures too; S2 at its place
    // or moved by the offsets given (drawing units).
    void AlignAndConfirm(double s2dx = 0, double s2dy = 0)
    {
        Click(UpperMarkX() + s2dx + 100, W().upper->Y);
        Click(UpperMarkX() + s2dx, W().xray->Y + s2dy);
        Click(0, 0, Qt::RightButton);
        Click(LowerMarkX(), W().lower->Y);
        Click(LowerMarkX() + 30, W().xray->Y + 100);
        Click(0, 0, Qt::RightButton);
        Press("Toolbar30", "OK");
        ASSERT_EQ(W().stageIndex, 1);
    }
    // Both arches from their templates, each with a bone contour behind its incisor; the upper one
    // with both molars. Then a later run replays them to the start of the displacement.
    void DrawBothArchesAndReopen(double s2dx = 0, double s2dy = 0)
    {
        WriteTemplates(true);
        AlignAndConfirm(s2dx, s2dy);
        const double sx = W().objects.upperIncisalXray->x0(), sy = W().objects.upperIncisalXray->y0();
        Press("Toolbar31", "TemplateIncisivo");
        Press("Toolbar31", "Osso");
        Trace({ QPointF(sx + 600, sy + 200), QPointF(sx + 700, sy - 600), QPointF(sx + 650, sy - 900) });
        const double midline = W().upperMidline->p1().Y;
        Press("Toolbar31", "TemplateMolareS");
        Click(MolarX(), midline + 100);
        Press("Toolbar31", "TemplateMolareD");
        Click(MolarX(), midline - 100);
        Press("Toolbar31", "OK");
        const double ix = W().objects.lowerIncisalXray->x0(), iy = W().objects.lowerIncisalXray->y0();
        Press("Toolbar31", "TemplateIncisivo");
        Press("Toolbar31", "Osso");
        Trace({ QPointF(ix - 700, iy + 200), QPointF(ix - 800, iy + 800), QPointF(ix - 650, iy + 1000) });
        Press("Toolbar31", "OK");
        ASSERT_EQ(W().stageIndex, 3);
        Start();
        ChooseStage(3);
        ASSERT_EQ(W().stageIndex, 3);
        ASSERT_TRUE(Window().Bar(QStringLiteral("Toolbar310"))->isVisible());
    }
    // From a new case of ten drawing units to the millimetre to the width stage: both arches, then
    // the curves from a posterior segment in the upper view above its midline or, with lower, in
    // the lower view below it.
    void ReachWidthStage(bool lower = false)
    {
        WriteProject("\"OU0\",\"upper.bmp\",\"lower.bmp\",\"xray.jpg\",10\r\n");
        Start();
        DrawBothArchesAndReopen();
        GoOnToWidthStage(lower);
    }
    // From the displacement stage, reopened, to the width stage.
    void GoOnToWidthStage(bool lower = false)
    {
        Press("Toolbar310", "OK");
        const double midline = (lower ? W().lowerMidline : W().upperMidline)->p1().Y;
        const double incisal = (lower ? W().objects.lowerIncisalOcclusal : W().objects.upperIncisalOcclusal)->x0();
        const double side = lower ? 1 : -1;
        Click(incisal - 25 * W().scale - 200, midline + side * 230);
        Click(incisal - 25 * W().scale, midline + side * 180);
        Press("Toolbar320", "ArcataOK");
        Press("Toolbar320", "OK");
        ASSERT_EQ(W().stageIndex, 6);
    }
    QTableWidget& Grid() { return *Window().Grid1(); }
    // Types a width into the tooth's cell, as the user: a click, a double click to empty it, the keys.
    void Type(int fdi, const QString& width)
    {
        int row = 0, column = 0;
        for (int r = 1; r <= 14; ++r)
            for (int c : { 0, 3 })
                if (ToothTable::FdiNumber(c, r) == fdi) {
                    row = r;
                    column = c == 0 ? 1 : 2;
                }
        ASSERT_GT(row, 0) << fdi;
        const QPoint at = Grid().visualItemRect(Grid().item(row, column)).center();
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(&Grid(), width);
    }
    void Place(const std::map<int, QString>& widths = {})
    {
        for (int quadrant : { 10, 20, 30, 40 })
            for (int k = 1; k <= 7; ++k) {
                const auto w = widths.find(quadrant + k);
                Type(quadrant + k, w == widths.end() ? QStringLiteral("3") : w->second);
            }
        Press("Toolbar330", "OK");
    }
    void Move(double x, double y, Qt::MouseButtons buttons)
    {
        const QPointF at(CurrentZoom().Times(x + W().baseView.x0) / 15.0, CurrentZoom().Times(y + W().baseView.y0) / 15.0);
        QWidget* surface = Window().Picture1();
        QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at.toPoint()), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
    }
    void DoubleClick(double x, double y)
    {
        const QPointF at(CurrentZoom().Times(x + W().baseView.x0) / 15.0, CurrentZoom().Times(y + W().baseView.y0) / 15.0);
        QWidget* surface = Window().Picture1();
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, surface->mapToGlobal(at.toPoint()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &twice);
    }
    void Trace(const std::vector<QPointF>& points)
    {
        for (const QPointF& p : points)
            Click(p.x(), p.y());
        DoubleClick(points.back().x(), points.back().y());
    }
    QAction* Key31(const char* key) { return Window().Key(QStringLiteral("Toolbar31"), QString::fromLatin1(key)); }
    Stage31& Stage() { return *m_startup->TeethStage(); }
    ArchTeeth& Teeth(int arch) { return W().teeth[arch]; }
    static std::vector<Punto3D> Outline(const Dedit& editor)
    {
        std::vector<Punto3D> points;
        for (int i = 0; i < editor.NumeroVertici(); ++i)
            points.push_back(editor.Vertice(i));
        return points;
    }
    static std::vector<Punto3D> Bone(const Dedit& editor)
    {
        std::vector<Punto3D> points;
        for (int i = 0; i < editor.NumeroOssortici(); ++i)
            points.push_back(editor.Ossortice(i));
        return points;
    }
    static void ExpectSame(const std::vector<Punto3D>& a, const std::vector<Punto3D>& b, const char* what)
    {
        ASSERT_EQ(a.size(), b.size()) << what;
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i].X, b[i].X, 1e-3) << what << " " << i;
            EXPECT_NEAR(a[i].Y, b[i].Y, 1e-3) << what << " " << i;
        }
    }
    QString StateFile() const { return QDir(m_case).filePath(QStringLiteral("Project.IN3")); }

    QString m_templates; // the shipped ones
    QString m_userTemplates; // the editor's, read first
};

} // namespace ByxOldTest
