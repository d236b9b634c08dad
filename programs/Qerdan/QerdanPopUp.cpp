/*
 * Shows one modal dialog whose stacked pages edit the scales, the project, a unit, the image size,
 * a calculation, a bracket, the borders or a moment. A static entry function builds the whole
 * dialog on the stack, fills the fields of its page, calls Initialize_Form and runs exec. Edits
 * lead to EnabledOk, which decides whether Ok can be pressed. The Ok handlers then write to the
 * project, unit or element, or call the host's callbacks, while DefinisciScale stores its scales
 * itself after exec. The unit page also writes and redraws while the user types.
 */
#include "programs/Qerdan/QerdanPopUp.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/Elemento.h"
#include "programs/Qerdan/Progetto.h"
#include "zelk/math/MathConstants.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace Qerdan {

namespace {

// Multiplying by this turns radians into degrees and dividing turns degrees into radians. The
// bracket page does both, because it shows degrees but stores radians.
constexpr double kDegreesPerRadian = Zelk::Math::kRadiansToDegreesTo13Places;

// The pages' Ok and Cancel buttons by the window's button numbers.
constexpr int kOkButton[QerdanPopUp::kPageCount] = { 0, 2, 5, 8, 10, 12, 13, 15 };
// Both tables are indexed by page, so index 2 gives Ok the name cmdAction_5 and Cancel
// cmdAction_4. Together they use each number from 0 to 15 once, which keeps the object names
// unique.
constexpr int kCancelButton[QerdanPopUp::kPageCount] = { 1, 3, 4, 7, 11, 9, 14, 6 };

// Reads with the C locale, so the decimal sign is a point whatever the user's regional settings
// are. Surrounding blanks are ignored; empty text, other text and infinite or NaN values give
// false.
bool Number(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

// Ignores whether the text could be read, so an empty box counts as 0. Callers that must tell 0
// from bad text use Number or CheckNumericValue instead.
double Value(const QLineEdit* box)
{
    double value = 0.0;
    Number(box->text(), value);
    return value;
}

QString Rounded(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    double rounded = std::round(value * factor) / factor;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0"
    QString text = QString::number(rounded, 'f', decimals);
    // Zeros are stripped only after a decimal point. With no decimals asked for, "100" has no
    // point and must keep its zeros.
    if (text.contains(QLatin1Char('.')))
        text.remove(QRegExp(QStringLiteral("\\.?0+$")));
    return text;
}

// Rounds to a whole number and then clamps to the 16-bit range before the cast, because casting an
// out-of-range double is undefined. A box with 12.5 gives 13 and one with 70000 gives 32767.
int16_t Short(const QLineEdit* box)
{
    const double value = std::round(Value(box));
    return static_cast<int16_t>(std::max<double>(std::numeric_limits<int16_t>::min(),
        std::min<double>(std::numeric_limits<int16_t>::max(), value)));
}

// The page becomes the parent and so owns the box. The object name lets the widget be found by
// name, and a maxLength of 0 keeps Qt's default limit.
QLineEdit* Box(QWidget* page, const char* name, int maxLength = 0)
{
    auto* box = new QLineEdit(page);
    box->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

// The swatch itself holds the colour: the number is kept as a dynamic property, which Colour reads
// back, and the style sheet only shows it.
void ShowColour(QPushButton* swatch, int colour)
{
    swatch->setProperty("colour", colour);
    // Red is in the lowest byte, then green, then blue, the reverse of Qt's own packed order. So
    // 255 is shown as #ff0000 and 16711680 as #0000ff.
    const QColor shown(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(shown.name()));
}

QPushButton* Swatch(QWidget* page, const char* name)
{
    auto* swatch = new QPushButton(page);
    swatch->setObjectName(QString::fromLatin1(name));
    swatch->setFixedSize(60, 22);
    // Without this a focused swatch would become the dialog's default button, and Enter would open
    // the colour choice instead of pressing Ok.
    swatch->setAutoDefault(false);
    return swatch;
}

int Colour(const QPushButton* swatch)
{
    // A swatch that ShowColour has not yet touched has no such property and gives 0, which is
    // black.
    return swatch->property("colour").toInt();
}

} // namespace

// Compares the number in the text with value, the text being the left side: "5", ">", 4 is true.
// Text that is not a number fails with every operator, and so does an operator not listed here, so
// callers can use one call to check both form and range.
bool QerdanPopUp::CheckNumericValue(const QString& text, const QString& op, double value)
{
    double number = 0.0;
    if (!Number(text, number))
        return false;
    if (op == QLatin1String("="))
        return number == value;
    if (op == QLatin1String(">"))
        return number > value;
    if (op == QLatin1String(">="))
        return number >= value;
    if (op == QLatin1String("<"))
        return number < value;
    if (op == QLatin1String("<="))
        return number <= value;
    return false;
}

// Builds all the pages even though one run shows a single page, because EnabledOk reads the fields
// of every page and would meet unset pointers if one were left out.
QerdanPopUp::QerdanPopUp(Progetto& project, const PopUpHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_project(project)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmPopUp"));
    setModal(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    m_pages = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    // The stack numbers its pages in the order they are added, and Initialize_Form uses the page
    // constant directly as that number. This order must therefore match the constants, which also
    // index the button arrays.
    m_pages->addWidget(MakeScales());
    m_pages->addWidget(MakeProject());
    m_pages->addWidget(MakeUnit());
    m_pages->addWidget(MakeImageSize());
    m_pages->addWidget(MakeCalculation());
    m_pages->addWidget(MakeBracket());
    m_pages->addWidget(MakeBorders());
    m_pages->addWidget(MakeMoment());
}

int QerdanPopUp::CurrentPage() const
{
    return m_pages->currentIndex();
}

// Called by each Make function once its fields are laid out, so the buttons end up at the bottom.
// It must run before the page connects its Ok handler, since m_ok[index] is only created here.
void QerdanPopUp::AddButtons(QWidget* page, int index)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    m_ok[index] = new QPushButton(QStringLiteral("Ok"), page);
    m_ok[index]->setObjectName(QStringLiteral("cmdAction_%1").arg(kOkButton[index]));
    m_cancel[index] = new QPushButton(QStringLiteral("Cancel"), page);
    m_cancel[index]->setObjectName(QStringLiteral("cmdAction_%1").arg(kCancelButton[index]));
    row->addWidget(m_ok[index]);
    row->addWidget(m_cancel[index]);
    // The cast holds because each page sets a QVBoxLayout as its layout before calling this. A
    // page with another kind of layout would break it.
    static_cast<QBoxLayout*>(page->layout())->addLayout(row);
    // Ok is left unconnected here, as each page saves something different. The moment page later
    // replaces this Cancel connection with its own.
    connect(m_cancel[index], &QPushButton::clicked, this, &QDialog::reject);
}

// Entry functions call this after filling the fields and just before exec, so that the size and
// the state of Ok reflect the loaded values.
void QerdanPopUp::Initialize_Form(int page, const QString& title)
{
    setWindowTitle(title);
    m_pages->setCurrentIndex(page);
    QWidget* panel = m_pages->widget(page);
    panel->setObjectName(QStringLiteral("picContenitore_%1").arg(page));
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Button);
    // A stacked widget takes its size from its largest page. Ignoring the hidden pages' hints
    // keeps them from stretching the dialog, and the shown page is set back to Preferred.
    for (int i = 0; i < kPageCount; ++i)
        if (QWidget* other = m_pages->widget(i); i != page)
            other->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The window is exactly as large as the shown page asks for, but at least 300 pixels wide. It
    // has to be sized before it is centred below, because the move uses its own rectangle.
    setFixedSize(panel->sizeHint().expandedTo(QSize(300, 0)));
    m_ok[page]->setDefault(true);
    // Finds the first line edit created on the page, so the order of the Box calls in the Make
    // functions decides where the cursor starts.
    if (QLineEdit* first = panel->findChild<QLineEdit*>())
        first->setFocus();
    EnabledOk();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Works out the Ok state of every page at each change, not just of the visible one. This is cheap
// and saves the fields from having to know their page. ModificaVista relies on the result as its
// test for valid input.
void QerdanPopUp::EnabledOk()
{
    // While NomeOggetto loads its fields, a half-filled page would be judged. Initialize_Form runs
    // the check again once the flag is down.
    if (m_filling)
        return;
    const auto nonNegative = [](const QLineEdit* box) { return CheckNumericValue(box->text(), QStringLiteral(">="), 0); };
    const auto positive = [](const QLineEdit* box) { return CheckNumericValue(box->text(), QStringLiteral(">"), 0); };
    const auto number = [](const QLineEdit* box) {
        double value = 0.0;
        return Number(box->text(), value);
    };
    m_ok[kScales]->setEnabled(positive(m_segment) && positive(m_force));
    m_ok[kProject]->setEnabled(!m_projectName->text().isEmpty() && positive(m_measureScale));
    // Translations and rotation may be any number, also negative, while force and root length may
    // be 0 but not less.
    m_ok[kUnit]->setEnabled(!m_unitName->text().isEmpty() && number(m_traslaX) && number(m_traslaY)
        && number(m_rotation) && nonNegative(m_unitForce) && nonNegative(m_root));
    // An image needs at least 100 pixels each way and a scale of at least 4 pixels for a
    // millimetre.
    m_ok[kImageSize]->setEnabled(CheckNumericValue(m_width->text(), QStringLiteral(">="), 100)
        && CheckNumericValue(m_height->text(), QStringLiteral(">="), 100)
        && CheckNumericValue(m_pixelsPerMm->text(), QStringLiteral(">="), 4));
    m_ok[kCalculation]->setEnabled(!m_calcName->text().isEmpty());
    // Both limits are excluded, so 359.9 and -359.9 pass while 360 and -360 keep Ok disabled.
    m_ok[kBracket]->setEnabled(!m_bracketName->text().isEmpty()
        && CheckNumericValue(m_bracketRotation->text(), QStringLiteral(">"), -360)
        && CheckNumericValue(m_bracketRotation->text(), QStringLiteral("<"), 360));
    bool borders = true;
    for (const QLineEdit* box : m_border)
        borders = borders && nonNegative(box);
    m_ok[kBorders]->setEnabled(borders);
    // The moment page asks for nothing; a value that cannot be read is stored as 0 through Value.
    m_ok[kMoment]->setEnabled(true);
}

// ---- scales

QWidget* QerdanPopUp::MakeScales()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    m_segment = Box(page, "txtSegmento");
    m_force = Box(page, "txtForza");
    auto* segmentRow = new QHBoxLayout;
    segmentRow->addWidget(m_segment);
    segmentRow->addWidget(new QLabel(QStringLiteral("mm"), page));
    auto* forceRow = new QHBoxLayout;
    forceRow->addWidget(m_force);
    forceRow->addWidget(new QLabel(QStringLiteral("g"), page));
    form->addRow(QStringLiteral("Enter the segment measurement"), segmentRow);
    form->addRow(QStringLiteral("Enter the intensity of the force"), forceRow);
    layout->addLayout(form);
    AddButtons(page, kScales);
    for (QLineEdit* box : { m_segment, m_force })
        connect(box, &QLineEdit::textChanged, this, &QerdanPopUp::EnabledOk);
    // Ok only closes the dialog here. DefinisciScale reads the boxes after exec returns, since the
    // two numbers belong to its caller and not to the project.
    connect(m_ok[kScales], &QPushButton::clicked, this, &QDialog::accept);
    return page;
}

// segment and force are both input and output, and they change only when Ok was pressed. EnabledOk
// lets Ok through only with two numbers above 0.
void QerdanPopUp::DefinisciScale(Progetto& project, float& segment, float& force, QWidget* parent)
{
    QerdanPopUp dialog(project, PopUpHost(), parent);
    dialog.m_segment->setText(QString::number(segment));
    dialog.m_force->setText(QString::number(force));
    dialog.Initialize_Form(kScales, QStringLiteral("Define Scale"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    segment = static_cast<float>(Value(dialog.m_segment));
    const float newForce = static_cast<float>(Value(dialog.m_force));
    // The project needs the old and the new force together, so this call must come before force is
    // overwritten.
    project.AggiornaScala(force, newForce);
    force = newForce;
}

// ---- project properties

QWidget* QerdanPopUp::MakeProject()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    // The length limit also cuts text set from code, so a longer stored name is shown shortened.
    m_projectName = Box(page, "txtNomeProgetto", Progetto::kNameLength);
    m_created = Box(page, "txtDataCreazione");
    // The two dates are for information only: they are read-only and the Ok handler does not write
    // them back.
    m_created->setReadOnly(true);
    m_modified = Box(page, "txtDataModifica");
    m_modified->setReadOnly(true);
    m_notes = new QPlainTextEdit(page);
    m_notes->setObjectName(QStringLiteral("txtNote"));
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next field instead of putting a tab character into the notes.
    m_notes->setTabChangesFocus(true);
    m_measureScale = Box(page, "txtScalaImmagine");
    m_vectorScale = new QLabel(page);
    m_vectorScale->setObjectName(QStringLiteral("lblScalaVettori"));
    form->addRow(QStringLiteral("Project name"), m_projectName);
    form->addRow(QStringLiteral("Creation date"), m_created);
    form->addRow(QStringLiteral("Last modified"), m_modified);
    form->addRow(QStringLiteral("Project notes"), m_notes);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(m_measureScale);
    scaleRow->addWidget(new QLabel(QStringLiteral("pixels for mm"), page));
    form->addRow(QStringLiteral("Measurements scale"), scaleRow);
    form->addRow(QStringLiteral("Vector scale"), m_vectorScale);
    layout->addLayout(form);
    auto* config = new QPushButton(QStringLiteral("Program config"), page);
    config->setObjectName(QStringLiteral("cmdConfig"));
    config->setAutoDefault(false);
    connect(config, &QPushButton::clicked, this, [this] {
        // The host's callbacks are optional, so each is tested before it is called.
        if (m_host.programConfig)
            m_host.programConfig();
    });
    layout->addWidget(config, 0, Qt::AlignLeft);
    AddButtons(page, kProject);
    for (QLineEdit* box : { m_projectName, m_measureScale })
        connect(box, &QLineEdit::textChanged, this, &QerdanPopUp::EnabledOk);
    // Changes reach the project here and nowhere else on this page, so Cancel leaves name, notes
    // and scale as they were.
    connect(m_ok[kProject], &QPushButton::clicked, this, [this] {
        m_project.nome = m_projectName->text().left(Progetto::kNameLength);
        m_project.note = m_notes->toPlainText();
        m_project.scalaImmagine = static_cast<float>(Value(m_measureScale));
        accept();
    });
    return page;
}

// Returns 0 after Ok and Cancel alike, so the result does not tell a caller whether anything
// changed.
int QerdanPopUp::ProprietaProgetto(Progetto& project, const PopUpHost& host, QWidget* parent)
{
    QerdanPopUp dialog(project, host, parent);
    dialog.m_projectName->setText(project.nome);
    const QLocale locale;
    dialog.m_created->setText(locale.toString(project.dataCreazione, QLocale::ShortFormat));
    dialog.m_modified->setText(locale.toString(project.dataUltimaModifica, QLocale::ShortFormat));
    dialog.m_notes->setPlainText(project.note);
    dialog.m_measureScale->setText(Rounded(project.scalaImmagine, 1));
    // Pixels per millimetre divided by pixels per gram gives grams per millimetre: 10 over 0.5
    // shows "20 gr for mm". A vector scale of 0 means none has been set, and it gets the message
    // because it cannot be divided by.
    dialog.m_vectorScale->setText(project.vettoriScala == 0.f
            ? QStringLiteral("Please set force intensity scale!")
            : Rounded(project.scalaImmagine / project.vettoriScala, 1) + QStringLiteral(" gr for mm"));
    dialog.Initialize_Form(kProject, QStringLiteral("Project Properties"));
    dialog.exec();
    return 0;
}

// ---- unit properties

QWidget* QerdanPopUp::MakeUnit()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    m_unitName = Box(page, "txtNomeOggetto", kNameLength);
    m_root = Box(page, "txtLunghezzaRadice");
    m_passive = new QCheckBox(QStringLiteral("Passive object"), page);
    m_passive->setObjectName(QStringLiteral("chkPassivo"));
    m_unitColour = Swatch(page, "picColore");
    m_unitForce = Box(page, "txtForzaOggetto");
    m_traslaX = Box(page, "txtTraslaX");
    m_traslaY = Box(page, "txtTraslaY");
    m_rotation = Box(page, "txtRuota");
    form->addRow(QStringLiteral("Unit name"), m_unitName);
    form->addRow(QStringLiteral("Root lenght"), m_root);
    form->addRow(QString(), m_passive);
    form->addRow(QStringLiteral("Object color"), m_unitColour);
    form->addRow(QStringLiteral("Force"), m_unitForce);
    form->addRow(QStringLiteral("X translation"), m_traslaX);
    form->addRow(QStringLiteral("Y translation"), m_traslaY);
    form->addRow(QStringLiteral("Clock wise rotation"), m_rotation);
    layout->addLayout(form);

    // The step buttons: small and large arrows for the translation, the two turns and Reset.
    struct StepButton {
        // The number handed to Step and put in the object name. 100 is Reset, which gets its
        // natural width and two grid columns while the others are 30 pixels wide.
        int index;
        const char* caption;
        int row, column;
        bool bold;
    };
    const StepButton steps[] = { { 4, "\u25B2", 0, 2, false }, { 0, "\u25B4", 1, 2, false }, { 5, "\u25C0", 2, 0, false },
        { 2, "\u25C2", 2, 1, false }, { 3, "\u25B8", 2, 3, false }, { 6, "\u25B6", 2, 4, false },
        { 1, "\u25BE", 3, 2, false }, { 7, "\u25BC", 4, 2, false }, { 8, "P", 0, 6, false }, { 9, "Q", 0, 7, false },
        { 10, "P", 1, 6, true }, { 11, "Q", 1, 7, true }, { 100, "Reset", 4, 6, false } };
    auto* grid = new QGridLayout;
    for (const StepButton& step : steps) {
        auto* button = new QPushButton(QString::fromUtf8(step.caption), page);
        button->setObjectName(QStringLiteral("cmdSposta_%1").arg(step.index));
        button->setAutoDefault(false);
        QFont face = button->font();
        face.setBold(step.bold);
        // The dialog's font is bold and would spread to the buttons, so the weight is set on each
        // one. Coming after setBold, it makes the large turn buttons Black and the rest Normal.
        face.setWeight(step.bold ? QFont::Black : QFont::Normal);
        button->setFont(face);
        if (step.index != 100)
            button->setFixedWidth(30);
        grid->addWidget(button, step.row, step.column, 1, step.index == 100 ? 2 : 1);
        // The number is captured by value, because the table and the loop variable are gone by the
        // time a button is clicked.
        connect(button, &QPushButton::clicked, this, [this, index = step.index] { Step(index); });
    }
    layout->addLayout(grid);
    AddButtons(page, kUnit);

    // The name does not affect the picture, so it only needs the Ok check. The numeric boxes go to
    // ModificaVista, which runs that check itself and then redraws.
    connect(m_unitName, &QLineEdit::textChanged, this, &QerdanPopUp::EnabledOk);
    for (QLineEdit* box : { m_root, m_unitForce, m_traslaX, m_traslaY, m_rotation })
        connect(box, &QLineEdit::textChanged, this, &QerdanPopUp::ModificaVista);
    // A new colour only changes the swatch. Like the passive tick, it reaches the unit with the
    // next valid numeric edit or with Ok.
    connect(m_unitColour, &QPushButton::clicked, this, [this] { PickColour(m_unitColour); });
    connect(m_ok[kUnit], &QPushButton::clicked, this, [this] {
        Oggetto_Save();
        accept();
    });
    return page;
}

// Changes only the text of a box. The textChanged signal then takes the new value through
// ModificaVista into the unit and the picture, just as typing does.
void QerdanPopUp::Step(int button)
{
    QLineEdit* box = nullptr;
    double change = 0.0;
    switch (button) {
    // Translations are in millimetres, with steps of 0.1 or 1. Y grows downwards, so the up arrows
    // subtract.
    case 0: box = m_traslaY, change = -0.1; break;
    case 1: box = m_traslaY, change = 0.1; break;
    case 2: box = m_traslaX, change = -0.1; break;
    case 3: box = m_traslaX, change = 0.1; break;
    case 4: box = m_traslaY, change = -1.0; break;
    case 5: box = m_traslaX, change = -1.0; break;
    case 6: box = m_traslaX, change = 1.0; break;
    case 7: box = m_traslaY, change = 1.0; break;
    // The rotation steps are 0.01 for the light buttons and 0.05 for the heavy ones, with P adding
    // and Q subtracting.
    case 8: box = m_rotation, change = 0.01; break;
    case 9: box = m_rotation, change = -0.01; break;
    case 10: box = m_rotation, change = 0.05; break;
    case 11: box = m_rotation, change = -0.05; break;
    default:
        // Reached by Reset with its number 100. Each box whose text really changes sends its own
        // signal, so the picture may be redrawn up to three times.
        for (QLineEdit* reset : { m_traslaX, m_traslaY, m_rotation })
            reset->setText(QStringLiteral("0"));
        return;
    }
    double value = 0.0;
    Number(box->text(), value); // a box that holds no number steps from 0
    // Rounding to two decimals keeps binary remainders out of the box: 0.2 plus 0.1 shows 0.3 and
    // not 0.30000000000000004. It also fits the smallest step, 0.01.
    box->setText(Rounded(value + change, 2));
}

// Live preview of the unit page: each valid edit is written to the unit and drawn while the dialog
// is still open.
void QerdanPopUp::ModificaVista()
{
    // Must come first, because the next test reads the Ok button as the verdict on the text just
    // typed. With half-typed input such as "-" the unit keeps its last valid values.
    EnabledOk();
    if (m_filling || !m_object || !m_ok[kUnit]->isEnabled())
        return;
    Oggetto_Save();
    // At once, not held back like the working windows' repaints: the last step must be shown.
    if (m_host.picture)
        m_project.AnalizzaNow(*m_host.picture, m_host.context, true, m_host.passiveUnit && m_host.passiveUnit());
}

// Copies the whole unit page into the unit, both for the live preview and for Ok. Both callers get
// here only with Ok enabled, so the numbers have already been checked.
void QerdanPopUp::Oggetto_Save()
{
    if (!m_object)
        return;
    m_object->nome = m_unitName->text();
    m_object->lunghezzaRadice = static_cast<float>(Value(m_root));
    m_object->passivo = m_passive->isChecked();
    m_object->coloreLinea = Colour(m_unitColour);
    // The box holds millimetres and the unit holds pixels: 2.5 mm at 10 pixels per millimetre is
    // stored as 25. NomeOggetto divides by the same scale when it loads the box.
    m_object->traslaX = static_cast<float>(Value(m_traslaX) * m_project.scalaImmagine);
    m_object->traslaY = static_cast<float>(Value(m_traslaY) * m_project.scalaImmagine);
    m_object->ruota = static_cast<float>(Value(m_rotation));
    m_object->forza = static_cast<float>(Value(m_unitForce));
}

void QerdanPopUp::PickColour(QPushButton* swatch)
{
    // The current colour goes in as the starting value and the answer goes back to the swatch, not
    // straight to the unit or bracket.
    ShowColour(swatch, CommonCode::GetColore(this, Colour(swatch)));
}

void QerdanPopUp::NomeOggetto(Progetto& project, Oggetto& unit, const PopUpHost& host, QWidget* parent)
{
    QerdanPopUp dialog(project, host, parent);
    // Each setText below sends textChanged. The flag keeps those signals from checking or saving a
    // page that still has empty boxes.
    dialog.m_filling = true;
    dialog.m_unitName->setText(unit.nome);
    dialog.m_root->setText(QString::number(unit.lunghezzaRadice));
    dialog.m_passive->setChecked(unit.passivo);
    ShowColour(dialog.m_unitColour, unit.coloreLinea);
    dialog.m_unitForce->setText(QString::number(unit.forza));
    const double scale = project.scalaImmagine;
    // With no scale yet, millimetres cannot be worked out, so 0 is shown instead of dividing by
    // zero.
    dialog.m_traslaX->setText(scale == 0.0 ? QStringLiteral("0") : Rounded(unit.traslaX / scale, 2));
    dialog.m_traslaY->setText(scale == 0.0 ? QStringLiteral("0") : Rounded(unit.traslaY / scale, 2));
    dialog.m_rotation->setText(QString::number(unit.ruota));
    // The flag has to be down before Initialize_Form, whose EnabledOk call would otherwise return
    // without setting the Ok button.
    dialog.m_filling = false;
    // Set only after the fields are filled, since Oggetto_Save writes to whatever unit this points
    // at. The unit must outlive the dialog, which holds it by pointer.
    dialog.m_object = &unit;
    dialog.Initialize_Form(kUnit, QStringLiteral("Object Name"));
    dialog.exec();
}

// ---- image size

QWidget* QerdanPopUp::MakeImageSize()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    m_width = Box(page, "txtLarghezza");
    m_height = Box(page, "txtAltezza");
    m_pixelsPerMm = Box(page, "txtPixelPerMm");
    m_widthMm = new QLabel(page);
    m_widthMm->setObjectName(QStringLiteral("lblLarghezzaMm"));
    m_heightMm = new QLabel(page);
    m_heightMm->setObjectName(QStringLiteral("lblAltezzaMm"));
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(m_width);
    widthRow->addWidget(m_widthMm);
    auto* heightRow = new QHBoxLayout;
    heightRow->addWidget(m_height);
    heightRow->addWidget(m_heightMm);
    form->addRow(QStringLiteral("Width max 1600 px"), widthRow);
    form->addRow(QStringLiteral("Height max 1600 px"), heightRow);
    form->addRow(QStringLiteral("Pixels for 1 mm"), m_pixelsPerMm);
    layout->addLayout(form);
    AddButtons(page, kImageSize);
    for (QLineEdit* box : { m_width, m_height, m_pixelsPerMm }) {
        connect(box, &QLineEdit::textChanged, this, &QerdanPopUp::EnabledOk);
        connect(box, &QLineEdit::textChanged, this, &QerdanPopUp::ImageSizeLabels);
    }
    connect(m_ok[kImageSize], &QPushButton::clicked, this, [this] {
        // The scale is stored before the host makes the new image, so the callback already finds
        // the new value in the project.
        m_project.scalaImmagine = static_cast<float>(Value(m_pixelsPerMm));
        if (m_host.newImage)
            m_host.newImage(static_cast<int>(std::lround(Value(m_width))), static_cast<int>(std::lround(Value(m_height))));
        accept();
    });
    return page;
}

