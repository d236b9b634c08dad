/*
 * Opens each page of the pop-up dialog on a small project, works it with real key presses and
 * clicks, and checks what reaches the project or the host callbacks. The dialogs are modal, so a
 * timer in WhenShown finds the open dialog and runs the test's actions while the opening call is
 * still waiting. Open picks the operation for a page and goes through WhenShown. The actions must
 * end with Ok, Cancel or another step that closes the dialog, and results that depend on closing
 * are checked after Open returns.
 */
#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanPopUp.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/PictureSurface.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Qerdan::Elemento;
using Qerdan::Oggetto;
using Qerdan::PopUpHost;
using Qerdan::QerdanPopUp;

// The dialogs on a small project: a unit, a calculation, a bracket and a moment, a scale of 10
// pixels a mm.
class PopUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_project = std::make_unique<Qerdan::Progetto>(m_settings.Path() + QLatin1Char('/'));
        m_project->NewProject();
        m_project->nome = QStringLiteral("Patient");
        // With 10 pixels a millimetre, a shift of 10 pixels in the model appears as 1 mm in the
        // dialogs. With vettoriScala at 1, a force of 50 g is drawn 50 pixels long. Most expected
        // numbers below rest on these two scales.
        m_project->scalaImmagine = 10.f;
        m_project->vettoriScala = 1.f;
        m_project->picture = QImage(640, 480, QImage::Format_RGB32);
        m_unit = m_project->Add(Oggetto::kUnit);
        m_unit->nome = QStringLiteral("Incisor");
        m_unit->visible = true;
        m_unit->lunghezzaRadice = 16.f;
        m_unit->SetCentroResistenza(200.f, 200.f);
        m_unit->SetBracket(200.f, 120.f);
        m_calculation = m_project->Add(Oggetto::kVectorSum);
        m_bracket = m_project->QerdanBracket().Add(Elemento::kBracket);
        m_bracket->nome = QStringLiteral("Br1");
        m_bracket->ruota = 0.5f;
        // The moment is the calculation's first element. Tests that count elements start from one,
        // and a vector added later is item 2.
        m_moment = m_calculation->Add(Elemento::kMoment);
        m_moment->nome = QStringLiteral("M1");
        m_moment->momento = 100.f;
        // For a moment, ruota holds the sense of turning: -1 is counter clockwise and 1 is
        // clockwise. For the bracket above it is an angle in radians.
        m_moment->ruota = -1.f;
        m_host.picture = &m_picture;
        m_host.context.scalaImmagine = 10.f;
        m_host.context.vettoriScala = 1.f;
        m_host.context.singleForce = true;
        // These two callbacks stand for the caller's "passive" box. The getter returns the current
        // state, and the setter also logs each change, so a test can see a box that was ticked for
        // a moment and then put back.
        m_host.passiveUnit = [this] { return m_passiveBox; };
        m_host.setPassiveUnit = [this](bool ticked) {
            m_passiveBox = ticked;
            m_passiveTicks << ticked;
        };
        // The host callbacks record their arguments and change nothing, so the project's picture
        // keeps its size after the dialog asks for a new one.
        m_host.newImage = [this](int width, int height) { m_newImages << QSize(width, height); };
        m_host.addBorders = [this](int16_t left, int16_t right, int16_t top, int16_t bottom) {
            m_borders << QList<int> { left, right, top, bottom };
        };
        m_host.programConfig = [this] { ++m_programConfigs; };
    }

    // Runs the page's operation and, once its window is up, act, as the user works it; act must close
    // the window (a window left open fails the test and is cancelled).
    void Open(int page, const std::function<void(QerdanPopUp&)>& act)
    {
        // A page without a case falls to default and opens nothing, which WhenShown reports as a
        // missing dialog.
        WhenShown(page, act, [&] {
            switch (page) {
            // m_segment and m_force are passed by reference and take the confirmed values, so a
            // test sets them before Open and reads them after it.
            case QerdanPopUp::kScales: QerdanPopUp::DefinisciScale(*m_project, m_segment, m_force); break;
            case QerdanPopUp::kProject: QerdanPopUp::ProprietaProgetto(*m_project, m_host); break;
            case QerdanPopUp::kUnit: QerdanPopUp::NomeOggetto(*m_project, *m_unit, m_host); break;
            case QerdanPopUp::kImageSize: QerdanPopUp::Display_SetImage(*m_project, m_host); break;
            case QerdanPopUp::kCalculation: QerdanPopUp::NomeCalcolo(*m_project, *m_calculation, m_host); break;
            case QerdanPopUp::kBracket: QerdanPopUp::Display_Bracket(*m_project, *m_bracket, m_host); break;
            case QerdanPopUp::kBorders: QerdanPopUp::BordoImmagine(*m_project, m_host); break;
            case QerdanPopUp::kMoment: QerdanPopUp::Display_Momento(*m_project, *m_moment, m_host); break;
            default: break;
            }
        });
    }
    // Runs trigger, which shows the dialog, and act on the dialog once it is up.
    static void WhenShown(int page, const std::function<void(QerdanPopUp&)>& act, const std::function<void()>& trigger)
    {
        bool acted = false;
        // The trigger does not return while its dialog is open. The timer's ticks arrive through
        // the dialog's own event loop, and that is how the actions get to run.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QerdanPopUp*>(QApplication::activeModalWidget());
            if (!dialog || acted)
                return;
            // The flag is set and the timer stopped before the wait below, because waiting handles
            // events and a further tick would start the actions a second time on the same dialog.
            acted = true;
            poll.stop();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog, ZelkTest::kEffectWaitMs));
            EXPECT_EQ(dialog->CurrentPage(), page);
            act(*dialog);
            // A dialog left open would keep the trigger waiting and hang the test, so it is
            // reported as a failure and then rejected.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->reject();
            }
        });
        poll.start();
        trigger();
        // Catches a trigger that returned without any dialog having come up; the actions and their
        // checks would otherwise be skipped unnoticed.
        EXPECT_TRUE(acted) << "no dialog was shown";
    }

    template <typename T> static T* Find(QerdanPopUp& dialog, const char* name)
    {
        T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QString Text(QerdanPopUp& dialog, const char* name) { return Find<QLineEdit>(dialog, name)->text(); }
    // Replaces the box's text by typing, as the user does.
    static void Type(QerdanPopUp& dialog, const char* name, const QString& text)
    {
        QLineEdit* box = Find<QLineEdit>(dialog, name);
        ASSERT_TRUE(box->isEnabled()) << name;
        box->setFocus();
        // The old text is selected and deleted before the new one is typed one character at a
        // time. The dialog therefore sees each text on the way: typing "50" passes through an
        // empty box and "5". Tests of live updates depend on this.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    static void Click(QerdanPopUp& dialog, const char* name)
    {
        // Searching for the common button base class lets the same helper work check boxes, radio
        // buttons, push buttons and the colour boxes.
        auto* button = Find<QAbstractButton>(dialog, name);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        if (qobject_cast<QCheckBox*>(button)) // on the indicator, where the user ticks it
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }
    static bool OkEnabled(QerdanPopUp& dialog)
    {
        // The button is found by its caption and by being visible, so an Ok button on a page that
        // is not showing is passed over.
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QLatin1String("Ok"))
                return button->isEnabled();
        ADD_FAILURE() << "no Ok button";
        return false;
    }
    static void Ok(QerdanPopUp& dialog)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QLatin1String("Ok")) {
                ASSERT_TRUE(button->isEnabled());
                QTest::mouseClick(button, Qt::LeftButton);
                // The click closes the dialog, so the search stops here instead of going on
                // through the remaining buttons.
                return;
            }
        ADD_FAILURE() << "no Ok button";
    }
    static void Cancel(QerdanPopUp& dialog)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isVisible() && button->text() == QLatin1String("Cancel")) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no Cancel button";
    }

    ZelkTest::TempDir m_settings;
    FakeUserDialogs m_dialogs;
    std::unique_ptr<Qerdan::Progetto> m_project;
    // These four point at objects inside m_project and are set in SetUp. Open reads m_calculation
    // at the time of the call, so a test can point it at another calculation before opening the
    // dialog.
    Oggetto* m_unit = nullptr;
    Oggetto* m_calculation = nullptr;
    Elemento* m_bracket = nullptr;
    Elemento* m_moment = nullptr;
    Older::PictureSurface m_picture { QSize(640, 480) };
    PopUpHost m_host;
    bool m_passiveBox = false;
    QList<bool> m_passiveTicks;
    QList<QSize> m_newImages;
    QList<QList<int>> m_borders;
    int m_programConfigs = 0;
    // These start values are the pair that the scales dialog shows when a test does not set its
    // own.
    float m_segment = 10.f, m_force = 1.f;
};

