// "Take picture": a picture of the view on screen, into the case or as a file of the picture folder
// with its side file. The pictures tab has no editor yet, so the window runs the command itself.
#include "mainwindow/MainWindow.h"

#include "mainwindow/UserDialogs.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/TakePictureDialog.h"
#include "zelk/components/WhereAddResources.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/HistoryCommandExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureSideFile.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace Vexa {

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

QString FolderPath(const std::wstring& folder)
{
    QString path = QDir::fromNativeSeparators(QString::fromStdWString(folder));
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

void MainWindow::TakePictureActionTriggered()
{
    // The picture goes to the first model unless the user picks the active one.
    Zelk::Geometry::Geometry* target = m_study ? m_study->GetGeometry(0) : nullptr;
    if (m_study && m_study->GetCurrentGeometryIndex() != 0) {
        Zelk::Components::WhereAddResources where(m_study.get(), this);
        if (!UserDialogs::Current().ExecDialog(&where))
            return;
        target = where.GetAnswer() == 1 ? m_study->GetCurrentGeometry() : m_study->GetGeometry(0);
    }
    const Settings& settings = Settings::Instance();
    Zelk::Components::TakePictureDialog dialog(this);
    const bool hasView = GetLayoutOnScreen() != nullptr;
    dialog.SetSize(hasView ? GetCurrentViewWidth() : 800, hasView ? GetCurrentViewHeight() : 600, m_study != nullptr);
    QString path;
    for (;;) {
        if (!UserDialogs::Current().ExecDialog(&dialog))
            return;
        const bool inside = dialog.IsInsideModelFile();
        path = FolderPath(inside ? settings.GetTemporaryDirectory() : settings.GetImagesDirectory()) + dialog.GetName()
            + QStringLiteral(".jpg");
        // A picture of the folder is never overwritten.
        if (!inside && QFileInfo::exists(path)) {
            UserDialogs::Current().ShowInformation(
                this, tr("Picture already exists"), tr("Please change name of the picture"));
            continue;
        }
        break;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!SaveCurrentViewScreenShot(dialog.GetPixelWidth(), dialog.GetPixelHeight(), dialog.GetQuality(), path)) {
        Zelk::Utils::Log("Take picture: the picture of the view could not be saved");
        return;
    }
    if (dialog.IsInsideModelFile()) {
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        file.close();
        QFile::remove(path);
        auto picture = std::make_unique<Zelk::Images::InternalImage>(-1);
        if (!picture->Allocate(0, dialog.GetName().toStdWString(), dialog.GetDescription().toStdWString())) {
            UserDialogs::Current().ShowCritical(this, tr("Add picture to the model"), tr("Memory error"));
            return;
        }
        if (bytes.isEmpty()) {
            UserDialogs::Current().ShowCritical(this, tr("Add picture to the model"), tr("File load error"));
            return;
        }
        picture->GetData().assign(bytes.constData(), bytes.constData() + bytes.size());
        const QDate today = QDate::currentDate();
        picture->SetDate(today.day(), today.month(), today.year(), true);
        if (!m_study || !target)
            return;
        target->AddInternalImage(picture.release(), nullptr, true);
        m_study->NumberInternalImages();
        return;
    }
    const QString model = m_study ? QFileInfo(QString::fromStdWString(m_study->GetStudyPath())).fileName() : QString();
    const QString sidePath = Zelk::Images::PictureSideFile::PathFor(path);
    const bool side = Zelk::Images::PictureSideFile::Write(sidePath, model, dialog.GetDescription());
    // Undo parks the picture and its side file; redo brings them back.
    auto* set = new Zelk::History::HistorySet();
    using Command = Zelk::History::Images::HistoryCommandExternalImage;
    set->AddCommand(new Command(set, Command::InUse, nullptr, path.toStdWString(),
        Command::MakeParkingPath(path.toStdWString())));
    if (side)
        set->AddCommand(new Command(set, Command::InUse, nullptr, sidePath.toStdWString(),
            Command::MakeParkingPath(sidePath.toStdWString())));
    Zelk::History::HistoryManager::Instance().AddHistorySet(set);
    if (m_study)
        m_study->PicturesChanged();
    // No scene changed, so nothing else offers the new step to Undo.
    ComponentsChanged();
}

} // namespace Vexa