// Shows the typed pixel sizes in millimetres: 800 pixels at 10 pixels for a millimetre gives "80
// mm".
void QerdanPopUp::ImageSizeLabels()
{
    double perMm = 0.0;
    if (!Number(m_pixelsPerMm->text(), perMm) || perMm == 0.0)
        return; // the labels keep their last size
    const auto show = [perMm](const QLineEdit* box, QLabel* label) {
        double pixels = 0.0;
        // Each label is updated on its own, so bad text in one box does not hold up the other.
        if (Number(box->text(), pixels))
            label->setText(Rounded(pixels / perMm, 1) + QStringLiteral(" mm"));
    };
    show(m_width, m_widthMm);
    show(m_height, m_heightMm);
}

int QerdanPopUp::Display_SetImage(Progetto& project, const PopUpHost& host, QWidget* parent)
{
    QerdanPopUp dialog(project, host, parent);
    dialog.m_width->setText(QString::number(project.picture.width()));
    dialog.m_height->setText(QString::number(project.picture.height()));
    // Filled last on purpose: until this box holds a number ImageSizeLabels returns early, and
    // this change then works out both labels at once.
    dialog.m_pixelsPerMm->setText(QString::number(project.scalaImmagine));
    dialog.Initialize_Form(kImageSize, QStringLiteral("Image definition"));
    dialog.exec();
    return 0;
}

