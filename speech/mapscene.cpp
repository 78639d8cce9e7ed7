// SPDX-FileCopyrightText: 2026 qelvo developers
// SPDX-License-Identifier: MIT

#include "speech/mapscene.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Turns the JSON scene into a MapScene: the picture's size, its sentence, and features with their
// boxes. parse() goes over the features twice, since one without a box gets it from two others
// that may stand later in the list. A failed check drops the whole scene and returns an empty one,
// with the reason in error. scene() parses the built-in resource once and keeps the result;
// sayWith() fills in the words when they are said.
bool readBox(const QJsonValue &value, QRect *box)
{
    const QJsonArray corners = value.toArray();
    if (corners.size() != 4)
        return false;
    for (const QJsonValue &corner : corners) {
        if (!corner.isDouble())
            return false;
    }
    *box = QRect(QPoint(corners[0].toInt(), corners[1].toInt()), QPoint(corners[2].toInt(), corners[3].toInt()));
    // The corners are inclusive, so 10, 20, 10, 20 is a valid box of one pixel, while a right edge
    // left of the left one is refused.
    return box->isValid();
}

} // namespace

MapScene MapScene::parse(const QByteArray &json, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return MapScene();
    };
    QJsonParseError parseError;
    const QJsonObject root = QJsonDocument::fromJson(json, &parseError).object();
    if (parseError.error != QJsonParseError::NoError)
        return fail(parseError.errorString());
    MapScene scene;
    const QJsonArray size = root.value(u"size"_s).toArray();
    // A missing or short array yields zeros here, which the isEmpty() check below turns into a
    // failure.
    scene.size = QSize(size.at(0).toInt(), size.at(1).toInt());
    scene.said = root.value(u"said"_s).toString();
    if (scene.size.isEmpty() || scene.said.isEmpty())
        return fail(u"the scene has no size or no words"_s);

    // Boxes first; then the ways between features, which may name features listed after them.
    const QJsonArray features = root.value(u"features"_s).toArray();
    QList<QPair<QString, QString>> ways;
    for (const QJsonValue &value : features) {
        const QJsonObject object = value.toObject();
        Feature feature {object.value(u"name"_s).toString(), {}, object.value(u"said"_s).toString()};
        if (feature.name.isEmpty() || feature.said.isEmpty())
            return fail(u"a feature without a name or words"_s);
        if (object.contains(u"box"_s) && !readBox(object.value(u"box"_s), &feature.box))
            return fail(u"the box of %1 is not a box"_s.arg(feature.name));
        // Added for features with a box too, so that ways and scene.features keep the same indices
        // for the second pass.
        ways << qMakePair(object.value(u"from"_s).toString(), object.value(u"to"_s).toString());
        scene.features << feature;
    }
    const auto boxOf = [&](const QString &name) {
        for (const Feature &feature : std::as_const(scene.features)) {
            if (feature.name == name && feature.box.isValid())
                return feature.box;
        }
        return QRect();
    };
    // Boxes made here count at once, so a way may start from a way earlier in the list, but not
    // from a later one.
    for (qsizetype i = 0; i < scene.features.size(); ++i) {
        Feature &feature = scene.features[i];
        if (feature.box.isValid())
            continue;
        // From the middle of one feature's top to the middle of the other's.
        const QRect from = boxOf(ways.at(i).first);
        const QRect to = boxOf(ways.at(i).second);
        if (!from.isValid() || !to.isValid())
            return fail(u"%1 has neither a box nor two features it runs between"_s.arg(feature.name));
        // Boxes (10,40)-(20,50) and (60,10)-(70,20) give the points (15,40) and (65,10), and so
        // the box (15,10)-(65,40). Taking the smaller and larger coordinates keeps it valid
        // whichever way the feature runs.
        const QPoint start(from.center().x(), from.top());
        const QPoint end(to.center().x(), to.top());
        feature.box = QRect(QPoint(std::min(start.x(), end.x()), std::min(start.y(), end.y())),
                            QPoint(std::max(start.x(), end.x()), std::max(start.y(), end.y())));
    }
    return scene;
}

const MapScene &MapScene::scene()
{
    static const MapScene carried = [] {
        QFile file(u":/speech/mapscene.json"_s);
        QString error = u"the program carries no map scene"_s;
        MapScene read = file.open(QIODevice::ReadOnly) ? parse(file.readAll(), &error) : MapScene();
        if (read.features.isEmpty())
            qWarning("qelvo: the map's scene cannot be said: %s", qPrintable(error));
        return read;
    }();
    return carried;
}

QString MapScene::sayWith(QString words, const QList<QPair<QString, QString>> &values)
{
    // Pairs are applied in turn over the whole text; a {name} without a pair stays as it is.
    for (const auto &[name, value] : values)
        words.replace(u'{' + name + u'}', value);
    return words;
}
