/*
 * Takes what is typed for the current tab and the wire chosen in the table, works out a
 * two-bracket force system and writes it as a report beside the inputs. Calculate runs
 * CalcoloAttivazione and, when that returns true, Report; the two share nothing but the m_ result
 * members. The calculation stores into those members after its last check, so a refused input
 * leaves the previous results and report standing. PrintTxt and PrintSym append to the end of the
 * report box, which makes the order of the calls in Report the order of the lines. WireActivation
 * does the wire mechanics; here angles are turned into linear activations and back.
 */
#include "programs/Qerdan/SpringCalculator.h"

#include "programs/Qerdan/QerdanGeometry.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/Qerdan/WireActivation.h"
#include "programs/Qerdan/WireName.h"
#include "programs/Qerdan/WireTable.h"
#include "programs/older/NumberText.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/math/MathConstants.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>

#include <cmath>

namespace Qerdan {

namespace {

const QString kSpringTitle = QStringLiteral("Wire property");
constexpr double kSpringPi = Zelk::Math::kPiTo5Places; // the program's own pi

// Both conversions use the same pi, so an angle taken to radians and back comes out as it went in,
// up to rounding.
double SpringRadians(double degrees) { return degrees * kSpringPi / 180.0; }
double SpringDegrees(double radians) { return radians * 180.0 / kSpringPi; }

// Tries the user's locale first and plain C notation second, so "1,5" is read under a locale with
// a decimal comma and "1.5" can still be read there when the locale rejects it. The value is
// overwritten even when the result is false, so callers must test the result before using it.
bool SpringNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = text.trimmed().toDouble(&ok);
    // The parse accepts words such as "inf" and "nan" as numbers; the finite test keeps them out
    // of the formulas.
    return ok && std::isfinite(value);
}

// Output follows the older programs' number locale, while SpringNumber reads with the user's
// default one.
QString Fixed(double value, int decimals) { return Older::NumberText::Locale().toString(value, 'f', decimals); }

// Puts a caption and its box on one row of the panel, y pixels down. The parent owns both widgets;
// the pointer returned is for reading and writing the text.
QLineEdit* SpringBox(QWidget* parent, const char* name, const QString& label, int y)
{
    auto* caption = new QLabel(label, parent);
    caption->setGeometry(8, y, 120, 22);
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(130, y, 80, 22);
    return box;
}

} // namespace

