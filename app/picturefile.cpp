// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "app/picturefile.h"

#include "toolkit/bitmapdecoder.h"
#include "toolkit/failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Qt opens a named pipe or a device as a file, and blocks in it: where the system can open a
// file without blocking and say what it is before reading (POSIX), the file is opened by hand.
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace PictureFile {

QString hostPath(const QString &path)
{
    QString host = path;
    host.replace(u'\\', u'/');
    return QDir::toNativeSeparators(host);
}

} // namespace PictureFile

namespace {

[[noreturn]] void fail(const QString &what, const QString &path)
{
    throw RuntimeFailure(what, path);
}

// What can go wrong before the decoder sees the bytes, the same whichever way they are read.
QString folderMissing(const QString &folder) { return u"그림 폴더 \"%1\"을(를) 찾을 수 없습니다."_s.arg(folder); }
QString fileMissing() { return u"그림 파일을 찾을 수 없습니다."_s; }
QString folderInPlace() { return u"그림 파일이 있어야 할 자리에 폴더가 있습니다."_s; }
QString noPermission() { return u"그림 파일을 읽을 권한이 없습니다."_s; }
QString cannotOpen() { return u"그림 파일을 열 수 없습니다."_s; }
QString notRegular() { return u"그림 파일이 일반 파일이 아닙니다."_s; }
QString tooLarge() { return u"그림 파일이 너무 큽니다."_s; }
QString readError() { return u"그림 파일을 읽는 중 오류가 발생했습니다."_s; }

// Says why a file that could not be opened could not, from what the folder shows.
[[noreturn]] void failToOpen(const QString &hostPath, const QString &path)
{
    const QFileInfo info(hostPath);
    const QString folder = info.path();
    if (!QFileInfo(folder).isDir())
        fail(folderMissing(folder), path);
    if (!info.exists())
        fail(fileMissing(), path);
    if (info.isDir())
        fail(folderInPlace(), path);
    if (!info.isReadable())
        fail(noPermission(), path);
    fail(cannotOpen(), path);
}

#ifdef Q_OS_UNIX

// Closes a file descriptor when it goes out of scope, a failure included.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd; }

private:
    int fd;
};

// Opens only a regular file: a named pipe or a device would block or never end.
QByteArray readRegularFile(const QString &hostPath, const QString &path)
{
    const QByteArray name = QFile::encodeName(hostPath);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        failToOpen(hostPath, path);

    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        fail(cannotOpen(), path);
    if (S_ISDIR(status.st_mode))
        fail(folderInPlace(), path);
    if (!S_ISREG(status.st_mode))
        fail(notRegular(), path);
    if (status.st_size > PictureFile::MaxFileBytes)
        fail(tooLarge(), path);

    // The whole file, straight from the system.
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(readError(), path);
        got += n;
    }
    return bytes;
}

#else

QByteArray readRegularFile(const QString &hostPath, const QString &path)
{
    const QFileInfo info(hostPath);
    if (info.exists() && !info.isFile() && !info.isDir())
        fail(notRegular(), path);
    if (!info.isFile())
        failToOpen(hostPath, path);
    QFile file(hostPath);
    if (!file.open(QIODevice::ReadOnly))
        failToOpen(hostPath, path);
    // Exactly the size the file has: a larger request would allocate all of it up front.
    const qint64 size = file.size();
    if (size > PictureFile::MaxFileBytes)
        fail(tooLarge(), path);
    QByteArray bytes = file.read(size);
    if (file.error() != QFileDevice::NoError || bytes.size() != size)
        fail(readError(), path);
    return bytes;
}

#endif

} // namespace

QImage LoadPictureFile(const QString &path)
{
    const QString host = PictureFile::hostPath(path);
    BitmapDecoder::Result result = BitmapDecoder::decode(readRegularFile(host, path));
    if (result.image.isNull())
        fail(u"그림 파일이 올바른 비트맵이 아닙니다. %1"_s.arg(result.error), path);
    return result.image;
}
