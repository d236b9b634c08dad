#include "zelk/components/window/AboutDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace Zelk::Components {

namespace {

// The maker's artwork is not part of the program: a plain stand-in of the same use.
QPixmap StandInPicture()
{
    QPixmap picture(QStringLiteral(":/resources/pictures/manufacturer.png"));
    if (!picture.isNull())
        return picture;
    picture = QPixmap(600, 600);
    picture.fill(QColor(40, 60, 90));
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(28);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter,
                     QString::fromStdWString(Zelk::ApplicationSettings::ApplicationSettings::Instance().GetProductTitle()));
    return picture;
}

} // namespace

QString AboutDialog::VersionLine()
{
    const auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The version as the window's title writes it. "version" is translated where the label's own
    // texts are.
    QString line = QString::fromStdWString(settings.GetProductTitle()) + QLatin1Char(' ')
        + QApplication::translate("QLabel", "version") + QLatin1Char(' ') + QString::fromStdWString(settings.GetVersionText());
    if (settings.IsBetaVersion())
        line += QStringLiteral(" ( BETA ") + QString::number(settings.GetBetaNumber()) + QStringLiteral(" )");
    return line;
}

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About"));
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumSize(850, 850);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    m_picture = StandInPicture();
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    m_pictureLabel->setPixmap(m_picture);
    m_pictureLabel->setFixedSize(m_picture.size());
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_pictureLabel, 0, 0, 1, 2, Qt::AlignCenter);

    m_versionLabel = new QLabel(VersionLine(), this);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    QFont font = m_versionLabel->font();
    font.setWeight(75);
    font.setPointSize(10);
    m_versionLabel->setFont(font);
    m_versionLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(m_versionLabel, 1, 0, Qt::AlignRight);
    auto* spacer = new QWidget(this);
    spacer->setMinimumHeight(20);
    grid->addWidget(spacer, 1, 0, 1, 2, Qt::AlignCenter);

    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okPushButton"));
    m_okButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    grid->addWidget(m_okButton, 2, 0, 1, 2, Qt::AlignCenter);
    connect(m_okButton, &QPushButton::clicked, this, &AboutDialog::OkPushButtonClickedSlot);
}

QString AboutDialog::GetVersionText() const { return m_versionLabel->text(); }

void AboutDialog::OkPushButtonClickedSlot() { accept(); }

void AboutDialog::WebSitePushButtonClickedSlot() {}

} // namespace Zelk::Components
