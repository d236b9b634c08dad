#pragma once

// The segmentation tab's fixture: the window open with tips shown and the mode dialog answered, jaws
// generated, imported or scanned, the clicks round a crown's foot as the user makes them, and what
// the views and the scene show of the run. The road test files of the tab share it.
#include "HandbookPages.h"
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"
#include "support/ActiveWindow.h"
#include "support/CrownedJaw.h"
#include "support/GeneratedJaws.h"
#include "support/ViewOnScreen.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QListWidget;
class QScrollArea;

namespace Zelk::Geometry {
class Geometry;
}

class MainWindowSegmentationTabTest : public MainWindowFixture {
protected:
    // Two generated jaws written as the STL files a scanner hands over; false when one could not be.
    static bool WriteJawFiles(const GeneratedJaws::Jaw& upper, const GeneratedJaws::Jaw& lower, const QString& upperFile,
        const QString& lowerFile);
    void SetUp() override;
    void TearDown() override;
    void OpenCase(const char* name, bool withLowerJaw = false);
    QAction* Selector(const char* name) const { return TabSelectorAction(QLatin1String(name)); }
    void Press(const char* name);
    Zelk::Components::ContourTabWidget* Tab() const;

    // The jaws each shown view of the layout draws: upper, lower.
    std::vector<std::pair<bool, bool>> ShownJaws() const;
    static void RightClick(QWidget* view, const QPoint& at);

