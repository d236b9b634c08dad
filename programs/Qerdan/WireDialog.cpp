/*
 * Runs a modal dialog that creates or edits a wire between two brackets. Display builds it, fills
 * it from the given wire or with the values of a new one, and returns whether a wire was stored.
 * The user's edits live in the controls, and nothing reaches the project until Ok calls SalvaFilo,
 * which reads them back. If a side holds both a force and a moment, CalcoloAttivazione then works
 * out the other side, turns the moments into angles and bends the wire's ends.
 */
#include "programs/Qerdan/WireDialog.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/Qerdan/WireActivation.h"
#include "programs/Qerdan/WireTable.h"
#include "programs/older/FitFont.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/math/MathConstants.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace Qerdan {

namespace {

constexpr double kRadiansPerDegree = Zelk::Math::kPiTo5Places / 180.0; // the program's own pi

const QString kWireTitle = QStringLiteral("Wire property");

// Reads a box first in the user's number format, then with a decimal point. Under a German locale
// "1,5" is read by the first attempt, while "1234.56" fails there and is read by the second. Empty
// text is no number. value is overwritten even on failure, so it counts only when the result is
// true.
bool WireNumber(const QLineEdit* box, double& value)
{
    const QString text = box->text().trimmed();
    bool ok = false;
    value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

QLabel* WireLabel(QWidget* parent, const QString& text, int x, int y, int width = 110)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, 22);
    // A caption wider than its place takes a smaller size instead of being cut ("Linear activa").
    label->setFont(Older::FitFont(label->font(), text, width));
    return label;
}

QLineEdit* WireBox(QWidget* parent, const char* name, int x, int y, int width = 70)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, width, 22);
    return box;
}

// A colour is one number with red in its lowest byte, then green, then blue, so 0xFF0000 is blue.
// The number is kept in the "colour" property, which the colour chooser starts from and SalvaFilo
// reads back.
void WireSwatch(QPushButton* swatch, int colour)
{
    swatch->setProperty("colour", colour);
    const QColor shown(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(shown.name()));
}

} // namespace

