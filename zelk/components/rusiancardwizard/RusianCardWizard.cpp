#include "zelk/components/rusiancardwizard/RusianCardWizard.h"

#include "zelk/studies/RusianData.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace Zelk::Components {

RusianCardWizard::RusianCardWizard(
    Studies::Study* study, Studies::RusianData* card, const QString& title, QWidget* parent)
    : QDialog(parent)
    , record(card ? card : new Studies::RusianData)
    , m_study(study)
{
    // Small desktops get the smaller frame.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen ? screen->availableGeometry().size() : QSize(0, 0);
    const QSize size = desktop.width() < 1367 || desktop.height() < 769 ? QSize(800, 600) : QSize(1366, 768);
    setMinimumSize(size);
    resize(size);
    setWindowTitle(title);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

RusianCardWizard::~RusianCardWizard() = default;

} // namespace Zelk::Components
