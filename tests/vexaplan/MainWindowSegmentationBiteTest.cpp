// Jaws in the bite after the segmentation: a width picked with the IPA tab's alignment mode on marks a
// cut tooth's bracket ends; on the laboratory's bite the layout from the arch and the set-up slider
// carry tooth 11 to its place on the arch, and a layout without widths says why there is none.
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/SceneFixtures.h"
#include "support/CrownFootDistance.h"
#include "support/PointerDrag.h"
#include "support/ScannedJaws.h"
#include "support/StlFiles.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"
#include "zelk/components/tabs/brackets/BracketsTabWidget.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <QEnterEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QtTest/QTest>

#include <cmath>

namespace {

using Vexa::MainWindow;

} // namespace

// The bite jaws segmented by hand to separate teeth, then the width of tooth 11 measured as the
// user does with the IPA tab's "Point alignment mode" on: the analysis grid's field of the tooth,
// two right clicks at the ends of the crown. The field reads the width of the crown and the two
// picks become the ends of the tooth's bracket record.
TEST_F(MainWindowSegmentationTabTest, AWidthPickedWithTheAlignmentModeOnMarksTheEndsOfASegmentedBiteTooth)
{
    m_cast = CrownedJaw::kBite;
    BoxReader boxes;
    ASSERT_NO_FATAL_FAILURE(SegmentThreeCrownsToTheLastStep(boxes.texts, nullptr, "Step 6: Check cones on lower teeth"));
    ASSERT_NO_FATAL_FAILURE(ExpectBiteTeethCut(boxes));
    Zelk::Geometry::Geometry& model = Model();
    constexpr int kTooth11 = 0;
    ASSERT_NE(AppliancesOf(model).GetToothBracket(kTooth11), nullptr) << "the segmentation gave the tooth its record";

    Press("IPA");
    auto* ipa = qobject_cast<Zelk::Components::BracketsTabWidget*>(m_window->GetTab(MainWindow::IPATab));
    ASSERT_TRUE(ipa && ipa->isVisible());
    Zelk::Components::GroupBox* general = ipa->GetGeneralGroup();
    if (auto* scroll = ipa->findChild<QScrollArea*>())
        scroll->ensureWidgetVisible(general, 0, 20);
    const QPoint title(20, 6);
    QEnterEvent enter(title, general->mapTo(general->window(), title), general->mapToGlobal(title));
    QApplication::sendEvent(general, &enter);
    QTest::mouseClick(general, Qt::LeftButton, Qt::NoModifier, title);
    ASSERT_TRUE(general->IsExpanded());
    QPushButton* alignment = ipa->GetButton("Point alignment mode");
    ZelkTest::WaitForEffect([&] { return alignment->isVisible(); });
    ASSERT_TRUE(alignment->isVisible() && alignment->isEnabled());
    QTest::mouseClick(alignment, Qt::LeftButton);
    EXPECT_EQ(alignment->text(), QStringLiteral("Turn off alignment mode"));
    ASSERT_NE(MeasuringOf(model).GetToothMeasurementMode(), 0);

    Press("Analysis");
    auto* analysis = qobject_cast<Zelk::Components::AnalisysTabWidget*>(m_window->GetTab(MainWindow::AnalysisTab));
    ASSERT_TRUE(analysis && analysis->isVisible());
    Zelk::Components::MeasurementEdit* field = analysis->FindGridField(kTooth11);
    ASSERT_NE(field, nullptr);
    analysis->findChild<QScrollArea*>()->ensureWidgetVisible(field, 20, 20);
    ZelkTest::WaitForEffect([&] { return field->visibleRegion().contains(field->rect().center()); });
    ASSERT_TRUE(ShowWindow());
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    ZelkTest::WaitForEffect([&] { return ParametersOf(model).GetParameters().toothMeasurementId == kTooth11; });
    ASSERT_EQ(ParametersOf(model).GetParameters().toothMeasurementId, kTooth11);
    ActiveView()->repaint();

    // The clicks at the crown's two ends as the view shows them, each moved in from the contact
    // with the neighbour, still part of the gingiva, until it lands on tooth 11.
    const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(true, 11, m_cast);
    const Zelk::Math::Point top = CrownedJaw::CrownTop(true, 11, m_cast);
    Zelk::Math::Matrix matrix;
    ActiveView()->GetViewMatrix(matrix, true, true, true);
    Zelk::Math::Point hits[2];
    for (int k = 0; k < 2; ++k) {
        bool onTooth = false;
        for (float in = 0.0f; in < 0.5f && !onTooth; in += 0.05f) {
            const QPoint at = OnView(picks.width[k] + (top - picks.width[k]) * in);
            Zelk::Math::GeometryObjectPoint hit;
            onTooth = DisplayOf(model).PickShownGeometryObjectPoint(float(at.x() - ActiveView()->width() / 2) / float(ActiveView()->width() / 2),
                          float(ActiveView()->height() / 2 - at.y()) / float(ActiveView()->height() / 2), matrix, hit, 0, 0xFFFFFFFEu,
                          ActiveView()->GetCameraState().upperJawShown, ActiveView()->GetCameraState().lowerJawShown)
                && hit.objectType / 256 % 256 == 11;
            if (onTooth) {
                hits[k] = hit.position * ItemsOf(model).GetGeometryObjectMatrix(hit.objectType);
                RightClick(ActiveView(), at);
            }
        }
        ASSERT_TRUE(onTooth) << "end " << k << " in sight on tooth 11";
    }
    const float width = hits[0].Distance(hits[1]);
    EXPECT_GT(width, picks.width[0].Distance(picks.width[1]) * 0.6f) << "the crown's width, end to end";
    ZelkTest::WaitForEffect([&] { return std::abs(QLocale().toDouble(field->text()) - width) < 0.06; });
    EXPECT_NEAR(QLocale().toDouble(field->text()), width, 0.06) << field->text().toStdString();
    const Zelk::Brackets::BracketSettings& bracket = AppliancesOf(model).GetToothBracket(kTooth11)->GetSettings();
    for (int k = 0; k < 2; ++k) {
        const Zelk::Math::GeometryObjectPoint end = bracket.GetReferenceObjectPoint(k);
        EXPECT_EQ(end.objectType / 256 % 256, 11) << k;
        const Zelk::Math::Point at = end.position * ItemsOf(model).GetGeometryObjectMatrix(end.objectType);
        EXPECT_LT(std::min(at.Distance(hits[0]), at.Distance(hits[1])), 0.05f) << "the bracket's end " << k << " is a pick";
    }
    KeepShot(QStringLiteral("bite-Dark-width-alignment"));
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
}

