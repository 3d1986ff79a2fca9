<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>app</name>
    <message numerus="yes">
        <source>%n entry(s) added to the playlist &quot;%1&quot;</source>
        <translation>
            <numerusform>%n entry added to the playlist &quot;%1&quot;</numerusform>
            <numerusform>%n entries added to the playlist &quot;%1&quot;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import the %n file(s) given to Orvane into the phone&apos;s library?</source>
        <translation>
            <numerusform>Import the %n file given to Orvane into the phone&apos;s library?</numerusform>
            <numerusform>Import the %n files given to Orvane into the phone&apos;s library?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import the music of the %n folder(s) given to Orvane into the phone&apos;s library?</source>
        <translation>
            <numerusform>Import the music of the %n folder given to Orvane into the phone&apos;s library?</numerusform>
            <numerusform>Import the music of the %n folders given to Orvane into the phone&apos;s library?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %1 and the music of %n folder(s) given to Orvane into the phone&apos;s library?</source>
        <translation>
            <numerusform>Import %1 and the music of %n folder given to Orvane into the phone&apos;s library?</numerusform>
            <numerusform>Import %1 and the music of %n folders given to Orvane into the phone&apos;s library?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) copied to %1.</source>
        <translation>
            <numerusform>%n song copied to %1.</numerusform>
            <numerusform>%n songs copied to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) were there already.</source>
        <translation>
            <numerusform>%n song was there already.</numerusform>
            <numerusform>%n songs were there already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying was cancelled after %n song(s).</source>
        <translation>
            <numerusform>Copying was cancelled after %n song.</numerusform>
            <numerusform>Copying was cancelled after %n songs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove these %n song(s) from the playlist, or delete them from the library and the card?</source>
        <translation>
            <numerusform>Remove %n song from the playlist, or delete it from the library and the card?</numerusform>
            <numerusform>Remove these %n songs from the playlist, or delete them from the library and the card?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edit %n song(s)…</source>
        <translation>
            <numerusform>Edit %n song…</numerusform>
            <numerusform>Edit %n songs…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edit %n song(s)</source>
        <translation>
            <numerusform>Edit %n song</numerusform>
            <numerusform>Edit %n songs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>asf</name>
    <message numerus="yes">
        <source>it has %n stream(s); the phone plays files with one audio stream</source>
        <translation>
            <numerusform>it has %n stream; the phone plays files with one audio stream</numerusform>
            <numerusform>it has %n streams; the phone plays files with one audio stream</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>check</name>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message numerus="yes">
        <source>orvane-cli: the library was written to the card, but %n song file(s) it no longer names could not be deleted; the next run tries again: %1
</source>
        <translation>
            <numerusform>orvane-cli: the library was written to the card, but %n song file it no longer names could not be deleted; the next run tries again: %1
</numerusform>
            <numerusform>orvane-cli: the library was written to the card, but %n song files it no longer names could not be deleted; the next run tries again: %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed the %1 %2 and %n song(s)
</source>
        <translation>
            <numerusform>Removed the %1 %2 and %n song
</numerusform>
            <numerusform>Removed the %1 %2 and %n songs
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>orvane-cli: %n song file(s) were left on the card: %1
</source>
        <translation>
            <numerusform>orvane-cli: %n song file was left on the card: %1
</numerusform>
            <numerusform>orvane-cli: %n song files were left on the card: %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The removal of the %1 %2 and %n song(s) is kept unsaved; the card still holds them
</source>
        <translation>
            <numerusform>The removal of the %1 %2 and %n song is kept unsaved; the card still holds them
</numerusform>
            <numerusform>The removal of the %1 %2 and %n songs is kept unsaved; the card still holds them
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edited %n song(s)
</source>
        <translation>
            <numerusform>Edited %n song
</numerusform>
            <numerusform>Edited %n songs
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The edit of %n song(s) is kept unsaved; the card still holds them as they were
</source>
        <translation>
            <numerusform>The edit of %n song is kept unsaved; the card still holds it as it was
</numerusform>
            <numerusform>The edit of %n songs is kept unsaved; the card still holds them as they were
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n entry(s) to the playlist %1
</source>
        <translation>
            <numerusform>Added %n entry to the playlist %1
</numerusform>
            <numerusform>Added %n entries to the playlist %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n entry(s) from the playlist %1
</source>
        <translation>
            <numerusform>Removed %n entry from the playlist %1
</numerusform>
            <numerusform>Removed %n entries from the playlist %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entry(s) to %1
</source>
        <translation>
            <numerusform>Exported %n entry to %1
