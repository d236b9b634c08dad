/*
 * Builds the clinical card tab and runs its actions on the study shown. One button opens the card
 * wizard, three produce reports, and the four swatches edit the status colours held in the
 * application settings. The card, its printout and the anthropometric report work on the study's
 * first model, while the cephalometric report lets the user choose among the study's analysed
 * pictures. The card must exist before its two reports can be made; they warn and stop if it does
 * not, or if the study has no save path.
 */
#include "zelk/components/tabs/russiancard/RusianPluginTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/components/tabs/russiancard/AnthropometricProtocol.h"
#include "zelk/components/controls/ColorPickWidget.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/russiancard/rusiancardwizard/RusianCardWizard.h"
#include "zelk/components/tabframe/OpenResultFile.h"
#include "zelk/geometry/MedicalCardPath.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/RusianData.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/Log.h"

#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace Zelk::Components {

namespace {

constexpr int kTabType = 19;

// Indexed by the state number that GetStatusColor and SetStatusColor take, so the order must match
// the settings.
const char* const kStateLabels[4] = { "Полностью заполнено", "Не заполнено", "Частично заполнено", "Недоступно" };

// The protocol's file: the study file's own extension replaced, a dot in a folder name kept.
QString ProtocolPath(const std::wstring& studyPath)
{
    const std::wstring name = Utils::FileUtils::GetFileName(studyPath);
    // The empty result tells GenerateMeasurementPDF that the study has not been saved yet.
    if (name.empty())
        return QString();
    return QString::fromStdWString(
        Utils::FileUtils::GetDirectory(studyPath) + Utils::FileUtils::ChangeExtension(name, L".pdf"));
}

} // namespace

RusianPluginTabWidget::RusianPluginTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, kTabType)
{
    setObjectName(QStringLiteral("RusianPlugin"));
    setMinimumSize(150, 100);
    auto* layout = new QGridLayout(this);
    m_openCard = new QPushButton(QStringLiteral("Открыть медицинскую карту"), this);
    layout->addWidget(m_openCard, 0, 0, 1, 2);
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    // State 0 to 3 goes to grid row 1 to 4, between the card button in row 0 and the reports from
    // row 5 on. The arrays keep the same index, which SaveColors relies on.
    for (int state = 0; state < 4; ++state) {
        auto* label = new QLabel(QString::fromUtf8(kStateLabels[state]), this);
        auto* swatch = new ColorPickWidget(this, true);
        // The swatch gets its colour before its signal is connected, so filling it in cannot
        // trigger SaveColors.
        const QColor colour = settings.GetStatusColor(state);
        swatch->SetColor(colour.red(), colour.green(), colour.blue());
        layout->addWidget(label, state + 1, 0);
        layout->addWidget(swatch, state + 1, 1);
        connect(swatch, &ColorPickWidget::clicked, this, &RusianPluginTabWidget::SaveColors);
        m_labels[std::size_t(state)] = label;
        m_swatches[std::size_t(state)] = swatch;
    }
    m_measurementReport = new QPushButton(QStringLiteral("Отчет антропометрического анализа"), this);
    m_cephalometryReport = new QPushButton(QStringLiteral("Отчет цефалометрического анализа"), this);
    m_printCard = new QPushButton(QStringLiteral("Печать медицинской карты"), this);
    layout->addWidget(m_measurementReport, 5, 0, 1, 2);
    layout->addWidget(m_cephalometryReport, 6, 0, 1, 2);
    layout->addWidget(m_printCard, 7, 0, 1, 2);
    layout->addWidget(new QWidget(this), 8, 0, 100, 2);

    connect(m_openCard, &QPushButton::clicked, this, &RusianPluginTabWidget::BeginFillCardClickedSlot);
    connect(m_measurementReport, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateMeasurementPDF);
    connect(m_cephalometryReport, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateCefalometryPDF);
    connect(m_printCard, &QPushButton::clicked, this, &RusianPluginTabWidget::GenerateCardPDF);
}

RusianPluginTabWidget::~RusianPluginTabWidget() = default;

void RusianPluginTabWidget::changeEvent(QEvent* event) { TabVisibility::changeEvent(event); }

void RusianPluginTabWidget::visibilityChangedSlot(bool visible) { SetTabVisibleFlag(visible); }