// Builds the controls and connections but leaves the filling to Display. wire is null for a new
// wire. The controls have the dialog as parent, so Qt deletes them with it and the members are
// plain pointers.
WireDialog::WireDialog(Progetto& project, Elemento* wire, const QString& wireDatabase, QWidget* parent)
    : QDialog(parent)
    , m_project(project)
    , m_wire(wire)
    , m_database(wireDatabase)
{
    setObjectName(QStringLiteral("frmPopUpFilo"));
    setWindowTitle(kWireTitle);
    setFixedSize(760, 520);

    WireLabel(this, QStringLiteral("Name"), 10, 10, 60);
    m_name = WireBox(this, "txtNome", 80, 10, 200);
    // The reports are titled by this name; a bracket renamed later does not rename the wire.
    const QString ownName = QStringLiteral("The wire's own name: renaming its brackets later leaves it as it is.");
    m_name->setToolTip(ownName);
    auto* ownNameNote = new QLabel(ownName, this);
    ownNameNote->setObjectName(QStringLiteral("lblOwnName"));
    ownNameNote->setWordWrap(true);
    ownNameNote->setGeometry(460, 4, 290, 34);
    WireLabel(this, QStringLiteral("Color lines"), 300, 10, 80);
    m_colour = new QPushButton(this);
    m_colour->setObjectName(QStringLiteral("lblColoreLinea"));
    m_colour->setGeometry(390, 10, 60, 22);
    m_colour->setAutoDefault(false);
    m_colour->setCursor(CommonCode::ProgramCursor());
    connect(m_colour, &QPushButton::clicked, this,
        [this] { WireSwatch(m_colour, CommonCode::GetColore(this, m_colour->property("colour").toInt())); });

    const char* comboNames[2] = { "cboBrachet1", "cboBrachet2" };
    const char* comboLabels[2] = { "The wire join A", "to B" };
    for (int i = 0; i < 2; ++i) {
        WireLabel(this, QString::fromLatin1(comboLabels[i]), 10 + 250 * i, 44, 100);
        m_bracket[i] = new QComboBox(this);
        m_bracket[i]->setObjectName(QString::fromLatin1(comboNames[i]));
        m_bracket[i]->setGeometry(110 + 250 * i, 44, 130, 22);
        // activated follows a choice by the user, not setCurrentIndex, so Display has to call
        // EnableOk itself after filling the lists.
        connect(m_bracket[i], QOverload<int>::of(&QComboBox::activated), this, &WireDialog::EnableOk);
    }

    m_wires = new QTableWidget(this);
    m_wires->setObjectName(QStringLiteral("msfgFili"));
    m_wires->setGeometry(10, 80, 340, 200);
    WireLabel(this, QStringLiteral("Filter"), 360, 80, 60);
    m_material = WireTable::MakeFilter(this, 360, 100);
    connect(m_material, &QButtonGroup::idClicked, this, [this] { FillFili(); });

    m_arcs = new QTableWidget(this);
    m_arcs->setObjectName(QStringLiteral("msfgArchi"));
    m_arcs->setGeometry(540, 80, 210, 200);

    static const char* const forceNames[2] = { "txtForzaA", "txtForzaB" };
    static const char* const momentNames[2] = { "txtMomentoA", "txtMomentoB" };
    static const char* const linearNames[2] = { "txt_linear_activation_a", "txt_linear_activation_b" };
    for (int i = 0; i < 2; ++i) {
        const int x = 10 + 300 * i;
        auto* letter = WireLabel(this, i == 0 ? QStringLiteral("A") : QStringLiteral("B"), x, 300, 30);
        letter->setFont(QFont(QStringLiteral("Arial"), 20, QFont::Bold));
        // As tall as the big letter's line, from the top of the rows beside it.
        letter->setGeometry(x, 296, 30, QFontMetrics(letter->font()).height());
        WireLabel(this, QStringLiteral("Force in g"), x + 40, 296, 110);
        m_force[i] = WireBox(this, forceNames[i], x + 150, 296);
        m_forceGlyph[i] = WireLabel(this, QString(), x + 224, 296, 24);
        m_forceGlyph[i]->setObjectName(QStringLiteral("lblForceGlyph_%1").arg(i));
        WireLabel(this, QStringLiteral("Moment in gmm"), x + 40, 324, 110);
        m_moment[i] = WireBox(this, momentNames[i], x + 150, 324);
        m_momentGlyph[i] = WireLabel(this, QString(), x + 224, 324, 24);
        m_momentGlyph[i]->setObjectName(QStringLiteral("lblMomentGlyph_%1").arg(i));
        for (QLabel* glyph : { m_forceGlyph[i], m_momentGlyph[i] })
            glyph->setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
        WireLabel(this, QStringLiteral("Linear activation"), x + 40, 380, 110);
        m_linear[i] = WireBox(this, linearNames[i], x + 150, 380);
        m_angle[i] = WireLabel(this, QString(), x + 150, 404, 70);
        m_angle[i]->setObjectName(QStringLiteral("lblAngle_%1").arg(i));
    }
    WireLabel(this, QStringLiteral("or"), 280, 310, 20);
    WireLabel(this, QStringLiteral("and"), 280, 380, 30);
    // Only one kind of activation is kept: typing on one side empties the other and the linear
    // activations, typing a linear activation empties both sides.
    for (int i = 0; i < 2; ++i) {
        const int other = 1 - i;
        // textEdited is emitted for typing but not for setText or clear. The clearing below
        // therefore starts no further handler, and CalcoloAttivazione can write both sides without
        // one emptying the other. The typed side keeps its second box, as force and moment are
        // needed together.
        connect(m_force[i], &QLineEdit::textEdited, this, [this, i, other] {
            ShowDirection(m_force[i], m_forceGlyph[i], true);
            ClearSide(other);
            ClearLinearActivation();
        });
        connect(m_moment[i], &QLineEdit::textEdited, this, [this, i, other] {
            ShowDirection(m_moment[i], m_momentGlyph[i], false);
            ClearSide(other);
            ClearLinearActivation();
        });
        connect(m_linear[i], &QLineEdit::textEdited, this, [this] {
            ClearSide(0);
            ClearSide(1);
        });
    }

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("cmdAction_0"));
    m_ok->setGeometry(560, 470, 90, 30);
    m_ok->setDefault(true);
    m_ok->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdAction_1"));
    cancel->setGeometry(660, 470, 90, 30);
    cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // A wire from a bracket to itself has no length: its forces would be numbers without meaning.
        if (m_bracket[0]->currentData() == m_bracket[1]->currentData()) {
            Zelk::Components::UserDialogs::Current().ShowWarning(this, kWireTitle,
                QStringLiteral("A wire joins two different brackets: %1 is chosen for both A and B. Choose "
                               "another bracket for one of them.")
                    .arg(m_bracket[0]->currentText()));
            return;
        }
        // If SalvaFilo gives up early the dialog still closes, with m_saved left false.
        SalvaFilo();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// exec blocks until the dialog closes, so the project, wire and sketch must stay valid for the
