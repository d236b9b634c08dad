#include "programs/Byx/OptionsWindow.h"

#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/MailLaunch.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/older/FileReason.h"
#include "programs/older/IniFile.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/SettingsFolder.h"
#include "zelk/applicationsettings/SecretStore.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/PackagedInstall.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace Byx {

namespace {

using Older::IniFile;

const QString kOptionsSection = QStringLiteral("Opzioni");

// A number typed in the C form or the user's own.
bool ParseOptionNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale().toDouble(text.trimmed(), &ok);
    return ok;
}

void SetCaption(QWidget* widget, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
}

long ComboData(const QComboBox* combo, long fallback)
{
    return combo->currentIndex() < 0 ? fallback : combo->currentData().toLongLong();
}

} // namespace

template <typename W> W* OptionsWindow::Captioned(W* widget, Msg message)
{
    m_captions.emplace_back(widget, message);
    return widget;
}

OptionsWindow::OptionsWindow(OptionsRecord& options, const QString& iniPath, const QString& programFolder,
    Zelk::ApplicationSettings::SecretStore& secrets, QWidget* parent)
    : QDialog(parent)
    , m_options(options)
    , m_iniPath(iniPath)
    , m_programFolder(programFolder)
    , m_secrets(secrets)
{
    setObjectName(QStringLiteral("frmGP_Opzioni"));
    m_pages = new QListWidget(this);
    m_pages->setObjectName(QStringLiteral("lstOpzioni"));
    m_pages->setFixedWidth(160);
    m_stack = new QStackedWidget(this);

    // General.
    QWidget* general = AddPage(0);
    auto* headings = Captioned(new QGroupBox(general), Msg::PrintHeadingsData);
    auto* headingsRow = new QHBoxLayout(headings);
    headingsRow->addWidget(Captioned(new QLabel(headings), Msg::Doctor));
    m_curante = new QLineEdit(headings);
    m_curante->setObjectName(QStringLiteral("txtCurante"));
    headingsRow->addWidget(m_curante, 1);
    auto* mode = Captioned(new QGroupBox(general), Msg::SoftwareMode);
    auto* modeColumn = new QVBoxLayout(mode);
    for (int k = 0; k < 3; ++k) {
        m_mode[k] = new QRadioButton(mode);
        m_mode[k]->setObjectName(QStringLiteral("optFunzionamento%1").arg(k));
        modeColumn->addWidget(m_mode[k]);
    }
    auto* language = Captioned(new QGroupBox(general), Msg::SelectLanguage);
    auto* languageColumn = new QVBoxLayout(language);
    m_language[0] = Captioned(new QRadioButton(language), Msg::Italian);
    m_language[1] = Captioned(new QRadioButton(language), Msg::English);
    for (int k = 0; k < 2; ++k) {
        m_language[k]->setObjectName(QStringLiteral("optLingua%1").arg(k));
        languageColumn->addWidget(m_language[k]);
    }
    auto* qerdan = Captioned(new QGroupBox(general), Msg::QerdanFolder);
    auto* qerdanRow = new QHBoxLayout(qerdan);
    qerdanRow->addWidget(Captioned(new QLabel(qerdan), Msg::Folder));
    m_pathQerdan = new QLineEdit(qerdan);
    m_pathQerdan->setObjectName(QStringLiteral("txtPathQerdan"));
    qerdanRow->addWidget(m_pathQerdan, 1);
    m_browseQerdan = new QPushButton(QStringLiteral("..."), qerdan);
    m_browseQerdan->setObjectName(QStringLiteral("cmdPathQerdan"));
    qerdanRow->addWidget(m_browseQerdan);
    for (QWidget* group : { static_cast<QWidget*>(headings), static_cast<QWidget*>(mode),
             static_cast<QWidget*>(language), static_cast<QWidget*>(qerdan) })
        general->layout()->addWidget(group);

    // Archives: shown, not editable.
    QWidget* archives = AddPage(1);
    auto* archiveGrid = new QGridLayout;
    for (int k = 0; k < 2; ++k) {
        archiveGrid->addWidget(
            Captioned(new QLabel(archives), k == 0 ? Msg::MainArchive : Msg::ExerciseArchive), k, 0);
        m_archivePaths[k] = new QLineEdit(archives);
        m_archivePaths[k]->setObjectName(QStringLiteral("txtPathDatabase%1").arg(k));
        m_archivePaths[k]->setMaxLength(15);
        archiveGrid->addWidget(m_archivePaths[k], k, 1);
        archiveGrid->addWidget(
            Captioned(
                AddAction(archives, k == 0 ? ButtonMainArchive : ButtonExerciseArchive), Msg::PathCaption),
            k, 2);
    }
    static_cast<QVBoxLayout*>(archives->layout())->addLayout(archiveGrid);
    m_stack->widget(1)->setEnabled(false);

    // Pictures and drawing.
    QWidget* pictures = AddPage(2);
    auto* resolution = Captioned(new QGroupBox(pictures), Msg::ImagesFromModelsResolution);
    auto* resolutionRow = new QHBoxLayout(resolution);
    resolutionRow->addWidget(Captioned(new QLabel(resolution), Msg::ImageResolution));
    m_dpi = new QComboBox(resolution);
    m_dpi->setObjectName(QStringLiteral("cboDpi"));
    resolutionRow->addWidget(m_dpi, 1);
    auto* draw = Captioned(new QGroupBox(pictures), Msg::Draw);
    auto* drawGrid = new QGridLayout(draw);
    m_lineWidth = new QComboBox(draw);
    m_lineWidth->setObjectName(QStringLiteral("cboSpessoreLinea"));
    m_pointSize = new QComboBox(draw);
    m_pointSize->setObjectName(QStringLiteral("cboDiametroPunto"));
    m_distanzaArchi = new QLineEdit(draw);
    m_distanzaArchi->setObjectName(QStringLiteral("txtDistanzaArchi"));
    m_offsetCanino = new QLineEdit(draw);
    m_offsetCanino->setObjectName(QStringLiteral("txtOffsetCanino"));
    const std::pair<Msg, QWidget*> drawRows[]
        = { { Msg::LineThickness, m_lineWidth }, { Msg::PointSize, m_pointSize },
              { Msg::PosteriorOverjet, m_distanzaArchi }, { Msg::CanineOffset, m_offsetCanino } };
    for (const auto& [caption, field] : drawRows) {
        const int row = drawGrid->rowCount();
        drawGrid->addWidget(Captioned(new QLabel(draw), caption), row, 0);
        drawGrid->addWidget(field, row, 1);
    }
    pictures->layout()->addWidget(resolution);
    pictures->layout()->addWidget(draw);

    // Security.
    QWidget* security = AddPage(3);
    auto* password = Captioned(new QGroupBox(security), Msg::DataProtectionPassword);
    auto* passwordGrid = new QGridLayout(password);
    const std::pair<Msg, QLineEdit**> passwordRows[] = { { Msg::OldPassword, &m_oldPassword },
        { Msg::NewPassword, &m_newPassword }, { Msg::RepeatPassword, &m_repeatPassword } };
    const char* passwordNames[] = { "txtVecchiaPassword", "txtNuovaPassword", "txtRipetiPassword" };
    for (int k = 0; k < 3; ++k) {
        passwordGrid->addWidget(Captioned(new QLabel(password), passwordRows[k].first), k, 0);
        auto* field = new QLineEdit(password);
        field->setObjectName(QString::fromLatin1(passwordNames[k]));
        field->setEchoMode(QLineEdit::Password);
        field->setMaxLength(15);
        passwordGrid->addWidget(field, k, 1);
        *passwordRows[k].second = field;
    }
    passwordGrid->addWidget(Captioned(AddAction(password, ButtonChangePassword), Msg::ChangePassword), 3, 1);
    // The installation's password is not the user's to change.
    if (m_options.passwordFromSystem) {
        password->setEnabled(false);
        password->setToolTip(Messages::Get(Msg::PasswordSetByInstallation));
    }
    security->layout()->addWidget(password);

    // System settings: the desktop's own, not offered here; the note says so.
    QWidget* utility = AddPage(4);
    m_systemNote = Captioned(new QLabel(utility), Msg::SystemSettingsNotOffered);
    m_systemNote->setObjectName(QStringLiteral("lblNotaUtility"));
    m_systemNote->setWordWrap(true);
    utility->layout()->addWidget(m_systemNote);

    // Debug.
    QWidget* debug = AddPage(5);
    m_previousVersionMessages = Captioned(new QCheckBox(debug), Msg::PreviousVersionMessages);
    m_previousVersionMessages->setObjectName(QStringLiteral("chkMessaggiAperturaFilePrecedentiVersioni"));
    debug->layout()->addWidget(m_previousVersionMessages);
    auto* log = Captioned(new QGroupBox(debug), Msg::ErrorLog);
    auto* logRow = new QHBoxLayout(log);
    logRow->addWidget(Captioned(AddAction(log, ButtonResetLog), Msg::ResetErrorLog));
    logRow->addWidget(Captioned(AddAction(log, ButtonSendLog), Msg::SendErrorLog));
    logRow->addWidget(Captioned(AddAction(log, ButtonOpenLog), Msg::OpenErrorLog));
    debug->layout()->addWidget(log);
    auto* report = Captioned(new QGroupBox(debug), Msg::VersionReport);
    auto* reportColumn = new QVBoxLayout(report);
    m_versionReport = new QLabel(report);
    m_versionReport->setObjectName(QStringLiteral("lbl_report_versioni"));
    reportColumn->addWidget(m_versionReport);
    debug->layout()->addWidget(report);
    auto* tools = new QGroupBox(QStringLiteral("Debug"), debug);
    auto* toolsRow = new QHBoxLayout(tools);
    // A caption only: the button switches the tools.
    m_debugToolsBox = Captioned(new QCheckBox(tools), Msg::ActivateDebuggingTools);
    m_debugToolsBox->setObjectName(QStringLiteral("chk_debug_tools"));
    toolsRow->addWidget(m_debugToolsBox);
    AddAction(tools, ButtonDebugTools)->setText(QStringLiteral("Debug tools"));
    toolsRow->addWidget(m_actions[ButtonDebugTools]);
    debug->layout()->addWidget(tools);
    auto* beta = Captioned(new QGroupBox(debug), Msg::BetaVersion);
    auto* betaColumn = new QVBoxLayout(beta);
    m_betaTester = Captioned(new QCheckBox(beta), Msg::BetaRisksAccepted);
    m_betaTester->setObjectName(QStringLiteral("chkSonoUnBetaTester"));
    betaColumn->addWidget(m_betaTester);
    auto* installRow = new QHBoxLayout;
    installRow->addWidget(Captioned(AddAction(beta, ButtonInstallStable), Msg::InstallLastStable));
    installRow->addWidget(Captioned(AddAction(beta, ButtonInstallBeta), Msg::InstallLastBeta));
    betaColumn->addLayout(installRow);
    debug->layout()->addWidget(beta);
    // A copy from the system's package is updated by its package manager alone: no other road.
    beta->setVisible(!Zelk::Utils::PackagedInstall::In(programFolder));

    for (int k = 0; k < m_stack->count(); ++k)
        static_cast<QVBoxLayout*>(m_stack->widget(k)->layout())->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Captioned(AddAction(this, ButtonOk), Msg::Ok));
    buttons->addWidget(Captioned(AddAction(this, ButtonCancel), Msg::Cancel));
    buttons->addWidget(Captioned(AddAction(this, ButtonApply), Msg::Apply));
    m_actions[ButtonOk]->setDefault(true);
    auto* body = new QHBoxLayout;
    body->addWidget(m_pages);
    body->addWidget(m_stack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(m_pages, &QListWidget::currentRowChanged, m_stack, &QStackedWidget::setCurrentIndex);
    connect(m_browseQerdan, &QPushButton::clicked, this, [this] {
        const QString folder = Zelk::Components::UserDialogs::Current().GetExistingDirectory(
            this, Messages::Get(Msg::QerdanFolder), m_pathQerdan->text());
        if (!folder.isEmpty())
            m_pathQerdan->setText(folder);
    });
    connect(m_offsetCanino, &QLineEdit::textChanged, this, [this] { Validate(m_offsetCanino); });
    connect(m_distanzaArchi, &QLineEdit::textChanged, this, [this] { Validate(m_distanzaArchi); });
    connect(m_betaTester, &QCheckBox::toggled, this, [this](bool on) {
        m_actions[ButtonInstallStable]->setEnabled(on);
        m_actions[ButtonInstallBeta]->setEnabled(on);
    });

    Option_Load();
    Fill_ListOpzioni();
    ChangeLang();
    m_pages->setCurrentRow(0);
    QString components;
    GeneralHelpers::CheckComponents(m_programFolder, false, components);
    m_versionReport->setText(components);
}

