#pragma once

#include <QStringList>

namespace orvane::test {

class FixtureCard;

// Gives the card one of each thing a card check finds, and returns their kinds' names
// ("dangling-record", ...), one entry per finding the check must list. Built on the card's
// own library and files, as other programs, a pulled card or a cut-short write-back leave
// them:
//   damaged-library    an index whose entries belong to another column
//   pending-journal    a hot journal beside the library
//   unusual-header     the fixture's 4096-byte pages
//   temporary-file     WM_SYSTEM/ldb.db.new
//   key-counter        DB_Last_Key set to 1
//   dangling-record    "Lost", whose file is not on the card
//   broken-reference   "Three"'s genre key, and a playlist entry naming a song that is gone
//   unused-record      the artist "Ghost"
//   orphan-file        WM/Nova/Blue/Stray_001.wma, a WMA file no song names
//   unimportable-file  WM/Junk/noise.wma, which is not a WMA file
//   duplicate-songs    "One" listed twice, each with its own file
QStringList MakeTroubledCard(FixtureCard& card);

}  // namespace orvane::test