// whole call. The result is m_saved rather than exec's code, because SalvaFilo can return without
// a stored wire after Ok was pressed.
bool WireDialog::Display(Progetto& project, Elemento* wire, const QString& wireDatabase, QWidget* parent,
    const EndSketch& sketch)
{
    WireDialog dialog(project, wire, wireDatabase, parent);
    dialog.m_sketch = sketch;
    const Oggetto& set = project.QerdanBracket();
    if (!wire) {
        dialog.m_name->setText(QStringLiteral("New Wire"));
        set.FillCboBrachet(dialog.m_bracket[0], nullptr);
        set.FillCboBrachet(dialog.m_bracket[1], nullptr);
        // A new wire goes from the first bracket to the next one.
        if (dialog.m_bracket[1]->count() > 1)
            dialog.m_bracket[1]->setCurrentIndex(1);
        WireSwatch(dialog.m_colour, 0xFF0000);
    } else {
        dialog.m_name->setText(wire->nome);
        set.FillCboBrachet(dialog.m_bracket[0], wire->bra1);
        set.FillCboBrachet(dialog.m_bracket[1], wire->bra2);
        WireSwatch(dialog.m_colour, wire->coloreLinea);
    }
    dialog.FillFili();
    dialog.FillArcType();
    dialog.EnableOk();
    dialog.exec();
    return dialog.m_saved;
}

// Runs at the start and on each click on the filter. The grid selects the edited wire's stored
// name if the material has it, else the first row, so a row picked before the click is not kept.
void WireDialog::FillFili()
{
    const QString material = WireTable::Materials().value(m_material->checkedId());
    QString error;
    if (!WireTable::Fill(m_wires, m_database, material, m_wire ? m_wire->filo.nome : QString(), QStringLiteral("Filo"),
            error))
        Zelk::Components::UserDialogs::Current().ShowWarning(this, kWireTitle, error);
    // Needed after a failure too: the grid is then empty, no row is current and Ok goes off.
    EnableOk();
}

