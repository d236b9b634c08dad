// The patient record and its guardians in the study file.
#include "zelk/studies/Study.h"

#include "zelk/images/PictureReduction.h"
#include "zelk/studies/PersonalInformation.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace Zelk::Studies {

using StudyChunkEncoding::WriteDate;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// Written by the shared date writer; a 0, 0, 0 date comes back null.
bool ReadDate(ChunkInput& in, QDate& date)
{
    // Stored as day, month, year, four bytes each; QDate takes them the other way round.
    std::uint32_t day = 0;
    std::uint32_t month = 0;
    std::uint32_t year = 0;
    if (!in.ReadU32(day) || !in.ReadU32(month) || !in.ReadU32(year))
        return false;
    // The limits keep the casts to int in range but do not prove that the date exists. 29 February
    // 2023 passes them, and QDate itself then yields a null date. Either way the read succeeds.
    date = day <= 31 && month <= 12 && year <= 9999 ? QDate(int(year), int(month), int(day)) : QDate();
    return true;
}

} // namespace

// Creates the record on first use and never returns null, which is why the loaders and savers here
// dereference the result without a test.
PersonalInformation* Study::GetPersonalInformation()
{
    if (!m_personalInformation)
        m_personalInformation = std::make_shared<PersonalInformation>();
    return m_personalInformation.get();
}

