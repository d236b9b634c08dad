// The text export of a jaw-motion recorder: an optional header of patient texts and reference
// points, a calibration block, then sample lines of 28 words each.
#include "zelk/zebris/JawMotionData.h"

#include "zelk/utils/Log.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace Zebris {

namespace {

constexpr std::size_t kSampleWords = 28;
constexpr int kCalibrationNumbers = 24;
// File points 1 to 8 go to these sample positions.
constexpr int kSampleSlot[8] = { 0, 1, 2, 5, 6, 7, 3, 4 };

struct TextSection {
    const char* keyword;
    const char* end;
    JawMotionData::HeaderText field;
    bool skipsOneWord;
};

constexpr TextSection kTextSections[] = {
    { "Person", "Sex", JawMotionData::Person, false },
    { "Sex", "Born", JawMotionData::Sex, false },
    { "Born", "Code", JawMotionData::Born, false },
    { "Code", "HomePhone", JawMotionData::Code, false },
    { "HomePhone", "Record", JawMotionData::HomePhone, false },
    { "Record", "Application", JawMotionData::Record, false },
    { "Application", "Creation", JawMotionData::Application, false },
    { "Creation", "Jaw", JawMotionData::Creation, true },
};

struct PointSection {
    const char* keyword;
    JawMotionData::Landmark landmark;
};

constexpr PointSection kPointSections[] = {
    { "Static", JawMotionData::StaticPoint },
    { "Right", JawMotionData::Right },
    { "Left", JawMotionData::Left },
    { "27", JawMotionData::UpperLeftMolar },
    { "17", JawMotionData::UpperRightMolar },
    { "Infraorbital", JawMotionData::Infraorbital },
};

// "NaN" reads as 0; anything else must be a finite number.
bool ReadNumber(const QByteArray& word, float& value)
{
    if (word == "NaN") {
        value = 0.0f;
        return true;
    }
    bool ok = false;
    const double read = word.toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = float(read);
    return true;
}

bool ReadIndex(const QByteArray& word, int& index)
{
    if (word == "NaN") {
        index = 0;
        return true;
    }
    bool ok = false;
    index = word.toInt(&ok);
    return ok;
}

class Reader {
public:
    Reader(const std::wstring& path, std::vector<QByteArray> words) : m_path(path), m_words(std::move(words)) {}

    bool Read(JawMotionData& data)
    {
        if (!m_words.empty() && m_words.front() == "Person") {
            if (!ReadHeader(data))
                return false;
        }
        return ReadSamples(data);
    }

private:
    bool Fail(const char* reason) const
    {
        Zelk::Utils::Log("JawMotionData::ReadJawMotionFile %s: %s", QString::fromStdWString(m_path).toUtf8().constData(),
            reason);
        return false;
    }

    bool At(const char* keyword) const { return m_pos < m_words.size() && m_words[m_pos] == keyword; }
    // A keyword and the word after it may be the file's last: the position stops at its end.
    void Skip(std::size_t words) { m_pos = std::min(m_pos + words, m_words.size()); }

    bool ReadHeader(JawMotionData& data)
    {
        while (m_pos < m_words.size()) {
            if (At("Calibr")) {
                ++m_pos;
                return ReadCalibration(data);
            }
            if (ReadTextSection(data))
                continue;
            bool handled = false;
            if (!ReadPointSection(data, handled))
                return false;
            if (!handled)
                ++m_pos;
        }
        // The header ran to the end of the file: no calibration and no samples.
        return true;
    }

    bool ReadTextSection(JawMotionData& data)
    {
        for (const TextSection& section : kTextSections) {
            if (!At(section.keyword))
                continue;
            Skip(section.skipsOneWord ? 2 : 1);
            std::wstring& text = data.headerTexts[section.field];
            while (m_pos < m_words.size() && m_words[m_pos] != section.end)
                text += QString::fromLocal8Bit(m_words[m_pos++]).toStdWString();
            return true;
        }
        return false;
    }

    bool ReadPointSection(JawMotionData& data, bool& handled)
    {
        for (const PointSection& section : kPointSections) {
            if (!At(section.keyword))
                continue;
            handled = true;
            Skip(2);
            Zelk::Math::Point point;
            while (m_pos + 1 < m_words.size()) {
                const QByteArray& axis = m_words[m_pos];
                float* coordinate = axis == "X" ? &point.x : axis == "Y" ? &point.y : axis == "Z" ? &point.z : nullptr;
                if (!coordinate)
                    break;
                if (!ReadNumber(m_words[m_pos + 1], *coordinate))
                    return Fail("a point coordinate is not a number");
                m_pos += 2;
            }
            // Only the first static point counts.
            if (section.landmark != JawMotionData::StaticPoint || !data.staticRead)
                data.landmarks[section.landmark] = point;
            if (section.landmark == JawMotionData::StaticPoint)
                data.staticRead = true;
            return true;
        }
        return true;
    }

