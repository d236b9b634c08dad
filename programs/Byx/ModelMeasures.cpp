#include "programs/Byx/ModelMeasures.h"

#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/FileLookup.h"
#include "programs/older/IniFile.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QFile>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace Byx {

namespace {

// The model library's numbers: a point as the decimal separator; anything else reads 0.
double Value(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

double Key(const QString& ini, const char* section, const char* key)
{
    return Value(Older::IniFile::Read(ini, QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("0")));
}

} // namespace

bool ModelMeasures::legge_misure_dal_modello(ProjectRecord& record)
{
    const QString folder = record.caso.path;
    const auto ini = Older::FileLookup::Find(folder, QStringLiteral("parameters.ini"));
    const QString parameters = ini.result == Older::FileLookup::Result::Found ? ini.path : QString();
    const double su = Key(parameters, "UPPER_OCCLUSAL.BMP", "sizeX");
    const double xu = Key(parameters, "UPPER_OCCLUSAL.BMP", "minX");
    const double yu = Key(parameters, "UPPER_OCCLUSAL.BMP", "minY");
    const double xl = Key(parameters, "LOWER_OCCLUSAL.BMP", "minX");
    const double yl = Key(parameters, "LOWER_OCCLUSAL.BMP", "minY");
    const double p = record.allinea.pxPerMm;

    const auto found = Older::FileLookup::Find(folder, QStringLiteral("MEASUREMENTS.txt"));
    QFile file(found.path);
    if (found.result != Older::FileLookup::Result::Found || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Zelk::Components::UserDialogs::Current().ShowCritical(nullptr, Messages::Get(Msg::Error),
            Messages::Get(Msg::MeasurementFileMissing));
        return false;
    }
    // Bounded lines: a file that is no measurement list cannot make one line take all memory.
    constexpr qint64 kLineLimit = 4096;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromLatin1(file.readLine(kLineLimit)).trimmed().split(QLatin1Char(';'));
        bool number = false;
        const double toothValue = QLocale::c().toDouble(fields.value(0).trimmed(), &number);
        if (!number || !std::isfinite(toothValue))
            continue;
        const long tooth = std::lround(toothValue);
        // The 32 teeth, and 30, which the file may hold and which counts as lower; nothing else
        // names a tooth record.
        const bool fdi = tooth / 10 >= 1 && tooth / 10 <= 4 && tooth % 10 >= 1 && tooth % 10 <= 8;
        if (!(fdi || tooth == 30) || tooth >= long(record.dente.size()))
            continue;
        const auto field = [&fields](int i) { return Value(fields.value(i)); };
        MeasureRecord& d = record.dente[std::size_t(tooth)];
        d.mis = float(field(1));
        if (tooth < 30) {
            // The upper view is the rendered occlusal picture mirrored both ways.
            d.p1.x = float(su - (field(2) - xu) * p);
            d.p2.x = float(su - (field(5) - xu) * p);
            d.p1.y = float((field(3) - yu) * p);
            d.p2.y = float((field(6) - yu) * p);
        } else {
            // The lower view is mirrored top to bottom only: x runs as in the rendered picture.
            d.p1.x = float((field(2) - xl) * p);
            d.p2.x = float((field(5) - xl) * p);
            d.p1.y = float((field(3) - yl) * p);
            d.p2.y = float((field(6) - yl) * p);
        }
        d.p1.z = float(field(4) * p);
        d.p2.z = float(field(7) * p);
    }
    return true;
}

} // namespace Byx
