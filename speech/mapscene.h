// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPair>
#include <QRect>
#include <QSize>
#include <QString>

// The scene the map picture shows, read from mapscene.json, which the picture's drawing reads
// too: each feature's place in the picture's own pixels, and the words that say it.
struct MapScene
{
    struct Feature
    {
        QString name;
        QRect box;
        QString said;
    };

    QSize size;
    QString said;
    QList<Feature> features;

    // The scene the program carries.
    static const MapScene &scene();
    // A scene from the text of a scene file; empty, with why, if the text is not one.
    static MapScene parse(const QByteArray &json, QString *error);

    // The words with each {name} in them replaced by its value.
    static QString sayWith(QString words, const QList<QPair<QString, QString>> &values);
};