</numerusform>
            <numerusform>Exported %n entries to %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song file(s) copied beside it
</source>
        <translation>
            <numerusform>%n song file copied beside it
</numerusform>
            <numerusform>%n song files copied beside it
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n song(s) to %1
</source>
        <translation>
            <numerusform>Copied %n song to %1
</numerusform>
            <numerusform>Copied %n songs to %1
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) were there already
</source>
        <translation>
            <numerusform>%n song was there already
</numerusform>
            <numerusform>%n songs were there already
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message numerus="yes">
        <source>%n song(s) and their files on the card will be deleted. The files go when the library is written back to the card.</source>
        <translation>
            <numerusform>%n song and its file on the card will be deleted. The file goes when the library is written back to the card.</numerusform>
            <numerusform>%n songs and their files on the card will be deleted. The files go when the library is written back to the card.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist of %n song(s) will be deleted; the next question asks whether its songs go too.</source>
        <translation>
            <numerusform>The playlist of %n song will be deleted; the next question asks whether its songs go too.</numerusform>
            <numerusform>The playlist of %n songs will be deleted; the next question asks whether its songs go too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n song(s) and every file in the card&apos;s song folder will be deleted. The files go when the library is written back to the card.</source>
        <translation>
            <numerusform>All %n song and every file in the card&apos;s song folder will be deleted. The files go when the library is written back to the card.</numerusform>
            <numerusform>All %n songs and every file in the card&apos;s song folder will be deleted. The files go when the library is written back to the card.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The library will be written back to the card, and %n song file(s) deleted from it.</source>
        <translation>
            <numerusform>The library will be written back to the card, and %n song file deleted from it.</numerusform>
            <numerusform>The library will be written back to the card, and %n song files deleted from it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The library was written to the card, but %n song file(s) it no longer names could not be deleted from the card; the next connect tries again.
%1</source>
        <translation>
            <numerusform>The library was written to the card, but %n song file it no longer names could not be deleted from the card; the next connect tries again.
%1</numerusform>
            <numerusform>The library was written to the card, but %n song files it no longer names could not be deleted from the card; the next connect tries again.
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song file(s) could not be deleted from the card; the first: %1</source>
        <translation>
            <numerusform>A song file could not be deleted from the card: %1</numerusform>
            <numerusform>%n song files could not be deleted from the card; the first: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo edit of %n song(s)</source>
        <translation>
            <numerusform>Undo edit of %n song</numerusform>
            <numerusform>Undo edit of %n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo edit of %n song(s)</source>
        <translation>
            <numerusform>Redo edit of %n song</numerusform>
            <numerusform>Redo edit of %n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo delete of %n song(s)</source>
        <translation>
            <numerusform>Undo delete of %n song</numerusform>
            <numerusform>Undo delete of %n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo delete of %n song(s)</source>
        <translation>
            <numerusform>Redo delete of %n song</numerusform>
            <numerusform>Redo delete of %n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo import of %n song(s)</source>
        <translation>
            <numerusform>Undo import of %n song</numerusform>
            <numerusform>Undo import of %n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo import of %n song(s)</source>
        <translation>
            <numerusform>Redo import of %n song</numerusform>
            <numerusform>Redo import of %n songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n song(s)?</source>
        <translation>
            <numerusform>Delete %n song?</numerusform>
            <numerusform>Delete these %n songs?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n album(s)? Their songs will be deleted too.</source>
        <translation>
            <numerusform>Delete %n album? Its songs will be deleted too.</numerusform>
            <numerusform>Delete these %n albums? Their songs will be deleted too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n artist(s)? Their albums and songs will be deleted too.</source>
        <translation>
            <numerusform>Delete %n artist? Their albums and songs will be deleted too.</numerusform>
            <numerusform>Delete these %n artists? Their albums and songs will be deleted too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n genre(s)? Their albums and songs will be deleted too.</source>
        <translation>
            <numerusform>Delete %n genre? Its albums and songs will be deleted too.</numerusform>
            <numerusform>Delete these %n genres? Their albums and songs will be deleted too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n playlist(s)?</source>
        <translation>
            <numerusform>Delete %n playlist?</numerusform>
            <numerusform>Delete these %n playlists?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlists hold %n song(s) in all; the next question asks whether their songs go too.</source>
        <translation>
            <numerusform>The playlists hold %n song in all; the next question asks whether it goes too.</numerusform>
            <numerusform>The playlists hold %n songs in all; the next question asks whether their songs go too.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message numerus="yes">
        <source>No problem found; %n note(s) for information.</source>
        <translation>
            <numerusform>No problem found; %n note for information.</numerusform>
            <numerusform>No problem found; %n notes for information.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n problem(s).</source>
        <translation>
            <numerusform>Found %n problem.</numerusform>
            <numerusform>Found %n problems.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n problem(s); %1 for information.</source>
        <translation>
            <numerusform>Found %n problem; %1 for information.</numerusform>
            <numerusform>Found %n problems; %1 for information.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repaired: no problem is left; %n note(s) for information.</source>
        <translation>
            <numerusform>Repaired: no problem is left; %n note for information.</numerusform>
            <numerusform>Repaired: no problem is left; %n notes for information.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repaired, but %n problem(s) left.</source>
        <translation>
            <numerusform>Repaired, but %n problem left.</numerusform>
            <numerusform>Repaired, but %n problems left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repaired, but %n problem(s) left; %1 for information.</source>
        <translation>
            <numerusform>Repaired, but %n problem left; %1 for information.</numerusform>
            <numerusform>Repaired, but %n problems left; %1 for information.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>import</name>
    <message numerus="yes">
        <source>%n file(s) were not imported: %1.</source>
        <translation>
            <numerusform>%n file was not imported: %1.</numerusform>
            <numerusform>%n files were not imported: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>%n already in the library</numerusform>
            <numerusform>%n already in the library</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be copied</source>
        <translation>
            <numerusform>%n could not be copied</numerusform>
            <numerusform>%n could not be copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n cancelled</numerusform>
            <numerusform>%n cancelled</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Internal error occured.