// A laboratory's file of the bite with its teeth cut and measured, opened from the File menu: the
// teeth come in as objects of their own with measured brackets, which is what the set-up slider,
// the bonding and the aligner staging move by, and every object takes part in the scene's
// arrangements (without them a set-up made on the file's teeth crashed and the slider had no start).
TEST_F(MainWindowSegmentationTabTest, ALabFileOfTheBiteOpensWithItsTeethMeasuredAndInTheScenesArrangements)
{
    const ModelFileFixtures::BiteCase bite;
    ASSERT_NO_FATAL_FAILURE(OpenBiteLabFile(bite));
    for (int type : { 0, 0x10000 }) {
        const Zelk::Geometry::GeometryObject* jaw = ItemsOf(Model()).GetGeometryObjectOfType(type);
        ASSERT_NE(jaw, nullptr) << type;
        EXPECT_EQ(jaw->GetNamedMatricesManager(), NamedMatricesOf(&Model()));
    }
    for (int fdi : bite.teeth) {
        SCOPED_TRACE(fdi);
        const int type = (fdi > 30 ? 0x10000 : 0) + fdi * 256;
        const Zelk::Geometry::GeometryObject* tooth = ItemsOf(Model()).GetGeometryObjectOfType(type);
        ASSERT_NE(tooth, nullptr);
        EXPECT_GT(tooth->GetFaceCount(), 500u);
        EXPECT_EQ(tooth->GetNamedMatricesManager(), NamedMatricesOf(&Model()));
        const Zelk::Brackets::ToothBracket* bracket
            = Zelk::Geometry::AppliancesOf(Model()).GetToothBracket(GeneratedToothIndex(fdi));
        ASSERT_NE(bracket, nullptr);
        EXPECT_TRUE(bracket->IsToothMeasured());
        EXPECT_TRUE(bracket->HasAllReferencePoints()) << "a bracket can be bonded on it";
    }
    // The widths of every crown, from which the arch curves and the layout on them are made.
    for (const bool upper : { true, false })
        for (const CrownedJaw::Crown& crown : CrownedJaw::Crowns(upper)) {
            float width = 0.0f;
            EXPECT_TRUE(ArchesOf(Model()).GetUpperArchCurve()->GetScene()->GetToothWidth(GeneratedToothIndex(crown.fdi), width))
                << crown.fdi;
            EXPECT_NEAR(width, crown.width, 0.1 * crown.width) << crown.fdi;
        }
}

