#pragma once

#include <QString>

#include <vector>

namespace ByxOld {

// The program's options, in section Opzioni of the hand-over file named on the command line: read
// and written on every access, nothing kept. An empty or missing value reads as its default;
// without a hand-over file every read gives the default and a write stores nothing.
class Options {
public:
    enum class Kind { Number, Text, Colour, Short };
    struct Option {
        const char* key;
        Kind kind;
        const char* defaultValue;
    };

    explicit Options(const QString& handOver);

    // Every option the class offers, with its default.
    static const std::vector<Option>& Vocabulary();

    // The hint window follows the stages (1) or not.
    int ZioFesterSiNo() const { return Number("ZioFesterSiNo"); }
    bool SetZioFesterSiNo(int value) const { return SetNumber("ZioFesterSiNo", value); }
    QString LogFile() const { return Text("LogFile"); }
    bool SetLogFile(const QString& value) const { return SetText("LogFile", value); }

    // Any option by its key: numbers the nearest 32-bit integer of the stored text's leading
    // number, texts as stored; an unknown key reads 0 or empty.
    int Number(const char* key) const;
    QString Text(const char* key) const;
    bool SetNumber(const char* key, int value) const;
    bool SetText(const char* key, const QString& value) const;

private:
    QString Stored(const char* key) const;

    QString m_file;
};

} // namespace ByxOld
