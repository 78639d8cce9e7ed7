// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "support/bitmapcorpus.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>

// Writes the good and bad test bitmaps into the folder named on the command line, as seed files
// for fuzzing, and stops with 1 at the first file it cannot write.
int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_bitmap_corpus FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    int written = 0;
    for (const QList<CorpusFile> &files : {goodBitmaps(), badBitmaps()}) {
        for (const CorpusFile &file : files) {
            // Named after their contents, files keep their names from run to run, and equal
            // contents share one file.
            const QString name = QString::fromLatin1(
                QCryptographicHash::hash(file.bytes, QCryptographicHash::Sha1).toHex().left(16));
            QFile out(folder.filePath(name + QStringLiteral(".bmp")));
            if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size())
                return 1;
            ++written;
        }
    }
    std::printf("%d seed files\n", written);
    return 0;
}