QWidget* OptionsWindow::AddPage(int index)
{
    auto* page = new QWidget(m_stack);
    page->setObjectName(QStringLiteral("picContenitore%1").arg(index));
    auto* column = new QVBoxLayout(page);
    m_pageTitles[index] = new QLabel(page);
    m_pageTitles[index]->setObjectName(QStringLiteral("lblGruppoOpzioni%1").arg(index));
    m_pageTitles[index]->setAutoFillBackground(true);
    QPalette palette = m_pageTitles[index]->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 192));
    palette.setColor(QPalette::WindowText, Qt::white);
    m_pageTitles[index]->setPalette(palette);
    column->addWidget(m_pageTitles[index]);
    m_stack->addWidget(page);
    return page;
}

QPushButton* OptionsWindow::AddAction(QWidget* parent, int index)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("cmdAction%1").arg(index));
    button->setAutoDefault(false);
    m_actions[index] = button;
    connect(button, &QPushButton::clicked, this, [this, index] { Action(index); });
    return button;
}

QPushButton* OptionsWindow::ActionButton(int index) const
{
    return index >= 0 && index < int(m_actions.size()) ? m_actions[index] : nullptr;
}

bool OptionsWindow::IsServiceCode(const QString& typed) const
{
    OptionsRecord kept;
    if (!m_secrets.Read(QString::fromLatin1(kServiceCodeKey), kept.password) || kept.password.isEmpty() || typed.isEmpty())
        return false;
    return Options::PasswordMatches(kept, typed.toUpper());
}

