// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

// Reads a picture for an image control. path is relative to the current directory, with a
// backslash between folder and file name ("picture\back1.bmp"). Every call reads the file
// anew. A missing or unusable file raises a RuntimeFailure that names it.
QImage LoadPictureFile(const QString &path);

namespace PictureFile {

// The path as the host spells it: the backslash becomes the host's separator.
QString hostPath(const QString &path);

// The largest file read at all; a bitmap of the largest accepted picture is well below it.
inline constexpr qint64 MaxFileBytes = qint64(96) * 1024 * 1024;

} // namespace PictureFile