// ---- new calculation

QWidget* QerdanPopUp::MakeCalculation()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    m_calcType = new QComboBox(page);
    m_calcType->setObjectName(QStringLiteral("cboTipoCalcolo"));
    m_calcUnit = new QComboBox(page);
    m_calcUnit->setObjectName(QStringLiteral("cboOggetto"));
    m_calcName = Box(page, "txtNomeCalcolo", kNameLength);
    form->addRow(QStringLiteral("Calculation type"), m_calcType);
    form->addRow(QStringLiteral("Object"), m_calcUnit);
    form->addRow(QStringLiteral("Calculation name"), m_calcName);
    layout->addLayout(form);
    AddButtons(page, kCalculation);
    // Only the name is checked, because the type and object lists hold fixed choices and nothing
    // can be typed into them.
    connect(m_calcName, &QLineEdit::textChanged, this, &QerdanPopUp::EnabledOk);
    connect(m_calcType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // The first type, Vector Sum, takes no object, while the later ones do. When NomeCalcolo
        // has locked the type, the test keeps this handler from unlocking the object list.
        if (m_calcType->isEnabled())
            m_calcUnit->setEnabled(index > 0);
    });
    connect(m_ok[kCalculation], &QPushButton::clicked, this, [this] {
        Oggetto& calculation = *m_object;
        calculation.nome = m_calcName->text();
        calculation.tipo = m_calcType->currentData().toInt();
        // Each entry carries its number as item data. A disabled list counts as no unit, whatever
        // entry it shows, and 0 stands for none.
        const int unitId = m_calcUnit->isEnabled() ? m_calcUnit->currentData().toInt() : 0;
        if (unitId != 0 && m_host.picture) {
            // The host's passive setting is switched on just for the VettoreSingolo call. The old
            // value is read first and put back afterwards, whether or not a vector was found.
            const bool passive = m_host.passiveUnit && m_host.passiveUnit();
            if (m_host.setPassiveUnit)
                m_host.setPassiveUnit(true);
            float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
            // A unit whose movement has no single force gives the calculation no vector.
            if (m_project.VettoreSingolo(unitId, *m_host.picture, m_host.context, x0, y0, x1, y1)) {
                // Add can give no element, so the key is written only when there is a vector to go
                // with it.
                if (Elemento* vector = calculation.Add(Elemento::kVector)) {
                    // Links the calculation to its unit by key: unit 12 is stored as "12_Key".
                    calculation.keyOgg = QString::number(unitId) + QStringLiteral("_Key");
                    vector->CreaVettore(x0, y0, x1, y1);
                }
            }
            if (m_host.setPassiveUnit)
                m_host.setPassiveUnit(passive);
        }
        accept();
    });
    return page;
}