// On the laboratory's bite, the set-up page's "Create layout from arch" (once the 3D arch is
// shown) sets each measured tooth in its place on its jaw's arch, and the set-up slider, dragged
// from its start to its end, carries tooth 11 there step by step: the view shows it moving.
TEST_F(MainWindowSegmentationTabTest, OnTheLabBiteTheSetupSliderCarriesTooth11ToItsPlaceOnTheArch)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheLabBiteForTheArchLayouts());
    ASSERT_NE(ClickOnTab<QPushButton>("CopyFromArchButton"), nullptr);
    Zelk::Geometry::Geometry& model = Model();
    const Zelk::Geometry::GeometryObject* tooth = ItemsOf(model).GetGeometryObjectOfType(11 * 256);
    ASSERT_NE(tooth, nullptr);
    // Its place: the middle of its width on the arch's slot for it.
    const auto places = ArchesOf(model).GetUpperArchCurve()->GetBoltonPoints();
    ASSERT_EQ(places.count(GeneratedToothIndex(11)), 1u) << "the arch curve has a place for 11";
    const auto& slot = places.at(GeneratedToothIndex(11));
    const Zelk::Math::Point place = (slot.first + slot.second) * 0.5f;
    const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(true, 11, m_cast);
    const Zelk::Math::Point middle = (picks.width[0] + picks.width[1]) * 0.5f;
    const Zelk::Math::Point top = CrownedJaw::CrownTop(true, 11, m_cast);
    const auto now = [tooth](const Zelk::Math::Point& p) { return p * tooth->GetSetupMatrix(-1, -1); };

    auto* slider = Tab()->findChild<QSlider*>(QStringLiteral("SetupStepSlider"));
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isVisible() && slider->isEnabled());
    EXPECT_EQ(slider->value(), slider->maximum()) << "the layout is shown at its end";
    EXPECT_LT(now(middle).Distance(place), 0.1f) << "the crown's width stands on its place on the arch";
    EXPECT_GT(now(top).Distance(top), 0.5f) << "the layout moves the tooth";
    EXPECT_LT(now(top).z, now(middle).z) << "the upper crown still points down";

    // The user drags the handle to the start, then over the whole groove to the end.
    const auto drag = [slider](bool toEnd, const std::function<void()>& atEachMove) {
        const QRect handle = ZelkTest::SliderHandle(slider);
        QPoint at = handle.center();
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
        const int from = at.x(), to = toEnd ? slider->width() + handle.width() : -handle.width();
        for (int k = 1; k <= 8; ++k) {
            at.setX(from + (to - from) * k / 8);
            QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
            atEachMove();
        }
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
    };
    slider->setFocus();
    drag(false, [] {});
    ASSERT_EQ(slider->value(), slider->minimum());
    EXPECT_LT(now(top).Distance(top), 0.01f) << "at the start the tooth stands where the lab's model has it";
    const QImage atStart = OnScreen(ActiveView());
    std::vector<float> distances;
    drag(true, [&] { distances.push_back(now(middle).Distance(place)); });
    ASSERT_EQ(slider->value(), slider->maximum());
    for (std::size_t k = 1; k < distances.size(); ++k)
        EXPECT_LE(distances[k], distances[k - 1] + 1e-4f) << "the tooth comes nearer its place at move " << k;
    EXPECT_LT(now(middle).Distance(place), 0.1f);
    // The view shows it: the pixels round the tooth change.
    const auto changed = [&] {
        const QImage atEnd = OnScreen(ActiveView());
        int differing = 0;
        for (int y = 0; y < atEnd.height() && y < atStart.height(); y += 2)
            for (int x = 0; x < atEnd.width() && x < atStart.width(); x += 2)
                differing += atEnd.pixel(x, y) != atStart.pixel(x, y) ? 1 : 0;
        return differing;
    };
    ZelkTest::WaitForEffect([&] { return changed() > 30; });
    EXPECT_GT(changed(), 30) << "the picture follows the slider";
    for (const char* skin : { "Dark", "Light" }) {
        ASSERT_NO_FATAL_FAILURE(ChooseSkin(skin));
        KeepShot(QStringLiteral("bite-lab-setup-from-arch-%1").arg(QLatin1String(skin)));
    }
}