TEST(PopUpNumbers, CheckNumericValueComparesNumbersOnly)
{
    struct Case {
        const char* text;
        const char* op;
        double value;
        bool expected;
    };
    // The comparison is between numbers, so "5.0" equals 5 and spaces around " 7 " do no harm.
    // Text that is not wholly a number, such as "5a" or an empty box, fails whatever the operator.
    // An unknown operator also gives false, even where the comparison it suggests would hold, as
    // in 5 <> 4.
    const Case cases[] = { { "5", "=", 5, true }, { "5.0", "=", 5, true }, { "5", ">", 5, false }, { "5", ">=", 5, true },
        { "4.9", "<", 5, true }, { "5", "<=", 5, true }, { "5.1", "<=", 5, false }, { " 7 ", ">", 5, true },
        { "-1", ">=", 0, false }, { "abc", ">=", 0, false }, { "", ">=", 0, false }, { "5a", ">", 0, false },
        { "5", "<>", 4, false }, { "5", "", 5, false } };
    for (const Case& c : cases)
        EXPECT_EQ(QerdanPopUp::CheckNumericValue(QString::fromLatin1(c.text), QString::fromLatin1(c.op), c.value),
            c.expected)
            << c.text << " " << c.op << " " << c.value;
}

// Each row opens its dialog afresh, types one value and reads whether Ok lets it through.
TEST_F(PopUpTest, OkFollowsTheValuesOfEachDialog)
{
    struct Case {
        int page;
        const char* box;
        const char* text;
        bool ok;
    };
    // The rows sit on both sides of each limit. Scales must be above 0, while force, root length
    // and borders may be 0. An image side needs at least 100 pixels and a scale of at least 4
    // pixels a millimetre, although the project page accepts 0.1. A bracket's rotation must stay
    // strictly between -360 and 360, and an empty moment is allowed.
    const Case cases[] = {
        { QerdanPopUp::kScales, "txtSegmento", "0", false },
        { QerdanPopUp::kScales, "txtSegmento", "-2", false },
        { QerdanPopUp::kScales, "txtSegmento", "2.5", true },
        { QerdanPopUp::kScales, "txtSegmento", "x", false },
        { QerdanPopUp::kScales, "txtForza", "0", false },
        { QerdanPopUp::kProject, "txtNomeProgetto", "", false },
        { QerdanPopUp::kProject, "txtScalaImmagine", "0", false },
        { QerdanPopUp::kProject, "txtScalaImmagine", "0.1", true },
        { QerdanPopUp::kProject, "txtScalaImmagine", "ten", false },
        { QerdanPopUp::kUnit, "txtNomeOggetto", "", false },
        { QerdanPopUp::kUnit, "txtTraslaX", "a", false },
        { QerdanPopUp::kUnit, "txtTraslaY", "-3", true },
        { QerdanPopUp::kUnit, "txtRuota", "", false },
        { QerdanPopUp::kUnit, "txtRuota", "-0.2", true },
        { QerdanPopUp::kUnit, "txtForzaOggetto", "-1", false },
        { QerdanPopUp::kUnit, "txtForzaOggetto", "0", true },
        { QerdanPopUp::kUnit, "txtLunghezzaRadice", "-0.5", false },
        { QerdanPopUp::kUnit, "txtLunghezzaRadice", "0", true },
        { QerdanPopUp::kImageSize, "txtLarghezza", "99", false },
        { QerdanPopUp::kImageSize, "txtLarghezza", "100", true },
        { QerdanPopUp::kImageSize, "txtAltezza", "99", false },
        { QerdanPopUp::kImageSize, "txtPixelPerMm", "3.9", false },
        { QerdanPopUp::kImageSize, "txtPixelPerMm", "4", true },
        { QerdanPopUp::kCalculation, "txtNomeCalcolo", "", false },
        { QerdanPopUp::kCalculation, "txtNomeCalcolo", "Sum", true },
        { QerdanPopUp::kBracket, "txtNomeBracket", "", false },
        { QerdanPopUp::kBracket, "txtRuotaBracket", "360", false },
        { QerdanPopUp::kBracket, "txtRuotaBracket", "359.9", true },
        { QerdanPopUp::kBracket, "txtRuotaBracket", "-360", false },
        { QerdanPopUp::kBracket, "txtRuotaBracket", "-359.9", true },
        { QerdanPopUp::kBorders, "txtBordoSopra", "-1", false },
        { QerdanPopUp::kBorders, "txtBordoSopra", "0", true },
        { QerdanPopUp::kBorders, "txtBordoSopra", "wide", false },
        { QerdanPopUp::kMoment, "txtMomento", "", true },
    };
    m_project->picture = QImage(400, 300, QImage::Format_RGB32);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = \"" + c.text + "\"");
        Open(c.page, [&](QerdanPopUp& dialog) {
            // Ok must be enabled before anything is typed; otherwise a disabled button afterwards
            // could come from the starting values and not from the text under test.
            EXPECT_TRUE(OkEnabled(dialog)) << "the model's values are accepted";
            Type(dialog, c.box, QString::fromLatin1(c.text));
            EXPECT_EQ(OkEnabled(dialog), c.ok);
            Cancel(dialog);
        });
    }
    // A letter in the left border with the boxes no longer equal.
    Open(QerdanPopUp::kBorders, [&](QerdanPopUp& dialog) {
        // The left border is disabled while the borders are kept equal, so the box has to be
        // unticked before anything can be typed there.
        Click(dialog, "chkBordiUguali");
        Type(dialog, "txtBordoSinistra", QStringLiteral("l"));
        EXPECT_FALSE(OkEnabled(dialog));
        Cancel(dialog);
    });
}