    bool ReadCalibration(JawMotionData& data)
    {
        if (m_pos + std::size_t(kCalibrationNumbers) > m_words.size())
            return Fail("the calibration block is cut short");
        for (int i = 0; i < kCalibrationNumbers / 3; ++i) {
            Zelk::Math::Point& point = data.landmarks[JawMotionData::Calibration + i];
            if (!ReadNumber(m_words[m_pos], point.x) || !ReadNumber(m_words[m_pos + 1], point.y)
                || !ReadNumber(m_words[m_pos + 2], point.z))
                return Fail("a calibration coordinate is not a number");
            m_pos += 3;
        }
        return true;
    }

    bool ReadSamples(JawMotionData& data)
    {
        for (; m_pos + kSampleWords <= m_words.size(); m_pos += kSampleWords) {
            JawMotionSample sample;
            if (!ReadIndex(m_words[m_pos], sample.index))
                return Fail("a sample index is not a whole number");
            // A sample whose first coordinate was not measured is dropped whole.
            if (m_words[m_pos + 1] == "NaN")
                continue;
            for (int point = 0; point < 8; ++point) {
                Zelk::Math::Point& target = sample.points[kSampleSlot[point]];
                const std::size_t at = m_pos + 1 + std::size_t(point) * 3;
                if (!ReadNumber(m_words[at], target.x) || !ReadNumber(m_words[at + 1], target.y)
                    || !ReadNumber(m_words[at + 2], target.z))
                    return Fail("a sample coordinate is not a number");
            }
            for (int i = 0; i < 3; ++i)
                if (!ReadNumber(m_words[m_pos + 25 + std::size_t(i)], sample.values[i]))
                    return Fail("a sample value is not a number");
            if (sample.index == 0)
                data.recordings.emplace_back();
            // Samples before the first start of a recording belong to none.
            if (!data.recordings.empty())
                data.recordings.back().push_back(sample);
        }
        if (m_pos < m_words.size())
            Zelk::Utils::Log("JawMotionData::ReadJawMotionFile %s: the last sample line is cut short and dropped",
                QString::fromStdWString(m_path).toUtf8().constData());
        if (data.recordings.empty())
            return Fail("the file holds no recording");
        return true;
    }

    const std::wstring& m_path;
    std::vector<QByteArray> m_words;
    std::size_t m_pos = 0;
};

std::vector<QByteArray> SplitWords(const QByteArray& bytes)
{
    std::vector<QByteArray> words;
    const char* data = bytes.constData();
    const int size = bytes.size();
    int start = -1;
    for (int i = 0; i <= size; ++i) {
        const bool space = i == size || std::strchr(" \t\r\n\f\v", data[i]) != nullptr || data[i] == '\0';
        if (space && start >= 0) {
            words.emplace_back(data + start, i - start);
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

} // namespace

bool JawMotionData::ParseJawMotionFile(const std::wstring& path)
{
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        Zelk::Utils::Log("JawMotionData::ReadJawMotionFile %s: cannot be opened (%s)",
            QString::fromStdWString(path).toUtf8().constData(), file.errorString().toUtf8().constData());
        return false;
    }
    return ParseJawMotionText(path, file.readAll().toStdString());
}

bool JawMotionData::ParseJawMotionText(const std::wstring& path, const std::string& text)
{
    // Read into a fresh record, so a refused file leaves this one as it was.
    JawMotionData read;
    Reader reader(path, SplitWords(QByteArray::fromStdString(text)));
    if (!reader.Read(read))
        return false;
    *this = std::move(read);
    return true;
}

bool JawMotionData::ReadJawMotionFile(const std::wstring& path)
{
    JawMotionData read;
    if (!read.ParseJawMotionFile(path))
        return false;
    if (!read.TranslateSpace()) {
        Zelk::Utils::Log("JawMotionData::ReadJawMotionFile %s: the calibration points are coincident or collinear",
            QString::fromStdWString(path).toUtf8().constData());
        return false;
    }
    *this = std::move(read);
    return true;
}

} // namespace Zebris