// "Calculate tooth position from" decides how "Create layout from arch" seats a tooth: by
// "measurements" the middle of its contact points stands on its place on the arch; by "long axis" its
// bracket reference does, moved off the place by the prescription's in/out (2 mm for tooth 11).
TEST_F(MainWindowSegmentationTabTest, TheToothPositionChoiceDecidesHowTheLayoutFromArchSeatsTooth11)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheLabBiteForTheArchLayouts());
    Zelk::Geometry::Geometry& model = Model();
    const Zelk::Geometry::GeometryObject* tooth = ItemsOf(model).GetGeometryObjectOfType(11 * 256);
    ASSERT_NE(tooth, nullptr);
    const Zelk::Brackets::ToothBracket* bracket = AppliancesOf(model).GetToothBracket(GeneratedToothIndex(11));
    ASSERT_NE(bracket, nullptr);
    const auto places = ArchesOf(model).GetUpperArchCurve()->GetBoltonPoints();
    ASSERT_EQ(places.count(GeneratedToothIndex(11)), 1u);
    const auto& slot = places.at(GeneratedToothIndex(11));
    const Zelk::Math::Point place = (slot.first + slot.second) * 0.5f;
    const CrownedJaw::BracketPicks picks = CrownedJaw::BracketPicksOf(true, 11, m_cast);
    const Zelk::Math::Point contacts = (picks.width[0] + picks.width[1]) * 0.5f;
    const Zelk::Math::Point reference = bracket->GetSettings().measurementPoints[1];
    ASSERT_GT(contacts.Distance(reference), 0.5f) << "the two ways seat different points";
    const auto now = [tooth](const Zelk::Math::Point& p) { return p * tooth->GetSetupMatrix(-1, -1); };

    auto* measurements = Tab()->findChild<QRadioButton*>(QStringLiteral("ToothPositionFromMeasurementsRadioButton"));
    auto* longAxis = Tab()->findChild<QRadioButton*>(QStringLiteral("ToothPositionFromLongAxisRadioButton"));
    ASSERT_TRUE(measurements && longAxis);
    EXPECT_TRUE(measurements->isChecked() && !longAxis->isChecked()) << "a new case is seated by its contacts";
    const struct {
        const char* choice;
        float contactsFromPlace; // < 0: more than 0.5 mm
        float referenceFromPlace; // < 0: more than 0.5 mm
    } rows[] = {
        { "ToothPositionFromLongAxisRadioButton", -1.0f, 2.0f },
        { "ToothPositionFromMeasurementsRadioButton", 0.0f, -1.0f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.choice);
        const int undo = History().GetUndoCount();
        // The user scrolls the set-up page to the choice.
        for (QWidget* up = measurements->parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(measurements->parentWidget());
                break;
            }
        auto* chosen = ClickOnTab<QRadioButton>(row.choice);
        ASSERT_NE(chosen, nullptr);
        EXPECT_TRUE(chosen->isChecked());
        EXPECT_EQ(measurements->isChecked(), !longAxis->isChecked());
        EXPECT_EQ(History().GetUndoCount(), undo + 1) << "the choice is a step of its own";
        ASSERT_NE(ClickOnTab<QPushButton>("CopyFromArchButton"), nullptr);
        const auto expectFromPlace = [&](const Zelk::Math::Point& p, float distance, const char* what) {
            if (distance < 0.0f)
                EXPECT_GT(now(p).Distance(place), 0.5f) << what;
            else
                EXPECT_NEAR(now(p).Distance(place), distance, 0.1f) << what;
        };
        expectFromPlace(contacts, row.contactsFromPlace, "the middle of the contacts");
        expectFromPlace(reference, row.referenceFromPlace, "the bracket reference");
        if (qEnvironmentVariableIsSet("ZELK_TEST_SHOTS")) {
            // The view draws the layout a moment later.
            const QImage before = OnScreen(ActiveView());
            ZelkTest::WaitForEffect([&] { return OnScreen(ActiveView()) != before; });
            KeepShot(QLatin1String(row.choice));
        }
    }
    EXPECT_TRUE(m_dialogs.informations.isEmpty()) << m_dialogs.informations.join('\n').toStdString();
}

// A case whose arch curves cannot be drawn (a lab file without the teeth's widths): "Create layout
// from arch" makes no layout and says why, where it used to add an empty "Setup from arch" silently.
TEST_F(MainWindowSegmentationTabTest, CreateLayoutFromArchWithoutWidthsSaysWhyAndMakesNoLayout)
{
    ModelFileFixtures::BiteCase bite;
    bite.widths = false;
    ASSERT_NO_FATAL_FAILURE(OpenBiteLabFile(bite));
    Press("Setup");
    ASSERT_NE(Tab(), nullptr);
    ZelkTest::WaitForEffect([this] { return Tab()->isVisible(); });
    ASSERT_NE(ClickOnTab<QCheckBox>("ShowCurvesCheckBox"), nullptr);
    const std::size_t stages = NamedMatricesOf(&Model())->GetNamedMatricesTable().names.size();
    const std::uint32_t final = NamedMatricesOf(&Model())->GetFinalMatrixID();
    const int undo = History().GetUndoCount();
    ASSERT_NE(ClickOnTab<QPushButton>("CopyFromArchButton"), nullptr);
    ASSERT_EQ(m_dialogs.informations.size(), 1);
    EXPECT_EQ(m_dialogs.informations.front(),
        QStringLiteral("Create layout from arch / No layout was made: the 3D arch has a place for none of the teeth. It is "
                       "drawn through the teeth's measured widths and needs at least three measured teeth on each side "
                       "of the midline."));
    EXPECT_EQ(NamedMatricesOf(&Model())->GetNamedMatricesTable().names.size(), stages) << "no layout added";
    EXPECT_EQ(NamedMatricesOf(&Model())->GetFinalMatrixID(), final);
    EXPECT_EQ(History().GetUndoCount(), undo) << "nothing to undo";
}
