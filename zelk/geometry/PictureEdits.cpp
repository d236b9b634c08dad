#include "zelk/geometry/PictureEdits.h"

#include "zelk/geometry/HistoryCommandInternalImage.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/InternalImage.h"
#include "zelk/images/PictureDecoding.h"
#include "zelk/images/PictureTone.h"
#include "zelk/images/PictureTurn.h"
#include "zelk/utils/Log.h"

#include <QImage>

#include <functional>

namespace Zelk::Geometry::PictureEdits {

namespace {

void AddStep(HistoryCommandInternalImage* command, History::HistorySet* set)
{
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// Decodes, changes and stores the picture; nothing happens when it does not decode.
void Edit(Images::InternalImage& picture, bool addHistory, const std::function<QImage(const QImage&)>& change)
{
    const QImage* decoded = picture.GetImage();
    if (!decoded)
        return;
    const QImage edited = change(*decoded);
    if (!ReplaceImage(picture, edited, addHistory, nullptr))
        return;
    picture.NotifyComponentsChanged();
    picture.NotifyPicturesChanged();
}

} // namespace

bool ReplaceImage(Images::InternalImage& picture, const QImage& replacement, bool addHistory, History::HistorySet* set)
{
    if (replacement.isNull())
        return false;
    std::string bytes;
    if (!Images::EncodePicture(replacement, "JPG", -1, bytes)) {
        Utils::Log("InternalImage::ReplaceImage save to buffer error");
        return false;
    }
    if (addHistory)
        AddStep(new HistoryCommandInternalImage(set, HistoryCommandInternalImage::Data, nullptr, &picture, nullptr),
            set);
    picture.SetData(std::move(bytes));
    picture.NotifyModified();
    picture.NotifyComponentsChanged();
    picture.NotifyPicturesChanged();
    return true;
}

void Crop(Images::InternalImage& picture, QPoint a, QPoint b, bool addHistory)
{
    if (!picture.GetImage())
        return;
    const QImage cropped = picture.GetCroppedImage(a, b);
    Edit(picture, addHistory, [&cropped](const QImage&) { return cropped; });
}

void MirrorHorizontally(Images::InternalImage& picture, bool addHistory)
{
    Edit(picture, addHistory, [](const QImage& source) { return source.mirrored(true, false); });
}

void MirrorVertically(Images::InternalImage& picture, bool addHistory)
{
    Edit(picture, addHistory, [](const QImage& source) { return source.mirrored(false, true); });
}

void RotateAndMirror(
    Images::InternalImage& picture, int angle, bool addHistory, bool mirrorHorizontally, bool mirrorVertically)
{
    Edit(picture, addHistory, [=](const QImage& source) {
        return Images::MirrorAndTurn(source, angle, mirrorHorizontally, mirrorVertically);
    });
}

void RotateLeft(Images::InternalImage& picture)
{
    Edit(picture, true, [](const QImage& source) { return Images::MirrorAndTurn(source, -90); });
}

void RotateRight(Images::InternalImage& picture)
{
    Edit(picture, true, [](const QImage& source) { return Images::MirrorAndTurn(source, 90); });
}

void Adjust(Images::InternalImage& picture, int brightness, int contrast, int gamma, bool addHistory)
{
    Edit(picture, addHistory, [=](const QImage& source) {
        return Images::PictureTone::Adjust(source, brightness, contrast, gamma);
    });
}

void AdjustBrightness(Images::InternalImage& picture, int brightness)
{
    Edit(picture, true, [=](const QImage& source) { return Images::PictureTone::ApplyBrightness(source, brightness); });
}

void AdjustContrast(Images::InternalImage& picture, int contrast)
{
    Edit(picture, true, [=](const QImage& source) { return Images::PictureTone::ApplyContrast(source, contrast); });
}

void AdjustGamma(Images::InternalImage& picture, int gamma)
{
    Edit(picture, true, [=](const QImage& source) { return Images::PictureTone::ApplyGamma(source, gamma); });
}

bool SetNameAndDescription(Images::InternalImage& picture, const std::wstring& name, const std::wstring& description)
{
    if (name == picture.GetName() && description == picture.GetDescription())
        return false;
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandInternalImage(nullptr, HistoryCommandInternalImage::Record, nullptr, &picture, nullptr));
    Images::InternalImageRecord record = picture.GetRecord();
    record.name = name;
    record.description = description;
    picture.SetRecord(record);
    picture.NotifyModified();
    picture.NotifyComponentsChanged();
    picture.NotifyPicturesChanged();
    return true;
}

} // namespace Zelk::Geometry::PictureEdits
