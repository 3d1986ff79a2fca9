#include "library/card_intent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvane {

namespace {

QJsonArray ToArray(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

QStringList FromArray(const QJsonValue& value) {
    QStringList texts;
    for (const QJsonValue& item : value.toArray()) {
        texts.append(item.toString());
    }
    return texts;
}

}  // namespace

QByteArray CardIntent::ToJson() const {
    QJsonObject object{{QStringLiteral("card"), cardFolder},
                       {QStringLiteral("copies"), ToArray(copies)},
                       {QStringLiteral("deletes"), ToArray(deletes)},
                       {QStringLiteral("folders"), ToArray(folders)},
                       {QStringLiteral("unsaved"), unsavedBackup}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CardIntent> CardIntent::FromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject object = document.object();
    if (!document.isObject() || !object.value(QStringLiteral("card")).isString()) {
        return std::nullopt;
    }
    CardIntent intent;
    intent.cardFolder = object.value(QStringLiteral("card")).toString();
    intent.copies = FromArray(object.value(QStringLiteral("copies")));
    intent.deletes = FromArray(object.value(QStringLiteral("deletes")));
    intent.folders = FromArray(object.value(QStringLiteral("folders")));
    intent.unsavedBackup = object.value(QStringLiteral("unsaved")).toString();
    return intent;
}

}  // namespace orvane
