#pragma once

#include "zelk/ftp/UrlInfo.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QByteArray;

namespace Zelk::FTP {

// The index of the first of the markers, in the order given, that the name holds (case-sensitive),
// with the position of its last occurrence; -1 when it holds none.
int FindStatusMarker(const QString& name, const QStringList& precedence, int* position = nullptr);
// "locked", "zelk", "test", "ok": the order of the aligner orders' status.
const QStringList& OrderStatusMarkers();

// Status number of an order from the name of its newest model file: the first of "locked" (0),
// "zelk" (1), "test" (2), "ok" (3) found in the name, case-sensitive; -1 when none is.
int GetOrderStatus(const QString& modelFileName);

// Names that block, unblock and accept an order by renaming its model file. Only the last
// occurrence of the marker that gives the status changes, so "Brook_locked" blocks as "Brook_zelk".
QString GetBlockedName(const QString& fileName);
QString GetUnblockedName(const QString& fileName);
QString GetAcceptedName(const QString& fileName);

// Text after the last "." of a name; empty without one.
QString GetNameSuffix(const QString& name);

// The newest entry whose suffix is exactly "vexa" and whose time is after 1 January 1900 (the first
// one of equal times wins); empty when there is none.
QString FindNewestModelFile(const QVector<UrlInfo>& listing);
// The newest entry of any kind; empty for an empty listing.
QString FindNewestEntry(const QVector<UrlInfo>& listing);
// stem + extension, else stem + "_1" + extension, "_2", ...: the first name the listing lacks.
QString FindFirstFreeName(const QVector<UrlInfo>& listing, const QString& stem, const QString& extension);
bool ListingHasName(const QVector<UrlInfo>& listing, const QString& name);

// Client ids and bar codes become server paths: only ASCII digits are accepted.
bool IsDigitsOnly(const QString& text);

// Reads the order's XML record; what is found before an XML error is kept. Values not in the
// document leave the outputs unchanged.
void ReadOrderRecord(const QByteArray& xml, QString* fullName, QString* originalFileName);
// The full record ("alignerModelInfo" with "patient/fullname" and "original_file/original_file_name")
// or the short one ("patient" with "fullname"), UTF-8, indented.
QByteArray WriteOrderRecord(const QString& fullName, const QString& originalFileName, bool fullForm);

} // namespace Zelk::FTP
