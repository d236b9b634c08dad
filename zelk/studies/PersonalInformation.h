#pragma once

#include "zelk/studies/Guardian.h"

#include <QDate>
#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace Zelk::Studies {

// The patient record of a study: a plain record that the forms edit in place. Copies are deep:
// QImage and the guardian list are values.
struct PersonalInformation {
    // Treatment from today for two years, by the local clock.
    PersonalInformation();

    std::wstring identifier;
    std::wstring firstName;
    std::wstring surname;
    std::wstring pesel;
    bool flag = false;
    QDate birthDate; // null when unknown
    std::wstring birthPlace;
    std::wstring city;
    std::wstring street;
    std::wstring house;
    std::wstring postCode;
    std::wstring phone;
    std::wstring email;
    std::wstring note;
    QImage photo; // null when there is none
    // The encoded bytes the photo came from (the study file, or a study picture it was taken from):
    // written back unchanged while the photo is that same picture, so that keeping a photo costs it
    // nothing. A photo replaced or changed since no longer matches and is encoded at the next save.
    std::string photoBytes;
    qint64 photoBytesKey = 0;
    void SetPhotoWithBytes(const QImage& picture, std::string bytes)
    {
        photo = picture;
        photoBytes = std::move(bytes);
        photoBytesKey = photo.cacheKey();
    }
    bool PhotoMatchesBytes() const { return !photo.isNull() && !photoBytes.empty() && photo.cacheKey() == photoBytesKey; }
    QDate treatmentStart;
    QDate treatmentEnd;
    bool treatmentCompleted = false;
    std::vector<Guardian> guardians;
};

} // namespace Zelk::Studies
