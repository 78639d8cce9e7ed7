// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT
//
// The cost of the checks of one picture load: the game's load against Qt's bare decode of the
// same file read whole into memory, as the game reads it (a file decoded as it is read can
// change under the decoder). Run in a folder that holds picture/. Prints, per file, the median
// time of each over many rounds.
#include "app/picturefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

template <class Load>
double medianMicroseconds(Load load, int rounds)
{
    std::vector<double> times;
    times.reserve(std::size_t(rounds));
    for (int i = 0; i < rounds; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        const QImage image = load();
        const auto end = std::chrono::steady_clock::now();
        if (image.isNull())
            std::abort();
        times.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = 2000;
    double worst = 0;
    for (const char *name : {"back1.bmp", "kessik(s).bmp", "orvane.bmp"}) {
        const QString game = QStringLiteral("picture\\") + QString::fromLatin1(name);
        const QString host = QStringLiteral("picture/") + QString::fromLatin1(name);
        // Interleaved in blocks, so that drifts of the machine touch both alike.
        double validated = 0;
        double bare = 0;
        for (int block = 0; block < 5; ++block) {
            validated += medianMicroseconds([&] { return LoadPictureFile(game); }, rounds / 5);
            bare += medianMicroseconds([&] {
                QFile file(host);
                if (!file.open(QIODevice::ReadOnly))
                    return QImage();
                return QImage::fromData(file.readAll(), "bmp");
            }, rounds / 5);
        }
        validated /= 5;
        bare /= 5;
        worst = std::max(worst, validated / bare);
        std::printf("picture_load %-16s validated_us=%.1f bare_us=%.1f ratio=%.3f\n", name, validated, bare,
                    validated / bare);
    }
    std::printf("picture_load_worst_ratio=%.3f\n", worst);
    return 0;
}
