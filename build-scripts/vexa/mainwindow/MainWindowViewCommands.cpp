// Commands that change what the window shows: layouts, view directions, projection, skin, language.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/BaseViewWidget.h"
#include "zelk/components/GLWidget.h"
#include "zelk/components/LanguageDialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

} // namespace

void MainWindow::SixViewActionTriggered() { SetCurrentView(m_layouts[SixView]); }
void MainWindow::CustomViewActionTriggered() { SetCurrentView(m_layouts[CustomView]); }
void MainWindow::SuperimpositionViewActionTriggered() { SetCurrentView(m_layouts[SuperimpositionView]); }
void MainWindow::OneViewActionTriggered() { SetCurrentView(m_layouts[OneView]); }
void MainWindow::FourViewActionTriggered() { SetCurrentView(m_layouts[FourView]); }
void MainWindow::DoubleViewActionTriggered() { SetCurrentView(m_layouts[DoubleView]); }
void MainWindow::OcclusionViewActionTriggered() { SetCurrentView(m_layouts[OcclusionView]); }

void MainWindow::SetViewDirection(int direction)
{
    if (Zelk::Components::GLWidget* view = GetActiveGLWidget())
        view->SetViewDirection(direction);
}

void MainWindow::FrontViewActionTriggered() { SetViewDirection(Zelk::Components::GLWidget::Front); }
void MainWindow::BackViewActionTriggered() { SetViewDirection(Zelk::Components::GLWidget::Back); }
void MainWindow::LeftViewActionTriggered() { SetViewDirection(Zelk::Components::GLWidget::Left); }
void MainWindow::RightViewActionTriggered() { SetViewDirection(Zelk::Components::GLWidget::Right); }
void MainWindow::TopViewActionTriggered() { SetViewDirection(Zelk::Components::GLWidget::Top); }
void MainWindow::BottomViewActionTriggered() { SetViewDirection(Zelk::Components::GLWidget::Bottom); }

void MainWindow::ResetViewActionTriggered()
{
    if (Zelk::Components::BaseViewWidget* layout = GetCurrentLayout())
        layout->ResetViews(nullptr);
    RepaintViews();
}

void MainWindow::SetPerspectiveView(bool perspective)
{
    for (Zelk::Components::BaseViewWidget* layout : m_layouts) {
        if (layout->GetViewState().perspective != perspective)
            layout->SetPerspective(perspective);
        layout->ResetViews(nullptr);
    }
}

void MainWindow::PerspectiveOrIsometricViewActionTriggered()
{
    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    if (!layout)
        return;
    SetPerspectiveView(!layout->GetViewState().perspective);
    ComponentsChanged();
    RepaintViews();
}

void MainWindow::ApplySkin(int skin)
{
    Settings& settings = Settings::Instance();
    settings.SetLayout(skin);
    QFile file(Settings::GetStyleSheetPath(settings.GetLayout()));
    if (file.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    UpdateSkin();
    RepaintViews();
}

void MainWindow::SkinDarkActionTriggered() { ApplySkin(0); }
void MainWindow::SkinLightActionTriggered() { ApplySkin(1); }

void MainWindow::AboutActionTriggered()
{
    const Settings& settings = Settings::Instance();
    UserDialogs::Current().ShowInformation(this, tr("About"),
        QString::fromStdWString(settings.GetProductTitle()) + QLatin1Char(' ') + tr("version") + QLatin1Char(' ')
            + QString::fromStdWString(settings.GetVersionText()));
}

void MainWindow::LanguageChangingActionTriggered()
{
    Settings& settings = Settings::Instance();
    Zelk::Components::LanguageDialog dialog(this);
    dialog.SelectLanguage(settings.GetLanguage());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The texts made so far stay as they are until the next start.
    settings.InstallTranslators();
}

} // namespace Vexa
