#pragma once

#include <QString>

namespace orvane {

// How far a long operation has come: what it does, and how much it has done of how much.
// Operations report it as data; each front end shows it in its own way (the window in its
// caption, orvane-cli as a bar).
struct Progress {
    // Bytes are shown to a tenth of a per cent, items (songs, files, folders) in whole ones.
    enum class Unit { Items, Bytes };

    QString label;  // what runs, e.g. "Files copying"
    quint64 done = 0;
    quint64 total = 0;
    Unit unit = Unit::Items;

    // done / total, divided in floating point; 0 while the total is 0.
    double Fraction() const;
};

// The share done as a percentage, the rest cut off: "45" for items; "45.3", "100" or "33.3"
// for bytes (one decimal at most, no trailing zero). The division comes first, so a count
// that should give a round figure may show one less (29 of 100 items shows 28).
QString PercentText(const Progress& progress);

}  // namespace orvane
