/*
 * Turns the record of a session's card work into compact JSON and back, and reads the note kept on
 * the card. Writing and reading share the same key names, so a key changed on one side must change
 * on the other, and notes already on cards still carry the old one.
 */
#include "library/card_intent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "library/card_layout.h"

namespace orvane {

namespace {

QJsonArray ToArray(const QStringList& texts) {
    return QJsonArray::fromStringList(texts);
}

QStringList FromArray(const QJsonValue& value) {
    QStringList texts;
    // A missing or non-array value yields an empty list. An item that is not a string becomes an
    // empty string, which CardPathInSongFolder later rejects.
    for (const QJsonValue& item : value.toArray()) {
        texts.append(item.toString());
    }
    return texts;
}

}  // namespace

QByteArray CardIntent::ToJson() const {
    QJsonObject object{{QStringLiteral("copies"), ToArray(copies)},
                       {QStringLiteral("deletes"), ToArray(deletes)},
                       {QStringLiteral("folders"), ToArray(folders)},
                       {QStringLiteral("unsaved"), unsavedBackup}};
    // Left out when empty; FromJson then reads the absent key back as an empty string.
    if (!cardFolder.isEmpty()) {
        object.insert(QStringLiteral("card"), cardFolder);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CardIntent> CardIntent::FromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject object = document.object();
    // The "copies" array, which ToJson writes even when empty, is the mark of a note. The other
    // keys may be absent and then read as empty.
    if (!document.isObject() || !object.value(QStringLiteral("copies")).isArray()) {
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

std::optional<CardIntent> ReadCardNote(FileSystem& fileSystem, const QString& cardFolder,
                                       bool* damaged) {
    const QString path = CardNotePath(cardFolder);
    // Cleared before the early return, so an absent note is not reported as damaged.
    if (damaged) {
        *damaged = false;
    }
    if (!fileSystem.Stat(path)) {
        return std::nullopt;
    }
    QByteArray json;
    std::optional<CardIntent> note;
    if (fileSystem.ReadFile(path, json).ok()) {
        note = CardIntent::FromJson(json);
    }
    // The file exists by now, so a failed read and unusable content both count as damage.
    if (damaged) {
        *damaged = !note.has_value();
    }
    return note;
}

}  // namespace orvane