// Serves new and existing calculations, told apart by whether the name is empty. An existing one
// can only be renamed.
void QerdanPopUp::NomeCalcolo(Progetto& project, Oggetto& calculation, const PopUpHost& host, QWidget* parent)
{
    QerdanPopUp dialog(project, host, parent);
    dialog.m_object = &calculation;
    // The text lists number and caption in turn. The number becomes the item data that the Ok
    // handler stores as the type.
    CommonCode::FillCBOElenco_ID(dialog.m_calcType,
        QStringLiteral("1;Vector Sum;2;Vector Subtraction;3;Couple Replacement"), false, calculation.tipo);
    project.FillCboOggetti(dialog.m_calcUnit, 0);
    // Set by hand because the handler in MakeCalculation runs only when the index changes, which
    // need not happen while the list is filled.
    dialog.m_calcUnit->setEnabled(dialog.m_calcType->currentIndex() > 0);
    if (calculation.nome.isEmpty()) {
        // The default name comes from the number in the key, so key number 7 gives "New calc. 7".
        // It is stored at once, so it stays even after Cancel.
        calculation.nome = QStringLiteral("New calc. ") + QString::number(Oggetto::KeyNumber(calculation.key));
    } else {
        // The vector was made for the type and unit first chosen, so both are fixed from then on.
        dialog.m_calcType->setEnabled(false);
        dialog.m_calcUnit->setEnabled(false);
    }
    dialog.m_calcName->setText(calculation.nome);
    dialog.Initialize_Form(kCalculation, QStringLiteral("Calculation name"));
    dialog.exec();
}