TEST_F(PopUpTest, ScalesReturnTheConfirmedPairAndRescaleTheVectors)
{
    Elemento* vector = m_calculation->Add(Elemento::kVector);
    // The vector starts 40 pixels long and must end 20 long, which shows that confirming the
    // scales also changes vectors already in the project and not just the two numbers.
    vector->CreaVettore(0.f, 0.f, 40.f, 0.f);
    m_segment = 10.f;
    m_force = 1.f;
    Open(QerdanPopUp::kScales, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Define Scale"));
        EXPECT_EQ(Text(dialog, "txtSegmento"), QStringLiteral("10"));
        EXPECT_EQ(Text(dialog, "txtForza"), QStringLiteral("1"));
        Type(dialog, "txtSegmento", QStringLiteral("25"));
        Type(dialog, "txtForza", QStringLiteral("2"));
        Ok(dialog);
    });
    EXPECT_FLOAT_EQ(m_segment, 25.f);
    EXPECT_FLOAT_EQ(m_force, 2.f);
    EXPECT_NEAR(vector->Punto(1).x(), 20.0, 1e-4) << "the vector keeps its force under the new scale";
    // Cancel after typing gives the values back as they were given.
    Open(QerdanPopUp::kScales, [&](QerdanPopUp& dialog) {
        // Both numbers are changed before cancelling, so the checks below would notice if either
        // typed value leaked into the caller's variables or rescaled the vector again.
        Type(dialog, "txtSegmento", QStringLiteral("7"));
        Type(dialog, "txtForza", QStringLiteral("9"));
        Cancel(dialog);
    });
    EXPECT_FLOAT_EQ(m_segment, 25.f);
    EXPECT_FLOAT_EQ(m_force, 2.f);
    EXPECT_NEAR(vector->Punto(1).x(), 20.0, 1e-4);
}

