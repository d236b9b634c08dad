// A width the analysis page's way, in its order and words, from a fresh window on scanned jaws cut
// into crowns: the tooth's field, the biting side with the other jaw hidden, its two contact points
// right clicked where the crown shows against its neighbours. A pick that lands on the neighbour is
// refused with a box naming the tooth, and the field keeps its width.
#include "HandbookRoadFixture.h"

#include "zelk/components/controls/MeasurementEdit.h"
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"

#include <QLineEdit>

#include <array>
#include <cstdio>

using Vexa::MainWindow;
using Zelk::Components::AnalisysTabWidget;

namespace {

class AnalysisHandbookRoadTest : public HandbookRoadFixture {
protected:
    void SetUp() override
    {
        HandbookRoadFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_page = HandbookSteps(GetParam().language, "tab-analysis.html");
        ASSERT_TRUE(m_page.IsRead()) << m_page.Path().toStdString();
    }
    AnalisysTabWidget* Tab() const { return qobject_cast<AnalisysTabWidget*>(m_window->GetTab(MainWindow::AnalysisTab)); }
    static double FieldValue(const QLineEdit* field) { return QLocale().toDouble(field->text()); }

    // The page's step 2: the tooth's grid field clicked, as the user scrolls to it; the view it
    // turned to, once it stands still.
    void ChooseField(int fdi)
    {
        Zelk::Components::MeasurementEdit* field = Tab()->FindGridField(ScannedJawsSegmentation::ToothIndex(fdi));
        ASSERT_TRUE(field) << fdi;
        if (auto* area = Tab()->findChild<QScrollArea*>())
            area->ensureWidgetVisible(field, 20, 20);
        ZelkTest::WaitForEffect([field] { return field->visibleRegion().contains(field->rect().center()); });
        ASSERT_TRUE(field->isVisible() && field->visibleRegion().contains(field->rect().center())) << fdi;
        const auto started = [&] { return ParametersOf(Model()).GetParameters().toothMeasurementId == ScannedJawsSegmentation::ToothIndex(fdi); };
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        ZelkTest::WaitForEffect(started);
        ASSERT_TRUE(started()) << ParametersOf(Model()).GetParameters().toothMeasurementId;
        WaitForStillView();
        // Step 3: the biting side and the jaw.
        m_page.Back(m_perTooth);
        ASSERT_NO_FATAL_FAILURE(TurnToBitingSide(m_page, fdi < 30));
    }
    // Step 3: its two contact points right clicked from the biting side; the width the field then
    // reads.
    double PickWidth(int fdi)
    {
        // What each click met, and what the user was told, for a width that does not come.
        m_picked.clear();
        for (const QPoint& contact : ContactPixels(fdi)) {
            m_picked += QStringLiteral("(%1, %2) on %3 of %4x%5; ").arg(contact.x()).arg(contact.y())
                            .arg(ObjectAt(ActiveView(), contact)).arg(ActiveView()->width()).arg(ActiveView()->height());
            RightClick(ActiveView(), contact);
        }
        const QLineEdit* field = Tab()->FindGridField(ScannedJawsSegmentation::ToothIndex(fdi));
        ZelkTest::WaitForEffect([field] { return FieldValue(field) > 0.0; });
        m_picked += QStringLiteral("crown %1; told: %2").arg(int(Crown(fdi)->GetType())).arg(m_dialogs.warnings.join(QLatin1Char('\n')));
        return FieldValue(field);
    }
    // What the box names for a width's first contact point: the point and the biting side's view.
    static QString FirstContactFromTheBitingSide(int fdi)
    {
        return Tr("Geometry", "its first contact point with a neighbouring tooth") + QStringLiteral(", ")
            + Tr("Geometry", "from the biting side, %1").arg(Tr("MainWindow", fdi < 30 ? "Top view" : "Bottom view"));
    }
    // A hurried hand's picks for a tooth's width beside the model, on its neighbour and on the gum:
    // each answered in a box naming the tooth, the point to take and its view; the field stays empty.
    void MissesAnswered(int fdi)
    {
        Zelk::Components::GLWidget* view = ActiveView();
        const int crownType = int(Crown(fdi)->GetType());
        const struct {
            const char* where;
            QPoint at;
        } misses[] = {
            { "beside the model", QPoint(4, 4) },
            { "on the neighbour", ZelkTest::PixelOf(*view, ShownMiddleOf(Neighbour(fdi, true))) },
            { "on the gum", GumBeside(fdi) },
        };
        const QLineEdit* field = Tab()->FindGridField(ScannedJawsSegmentation::ToothIndex(fdi));
        for (const auto& miss : misses) {
            SCOPED_TRACE(miss.where);
            const int type = ObjectAt(view, miss.at);
            ASSERT_NE(type, crownType);
            if (QLatin1String(miss.where) == QLatin1String("beside the model")) {
                ASSERT_EQ(type, -1) << "nothing shows there";
            } else {
                ASSERT_GE(type, 0) << "the model shows there";
            }
            const int before = int(m_dialogs.warnings.size());
            RightClick(view, miss.at);
            ASSERT_EQ(int(m_dialogs.warnings.size()), before + 1) << "a box answers the pick";
            const QString box = m_dialogs.warnings.back();
            EXPECT_TRUE(box.contains(QString::number(fdi))) << box.toStdString();
            EXPECT_TRUE(box.contains(FirstContactFromTheBitingSide(fdi))) << box.toStdString();
            EXPECT_EQ(FieldValue(field), 0.0) << "nothing taken";
            std::printf("[road %s %s] %d's width picked %s: %s\n", GetParam().language, GetParam().setting, fdi, miss.where,
                qPrintable(box));
        }
    }
    // The twelve teeth of a jaw from first molar to first molar.
    static std::vector<int> TwelveOf(bool upper)
    {
        std::vector<int> teeth;
        for (const int quadrant : upper ? std::array<int, 2> { 1, 2 } : std::array<int, 2> { 4, 3 })
            for (int place = 1; place <= 6; ++place)
                teeth.push_back(quadrant * 10 + place);
        return teeth;
    }