// ---- bracket properties

QWidget* QerdanPopUp::MakeBracket()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    m_bracketName = Box(page, "txtNomeBracket", kNameLength);
    m_bracketRotation = Box(page, "txtRuotaBracket");
    m_bracketColour = Swatch(page, "picColoreBracket");
    form->addRow(QStringLiteral("Nome bracket"), m_bracketName);
    form->addRow(QStringLiteral("Rotation"), m_bracketRotation);
    form->addRow(QStringLiteral("Color lines"), m_bracketColour);
    layout->addLayout(form);
    AddButtons(page, kBracket);
    for (QLineEdit* box : { m_bracketName, m_bracketRotation })
        connect(box, &QLineEdit::textChanged, this, &QerdanPopUp::EnabledOk);
    connect(m_bracketColour, &QPushButton::clicked, this, [this] { PickColour(m_bracketColour); });
    connect(m_ok[kBracket], &QPushButton::clicked, this, [this] {
        // m_element must be set before Ok can be pressed; Display_Bracket does so before it opens
        // the page.
        m_element->nome = m_bracketName->text();
        // Degrees in the box, radians in the element: 90 is stored as about 1.5708.
        m_element->ruota = static_cast<float>(Value(m_bracketRotation) / kDegreesPerRadian);
        m_element->coloreLinea = Colour(m_bracketColour);
        accept();
    });
    return page;
}

