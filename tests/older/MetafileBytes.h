#pragma once

// A small placeable Windows metafile made record by record: a filled rectangle on a 200 x 100 unit
// frame at 96 units per inch, so one unit is one pixel.
#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

namespace ZelkTest {

inline QByteArray MetafileRectangle(int left, int top, int right, int bottom, unsigned colour)
{
    const auto word = [](QByteArray& out, int value) {
        const quint16 v = quint16(value);
        out.append(char(v & 0xFF)).append(char(v >> 8));
    };
    const auto dword = [&](QByteArray& out, quint32 value) {
        word(out, int(value & 0xFFFF));
        word(out, int(value >> 16));
    };
    QByteArray records;
    const auto record = [&](int function, std::initializer_list<int> parameters) {
        dword(records, quint32(parameters.size() + 3));
        word(records, function);
        for (int p : parameters)
            word(records, p);
    };
    record(0x020B, {0, 0});                                              // window origin (y, x)
    record(0x020C, {100, 200});                                          // window extent (y, x)
    record(0x02FC, {0, int(colour & 0xFFFF), int(colour >> 16), 0});      // solid brush
    record(0x012D, {0});                                                 // select it
    record(0x041B, {bottom, right, top, left});                          // rectangle
    record(0x0000, {});                                                  // end
    QByteArray header;
    word(header, 1);
    word(header, 9);
    word(header, 0x0300);
    dword(header, quint32((18 + records.size()) / 2));
    word(header, 1);
    dword(header, 7);
    word(header, 0);
    QByteArray placeable;
    dword(placeable, 0x9AC6CDD7u);
    for (int v : {0, 0, 0, 200, 100, 96})
        word(placeable, v);
    dword(placeable, 0);
    quint16 sum = 0;
    for (int i = 0; i < placeable.size(); i += 2)
        sum ^= quint16(quint8(placeable[i]) | quint8(placeable[i + 1]) << 8);
    word(placeable, sum);
    return placeable + header + records;
}

} // namespace ZelkTest