void OptionsWindow::Fill_ListOpzioni()
{
    m_pages->clear();
    const QStringList titles = Messages::OptionsTabCaptions();
    for (int k = 0; k < int(m_pageTitles.size()); ++k) {
        const QString title = k < titles.size() ? titles[k] : QString();
        m_pages->addItem(title);
        m_pageTitles[k]->setText(QLatin1Char(' ') + title);
    }
}

void OptionsWindow::ChangeLang()
{
    setWindowTitle(Messages::Get(Msg::Options));
    for (const auto& [widget, message] : m_captions)
        SetCaption(widget, Messages::Get(message));
    const QString archive = Messages::Get(Msg::DigitalModelsArchive);
    const QString viewer = archive + QStringLiteral(" + ") + Messages::Get(Msg::Viewer);
    m_mode[0]->setText(archive);
    m_mode[1]->setText(viewer);
    m_mode[2]->setText(viewer + QStringLiteral(" + ") + Messages::Get(Msg::Brylan));
    const int row = m_pages->currentRow();
    Fill_ListOpzioni();
    m_pages->setCurrentRow(row < 0 ? 0 : row);
}

void OptionsWindow::Option_Load()
{
    const OptionsRecord& o = m_options;
    m_curante->setText(o.curante);
    GeneralHelpers::FillCBOElenco_ID(m_dpi, QStringLiteral("100;100 Dpi;150;150 Dpi;200;200 Dpi;300;300 Dpi"),
        false,
        Options::LeadingNumber(
            IniFile::Read(m_iniPath, kOptionsSection, QStringLiteral("DPI"), QStringLiteral("150"))));
    const QString mode = IniFile::Read(
        m_iniPath, kOptionsSection, QStringLiteral("ModalitaFunzionamento"), QStringLiteral("2"));
    for (int k = 0; k < 3; ++k)
        m_mode[k]->setChecked(mode == QString::number(k));
    m_language[0]->setChecked(o.lingua == QLatin1String("IT"));
    m_language[1]->setChecked(o.lingua == QLatin1String("EN"));
    GeneralHelpers::FillCBOElenco_ID(
        m_lineWidth, QStringLiteral("1;1px;2;2px;3;3px;4;4px;5;5px"), false, o.spessoreLinea);
    GeneralHelpers::FillCBOElenco_ID(
        m_pointSize, QStringLiteral("6;6px;8;8px;10;10px;12;12px;13;13px"), false, o.spessorePunto);
    m_previousVersionMessages->setChecked(o.messaggiAperturaFilePrecedentiVersioni != 0);
    m_pathQerdan->setText(o.pathQerdan);
    m_distanzaArchi->setText(QString::number(double(o.distanzaArchi)));
    m_offsetCanino->setText(QString::number(double(o.offsetCanino)));
    const QString root = IniFile::Read(m_iniPath, QStringLiteral("Archivi"), QStringLiteral("PathArchivi"));
    m_archivePaths[0]->setText(root);
    m_betaTester->setChecked(Options::LeadingNumber(o.sonoUnBetaTester) == 1);
    m_actions[ButtonInstallStable]->setEnabled(m_betaTester->isChecked());
    m_actions[ButtonInstallBeta]->setEnabled(m_betaTester->isChecked());
}

