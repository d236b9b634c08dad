#pragma once

#include <QString>

namespace Qerdan {

// A wire's name as the wire table stores it, which projects keep to find their wire again, and as
// the user reads it: a name that is a number alone ("16", "16.5") is shown in the user's number
// format ("16,5"); any other name (".016 NiTi") as it is.
class WireName {
public:
    // The number a name alone stands for, written with a point as stored or in the user's format.
    static bool AsNumber(const QString& stored, double& value);
    // The name as shown: a number with as many decimals as stored, in the user's format.
    static QString Shown(const QString& stored);
};

} // namespace Qerdan