// Each row keeps its number of points in the hidden first column, where SalvaFilo reads it. A wire
// has two points more than the nodes in the caption: "3 nodes" stands for 5 points.
void WireDialog::FillArcType()
{
    m_arcs->clear();
    m_arcs->setColumnCount(2);
    m_arcs->setRowCount(4);
    m_arcs->setHorizontalHeaderLabels({ QStringLiteral("Arc"), QStringLiteral("Icon") });
    m_arcs->setColumnHidden(0, true);
    m_arcs->setColumnWidth(1, 1000 / 15);
    m_arcs->verticalHeader()->hide();
    m_arcs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_arcs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_arcs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const struct {
        int points;
        const char* text;
        int height; // twips
    } rows[4] = { { 4, "2 nodes", 500 }, { 5, "3 nodes", 600 }, { 6, "4 nodes", 1700 }, { 7, "5 nodes", 600 } };
    for (int row = 0; row < 4; ++row) {
        m_arcs->setItem(row, 0, new QTableWidgetItem(QString::number(rows[row].points)));
        m_arcs->setItem(row, 1, new QTableWidgetItem(QString::fromLatin1(rows[row].text)));
        m_arcs->setRowHeight(row, rows[row].height / 15);
    }
    // MaxP() + 1 is the number of points. A wire with 6 points selects row 2, "4 nodes"; a count
    // outside 4 to 7 is held to the nearest row.
    const int points = m_wire ? m_wire->MaxP() + 1 : 4;
    m_arcs->selectRow(std::max(0, std::min(3, points - 4)));
}

// currentIndex and currentRow are -1 when nothing is chosen. SalvaFilo uses the current row
// without testing it again and relies on Ok being off in that case.
void WireDialog::EnableOk()
{
    // A material without wires leaves nothing to choose.
    m_ok->setEnabled(m_bracket[0]->currentIndex() >= 0 && m_bracket[1]->currentIndex() >= 0
        && m_wires->currentRow() >= 0);
}

void WireDialog::ClearSide(int side)
{
    m_force[side]->clear();
    m_moment[side]->clear();
    m_forceGlyph[side]->clear();
    m_momentGlyph[side]->clear();
}

void WireDialog::ClearLinearActivation()
{
    m_linear[0]->clear();
    m_linear[1]->clear();
}

// A positive force points up and a positive moment turns anticlockwise. Zero, or text that is no
// number, has no direction and clears the sign.
void WireDialog::ShowDirection(QLineEdit* box, QLabel* glyph, bool force)
{
    double value = 0.0;
    if (WireNumber(box, value) && value != 0.0) {
        const int sign = force ? (value > 0 ? ReportWriter::kActivationUp : ReportWriter::kActivationDown)
                               : (value > 0 ? ReportWriter::kMomentAnticlockwise : ReportWriter::kMomentClockwise);
        glyph->setText(ReportWriter::Glyph(sign));
    } else {
        glyph->clear();
    }
    EnableOk();
}

// The order matters: the brackets' slots are brought up to date, then the wire gets its ends and
// its filo, then SetNodi is called with the number of points, and the activation bends the ends
// last.
void WireDialog::SalvaFilo()
{
    Oggetto& set = m_project.QerdanBracket();
    const int row = m_wires->currentRow();
    const WireTable::Wire stored = WireTable::RowAt(*m_wires, row);
    Filo filo;
    filo.nome = stored.name;
    // The wire keeps whole numbers, and lround rounds halves away from zero: 16.5 becomes 17.
    filo.ws = static_cast<int32_t>(std::lround(stored.ws));
    filo.my = static_cast<int32_t>(std::lround(stored.my));
    const int points = m_arcs->item(std::max(0, m_arcs->currentRow()), 0)->text().toInt();
    // The list's item data is the bracket's number, and the set is searched by a key made from it:
    // 3 is looked up as "3_Key".
    const auto chosen = [&](int i) {
        return set.Item(QString::number(m_bracket[i]->currentData().toInt()) + QStringLiteral("_Key"));
    };
    Elemento* bra1 = chosen(0);
    Elemento* bra2 = chosen(1);
    // The slots of the brackets as they are now, whatever was drawn last.
    for (Elemento* bracket : { bra1, bra2 })
        if (bracket)
            bracket->AggiornaFessura(m_project.scalaImmagine);
    Elemento* wire = m_wire;
    if (!wire) {
        wire = set.Add(Elemento::kWire);
        if (!wire)
            return;
        wire->nome = m_bracket[0]->currentText() + QLatin1Char('-') + m_bracket[1]->currentText();
        wire->bra1 = bra1;
        wire->bra2 = bra2;
        wire->filo = filo;
        wire->SetNodi(points);
    } else {
        wire->nome = m_name->text();
        // For an existing wire SetNodi is called here only when an end or the number of points
        // changed, so a new name, colour or table wire alone does not disturb nodes the user has
        // moved.
        bool changed = wire->MaxP() + 1 != points;
        if (wire->bra1 != bra1) {
            wire->bra1 = bra1;
            changed = true;
        }
        if (wire->bra2 != bra2) {
            wire->bra2 = bra2;
            changed = true;
        }
        wire->filo = filo;
        if (changed)
            wire->SetNodi(points);
    }
    wire->coloreLinea = m_colour->property("colour").toInt();
    double f = 0, m = 0;
    // A side counts only when both its numbers can be read; if both sides are complete, A is
    // taken.
    const bool sideA = WireNumber(m_force[0], f) && WireNumber(m_moment[0], m);
    const bool sideB = WireNumber(m_force[1], f) && WireNumber(m_moment[1], m);
    if (sideA || sideB) {
        // SetNodi is called once more so that the bend starts from newly set nodes even when
        // nothing else changed. The colour is put back afterwards, so the chosen one holds
        // whatever SetNodi does to it.
        const int32_t colour = wire->coloreLinea;
        wire->SetNodi(points);
        wire->coloreLinea = colour;
        CalcoloAttivazione(*wire, sideA ? 0 : 1);
    }
    // Also reached when the activation failed: its message has been shown, and the wire itself is
    // stored.
    m_saved = true;
}

