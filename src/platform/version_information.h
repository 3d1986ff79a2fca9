#pragma once

#include <QString>

namespace orvane {

// The version information both programs carry, as the executable has always given it.
struct VersionInformation {
    QString productName;     // "Orvane client for nttDocomo Sharp phones (SH-01B)"
    QString internalName;    // "orvane"
    QString fileVersion;     // "0.07.0162"
    QString numericVersion;  // "0.7.0.162"
};

VersionInformation ProgramVersionInformation();

// What --version prints below the program's name and version: the product name, then the
// file version and the internal name, a line each.
QString VersionDetails();

}  // namespace orvane
