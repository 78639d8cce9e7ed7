// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Bitmap files for the picture tests and the fuzzer's seeds, made from known pixels.
struct CorpusFile
{
    QString name;
    QByteArray bytes;
    QImage expected; // for a good file: what it must decode to
    QString reason; // for a bad file: a word of the Korean reason the failure must give
};

// The variants Windows programs write, each with its expected pixels.
QList<CorpusFile> goodBitmaps();
// Damaged and hostile files, each with the reason it must be refused for.
QList<CorpusFile> badBitmaps();