void RusianPluginTabWidget::SetControlsEnabled(bool enabled)
{
    for (QWidget* widget : { static_cast<QWidget*>(m_openCard), static_cast<QWidget*>(m_measurementReport),
             static_cast<QWidget*>(m_cephalometryReport), static_cast<QWidget*>(m_printCard) })
        widget->setEnabled(enabled);
    for (std::size_t state = 0; state < 4; ++state) {
        m_labels[state]->setEnabled(enabled);
        m_swatches[state]->setEnabled(enabled);
    }
}

void RusianPluginTabWidget::SaveColors()
{
    // Whether or not the dialog changed a colour: the settings take all four as they are now. They
    // live until the program ends and are never written to the settings file.
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    for (std::size_t state = 0; state < 4; ++state) {
        const ColorPickWidget* swatch = m_swatches[state];
        // The swatch supplies red, green and blue; alpha is fixed at opaque.
        settings.SetStatusColor(int(state), QColor(swatch->GetRed(), swatch->GetGreen(), swatch->GetBlue(), 255));
    }
}

// Copies the patient's name and birth date into the card, lets the wizard edit it and copies them
// back, so both records agree afterwards. A study without a card gets one first.
void RusianPluginTabWidget::BeginFillCardClickedSlot()
{
    Studies::Study* study = GetStudy();
    if (!study || !study->GetGeometry(0))
        return;
    // The card belongs to the first model, whichever model is current.
    Studies::RusianData* card = study->GetClinicalCard();
    if (!card)
        card = study->AttachClinicalCard();
    if (!card)
        return;
    Studies::PersonalInformation* info = study->GetPersonalInformation();
    // The patient record wins over what the card held before, so the wizard opens with the current
    // name and birth date.
    card->firstName = info->firstName;
    card->surname = info->surname;
    card->birthDate = info->birthDate;
    {
        RusianCardWizard wizard(study, card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
        // Without a parent of its own, the main window keeps it in front.
        if (QWidget* top = window(); top && top->windowHandle()) {
            // winId() forces the native window into existence; before that windowHandle() would
            // return null and no transient parent could be set.
            wizard.winId();
            if (QWindow* handle = wizard.windowHandle())
                handle->setTransientParent(top->windowHandle());
        }
        UserDialogs::Current().ExecDialog(&wizard);
        // The wizard can end with a different record from the one it was given. That one is taken
        // over here and handed to the study, and card must follow it, since the code below reads
        // the name from it.
        if (wizard.record != card) {
            std::unique_ptr<Studies::RusianData> taken(wizard.record);
            card = study->AttachClinicalCard(std::move(taken));
        }
    }
    if (card) {
        // A null birth date stays null: the patient record gets what the card holds.
        info->firstName = card->firstName;
        info->surname = card->surname;
        info->birthDate = card->birthDate;
    }
    // The result of the dialog is not looked at, so the study counts as modified after a cancelled
    // wizard too.
    study->Modified();
}

void RusianPluginTabWidget::GenerateCardPDF()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* first = study ? study->GetGeometry(0) : nullptr;
    if (!first)
        return;
    const QString title = QStringLiteral("Печать медицинской карты");
    // Unlike BeginFillCardClickedSlot, printing does not create a card.
    if (!Geometry::RecordsOf(*first).GetClinicalCard()) {
        UserDialogs::Current().ShowWarning(
            this, title, QStringLiteral("Медицинская карта не заполнена: откройте её и заполните."));
        return;
    }
    // The path serves for the check and the messages only; GenerateMedicalCard receives the study,
    // not this path.
    const QString path = QString::fromStdWString(Geometry::GetMedicalCardPathOf(study));
    if (path.isEmpty()) {
        UserDialogs::Current().ShowWarning(this, title,
            QStringLiteral("Исследование ещё не сохранено: сохраните его, чтобы записать медицинскую карту рядом."));
        return;
    }
    if (!Geometry::RecordsOf(*first).GenerateMedicalCard(study)) {
        UserDialogs::Current().ShowCritical(
            this, title, QStringLiteral("Не удалось записать медицинскую карту:\n%1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    UserDialogs::Current().ShowInformation(
        this, title, QStringLiteral("Медицинская карта записана в файл:\n%1").arg(QDir::toNativeSeparators(path)));
}

void RusianPluginTabWidget::GenerateMeasurementPDF()
{
    Studies::Study* study = GetStudy();
    Geometry::Geometry* first = study ? study->GetGeometry(0) : nullptr;
    if (!first)
        return;
    const Studies::RusianData* card = Geometry::RecordsOf(*first).GetClinicalCard();
    const QString title = QStringLiteral("Отчет антропометрического анализа");
    if (!card) {
        UserDialogs::Current().ShowWarning(
            this, title, QStringLiteral("Медицинская карта не заполнена: откройте её и введите размеры зубных рядов."));
        return;
    }
    // Card and path are checked before any measurement is read, so an early return leaves nothing
    // to undo.
    const QString path = ProtocolPath(study->GetSavePath());
    if (path.isEmpty()) {
        UserDialogs::Current().ShowWarning(
            this, title, QStringLiteral("Исследование ещё не сохранено: сохраните его, чтобы записать протокол рядом."));
        return;
    }
    AnthropometricProtocol::Input input;
    input.surname = QString::fromStdWString(card->surname);
    input.firstName = QString::fromStdWString(card->firstName);
    input.birthDate = card->birthDate;
    input.today = QDate::currentDate();
    // Read without creating: a report must not add measurements to the study.
    for (int i = 0; i < AnthropometricProtocol::kTeeth; ++i) {
        // Starts at 0 for every tooth, and is set back to 0 when the read fails, so a missing
        // tooth neither inherits its neighbour's width nor keeps a half-set value.
        float width = 0.0f;
        if (!Geometry::MeasuringOf(*first).GetToothMeasurementValue(
                AnthropometricProtocol::kMeasurementIds[std::size_t(i)], width))
            width = 0.0f;
        input.widths[std::size_t(i)] = width;
    }
    // Copied by position, so the card's array needs at least twelve entries, in the order the
    // protocol expects.
    for (std::size_t i = 0; i < input.archSizes.size(); ++i)
        input.archSizes[i] = card->dentalArchSizes[i];
    QString reason;
    if (!AnthropometricProtocol(input).Write(path, &reason)) {
        // The format takes C strings, hence the UTF-8 conversions; their temporaries live until
        // the call returns.
        Utils::Log("RusianPluginTabWidget::GenerateMeasurementPDF '%s': %s", path.toUtf8().constData(),
            reason.toUtf8().constData());
        UserDialogs::Current().ShowCritical(this, title, QStringLiteral("%1\n%2").arg(path, reason));
        return;
    }
    // Reached only when the new protocol is in place.
    OpenResultFile(this, title, path);
}

void RusianPluginTabWidget::GenerateCefalometryPDF()
{
    Studies::Study* study = GetStudy();
    if (!study || !study->GetCurrentGeometry())
        return;
    // Declared before the dialog, so the view, a child of the dialog, is destroyed while the list
    // it points to still exists.
    Images::ExternalImageList noFiles(nullptr);
    QDialog dialog(this);
    dialog.resize(300, 500);
    dialog.setModal(true);
    // One list serves the whole slot: the indexes given to the view and the one read back after
    // the dialog both refer to it, so it must not be fetched again in between.
    const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList(false, QString(), false);
    auto* view = new PictureListView(&dialog);
    view->Clear();
    view->SetExternalImageList(&noFiles);
    view->SetStudy(study);
    view->SetOnlyActiveModel(false);
    int counted = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Cephalometry::Cephalometry* analysis = pictures[i]->GetCephalometry();
        // Offers only pictures whose analysis has all its points placed and GetUseR() set; a
        // picture without an analysis is skipped.
        if (analysis && analysis->AreAllPointsPlaced() && analysis->GetUseR()) {
            view->AddPicture(int(i));
            ++counted;
        }
    }
    auto* apply = new QPushButton(tr("Apply"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    connect(apply, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(view);
    layout->addWidget(apply);
    layout->addWidget(cancel);
    view->UpdateLayout();
    study->PicturesChanged();
    // With nothing to choose from, the dialog is never shown, and returning destroys it with its
    // widgets.
    if (counted == 0) {
        UserDialogs::Current().ShowCritical(nullptr, tr("Error"), tr("No cephalometry has been made"));
        return;
    }
    // Cancel rejects the dialog, which gives 0 and ends here without a report.
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    // A negative index, such as -1, turns into a huge unsigned number, so the single comparison
    // below also rejects a missing selection.
    const std::size_t index = std::size_t(view->GetSelectedPictureIndex());
    if (index < pictures.size() && pictures[index]->GetCephalometry())
        pictures[index]->GetCephalometry()->GenerateCardReport(study, pictures[index]);
}

} // namespace Zelk::Components
