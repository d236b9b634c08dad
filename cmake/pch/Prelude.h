// What the precompiled header holds, included as a plain header where it is not precompiled
// (ZELK_PROGRAM_PCH=OFF): the same code compiles either way.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDebug>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