TEST_F(PopUpTest, ProjectPropertiesShowAndKeepTheProject)
{
    m_project->note = QStringLiteral("first visit");
    // The image scale is shown with one decimal, so 12.34 reads 12.3. The vector scale is worked
    // out from the unrounded value: 12.34 / 2 = 6.17, shown as 6.2.
    m_project->scalaImmagine = 12.34f;
    m_project->vettoriScala = 2.f;
    Open(QerdanPopUp::kProject, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Project Properties"));
        EXPECT_EQ(Text(dialog, "txtNomeProgetto"), QStringLiteral("Patient"));
        EXPECT_EQ(Text(dialog, "txtScalaImmagine"), QStringLiteral("12.3"));
        EXPECT_EQ(Find<QLabel>(dialog, "lblScalaVettori")->text(), QStringLiteral("6.2 gr for mm"));
        EXPECT_TRUE(Find<QLineEdit>(dialog, "txtDataCreazione")->isReadOnly());
        EXPECT_EQ(Find<QPlainTextEdit>(dialog, "txtNote")->toPlainText(), QStringLiteral("first visit"));
        // The settings button calls the host and leaves this dialog open, so the typing below goes
        // on in the same window.
        Click(dialog, "cmdConfig");
        // 70 characters are typed and 60 must be kept, which is the limit for a project name.
        Type(dialog, "txtNomeProgetto", QString(70, QLatin1Char('n')));
        QPlainTextEdit* notes = Find<QPlainTextEdit>(dialog, "txtNote");
        notes->setFocus();
        // Moves the cursor behind the existing note; without this the new text could land in front
        // of "first visit".
        QTest::keyClick(notes, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(notes, QStringLiteral(", braces"));
        Type(dialog, "txtScalaImmagine", QStringLiteral("8.5"));
        Ok(dialog);
    });
    EXPECT_EQ(m_programConfigs, 1);
    EXPECT_EQ(m_project->nome, QString(60, QLatin1Char('n')));
    EXPECT_EQ(m_project->note, QStringLiteral("first visit, braces"));
    EXPECT_FLOAT_EQ(m_project->scalaImmagine, 8.5f);
    // No force scale: the dialog asks for it; Cancel changes nothing.
    m_project->vettoriScala = 0.f;
    Open(QerdanPopUp::kProject, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(Find<QLabel>(dialog, "lblScalaVettori")->text(), QStringLiteral("Please set force intensity scale!"));
        Type(dialog, "txtNomeProgetto", QStringLiteral("Other"));
        Cancel(dialog);
    });
    EXPECT_EQ(m_project->nome, QString(60, QLatin1Char('n')));
}

// The user reaches the project dialog from the working pages' "Project properties" button.
TEST_F(PopUpTest, ProjectPropertiesOpenFromTheWorkingPage)
{
    Qerdan::WorkFrame frame(Qerdan::WorkFrame::Page::Draw, *m_project);
    frame.resize(1000, 700);
    // The frame has its own settings callback, separate from m_host. The count of 1 at the end
    // shows that the dialog's button reaches the frame's caller.
    frame.programConfig = [this] { ++m_programConfigs; };
    ASSERT_TRUE(ZelkTest::ShowActive(&frame));
    frame.Display();
    Older::IconToolButton* tool = frame.Tool(QStringLiteral("project_property"));
    ASSERT_NE(tool, nullptr);
    // The click on the tool opens the modal dialog, so it is passed as the trigger; called
    // directly, it would wait with nobody to work the dialog.
    WhenShown(QerdanPopUp::kProject,
        [&](QerdanPopUp& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Project Properties"));
            Click(dialog, "cmdConfig");
            Type(dialog, "txtNomeProgetto", QStringLiteral("Renamed"));
            Ok(dialog);
        },
        [&] {
            const QPoint middle(tool->width() / 2, tool->height() / 2);
            QTest::mouseMove(tool, middle);
            QTest::mouseClick(tool, Qt::LeftButton, {}, middle);
        });
    EXPECT_EQ(m_project->nome, QStringLiteral("Renamed"));
    EXPECT_EQ(m_programConfigs, 1);
}