// The child widgets belong to the dialog through their parents, so nothing is deleted by hand. The
// wire list is filled near the end because FillFili needs both the table and the material filter.
SpringCalculator::SpringCalculator(const QString& wireDatabase, QWidget* parent)
    : QDialog(parent)
    , m_database(wireDatabase)
{
    setObjectName(QStringLiteral("frmPopUpCalcFilo"));
    setWindowTitle(kSpringTitle);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    setFixedSize(820, 560);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabParameters"));
    m_tabs->setGeometry(8, 8, 560, 120);
    // The position of a title is the tab index that CalcoloAttivazione branches on, so a change of
    // order here must be made there too.
    const char* titles[4] = { "A Force system produced by an a\u00DF spring (5)",
        "B Force system produced by an a\u00DF spring (5)", "Activation of an a\u00DF spring (6)",
        "Straight wire systems (4)" };
    const char* forceNames[2] = { "txtForzaA", "txtForzaB" };
    const char* momentNames[2] = { "txtMomentoA", "txtMomentoB" };
    for (int i = 0; i < 4; ++i) {
        // The panel starts without a parent; addTab below hands it to the tab widget. Panel 3
        // stays empty because its tab has no input of its own.
        auto* panel = new QWidget;
        panel->setObjectName(QStringLiteral("picData_%1").arg(i));
        if (i < 2) {
            auto* title = new QLabel(i == 0 ? QStringLiteral("Bracket A") : QStringLiteral("Bracket B"), panel);
            title->setGeometry(8, 2, 200, 18);
            m_force[i] = SpringBox(panel, forceNames[i], QStringLiteral("Force in g"), 22);
            m_moment[i] = SpringBox(panel, momentNames[i], QStringLiteral("Moment in gmm"), 48);
        } else if (i == 2) {
            auto* title = new QLabel(QStringLiteral("Linear activation in mm"), panel);
            title->setGeometry(8, 2, 200, 18);
            m_linear[0] = SpringBox(panel, "txt_linear_activation_a", QStringLiteral("Bracket A"), 22);
            m_linear[1] = SpringBox(panel, "txt_linear_activation_b", QStringLiteral("Bracket B"), 48);
        }
        m_tabs->addTab(panel, QString::fromUtf8(titles[i]));
    }

    auto* list = new QWidget(this);
    list->setObjectName(QStringLiteral("picList"));
    list->setGeometry(8, 136, 560, 370);
    m_wires = new QTableWidget(list);
    m_wires->setObjectName(QStringLiteral("msfgFili"));
    m_wires->setGeometry(0, 0, 360, 300);
    auto* filter = new QLabel(QStringLiteral("Filter"), list);
    filter->setGeometry(370, 0, 60, 20);
    m_material = WireTable::MakeFilter(list, 370, 20);
    // The signal comes from clicks on the filter, not from code that checks a button, hence the
    // separate first fill at the end of the constructor.
    connect(m_material, &QButtonGroup::idClicked, this, [this] { FillFili(); });
    auto* distance = new QLabel(QStringLiteral("Interbrackets distance (mm)"), list);
    distance->setGeometry(0, 310, 200, 22);
    m_distance = new QLineEdit(list);
    m_distance->setObjectName(QStringLiteral("txtDistanzaBrackets"));
    m_distance->setGeometry(210, 310, 80, 22);

    m_report = new QTextEdit(this);
    m_report->setObjectName(QStringLiteral("rtbox"));
    m_report->setReadOnly(true);
    m_report->setGeometry(576, 8, 236, 498);

    auto* calculate = new QPushButton(QStringLiteral("&Calculate"), this);
    calculate->setObjectName(QStringLiteral("cmdAction_0"));
    // Enter in an input box starts the calculation. Close gives up auto-default below so that it
    // does not take over as the Enter button when it gets the focus.
    calculate->setDefault(true);
    calculate->setGeometry(600, 516, 100, 32);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdAction_1"));
    close->setAutoDefault(false);
    close->setGeometry(710, 516, 100, 32);
    connect(calculate, &QPushButton::clicked, this, [this] {
        if (CalcoloAttivazione())
            Report();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    FillFili();
    // Starting values for the first tab. The linear activation boxes stay empty until the user
    // types in them or a calculation on tab 1 or 2 fills them.
    m_distance->setText(QStringLiteral("20"));
    m_force[0]->setText(QStringLiteral("50"));
    m_moment[0]->setText(QStringLiteral("150"));
}

// Reloads the table for the checked material. With no button checked the id is -1, and value()
// then yields an empty default instead of failing. A failed load is reported and the dialog stays
// open.
void SpringCalculator::FillFili()
{
    QString error;
    if (!WireTable::Fill(m_wires, m_database, WireTable::Materials().value(m_material->checkedId()), QString(),
            QStringLiteral("Wire"), error))
        Zelk::Components::UserDialogs::Current().ShowWarning(this, kSpringTitle, error);
}

// Checks run from the common inputs to those of the current tab: distance, wire, stiffness, then
// forces or activations. Each refusal shows one message and returns before a result member has
// been touched.
bool SpringCalculator::CalcoloAttivazione()
{
    using Convention = WireActivation::Convention;
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    // Returns false so that a failed check can warn and leave in a single return statement.
    const auto refuse = [&](const QString& why) {
        dialogs.ShowWarning(this, kSpringTitle, why);
        return false;
    };
    double l = 0;
    // The distance is a divisor in the activation formulas further down, so 0 has to be stopped
    // here.
    if (!SpringNumber(m_distance->text(), l) || l <= 0.0)
        return refuse(QStringLiteral("The interbracket distance must be a number greater than 0 (it is \"%1\").")
                          .arg(m_distance->text()));
    // The current row is -1 while no cell of the table is current.
    const int row = m_wires->currentRow();
    if (row < 0)
        return refuse(QStringLiteral("Choose a wire."));
    const WireTable::Wire wire = WireTable::RowAt(*m_wires, row);
    const double w = wire.ws, y = wire.my;
    // Report divides My by this stiffness. The message quotes the table cells, so the user sees
    // the figures as listed.
    if (w <= 0.0)
        return refuse(QStringLiteral("The stiffness (Ws) of the wire %1 must be greater than 0 (it is %2).")
                          .arg(m_wires->item(row, 1)->text(), m_wires->item(row, 3)->text()));
    const int tab = m_tabs->currentIndex();
    WireActivation::Result result;
    if (tab == 0 || tab == 1) {
        double force = 0, moment = 0;
        if (!SpringNumber(m_force[tab]->text(), force) || !SpringNumber(m_moment[tab]->text(), moment))
            return refuse(QStringLiteral("Enter the force and the moment at bracket %1 as numbers.")
                              .arg(tab == 0 ? QLatin1Char('A') : QLatin1Char('B')));
        double ma = 0, mb = 0;
        // One bracket's force and moment are given and equilibrium over the distance yields the
        // moment at the other. The model works with the force at A, which is equal and opposite to
        // the one at B: 50 g typed for bracket B goes in as -50, and Report turns the sign round
        // again for B's lines.
        if (tab == 0) {
            ma = moment;
            mb = WireActivation::OtherMoment(force, ma, l, Convention::Spring);
        } else {
            force = -force; // the force at bracket A
            mb = moment;
            ma = WireActivation::OtherMoment(force, mb, l, Convention::Spring);
        }
        if (ma == 0.0 && mb == 0.0)
            return refuse(QStringLiteral("Both moments are 0: there is no activation to compute."));
        result = WireActivation::MomentsToAngles(ma, mb, w, l, Convention::Spring);
        if (!result.ok)
            return refuse(result.error);
        // The linear activation is the chord that the angle cuts from a circle whose radius is the
        // bracket distance. For 60 degrees and 20 mm this is 2 * sin(30) * 20 = 20 mm. The tab for
        // linear activations undoes exactly this step.
        m_la = 2.0 * std::sin(SpringRadians(result.thetaA) / 2.0) * l;
        m_lb = 2.0 * std::sin(SpringRadians(result.thetaB) / 2.0) * l;
        // The activations stand in tab 3's boxes, which gives these moments back.
        m_linear[0]->setText(QString::number(m_la, 'g', 12));
        // Twelve significant digits, against the two decimals of the report, keep the rounding
        // small when the boxes are calculated from again.
        m_linear[1]->setText(QString::number(m_lb, 'g', 12));
    } else if (tab == 2) {
        double act[2] = { 0, 0 };
        const char* sides[2] = { "A", "B" };
        for (int i = 0; i < 2; ++i) {
            if (!SpringNumber(m_linear[i]->text(), act[i]))
                return refuse(QStringLiteral("Enter the linear activation at bracket %1 as a number.")
                                  .arg(QLatin1String(sides[i])));
            // A chord cannot be longer than the circle's diameter, and beyond it the arcsine below
            // would get an argument over 1. With 20 mm between the brackets, 40 mm is still
            // accepted (40 / 2 / 20 = 1) and 41 mm is refused (1.025).
            if (std::fabs(act[i]) > 2.0 * l)
                return refuse(QStringLiteral("The linear activation at bracket %1 (%2 mm) is longer than twice the "
                                             "interbracket distance (%3 mm).")
                                  .arg(QLatin1String(sides[i]), m_linear[i]->text(), m_distance->text()));
        }
        const double la = act[0], lb = act[1];
        if (la == 0.0 && lb == 0.0)
            return refuse(QStringLiteral("Both linear activations are 0: there is no force system to compute."));
        // The chord formula solved for the angle: 20 mm over a distance of 20 mm gives 0.5, an
        // arcsine of 30 degrees, and so an angle of 60 degrees.
        const double thetaA = SpringDegrees(2.0 * Geometry::Arcsin(la / 2.0 / l));
        const double thetaB = SpringDegrees(2.0 * Geometry::Arcsin(lb / 2.0 / l));
        result = WireActivation::AnglesToMoments(thetaA, thetaB, w, l, Convention::Spring);
        if (!result.ok)
            return refuse(result.error);
        // The activations are kept as typed, not computed again from the angles.
        m_la = la;
        m_lb = lb;
    } else {
        // Tab 4 keeps the last results with the distance and wire now chosen.
        m_l = l;
        // Angles, activations, moments and force stay as they were, so Report compares the old
        // moments with the new wire's My. Before a first calculation they are the zeros set in the
        // header.
        m_w = w;
        m_y = y;
        m_wireName = wire.name;
        return true;
    }
    // From here on nothing can be refused, so the stored values belong to one and the same
    // calculation.
    m_l = l;
    m_w = w;
    m_y = y;
    m_wireName = wire.name;
    m_thetaA = result.thetaA;
    m_thetaB = result.thetaB;
    m_ma = result.ma;
    m_mb = result.mb;
    m_f = result.force;
    return true;
}

// Appends to the end of the report wherever the user has clicked in it. A style from 0 to 4 also
// becomes the box's current format, which a later call with a style outside that range takes over
// unchanged.
void SpringCalculator::PrintTxt(int style, const QString& text, bool lineBreak)
{
    QTextCursor cursor(m_report->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format = m_report->currentCharFormat();
    const struct {
        int size;
        bool bold, underline;
        QColor colour;
    } styles[5] = { { 10, false, false, Qt::black }, { 12, false, false, Qt::blue }, { 10, true, false, Qt::black },
        { 12, true, true, Qt::black }, { 10, true, false, Qt::red } };
    if (style >= 0 && style < 5) {
        format.setFontFamily(QStringLiteral("Arial"));
        format.setFontItalic(false);
        format.setFontPointSize(styles[style].size);
        format.setFontWeight(styles[style].bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(styles[style].underline);
        format.setForeground(styles[style].colour);
        m_report->setCurrentCharFormat(format);
    }
    cursor.insertText(text, format);
    if (lineBreak)
        cursor.insertBlock();
}

// Builds its format from nothing and does not make it current, so the larger bold symbol font does
// not leak into the text that follows. A sign without an arrow inserts no glyph, but the line
// break is still made.
void SpringCalculator::PrintSym(int sign, bool lineBreak)
{
    QTextCursor cursor(m_report->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("DejaVu Sans"));
    format.setFontPointSize(12);
    format.setFontWeight(QFont::Bold);
    format.setForeground(Qt::black);
    cursor.insertText(ReportWriter::Glyph(sign), format);
    if (lineBreak)
        cursor.insertBlock();
}

void SpringCalculator::Report()
{
    // Zero gets no arrow. This also holds for bracket B when the force is 0, since the negated
    // zero still compares equal to 0.
    const auto forceSign = [](double v) {
        return v == 0.0 ? ReportWriter::kNone : v > 0 ? ReportWriter::kActivationUp : ReportWriter::kActivationDown;
    };
    const auto momentSign = [](double v) {
        return v == 0.0 ? ReportWriter::kNone
            : v > 0     ? ReportWriter::kMomentAnticlockwise
                        : ReportWriter::kMomentClockwise;
    };
    m_report->clear();
    // The larger of the two moments by size decides, whatever its direction: 150 and -1150 against
    // a My of 1000 give the warning, while a moment of exactly 1000 does not.
    if (std::max(std::fabs(m_ma), std::fabs(m_mb)) > m_y)
        PrintTxt(4,
            QStringLiteral("Warning: the calculated force system will permanently deform the wire you have selected. "
                           "Try to select a wire with a larger springback or decrease the activation."),
            true);
    // One row for each bracket, printed by the same loop. The force is stored for A, so B's row
    // carries it with the opposite sign.
    const struct {
        const char* title;
        double linear, theta, moment, force;
    } sides[2] = { { "Bracket A", m_la, m_thetaA, m_ma, m_f }, { "Bracket B", m_lb, m_thetaB, m_mb, -m_f } };
    for (const auto& side : sides) {
        PrintTxt(2, QString::fromLatin1(side.title), true);
        PrintTxt(0, QStringLiteral("Linear activation ") + Fixed(side.linear, 2) + QStringLiteral("mm"), true);
        PrintTxt(0, QStringLiteral("Relative angle ") + Fixed(side.theta, 2) + QStringLiteral("\u00B0"), true);
        // No line break after the number, so the arrow lands on the same line and PrintSym ends
        // it.
        PrintTxt(0, QStringLiteral("Moment in ") + Fixed(side.moment, 2) + QStringLiteral("gmm"), false);
        PrintSym(momentSign(side.moment), true);
        PrintTxt(0, QStringLiteral("Force ") + Fixed(side.force, 2) + QStringLiteral("g"), false);
        PrintSym(forceSign(side.force), true);
    }
    PrintTxt(2, QStringLiteral("Wire"), true);
    PrintTxt(0, QStringLiteral("Wire: ") + WireName::Shown(m_wireName), true);
    PrintTxt(0, QStringLiteral("My ") + Fixed(m_y, 2) + QStringLiteral("gmm"), true);
    PrintTxt(0, QStringLiteral("Stiffness ") + Fixed(m_w, 2), true);
    // The calculation let no stiffness of 0 or less through, so the division holds.
    PrintTxt(0, QStringLiteral("Springback (MY/WS) ") + Fixed(m_y / m_w, 2), true);
    PrintTxt(2, QStringLiteral("Brachets"), true);
    PrintTxt(0, QStringLiteral("Distance ") + Fixed(m_l, 1) + QStringLiteral("mm"), true);
    // No angle at A, no ratio.
    PrintTxt(0, QStringLiteral("Angle ratio ") + (m_thetaA != 0.0 ? Fixed(m_thetaB / m_thetaA, 2) : QStringLiteral("-")),
        true);
}

} // namespace Qerdan
