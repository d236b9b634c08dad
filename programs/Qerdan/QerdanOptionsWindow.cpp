/*
 * Builds the options dialog in code and moves values between its controls and the caller's
 * QerdanOptions. The constructor fills the controls from the options, and nothing flows back until
 * Save copies them into the same object and writes the file. The row chosen in the list on the
 * left selects the page of the stack. Install closes the dialog without saving and hands over to
 * the install callback.
 */
#include "programs/Qerdan/QerdanOptionsWindow.h"

#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/QerdanStartup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <initializer_list>

namespace Qerdan {

namespace {

QPushButton* Button(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// The options are held by reference and changed in place by Save, so the caller's object must
// outlive the dialog. An empty install callback is valid.
QerdanOptionsWindow::QerdanOptionsWindow(QerdanOptions& options, const QString& iniPath,
    std::function<void(bool beta)> install, QWidget* parent)
    : QDialog(parent)
    , m_options(options)
    , m_iniPath(iniPath)
    , m_install(std::move(install))
{
    setObjectName(QStringLiteral("frmOpzioni"));
    setWindowTitle(QStringLiteral("Program config"));
    setModal(true);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPagine"));
    // The row number is used directly as the page index, so these entries must stay in the order
    // in which the pages are added to the stack.
    m_list->addItems({ QStringLiteral("General"), QStringLiteral("Debug") });
    m_list->setFixedWidth(120);
    m_pages = new QStackedWidget(this);

    auto* general = new QWidget;
    auto* generalLayout = new QVBoxLayout(general);
    auto* generalTitle = new QLabel(QStringLiteral("General"), general);
    generalTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    generalLayout->addWidget(generalTitle);
    auto* form = new QFormLayout;
    m_defaultCalculator = new QComboBox(general);
    m_defaultCalculator->setObjectName(QStringLiteral("cboDefaultCalculator"));
    // The text pairs an id with its caption; the id is what Save later reads back from the combo
    // box as the option's value.
    CommonCode::FillCBOElenco_ID(m_defaultCalculator,
        QStringLiteral("1;Movement calculator;2;Vector calculator;3;Wire calculator"), false,
        m_options.defaultCalculator);
    form->addRow(QStringLiteral("Default Calculator"), m_defaultCalculator);
    generalLayout->addLayout(form);
    m_constructionLines = new QCheckBox(QStringLiteral("Construction Lines"), general);
    m_constructionLines->setObjectName(QStringLiteral("chkLineeCostruzione"));
    m_constructionLines->setChecked(m_options.lineeDiCostruzione);
    generalLayout->addWidget(m_constructionLines);
    m_beta = new QCheckBox(QStringLiteral("I want to use the beta version and I am aware of the risks involved"), general);
    m_beta->setObjectName(QStringLiteral("chkBeta"));
    m_beta->setChecked(m_options.IsBetaTester());
    generalLayout->addWidget(m_beta);
    m_installStable = Button(QStringLiteral("Install last stable version"), "cmdInstallStable", general);
    m_installBeta = Button(QStringLiteral("Install last beta version"), "cmdInstallBeta", general);
    auto* installs = new QHBoxLayout;
    installs->addWidget(m_installStable);
    installs->addWidget(m_installBeta);
    installs->addStretch();
    generalLayout->addLayout(installs);
    // Without an install road (a copy from the system's package, which its package manager alone
    // updates) neither the beta box nor the install buttons are offered.
    for (QWidget* road : std::initializer_list<QWidget*> { m_beta, m_installStable, m_installBeta })
        road->setVisible(bool(m_install));
    generalLayout->addStretch();
    m_pages->addWidget(general);

    auto* debug = new QWidget;
    auto* debugLayout = new QVBoxLayout(debug);
    auto* debugTitle = new QLabel(QStringLiteral("Debug"), debug);
    debugTitle->setStyleSheet(QStringLiteral("font-weight: bold"));
    // Gives the "Debug" heading at least the width of the "General" one.
    debugTitle->setMinimumWidth(generalTitle->sizeHint().width());
    debugLayout->addWidget(debugTitle);
    // The error-log buttons only close the window.
    for (const auto& [text, name] : { std::pair { "Reset error log file", "cmdResetLog" },
             std::pair { "Open error log file", "cmdOpenLog" }, std::pair { "Send error log file", "cmdSendLog" } }) {
        QPushButton* button = Button(QString::fromLatin1(text), name, debug);
        // They end the dialog as Cancel does, so edits on the General page are not kept.
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
        debugLayout->addWidget(button);
    }
    // Kept from the older window, never shown.
    for (const char* hidden : { "Attiva gli strumenti di debug", "Messaggi apertura file precedenti versioni" }) {
        auto* box = new QCheckBox(QString::fromLatin1(hidden), debug);
        box->hide();
    }
    Button(QStringLiteral("Debug tools"), "cmdDebugTools", debug)->hide();
    debugLayout->addStretch();
    m_pages->addWidget(debug);

    auto* save = Button(QStringLiteral("Save"), "cmdSalva", this);
    auto* cancel = Button(QStringLiteral("Cancel"), "cmdAnnulla", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);

    auto* body = new QHBoxLayout;
    body->addWidget(m_list);
    body->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // Both install buttons follow the beta box: with it unticked, neither the stable nor the beta
    // one can be pressed.
    const auto followBeta = [this] {
        m_installStable->setEnabled(m_beta->isChecked());
        m_installBeta->setEnabled(m_beta->isChecked());
    };
    // Called once by hand because the box got its state before the connection below existed, so no
    // toggled signal has reached this yet.
    followBeta();
    connect(m_beta, &QCheckBox::toggled, this, followBeta);
    connect(m_list, &QListWidget::currentRowChanged, this, &QerdanOptionsWindow::ShowPage);
    connect(save, &QPushButton::clicked, this, &QerdanOptionsWindow::Save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_installStable, &QPushButton::clicked, this, [this] { Install(false); });
    connect(m_installBeta, &QPushButton::clicked, this, [this] { Install(true); });
    // Comes after the connections, so that choosing the first row also runs ShowPage(0).
    m_list->setCurrentRow(0);
    resize(560, 320);
}

void QerdanOptionsWindow::ShowPage(int row)
{
    // The list reports -1 when no row is current; the page on display then stays.
    if (row >= 0)
        m_pages->setCurrentIndex(row);
}

// Updates the caller's options first and the file second. If writing fails, the user sees a
// message, but the dialog is still accepted and the new values stay in effect in memory.
void QerdanOptionsWindow::Save()
{
    // With no entry selected the index is -1, and the previous calculator is kept instead of being
    // replaced by 0.
    if (m_defaultCalculator->currentIndex() >= 0)
        m_options.defaultCalculator = m_defaultCalculator->currentData().toInt();
    m_options.lineeDiCostruzione = m_constructionLines->isChecked();
    // Stored as text because the option is a string; IsBetaTester reads "1" as true.
    m_options.sonoUnBetaTester = m_beta->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (!QerdanOptions::Save(m_options, m_iniPath))
        QerdanStartup::Message(this, QStringLiteral("The options cannot be saved into %1.").arg(m_iniPath));
    accept();
}

void QerdanOptionsWindow::Install(bool beta)
{
    // The window closes first: an installation ends the program.
    reject();
    // The buttons are hidden when there is no callback; the check also covers a direct call, since
    // invoking an empty std::function throws.
    if (m_install)
        m_install(beta);
}

} // namespace Qerdan
