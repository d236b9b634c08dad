#include "programs/Byx/Uctxt.h"

#include "programs/Byx/DatePickerWindow.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace Byx {

namespace {

constexpr int kBackspace = 8;
const char* const kUnhandledType
    = "Messaggio per il programmatore: si sta utilizzanto un tipo di controllo di testo non gestito";

// A number as the field reads it: the regional form, or the comma the key filter types.
bool ReadNumber(const QString& text, double& value)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    if (trimmed.contains(QLatin1Char(',')) && !trimmed.contains(QLatin1Char('.'))) {
        QString pointed = trimmed;
        pointed.replace(QLatin1Char(','), QLatin1Char('.'));
        value = QLocale::c().toDouble(pointed, &ok);
    } else {
        value = QLocale().toDouble(trimmed, &ok);
        if (!ok)
            value = QLocale::c().toDouble(trimmed, &ok);
    }
    return ok && std::isfinite(value);
}

QPixmap CalendarIcon()
{
    QPixmap icon(14, 14);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QColor(60, 60, 60));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 12, 11);
    painter.fillRect(2, 3, 11, 3, QColor(200, 40, 40));
    for (int y = 7; y < 13; y += 3)
        for (int x = 3; x < 13; x += 3)
            painter.drawPoint(x, y);
    return icon;
}

} // namespace

// The inner text box: the type's key filter and the focus-loss check.
class TypedLineEdit : public QLineEdit {
public:
    explicit TypedLineEdit(Uctxt* owner)
        : QLineEdit(owner)
        , m_owner(owner)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString typed = event->text();
        if (typed.size() != 1 || (typed.at(0).unicode() < 32 && typed.at(0).unicode() != kBackspace)
            || typed.at(0).unicode() == 127) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        int key = typed.at(0).unicode();
        if (m_owner->keyPress)
            m_owner->keyPress(key);
        if (key == 0)
            return;
        const int passed = m_owner->Filter(key);
        if (passed == 0) {
            QApplication::beep();
            return;
        }
        if (passed == kBackspace) {
            backspace();
            return;
        }
        insert(QString(QChar(passed)));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        setSelection(0, 32000);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        m_owner->txt_LostFocus();
    }

private:
    Uctxt* m_owner;
};