TEST_F(PopUpTest, UnitStepButtonsChangeTheirBox)
{
    struct Case {
        const char* button;
        const char* box;
        const char* expected;
    };
    // Buttons 0 to 3 move by 0.1 mm and 4 to 7 by 1 mm, with y growing downwards: button 0 takes
    // the vertical box from 2 to 1.9. Buttons 8 and 9 turn by 0.01 either way, 10 and 11 by 0.05.
    const Case cases[] = { { "cmdSposta_0", "txtTraslaY", "1.9" }, { "cmdSposta_1", "txtTraslaY", "2.1" },
        { "cmdSposta_2", "txtTraslaX", "-1.1" }, { "cmdSposta_3", "txtTraslaX", "-0.9" },
        { "cmdSposta_4", "txtTraslaY", "1" }, { "cmdSposta_5", "txtTraslaX", "-2" }, { "cmdSposta_6", "txtTraslaX", "0" },
        { "cmdSposta_7", "txtTraslaY", "3" }, { "cmdSposta_8", "txtRuota", "0.11" }, { "cmdSposta_9", "txtRuota", "0.09" },
        { "cmdSposta_10", "txtRuota", "0.15" }, { "cmdSposta_11", "txtRuota", "0.05" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The start values are set again for each row, because steps can be written to the unit at
        // once and Cancel does not take them back.
        m_unit->traslaX = -10.f; // -1 mm
        m_unit->traslaY = 20.f; // 2 mm
        m_unit->ruota = 0.1f;
        Open(QerdanPopUp::kUnit, [&](QerdanPopUp& dialog) {
            EXPECT_EQ(Text(dialog, "txtTraslaX"), QStringLiteral("-1"));
            EXPECT_EQ(Text(dialog, "txtTraslaY"), QStringLiteral("2"));
            Click(dialog, c.button);
            EXPECT_EQ(Text(dialog, c.box), QString::fromLatin1(c.expected));
            Cancel(dialog);
        });
    }
    Open(QerdanPopUp::kUnit, [&](QerdanPopUp& dialog) {
        // This button clears both shifts and the rotation in one click, whatever the boxes held.
        Click(dialog, "cmdSposta_100");
        EXPECT_EQ(Text(dialog, "txtTraslaX"), QStringLiteral("0"));
        EXPECT_EQ(Text(dialog, "txtTraslaY"), QStringLiteral("0"));
        EXPECT_EQ(Text(dialog, "txtRuota"), QStringLiteral("0"));
        Cancel(dialog);
    });
}

TEST_F(PopUpTest, UnitLiveUpdateRedrawsUntilAValueIsNoNumber)
{
    const QImage before = m_picture.Composed();
    Open(QerdanPopUp::kUnit, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Object Name"));
        // A valid number in the force box is needed for live updates; the step that follows then
        // writes both the shift and the force to the unit.
        Type(dialog, "txtForzaOggetto", QStringLiteral("50"));
        Click(dialog, "cmdSposta_6");
        EXPECT_FLOAT_EQ(m_unit->traslaX, 10.f) << "1 mm at 10 pixels a mm";
        EXPECT_FLOAT_EQ(m_unit->forza, 50.f);
        EXPECT_NE(m_picture.Composed(), before) << "the analysis is drawn on the caller's picture";
        // Typing "5g" passes through "5", which is still a valid force. The letter is what stops
        // the updates and disables Ok.
        Type(dialog, "txtForzaOggetto", QStringLiteral("5g"));
        EXPECT_FALSE(OkEnabled(dialog));
        const QImage shown = m_picture.Composed();
        // The step still changes the shift box from 1 to 2, but the unit stays at 10 pixels and
        // the picture stays as it was. When the force becomes a number again, the box's 2 mm
        // arrive as 20 pixels without another step.
        Click(dialog, "cmdSposta_6");
        EXPECT_FLOAT_EQ(m_unit->traslaX, 10.f) << "no update while Force holds no number";
        EXPECT_EQ(m_picture.Composed(), shown);
        Type(dialog, "txtForzaOggetto", QStringLiteral("5"));
        EXPECT_FLOAT_EQ(m_unit->traslaX, 20.f) << "the update resumes with the box's value";
        // This step writes 10 pixels of vertical shift just before the cancel, so the checks below
        // can tell that live changes stay.
        Click(dialog, "cmdSposta_7");
        Cancel(dialog);
    });
    // Cancel keeps what the steps already wrote.
    EXPECT_FLOAT_EQ(m_unit->traslaX, 20.f);
    EXPECT_FLOAT_EQ(m_unit->traslaY, 10.f);
    EXPECT_FLOAT_EQ(m_unit->forza, 5.f);
}

