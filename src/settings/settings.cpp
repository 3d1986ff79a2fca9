/*
 * Keeps named texts in memory and in one file. Load fills file_ once, at construction; Locate then
 * copies an item into active_ when it is first read or set, and SaveStore writes active_ alone. A
 * key in the file that was only peeked at, or never touched, is therefore gone after a save.
 */
#include "settings/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/text.h"
#include "settings/settings_texts.h"

namespace orvane {

namespace {

// The item's name must begin with the asked one, not the reverse: "Default" finds "DefaultArtist".
// Where several items match, the first in the list wins, so a name that is the beginning of
// another needs care.
bool Matches(const Settings::Item& item, const QString& name) {
    return item.ItemName.startsWith(name, Qt::CaseInsensitive);
}

const Settings::Item* FindIn(const QList<Settings::Item>& items, const QString& name) {
    for (const auto& item : items) {
        if (Matches(item, name)) {
            return &item;
        }
    }
    return nullptr;
}

bool IsLineEnd(QChar c) {
    return c == u'\n' || c == u'\r';
}

// Splits the text into fields: a field ends at a comma or a line end; a field whose first
// non-blank character is a double quote runs to the next double quote, without the quotes,
// and whatever follows it up to the field's end is dropped.
QStringList ReadFields(const QString& text) {
    // For example, the line `a = 1, "b = 2,3" x` gives the fields `a = 1` and `b = 2,3`: the
    // quotes protect the comma, and the x is dropped.
    QStringList fields;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size) {
        qsizetype start = pos;
        while (start < size && (text[start] == u' ' || text[start] == u'\t')) {
            ++start;
        }
        QString field;
        qsizetype end = start;
        if (start < size && text[start] == u'"') {
            const qsizetype close = text.indexOf(u'"', start + 1);
            // A quote that is never closed takes the rest of the text, line ends included.
            const qsizetype stop = close < 0 ? size : close;
            field = text.mid(start + 1, stop - start - 1);
            end = close < 0 ? size : close + 1;
            while (end < size && text[end] != u',' && !IsLineEnd(text[end])) {
                ++end;
            }
        } else {
            while (end < size && text[end] != u',' && !IsLineEnd(text[end])) {
                ++end;
            }
            field = text.mid(start, end - start);
        }
        fields.append(field);
        // Step over the delimiter; a CR LF pair ends one line.
        if (end < size && text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n') {
            ++end;
        }
        pos = end + 1;
    }
    return fields;
}

}  // namespace

Settings::Settings(QString path) : path_(std::move(path)) {
    Load();
}

void Settings::Load() {
    file_.clear();
    QFile file(path_);
    if (!file.exists()) {
        // The folder has to exist before the file can be created in it.
        QDir().mkpath(QFileInfo(path_).absolutePath());
        QFile created(path_);
        created.open(QIODevice::WriteOnly);
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(file.readAll());
    for (const QString& field : ReadFields(text)) {
        // Drops the "[All]" heading and blank fields, and guarantees that the split below gives at
        // least two pieces.
        if (!field.contains(u'=')) {
            continue;
        }
        const QStringList pieces = field.split(u'=');
        file_.append(Item{TrimSpaces(pieces[0]), TrimSpaces(pieces[1])});
    }
}

// Returns the index in active_ of the item, looking there first so that a value set in this run
// wins over the file's. It does not fail: an unknown name is appended with an empty value.
int Settings::Locate(const QString& name) {
    for (qsizetype i = 0; i < active_.size(); ++i) {
        if (Matches(active_[i], name)) {
            return static_cast<int>(i);
        }
    }
    const Item* fromFile = FindIn(file_, name);
    // An item from the file keeps the spelling of its name there, not the caller's.
    active_.append(fromFile ? *fromFile : Item{name, QString()});
    return static_cast<int>(active_.size() - 1);
}

QString Settings::GetItem(const QString& name) {
    return active_[Locate(name)].ItemValue;
}

void Settings::SetItem(const QString& name, const QString& value) {
    active_[Locate(name)].ItemValue = value;
}

QString Settings::PeekItem(const QString& name) const {
    // The same precedence as Locate: this run's items, then the file's.
    if (const Item* item = FindIn(active_, name)) {
        return item->ItemValue;
    }
    if (const Item* item = FindIn(file_, name)) {
        return item->ItemValue;
    }
    return QString();
}

IoStatus Settings::SaveStore() const {
    QString text = QStringLiteral("[All]\r\n");
    for (const auto& item : active_) {
        text += item.ItemName + QStringLiteral(" = ") + item.ItemValue + QStringLiteral("\r\n");
    }
    const QString what = texts::kSettingsNotSaved.arg(path_);
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return IoStatus::Failure(IoStatus::Code::Other,
                                 what + QStringLiteral(": ") + file.errorString());
    }
    file.write(text.toUtf8());
    // commit also fails when an earlier write did, so the result of write needs no check of its
    // own.
    if (!file.commit()) {
        return IoStatus::Failure(IoStatus::Code::Other,
                                 what + QStringLiteral(": ") + file.errorString());
    }
    return {};
}

}  // namespace orvane
