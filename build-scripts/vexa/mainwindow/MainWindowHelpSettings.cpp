// The help pages, the settings dialog with the settings that take effect at once, and the table painter
// of the printed reports.
#include "mainwindow/MainWindow.h"

#include "mainwindow/HelpTopics.h"
#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/window/ApplicationSettingsDialog.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/HelpWindow.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStackedWidget>
#include <QDir>
#include <QLocale>
#include <QPainter>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

} // namespace

QString MainWindow::GetHelpFilePath(int language)
{
    // The handbook's pages lie beside the program, one folder per language with its start page:
    // help/ for English, help_<code>/ for the others, named as the language's translation file
    // ("surgery_de": help_de). No number is the desktop's language, as the translators take it.
    const int shown = language >= 1 ? language : Settings::GetLanguageOfLocale(QLocale::system());
    const QString program = Settings::GetTranslationFiles(shown).program;
    const QString code = program.section(QLatin1Char('_'), 1);
    const QString folder = QCoreApplication::applicationDirPath();
    if (!code.isEmpty() && code != QLatin1String("en")) {
        const QString own = folder + QStringLiteral("/help_") + code + QStringLiteral("/index.html");
        if (QFileInfo(own).isFile())
            return own;
    }
    return folder + QStringLiteral("/help/index.html");
}

void MainWindow::InstallHelpKey()
{
    // F1, in every window of the program, opens the page of what has the focus.
    const auto tabOf = [this](const QWidget* widget) {
        for (int index = 0; index < TabCount; ++index)
            if (m_tabs[index] && m_tabs[index] == widget)
                return index;
        return -1;
    };
    const auto shownTab = [this, tabOf] { return m_tabStack ? tabOf(m_tabStack->currentWidget()) : -1; };
    m_helpTopics = new HelpTopics(this, tabOf, shownTab, [this](const QString& page) { OpenHelpPage(page); });
    qApp->installEventFilter(m_helpTopics);
}

void MainWindow::HelpActionTriggered() { OpenHelpPage(QStringLiteral("index.html")); }

void MainWindow::OpenHelpPage(const QString& page)
{
    const QString start = GetHelpFilePath(Settings::Instance().GetLanguage());
    const QString path = QFileInfo(start).absolutePath() + QLatin1Char('/') + page;
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* parent = modal ? modal : this;
    if (!Zelk::Utils::HelpWindow::ShowPage(path, start, parent)) {
        UserDialogs::Current().ShowWarning(parent, tr("Help"),
            tr("The help pages are not installed. They are expected at:\n%1").arg(QDir::toNativeSeparators(start)));
    }
}

void MainWindow::ApplyLocale()
{
    QLocale::setDefault(Settings::Instance().GetInterfaceLocale());
    setLocale(QLocale());
}

void MainWindow::ApplicationSettingsActionTriggered()
{
    bool accepted = false;
    {
        Zelk::Components::ApplicationSettingsDialog dialog(this, m_study.get());
        accepted = UserDialogs::Current().ExecDialog(&dialog);
    }
    // Whatever the dialog's answer, the settings as they now stand are applied.
    const Settings& settings = Settings::Instance();
    ApplyLocale();

    const Zelk::Components::BaseViewWidget* layout = GetCurrentLayout();
    const bool stereo = layout && layout->GetViewState().stereo;
    const float red = stereo ? settings.GetGeneral().maximumRedColorInStereoMode / 255.0f : 1.0f;
    const float cyan = stereo ? settings.GetGeneral().maximumCyanColorInStereoMode / 255.0f : 1.0f;
    Zelk::OpenGL::Extensions::GetInstance()->SetColorMultipliers(red, cyan, cyan);

    if (m_study)
        m_study->InvalidateCurrentModel();
    if (Zelk::Geometry::Geometry* scene = GetCurrentModel()) {
        // After Cancel the dialog has put back the scene's own grid, which the study keeps.
        if (accepted)
            RecordsOf(*scene).GetGrid()->ReloadFromSettings();
        DisplayOf(*scene).RegenerateImplants();
        // The multiplier may have changed: the influence tables are built again on the next move.
        Zelk::Geometry::ClearSoftTissueMovementData(*scene);
        for (std::size_t index = 0; index < m_study->GetGeometryCount(); ++index)
            if (Zelk::Geometry::Geometry* model = m_study->GetGeometry(static_cast<unsigned>(index)))
                AppliancesOf(*model).ApplyDefaultColors();
    }
    ComponentsChanged();
    RepaintViews();
}

void MainWindow::DrawTable(QPainter& painter, int x, int y, int width, int height,
    const std::vector<std::vector<std::wstring>>& rows)
{
    const int n = static_cast<int>(rows.size());
    if (n == 0)
        return;
    const QFont kept = painter.font();
    const int heading = 3 * height / (n + 3);
    const int top = y + heading;
    const int h = height - heading;
    painter.setPen(QPen(painter.pen().color(), 1));
    for (int i = 0; i <= n; ++i)
        painter.drawLine(x, top + i * h / n, x + width, top + i * h / n);
    const int m = static_cast<int>(rows.front().size());
    for (int j = 0; j <= m && m > 0; ++j)
        painter.drawLine(x + j * width / m, top, x + j * width / m, y + height);
    QFont font = kept;
    font.setPointSize(14);
    for (int i = 0; i < n; ++i) {
        font.setWeight(i == 0 ? QFont::Bold : QFont::Normal);
        painter.setFont(font);
        const int k = static_cast<int>(rows[i].size());
        for (int j = 0; j < k; ++j)
            painter.drawText(QRect(x + j * width / k, top + i * h / n, width / k, h / n), Qt::AlignCenter,
                QString::fromStdWString(rows[i][j]));
    }
    painter.setFont(kept);
}

} // namespace Vexa