TEST_F(PopUpTest, UnitOkKeepsNamePassiveColourAndRoot)
{
    m_dialogs.nextColor = QColor(0x10, 0x20, 0x30);
    // Colours are stored with red in the lowest byte. 0x0000FF therefore opens the colour dialog
    // on red, and the chosen (0x10, 0x20, 0x30) comes back as 0x302010.
    m_unit->coloreLinea = 0x0000FF;
    Open(QerdanPopUp::kUnit, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(Text(dialog, "txtLunghezzaRadice"), QStringLiteral("16"));
        // 40 characters are typed and 30 are kept, half of what a project name may hold.
        Type(dialog, "txtNomeOggetto", QString(40, QLatin1Char('u')));
        Type(dialog, "txtLunghezzaRadice", QStringLiteral("12.5"));
        Click(dialog, "chkPassivo");
        Click(dialog, "picColore");
        Type(dialog, "txtRuota", QStringLiteral("0.25"));
        Ok(dialog);
    });
    ASSERT_EQ(m_dialogs.shownColors.size(), 1);
    EXPECT_EQ(m_dialogs.shownColors.first(), QColor(255, 0, 0)) << "the colour dialog starts from the unit's";
    EXPECT_EQ(m_unit->nome, QString(30, QLatin1Char('u')));
    EXPECT_FLOAT_EQ(m_unit->lunghezzaRadice, 12.5f);
    EXPECT_TRUE(m_unit->passivo);
    EXPECT_EQ(m_unit->coloreLinea, 0x302010);
    EXPECT_FLOAT_EQ(m_unit->ruota, 0.25f);
}

TEST_F(PopUpTest, ImageSizeShowsMillimetresAndMakesTheImage)
{
    m_project->picture = QImage(800, 600, QImage::Format_RGB32);
    Open(QerdanPopUp::kImageSize, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Image definition"));
        EXPECT_EQ(Text(dialog, "txtLarghezza"), QStringLiteral("800"));
        EXPECT_EQ(Text(dialog, "txtAltezza"), QStringLiteral("600"));
        EXPECT_EQ(Find<QLabel>(dialog, "lblLarghezzaMm")->text(), QStringLiteral("80 mm"));
        // A scale of 0 would mean dividing by zero, so the labels keep the last good result, 800 /
        // 10 = 80 mm.
        Type(dialog, "txtPixelPerMm", QStringLiteral("0"));
        EXPECT_EQ(Find<QLabel>(dialog, "lblLarghezzaMm")->text(), QStringLiteral("80 mm")) << "0 a mm is ignored";
        // The labels follow both the scale and the sizes: 1000 / 7 gives 142.9 mm, and the
        // untouched height 600 / 7 gives 85.7 mm.
        Type(dialog, "txtPixelPerMm", QStringLiteral("7"));
        Type(dialog, "txtLarghezza", QStringLiteral("1000"));
        EXPECT_EQ(Find<QLabel>(dialog, "lblLarghezzaMm")->text(), QStringLiteral("142.9 mm"));
        EXPECT_EQ(Find<QLabel>(dialog, "lblAltezzaMm")->text(), QStringLiteral("85.7 mm"));
        Ok(dialog);
    });
    EXPECT_FLOAT_EQ(m_project->scalaImmagine, 7.f);
    // The host is asked once, with the width and then the height in pixels; the scale is written
    // straight to the project.
    EXPECT_EQ(m_newImages, QList<QSize> { QSize(1000, 600) });
    Open(QerdanPopUp::kImageSize, [&](QerdanPopUp& dialog) { Cancel(dialog); });
    EXPECT_EQ(m_newImages.size(), 1);
}

TEST_F(PopUpTest, NewCalculationWithoutAUnitMakesNoVector)
{
    // This marker text shows later whether the dialog touched the unit link, which an empty string
    // could not tell apart from a link that was cleared.
    m_calculation->keyOgg = QStringLiteral("kept");
    Open(QerdanPopUp::kCalculation, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Calculation name"));
        // The calculation has no name yet, so the dialog proposes one built from the number in its
        // key. A missing name is also what lets the kind and the unit be chosen.
        EXPECT_EQ(Text(dialog, "txtNomeCalcolo"),
            QStringLiteral("New calc. %1").arg(Oggetto::KeyNumber(m_calculation->key)));
        QComboBox* type = Find<QComboBox>(dialog, "cboTipoCalcolo");
        QComboBox* unit = Find<QComboBox>(dialog, "cboOggetto");
        EXPECT_EQ(type->count(), 3);
        EXPECT_EQ(type->currentText(), QStringLiteral("Vector Sum"));
        EXPECT_FALSE(unit->isEnabled()) << "a sum takes no unit";
        EXPECT_EQ(unit->currentText(), QStringLiteral("None"));
        type->setFocus();
        // Moving down one entry selects the subtraction, which can take a unit. The unit box is
        // enabled but stays on "None", so confirming changes the kind without making a vector or
        // setting the link.
        QTest::keyClick(type, Qt::Key_Down);
        EXPECT_EQ(type->currentText(), QStringLiteral("Vector Subtraction"));
        EXPECT_TRUE(unit->isEnabled());
        Ok(dialog);
    });
    EXPECT_EQ(m_calculation->tipo, Oggetto::kVectorSubtraction);
    EXPECT_EQ(m_calculation->keyOgg, QStringLiteral("kept"));
    EXPECT_EQ(m_calculation->Count(), 1) << "only the moment";
    EXPECT_TRUE(m_passiveTicks.isEmpty());
    // A named calculation keeps its kind and unit.
    Open(QerdanPopUp::kCalculation, [&](QerdanPopUp& dialog) {
        // The first Ok gave the calculation its name, so on this second opening both lists are
        // locked and the name is all that is changed.
        EXPECT_FALSE(Find<QComboBox>(dialog, "cboTipoCalcolo")->isEnabled());
        EXPECT_FALSE(Find<QComboBox>(dialog, "cboOggetto")->isEnabled());
        Type(dialog, "txtNomeCalcolo", QStringLiteral("Retraction"));
        Ok(dialog);
    });
    EXPECT_EQ(m_calculation->nome, QStringLiteral("Retraction"));
    EXPECT_EQ(m_calculation->tipo, Oggetto::kVectorSubtraction);
}