Uctxt::Uctxt(QWidget* parent)
    : QWidget(parent)
{
    m_text = new TypedLineEdit(this);
    m_text->setObjectName(QStringLiteral("txt"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    m_text->setFont(font);
    connect(m_text, &QLineEdit::textChanged, this, &Uctxt::Change);

    m_upDown = new QWidget(this);
    m_upDown->setObjectName(QStringLiteral("UpDown"));
    auto* arrows = new QVBoxLayout(m_upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(m_upDown);
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        arrows->addWidget(button);
    }
    m_upDown->hide();

    m_dateButton = new QToolButton(this);
    m_dateButton->setObjectName(QStringLiteral("cmdImmissioneData"));
    m_dateButton->setIcon(CalendarIcon());
    m_dateButton->setToolTip(QStringLiteral("Inserimento data"));
    m_dateButton->setFocusPolicy(Qt::NoFocus);
    m_dateButton->hide();
    connect(m_dateButton, &QToolButton::clicked, this, &Uctxt::OpenDatePicker);

    setFocusProxy(m_text);
    resize(120, 21);
}

QLineEdit* Uctxt::TextBox() const { return m_text; }

QString Uctxt::Text() const { return m_text->text(); }

void Uctxt::SetText(const QString& text) { m_text->setText(text); }

void Uctxt::SettxtType(int32_t type)
{
    m_type = type;
    LayoutParts();
}

void Uctxt::SetUpDownVisible(bool visible)
{
    m_upDownVisible = visible;
    LayoutParts();
}

void Uctxt::SetRange(int32_t min, int32_t max, int32_t increment)
{
    m_min = min;
    m_max = max;
    m_increment = increment;
}

void Uctxt::SetApriCalendario(const QString& value)
{
    const QString v = value.trimmed();
    bool number = false;
    const double n = QLocale::c().toDouble(v, &number);
    if (v.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || (number && n != 0.0))
        OpenDatePicker();
}

void Uctxt::SetFocusMe() { m_text->setFocus(); }

void Uctxt::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutParts();
}

void Uctxt::LayoutParts()
{
    const bool arrows = m_upDownVisible && (m_type == Byte || m_type == Integer || m_type == Number);
    const bool date = m_type == Date;
    m_upDown->setVisible(arrows);
    m_dateButton->setVisible(date);
    int textWidth = width();
    if (arrows) {
        const int arrowsWidth = 16;
        textWidth -= arrowsWidth;
        m_upDown->setGeometry(textWidth, 0, arrowsWidth, height());
    } else if (date) {
        const int buttonWidth = height();
        textWidth -= buttonWidth;
        m_dateButton->setGeometry(textWidth, 0, buttonWidth, height());
    }
    m_text->setGeometry(0, 0, std::max(0, textWidth), height());
}

int Uctxt::Filter(int key) const
{
    const QString text = m_text->text();
    const bool digit = key >= '0' && key <= '9';
    switch (m_type) {
    case FreeText:
        return key;
    case Byte: case Integer: case Long:
        if (key == '-' && m_text->cursorPosition() == 0 && !text.contains(QLatin1Char('-')))
            return key;
        return digit || key == kBackspace ? key : 0;
    case Number: case Amount:
        if (key == '-' && m_text->cursorPosition() == 0 && !text.contains(QLatin1Char('-')))
            return key;
        if ((key == '.' || key == ',') && !text.contains(QLatin1Char(',')))
            return ',';
        return digit || key == kBackspace ? key : 0;
    case Date:
        if (key == ' ' || key == '-' || key == '.' || key == '/')
            return '/';
        return digit || key == kBackspace ? key : 0;
    default:
        Zelk::Components::UserDialogs::Current().ShowWarning(
            const_cast<Uctxt*>(this), QString(), QString::fromLatin1(kUnhandledType));
        return key;
    }
}

void Uctxt::Message(const QString& text)
{
    Zelk::Components::UserDialogs::Current().ShowWarning(this, QString(), text);
}

void Uctxt::NumeroIntero(qint64 min, qint64 max)
{
    double value = 0.0;
    if (!ReadNumber(m_text->text(), value)) {
        m_text->setText(m_mandatory == 0 ? QString() : QStringLiteral("0"));
        return;
    }
    if (value > double(max) || value < double(min)) {
        Message(QStringLiteral("Attenzione il valore immesso supera il valore massimo/minimo consentito.\r\n"
                               "Il contenuto della cella di testo sarà eliminato"));
        m_text->setText(QStringLiteral("0"));
    }
}

void Uctxt::txt_LostFocus()
{
    const QString text = m_text->text();
    double value = 0.0;
    switch (m_type) {
    case FreeText:
        if (m_mandatory == 1 && text.isEmpty()) {
            Message(QStringLiteral("Il campo di testo è a immissione obligatoria.\r\nE' stato immesso un carattere di spazio"));
            m_text->setText(QStringLiteral(" "));
        }
        break;
    case Byte:
        NumeroIntero(0, 255);
        break;
    case Integer:
        NumeroIntero(-32768, 32767);
        break;
    case Long:
        NumeroIntero(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        break;
    case Number: case Amount:
        if (ReadNumber(text, value)) {
            // "#,##0.00": the regional thousands separator always written.
            QLocale grouped;
            grouped.setNumberOptions(QLocale::DefaultNumberOptions);
            m_text->setText(m_type == Number ? QLocale().toString(value, 'g', 15) : grouped.toString(value, 'f', 2));
        } else {
            m_text->setText(m_mandatory == 0 ? QString() : QStringLiteral("0"));
        }
        break;
    case Date: {
        if (text.isEmpty())
            break;
        // Both forms: "01/06/2025" and "01062025".
        const QDate date = DatePickerWindow::ReadDate(text);
        if (date.isValid()) {
            m_text->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
            break;
        }
        if (Zelk::Components::UserDialogs::Current().AskRetryCancel(this, QString(),
                QStringLiteral("Attenzione il valore immesso non è una data\r\nE' possibile inserire nuovamente la data, "
                               "altrimenti il contenuto della cella di testo sarà eliminato")))
            QTimer::singleShot(0, m_text, [this] { m_text->setFocus(); });
        else
            m_text->clear();
        break;
    }
    default:
        Message(QString::fromLatin1(kUnhandledType) + QStringLiteral(" in libreria controlli"));
        break;
    }
}

void Uctxt::OpenDatePicker()
{
    DatePickerWindow picker(this);
    const QDate current = DatePickerWindow::ReadDate(m_text->text());
    picker.SetText((current.isValid() ? current : QDate::currentDate()).toString(QStringLiteral("dd/MM/yyyy")));
    Zelk::Components::UserDialogs::Current().ExecDialog(&picker);
    const QDate picked = DatePickerWindow::ReadDate(picker.Text());
    if (picked.isValid())
        m_text->setText(picked.toString(QStringLiteral("dd/MM/yyyy")));
}

} // namespace Byx