void QerdanPopUp::Display_Bracket(Progetto& project, Elemento& bracket, const PopUpHost& host, QWidget* parent)
{
    QerdanPopUp dialog(project, host, parent);
    dialog.m_element = &bracket;
    dialog.m_bracketName->setText(bracket.nome);
    dialog.m_bracketRotation->setText(QString::number(bracket.ruota * kDegreesPerRadian));
    ShowColour(dialog.m_bracketColour, bracket.coloreLinea);
    dialog.Initialize_Form(kBracket, QStringLiteral("Bracket property"));
    dialog.exec();
}

// ---- image borders

QWidget* QerdanPopUp::MakeBorders()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    const char* names[4] = { "txtBordoSopra", "txtBordoSinistra", "txtBordoDestra", "txtBordoSotto" };
    const char* labels[4] = { "Pixels top border", "Pixels left border", "Pixels right border", "Pixels lower border" };
    for (int i = 0; i < 4; ++i) {
        m_border[i] = Box(page, names[i]);
        // The default of 50 is set before the signal is connected. Later pages do not exist yet at
        // this point, and EnabledOk would read them.
        m_border[i]->setText(QStringLiteral("50"));
        // Only the top border can be typed in at first, to match the box for equal borders, which
        // starts ticked.
        m_border[i]->setEnabled(i == 0);
        form->addRow(QString::fromLatin1(labels[i]), m_border[i]);
        connect(m_border[i], &QLineEdit::textChanged, this, &QerdanPopUp::EnabledOk);
    }
    m_equalBorders = new QCheckBox(QStringLiteral("equal enlargement in all directions"), page);
    m_equalBorders->setObjectName(QStringLiteral("chkBordiUguali"));
    // Ticked before the toggled signal is connected, so no copying starts while the page is being
    // built.
    m_equalBorders->setChecked(true);
    form->addRow(QString(), m_equalBorders);
    layout->addLayout(form);
    AddButtons(page, kBorders);
    connect(m_border[0], &QLineEdit::textChanged, this, &QerdanPopUp::CopyTopBorder);
    connect(m_equalBorders, &QCheckBox::toggled, this, [this](bool equal) {
        for (int i = 1; i < 4; ++i)
            m_border[i]->setEnabled(!equal);
        // Ticking the box brings the other three into line at once. After unticking, the call
        // returns early and the borders keep their values for separate editing.
        CopyTopBorder();
    });
    connect(m_ok[kBorders], &QPushButton::clicked, this, [this] {
        // The host takes left, right, top, bottom, while the boxes are stored as top, left, right,
        // lower, hence the indices 1, 2, 0, 3.
        if (m_host.addBorders)
            m_host.addBorders(Short(m_border[1]), Short(m_border[2]), Short(m_border[0]), Short(m_border[3]));
        accept();
    });
    return page;
}

