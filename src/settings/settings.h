#pragma once

#include <QList>
#include <QString>

#include "platform/file_system.h"

namespace orvane {

// A small store of named texts kept in "settings.ini". It keeps two lists: the items read
// from the file, and the items this run asked for or set. Only the second is ever written,
// so a save keeps exactly the keys the program uses. Names match by prefix, ignoring case.
class Settings {
public:
    struct Item {
        QString ItemName;
        QString ItemValue;
    };

    // Reads `path`; a missing file is created empty, an unreadable one reads as no items.
    explicit Settings(QString path);

    int SettingsCount() const { return static_cast<int>(active_.size()); }
    // The item's value; an item not found is created with the empty text.
    QString GetItem(const QString& name);
    void SetItem(const QString& name, const QString& value);
    // Looks a name up without creating or moving anything; the empty text when not found.
    QString PeekItem(const QString& name) const;
    // Rewrites the whole file from the active items: "[All]", then "name = value", each
    // line ended by CR LF. The file is replaced in one step, so a failed save leaves the
    // previous file whole.
    IoStatus SaveStore() const;

    const QString& Path() const { return path_; }

private:
    void Load();
    int Locate(const QString& name);

    QString path_;
    QList<Item> active_;
    QList<Item> file_;
};

}  // namespace orvane
