#include "programs/older/ErrorReportWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>

namespace Older {

namespace {

QTextEdit* NoteBox(const QString& text, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setReadOnly(true);
    box->setPlainText(text);
    box->setFrameShape(QFrame::NoFrame);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    box->setFont(font);
    return box;
}

QToolButton* IconButton(QStyle::StandardPixmap icon, const QString& tip, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    button->setToolTip(tip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

ErrorReportWindow::ErrorReportWindow(const ErrorReportTexts& texts, const QString& errorText,
    const QString& logFilePath, std::function<void()> showHelp, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_errorText(errorText)
    , m_logFilePath(logFilePath)
    , m_showHelp(std::move(showHelp))
{
    setWindowTitle(texts.windowTitle);
    setModal(true);
    setFixedSize(721, 502);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(texts.heading, this);
    heading->setObjectName(QStringLiteral("lblTitolo"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(15.75);
    headingFont.setUnderline(true);
    heading->setFont(headingFont);
    heading->setStyleSheet(QStringLiteral("color: blue"));
    grid->addWidget(heading, 0, 0, 1, 3);

    auto* help = IconButton(QStyle::SP_MessageBoxWarning, texts.helpTip, QStringLiteral("imgIco2"), this);
    grid->addWidget(help, 1, 0);
    grid->addWidget(NoteBox(texts.generalNote, this), 1, 1, 1, 2);
    auto* log = IconButton(QStyle::SP_FileDialogDetailedView, texts.logTip, QStringLiteral("imgIco1"), this);
    grid->addWidget(log, 2, 0);
    grid->addWidget(NoteBox(texts.logNote, this), 2, 1, 1, 2);
    auto* copy = IconButton(QStyle::SP_MessageBoxCritical, texts.copyTip, QStringLiteral("imgIco0"), this);
    grid->addWidget(copy, 3, 0);
    auto* error = new QTextEdit(this);
    error->setObjectName(QStringLiteral("txtErrore"));
    error->setReadOnly(true);
    error->setPlainText(errorText);
    error->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    error->setStyleSheet(QStringLiteral("color: #800000; font-weight: bold"));
    grid->addWidget(error, 3, 1, 1, 2);

    const QString labels[] = {texts.repeatLabel, texts.resumeLabel, texts.suspendLabel, texts.endLabel};
    const QString captions[] = {texts.repeatButton, texts.resumeButton, texts.suspendButton, texts.endButton};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(labels[i], this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, 4 + i, 1);
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QStringLiteral("cmdAction%1").arg(i));
        button->setAutoDefault(false);
        grid->addWidget(button, 4 + i, 2);
        connect(button, &QPushButton::clicked, this, [this, i] { ActionClicked(i); });
    }
    grid->setColumnStretch(1, 1);

    connect(copy, &QToolButton::clicked, this, &ErrorReportWindow::CopyClicked);
    connect(log, &QToolButton::clicked, this, &ErrorReportWindow::LogClicked);
    connect(help, &QToolButton::clicked, this, [this] {
        if (m_showHelp)
            m_showHelp();
    });
}

void ErrorReportWindow::reject()
{
    // Escape does not close the report: only the four decisions do.
}

void ErrorReportWindow::ActionClicked(int index)
{
    m_decision = static_cast<ErrorDecision>(index);
    accept();
}

void ErrorReportWindow::CopyClicked()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(ErrorText());
}

void ErrorReportWindow::LogClicked() { QDesktopServices::openUrl(QUrl::fromLocalFile(m_logFilePath)); }

} // namespace Older