TEST_F(PopUpTest, NewCalculationTakesTheUnitsSingleForce)
{
    // The unit moves 1 mm to the right under a force of 50 g, which gives the calculation a
    // direction and a size for its vector.
    m_unit->traslaX = 10.f;
    m_unit->forza = 50.f;
    // This second unit has no movement set and serves for the case below in which no single force
    // can be found.
    Oggetto* still = m_project->Add(Oggetto::kUnit);
    still->nome = QStringLiteral("Still");
    const int unitId = Oggetto::KeyNumber(m_unit->key);
    const auto choose = [&](QerdanPopUp& dialog, const QString& name) {
        QComboBox* type = Find<QComboBox>(dialog, "cboTipoCalcolo");
        type->setFocus();
        QTest::keyClick(type, Qt::Key_End);
        EXPECT_EQ(type->currentText(), QStringLiteral("Couple Replacement"));
        QComboBox* unit = Find<QComboBox>(dialog, "cboOggetto");
        unit->setFocus();
        // The loop stops at the wanted name or at the last entry, so a missing unit ends in a
        // failed check below and not in an endless loop.
        while (unit->currentText() != name && unit->currentIndex() + 1 < unit->count())
            QTest::keyClick(unit, Qt::Key_Down);
        EXPECT_EQ(unit->currentText(), name);
    };
    Open(QerdanPopUp::kCalculation, [&](QerdanPopUp& dialog) {
        choose(dialog, QStringLiteral("Incisor"));
        Ok(dialog);
    });
    EXPECT_EQ(m_calculation->tipo, Oggetto::kCoupleReplacement);
    EXPECT_EQ(m_calculation->keyOgg, QStringLiteral("%1_Key").arg(unitId));
    // The moment from SetUp is item 1, so the new vector is item 2.
    ASSERT_EQ(m_calculation->Count(), 2);
    const Elemento* vector = m_calculation->Item(2);
    EXPECT_EQ(vector->tipo, Elemento::kVector);
    EXPECT_GT(vector->Punto(1).x(), vector->Punto(0).x()) << "the unit moves to the right";
    EXPECT_NEAR(vector->Punto(1).y(), vector->Punto(0).y(), 1e-3);
    EXPECT_NEAR(vector->Punto(1).x() - vector->Punto(0).x(), 50.0, 1e-3) << "50 g at 1 pixel a gram";
    // Working out the single force needs the passive box ticked for a while. The log shows it
    // ticked and then returned to the unticked state it had before.
    EXPECT_EQ(m_passiveTicks, (QList<bool> { true, false })) << "ticked for the force, then as it was";
    // A unit that does not move has no single force: no vector, the link unchanged.
    Oggetto* other = m_project->Add(Oggetto::kVectorSum);
    // Open works on m_calculation, so it is pointed at a fresh calculation; the first one now has
    // a name and its lists would be locked.
    m_calculation = other;
    Open(QerdanPopUp::kCalculation, [&](QerdanPopUp& dialog) {
        choose(dialog, QStringLiteral("Still"));
        Ok(dialog);
    });
    // The new calculation starts without a moment, so 0 means that no element at all was added.
    EXPECT_EQ(other->Count(), 0);
    EXPECT_TRUE(other->keyOgg.isEmpty());
}

TEST_F(PopUpTest, BracketRotationInDegreesAndColour)
{
    m_dialogs.nextColor = QColor(0, 128, 0);
    Open(QerdanPopUp::kBracket, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bracket property"));
        EXPECT_EQ(Text(dialog, "txtNomeBracket"), QStringLiteral("Br1"));
        // The model holds 0.5 radians and the box shows about 28.648 degrees. The text is rounded,
        // so the comparison allows a thousandth of a degree.
        EXPECT_NEAR(Text(dialog, "txtRuotaBracket").toDouble(), 0.5 * 57.2957795130824, 1e-3);
        Type(dialog, "txtNomeBracket", QStringLiteral("Canine"));
        Type(dialog, "txtRuotaBracket", QStringLiteral("359.9"));
        Click(dialog, "picColoreBracket");
        Ok(dialog);
    });
    EXPECT_EQ(m_bracket->nome, QStringLiteral("Canine"));
    // The typed 359.9 degrees are turned back to about 6.2814 radians and kept as a float, hence
    // the same cast on the expected value.
    EXPECT_FLOAT_EQ(m_bracket->ruota, static_cast<float>(359.9 / 57.2957795130824));
    EXPECT_EQ(m_bracket->coloreLinea, 0x008000);
    Open(QerdanPopUp::kBracket, [&](QerdanPopUp& dialog) {
        Type(dialog, "txtRuotaBracket", QStringLiteral("10"));
        Cancel(dialog);
    });
    EXPECT_FLOAT_EQ(m_bracket->ruota, static_cast<float>(359.9 / 57.2957795130824));
}

