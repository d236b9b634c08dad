#pragma once

#include <QImage>

#include <string>

namespace Zelk::Images {

// A photo kept in the form the study file stores it: the encoded bytes beside the decoded picture.
// Bytes read from a file are written back as they were read, so loading and saving costs the photo
// nothing; a picture the user chooses is encoded once, by the rule of the study's own pictures.
class StoredPhoto {
public:
    StoredPhoto() = default;

    // Keeps the bytes and decodes them. Bytes that do not decode are kept all the same (a later
    // save writes them back) with a null picture: false and a log line then.
    bool SetBytes(std::string bytes);
    // A new picture: reduced to the stored picture size of the settings and encoded as JPEG, as the
    // study encodes a picture it is given; the picture becomes the decoded bytes. A null picture
    // empties the photo. False with a log line when it cannot be encoded; the photo is unchanged then.
    bool SetPicture(const QImage& picture);
    void Clear();

    // No bytes: nothing is stored.
    bool IsEmpty() const { return m_bytes.empty(); }
    // The decoded picture (32-bit ARGB), or a null image.
    const QImage& Picture() const { return m_picture; }
    const std::string& Bytes() const { return m_bytes; }

    // The same bytes: the same photo in the file.
    bool operator==(const StoredPhoto& other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const StoredPhoto& other) const { return !(*this == other); }

private:
    std::string m_bytes;
    QImage m_picture;
};

} // namespace Zelk::Images