bool OptionsWindow::Option_Save()
{
    bool ok = IniFile::Write(
        m_iniPath, kOptionsSection, QStringLiteral("DPI"), QString::number(ComboData(m_dpi, 150)));
    const int mode = m_mode[1]->isChecked() ? 1 : m_mode[2]->isChecked() ? 2 : 0;
    ok = IniFile::Write(
             m_iniPath, kOptionsSection, QStringLiteral("ModalitaFunzionamento"), QString::number(mode))
        && ok;
    OptionsRecord& o = m_options;
    if (m_language[0]->isChecked())
        o.lingua = QStringLiteral("IT");
    else if (m_language[1]->isChecked())
        o.lingua = QStringLiteral("EN");
    o.spessoreLinea = static_cast<int16_t>(ComboData(m_lineWidth, o.spessoreLinea));
    o.spessorePunto = static_cast<int16_t>(ComboData(m_pointSize, o.spessorePunto));
    o.curante = m_curante->text();
    o.messaggiAperturaFilePrecedentiVersioni = m_previousVersionMessages->isChecked() ? 1 : 0;
    double value = 0;
    if (ParseOptionNumber(m_distanzaArchi->text(), value))
        o.distanzaArchi = float(value);
    if (ParseOptionNumber(m_offsetCanino->text(), value))
        o.offsetCanino = float(value);
    o.sonoUnBetaTester = m_betaTester->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    o.pathQerdan = m_pathQerdan->text();
    Older::LanguageTable::SetCode(o.lingua);
    ok = Options::Save(o, m_iniPath) && ok;
    if (!ok) {
        Zelk::Utils::Log("OptionsWindow: the options cannot be written to %s", qPrintable(m_iniPath));
        Zelk::Components::UserDialogs::Current().ShowWarning(
            this, Messages::Get(Msg::Options), Messages::Get(Msg::Error) + QStringLiteral(": ") + m_iniPath);
    }
    return ok;
}

