#include "zelk/components/window/AccountDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/APIUtils.h"
#include "zelk/utils/FileUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

namespace Zelk::Components {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Titles of the dialog's tabs, columns and filter items carry two spaces on each side.
QString WidePadded(const QString& text) { return QStringLiteral("  ") + text + QStringLiteral("  "); }

QString StatusText(int status)
{
    switch (status) {
    case 1:
        return AccountDialog::tr("Ordered");
    case 2:
        return AccountDialog::tr("Realized");
    case 3:
        return AccountDialog::tr("Archived");
    default:
        return QString();
    }
}

QFrame* VerticalLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QTableWidgetItem* ReadOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Kept in the first cell of each order row.
constexpr int kBarcodeRole = Qt::UserRole;
constexpr int kFileNameRole = Qt::UserRole + 1;
constexpr int kStatusRole = Qt::UserRole + 2;

} // namespace

AccountDialog::AccountDialog(QWidget* parent, bool loginOnly)
    : QDialog(parent), m_loginOnly(loginOnly), m_api(new Zelk::Utils::APIUtils())
{
    // A child, so that it can be found; the destructor still deletes it first.
    m_api->setParent(this);
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("User Account"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    using Api = Zelk::Utils::APIUtils;
    connect(m_api, &Api::LogInSuccess, this, &AccountDialog::OnLoginSuccess);
    connect(m_api, &Api::LogInFailure, this, &AccountDialog::OnLoginFailure);
    connect(m_api, &Api::ModelListAvaiable, this, &AccountDialog::OnModelListAvaiable);
    connect(m_api, &Api::ModelFileAvaiable, this, &AccountDialog::OnModelFileAvailable);
    connect(m_api, &Api::ServiceAvailable, this, &AccountDialog::OnServiceAvailable);
    connect(m_api, &Api::ServiceUnavailable, this, &AccountDialog::OnServiceUnavailable);
    connect(m_api, &Api::UserInfoAvailable, this, &AccountDialog::OnUserInfoAvailable);
    connect(m_api, &Api::UserInfoUnavailable, this, &AccountDialog::OnUserInfoUnavailable);
    connect(m_api, &Api::ModelFileUnavailable, this, &AccountDialog::OnModelFileUnavailable);
    connect(m_api, &Api::ModelListUnavailable, this, &AccountDialog::OnModelListUnavailable);

    auto* layout = new QGridLayout(this);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 0, 0);
    ShowInitialPage();
}

AccountDialog::~AccountDialog()
{
    // Ends any request still running; its replies reach nobody.
    delete m_api;
}

