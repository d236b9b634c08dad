/*
 * Puts each picture edit through the same run: decode the stored picture, compute a changed
 * QImage, encode it and store the bytes, with or without an undo step. Edit drives the run and
 * takes the storing function as a parameter, so a recorded edit and its unrecorded twin differ
 * only in that argument. Encoding comes before recording and storing, so a failed encode leaves
 * both the picture and the history as they were. Names and descriptions go another way:
 * SetNameAndDescription changes the picture's record, with no decoding or encoding.
 */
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
#include <string>
#include <utility>

namespace Zelk::Geometry::PictureEdits {

namespace {

void AddStep(HistoryCommandInternalImage* command, History::HistorySet* set)
{
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

// The new bytes, or false with a log line when the picture does not encode.
bool Encode(const QImage& replacement, std::string& bytes)
{
    // A null image, which a change may give back, ends here without the log line.
    if (replacement.isNull())
        return false;
    if (!Images::EncodePicture(replacement, "JPG", -1, bytes)) {
        Utils::Log("InternalImage::ReplaceImage save to buffer error");
        return false;
    }
    return true;
}

// The bytes go in before the notifications, so an observer that reads the picture when told finds
// the new ones. Nothing is recorded here: a caller that wants an undo step adds it first.
void Store(Images::InternalImage& picture, std::string bytes)
{
    picture.SetData(std::move(bytes));
    picture.NotifyModified();
    picture.NotifyComponentsChanged();
    picture.NotifyPicturesChanged();
}

using Replace = bool (*)(Images::InternalImage&, const QImage&);

// Gives ReplaceImage the two-parameter shape of Replace; the null set makes each such edit an undo
// step of its own.
bool ReplaceRecorded(Images::InternalImage& picture, const QImage& replacement)
{
    return ReplaceImage(picture, replacement, nullptr);
}

// Decodes, changes and stores the picture by replace; nothing happens when it does not decode.
void Edit(Images::InternalImage& picture, Replace replace, const std::function<QImage(const QImage&)>& change)
{
    const QImage* decoded = picture.GetImage();
    if (!decoded)
        return;
    const QImage edited = change(*decoded);
    if (!replace(picture, edited))
        return;
    picture.NotifyComponentsChanged();
    picture.NotifyPicturesChanged();
}

QImage MirrorVerticallyOf(const QImage& source) { return source.mirrored(false, true); }

} // namespace

bool ReplaceImage(Images::InternalImage& picture, const QImage& replacement, History::HistorySet* set)
{
    std::string bytes;
    if (!Encode(replacement, bytes))
        return false;
    // The command is made while the picture still has its old bytes, as these are what an undo
    // needs; after Store it would be too late.
    AddStep(new HistoryCommandInternalImage(set, HistoryCommandInternalImage::Data, nullptr, &picture, nullptr), set);
    Store(picture, std::move(bytes));
    return true;
}

bool ReplaceImageUnrecorded(Images::InternalImage& picture, const QImage& replacement)
{
    std::string bytes;
    if (!Encode(replacement, bytes))
        return false;
    Store(picture, std::move(bytes));
    return true;
}

void Crop(Images::InternalImage& picture, QPoint a, QPoint b)
{
    if (!picture.GetImage())
        return;
    // Cut before Edit runs, so the change passed on ignores its argument and hands over the
    // finished cut. Capturing by reference holds because Edit calls the change before it returns.
    const QImage cropped = picture.GetCroppedImage(a, b);
    Edit(picture, ReplaceRecorded, [&cropped](const QImage&) { return cropped; });
}

void MirrorHorizontally(Images::InternalImage& picture)
{
    Edit(picture, ReplaceRecorded, [](const QImage& source) { return source.mirrored(true, false); });
}

void MirrorVertically(Images::InternalImage& picture)
{
    Edit(picture, ReplaceRecorded, MirrorVerticallyOf);
}

void MirrorVerticallyUnrecorded(Images::InternalImage& picture)
{
    Edit(picture, ReplaceImageUnrecorded, MirrorVerticallyOf);
}

void RotateAndMirror(Images::InternalImage& picture, int angle, bool mirrorHorizontally, bool mirrorVertically)
{
    Edit(picture, ReplaceRecorded, [=](const QImage& source) {
        return Images::MirrorAndTurn(source, angle, mirrorHorizontally, mirrorVertically);
    });
}

void RotateAndMirrorUnrecorded(Images::InternalImage& picture, int angle, bool mirrorHorizontally, bool mirrorVertically)
{
    Edit(picture, ReplaceImageUnrecorded, [=](const QImage& source) {
        return Images::MirrorAndTurn(source, angle, mirrorHorizontally, mirrorVertically);
    });
}

void RotateLeft(Images::InternalImage& picture)
{
    // The turn of RotateRight with the sign reversed. A left turn followed by a right one encodes
    // as JPEG twice, so it leaves two undo steps and not necessarily the first bytes.
    Edit(picture, ReplaceRecorded, [](const QImage& source) { return Images::MirrorAndTurn(source, -90); });
}

void RotateRight(Images::InternalImage& picture)
{
    Edit(picture, ReplaceRecorded, [](const QImage& source) { return Images::MirrorAndTurn(source, 90); });
}

void Adjust(Images::InternalImage& picture, int brightness, int contrast, int gamma)
{
    // One decode, one encode and one undo step for all three values; AdjustBrightness,
    // AdjustContrast and AdjustGamma in turn would encode three times, with JPEG loss each time,
    // and leave three steps.
    Edit(picture, ReplaceRecorded, [=](const QImage& source) {
        return Images::PictureTone::Adjust(source, brightness, contrast, gamma);
    });
}

void AdjustUnrecorded(Images::InternalImage& picture, int brightness, int contrast, int gamma)
{
    Edit(picture, ReplaceImageUnrecorded, [=](const QImage& source) {
        return Images::PictureTone::Adjust(source, brightness, contrast, gamma);
    });
}

void AdjustBrightness(Images::InternalImage& picture, int brightness)
{
    Edit(picture, ReplaceRecorded,
        [=](const QImage& source) { return Images::PictureTone::ApplyBrightness(source, brightness); });
}

void AdjustContrast(Images::InternalImage& picture, int contrast)
{
    Edit(picture, ReplaceRecorded, [=](const QImage& source) { return Images::PictureTone::ApplyContrast(source, contrast); });
}

void AdjustGamma(Images::InternalImage& picture, int gamma)
{
    Edit(picture, ReplaceRecorded, [=](const QImage& source) { return Images::PictureTone::ApplyGamma(source, gamma); });
}

bool SetNameAndDescription(Images::InternalImage& picture, const std::wstring& name, const std::wstring& description)
{
    if (name == picture.GetName() && description == picture.GetDescription())
        return false;
    // Recorded before SetRecord, while the picture still holds the old texts.
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandInternalImage(nullptr, HistoryCommandInternalImage::Record, nullptr, &picture, nullptr));
    // Works on a copy, so the record's other fields go back unchanged.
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