void OptionsWindow::Validate(const QLineEdit* edited)
{
    double value = 0;
    const bool number = ParseOptionNumber(edited->text(), value);
    const bool valid = edited == m_offsetCanino ? number && value >= 0.0 && value <= 4.0
                                                : number && value > 0.2 && value < 4.0;
    m_actions[ButtonOk]->setEnabled(valid);
    m_actions[ButtonApply]->setEnabled(valid);
}

void OptionsWindow::Action(int index)
{
    switch (index) {
    case ButtonOk:
        if (Option_Save())
            accept();
        break;
    case ButtonCancel:
        reject();
        break;
    case ButtonApply:
        if (Option_Save())
            ChangeLang();
        break;
    case ButtonChangePassword:
        ChangePassword();
        break;
    case ButtonDebugTools:
        SwitchDebugTools();
        break;
    case ButtonInstallStable:
    case ButtonInstallBeta:
        if (installLatest)
            installLatest(index == ButtonInstallBeta);
        break;
    case ButtonMainArchive:
    case ButtonExerciseArchive: {
        QLineEdit* path = m_archivePaths[index - ButtonMainArchive];
        const QString folder = Zelk::Components::UserDialogs::Current().GetExistingDirectory(
            this, Messages::Get(Msg::PathCaption), path->text());
        if (!folder.isEmpty())
            path->setText(folder);
        break;
    }
    case ButtonResetLog: {
        QFile log(Older::SettingsFolder::ErrorLogPath());
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
            Zelk::Components::UserDialogs::Current().ShowWarning(this, Messages::Get(Msg::ErrorLog),
                log.fileName() + QStringLiteral(": ") + Older::FileReason::Of(log));
        break;
    }
    case ButtonOpenLog:
        QDesktopServices::openUrl(QUrl::fromLocalFile(Older::SettingsFolder::ErrorLogPath()));
        break;
    case ButtonSendLog:
        SendErrorLog();
        break;
    default:
        break;
    }
}