    HandbookSteps m_page;
    int m_perTooth = 0;
    QString m_picked;
};

} // namespace

// The page's road over the twelve teeth of each jaw: every field reads its width, the Bolton page
// shows the sums and indices of the widths as the fields read them, and the rest of the page's texts
// are there.
TEST_P(AnalysisHandbookRoadTest, WidthsPickedByThePagesStepsFillTheGridAndTheBoltonPageShowsTheirIndices)
{
    ASSERT_NO_FATAL_FAILURE(Press(m_page));
    m_perTooth = m_page.Mark();
    AnalisysTabWidget* tab = Tab();
    ASSERT_TRUE(tab && tab->isVisible());
    ASSERT_EQ(tab->GetAnalysisChooser()->currentText(), QStringLiteral("Bolton"));
    // One large view, where a crown spans enough pixels to aim at its ends.
    Trigger(MainWindow::Action::OneView);
    double sums[2][2] = { { 0.0, 0.0 }, { 0.0, 0.0 } }; // [upper][front six]
    QStringList shown;
    for (const bool upper : { true, false })
        for (const int fdi : TwelveOf(upper)) {
            SCOPED_TRACE(fdi);
            ASSERT_NO_FATAL_FAILURE(ChooseField(fdi));
            // 25 picked by a hurried hand first: beside the model, on 24 and on the gum.
            if (fdi == 25) {
                ASSERT_NO_FATAL_FAILURE(MissesAnswered(fdi));
            }
            const double width = PickWidth(fdi);
            // Between where its neighbours show against it: short of its foot, which the papillae
            // between the crowns hide, but most of it.
            // The field shows tenths: a width shown at the bound may lie half a tenth over it.
            const double foot = GeneratedJaws::CrownWidth(fdi);
            EXPECT_GT(width + 0.05, foot - 2.0) << "of " << foot << " mm at the foot; clicks " << m_picked.toStdString();
            EXPECT_LT(width, foot + 0.3) << "of " << foot << " mm at the foot";
            sums[upper ? 1 : 0][0] += width;
            if (fdi % 10 <= 3)
                sums[upper ? 1 : 0][1] += width;
            shown << QStringLiteral("%1: %2").arg(fdi).arg(tab->FindGridField(ScannedJawsSegmentation::ToothIndex(fdi))->text());
        }
    EXPECT_EQ(m_dialogs.warnings.size(), 3) << "25's three misses only: " << m_dialogs.warnings.join('\n').toStdString();
    // The Bolton page with the sums and the indices of the widths as the fields show them.
    ZelkTest::WaitForEffect([&] { return tab->GetBoltonPage()->isVisible(); });
    ASSERT_TRUE(tab->GetBoltonPage()->isVisible());
    const auto boltonValues = tab->GetBoltonPage()->findChildren<QLineEdit*>();
    QStringList boltonShown;
    for (const QLineEdit* field : boltonValues)
        boltonShown << field->text();
    // The fields round the widths to a tenth and the page its figures: a sum of n widths within
    // n half tenths and its own half tenth, an index lower / upper within what those carry into it.
    const auto shows = [&](double value, double reach) {
        for (const QLineEdit* field : boltonValues)
            if (std::abs(QLocale().toDouble(field->text()) - value) <= reach)
                return true;
        return false;
    };
    const auto sumReach = [](int widths) { return widths * 0.05 + 0.05; };
    const auto indexReach = [](double lower, double upper, int widths) {
        const double off = widths * 0.05;
        return 100.0 * (off / upper + lower * off / (upper * upper)) + 0.05;
    };
    const double entire = sums[0][0] * 100.0 / sums[1][0], front = sums[0][1] * 100.0 / sums[1][1];
    EXPECT_TRUE(shows(entire, indexReach(sums[0][0], sums[1][0], 12))) << "entire index " << entire;
    EXPECT_TRUE(shows(front, indexReach(sums[0][1], sums[1][1], 6))) << "front index " << front;
    EXPECT_TRUE(shows(sums[1][0], sumReach(12)) && shows(sums[0][0], sumReach(12))) << "the sums";
    std::printf("[road %s %s] widths %s; Bolton sums %.1f upper, %.1f lower; indices %.1f %% entire, %.1f %% front; the page "
                "shows %s\n",
        GetParam().language, GetParam().setting, qPrintable(shown.join(QStringLiteral(", "))), sums[1][0], sums[0][0], entire,
        front, qPrintable(boltonShown.join(QStringLiteral(" | "))));
    // The rest the page names is there.
    m_page.Back(m_perTooth);
    for (int k = 0; k < 4; ++k)
        m_page.Next();
    while (!m_page.Rest().isEmpty())
        ExpectShown(m_page, tab);
}