// Reads straight into the study's record, so a failure leaves the earlier fields already replaced.
// The id selects the layout: below kPersonalInformation the address is only a city, from that id
// on it is street, house, city and post code.
bool Study::LoadChunkPersonalInformation(ChunkInput& in, std::uint32_t id)
{
    PersonalInformation& record = *GetPersonalInformation();
    // The chained calls stop at the first text that fails, so one failure logs one line. Codes are
    // shared: 3 covers surname and pesel, 5 all the address texts.
    const auto text = [&in](std::wstring& value, int code) {
        if (in.ReadText(value))
            return true;
        Utils::Log("Study::LoadChunkPersonalInformation read error(%d)", code);
        return false;
    };
    if (!text(record.identifier, 1) || !text(record.firstName, 2) || !text(record.surname, 3)
        || !text(record.pesel, 3) || !text(record.birthPlace, 4))
        return false;
    if (id < StudyChunkIds::kPersonalInformation) {
        if (!text(record.city, 5))
            return false;
    } else if (!text(record.street, 5) || !text(record.house, 5) || !text(record.city, 5) || !text(record.postCode, 5))
        return false;
    if (!text(record.phone, 6) || !text(record.email, 7) || !text(record.note, 8))
        return false;
    // The numbers after the texts: a cut payload is an error too rather than a guess.
    const auto fail = [] {
        Utils::Log("Study::LoadChunkPersonalInformation read error (12)");
        return false;
    };
    std::uint32_t photoFlag = 0;
    if (!ReadDate(in, record.birthDate) || !in.ReadU32(photoFlag))
        return fail();
    // Only a value of exactly 1 announces a photo; with any other value the next field follows
    // directly.
    if (photoFlag == 1) {
        std::uint32_t size = 0;
        if (!in.ReadU32(size))
            return fail();
        // Tested before the buffer is made: a stated size of 5,000,000 with 2,000 bytes left is
        // refused without allocating.
        if (size > in.GetRemaining()) {
            Utils::Log("Study::LoadChunkPersonalInformation read error (11)");
            return false;
        }
        QByteArray bytes(static_cast<int>(size), '\0');
        if (!in.ReadBytes(bytes.data(), size)) {
            Utils::Log("Study::LoadChunkPersonalInformation read error (11)");
            return false;
        }
        const QImage decoded = QImage::fromData(bytes, "JPG");
        // A photo that does not decode is dropped; the rest of the record is still good.
        if (decoded.isNull())
            Utils::Log("Study::LoadChunkPersonalInformation photo not decoded");
        else
            record.SetPhotoWithBytes(decoded.convertToFormat(QImage::Format_ARGB32, Qt::ThresholdDither),
                std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    // Payloads with lower ids end after the photo, and the treatment fields then keep the values
    // the record already has.
    if (id >= StudyChunkIds::kPersonalInformation1881) {
        std::uint32_t completed = 0;
        if (!ReadDate(in, record.treatmentStart) || !ReadDate(in, record.treatmentEnd) || !in.ReadU32(completed))
            return fail();
        record.treatmentCompleted = completed == 1;
    }
    return true;
}

// The stripped save leaves before the call to SaveChunkGuardians at the end, so guardians are left
// out too. That method does not test the flag itself, so any other caller has to.
bool Study::SaveChunkPersonalInformation(std::ostream& out)
{
    if (m_withoutPersonalData)
        return true;
    const PersonalInformation& record = *GetPersonalInformation();
    QByteArray photo;
    // While the stored bytes still belong to the photo they are written unchanged, which spares it
    // another lossy JPEG pass on each save. Otherwise the image is reduced and encoded anew.
    if (record.PhotoMatchesBytes()) {
        photo = QByteArray(record.photoBytes.data(), static_cast<int>(record.photoBytes.size()));
    } else if (!record.photo.isNull()) {
        QBuffer buffer(&photo);
        // Stored no larger than the picture limits allow; a photo is never taken as an X-ray.
        const QImage stored = Images::ReducePictureForStorage(record.photo, true, false, Images::PictureLimits::FromSettings());
        // Encoding finishes before the chunk is started, so a failure here leaves nothing of this
        // record in the stream.
        if (!buffer.open(QIODevice::WriteOnly) || !stored.save(&buffer, "JPG")) {
            Utils::Log("Study::SaveChunkPersonalInformation memory error (2)");
            return false;
        }
    }
    ChunkOutput chunk;
    // This order is the file layout and has to match the loader's reads for the current id.
    for (const std::wstring* text : { &record.identifier, &record.firstName, &record.surname, &record.pesel,
             &record.birthPlace, &record.street, &record.house, &record.city, &record.postCode, &record.phone,
             &record.email, &record.note })
        chunk.WriteText(*text);
    WriteDate(chunk, record.birthDate);
    // Flag, size and bytes all follow from the encoded photo, so a flag of 1 is never followed by
    // an empty block.
    chunk.WriteU32(photo.isEmpty() ? 0u : 1u);
    if (!photo.isEmpty()) {
        chunk.WriteU32(static_cast<std::uint32_t>(photo.size()));
        chunk.WriteBytes(photo.constData(), static_cast<std::size_t>(photo.size()));
    }
    WriteDate(chunk, record.treatmentStart);
    WriteDate(chunk, record.treatmentEnd);
    chunk.WriteU32(record.treatmentCompleted ? 1u : 0u);
    if (!chunk.WriteChunk(out, StudyChunkIds::kPersonalInformation))
        return false;
    return SaveChunkGuardians(out);
}

bool Study::LoadChunkGuardians(ChunkInput& in)
{
    std::uint32_t count = 0;
    if (!in.ReadU32(count)) {
        Utils::Log("Study::LoadChunkGuardians read error(1)");
        return false;
    }
    // Every guardian takes at least its two numbers and seven text lengths.
    if (std::uint64_t(count) * 36 > in.GetRemaining()) {
        Utils::Log("Study::LoadChunkGuardians read error(2)");
        return false;
    }
    // The count has passed the size test, so this allocation is bounded by the payload: 10
    // guardians need at least 360 bytes left.
    std::vector<Guardian> guardians(count);
    for (Guardian& guardian : guardians) {
        std::int32_t id = 0;
        std::int32_t status = 0;
        if (!in.ReadI32(id) || !in.ReadText(guardian.firstName) || !in.ReadText(guardian.lastName)
            || !in.ReadText(guardian.pesel) || !in.ReadText(guardian.idCardType) || !in.ReadText(guardian.idCardNumber)
            || !in.ReadText(guardian.phoneNumber) || !in.ReadText(guardian.email) || !in.ReadI32(status)) {
            Utils::Log("Study::LoadChunkGuardians read error(3)");
            return false;
        }
        guardian.id = id;
        guardian.status = status;
    }
    // Replaces the whole list, and only after every guardian was read; a failure above keeps the
    // old one. A count of 0 empties it.
    GetPersonalInformation()->guardians = std::move(guardians);
    return true;
}

bool Study::SaveChunkGuardians(std::ostream& out)
{
    const PersonalInformation& record = *GetPersonalInformation();
    // An empty list is stored as no chunk at all rather than as a count of 0.
    if (record.guardians.empty())
        return true;
    ChunkOutput chunk;
    chunk.WriteU32(static_cast<std::uint32_t>(record.guardians.size()));
    for (const Guardian& guardian : record.guardians) {
        chunk.WriteI32(guardian.id);
        for (const std::wstring* text : { &guardian.firstName, &guardian.lastName, &guardian.pesel,
                 &guardian.idCardType, &guardian.idCardNumber, &guardian.phoneNumber, &guardian.email })
            chunk.WriteText(*text);
        chunk.WriteI32(guardian.status);
    }
    return chunk.WriteChunk(out, StudyChunkIds::kGuardians);
}

} // namespace Zelk::Studies
