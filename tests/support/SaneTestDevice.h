#pragma once

#include "support/TempDir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <string>

#include <dlfcn.h>
#include <link.h>

extern "C" int zelk_deferred_cancel_linked(void);

namespace ZelkTest {

// The scanner library unloads its test device whenever it stops, and a leak inside the device (its
// reader thread's buffer, when the scan's end cancels the thread before it frees it) would then be
// reported from whatever module later takes the device's addresses, an image plug-in loaded after
// the scan for one. Kept loaded, the report names the device (see lsan.supp). Call it before the
// first scan of a test program; the scanner library must be linked in. It also links in the
// deferred cancel of the device's reader thread (sane/DeferredCancel.c).
inline void KeepSaneTestDeviceLoaded()
{
    zelk_deferred_cancel_linked();
    void* library = dlopen("libsane.so.1", RTLD_LAZY | RTLD_NOLOAD);
    char folder[4096] = {};
    if (library && dlinfo(library, RTLD_DI_ORIGIN, folder) == 0)
        dlopen((std::string(folder) + "/sane/libsane-test.so.1").c_str(), RTLD_NOW | RTLD_NODELETE);
}

// The test device's configuration (test.conf): a loaded device keeps the last value it read of a
// setting, so every setting is written, a patterned picture of 80 by 100 mm, then the given lines,
// which win over the ones before them.
inline QByteArray SaneTestDeviceSettings(const QByteArray& lines)
{
    return "number_of_devices 2\nmode Gray\ndepth 8\nhand-scanner false\nthree-pass false\nthree-pass-order RGB\n"
           "resolution 50.0\ntest-picture \"Color pattern\"\ninvert-endianess false\nread-limit false\n"
           "read-delay false\nread-status-code \"Default\"\nfuzzy-parameters false\nppl-loss 0\nnon-blocking false\n"
           "select-fd false\nenable-test-options false\ntl_x 0.0\ntl_y 0.0\nbr_x 80.0\nbr_y 100.0\n"
        + lines;
}

// The environment for scanimage on the test device: the reader thread's cancel deferred, as in the
// test programs, since scanimage hangs on the same deadlock.
inline QProcessEnvironment SaneTestDeviceEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString shim = QDir(ScannerDeviceDir()).filePath(QStringLiteral("libdeferred_cancel.so"));
    const QString before = environment.value(QStringLiteral("LD_PRELOAD"));
    environment.insert(QStringLiteral("LD_PRELOAD"), before.isEmpty() ? shim : shim + ':' + before);
    return environment;
}

// Adds the tests' own devices to those the scanner library can load: "jammed:0", whose every read
// fails with a jam. The library's test device cannot stand in for it: it cancels its reader thread
// asynchronously, and a cancel that lands inside the reader's malloc deadlocks the scan's end.
inline void UseTestScannerDevices()
{
    const QByteArray folder = QFile::encodeName(ScannerDeviceDir());
    const QByteArray path = qgetenv("LD_LIBRARY_PATH");
    if (!path.split(':').contains(folder))
        qputenv("LD_LIBRARY_PATH", path.isEmpty() ? folder : folder + ':' + path);
}

} // namespace ZelkTest