TEST_P(AnalysisHandbookRoadTest, AWidthPickOnTheNeighbourIsRefusedInABoxNamingTheTooth)
{
    ASSERT_NO_FATAL_FAILURE(Press(m_page));
    m_perTooth = m_page.Mark();
    ASSERT_TRUE(Tab() && Tab()->isVisible());
    Trigger(MainWindow::Action::OneView);
    ASSERT_NO_FATAL_FAILURE(ChooseField(41));
    const double width = PickWidth(41);
    ASSERT_GT(width, 1.0) << m_picked.toStdString();
    // The field again, and a right click on the middle of 42 instead of 41's contact.
    ASSERT_NO_FATAL_FAILURE(ChooseField(41));
    Zelk::Components::GLWidget* view = ActiveView();
    const QPoint onNeighbour = ZelkTest::PixelOf(*view, MiddleOf(*Crown(42)));
    ASSERT_EQ(ObjectAt(view, onNeighbour), int(Crown(42)->GetType())) << "42 shows there";
    RightClick(view, onNeighbour);
    ASSERT_EQ(m_dialogs.warnings.size(), 1) << m_dialogs.warnings.join('\n').toStdString();
    const QString box = m_dialogs.warnings.back();
    const QString said = Tr("Geometry",
        "The click did not reach the crown of tooth %1: it landed on a neighbour or the gum, and its width was not "
        "taken. Take %2, on the crown of %1 itself.")
                             .arg(41)
                             .arg(FirstContactFromTheBitingSide(41));
    EXPECT_TRUE(box.endsWith(said)) << box.toStdString();
    if (QLatin1String(GetParam().language) != QLatin1String("en")) {
        EXPECT_FALSE(box.contains(QStringLiteral("did not reach"))) << "in the program's language: " << box.toStdString();
    }
    EXPECT_NEAR(FieldValue(Tab()->FindGridField(ScannedJawsSegmentation::ToothIndex(41))), width, 0.05) << "the width as it was";
    std::printf("[road %s %s] a pick on 42 for 41's width: %s\n", GetParam().language, GetParam().setting, qPrintable(box));
    // The crown itself takes the next click.
    const double again = PickWidth(41);
    EXPECT_NEAR(again, width, 0.3);
    EXPECT_EQ(m_dialogs.warnings.size(), 1) << m_dialogs.warnings.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pages, AnalysisHandbookRoadTest,
    ::testing::Values(HandbookRoad { "en", "bulging 0.6, even faces" }, HandbookRoad { "pl", "bulging 0.6, even faces" },
        HandbookRoad { "pl", "noise 0.02 shuffled" }),
    HandbookRoadName);