    // A generated pair written to files of those names, the window shown and the files imported
    // from the File menu, for a manual run.
    void ImportGeneratedPair(const GeneratedJaws::Jaw& upper, const GeneratedJaws::Jaw& lower,
        const QString& upperName = QStringLiteral("upper.stl"), const QString& lowerName = QStringLiteral("lower.stl"));
    // Imports the upper and lower jaw's files from the File menu as the user does, the options'
    // centring off so that they keep their bite.
    // The import options as a new user leaves them ("Center 3D geometry" ticked): the pair keeps
    // its bite.
    void ImportJawFiles(const QString& upper, const QString& lower);
    // Imports both jaws of the crowned generator, as the cast the test chose, from the File menu as
    // the user does.
    void ImportCrownedJaws();
    // Imports the two scanned jaws in the bite.
    void ImportScannedJaws();
    // A jaw as the test knows it: its surface's height over the occlusal plane and where a crown's
    // foot lies in a direction from its centre, out mm past it.
    struct JawShape {
        std::function<double(double x, double y)> surfaceZ;
        std::function<Zelk::Math::Point(int fdi, double angle, double out)> footInPlane;
        // The crown over a place of the plane, 0 for none; empty where the fixture does not say.
        std::function<int(double x, double y)> crownAt = {};
    };
    static JawShape ScannedShape(bool upper);
    // Where the user clicks a crown's foot at that angle, out mm past it: there when the view shows
    // it, else on the gum just past the crown's side that hides it.
    Zelk::Math::Point SeenFoot(const JawShape& jaw, bool upper, int fdi, double angle, double out) const;
    // The window shown, the scanned jaws imported in colours apart, "Setup" and "Manual": step 1.
    void StartManualRunOnScannedJaws();
    // Step 1 as above, with the active view and its set-up slider once it shows.
    void StartManualRunWithSetupSlider(Zelk::Components::GLWidget*& view, QWidget*& slider);
    // Right clicks round a crown's foot at the places given, each adding the contour a point. By
    // eye, a click goes to the pixel where the place's gum would show, whatever the view meets
    // there: past a crown's side seen at a slant, its side.
    void PickAroundCrownAt(
        const JawShape& jaw, bool upper, int fdi, const std::vector<GeneratedJaws::ClickPlace>& places, bool byEye = false);
    // Right clicks round a scanned crown's foot, out mm past it, each adding the contour a point.
    void PickAroundScannedCrown(bool upper, int fdi, int points, double out, int half = -1);
    // The reader turns x over: a generated jaw's point where the scene has it, and back.
    static Zelk::Math::Point Mirrored(Zelk::Math::Point p);
    // A generated jaw as the scene has it once its file is imported.
    static JawShape ImportedShape(const GeneratedJaws::Jaw& jaw);
    // The cut teeth of an imported generated pair turned back into the generator's frame, facing as
    // they did, into a scene of their own.
    void TeethAsMade(const std::vector<int>& teeth, Zelk::Geometry::Geometry& asMade) const;
    // What the user's press at a pixel of the active view meets on the objects of those types
    // (the upper jaw unless told); false for nothing.
    bool PickAt(const QPoint& at, Zelk::Math::GeometryObjectPoint& hit, unsigned first = 0u, unsigned last = 0u) const;
    // A drag in the active view with the button, pressed over the model at a pixel and moved by so
    // many, a pixel at a time across or down, as the pointer goes.
    void DragInView(Qt::MouseButton button, const QPoint& from, const QPoint& by, bool retrace = false);
    // The user turns the model with a left drag in the active view, pressed over the model nearest
    // the pixel given inside the view's middle half (a press nearer its edge turns the model about
    // the view's axis instead): a pixel's drag turns it a degree about the screen's axes.
    void TurnWithLeftDrag(const QPoint& near, const QPoint& by, bool retrace = false);
    // Wheel steps over the view at a point, nearer for steps > 0, one notch (120) each.
    void ZoomWithWheel(const QPoint& at, int steps);
    Zelk::Components::GLWidget* ActiveView() const { return m_window->GetCurrentLayout()->GetViewState().activeGLWidget; }
    // The scroll area a widget of a tab stands in, which the user scrolls to reach it; null if none.
    static QScrollArea* ScrollAreaOf(QWidget* widget);
    // What the user reads for the program's text of that context, in the language installed now.
    static QString Translated(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
    static QStringList RowsOf(const QListWidget* list);
    // The set-up page's move, from its "Object 3D" step on the set-up page after the segmentation,
    // with the cut teeth counted: 11 moved 4 mm along the panel's X about its pivot, then 4 more as
    // a pose typed; 13 turned 20 degrees about its pivot. canineTravel is the farthest any point of
    // 13's crown went.
    void MoveTeethByTheSetupPage(HandbookPages::Road& road, std::size_t teeth, const QString& shots, float& canineTravel);
    // The set-up page's last steps: back in "Setup", "Create" of its aligner group stages the upper
    // jaw moved by MoveTeethByTheSetupPage and leaves the lower as it is, and the tab selector's
    // "Aligners" shows them. The aligners page's road, when given, takes the same buttons.
    void StageAlignersByTheSetupPage(HandbookPages::Road& road, HandbookPages::Road* alignersRoad, const QString& shots,
        QWidget*& aligners, QStringList& upperRows, QStringList& lowerRows);
    // Where the scanned jaw's object lies in the active view, in its pixels: the box round all its
    // vertices' places on the screen.
    QRect JawOnView(bool upper) const;
    // The whole jaw is in the active view, big: it spans most of the view's width or height.
    void ExpectWholeJawInView(bool upper) const;
    // The layout's views on the screen.
    std::vector<Zelk::Components::GLWidget*> ShownViews() const;
    // How a jaw is drawn: in its object's colour, which shading makes brighter or darker only; a
    // grey one keeps no hue.
    struct JawLook {
        bool grey = false;
        int hue = 0;
    };
    QColor ColourOf(bool upper) const;
    JawLook LookOf(bool upper) const;
    static int HueDistance(int a, int b) { return std::min(std::abs(a - b), 360 - std::abs(a - b)); }
    // What the display shows of a view, not a picture rendered for the test.
    static QImage OnScreen(QWidget* view);
    // The pixels of the view's middle (clear of its texts, axes and frame) drawn as the jaw is,
    // the background left out.
    static int PixelsLike(const QImage& image, const JawLook& jaw);
    // Every view of the layout shows the jaw alone, by its state and on the display, from its
    // occlusal side: the eye looks up at the upper crowns (which point down) or down at the lower.
    // Seen from its occlusal side in every view, unless the views keep sides of their own.
    void ExpectOnlyJawDrawn(bool upper, const char* step = "", bool fromOcclusalSide = true);

    // Every view of the layout draws both jaws on the display, each in its own colour.
    void ExpectBothJawsDrawn() const;

    // Where a point of the model lies in the active view, in its pixels.
    QPoint OnView(const Zelk::Math::Point& at) const { return ZelkTest::PixelOf(*ActiveView(), at); }
    // Whether a body (inside: whether a point lies in it) hides that point of it from the active
    // view's eye.
    bool HiddenFromEye(const Zelk::Math::Point& at, const std::function<bool(const Zelk::Math::Point&)>& inside) const;
    // Whether the jaw hides that point of it from the active view's eye.
    bool Hidden(bool upper, const Zelk::Math::Point& at) const;
    // Where the user clicks the crown's foot at that angle: at the foot when the view shows it, else
    // on the gum just past the crown's side that hides it; in a gap to a neighbour whose bottom the
    // view does not show, on the gap, whatever the pick meets there, never over on the neighbour.
    Zelk::Math::Point SeenFoot(bool upper, int fdi, double angle) const;
    // Right clicks around the foot of a crown, as many as asked; each must add the contour a point.
    void PickAroundCrown(bool upper, int fdi, int points = 8);
    static int GeneratedToothIndex(int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; }
    QString StepText() const { return Tab()->findChild<QLabel*>(QStringLiteral("StepLabel"))->text().trimmed(); }
    QPushButton* NextButton() const;
    void ClickNext();
    // The step panel's buttons are seen whole from side to side, however narrow the window: the
    // panel is neither cut at a side nor scrolled sideways ("revious", "inalize" were seen).
    void ExpectStepButtonsWhole() const;
    void ChooseTooth(int fdi);

    // The FDI numbers of the scene's tooth objects, ascending.
    std::vector<int> CutTeeth() const;
    // The objects the scene holds, by type code, with their face counts.
    std::vector<std::pair<int, unsigned>> ObjectFaces() const;
    // The program's colour cycle runs on through every object any earlier test made: this puts it
    // where the next two objects get Green and Lime, as alike on the screen as its colours come.
    static void CycleToAlikeColours();
    // The jaws come in colours of the program's choosing, at times alike: the user gives them two
    // that tell them apart on the screen, gold and blue.
    void TellJawsApart();
    // Imported jaws segmented by hand up to the last step: the points round the upper 11 and 16 and
    // the lower 41 at the crowns' foot, then Next through the checks of the contours and the cones.
    // Boxes gets what the program's message boxes said; before, the objects as the run found them;
    // the run stops at the step named last. Plaster models from the bite get colours of their own.
    void SegmentThreeCrownsToTheLastStep(const QStringList& boxes, std::vector<std::pair<int, unsigned>>* before = nullptr,
        const char* last = "Step 7: Finalize");
    // Closes the program's message boxes as the user does, keeping their titles and texts.
    struct BoxReader {
        QStringList texts;
        QTimer timer;
        BoxReader()
        {
            QObject::connect(&timer, &QTimer::timeout, [this] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    texts << box->windowTitle() + QStringLiteral(" / ") + box->text();
                    box->accept();
                }
            });
            timer.start(50);
        }
    };

    // From the cones' last check of the bite jaws, picked round the upper 11 and 16 and the lower
    // 41: Next cuts them out, each crown an object of its own and each jaw's rest its gingiva, and
    // Finish lists them in the Objects 3D tab.
    void ExpectBiteTeethCut(const BoxReader& boxes);

    // Every crown of both imported jaws but those left out gets its bracket record as the bracket
    // road makes it: the record of the tooth, its width picked at both ends and the tooth measured by
    // its points.
    void MeasureCrownsForBrackets(const std::vector<int>& leftOut = {});

    // Imported crowned jaws with every crown measured, and "Setup" answered with the automatic
    // segmentation: the road stands at its first check step.
    void StartAutomaticSegmentation(const BoxReader& boxes);

    // The set-up copy's name, drawn in red at the foot of each view where the set-up slider stands,
    // in one view and in six at each window size: whole above the slider and within what the user
    // sees of the pane.
    void ExpectSetupNameAboveTheSlider(std::initializer_list<QSize> sizes);
    // With ZELK_TEST_SHOTS naming a folder, the window as the user sees it is kept there under the
    // name, for a person to look at; nothing otherwise.
    void KeepShot(const QString& name) const;
    // A file the window wrote, kept there beside the pictures under that name.
    static void KeepFile(const QString& path, const QString& name);
    // The laboratory's file of the bite opened from the File menu, the window shown and active.
    void OpenBiteLabFile(const ModelFileFixtures::BiteCase& bite);
    // Clicks a button or check box of the tab as the user finds it: shown and enabled.
    template <typename Button>
    Button* ClickOnTab(const char* name)
    {
        auto* button = Tab()->findChild<Button*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        if (!button)
            return nullptr;
        ZelkTest::WaitForEffect([button] { return button->isVisible() && button->isEnabled(); });
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << name;
        // A check box takes the click on its box (its widget may stretch far past its text).
        QPoint at = button->rect().center();
        if (auto* box = qobject_cast<QCheckBox*>(button)) {
            QStyleOptionButton option;
            option.initFrom(box);
            at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        return button;
    }
    // The laboratory's bite on the set-up page with its 3D arch shown, ready for the arch layouts.
    void OpenTheLabBiteForTheArchLayouts();
    CrownedJaw::Cast m_cast = CrownedJaw::kScan;
    // The scans, too, get jaw colours of the user's own.
    bool m_jawsApart = false;
    bool m_tips = false;
    bool m_automaticOffered = false;
    int m_modeDialogs = 0;
    // The text of the mode button the test chose, as the dialog showed it.
    QString m_modeButtonText;
    const char* m_modeButton = "CancelButton";
};