void OptionsWindow::ChangePassword()
{
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    const QString title = Messages::Get(Msg::DataProtectionPassword);
    const auto clearFields = [this] {
        m_oldPassword->clear();
        m_newPassword->clear();
        m_repeatPassword->clear();
    };
    if (m_options.passwordFromSystem) {
        dialogs.ShowInformation(this, title, Messages::Get(Msg::PasswordSetByInstallation));
        clearFields();
        return;
    }
    if (IsServiceCode(m_oldPassword->text())) {
        Zelk::Utils::Log("OptionsWindow: the service code reset the data-protection password");
        m_options.password.clear();
        Options::SavePassword(m_options, m_iniPath);
        dialogs.ShowInformation(this, title, Messages::Get(Msg::ResetPassword));
        clearFields();
        return;
    }
    if (!Options::PasswordMatches(m_options, m_oldPassword->text())) {
        dialogs.ShowInformation(this, title, Messages::Get(Msg::IncorrectPassword));
        return;
    }
    if (m_newPassword->text() != m_repeatPassword->text()) {
        dialogs.ShowInformation(this, title, Messages::Get(Msg::NewPasswordIncorrect));
        return;
    }
    const QString previous = m_options.password;
    m_options.password = Options::PasswordDigest(m_newPassword->text());
    if (!Options::SavePassword(m_options, m_iniPath)) {
        m_options.password = previous;
        dialogs.ShowWarning(this, title, Messages::Get(Msg::Error) + QStringLiteral(": ") + m_iniPath);
        return;
    }
    dialogs.ShowInformation(this, title, Messages::Get(Msg::Ok));
    clearFields();
}

void OptionsWindow::SwitchDebugTools()
{
    auto& dialogs = Zelk::Components::UserDialogs::Current();
    if (!m_options.debugTools) {
        QString answer;
        if (dialogs.AskText(this, QStringLiteral("Debug tools"), Messages::Get(Msg::DebugPassword), answer)
            && IsServiceCode(answer)) {
            Zelk::Utils::Log("OptionsWindow: the service code switched the debug tools on");
            m_options.debugTools = true;
        }
    } else {
        m_options.debugTools = false;
    }
    dialogs.ShowInformation(this, QStringLiteral("Debug tools"),
        Messages::Get(Msg::DebugToolsState)
            + (m_options.debugTools ? QStringLiteral("True") : QStringLiteral("False")));
}

void OptionsWindow::SendErrorLog()
{
    QFile log(Older::SettingsFolder::ErrorLogPath());
    QByteArray text;
    if (log.open(QIODevice::ReadOnly))
        text = log.readAll();
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(QString::fromLocal8Bit(text));
    }
    MailLaunch::SendMail(IniFile::Read(m_iniPath, kOptionsSection, QStringLiteral("IndirizzoSupporto")),
        QString(), QString(), QStringLiteral("Invio del LOG degli errori"),
        QStringLiteral("\r\nIncolla qui."));
}

} // namespace Byx
