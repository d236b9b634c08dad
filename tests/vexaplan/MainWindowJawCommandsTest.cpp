// View > "Show Maxilla", "Show Mandible" and "Show both jaws" on a scanned case cut into its crowns:
// each shows what it names, the crowns of a jaw going and coming with the jaw, from whatever the
// view showed before (lower alone straight to upper alone too).
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/Color.h"
#include "zelk/studies/Study.h"

#include "geometry/ScannedJawsSegmentation.h"
#include "support/ViewOnScreen.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <string>

using Vexa::MainWindow;
using Action = MainWindow::Action;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::GeometryObjectTypes;

namespace {

class MainWindowJawCommandsTest : public MainWindowFixture {
protected:
    // Pixels of the view in the upper jaw's colour and in the lower jaw's, as the screen shows it.
    struct Ink {
        int upper = 0, lower = 0;
    };
    Ink Shown()
    {
        Zelk::Components::GLWidget* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
        view->repaint();
        QCoreApplication::processEvents();
        const QImage shot = ZelkTest::GrabFromScreen(view);
        Ink ink;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb c = shot.pixel(x, y);
                ink.upper += qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60 ? 1 : 0;
                ink.lower += qGreen(c) > qRed(c) + 60 && qGreen(c) > qBlue(c) + 60 ? 1 : 0;
            }
        return ink;
    }
};

TEST_F(MainWindowJawCommandsTest, EachCommandShowsItsJawWithItsCrownsFromAnyState)
{
    OpenWindowWithEmptyStudy(1000, 900);
    ASSERT_TRUE(ShowWindow());
    ASSERT_TRUE(ScannedJawsSegmentation::SegmentForSetup(Model()));
    // Every part of a jaw, its 14 cut crowns with it, in that jaw's colour.
    int crowns[2] = { 0, 0 };
    for (Zelk::Geometry::Moveable* item : Zelk::Geometry::ItemsOf(Model()).GetObjects()) {
        auto* part = dynamic_cast<GeometryObject*>(item);
        if (!part)
            continue;
        const bool lower = GeometryObjectTypes::IsLowerJawType(part->GetType());
        part->GetMoveableParameters().color = lower ? Zelk::Math::Color(0.0f, 1.0f, 0.0f, 1.0f) : Zelk::Math::Color(0.0f, 0.0f, 1.0f, 1.0f);
        crowns[lower ? 1 : 0] += GeometryObjectTypes::IsToothType(part->GetType()) ? 1 : 0;
    }
    ASSERT_EQ(crowns[0], 14);
    ASSERT_EQ(crowns[1], 14);
    History().Clear();
    m_window->GetStudy()->ComponentsChanged();
    Trigger(Action::OneView);
    Trigger(Action::FrontView);

    const struct {
        const char* name;
        Action command;
        bool upper, lower;
    } commands[] = {
        { "Show Maxilla", Action::UpperJaw, true, false },
        { "Show Mandible", Action::LowerJaw, false, true },
        { "Show both jaws", Action::BothJaw, true, true },
    };
    // A jaw in front of the eye fills thousands of pixels; the view's own marks in those colours
    // (its axes' letters) a few dozen.
    constexpr int kDrawn = 2000, kNone = 100;
    for (const auto& from : commands)
        for (const auto& to : commands) {
            SCOPED_TRACE(std::string(from.name) + ", then " + to.name);
            Trigger(from.command);
            Trigger(to.command);
            const Zelk::Components::GLWidget* view = m_window->GetCurrentLayout()->GetViewState().activeGLWidget;
            EXPECT_EQ(view->GetCameraState().upperJawShown, to.upper);
            EXPECT_EQ(view->GetCameraState().lowerJawShown, to.lower);
            for (const auto& entry : commands)
                EXPECT_EQ(m_window->GetAction(entry.command)->isChecked(), entry.command == to.command) << entry.name;
            const Ink ink = Shown();
            if (to.upper)
                EXPECT_GT(ink.upper, kDrawn) << "the upper jaw is not drawn";
            else
                EXPECT_LT(ink.upper, kNone) << "the upper jaw or its crowns are drawn";
            if (to.lower)
                EXPECT_GT(ink.lower, kDrawn) << "the lower jaw is not drawn";
            else
                EXPECT_LT(ink.lower, kNone) << "the lower jaw or its crowns are drawn";
        }
}

} // namespace
