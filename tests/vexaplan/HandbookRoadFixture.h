#pragma once

// A main job taken the handbook's way on scanned jaws: the page of the handbook the build wrote
// beside the program, in the language the program speaks, read for the texts its steps name in bold,
// one after the other; each is pressed or chosen where the window shows it, so a page that names a
// text the window does not show, or names them out of the window's order, fails the road. The case
// is a pair of generated scans whose teeth were cut on the set-up copy, as the segmentation tab cuts
// them, before the window shows it.
#include "MainWindowFixture.h"

#include "geometry/JawFamilySegmentation.h"
#include "support/ViewOnScreen.h"
#include "translations/LanguageResources.h"

#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/SharedProgressDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/geometry/GeometryObject.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>

#include <array>
#include <functional>
#include <cmath>
#include <memory>
#include <string>

// A language the handbook has pages in, and the generated scans the road is taken on.
struct HandbookRoad {
    const char* language; // the program's file code: "en" or "pl"
    const char* setting; // GeneratedJaws' name
};
inline void PrintTo(const HandbookRoad& road, std::ostream* out) { *out << road.language << ", " << road.setting; }
inline std::string HandbookRoadName(const ::testing::TestParamInfo<HandbookRoad>& info)
{
    std::string name = std::string(info.param.language) + "_" + info.param.setting;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// The bold texts of a page's steps (from its first heading of the second rank to the next), in the
// page's order, as the help window shows them.
class HandbookSteps {
public:
    HandbookSteps() = default;
    HandbookSteps(const char* language, const char* page)
    {
        const QString folder = QLatin1String(language) == QLatin1String("en") ? QStringLiteral("help")
                                                                               : QStringLiteral("help_%1").arg(QLatin1String(language));
        m_path = ZelkTest::ProgramDir() + QLatin1Char('/') + folder + QLatin1Char('/') + QLatin1String(page);
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QString html = QString::fromUtf8(file.readAll());
        const int from = html.indexOf(QStringLiteral("<h2>"));
        const int to = from < 0 ? -1 : html.indexOf(QStringLiteral("<h2>"), from + 4);
        const QString steps = from < 0 ? QString() : html.mid(from, to < 0 ? -1 : to - from);
        static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
        for (auto it = bold.globalMatch(steps); it.hasNext();) {
            QTextDocument shown;
            shown.setHtml(it.next().captured(1));
            m_texts << shown.toPlainText().simplified();
        }
    }
    bool IsRead() const { return !m_texts.isEmpty(); }
    const QString& Path() const { return m_path; }
    // The next text the steps name; empty past the last.
    QString Next() { return m_at < m_texts.size() ? m_texts[m_at++] : QString(); }
    // Where the reading stands, to read a step again for the next tooth.
    int Mark() const { return m_at; }
    void Back(int mark) { m_at = mark; }
    QStringList Rest() const { return m_texts.mid(m_at); }

private:
    QString m_path;
    QStringList m_texts;
    int m_at = 0;
};

class HandbookRoadFixture : public MainWindowFixture, public ::testing::WithParamInterface<HandbookRoad> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        Vexa::RegisterLanguageResources();
        const char* language = GetParam().language;
        // The program's own texts in the page's language, as the build ships them beside it (the
        // English file spells some sources right).
        ASSERT_TRUE(m_program.load(ZelkTest::ProgramLanguageFile(language))) << language;
        if (QLatin1String(language) != QLatin1String("en")) {
            ASSERT_TRUE(m_qt.load(QStringLiteral(":/language/qtbase_%1.qm").arg(QLatin1String(language)))) << language;
        }
        const GeneratedJaws::Settings* setting = GeneratedJaws::FindSetting(GetParam().setting);
        ASSERT_NE(setting, nullptr) << GetParam().setting;
        m_jaws = std::make_unique<JawFamilySegmentation::Jaws>(*setting);
        auto* study = new Zelk::Studies::Study(true);
        JawFamilySegmentation::AddJaws(*study->GetCurrentGeometry(), *m_jaws);
        Zelk::Geometry::Geometry* setup = study->GetSetupGeometry();
        ASSERT_NE(setup, nullptr);
        study->SelectFirstSetupGeometry();
        const GeneratedJaws::Clicking clicking { 12, 0.3, false, false, true };
        ASSERT_TRUE(JawFamilySegmentation::ContourAllTeeth(*setup, *m_jaws, clicking).empty());
        const ScannedJawsSegmentation::Outcome cut = ScannedJawsSegmentation::SegmentTeeth(*setup);
        ASSERT_TRUE(cut.result) << QString::fromStdWString(cut.failedNames).toStdString();
        ASSERT_EQ(cut.cutTeeth, JawFamilySegmentation::Teeth(*m_jaws));
        // The program started in the page's language.
        QCoreApplication::installTranslator(&m_program);
        if (!m_qt.isEmpty())
            QCoreApplication::installTranslator(&m_qt);
        OpenWindow(1100, 900);
        m_window->SetCurrentStudy(study, 1);
        History().Clear();
        m_window->RebuildModelsMenu();
        // The cut ran outside the window's jobs, which close the shared progress when they end:
        // closed here, its timer too, which would bring it up later over the window.
        Zelk::Components::GetSharedProgressDialog()->reset();
        Zelk::Components::GetSharedProgressDialog()->hide();
        ASSERT_TRUE(ShowWindow());
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
    }

    // The texts of the program in the page's language, as the window asks for them.
    static QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
    Zelk::Components::GLWidget* ActiveView() const { return m_window->GetCurrentLayout()->GetViewState().activeGLWidget; }

    // The shown button of that text within the widget, a collapsed group's too (its title opened
    // first, as the user opens it); null when there is none.
    QAbstractButton* ButtonOf(QWidget* within, const QString& text, bool enabled = true) const
    {
        for (QAbstractButton* button : within->findChildren<QAbstractButton*>()) {
            if (button->text().remove(QLatin1Char('&')) != text || (enabled && !button->isEnabled()))
                continue;
            for (QWidget* up = button->parentWidget(); up && up != within; up = up->parentWidget())
                if (auto* group = qobject_cast<Zelk::Components::GroupBox*>(up); group && !group->IsExpanded())
                    MainWindowFixture::OpenGroup(within, group);
            if (!button->isVisibleTo(within->window()))
                continue;
            for (QWidget* up = button->parentWidget(); up; up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
                    scroll->ensureWidgetVisible(button, 0, 20);
                    break;
                }
            return button;
        }
        return nullptr;
    }
    // The window's command of that text, in its menus, when the window offers it.
    QAction* CommandOf(const QString& text) const
    {
        for (QMenu* menu : m_window->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->text().remove(QLatin1Char('&')) == text && action->isVisible() && action->isEnabled())
                    return action;
        return nullptr;
    }
    // What the page names next, pressed where the window shows it: a button of the tab selector, a
    // button or box of the tab in front, or a command of the menus.
    void Press(HandbookSteps& page, QWidget* tab = nullptr)
    {
        const QString text = page.Next();
        ASSERT_FALSE(text.isEmpty()) << "the page's steps end early: " << page.Path().toStdString();
        if (QAction* selector = TabSelectorAction(text)) {
            auto* button = qobject_cast<QToolButton*>(m_window->GetTabSelector()->widgetForAction(selector));
            ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << text.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
            QApplication::processEvents();
            return;
        }
        if (QAbstractButton* button = tab ? ButtonOf(tab, text) : nullptr) {
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, button->width() / 2), button->height() / 2));
            QApplication::processEvents();
            return;
        }
        QAction* command = CommandOf(text);
        ASSERT_NE(command, nullptr) << "the page names \"" << text.toStdString() << "\", which the window does not show ("
                                    << page.Path().toStdString() << ")";
        command->trigger();
        QApplication::processEvents();
    }
    // Whether the tab shows the text as a group's title or an entry of a chooser (in its group).
    static bool TitleOrEntryOf(QWidget* tab, const QString& text)
    {
        for (const Zelk::Components::GroupBox* group : tab->findChildren<Zelk::Components::GroupBox*>())
            if (group->isVisible() && group->title() == text)
                return true;
        for (const QComboBox* chooser : tab->findChildren<QComboBox*>())
            if (chooser->findText(text) >= 0)
                return true;
        return false;
    }
    // The page's next text, which the window shows, enabled or not (without pressing it).
    void ExpectShown(HandbookSteps& page, QWidget* tab)
    {
        const QString text = page.Next();
        EXPECT_TRUE(TabSelectorAction(text) || ButtonOf(tab, text, false) || TitleOrEntryOf(tab, text) || CommandOf(text))
            << "the page names \"" << text.toStdString() << "\", which the window does not show";
    }

    // Of two texts the page names side by side, the upper tooth's first, the one for this tooth
    // pressed; the reading goes past both.
    void PressOneOfTwo(HandbookSteps& page, bool upper)
    {
        if (!upper)
            page.Next();
        Press(page);
        if (upper)
            page.Next();
    }
    // The page's biting side for a tooth: of its two views and then its two jaws, the tooth's; the
    // jaw pressed only when the view shows the other jaw too. The view looks at the crowns' tips.
    void TurnToBitingSide(HandbookSteps& page, bool upper)
    {
        ASSERT_NO_FATAL_FAILURE(PressOneOfTwo(page, upper));
        WaitForStillView();
        if (upper ? ActiveView()->GetCameraState().lowerJawShown : ActiveView()->GetCameraState().upperJawShown) {
            ASSERT_NO_FATAL_FAILURE(PressOneOfTwo(page, upper));
        } else {
            page.Next();
            page.Next();
        }
        WaitForStillView();
        const Zelk::Math::Point eye = ZelkTest::Eyeward(*ActiveView());
        EXPECT_GT(upper ? -eye.z : eye.z, 0.7f) << "the view looks at the crowns' biting side";
    }
    // The tooth beside it along the arch, towards the midline or away from it.
    static int Neighbour(int fdi, bool mesial)
    {
        const int quadrant = fdi / 10, place = fdi % 10;
        if (mesial && place == 1)
            return (quadrant % 2 == 1 ? quadrant + 1 : quadrant - 1) * 10 + 1;
        return quadrant * 10 + place + (mesial ? -1 : 1);
    }
    // Where a user aims at a crown's two contact points in the active view: from its middle
    // towards each neighbour's, mesial first, to where the neighbour shows.
    std::array<QPoint, 2> ContactPixels(int fdi) const
    {
        Zelk::Components::GLWidget* view = ActiveView();
        const QPoint centre = ZelkTest::PixelOf(*view, ShownMiddleOf(fdi));
        std::array<QPoint, 2> aimed;
        for (int k = 0; k < 2; ++k) {
            const QPoint towards = ZelkTest::PixelOf(*view, ShownMiddleOf(Neighbour(fdi, k == 0))) - centre;
            aimed[std::size_t(k)] = EdgeOnScreen(view, fdi, centre, towards.x(), towards.y());
        }
        return aimed;
    }

    // What the view shows at a pixel: the type of the object the pick meets there, -1 for none, and
    // where, in the scene.
    int ObjectAt(Zelk::Components::GLWidget* view, const QPoint& at, Zelk::Math::Point* where = nullptr) const
    {
        float nx = 0.0f, ny = 0.0f;
        view->ToNormalized(at.x(), at.y(), nx, ny);
        Zelk::Math::Matrix matrix;
        view->GetViewMatrix(matrix, true, true, true);
        Zelk::Math::GeometryObjectPoint hit;
        if (!DisplayOf(Model()).PickShownGeometryObjectPoint(nx, ny, matrix, hit, 0, 0xFFFFFFFEu,
                view->GetCameraState().upperJawShown, view->GetCameraState().lowerJawShown))
            return -1;
        if (where)
            *where = hit.position * ItemsOf(Model()).GetGeometryObjectMatrix(hit.objectType);
        return static_cast<int>(hit.objectType);
    }
    // Whether a point of a tooth's object stands on its crown as the scan shows it: out of the gum
    // (the cut tooth's cone goes on inside it, and the views draw it).
    bool OutOfTheGum(int fdi, const Zelk::Math::Point& p) const
    {
        const bool upper = fdi < 30;
        const double gum = m_jaws->Of(upper).GumZ(p.x, p.y);
        return upper ? p.z < gum - 0.1 : p.z > gum + 0.1;
    }
    // The crown of a tooth as the scene holds it, and the middle of its surface where it is drawn.
    const Zelk::Geometry::GeometryObject* Crown(int fdi) const
    {
        return ItemsOf(Model()).GetGeometryObjectOfType(unsigned((fdi / 10 <= 2 ? 0 : 0x10000) + fdi * 256));
    }
    Zelk::Math::Point MiddleOf(const Zelk::Geometry::GeometryObject& crown, const std::function<bool(const Zelk::Math::Point&)>& counted = {}) const
    {
        Zelk::Math::Point sum;
        unsigned taken = 0;
        for (unsigned v = 0; v < crown.GetVertexCount(); ++v) {
            const Zelk::Math::Point p = crown.GetVertices()[v].position * crown.GetModelMatrix();
            if (!counted || counted(p)) {
                sum += p;
                ++taken;
            }
        }
        return taken ? sum * (1.0f / float(taken)) : (counted ? MiddleOf(crown) : sum);
    }
    // The middle of a crown as the user sees it: of its corners out of the gum (the stump and the
    // sides the cut closed it with stand in the jaw, unseen).
    Zelk::Math::Point ShownMiddleOf(int fdi) const
    {
        return MiddleOf(*Crown(fdi), [this, fdi](const Zelk::Math::Point& p) { return OutOfTheGum(fdi, p); });
    }
    // Where a user aims at the edge of a tooth's crown seen from the pixel on it towards a way on
    // screen: the last pixel the crown shows, out of the gum, before something else does, and, as a
    // hurried hand lands, a pixel or two inside it. The start pixel when the crown does not show there.
    QPoint EdgeOnScreen(Zelk::Components::GLWidget* view, int fdi, const QPoint& from, double dx, double dy) const
    {
        const int crownType = static_cast<int>(Crown(fdi)->GetType());
        const auto onCrown = [&](const QPoint& at) {
            Zelk::Math::Point where;
            return ObjectAt(view, at, &where) == crownType && OutOfTheGum(fdi, where);
        };
        const double length = std::hypot(dx, dy);
        if (length <= 0.0 || !onCrown(from))
            return from;
        QPoint last = from;
        for (int step = 1; step < view->width(); ++step) {
            const QPoint at(from.x() + int(std::lround(dx * step / length)), from.y() + int(std::lround(dy * step / length)));
            if (!view->rect().contains(at) || !onCrown(at))
                break;
            last = at;
        }
        const double back = std::min(2.0, std::hypot(double(last.x() - from.x()), double(last.y() - from.y())));
        return QPoint(last.x() - int(std::lround(dx * back / length)), last.y() - int(std::lround(dy * back / length)));
    }
    // Where a hurried hand lands on the gum beside a crown in the active view: from the crown's
    // middle outwards of the arch, the first pixel past its edge where the jaw's gum shows, not a
    // tooth; (-1, -1) when none does.
    QPoint GumBeside(int fdi) const
    {
        Zelk::Components::GLWidget* view = ActiveView();
        const Zelk::Math::Point middle = ShownMiddleOf(fdi);
        const Zelk::Math::Point out = middle - Zelk::Math::Point(0.0f, float(GeneratedJaws::kArchCentreY), middle.z);
        const QPoint from = ZelkTest::PixelOf(*view, middle);
        const QPoint way = ZelkTest::PixelOf(*view, middle + out * 0.1f) - from;
        const double length = std::hypot(double(way.x()), double(way.y()));
        if (length < 1.0)
            return QPoint(-1, -1);
        const int crownType = static_cast<int>(Crown(fdi)->GetType());
        for (int step = 1; step < view->width(); ++step) {
            const QPoint at(from.x() + int(std::lround(way.x() * step / length)), from.y() + int(std::lround(way.y() * step / length)));
            const int type = ObjectAt(view, at);
            if (type < 0 || type == crownType)
                continue;
            const Zelk::Geometry::GeometryObject* object = ItemsOf(Model()).GetGeometryObjectOfType(unsigned(type));
            if (object && !object->IsTooth())
                return at;
        }
        return QPoint(-1, -1);
    }
    // A right click as the window system sends it.
    static void RightClick(Zelk::Components::GLWidget* view, const QPoint& at)
    {
        ZelkTest::SendMouse(view, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        ZelkTest::SendMouse(view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QApplication::processEvents();
    }
    // The views a user would see after a command that turns them, once they stand still.
    void WaitForStillView() const
    {
        Zelk::Math::Point last = ZelkTest::Eyeward(*ActiveView());
        ZelkTest::WaitForEffect([&] {
            const Zelk::Math::Point now = ZelkTest::Eyeward(*ActiveView());
            const bool still = now.Distance(last) < 1e-4f;
            last = now;
            return still;
        });
        ActiveView()->repaint();
    }

    std::unique_ptr<JawFamilySegmentation::Jaws> m_jaws;
    QTranslator m_program;
    QTranslator m_qt;
};
