<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Orvane client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect and eject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect dabase from folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import WMA files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import WMA folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override default metadata...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder synchronization...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose DB file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docomo Phone Music DB (ldb.db)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media Audio (*.wma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music files (*.wma *.mp3 *.m4a *.aac *.flac *.ogg *.oga *.opus *.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sqlite3u.dll not found in app directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you really want to quit?<byte value="xd"/>
(Opened database will close)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song&apos;s details could not be read.<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library could not be listed.<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1 - counted as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the card...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder synchronization keeps the phone in step with a music folder on this computer.

Choose the folder; Orvane then shows the songs in it that the phone&apos;s library lacks, and adds them, converting music that is not Windows Media Audio. A song counts as on the phone when the library holds its title by its artist on its album.

Songs on the phone that are not in the folder stay, unless you tick &quot;Also remove songs that are not in the folder&quot;: then they are removed with their files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the music folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder synchronization complete: %1 added, %2 removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the songs on the phone that are not in the folder?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>asf</name>
    <message>
        <source>Malformed ASF header: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no Windows Media header</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it has %n stream(s); the phone plays files with one audio stream</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>its one stream is not audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its audio format is not given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media Audio 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media Audio 9 Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media Audio 9 Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Media Audio 9 Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio format 0x%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header size %1 is below its 30-byte preamble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the object at file offset %1 is cut off by the end of the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the object at file offset %1 declares %2 bytes, below its 24-byte preamble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the object at file offset %1 (%2 bytes) runs past the end of the header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a field at offset %2 runs past its %3-byte body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DataPacketsCount %1 does not fit 32 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaximumDataPacketSize less the packet overhead overflows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the payload size overflows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaximumBitrate is 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalcDuration overflows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first data packet&apos;s padding length is too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>browser</name>
    <message>
        <source>..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[All songs]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track no.: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbps, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Database - Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Albums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit playlist title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete playlist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit album title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit album genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete album...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit artist name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete artist&apos;s songs...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit genre title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete genre...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit song title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit song artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit song album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit song genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete song...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song %1 is no longer in the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The album %1 is no longer in the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song %1 or its artist is no longer in the library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change was not saved: no library is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>build_counter</name>
    <message>
        <source>%1 is damaged; delete it to start counting afresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build counters have run past %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>The library file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unfinished change lies beside the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library file is laid out unlike the phone&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary files left by Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key counter is wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs whose file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records that name a missing record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records that nothing uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song files the library does not list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files the library does not list that cannot be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs listed more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card&apos;s library %1 cannot be checked: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the check itself fails: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite&apos;s integrity check finds the library damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the records could not all be examined: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuild its indexes and, if that is not enough, the whole file, keeping every row that can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds changes that are not in the library file yet; SQLite, and the phone, apply them when they next open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a change of the library that was cut short; SQLite, and the phone, roll it back when they next open the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let SQLite finish it on the card&apos;s library, as the phone would, before the repaired library is written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a library that an Orvane write-back left when it was cut short; the phone does not read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove it; the library beside it stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its pages are %1 bytes, not the %2 of a new library when the phone was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its text is in %1, not the %2 of a new library when the phone was made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It keeps a write-ahead log, which SQLite before 3.7.0 (2010), and so perhaps the phone, cannot read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing: Orvane never changes how the library file is laid out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key counter is missing: the dbinfo table has no row: new records would take keys that are in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key counter (dbinfo.DB_Last_Key) is not set: new records would take keys that are in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key counter (dbinfo.DB_Last_Key) is %1, lower than the highest key in use, %2: new records would take keys that are in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set it to the highest key in use, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the folder %1 on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song %1 %2 names no file in the song folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song %1 %2 names %3, which is not on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the song&apos;s record as deleting the song does, with the records only it used; no file is touched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no song names it, and an import leaves it out: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no song names it, but the library has its song, %2 by %3 on %4, in another file (song %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no song names it (%2 by %3 on %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing: it stays where it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing: it stays where it is; it may be a second copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import it where it lies, as a drop of the file would, without copying it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Song %1 &quot;%2&quot; names %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album %1 &quot;%2&quot; names %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no album artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>artist %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>album artist %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genre %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>album %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point it at the artist &quot;%1&quot;, made if missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point it at the album artist named after its artist, made if missing, as an import does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point it at the genre &quot;%1&quot;, made if missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point it at the album &quot;%1&quot;, made if missing as an import makes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A playlist entry (playlist %1, song %2) names playlist %1, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A playlist entry (playlist %1, song %2) names song %2, which does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A playlist entry (playlist %1, song %2) names playlist %1 and song %2, which do not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album %1 &quot;%2&quot; is used by no song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist %1 &quot;%2&quot; is used by no song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album artist %1 &quot;%2&quot; is used by no song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre %1 &quot;%2&quot; is used by no song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs %1 are the same song: &quot;%2&quot; by &quot;%3&quot; on &quot;%4&quot;, %5 bytes each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing: every copy stays; delete the ones you do not want</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another operation is running; repair the card after it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilt the library&apos;s indexes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilt the whole library file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library is damaged beyond what a repair can mend (SQLite still finds: %1). Nothing on the card was changed; a backup of an earlier library may serve instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the key counter to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed song %1 %2, whose file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed album %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed artist %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed album artist %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed genre %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointed %1 at the artist &quot;%2&quot; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointed %1 at the album artist &quot;%2&quot; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointed %1 at the genre &quot;%2&quot; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointed %1 at the album &quot;%2&quot; (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>song %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>album %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped the playlist entry of playlist %1 and song %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported %1 where it lies, as song %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let SQLite finish %1 on the card&apos;s old library before the repaired one was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repair stopped: %1
Nothing on the card was changed; the library as the repair left it is kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repaired library was written to the card, but the card did not confirm that it keeps it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The repaired library is kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repaired library was written, but the card could not be checked again: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Orvane&apos;s disk-service module is not installed (looked for %1); unmount the card with your file manager or the umount command instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane&apos;s disk-service module did not load: %1; unmount the card with your file manager or the umount command instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: orvane-cli [--card DIR] COMMAND [ARGS]
Manages the music library of a Docomo SH-01B phone card.

Options:
  --card DIR   the card folder (holding WM_SYSTEM/ldb.db) or the card&apos;s root;
               without it the mounted removable volumes are searched
  --help       shows this text
  --version    shows the version

Commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Exit status: 0 done, 1 the operation failed, 2 a usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: --card needs a folder
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: unknown command &apos;%1&apos; (see orvane-cli --help)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: no command given (see orvane-cli --help)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: %1: unknown option &apos;%2&apos;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: no phone library in %1 (looked for WM_SYSTEM/ldb.db and PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/ldb.db)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: no phone card found on the mounted removable volumes; give its folder with --card DIR
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: the library was written to the card, but the card did not confirm that it keeps it: %1
Check the card; files waiting to be deleted are deleted at the next run.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>orvane-cli: the library was written to the card, but %n song file(s) it no longer names could not be deleted; the next run tries again: %1
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>orvane-cli: your changes are kept in %1; the next run on this card takes off it the songs this run copied.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card                prints the phone card folder that commands work on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: card takes no arguments
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info [--json]       prints the library&apos;s counts and its last key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli info [--json]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>songs: %1
artists: %2
albums: %3
genres: %4
playlists: %5
last key: %6
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ls [--json] [VPATH] lists one level of the library as the window shows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli ls [--json] [VPATH]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: &quot;%1&quot; names no level of the library; levels begin with /All songs, /Artist, /Album, /Genre or /Playlist, or are the root /
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: no Windows Media Audio files (.wma) among the given paths
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: no music files (.wma .mp3 .m4a .aac .flac .ogg .oga .opus .wav) among the given paths
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 accepted, %2 skipped, %3 already in the library, %4 failed to copy
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rm song|album|artist|genre ID | rm playlist ID [--with-tracks]
                      removes the item with its songs and their files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli rm song|album|artist|genre ID
                   orvane-cli rm playlist ID [--with-tracks]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: there is no %1 with ID %2; nothing was changed
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Removed the %1 %2 and %n song(s)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>orvane-cli: %n song file(s) were left on the card: %1
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>clear --yes         erases the whole library and the card&apos;s song files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: clear erases every record of the library and every song file on the card; confirm with: orvane-cli clear --yes
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>asf [--json] FILE... prints the ASF header properties of each file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli asf [--json] FILE...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ASF header read (not an ASF file, too short, or unreadable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check [--json] [--repair]
                      lists what is wrong with the card; --repair mends it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli check [--json] [--repair]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eject               unmounts the phone card and powers it off for removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: eject takes no arguments
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to add, %2 to remove, %3 already in the library
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 removed
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: %1 is not a folder
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
  repair: %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (information): %2
  repair: %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; orvane-cli check --repair mends the problems.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repaired %1: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to repair; %1 left.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired; %1 left.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: your changes are kept in %1.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: there is no %1 with ID %2; besides finishing the earlier session, nothing was changed
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The removal of the %1 %2 and %n song(s) is kept unsaved; the card still holds them
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>import [--no-convert] [--no-replaygain] PATH...
                      imports music files and folders, copying the songs to the card
                      (converting other audio to .wma unless --no-convert, at the
                      loudness its ReplayGain gives unless --no-replaygain)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli import [--no-convert] [--no-replaygain] PATH...
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync [--dry-run] [--delete] [--no-replaygain] FOLDER
                      adds the folder&apos;s songs the library lacks; --delete also removes
                      the songs the folder lacks; --dry-run only lists the plan;
                      --no-replaygain converts at the sources&apos; own loudness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli sync [--dry-run] [--delete] [--no-replaygain] FOLDER
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>Are you want to delete this song?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you want to delete this artist (songs and albums will deleted too)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you want to delete this album (songs will deleted too)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you want to delete this genre (songs and albums will deleted too)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you want to delete this playlist?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No song will be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) and their files on the card will be deleted. The files go when the library is written back to the card.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist of %n song(s) will be deleted; the next question asks whether its songs go too.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n song(s) and every file in the card&apos;s song folder will be deleted. The files go when the library is written back to the card.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The library holds no songs. Every file in the card&apos;s song folder will be deleted when the library is written back to the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library will be written back to the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The library will be written back to the card, and %n song file(s) deleted from it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Removable media rescanned for phone sd card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database not found automatically, use offline connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid folder structure, put db file into WM_SYSTEM directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The library stays open with all your changes. Check the card, then disconnect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library was written to the card, but the card did not confirm that it keeps it: %1
Check the card before you remove it. Song files waiting to be deleted are deleted at the next connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The library was written to the card, but %n song file(s) it no longer names could not be deleted from the card; the next connect tries again.
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1
Write your library over it anyway? What changed on the card since you connected will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library could not be written back to the card.
Quit anyway? Your changes are kept on this computer as an unsaved library, and the card keeps its previous one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes are kept in %1.
The next connect to this card names it again, and takes off the card the songs this session copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phone card is known, so there is nothing to eject.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a removable volume, so it was not ejected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card was ejected; you can take it out now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card was unmounted; you can take it out now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card at %1 was not ejected and stays mounted.<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the current name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete tracks too?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the song failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the artist failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the album failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the genre failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the playlist failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must connect to database first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you want to clear entire music library?
(This operation will erase all records, and delete all associated files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library could not be cleared; nothing was deleted.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database cleared, deleting files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete. You library is empty now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library is empty, but the card&apos;s song folder could not be made again.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No suitable files found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing database</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n song file(s) could not be deleted from the card; the first: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are kept in %1.
The next connect to this card names it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ASF muxer wrote a header of an unexpected form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ASF muxer changed the size of its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot; as audio: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music cannot be converted here: Orvane&apos;s FFmpeg module is not installed (looked for %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music cannot be converted here: Orvane&apos;s FFmpeg module did not load: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg here has no Windows Media Audio 2 encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the written file is no Windows Media Audio 2 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not decode &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not convert &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion of &quot;%1&quot; was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg here has no Windows Media Audio 2 decoder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>The system&apos;s disk service (UDisks2) is not running; unmount the card with your file manager or the umount command instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is busy: a program still has files or folders open on it. Close them, then eject again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system did not allow it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s disk service (UDisks2) answered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s message bus cannot be reached, so its disk service (UDisks2) cannot be asked; unmount the card with your file manager or the umount command instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was not mounted through the system&apos;s disk service (UDisks2); unmount it the way it was mounted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If track has no metadata, or it&apos;s metadata for some reason can&apos;t used, text in this three fields will replace missed information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs to add: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Songs to remove: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already on the phone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out, not music the phone can take: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also remove songs that are not in the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check card - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is wrong with the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>No problem found; %n note(s) for information.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n problem(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n problem(s); %1 for information.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Repaired: no problem is left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Repaired: no problem is left; %n note(s) for information.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repaired, but %n problem(s) left.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repaired, but %n problem(s) left; %1 for information.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2, for information)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done by the repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repair did not finish. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair the problems found on the card?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane keeps a backup of the card&apos;s library first. The repair changes the library only: it removes the records of missing songs and the records nothing uses, points broken records at the default names, and imports the song files the library does not list where they lie. It deletes no song file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Unable to add tracks - connect to database first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficent space for audio files. Free some space by deleting<byte value="xd"/>
unnesessary files, or chose less tracks to add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error occured.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database update complete. You can browse and edit it while files are copying to appropriate locations in background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened; rename it and import it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is 2 GiB or larger, more than the library can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>header could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a WMA 9 file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number in it is too large for the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the import was cancelled before its file was on the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not imported: %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be copied</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every free name for %1 is taken on the card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Internal error occured.
%n file(s) could not be copied to the card, and their songs could not all be taken out of the library.
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied to the card and left out of the library.
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Synchonization completed, now you can add even more tracks, or close session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane %1/%2/%3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not keep %1 converted at %2: not enough free space (%3 bytes must stay free)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Import cancelled: %n song(s) not put on the card and left out of the library</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>it cannot be read, so nothing was imported from it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link that cannot be followed; nothing it leads to was imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its path on the card holds &quot;\&quot;, which the phone&apos;s library reads as a folder separator; rename the folder or file to import it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its record could not be written to the library: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of %1 could not be written to the library: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not imported because the run was undone</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>imported from a damaged file: the decoder skipped %n damaged packet(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>imported from a damaged file: only %1 s of the %2 s it declares could be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>imported from a damaged file: the decoder skipped %n damaged packet(s); only %1 s of the %2 s it declares could be read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) were imported from damaged file(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>Phone microSD card autodetected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Connect button under File menu to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing database connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the current operation has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card was removed; reinsert it, then Disconnect writes your changes back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the library back to the card: %1
The card keeps its previous library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane keeps its working files in %1, which is on the card. Choose a folder on this computer for them (ORVANE_HOME), then connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card&apos;s library %1 is in use by another Orvane (a window or orvane-cli, perhaps of another user). Close it first, then connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach the card&apos;s library. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make a folder for the working copy in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy the library from the card. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card&apos;s library %1 cannot be used: %2. Nothing on the card was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not keep a backup of the card&apos;s library: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A library left open by an earlier session was kept as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A library left open by an earlier session stays at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes that were never written to this card are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1: the card is not there any more (was the card removed?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is not on the card any more (was the card removed?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The library could not be opened again (%2); it is kept at %3 until the next connect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the working copy %1 still has a journal beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card is not there any more (was it removed?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library written to the card does not read back as it was written: %1
The card may not keep what is written to it, and its library may be damaged now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card&apos;s library %1 was changed by another program, or by the phone, since it was connected. Writing this library back would lose those changes, so the card keeps its library as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the journal beside it could not be finished: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the journal beside it could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be read back (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the card gives back other bytes than were written (%1 bytes read, %2 written, the first difference at byte %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 songs where %2 were written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its highest key is %1 where %2 was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite cannot read it (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged (SQLite finds: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it is not a phone music library: it has no %1 table(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>its key counter is missing (the dbinfo table has no row), so new records would take keys that are in use already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its key counter (dbinfo.DB_Last_Key) is not set, so new records would take keys that are in use already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its key counter (dbinfo.DB_Last_Key) is %1, lower than the highest key in use, %2, so new records would take keys that are in use already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the library is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library database failed: %1 (statement: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no statement to run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only one statement may be run here</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the statement takes %n value(s) but was given %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The library has used up its record keys.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value %1 is not a usable number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not delete the song file &quot;%1&quot; in &quot;%2&quot;: that path leads outside the card&apos;s song folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files converting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the card&apos;s library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the library to the card</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Finished an earlier session that was cut short: deleted %n song file(s) from the card that no song names</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Docomo Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number %1 does not fit a 32-bit integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: not enough free space (%3 bytes must stay free)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: the copies were stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: they are the same file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a folder beside %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not rename %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not flush the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not flush the file system of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not lock the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1: the card folder %2 is not there (was the card removed?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unknown Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Genre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the settings to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sync</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link %1 cannot be followed: what it leads to is not there or cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The folder is not synchronized: the song of a file that cannot be read would look gone from it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>window_model</name>
    <message>
        <source>%1 [%2 - %3%]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Docomo Orvane - music syncronization client for Docomo Sharp phones.<byte value="xd"/>
<byte value="xd"/>
                  &apos;Sets you free from WMP and MTP&apos;<byte value="xd"/>
<byte value="xd"/>
                           Version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (beta 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 free, %2 song(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>card not reachable, %1 song(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Insert the phone&apos;s card and choose File &gt; Connect (Ctrl+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add songs, drop files or folders here, or choose Database &gt; Import WMA files... (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copied %1 of %2 files, %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converted %1 of %2 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1 of %2 songs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted %1 of %2 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed %1 of %2 folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read %1 of %2 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added %1 of %2 files to the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