TEST_F(PopUpTest, BordersCopyTheTopValueWhileEqual)
{
    Open(QerdanPopUp::kBorders, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Define Image Border"));
        // While the borders are kept equal, the three other boxes are locked and show the top
        // value, which starts at 50.
        for (const char* name : { "txtBordoSinistra", "txtBordoDestra", "txtBordoSotto" }) {
            EXPECT_EQ(Text(dialog, name), QStringLiteral("50"));
            EXPECT_FALSE(Find<QLineEdit>(dialog, name)->isEnabled()) << name;
        }
        Type(dialog, "txtBordoSopra", QStringLiteral("20"));
        for (const char* name : { "txtBordoSinistra", "txtBordoDestra", "txtBordoSotto" })
            EXPECT_EQ(Text(dialog, name), QStringLiteral("20")) << name;
        // Typing "2x" passes through "2", which is a number and is copied. The full text is not
        // one, so the other boxes stay at 2.
        Type(dialog, "txtBordoSopra", QStringLiteral("2x"));
        EXPECT_EQ(Text(dialog, "txtBordoSotto"), QStringLiteral("2")) << "no number is copied";
        Type(dialog, "txtBordoSopra", QStringLiteral("20"));
        Click(dialog, "chkBordiUguali");
        Type(dialog, "txtBordoSinistra", QStringLiteral("5"));
        Type(dialog, "txtBordoDestra", QStringLiteral("6"));
        Type(dialog, "txtBordoSotto", QStringLiteral("7"));
        // With the box unticked, a new top value must not overwrite the three values typed before
        // it.
        Type(dialog, "txtBordoSopra", QStringLiteral("30"));
        EXPECT_EQ(Text(dialog, "txtBordoSinistra"), QStringLiteral("5")) << "unequal borders stay";
        Ok(dialog);
    });
    // The order is left, right, top, bottom, as in the host callback, so the top value 30 comes
    // third.
    EXPECT_EQ(m_borders, (QList<QList<int>> { { 5, 6, 30, 7 } }));
    // Ticking the box again copies the top value at once.
    Open(QerdanPopUp::kBorders, [&](QerdanPopUp& dialog) {
        // The dialog starts afresh with equal borders of 50. The first click frees the left box,
        // and the second replaces its 9 with the top value without any typing in the top box.
        Click(dialog, "chkBordiUguali");
        Type(dialog, "txtBordoSinistra", QStringLiteral("9"));
        Click(dialog, "chkBordiUguali");
        EXPECT_EQ(Text(dialog, "txtBordoSinistra"), QStringLiteral("50"));
        Cancel(dialog);
    });
    // There is still one entry, from the first dialog, so the cancelled one did not report its
    // borders to the host.
    EXPECT_EQ(m_borders.size(), 1);
}

TEST_F(PopUpTest, MomentSenseAndValue)
{
    Open(QerdanPopUp::kMoment, [&](QerdanPopUp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Moment property"));
        // Button 1 stands for counter clockwise and is preselected because the moment's ruota is
        // -1. Confirming without a change must write the same sense back.
        EXPECT_TRUE(Find<QRadioButton>(dialog, "optVerso_1")->isChecked());
        EXPECT_EQ(Find<QLabel>(dialog, "lblVerso")->text(), QStringLiteral("Counter clockwise"));
        Ok(dialog);
    });
    EXPECT_FLOAT_EQ(m_moment->ruota, -1.f);
    Open(QerdanPopUp::kMoment, [&](QerdanPopUp& dialog) {
        // Button 0 stands for clockwise; the label changes at the click, and ruota becomes 1 once
        // Ok is pressed.
        Click(dialog, "optVerso_0");
        EXPECT_EQ(Find<QLabel>(dialog, "lblVerso")->text(), QStringLiteral("Clockwise"));
        Type(dialog, "txtNomeMomento", QStringLiteral("Torque"));
        Type(dialog, "txtMomento", QStringLiteral("250.5"));
        Ok(dialog);
    });
    EXPECT_FLOAT_EQ(m_moment->ruota, 1.f);
    EXPECT_FLOAT_EQ(m_moment->momento, 250.5f);
    EXPECT_EQ(m_moment->nome, QStringLiteral("Torque"));
}

TEST_F(PopUpTest, MomentCancelRemovesTheNewMoment)
{
    // The vector is added after the moment, as item 2, so it has to move up to item 1 when the
    // moment is removed.
    Elemento* vector = m_calculation->Add(Elemento::kVector);
    m_project->currentObject = m_calculation;
    m_project->currentElement = m_moment;
    // The key is copied before the dialog opens, so the remaining element can be recognised by it
    // whatever its new position.
    const QString vectorKey = vector->key;
    Open(QerdanPopUp::kMoment, [&](QerdanPopUp& dialog) { Cancel(dialog); });
    ASSERT_EQ(m_calculation->Count(), 1);
    EXPECT_EQ(m_calculation->Item(1)->key, vectorKey);
    // The current element was the removed moment, so the project has to drop that pointer too and
    // not go on referring to an element that is gone.
    EXPECT_EQ(m_project->currentElement, nullptr);
}

} // namespace