// Solves the activation from one side, 0 for A and 1 for B. That side must hold a readable force
// and moment, which SalvaFilo has checked, because the results of WireNumber are not tested here.
// The wire's brackets and filo must be set before the call.
bool WireDialog::CalcoloAttivazione(Elemento& wire, int side)
{
    using Convention = WireActivation::Convention;
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    const double distance = wire.GetDistanzaInterbrackets(m_project.scalaImmagine);
    double force = 0, moment = 0;
    WireNumber(m_force[side], force);
    WireNumber(m_moment[side], moment);
    double ma = 0, mb = 0;
    if (side == 0) {
        ma = moment;
        mb = WireActivation::OtherMoment(force, ma, distance, Convention::Wire);
    } else {
        // From here on force is the one at A, and B has its opposite. With 100 typed at B, force
        // becomes -100, so box A is given -100 and box B gets 100 back.
        force = -force; // the force at bracket A
        mb = moment;
        ma = WireActivation::OtherMoment(force, mb, distance, Convention::Wire);
    }
    const WireActivation::Result angles
        = WireActivation::MomentsToAngles(ma, mb, wire.filo.ws, distance, Convention::Wire);
    if (!angles.ok) {
        dialogs.ShowWarning(this, kWireTitle, angles.error + QStringLiteral(" The wire is left straight."));
        return false;
    }
    const QLocale c = QLocale::c();
    m_force[0]->setText(QString::number(static_cast<float>(force)));
    m_moment[0]->setText(QString::number(static_cast<float>(ma)));
    m_force[1]->setText(QString::number(static_cast<float>(-force)));
    m_moment[1]->setText(QString::number(static_cast<float>(mb)));
    const double theta[2] = { angles.thetaA, angles.thetaB };
    for (int i = 0; i < 2; ++i) {
        // The angles come in degrees and are converted for sin and for the bending below: 30
        // degrees over a distance of 8 give a linear activation of about 4.
        m_linear[i]->setText(QString::number(std::sin(theta[i] * kRadiansPerDegree) * distance));
        m_angle[i]->setText(c.toString(theta[i], 'f', 1) + QStringLiteral("\u00B0"));
    }
    QString error;
    if (!wire.PiegaTerminazioniFilo(angles.thetaA * kRadiansPerDegree, angles.thetaB * kRadiansPerDegree,
            m_project.scalaImmagine, error, m_sketch)) {
        dialogs.ShowWarning(this, kWireTitle, error);
        return false;
    }
    return true;
}

} // namespace Qerdan