QString AccountDialog::ProposedFileName(const QString& remoteName)
{
    const int cut = std::max(remoteName.lastIndexOf(QLatin1Char('/')), remoteName.lastIndexOf(QLatin1Char('\\')));
    const QString last = remoteName.mid(cut + 1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return QStringLiteral("model.vexa");
    return last;
}

void AccountDialog::resizeEvent(QResizeEvent* event) { QDialog::resizeEvent(event); }

void AccountDialog::ShowInitialPage()
{
    const Settings& settings = Settings::Instance();
    if (settings.LoggedIn || !settings.Token.isEmpty())
        ShowAccountPage();
    else
        ShowLoginPage();
}

void AccountDialog::SetServerLight(const QColor& color)
{
    const int side = std::max(1, m_passwordEdit->height() / 2);
    QPixmap square(side, side);
    square.fill(color);
    m_serverLight->setPixmap(square);
}

void AccountDialog::ShowLoginPage()
{
    if (m_loginPage) {
        m_pages->setCurrentWidget(m_loginPage);
        adjustSize();
        return;
    }
    m_loginPage = new QWidget(m_pages);
    auto* grid = new QGridLayout(m_loginPage);
    m_loginEdit = new QLineEdit(m_loginPage);
    m_loginEdit->setObjectName(QStringLiteral("loginLineEdit"));
    m_loginEdit->setPlaceholderText(tr("Login"));
    m_passwordEdit = new QLineEdit(m_loginPage);
    m_passwordEdit->setObjectName(QStringLiteral("passwordLineEdit"));
    m_passwordEdit->setPlaceholderText(tr("Password"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_rememberBox = new QCheckBox(m_loginPage);
    m_rememberBox->setObjectName(QStringLiteral("rememberCheckBox"));
    m_serverText = new QLabel(tr("Server unavailable"), m_loginPage);
    m_serverText->setObjectName(QStringLiteral("serverTextLabel"));
    m_serverLight = new QLabel(m_loginPage);
    m_serverLight->setObjectName(QStringLiteral("serverLightLabel"));
    auto* login = new QPushButton(tr("Log in"), m_loginPage);
    login->setObjectName(QStringLiteral("loginPushButton"));
    grid->addWidget(m_loginEdit, 1, 1, 1, 2);
    grid->addWidget(m_passwordEdit, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Remember me"), m_loginPage), 3, 1);
    grid->addWidget(m_rememberBox, 3, 2);
    grid->addWidget(m_serverText, 4, 1);
    grid->addWidget(m_serverLight, 4, 2);
    grid->addWidget(login, 5, 1, 1, 2);
    m_pages->addWidget(m_loginPage);
    SetServerLight(Qt::red);
    m_pages->setCurrentWidget(m_loginPage);
    adjustSize();

    connect(login, &QPushButton::clicked, this, &AccountDialog::OnLoginButtonClicked);
    const Settings& settings = Settings::Instance();
    if (settings.GetOrderServiceRememberLogin()) {
        m_rememberBox->setChecked(true);
        m_loginEdit->setText(QString::fromStdWString(settings.GetOrderServiceLogin()));
        m_passwordEdit->setFocus();
    }
    m_api->CheckService();
}

void AccountDialog::OnServiceAvailable()
{
    if (!m_loginPage)
        return;
    SetServerLight(Qt::green);
    m_serverText->setText(tr("Server available"));
}

void AccountDialog::OnServiceUnavailable()
{
    if (!m_loginPage)
        return;
    m_serverText->setText(tr("Server unavailable"));
    UserDialogs::Current().ShowCritical(this, tr("Server"), tr("Server is unavailable"));
}

void AccountDialog::OnLoginButtonClicked()
{
    Settings& settings = Settings::Instance();
    // The flag is kept before the outcome is known; the log-in text only after a success.
    settings.SetOrderServiceLogin(settings.GetOrderServiceLogin(), m_rememberBox->isChecked());
    m_api->LogIn(m_loginEdit->text(), m_passwordEdit->text());
}

void AccountDialog::OnLoginFailure(QString message)
{
    UserDialogs::Current().ShowCritical(this, tr("Log in failed!"), message);
}

void AccountDialog::OnLoginSuccess()
{
    UserDialogs::Current().ShowInformation(this, tr("Log in successful!"), tr("You are now logged in."));
    Settings& settings = Settings::Instance();
    if (m_loginPage && settings.GetOrderServiceRememberLogin())
        settings.SetOrderServiceLogin(m_loginEdit->text().toStdWString(), true);
    if (m_loginPage) {
        // The password goes with its field.
        m_passwordEdit->clear();
        m_pages->removeWidget(m_loginPage);
        m_loginPage->deleteLater();
        m_loginPage = nullptr;
        m_loginEdit = m_passwordEdit = nullptr;
        m_rememberBox = nullptr;
        m_serverLight = m_serverText = nullptr;
    }
    m_api->RequestUserInfo();
    if (!m_loginOnly)
        ShowAccountPage();
}

void AccountDialog::ShowAccountPage()
{
    if (m_accountPage) {
        m_pages->setCurrentWidget(m_accountPage);
        return;
    }
    m_accountPage = new QWidget(m_pages);
    auto* grid = new QGridLayout(m_accountPage);
    m_tabs = new QTabWidget(m_accountPage);
    m_tabs->setObjectName(QStringLiteral("accountTabWidget"));
    grid->addWidget(m_tabs, 1, 1);
    auto* bottom = new QGridLayout();
    bottom->addItem(new QSpacerItem(1, 1), 1, 1, 1, 2);
    auto* close = new QPushButton(tr("Close"), m_accountPage);
    close->setObjectName(QStringLiteral("closePushButton"));
    bottom->addWidget(close, 1, 3, Qt::AlignRight);
    grid->addLayout(bottom, 2, 1);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    m_modelsPage = new QWidget(m_tabs);
    m_modelsPage->setMinimumSize(600, 600);
    m_tabs->addTab(m_modelsPage, WidePadded(tr("3D Models")));
    auto* modelsGrid = new QGridLayout(m_modelsPage);
    auto* box = new QGroupBox(m_modelsPage);
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(tr("Show"), box));
    m_statusFilter = new QComboBox(box);
    m_statusFilter->setObjectName(QStringLiteral("statusFilterComboBox"));
    for (const QString& item : { tr("Ordered"), tr("Realized"), tr("Archived"), tr("All") })
        m_statusFilter->addItem(WidePadded(item));
    connect(m_statusFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AccountDialog::OnStatusSortComboBoxIndexChanged);
    row->addWidget(m_statusFilter);
    row->addWidget(VerticalLine(box));
    auto* download = new QPushButton(tr("Download"), box);
    download->setObjectName(QStringLiteral("downloadOrderPushButton"));
    row->addWidget(download);
    row->addStretch(1);
    auto* refresh = new QPushButton(tr("Refresh"), box);
    refresh->setObjectName(QStringLiteral("refreshOrdersPushButton"));
    row->addWidget(refresh);
    row->addWidget(VerticalLine(box));
    auto* logout = new QPushButton(tr("Log out"), box);
    logout->setObjectName(QStringLiteral("logOutPushButton"));
    row->addWidget(logout);
    for (QPushButton* button : { download, refresh, logout })
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    connect(download, &QPushButton::clicked, this, &AccountDialog::OnDownloadSelectedOrderButtonClicked);
    connect(refresh, &QPushButton::clicked, this, &AccountDialog::RefreshModelList);
    connect(logout, &QPushButton::clicked, this, &AccountDialog::OnLogOutButtonClicked);
    modelsGrid->addWidget(box, 1, 1, 1, 10);

    m_orderListState = new QLabel(m_modelsPage);
    m_orderListState->setObjectName(QStringLiteral("orderListStateLabel"));
    m_orderListState->hide();
    modelsGrid->addWidget(m_orderListState, 2, 1, 1, 10);

    m_orderTable = new QTableWidget(0, 5, m_modelsPage);
    m_orderTable->setObjectName(QStringLiteral("modelTableWidget"));
    connect(m_orderTable, &QTableWidget::itemDoubleClicked, this, &AccountDialog::OnOrderListItemDoubleClicked);
    m_orderTable->verticalHeader()->hide();
    m_orderTable->setHorizontalHeaderLabels({ WidePadded(tr("Order ID")), WidePadded(tr("Patient's name")),
        WidePadded(tr("Patient's number")), WidePadded(tr("Status")), WidePadded(tr("Created at")) });
    m_orderTable->setSortingEnabled(true);
    m_orderTable->sortByColumn(4, Qt::DescendingOrder);
    m_orderTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_orderTable->setShowGrid(false);
    m_orderTable->horizontalHeader()->setStretchLastSection(true);
    m_orderTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_orderTable->setSelectionMode(QAbstractItemView::SingleSelection);
    modelsGrid->addWidget(m_orderTable, 3, 1, 10, 10);

    m_api->RequestModelList();
    BuildAlignerPage();
    m_pages->addWidget(m_accountPage);
    m_pages->setCurrentWidget(m_accountPage);
    adjustSize();
}

void AccountDialog::RefreshModelList() { m_api->RequestModelList(); }

void AccountDialog::OnModelListAvaiable()
{
    if (!m_accountPage)
        return;
    m_orderListState->hide();
    // Sorting would move a row while its cells are being filled.
    m_orderTable->setSortingEnabled(false);
    m_orderTable->setRowCount(0);
    const QJsonArray list = m_api->GetModelList();
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject entry = list.at(i).toObject();
        const QJsonObject order = entry.value(QStringLiteral("order")).toObject();
        const QJsonObject model = entry.value(QStringLiteral("model")).toObject();
        const int status = model.value(QStringLiteral("status")).toInt();
        m_orderTable->insertRow(i);
        auto* first = ReadOnlyItem(QString::number(order.value(QStringLiteral("id")).toVariant().toLongLong()));
        first->setData(kBarcodeRole, entry.value(QStringLiteral("barcode")).toString());
        first->setData(kFileNameRole, model.value(QStringLiteral("file_name")).toString());
        first->setData(kStatusRole, status);
        m_orderTable->setItem(i, 0, first);
        m_orderTable->setItem(i, 1, ReadOnlyItem(model.value(QStringLiteral("patient_name")).toString()));
        m_orderTable->setItem(i, 2, ReadOnlyItem(entry.value(QStringLiteral("patient_number")).toString()));
        m_orderTable->setItem(i, 3, ReadOnlyItem(StatusText(status)));
        const QDateTime created
            = QDateTime::fromString(order.value(QStringLiteral("created_at")).toString(), Qt::ISODate);
        auto* when = ReadOnlyItem(created.toString(QStringLiteral("yyyy-MM-dd")));
        when->setData(Qt::DisplayRole, created);
        m_orderTable->setItem(i, 4, when);
    }
    m_orderTable->setSortingEnabled(true);
    // A new list always shows every order.
    if (m_statusFilter->currentIndex() == 3)
        OnStatusSortComboBoxIndexChanged(3);
    else
        m_statusFilter->setCurrentIndex(3);
    m_orderTable->resizeColumnsToContents();
}

void AccountDialog::OnModelListUnavailable(QString message)
{
    if (!m_accountPage)
        return;
    // The table keeps the orders it had; the line says why no new list came.
    m_orderListState->setText(tr("The list of orders could not be loaded: %1").arg(message));
    m_orderListState->show();
}

void AccountDialog::OnStatusSortComboBoxIndexChanged(int index)
{
    if (!m_orderTable)
        return;
    const bool all = index + 1 == m_statusFilter->count();
    for (int row = 0; row < m_orderTable->rowCount(); ++row) {
        const QTableWidgetItem* first = m_orderTable->item(row, 0);
        const bool shown = all || (first && first->data(kStatusRole).toInt() == index + 1);
        m_orderTable->setRowHidden(row, !shown);
    }
}

void AccountDialog::OnDownloadSelectedOrderButtonClicked()
{
    const QList<QTableWidgetItem*> selected = m_orderTable->selectedItems();
    if (selected.size() != m_orderTable->columnCount()) {
        UserDialogs::Current().ShowInformation(this, tr("Selection error"), tr("Please select model to download"));
        return;
    }
    DownloadOrderOfRow(selected.first()->row());
}

void AccountDialog::OnOrderListItemDoubleClicked(QTableWidgetItem* item)
{
    if (item)
        DownloadOrderOfRow(item->row());
}

void AccountDialog::DownloadOrderOfRow(int row)
{
    const QTableWidgetItem* first = m_orderTable->item(row, 0);
    if (!first)
        return;
    QString name = ProposedFileName(first->data(kFileNameRole).toString());
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.remove(name.mid(dot));
    Settings& settings = Settings::Instance();
    const QString folder = QString::fromStdWString(settings.GetOpenPath());
    const QString proposed = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const QString path = UserDialogs::Current().GetSaveFileName(
        this, tr("Save model as"), proposed, tr("Vexa Files") + QStringLiteral(" (*.vexa)"));
    if (path.isEmpty())
        return;
    settings.SetWorkingDirectory(Zelk::Utils::FileUtils::GetDirectory(path.toStdWString()));

    auto* progress = new ProgressDialog(this, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress->setObjectName(QStringLiteral("downloadProgressDialog"));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setFixedSize(progress->sizeHint());
    progress->setLabelText(tr("Downloading model"));
    progress->setRange(0, 0);
    progress->setValue(0);
    progress->show();
    // The window closes on every end of the download, good or bad.
    connect(m_api, &Zelk::Utils::APIUtils::Finish, progress, [progress] {
        progress->reset();
        progress->hide();
        progress->deleteLater();
    });
    m_api->DownloadModel(first->data(kBarcodeRole).toString(), path);
}

bool AccountDialog::HandOver(const QString& path)
{
    if (QFileInfo(path).isFile())
        return true;
    UserDialogs::Current().ShowInformation(this, tr("Downlaod error"), tr("Model was not downloaded properly."));
    return false;
}

void AccountDialog::OnModelFileAvailable(QString path)
{
    if (!HandOver(path))
        return;
    emit OpenModel(path);
    close();
}

void AccountDialog::OnModelFileReadyOnlyAvaiable(QString path)
{
    if (!HandOver(path))
        return;
    emit OpenReadyOnlyModel(path);
    close();
}

void AccountDialog::OnModelFileUnavailable(QString message)
{
    UserDialogs::Current().ShowCritical(this, tr("Downlaod error"), message);
}

void AccountDialog::OnLogOutButtonClicked()
{
    Settings& settings = Settings::Instance();
    settings.LoggedIn = false;
    settings.Token.clear();
    // The page holds the button whose click is still being delivered.
    m_pages->removeWidget(m_accountPage);
    m_accountPage->hide();
    m_accountPage->deleteLater();
    m_accountPage = nullptr;
    m_tabs = nullptr;
    m_modelsPage = m_alignerPage = nullptr;
    m_statusFilter = nullptr;
    m_orderTable = m_alignerTable = nullptr;
    m_orderListState = m_alignerState = nullptr;
    ShowLoginPage();
}

} // namespace Zelk::Components
