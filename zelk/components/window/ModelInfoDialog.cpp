/*
 * Shows, for a chosen model of a study, a digest of its present state, whether it still matches
 * its reference, and its modification counter. SetStudy fills the model box and the history list,
 * then shows the first model. Later choices in the box reach the same slot, which finds the model
 * by the index stored with the entry and computes everything anew.
 */
#include "zelk/components/window/ModelInfoDialog.h"

#include "zelk/components/views/ShownModelName.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/math/MD5.h"
#include "zelk/studies/Study.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// Equals Qt::UserRole, where QComboBox::addItem puts its user data. Under another role the lookup
// would find nothing and the labels would never change.
constexpr int kModelIndexRole = 256;

} // namespace

ModelInfoDialog::ModelInfoDialog(QWidget* parent)
    : QDialog(parent)
    , m_models(new QComboBox(this))
    , m_counter(new QLabel(QStringLiteral("0"), this))
    , m_status(new QLabel(tr("Checksum not found"), this))
    , m_digest(new QLabel(tr("Checksum details"), this))
    , m_history(new QListWidget(this))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Model information"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* modelRow = new QHBoxLayout();
    modelRow->addWidget(new QLabel(tr("Model") + QLatin1Char(':'), this));
    modelRow->addWidget(m_models);
    layout->addLayout(modelRow);
    auto* counterBox = new QGroupBox(tr("Modification counter"), this);
    auto* counterLayout = new QGridLayout(counterBox);
    counterLayout->addWidget(m_counter, 0, 0);
    layout->addWidget(counterBox);
    auto* signatureBox = new QGroupBox(tr("Digital signature"), this);
    auto* signatureLayout = new QGridLayout(signatureBox);
    signatureLayout->addWidget(m_status, 1, 1);
    signatureLayout->addWidget(m_digest, 2, 1);
    // Lets the user select the digest with the mouse and copy it.
    m_digest->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(signatureBox);
    layout->addWidget(m_history);
    connect(m_models, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ModelInfoDialog::OnCurrentIndexChanged);
    // Never smaller than the digest and the texts need, whatever the font.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setMinimumSize(300, 300);
    resize(300, 300);
}

void ModelInfoDialog::SetStudy(Studies::Study* study)
{
    if (!study)
        return;
    m_study = study;
    {
        // Adding the first entry makes it current, which would run the slot before the box is
        // complete.
        const QSignalBlocker blocker(m_models);
        m_models->clear();
        for (unsigned i = 0; i < m_study->GetGeometryCount(); ++i) {
            const Geometry::Geometry* model = m_study->GetGeometry(i);
            if (!model)
                break;
            m_models->addItem(
                QIcon(), ShownModelName(*model), static_cast<int>(i));
        }
    }
    m_models->setCurrentIndex(0);
    // Entry 0 became current while signals were blocked, so setting it again emits nothing and the
    // slot must be called directly. For a study without models the slot returns at once and the
    // starting texts stay.
    OnCurrentIndexChanged(0);
    for (const std::wstring& entry : m_study->GetVersionHistory())
        m_history->addItem(QString::fromStdWString(entry));
}

void ModelInfoDialog::OnCurrentIndexChanged(int index)
{
    if (!m_study || index < 0 || index >= m_models->count())
        return;
    const QVariant data = m_models->itemData(index, kModelIndexRole);
    // The box stores the model's index in the study, so the model is looked up afresh at each
    // choice and no pointer to it is kept.
    Geometry::Geometry* model = data.isValid() ? m_study->GetGeometry(data.toUInt()) : nullptr;
    if (!model)
        return;
    Math::MD5 digest;
    Geometry::RecordsOf(*model).ComputeStateDigest(digest);
    unsigned char bytes[16];
    digest.Finalize(bytes);
    QString text;
    // Two upper-case digits for each byte, padded with zero, so byte 10 gives "0A" and the text is
    // always 32 characters long.
    for (const unsigned char byte : bytes)
        text += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    m_digest->setText(text);
    if (Studies::Study::IsUnchangedSinceReference(*model)) {
        m_status->setText(tr("Model is original"));
        // Clears the red left by a modified model shown before.
        m_status->setStyleSheet(QString());
    } else {
        m_status->setText(tr("Model was modified"));
        m_status->setStyleSheet(QStringLiteral("color:red"));
    }
    m_counter->setText(QString::number(Geometry::RecordsOf(*model).GetModificationCounter()));
}

void ModelInfoDialog::OkClickSlot() { accept(); }

} // namespace Zelk::Components
