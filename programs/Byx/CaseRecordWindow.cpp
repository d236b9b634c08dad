#include "programs/Byx/CaseRecordWindow.h"

#include "programs/Byx/GeneralHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/DateText.h"
#include "programs/older/FileLookup.h"
#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace Byx {

CaseRecordWindow::CaseRecordWindow(ProjectRecord& record, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_record(record)
{
    setModal(true);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtNomeCaso"));
    m_name->setMaxLength(200);
    m_created = new QLabel(this);
    m_created->setObjectName(QStringLiteral("lblCreato"));
    m_modified = new QLabel(this);
    m_modified->setObjectName(QStringLiteral("lblModificato"));
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("cmdAction0"));
    m_save->setDefault(true);
    m_save->setEnabled(false);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("cmdAction1"));
    for (QLabel*& label : m_labels)
        label = new QLabel(this);
    QLabel* star = GeneralHelpers::MandatoryMark(this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_labels[0], 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(star, 0, 2);
    grid->addWidget(m_labels[1], 1, 0);
    grid->addWidget(m_created, 1, 1);
    grid->addWidget(m_labels[2], 2, 0);
    grid->addWidget(m_modified, 2, 1);
    grid->addWidget(m_labels[3], 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 4, 0, 1, 3);
    connect(m_name, &QLineEdit::textChanged, this, [this] { m_save->setEnabled(!m_name->text().isEmpty()); });
    connect(m_save, &QPushButton::clicked, this, &CaseRecordWindow::SaveClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    ChangeLang();
}

void CaseRecordWindow::ChangeLang()
{
    setWindowTitle(Messages::Get(Msg::NewBrylan));
    m_labels[0]->setText(Messages::Get(Msg::AnalysisName));
    m_labels[1]->setText(Messages::Get(Msg::CreatedOn));
    m_labels[2]->setText(Messages::Get(Msg::ModifiedOn));
    m_labels[3]->setText(QStringLiteral("* ") + Messages::Get(Msg::MandatoryData));
    m_save->setText(Messages::Get(Msg::Save));
    m_cancel->setText(Messages::Get(Msg::Cancel));
}

bool CaseRecordWindow::Display(const QString& section)
{
    m_section = section;
    m_saved = false;
    const QString ini = PatientArchive::CaseList(m_record.radio.path);
    if (!section.isEmpty()) {
        m_name->setText(Older::IniFile::Read(ini, section, QStringLiteral("Nome")));
        m_created->setText(Older::IniFile::Read(ini, section, QStringLiteral("Data"), Older::DateText::ToText(m_record.radio.data)));
        m_modified->setText(Older::IniFile::Read(ini, section, QStringLiteral("Modificato"), m_created->text()));
    } else {
        m_created->setText(Older::DateText::ToText(QDate::currentDate()));
        m_modified->setText(m_created->text());
    }
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    return m_saved;
}

void CaseRecordWindow::SaveClicked()
{
    const QString folder = m_record.radio.path;
    const QString ini = PatientArchive::CaseList(folder);
    const QDate created = Older::DateText::FromText(m_created->text(), false);
    if (m_section.isEmpty()) {
        const long n = PatientArchive::TakeNextCaseNumber(folder);
        m_section = QStringLiteral("Brylan") + PatientArchive::DirectoryText(n);
        const QString caseFolder = PatientArchive::CaseFolder(folder, m_section);
        if (!QDir().mkpath(caseFolder)) {
            Zelk::Components::UserDialogs::Current().ShowCritical(this, windowTitle(),
                Messages::Get(Msg::CaseFolderNotCreated).arg(caseFolder));
            return;
        }
        m_record.caso.id = m_section;
        m_record.caso.caption = m_name->text();
        m_record.caso.path = caseFolder;
        m_record.caso.dataInizio = created;
        m_record.caso.dataUltimaModifica = QDate::currentDate();
        m_record.concluso = false;
    }
    Older::IniFile::Write(ini, m_section, QStringLiteral("Nome"), m_name->text());
    Older::IniFile::Write(ini, m_section, QStringLiteral("Data"), Older::DateText::ToText(created));
    Older::IniFile::Write(ini, m_section, QStringLiteral("Modificato"), Older::DateText::ToText(QDate::currentDate()));
    m_saved = true;
    accept();
}

OldProjectsPicker::OldProjectsPicker(QString caseFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_caseFolder(std::move(caseFolder))
{
    setModal(true);
    setWindowTitle(QStringLiteral("Old projects"));
    auto* note = new QLabel(QStringLiteral("Attention if you open an old version of the project and then save it, this "
                                           "becomes the current version."),
        this);
    note->setObjectName(QStringLiteral("lbl_report_versioni"));
    note->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lst_old_projects"));
    m_open = new QPushButton(Messages::Get(Msg::Open), this);
    m_open->setObjectName(QStringLiteral("cmdAction0"));
    m_open->setDefault(true);
    m_open->setEnabled(false);
    m_cancel = new QPushButton(Messages::Get(Msg::Cancel), this);
    m_cancel->setObjectName(QStringLiteral("cmdAction1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(note, 0, 0, 1, 3);
    grid->addWidget(m_list, 1, 0, 1, 3);
    grid->addWidget(m_open, 2, 1);
    grid->addWidget(m_cancel, 2, 2);
    connect(m_list, &QListWidget::itemClicked, this, [this] { m_open->setEnabled(m_list->count() > 0); });
    connect(m_open, &QPushButton::clicked, this, [this] {
        m_chosen = m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toInt() : -1;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_chosen = -1;
        reject();
    });
}

void OldProjectsPicker::old_projects_list()
{
    m_list->clear();
    for (int i = 0; i <= 9999; ++i) {
        const auto found = Older::FileLookup::Find(m_caseFolder, QStringLiteral("Byx.%1").arg(i, 4, 10, QLatin1Char('0')));
        if (found.result != Older::FileLookup::Result::Found)
            break;
        const QFileInfo info(found.path);
        const QDateTime made = info.birthTime().isValid() ? info.birthTime() : info.lastModified();
        auto* item = new QListWidgetItem(Older::DateText::Shown(made.date()) + QLatin1Char(' ') + made.time().toString(QStringLiteral("HH:mm")), m_list);
        item->setData(Qt::UserRole, i);
    }
}

int OldProjectsPicker::Display()
{
    m_chosen = -1;
    old_projects_list();
    Zelk::Components::UserDialogs::Current().ExecDialog(this);
    return m_chosen;
}

} // namespace Byx
