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
    // For the status bar, beside the figure above: the files done of all to do (copies), and
    // their bytes. Totals of 0: not counted.
    quint64 filesDone = 0;
    quint64 filesTotal = 0;
    quint64 bytesDone = 0;
    quint64 bytesTotal = 0;
    // False: shown in the status bar only, never in the caption (a connect's copy).
    bool inCaption = true;
    // The user may stop the operation: it asks Host::CancelRequested between files.
    bool cancellable = false;

    // done / total, divided in floating point; 0 while the total is 0.
    double Fraction() const;
};

// The share done as a percentage, the rest cut off: "45" for items; "45.3", "100" or "33.3"
// for bytes (one decimal at most, no trailing zero). The division comes first, so a count
// that should give a round figure may show one less (29 of 100 items shows 28).
QString PercentText(const Progress& progress);

}  // namespace orvane