%n file(s) could not be copied to the card, and their songs could not all be taken out of the library.
%1</source>
        <translation>
            <numerusform>Internal error occured.
%n file could not be copied to the card, and their songs could not all be taken out of the library.
%1</numerusform>
            <numerusform>Internal error occured.
%n files could not be copied to the card, and their songs could not all be taken out of the library.
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied to the card and left out of the library.
%1</source>
        <translation>
            <numerusform>%n file could not be copied to the card and left out of the library.
%1</numerusform>
            <numerusform>%n files could not be copied to the card and left out of the library.
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import cancelled: %n song(s) not put on the card and left out of the library</source>
        <translation>
            <numerusform>Import cancelled: %n song not put on the card and left out of the library</numerusform>
            <numerusform>Import cancelled: %n songs not put on the card and left out of the library</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported from a damaged file: the decoder skipped %n damaged packet(s)</source>
        <translation>
            <numerusform>imported from a damaged file: the decoder skipped %n damaged packet</numerusform>
            <numerusform>imported from a damaged file: the decoder skipped %n damaged packets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>imported from a damaged file: the decoder skipped %n damaged packet(s); only %1 s of the %2 s it declares could be read</source>
        <translation>
            <numerusform>imported from a damaged file: the decoder skipped %n damaged packet; only %1 s of the %2 s it declares could be read</numerusform>
            <numerusform>imported from a damaged file: the decoder skipped %n damaged packets; only %1 s of the %2 s it declares could be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) were imported from damaged file(s).</source>
        <translation>
            <numerusform>%n song was imported from a damaged file.</numerusform>
            <numerusform>%n songs were imported from damaged files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>library</name>
    <message numerus="yes">
        <source>it is not a phone music library: it has no %1 table(s)</source>
        <translation>
            <numerusform>it is not a phone music library: it has no %1 table</numerusform>
            <numerusform>it is not a phone music library: it has no %1 tables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the statement takes %n value(s) but was given %1</source>
        <translation>
            <numerusform>the statement takes %n value but was given %1</numerusform>
            <numerusform>the statement takes %n values but was given %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished an earlier session that was cut short: deleted %n song file(s) from the card that no song names</source>
        <translation>
            <numerusform>Finished an earlier session that was cut short: deleted %n song file from the card that no song names</numerusform>
            <numerusform>Finished an earlier session that was cut short: deleted %n song files from the card that no song names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist has no entry %1: it holds %n entry(s).</source>
        <translation>
            <numerusform>The playlist has no entry %1: it holds %n entry.</numerusform>
            <numerusform>The playlist has no entry %1: it holds %n entries.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>window_model</name>
    <message numerus="yes">
        <source>%1 free, %2 song(s)</source>
        <translation>
            <numerusform>%1 free, %2 song</numerusform>
            <numerusform>%1 free, %2 songs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>card not reachable, %1 song(s)</source>
        <translation>
            <numerusform>card not reachable, %1 song</numerusform>
            <numerusform>card not reachable, %1 songs</numerusform>
        </translation>
    </message>
</context>
</TS>
