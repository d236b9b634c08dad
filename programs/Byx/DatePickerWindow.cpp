#include "programs/Byx/DatePickerWindow.h"

#include "zelk/components/tabframe/UserDialogs.h"

#include <QCalendarWidget>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

namespace Byx {

namespace {

// Selects the whole text on focus, and to the end while the mouse moves over it.
class SelectingDateField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        selectAll();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseMoveEvent(event);
        if (!(event->buttons() & Qt::LeftButton))
            setSelection(cursorPosition(), int(text().size()) - cursorPosition());
    }
};

} // namespace

QDate DatePickerWindow::ReadDate(const QString& text)
{
    static const QRegularExpression dayMonthYear(QStringLiteral("^\\s*(\\d{1,2})[/.\\-](\\d{1,2})[/.\\-](\\d{2}|\\d{4})\\s*$"));
    // The date field's short form: six or eight digits, day, month and year without separators.
    static const QRegularExpression digitsOnly(QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch digits = digitsOnly.match(text);
    if (digits.hasMatch())
        return ReadDate(digits.captured(1) + QLatin1Char('/') + digits.captured(2) + QLatin1Char('/') + digits.captured(3));
    const QRegularExpressionMatch match = dayMonthYear.match(text);
    if (match.hasMatch()) {
        int year = match.captured(3).toInt();
        // Two-digit years as the regional settings read them: 00-29 this century, 30-99 the last.
        if (match.captured(3).size() == 2)
            year += year < 30 ? 2000 : 1900;
        return QDate(year, match.captured(2).toInt(), match.captured(1).toInt());
    }
    const QDate iso = QDate::fromString(text.trimmed(), Qt::ISODate);
    return iso.isValid() ? iso : QDate();
}

DatePickerWindow::DatePickerWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Selezione data"));
    setModal(true);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("MonthView"));
    auto* label = new QLabel(QStringLiteral("Data"), this);
    label->setObjectName(QStringLiteral("lblLabel"));
    m_text = new SelectingDateField(this);
    m_text->setObjectName(QStringLiteral("txtDataOriginale"));
    m_insert = new QPushButton(QStringLiteral("Inserisci"), this);
    m_insert->setObjectName(QStringLiteral("cmdInserisci"));
    m_insert->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Annulla"), this);
    m_cancel->setObjectName(QStringLiteral("cmdAnnulla"));
    m_cancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_calendar, 0, 0, 1, 4);
    grid->addWidget(label, 1, 0);
    grid->addWidget(m_text, 1, 1);
    grid->addWidget(m_insert, 1, 2);
    grid->addWidget(m_cancel, 1, 3);
    setFixedSize(sizeHint());

    connect(m_text, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QDate date = ReadDate(text);
        if (date.isValid() && date >= m_calendar->minimumDate() && date <= m_calendar->maximumDate())
            m_calendar->setSelectedDate(date);
    });
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate& date) {
        m_text->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
        m_insert->setFocus();
    });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate& date) {
        m_text->setText(date.toString(QStringLiteral("dd/MM/yyyy")));
        InsertClicked();
    });
    connect(m_insert, &QPushButton::clicked, this, &DatePickerWindow::InsertClicked);
    connect(m_cancel, &QPushButton::clicked, this, &DatePickerWindow::CancelClicked);
}

QString DatePickerWindow::Text() const { return m_text->text(); }

void DatePickerWindow::SetText(const QString& text) { m_text->setText(text); }

void DatePickerWindow::InsertClicked()
{
    if (ReadDate(m_text->text()).isValid()) {
        accept();
        return;
    }
    Zelk::Components::UserDialogs::Current().ShowWarning(
        this, windowTitle(), QStringLiteral("La data non è stata digitata in modo corretto"));
    m_text->setFocus();
}

void DatePickerWindow::CancelClicked()
{
    m_text->clear();
    reject();
}

} // namespace Byx
