// Reads the hand-over block as a calling program would: attaches by key, copies the 16 bytes under
// the block's lock and prints them as hex. Exit code 2 when the block cannot be attached.
#include <QCoreApplication>
#include <QSharedMemory>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 1;
    QSharedMemory block(QString::fromLocal8Bit(argv[1]));
    if (!block.attach(QSharedMemory::ReadOnly) || block.size() < 16)
        return 2;
    unsigned char bytes[16];
    if (!block.lock())
        return 3;
    std::memcpy(bytes, block.constData(), sizeof bytes);
    block.unlock();
    for (unsigned char byte : bytes)
        std::printf("%02x", byte);
    std::printf("\n");
    return 0;
}