// Copies the text itself, so all four boxes read alike. While the top box holds no number, the
// others keep their last values.
void QerdanPopUp::CopyTopBorder()
{
    double value = 0.0;
    if (!m_equalBorders->isChecked() || !Number(m_border[0]->text(), value))
        return;
    for (int i = 1; i < 4; ++i)
        m_border[i]->setText(m_border[0]->text());
}

// The project gives the page no starting values; each run begins with the 50 pixels and the tick
// set in MakeBorders.
void QerdanPopUp::BordoImmagine(Progetto& project, const PopUpHost& host, QWidget* parent)
{
    QerdanPopUp dialog(project, host, parent);
    dialog.Initialize_Form(kBorders, QStringLiteral("Define Image Border"));
    dialog.exec();
}

// ---- moment properties

QWidget* QerdanPopUp::MakeMoment()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    m_momentName = Box(page, "txtNomeMomento", kNameLength);
    m_momentValue = Box(page, "txtMomento");
    m_clockwise = new QRadioButton(page);
    m_clockwise->setObjectName(QStringLiteral("optVerso_0"));
    m_counterClockwise = new QRadioButton(page);
    m_counterClockwise->setObjectName(QStringLiteral("optVerso_1"));
    m_senseLabel = new QLabel(page);
    m_senseLabel->setObjectName(QStringLiteral("lblVerso"));
    auto* senseRow = new QHBoxLayout;
    senseRow->addWidget(m_clockwise);
    senseRow->addWidget(m_counterClockwise);
    senseRow->addWidget(m_senseLabel, 1);
    form->addRow(QStringLiteral("Name"), m_momentName);
    form->addRow(QStringLiteral("Value"), m_momentValue);
    form->addRow(QStringLiteral("Direction"), senseRow);
    layout->addLayout(form);
    AddButtons(page, kMoment);
    // Two radio buttons with the same parent exclude each other, so a switch either way toggles
    // this one and a single connection is enough.
    connect(m_clockwise, &QRadioButton::toggled, this, &QerdanPopUp::MomentSense);
    // Takes away the plain reject connection made by AddButtons. If it stayed, one click would
    // reject the dialog twice.
    disconnect(m_cancel[kMoment], nullptr, this, nullptr);
    // After Cancel the moment no longer belongs to the current object, so callers of
    // Display_Momento should not go on using their reference.
    connect(m_cancel[kMoment], &QPushButton::clicked, this, [this] {
        // The moment was made just before the dialog opened: Cancel takes it back.
        const QString key = m_element->key;
        // Cleared before the removal, so the project is not left pointing at a moment that has
        // gone.
        if (m_project.currentElement == m_element)
            m_project.currentElement = nullptr;
        m_element = nullptr;
        // The key was copied above because the element holding it is not to be touched once Remove
        // has run.
        if (m_project.currentObject)
            m_project.currentObject->Remove(key);
        reject();
    });
    connect(m_ok[kMoment], &QPushButton::clicked, this, [this] {
        m_element->nome = m_momentName->text();
        m_element->momento = static_cast<float>(Value(m_momentValue));
        // For a moment this field holds the sense and not an angle: 1 is clockwise and -1 counter
        // clockwise.
        m_element->ruota = m_clockwise->isChecked() ? 1.f : -1.f;
        accept();
    });
    return page;
}

void QerdanPopUp::MomentSense()
{
    m_senseLabel->setText(m_clockwise->isChecked() ? QStringLiteral("Clockwise") : QStringLiteral("Counter clockwise"));
}

void QerdanPopUp::Display_Momento(Progetto& project, Elemento& moment, const PopUpHost& host, QWidget* parent)
{
    QerdanPopUp dialog(project, host, parent);
    dialog.m_element = &moment;
    dialog.m_momentName->setText(moment.nome);
    dialog.m_momentValue->setText(QString::number(moment.momento));
    (moment.ruota > 0.f ? dialog.m_clockwise : dialog.m_counterClockwise)->setChecked(true);
    // Called directly because checking the counter clockwise button on a fresh page does not
    // toggle the clockwise one, and the label would stay empty.
    dialog.MomentSense();
    dialog.Initialize_Form(kMoment, QStringLiteral("Moment property"));
    dialog.exec();
}

} // namespace Qerdan
