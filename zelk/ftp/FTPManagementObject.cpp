/*
 * Hands out one shared object, which C++ constructs once even when threads race.
 */
#include "zelk/ftp/FTPManagementObject.h"

namespace Zelk::FTP {

FTPManagementObject& FTPManagementObject::Instance()
{
    static FTPManagementObject instance;
    return instance;
}

} // namespace Zelk::FTP
