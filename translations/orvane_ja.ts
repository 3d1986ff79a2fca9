<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>app</name>
    <message>
        <source>Orvane client</source>
        <translation>Orvane クライアント</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Disconnect and eject</source>
        <translation>切断して取り出す</translation>
    </message>
    <message>
        <source>Connect dabase from folder...</source>
        <translation>フォルダーからデータベースに接続...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>データベース(&amp;D)</translation>
    </message>
    <message>
        <source>Import WMA files...</source>
        <translation>WMA ファイルのインポート...</translation>
    </message>
    <message>
        <source>Import WMA folder...</source>
        <translation>WMA フォルダーのインポート...</translation>
    </message>
    <message>
        <source>Override default metadata...</source>
        <translation>既定のメタデータの変更...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Folder synchronization...</source>
        <translation>フォルダーの同期...</translation>
    </message>
    <message>
        <source>Clear database...</source>
        <translation>データベースの消去...</translation>
    </message>
    <message>
        <source>Check card...</source>
        <translation>カードのチェック...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>ヘルプ...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Choose DB file...</source>
        <translation>データベースファイルの選択</translation>
    </message>
    <message>
        <source>Docomo Phone Music DB (ldb.db)</source>
        <translation>Docomo 携帯電話の音楽データベース (ldb.db)</translation>
    </message>
    <message>
        <source>Choose files...</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>Windows Media Audio (*.wma)</source>
        <translation>Windows Media Audio (*.wma)</translation>
    </message>
    <message>
        <source>Music files (*.wma *.mp3 *.m4a *.aac *.flac *.ogg *.oga *.opus *.wav)</source>
        <translation>音楽ファイル (*.wma *.mp3 *.m4a *.aac *.flac *.ogg *.oga *.opus *.wav)</translation>
    </message>
    <message>
        <source>Song Details</source>
        <translation>曲の詳細</translation>
    </message>
    <message>
        <source>Album art</source>
        <translation>アルバムアート</translation>
    </message>
    <message>
        <source>sqlite3u.dll not found in app directory.</source>
        <translation>sqlite3u.dll がアプリケーションのフォルダーに見つかりません。</translation>
    </message>
    <message>
        <source>Are you really want to quit?<byte value="xd"/>
(Opened database will close)</source>
        <translation>終了しますか?<byte value="xd"/>
(開いているデータベースは閉じられます)</translation>
    </message>
    <message>
        <source>The song&apos;s details could not be read.<byte value="xd"/>
%1</source>
        <translation>曲の詳細を読み取れませんでした。<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The library could not be listed.<byte value="xd"/>
%1</source>
        <translation>ライブラリの一覧を表示できませんでした。<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>ヘルプファイル %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Could not read %1 - counted as 0</source>
        <translation>%1 を読み取れませんでした - 0 とみなします</translation>
    </message>
    <message>
        <source>Filter (Ctrl+F)</source>
        <translation>絞り込み (Ctrl+F)</translation>
    </message>
    <message>
        <source>Choose folder...</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Checking the card...</source>
        <translation>カードをチェックしています...</translation>
    </message>
    <message>
        <source>Folder synchronization keeps the phone in step with a music folder on this computer.

Choose the folder; Orvane then shows the songs in it that the phone&apos;s library lacks, and adds them, converting music that is not Windows Media Audio. A song counts as on the phone when the library holds its title by its artist on its album.

Songs on the phone that are not in the folder stay, unless you tick &quot;Also remove songs that are not in the folder&quot;: then they are removed with their files.</source>
        <translation>フォルダーの同期では、携帯電話の内容を、このコンピューター上の音楽フォルダーと揃えます。

フォルダーを選ぶと、そのフォルダーにあって携帯電話のライブラリにない曲が表示され、それらを追加します。Windows Media Audio 以外の音楽は変換します。同じアーティストの同じアルバムに同じタイトルの曲がライブラリにあれば、その曲は携帯電話にあるものとみなします。

フォルダーにない携帯電話の曲はそのまま残ります。ただし、[フォルダーにない曲も削除する] にチェックを付けると、それらの曲はファイルとともに削除されます。</translation>
    </message>
    <message>
        <source>Choose the music folder...</source>
        <translation>音楽フォルダーの選択</translation>
    </message>
    <message>
        <source>Folder synchronization complete: %1 added, %2 removed</source>
        <translation>フォルダーの同期が完了しました: %1 曲を追加、%2 曲を削除</translation>
    </message>
    <message>
        <source>Remove the songs on the phone that are not in the folder?</source>
        <translation>フォルダーにない曲を携帯電話から削除しますか?</translation>
    </message>
    <message>
        <source>Import playlist...</source>
        <translation>プレイリストのインポート...</translation>
    </message>
    <message>
        <source>Remove this song from the playlist, or delete it from the library and the card?</source>
        <translation>この曲をプレイリストから外しますか? それとも、ライブラリとカードから削除しますか?</translation>
    </message>
    <message>
        <source>Removing it from the playlist keeps the song in the library and its file on the card.</source>
        <translation>プレイリストから外しても、曲はライブラリに、そのファイルはカードに残ります。</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) added to the playlist &quot;%1&quot;</source>
        <translation>
            <numerusform>%n 件をプレイリスト「%1」に追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Entries move in the playlist&apos;s own order: click the number column&apos;s header first</source>
        <translation>項目の移動はプレイリスト本来の順序で行います。先に番号の列の見出しをクリックしてください</translation>
    </message>
    <message>
        <source>Import playlist</source>
        <translation>プレイリストのインポート</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls *.xspf)</source>
        <translation>プレイリスト (*.m3u *.m3u8 *.pls *.xspf)</translation>
    </message>
    <message>
        <source>Export playlist</source>
        <translation>プレイリストのエクスポート</translation>
    </message>
    <message>
        <source>M3U playlists (*.m3u8)</source>
        <translation>M3U プレイリスト (*.m3u8)</translation>
    </message>
    <message>
        <source>Select a playlist in the Playlists list, or open one, and export it again.</source>
        <translation>プレイリストの一覧でプレイリストを選ぶか開いてから、もう一度エクスポートしてください。</translation>
    </message>
    <message>
        <source>The playlist was exported to %1</source>
        <translation>プレイリストを %1 にエクスポートしました</translation>
    </message>
    <message>
        <source>The playlist was exported to %1, but these entries are not in it:</source>
        <translation>プレイリストを %1 にエクスポートしましたが、次の項目は含まれていません:</translation>
    </message>
    <message>
        <source>The export was cancelled; no playlist was written.</source>
        <translation>エクスポートはキャンセルされました。プレイリストは書き込んでいません。</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; was made: %2</source>
        <translation>プレイリスト「%1」を作成しました: %2</translation>
    </message>
    <message>
        <source>The playlist &quot;%1&quot; was made: %2. These entries are not in it:</source>
        <translation>プレイリスト「%1」を作成しました: %2。次の項目は含まれていません:</translation>
    </message>
    <message>
        <source>Another playlist is named &quot;%1&quot; as well.</source>
        <translation>「%1」という名前のプレイリストはほかにもあります。</translation>
    </message>
    <message>
        <source>Convert other music to WMA 9</source>
        <translation>その他の音楽を WMA 9 に変換</translation>
    </message>
    <message>
        <source>Orvane Help</source>
        <translation>Orvane ヘルプ</translation>
    </message>
    <message>
        <source>Usage: orvane [FILE|FOLDER]...
The Orvane window: manages the music library of a Docomo SH-01B phone card.
Files and folders given are imported into the card&apos;s library after a question.

Options:
  --help       shows this text
  --version    shows the version
Qt&apos;s own options, such as -platform NAME, are taken too; orvane-cli runs the same operations without a window.
</source>
        <translation>使い方: orvane [FILE|FOLDER]...
Orvane のウィンドウ: Docomo SH-01B 携帯電話のカードにある音楽ライブラリを管理します。
指定したファイルとフォルダーは、確認のあとでカードのライブラリにインポートします。

オプション:
  --help       この説明を表示します
  --version    バージョンを表示します
-platform NAME などの Qt 自身のオプションも使えます。同じ操作をウィンドウなしで行うには orvane-cli を使います。
</translation>
    </message>
    <message>
        <source>orvane %1
</source>
        <translation>orvane %1
</translation>
    </message>
    <message numerus="yes">
        <source>Import the %n file(s) given to Orvane into the phone&apos;s library?</source>
        <translation>
            <numerusform>Orvane に渡された %n 個のファイルを携帯電話のライブラリにインポートしますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import the music of the %n folder(s) given to Orvane into the phone&apos;s library?</source>
        <translation>
            <numerusform>Orvane に渡された %n 個のフォルダーの音楽を携帯電話のライブラリにインポートしますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import %1 and the music of %n folder(s) given to Orvane into the phone&apos;s library?</source>
        <translation>
            <numerusform>Orvane に渡された%1と %n 個のフォルダーの音楽を携帯電話のライブラリにインポートしますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy to computer</source>
        <translation>コンピューターにコピー</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) copied to %1.</source>
        <translation>
            <numerusform>%n 曲を %1 にコピーしました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) were there already.</source>
        <translation>
            <numerusform>%n 曲はすでにありました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copying was cancelled after %n song(s).</source>
        <translation>
            <numerusform>%n 曲をコピーしたところでキャンセルしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Some songs need your attention:</source>
        <translation>%1 次の曲を確認してください:</translation>
    </message>
    <message>
        <source>An operation is running. Stop it and quit?</source>
        <translation>操作を実行中です。中止して終了しますか?</translation>
    </message>
    <message>
        <source>What is done so far is kept and written back to the card; the file under way is finished or taken off the card again.</source>
        <translation>ここまでに済んだものは残してカードに書き戻します。処理中のファイルは完了させるか、カードから取り除きます。</translation>
    </message>
    <message numerus="yes">
        <source>Remove these %n song(s) from the playlist, or delete them from the library and the card?</source>
        <translation>
            <numerusform>選択した %n 曲をプレイリストから外しますか? それとも、ライブラリとカードから削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Removing them from the playlist keeps the songs in the library and their files on the card.</source>
        <translation>プレイリストから外しても、曲はライブラリに、そのファイルはカードに残ります。</translation>
    </message>
    <message numerus="yes">
        <source>Edit %n song(s)…</source>
        <translation>
            <numerusform>%n 曲を編集…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Edit %n song(s)</source>
        <translation>
            <numerusform>%n 曲の編集</numerusform>
        </translation>
    </message>
    <message>
        <source>The songs take the values you type; a box you leave as it is changes nothing.</source>
        <translation>入力した値が曲に設定されます。そのままにした欄は何も変更しません。</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>アーティスト:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>アルバム:</translation>
    </message>
    <message>
        <source>Album artist:</source>
        <translation>アルバムアーティスト:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>ジャンル:</translation>
    </message>
    <message>
        <source>(differs between the songs)</source>
        <translation>(曲によって異なります)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
</context>
<context>
    <name>asf</name>
    <message>
        <source>Malformed ASF header: %1</source>
        <translation>ASF ヘッダーが正しくありません: %1</translation>
    </message>
    <message>
        <source>it has no Windows Media header</source>
        <translation>Windows Media のヘッダーがありません</translation>
    </message>
    <message numerus="yes">
        <source>it has %n stream(s); the phone plays files with one audio stream</source>
        <translation>
            <numerusform>ストリームが %n 個あります。携帯電話で再生できるのは、オーディオストリームが 1 つのファイルです</numerusform>
        </translation>
    </message>
    <message>
        <source>its one stream is not audio</source>
        <translation>ストリームがオーディオではありません</translation>
    </message>
    <message>
        <source>its audio format is not given</source>
        <translation>オーディオ形式が示されていません</translation>
    </message>
    <message>
        <source>it is in %1</source>
        <translation>%1 の形式です</translation>
    </message>
    <message>
        <source>Windows Media Audio 1</source>
        <translation>Windows Media Audio 1</translation>
    </message>
    <message>
        <source>Windows Media Audio 9 Professional</source>
        <translation>Windows Media Audio 9 Professional</translation>
    </message>
    <message>
        <source>Windows Media Audio 9 Lossless</source>
        <translation>Windows Media Audio 9 Lossless</translation>
    </message>
    <message>
        <source>Windows Media Audio 9 Voice</source>
        <translation>Windows Media Audio 9 Voice</translation>
    </message>
    <message>
        <source>audio format 0x%1</source>
        <translation>オーディオ形式 0x%1</translation>
    </message>
    <message>
        <source>header size %1 is below its 30-byte preamble</source>
        <translation>ヘッダーのサイズ %1 が、先頭部分の 30 バイトより小さくなっています</translation>
    </message>
    <message>
        <source>the object at file offset %1 is cut off by the end of the header</source>
        <translation>ファイルオフセット %1 のオブジェクトが、ヘッダーの終わりで途切れています</translation>
    </message>
    <message>
        <source>the object at file offset %1 declares %2 bytes, below its 24-byte preamble</source>
        <translation>ファイルオフセット %1 のオブジェクトのサイズが %2 バイトとされ、先頭部分の 24 バイトより小さくなっています</translation>
    </message>
    <message>
        <source>the object at file offset %1 (%2 bytes) runs past the end of the header</source>
        <translation>ファイルオフセット %1 のオブジェクト (%2 バイト) が、ヘッダーの終わりを越えています</translation>
    </message>
    <message>
        <source>%1: a field at offset %2 runs past its %3-byte body</source>
        <translation>%1: オフセット %2 のフィールドが、%3 バイトの本体を越えています</translation>
    </message>
    <message>
        <source>DataPacketsCount %1 does not fit 32 bits</source>
        <translation>DataPacketsCount %1 が 32 ビットに収まりません</translation>
    </message>
    <message>
        <source>MaximumDataPacketSize less the packet overhead overflows</source>
        <translation>MaximumDataPacketSize からパケットのオーバーヘッドを引くとオーバーフローします</translation>
    </message>
    <message>
        <source>the payload size overflows</source>
        <translation>ペイロードのサイズがオーバーフローします</translation>
    </message>
    <message>
        <source>MaximumBitrate is 0</source>
        <translation>MaximumBitrate が 0 です</translation>
    </message>
    <message>
        <source>CalcDuration overflows</source>
        <translation>CalcDuration がオーバーフローします</translation>
    </message>
    <message>
        <source>the first data packet&apos;s padding length is too large</source>
        <translation>最初のデータパケットのパディング長が大きすぎます</translation>
    </message>
</context>
<context>
    <name>browser</name>
    <message>
        <source>..</source>
        <translation>..</translation>
    </message>
    <message>
        <source>[All songs]</source>
        <translation>[すべての曲]</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>タイトル: </translation>
    </message>
    <message>
        <source>Author: </source>
        <translation>アーティスト: </translation>
    </message>
    <message>
        <source>Album: </source>
        <translation>アルバム: </translation>
    </message>
    <message>
        <source>Track no.: </source>
        <translation>トラック: </translation>
    </message>
    <message>
        <source>Year: </source>
        <translation>年: </translation>
    </message>
    <message>
        <source>Genre: </source>
        <translation>ジャンル: </translation>
    </message>
    <message>
        <source>Length: </source>
        <translation>長さ: </translation>
    </message>
    <message>
        <source>Audio: </source>
        <translation>オーディオ: </translation>
    </message>
    <message>
        <source>kbps, </source>
        <translation>kbps, </translation>
    </message>
    <message>
        <source>Music Database - Root</source>
        <translation>音楽データベース - ルート</translation>
    </message>
    <message>
        <source>Items count</source>
        <translation>項目数</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Albums count</source>
        <translation>アルバム数</translation>
    </message>
    <message>
        <source>Album Name</source>
        <translation>アルバム名</translation>
    </message>
    <message>
        <source>Songs count</source>
        <translation>曲数</translation>
    </message>
    <message>
        <source>Playlist name</source>
        <translation>プレイリスト名</translation>
    </message>
    <message>
        <source>All songs</source>
        <translation>すべての曲</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>アルバム</translation>
    </message>
    <message>
        <source>Genres</source>
        <translation>ジャンル</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Edit playlist title</source>
        <translation>プレイリスト名の編集</translation>
    </message>
    <message>
        <source>Delete playlist...</source>
        <translation>プレイリストの削除...</translation>
    </message>
    <message>
        <source>Edit album title</source>
        <translation>アルバム名の編集</translation>
    </message>
    <message>
        <source>Edit album genre</source>
        <translation>アルバムのジャンルの編集</translation>
    </message>
    <message>
        <source>Delete album...</source>
        <translation>アルバムの削除...</translation>
    </message>
    <message>
        <source>Edit artist name</source>
        <translation>アーティスト名の編集</translation>
    </message>
    <message>
        <source>Delete artist&apos;s songs...</source>
        <translation>アーティストの曲の削除...</translation>
    </message>
    <message>
        <source>Edit genre title</source>
        <translation>ジャンル名の編集</translation>
    </message>
    <message>
        <source>Delete genre...</source>
        <translation>ジャンルの削除...</translation>
    </message>
    <message>
        <source>Edit song title</source>
        <translation>曲のタイトルの編集</translation>
    </message>
    <message>
        <source>Edit song artist</source>
        <translation>曲のアーティストの編集</translation>
    </message>
    <message>
        <source>Edit song album</source>
        <translation>曲のアルバムの編集</translation>
    </message>
    <message>
        <source>Edit song genre</source>
        <translation>曲のジャンルの編集</translation>
    </message>
    <message>
        <source>Delete song...</source>
        <translation>曲の削除...</translation>
    </message>
    <message>
        <source>The song %1 is no longer in the library.</source>
        <translation>曲 %1 はもうライブラリにありません。</translation>
    </message>
    <message>
        <source>The album %1 is no longer in the library.</source>
        <translation>アルバム %1 はもうライブラリにありません。</translation>
    </message>
    <message>
        <source>The song %1 or its artist is no longer in the library.</source>
        <translation>曲 %1 またはそのアーティストは、もうライブラリにありません。</translation>
    </message>
    <message>
        <source>The change was not saved: no library is open.</source>
        <translation>変更は保存されませんでした: ライブラリが開かれていません。</translation>
    </message>
    <message>
        <source>The change was not saved: %1</source>
        <translation>変更は保存されませんでした: %1</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>プレイリストに追加</translation>
    </message>
    <message>
        <source>New playlist...</source>
        <translation>新しいプレイリスト...</translation>
    </message>
    <message>
        <source>Remove from playlist</source>
        <translation>プレイリストから外す</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Export playlist...</source>
        <translation>プレイリストのエクスポート...</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Copy to computer...</source>
        <translation>コンピューターにコピー...</translation>
    </message>
</context>
<context>
    <name>build_counter</name>
    <message>
        <source>%1 is damaged; delete it to start counting afresh</source>
        <translation>%1 は破損しています。削除すると最初から数え直します</translation>
    </message>
    <message>
        <source>The build counters have run past %1</source>
        <translation>ビルドカウンターが %1 を超えました</translation>
    </message>
</context>
<context>
    <name>check</name>
    <message>
        <source>The library file is damaged</source>
        <translation>ライブラリファイルが破損しています</translation>
    </message>
    <message>
        <source>An unfinished change lies beside the library</source>
        <translation>ライブラリの横に未完了の変更があります</translation>
    </message>
    <message>
        <source>The library file is laid out unlike the phone&apos;s</source>
        <translation>ライブラリファイルの形式が携帯電話のものと異なります</translation>
    </message>
    <message>
        <source>Temporary files left by Orvane</source>
        <translation>Orvane が残した一時ファイル</translation>
    </message>
    <message>
        <source>The key counter is wrong</source>
        <translation>キーカウンターが正しくありません</translation>
    </message>
    <message>
        <source>Songs whose file is missing</source>
        <translation>ファイルが見つからない曲</translation>
    </message>
    <message>
        <source>Records that name a missing record</source>
        <translation>存在しないレコードを参照しているレコード</translation>
    </message>
    <message>
        <source>Records that nothing uses</source>
        <translation>どこからも使われていないレコード</translation>
    </message>
    <message>
        <source>Song files the library does not list</source>
        <translation>ライブラリに載っていない曲のファイル</translation>
    </message>
    <message>
        <source>Files the library does not list that cannot be imported</source>
        <translation>ライブラリに載っていない、インポートできないファイル</translation>
    </message>
    <message>
        <source>Songs listed more than once</source>
        <translation>重複して登録されている曲</translation>
    </message>
    <message>
        <source>The card&apos;s library %1 cannot be checked: %2.</source>
        <translation>カードのライブラリ %1 をチェックできません: %2。</translation>
    </message>
    <message>
        <source>the check itself fails: %1</source>
        <translation>チェックそのものが失敗します: %1</translation>
    </message>
    <message>
        <source>SQLite&apos;s integrity check finds the library damaged: %1</source>
        <translation>SQLite の整合性チェックで、ライブラリの破損が見つかりました: %1</translation>
    </message>
    <message>
        <source>%1 (the records could not all be examined: %2)</source>
        <translation>%1 (すべてのレコードを調べることはできませんでした: %2)</translation>
    </message>
    <message>
        <source>Rebuild its indexes and, if that is not enough, the whole file, keeping every row that can be read</source>
        <translation>インデックスを再構築し、それで足りなければ、読み取れるすべての行を残してファイル全体を再構築します</translation>
    </message>
    <message>
        <source>%1 holds changes that are not in the library file yet; SQLite, and the phone, apply them when they next open it</source>
        <translation>%1 には、まだライブラリファイルに反映されていない変更があります。SQLite と携帯電話は、次にライブラリを開くときにそれを適用します</translation>
    </message>
    <message>
        <source>%1 holds a change of the library that was cut short; SQLite, and the phone, roll it back when they next open the library</source>
        <translation>%1 には、途中で中断されたライブラリの変更があります。SQLite と携帯電話は、次にライブラリを開くときにそれを取り消します</translation>
    </message>
    <message>
        <source>Let SQLite finish it on the card&apos;s library, as the phone would, before the repaired library is written</source>
        <translation>修復したライブラリを書き込む前に、携帯電話と同じように、SQLite にカードのライブラリでそれを完了させます</translation>
    </message>
    <message>
        <source>%1 is a library that an Orvane write-back left when it was cut short; the phone does not read it</source>
        <translation>%1 は、中断された Orvane の書き戻しが残したライブラリです。携帯電話はこれを読みません</translation>
    </message>
    <message>
        <source>Remove it; the library beside it stays</source>
        <translation>これを削除します。横にあるライブラリはそのまま残ります</translation>
    </message>
    <message>
        <source>Its pages are %1 bytes, not the %2 of a new library when the phone was made</source>
        <translation>ページサイズが %1 バイトで、携帯電話が作られた当時の新しいライブラリの %2 バイトと異なります</translation>
    </message>
    <message>
        <source>Its text is in %1, not the %2 of a new library when the phone was made</source>
        <translation>文字コードが %1 で、携帯電話が作られた当時の新しいライブラリの %2 と異なります</translation>
    </message>
    <message>
        <source>It keeps a write-ahead log, which SQLite before 3.7.0 (2010), and so perhaps the phone, cannot read</source>
        <translation>ログ先行書き込み (WAL) を使っています。SQLite 3.7.0 (2010 年) より前のバージョンはこれを読めず、携帯電話も読めないおそれがあります</translation>
    </message>
    <message>
        <source>Nothing: Orvane never changes how the library file is laid out</source>
        <translation>なし: Orvane がライブラリファイルの形式を変えることはありません</translation>
    </message>
    <message>
        <source>The key counter is missing: the dbinfo table has no row: new records would take keys that are in use</source>
        <translation>キーカウンターがありません: dbinfo テーブルに行がありません。新しいレコードに使用中のキーが割り当てられてしまいます</translation>
    </message>
    <message>
        <source>The key counter (dbinfo.DB_Last_Key) is not set: new records would take keys that are in use</source>
        <translation>キーカウンター (dbinfo.DB_Last_Key) が設定されていません。新しいレコードに使用中のキーが割り当てられてしまいます</translation>
    </message>
    <message>
        <source>The key counter (dbinfo.DB_Last_Key) is %1, lower than the highest key in use, %2: new records would take keys that are in use</source>
        <translation>キーカウンター (dbinfo.DB_Last_Key) が %1 で、使用中の最大のキー %2 より小さくなっています。新しいレコードに使用中のキーが割り当てられてしまいます</translation>
    </message>
    <message>
        <source>Set it to the highest key in use, %1</source>
        <translation>使用中の最大のキー %1 に設定します</translation>
    </message>
    <message>
        <source>Could not read the folder %1 on the card.</source>
        <translation>カード上のフォルダー %1 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Song %1 %2 names no file in the song folder</source>
        <translation>曲 %1 %2 は、曲フォルダーのどのファイルも参照していません</translation>
    </message>
    <message>
        <source>Song %1 %2 names %3, which is not on the card</source>
        <translation>曲 %1 %2 が参照している %3 は、カード上にありません</translation>
    </message>
    <message>
        <source>Remove the song&apos;s record as deleting the song does, with the records only it used; no file is touched</source>
        <translation>曲を削除するときと同じように、曲のレコードと、その曲だけが使っていたレコードを削除します。ファイルには触れません</translation>
    </message>
    <message>
        <source>%1: no song names it, and an import leaves it out: %2</source>
        <translation>%1: どの曲からも参照されておらず、インポートの対象外です: %2</translation>
    </message>
    <message>
        <source>%1: no song names it, but the library has its song, %2 by %3 on %4, in another file (song %5)</source>
        <translation>%1: どの曲からも参照されていませんが、その曲 (%3 の「%2」、アルバム「%4」) は別のファイルとしてライブラリにあります (曲 %5)</translation>
    </message>
    <message>
        <source>%1: no song names it (%2 by %3 on %4)</source>
        <translation>%1: どの曲からも参照されていません (%3 の「%2」、アルバム「%4」)</translation>
    </message>
    <message>
        <source>Nothing: it stays where it is</source>
        <translation>なし: そのまま残します</translation>
    </message>
    <message>
        <source>Nothing: it stays where it is; it may be a second copy</source>
        <translation>なし: そのまま残します。2 つ目のコピーかもしれません</translation>
    </message>
    <message>
        <source>Import it where it lies, as a drop of the file would, without copying it</source>
        <translation>ファイルをドロップしたときと同じように、コピーせずにその場所のままインポートします</translation>
    </message>
    <message>
        <source>Song %1 &quot;%2&quot; names %3</source>
        <translation>曲 %1「%2」: %3</translation>
    </message>
    <message>
        <source>Album %1 &quot;%2&quot; names %3</source>
        <translation>アルバム %1「%2」: %3</translation>
    </message>
    <message>
        <source>no artist</source>
        <translation>アーティストが指定されていません</translation>
    </message>
    <message>
        <source>no album artist</source>
        <translation>アルバムアーティストが指定されていません</translation>
    </message>
    <message>
        <source>no genre</source>
        <translation>ジャンルが指定されていません</translation>
    </message>
    <message>
        <source>no album</source>
        <translation>アルバムが指定されていません</translation>
    </message>
    <message>
        <source>artist %1, which does not exist</source>
        <translation>存在しないアーティスト %1 を参照しています</translation>
    </message>
    <message>
        <source>album artist %1, which does not exist</source>
        <translation>存在しないアルバムアーティスト %1 を参照しています</translation>
    </message>
    <message>
        <source>genre %1, which does not exist</source>
        <translation>存在しないジャンル %1 を参照しています</translation>
    </message>
    <message>
        <source>album %1, which does not exist</source>
        <translation>存在しないアルバム %1 を参照しています</translation>
    </message>
    <message>
        <source>Point it at the artist &quot;%1&quot;, made if missing</source>
        <translation>アーティスト「%1」を参照するようにします (なければ作ります)</translation>
    </message>
    <message>
        <source>Point it at the album artist named after its artist, made if missing, as an import does</source>
        <translation>インポートと同じように、アーティストと同じ名前のアルバムアーティストを参照するようにします (なければ作ります)</translation>
    </message>
    <message>
        <source>Point it at the genre &quot;%1&quot;, made if missing</source>
        <translation>ジャンル「%1」を参照するようにします (なければ作ります)</translation>
    </message>
    <message>
        <source>Point it at the album &quot;%1&quot;, made if missing as an import makes it</source>
        <translation>アルバム「%1」を参照するようにします (なければインポートと同じように作ります)</translation>
    </message>
    <message>
        <source>A playlist entry (playlist %1, song %2) names playlist %1, which does not exist</source>
        <translation>プレイリストの項目 (プレイリスト %1、曲 %2) が、存在しないプレイリスト %1 を参照しています</translation>
    </message>
    <message>
        <source>A playlist entry (playlist %1, song %2) names song %2, which does not exist</source>
        <translation>プレイリストの項目 (プレイリスト %1、曲 %2) が、存在しない曲 %2 を参照しています</translation>
    </message>
    <message>
        <source>A playlist entry (playlist %1, song %2) names playlist %1 and song %2, which do not exist</source>
        <translation>プレイリストの項目 (プレイリスト %1、曲 %2) が、存在しないプレイリスト %1 と曲 %2 を参照しています</translation>
    </message>
    <message>
        <source>Drop the entry</source>
        <translation>この項目を削除します</translation>
    </message>
    <message>
        <source>Album %1 &quot;%2&quot; is used by no song</source>
        <translation>アルバム %1「%2」はどの曲にも使われていません</translation>
    </message>
    <message>
        <source>Artist %1 &quot;%2&quot; is used by no song</source>
        <translation>アーティスト %1「%2」はどの曲にも使われていません</translation>
    </message>
    <message>
        <source>Album artist %1 &quot;%2&quot; is used by no song</source>
        <translation>アルバムアーティスト %1「%2」はどの曲にも使われていません</translation>
    </message>
    <message>
        <source>Genre %1 &quot;%2&quot; is used by no song</source>
        <translation>ジャンル %1「%2」はどの曲にも使われていません</translation>
    </message>
    <message>
        <source>Remove the record</source>
        <translation>レコードを削除します</translation>
    </message>
    <message>
        <source>Songs %1 are the same song: &quot;%2&quot; by &quot;%3&quot; on &quot;%4&quot;, %5 bytes each</source>
        <translation>曲 %1 は同じ曲です: 「%3」の「%2」(アルバム「%4」)、それぞれ %5 バイト</translation>
    </message>
    <message>
        <source>Nothing: every copy stays; delete the ones you do not want</source>
        <translation>なし: どのコピーも残します。不要なものは削除してください</translation>
    </message>
    <message>
        <source>Another operation is running; repair the card after it.</source>
        <translation>ほかの操作を実行中です。終わってからカードを修復してください。</translation>
    </message>
    <message>
        <source>Rebuilt the library&apos;s indexes</source>
        <translation>ライブラリのインデックスを再構築しました</translation>
    </message>
    <message>
        <source>Rebuilt the whole library file</source>
        <translation>ライブラリファイル全体を再構築しました</translation>
    </message>
    <message>
        <source>The library is damaged beyond what a repair can mend (SQLite still finds: %1). Nothing on the card was changed; a backup of an earlier library may serve instead.</source>
        <translation>ライブラリの破損がひどく、修復では直せません (SQLite の検出結果: %1)。カード上のものは何も変更していません。以前のライブラリのバックアップで代わりになる場合があります。</translation>
    </message>
    <message>
        <source>Set the key counter to %1</source>
        <translation>キーカウンターを %1 に設定しました</translation>
    </message>
    <message>
        <source>Removed song %1 %2, whose file is missing</source>
        <translation>ファイルが見つからない曲 %1 %2 を削除しました</translation>
    </message>
    <message>
        <source>Removed %1</source>
        <translation>%1 を削除しました</translation>
    </message>
    <message>
        <source>Removed album %1 &quot;%2&quot;</source>
        <translation>アルバム %1「%2」を削除しました</translation>
    </message>
    <message>
        <source>Removed artist %1 &quot;%2&quot;</source>
        <translation>アーティスト %1「%2」を削除しました</translation>
    </message>
    <message>
        <source>Removed album artist %1 &quot;%2&quot;</source>
        <translation>アルバムアーティスト %1「%2」を削除しました</translation>
    </message>
    <message>
        <source>Removed genre %1 &quot;%2&quot;</source>
        <translation>ジャンル %1「%2」を削除しました</translation>
    </message>
    <message>
        <source>Pointed %1 at the artist &quot;%2&quot; (%3)</source>
        <translation>%1 の参照先をアーティスト「%2」(%3) にしました</translation>
    </message>
    <message>
        <source>Pointed %1 at the album artist &quot;%2&quot; (%3)</source>
        <translation>%1 の参照先をアルバムアーティスト「%2」(%3) にしました</translation>
    </message>
    <message>
        <source>Pointed %1 at the genre &quot;%2&quot; (%3)</source>
        <translation>%1 の参照先をジャンル「%2」(%3) にしました</translation>
    </message>
    <message>
        <source>Pointed %1 at the album &quot;%2&quot; (%3)</source>
        <translation>%1 の参照先をアルバム「%2」(%3) にしました</translation>
    </message>
    <message>
        <source>song %1 &quot;%2&quot;</source>
        <translation>曲 %1「%2」</translation>
    </message>
    <message>
        <source>album %1 &quot;%2&quot;</source>
        <translation>アルバム %1「%2」</translation>
    </message>
    <message>
        <source>Dropped the playlist entry of playlist %1 and song %2</source>
        <translation>プレイリスト %1 の曲 %2 の項目を削除しました</translation>
    </message>
    <message>
        <source>Imported %1 where it lies, as song %2</source>
        <translation>%1 をその場所のまま曲 %2 としてインポートしました</translation>
    </message>
    <message>
        <source>Let SQLite finish %1 on the card&apos;s old library before the repaired one was written</source>
        <translation>修復したライブラリを書き込む前に、SQLite にカードの古いライブラリで %1 を完了させました</translation>
    </message>
    <message>
        <source>The repair stopped: %1
Nothing on the card was changed; the library as the repair left it is kept in %2.</source>
        <translation>修復が中止されました: %1
カード上のものは何も変更していません。修復途中のライブラリは %2 に保存されています。</translation>
    </message>
    <message>
        <source>The repaired library was written to the card, but the card did not confirm that it keeps it: %1</source>
        <translation>修復したライブラリをカードに書き込みましたが、カードに保存されたことを確認できませんでした: %1</translation>
    </message>
    <message>
        <source>%1
The repaired library is kept in %2.</source>
        <translation>%1
修復したライブラリは %2 に保存されています。</translation>
    </message>
    <message>
        <source>The repaired library was written, but the card could not be checked again: %1</source>
        <translation>修復したライブラリを書き込みましたが、カードをもう一度チェックできませんでした: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n 件の問題</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n note(s)</source>
        <translation>
            <numerusform>%n 件の参考情報</numerusform>
        </translation>
    </message>
    <message>
        <source>Files of an Orvane session that did not finish</source>
        <translation>完了しなかった Orvane のセッションのファイル</translation>
    </message>
    <message>
        <source>An Orvane session that was stopped before it finished noted in %1 that it copied or was to delete %2, which no song names</source>
        <translation>完了する前に止められた Orvane のセッションが、%2 をコピーしたか削除する予定だったことを %1 に記録しています。どの曲もこれを参照していません</translation>
    </message>
    <message>
        <source>Finish it as every connect does: take those files off the card (a file a song names stays)</source>
        <translation>接続のたびに行うのと同じようにそのセッションを完了します: それらのファイルをカードから取り除きます (曲が参照しているファイルは残ります)</translation>
    </message>
    <message>
        <source>Took off the card what an unfinished session left: %1</source>
        <translation>完了しなかったセッションが残したものをカードから取り除きました: %1</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Orvane&apos;s disk-service module is not installed (looked for %1); unmount the card with your file manager or the umount command instead.</source>
        <translation>Orvane のディスクサービスモジュールがインストールされていません (%1 を探しました)。代わりに、ファイルマネージャーか umount コマンドでカードをアンマウントしてください。</translation>
    </message>
    <message>
        <source>Orvane&apos;s disk-service module did not load: %1; unmount the card with your file manager or the umount command instead.</source>
        <translation>Orvane のディスクサービスモジュールを読み込めませんでした: %1。代わりに、ファイルマネージャーか umount コマンドでカードをアンマウントしてください。</translation>
    </message>
    <message>
        <source>orvane-cli %1
</source>
        <translation>orvane-cli %1
</translation>
    </message>
    <message>
        <source>orvane-cli: %1
</source>
        <translation>orvane-cli: %1
</translation>
    </message>
    <message>
        <source>orvane-cli: --card needs a folder
</source>
        <translation>orvane-cli: --card にはフォルダーを指定してください
</translation>
    </message>
    <message>
        <source>orvane-cli: unknown command &apos;%1&apos; (see orvane-cli --help)
</source>
        <translation>orvane-cli: &apos;%1&apos; というコマンドはありません (orvane-cli --help を参照してください)
</translation>
    </message>
    <message>
        <source>orvane-cli: no command given (see orvane-cli --help)
</source>
        <translation>orvane-cli: コマンドが指定されていません (orvane-cli --help を参照してください)
</translation>
    </message>
    <message>
        <source>orvane-cli: %1: unknown option &apos;%2&apos;
</source>
        <translation>orvane-cli: %1: &apos;%2&apos; というオプションはありません
</translation>
    </message>
    <message>
        <source>orvane-cli: no phone library in %1 (looked for WM_SYSTEM/ldb.db and PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/ldb.db)
</source>
        <translation>orvane-cli: %1 に携帯電話のライブラリがありません (WM_SYSTEM/ldb.db と PRIVATE/DOCOMO/MMFILE/WM_SYSTEM/ldb.db を探しました)
</translation>
    </message>
    <message>
        <source>orvane-cli: no phone card found on the mounted removable volumes; give its folder with --card DIR
</source>
        <translation>orvane-cli: マウントされているリムーバブルボリュームに携帯電話のカードが見つかりません。--card DIR でフォルダーを指定してください
</translation>
    </message>
    <message>
        <source>orvane-cli: the library was written to the card, but the card did not confirm that it keeps it: %1
Check the card; files waiting to be deleted are deleted at the next run.
</source>
        <translation>orvane-cli: ライブラリをカードに書き込みましたが、カードに保存されたことを確認できませんでした: %1
カードを確認してください。削除待ちのファイルは次回の実行時に削除されます。
</translation>
    </message>
    <message numerus="yes">
        <source>orvane-cli: the library was written to the card, but %n song file(s) it no longer names could not be deleted; the next run tries again: %1
</source>
        <translation>
            <numerusform>orvane-cli: ライブラリをカードに書き込みましたが、ライブラリから参照されなくなった曲のファイル %n 個を削除できませんでした。次回の実行時にもう一度試みます: %1
</numerusform>
        </translation>
    </message>
    <message>
        <source>orvane-cli: your changes are kept in %1; the next run on this card takes off it the songs this run copied.
</source>
        <translation>orvane-cli: 変更は %1 に保存されています。次にこのカードで実行するときに、今回コピーした曲をカードから取り除きます。
</translation>
    </message>
    <message>
        <source>card                prints the phone card folder that commands work on</source>
        <translation>card                コマンドが対象とする携帯電話のカードフォルダーを表示します</translation>
    </message>
    <message>
        <source>orvane-cli: card takes no arguments
</source>
        <translation>orvane-cli: card に引数は指定できません
</translation>
    </message>
    <message>
        <source>info [--json]       prints the library&apos;s counts and its last key</source>
        <translation>info [--json]       ライブラリの件数と最後のキーを表示します</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli info [--json]
</source>
        <translation>orvane-cli: 使い方: orvane-cli info [--json]
</translation>
    </message>
    <message>
        <source>songs: %1
artists: %2
albums: %3
genres: %4
playlists: %5
last key: %6
</source>
        <translation>曲: %1
アーティスト: %2
アルバム: %3
ジャンル: %4
プレイリスト: %5
最後のキー: %6
</translation>
    </message>
    <message>
        <source>ls [--json] [VPATH] lists one level of the library as the window shows it</source>
        <translation>ls [--json] [VPATH] ライブラリの 1 つの階層をウィンドウと同じように一覧表示します</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli ls [--json] [VPATH]
</source>
        <translation>orvane-cli: 使い方: orvane-cli ls [--json] [VPATH]
</translation>
    </message>
    <message>
        <source>orvane-cli: &quot;%1&quot; names no level of the library; levels begin with /All songs, /Artist, /Album, /Genre or /Playlist, or are the root /
</source>
        <translation>orvane-cli: &quot;%1&quot; はライブラリの階層ではありません。階層は /All songs、/Artist、/Album、/Genre、/Playlist のどれかで始まるか、ルート / です
</translation>
    </message>
    <message>
        <source>orvane-cli: no Windows Media Audio files (.wma) among the given paths
</source>
        <translation>orvane-cli: 指定されたパスに Windows Media Audio ファイル (.wma) がありません
</translation>
    </message>
    <message>
        <source>orvane-cli: no music files (.wma .mp3 .m4a .aac .flac .ogg .oga .opus .wav) among the given paths
</source>
        <translation>orvane-cli: 指定されたパスに音楽ファイル (.wma .mp3 .m4a .aac .flac .ogg .oga .opus .wav) がありません
</translation>
    </message>
    <message>
        <source>%1 accepted, %2 skipped, %3 already in the library, %4 failed to copy
</source>
        <translation>受け付け %1、スキップ %2、ライブラリに登録済み %3、コピーに失敗 %4
</translation>
    </message>
    <message>
        <source>rm song|album|artist|genre ID | rm playlist ID [--with-tracks]
                      removes the item with its songs and their files</source>
        <translation>rm song|album|artist|genre ID | rm playlist ID [--with-tracks]
                      項目を、その曲と曲のファイルとともに削除します</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli rm song|album|artist|genre ID
                   orvane-cli rm playlist ID [--with-tracks]
</source>
        <translation>orvane-cli: 使い方: orvane-cli rm song|album|artist|genre ID
                    orvane-cli rm playlist ID [--with-tracks]
</translation>
    </message>
    <message>
        <source>orvane-cli: there is no %1 with ID %2; nothing was changed
</source>
        <translation>orvane-cli: ID が %2 の %1 はありません。何も変更していません
</translation>
    </message>
    <message numerus="yes">
        <source>Removed the %1 %2 and %n song(s)
</source>
        <translation>
            <numerusform>%1 %2 と %n 曲を削除しました
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>orvane-cli: %n song file(s) were left on the card: %1
</source>
        <translation>
            <numerusform>orvane-cli: 曲のファイル %n 個がカードに残りました: %1
</numerusform>
        </translation>
    </message>
    <message>
        <source>clear --yes         erases the whole library and the card&apos;s song files</source>
        <translation>clear --yes         ライブラリ全体とカードの曲のファイルを消去します</translation>
    </message>
    <message>
        <source>orvane-cli: clear erases every record of the library and every song file on the card; confirm with: orvane-cli clear --yes
</source>
        <translation>orvane-cli: clear は、ライブラリのすべてのレコードとカード上のすべての曲のファイルを消去します。実行するには orvane-cli clear --yes と入力してください
</translation>
    </message>
    <message>
        <source>asf [--json] FILE... prints the ASF header properties of each file</source>
        <translation>asf [--json] FILE... 各ファイルの ASF ヘッダーのプロパティを表示します</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli asf [--json] FILE...
</source>
        <translation>orvane-cli: 使い方: orvane-cli asf [--json] FILE...
</translation>
    </message>
    <message>
        <source>orvane-cli: %1: %2
</source>
        <translation>orvane-cli: %1: %2
</translation>
    </message>
    <message>
        <source>no ASF header read (not an ASF file, too short, or unreadable)</source>
        <translation>ASF ヘッダーを読み取れませんでした (ASF ファイルではない、短すぎる、または読み取れない)</translation>
    </message>
    <message>
        <source>check [--json] [--repair]
                      lists what is wrong with the card; --repair mends it</source>
        <translation>check [--json] [--repair]
                      カードの問題点を一覧表示します。--repair で修復します</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli check [--json] [--repair]
</source>
        <translation>orvane-cli: 使い方: orvane-cli check [--json] [--repair]
</translation>
    </message>
    <message>
        <source>eject               unmounts the phone card and powers it off for removal</source>
        <translation>eject               携帯電話のカードをアンマウントし、取り外せるように電源を切ります</translation>
    </message>
    <message>
        <source>orvane-cli: eject takes no arguments
</source>
        <translation>orvane-cli: eject に引数は指定できません
</translation>
    </message>
    <message>
        <source>%1 to add, %2 to remove, %3 already in the library
</source>
        <translation>追加 %1 曲、削除 %2 曲、ライブラリに登録済み %3 曲
</translation>
    </message>
    <message>
        <source>%1 removed
</source>
        <translation>%1 曲を削除しました
</translation>
    </message>
    <message>
        <source>orvane-cli: %1 is not a folder
</source>
        <translation>orvane-cli: %1 はフォルダーではありません
</translation>
    </message>
    <message>
        <source>%1: %2
  repair: %3
</source>
        <translation>%1: %2
  修復: %3
</translation>
    </message>
    <message>
        <source>%1 (information): %2
  repair: %3
</source>
        <translation>%1 (参考情報): %2
  修復: %3
</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; orvane-cli check --repair mends the problems.
</source>
        <translation>%1。orvane-cli check --repair で問題を修復できます。
</translation>
    </message>
    <message>
        <source>%1.
</source>
        <translation>%1。
</translation>
    </message>
    <message>
        <source>repaired %1: %2
</source>
        <translation>修復 %1: %2
</translation>
    </message>
    <message>
        <source>Nothing to repair; %1 left.
</source>
        <translation>修復するものはありません (残り %1)。
</translation>
    </message>
    <message>
        <source>Repaired; %1 left.
</source>
        <translation>修復しました (残り %1)。
</translation>
    </message>
    <message>
        <source>orvane-cli: your changes are kept in %1.
</source>
        <translation>orvane-cli: 変更は %1 に保存されています。
</translation>
    </message>
    <message>
        <source>orvane-cli: there is no %1 with ID %2; besides finishing the earlier session, nothing was changed
</source>
        <translation>orvane-cli: ID が %2 の %1 はありません。以前のセッションを完了させたほかは、何も変更していません
</translation>
    </message>
    <message numerus="yes">
        <source>The removal of the %1 %2 and %n song(s) is kept unsaved; the card still holds them
</source>
        <translation>
            <numerusform>%1 %2 と %n 曲の削除は保存されていません。カードにはまだ残っています
</numerusform>
        </translation>
    </message>
    <message>
        <source>import [--no-convert] [--no-replaygain] PATH...
                      imports music files and folders, copying the songs to the card
                      (converting other audio to .wma unless --no-convert, at the
                      loudness its ReplayGain gives unless --no-replaygain)</source>
        <translation>import [--no-convert] [--no-replaygain] PATH...
                      音楽ファイルとフォルダーをインポートし、曲をカードにコピーします
                      (--no-convert を付けなければほかの形式を .wma に変換し、
                      --no-replaygain を付けなければ ReplayGain の音量で変換します)</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli import [--no-convert] [--no-replaygain] PATH...
</source>
        <translation>orvane-cli: 使い方: orvane-cli import [--no-convert] [--no-replaygain] PATH...
</translation>
    </message>
    <message>
        <source>sync [--dry-run] [--delete] [--no-replaygain] FOLDER
                      adds the folder&apos;s songs the library lacks; --delete also removes
                      the songs the folder lacks; --dry-run only lists the plan;
                      --no-replaygain converts at the sources&apos; own loudness</source>
        <translation>sync [--dry-run] [--delete] [--no-replaygain] FOLDER
                      フォルダーにあってライブラリにない曲を追加します。--delete で
                      フォルダーにない曲も削除し、--dry-run は計画を表示するだけです。
                      --no-replaygain は元のファイルの音量のまま変換します</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli sync [--dry-run] [--delete] [--no-replaygain] FOLDER
</source>
        <translation>orvane-cli: 使い方: orvane-cli sync [--dry-run] [--delete] [--no-replaygain] FOLDER
</translation>
    </message>
    <message>
        <source>playlist new|add|rm|move|import|export ...
                      makes, fills and orders playlists; imports and exports playlist files</source>
        <translation>playlist new|add|rm|move|import|export ...
                      プレイリストを作成し、曲を追加し、並べ替えます。プレイリストファイルを
                      インポート、エクスポートします</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli playlist new NAME
                   orvane-cli playlist add PLAYLIST SONG...
                   orvane-cli playlist rm PLAYLIST POSITION...
                   orvane-cli playlist move PLAYLIST FROM TO
                   orvane-cli playlist import [--name NAME] FILE
                   orvane-cli playlist export [--copy] PLAYLIST FILE
PLAYLIST and SONG are keys as ls prints them (12 or /Playlist/12; 20, SID_20 or /Album/7 for all its songs);
POSITION, FROM and TO count the playlist&apos;s entries from 1.
</source>
        <translation>orvane-cli: 使い方: orvane-cli playlist new NAME
                   orvane-cli playlist add PLAYLIST SONG...
                   orvane-cli playlist rm PLAYLIST POSITION...
                   orvane-cli playlist move PLAYLIST FROM TO
                   orvane-cli playlist import [--name NAME] FILE
                   orvane-cli playlist export [--copy] PLAYLIST FILE
PLAYLIST と SONG は ls が表示するキーです (12 または /Playlist/12。20、SID_20、またはそのすべての曲を表す /Album/7)。
POSITION、FROM、TO はプレイリストの項目を 1 から数えます。
</translation>
    </message>
    <message>
        <source>orvane-cli: note: another playlist is named &quot;%1&quot; already
</source>
        <translation>orvane-cli: 注意: 「%1」という名前のプレイリストはすでにあります
</translation>
    </message>
    <message>
        <source>orvane-cli: %1 names no song of the library; nothing was changed
</source>
        <translation>orvane-cli: %1 はライブラリのどの曲も指していません。何も変更していません
</translation>
    </message>
    <message numerus="yes">
        <source>Added %n entry(s) to the playlist %1
</source>
        <translation>
            <numerusform>プレイリスト %1 に %n 件を追加しました
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n entry(s) from the playlist %1
</source>
        <translation>
            <numerusform>プレイリスト %1 から %n 件を外しました
</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved entry %1 of the playlist %2 to place %3
</source>
        <translation>プレイリスト %2 の項目 %1 を %3 番目に移動しました
</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entry(s) to %1
</source>
        <translation>
            <numerusform>%n 件を %1 にエクスポートしました
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song file(s) copied beside it
</source>
        <translation>
            <numerusform>曲のファイル %n 個をその横にコピーしました
</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: orvane-cli [--card DIR] [--verbose] COMMAND [ARGS]
Manages the music library of a Docomo SH-01B phone card.

Options:
  --card DIR   the card folder (holding WM_SYSTEM/ldb.db) or the card&apos;s root;
               without it the mounted removable volumes are searched
  --verbose    also prints the window&apos;s notices of each step
  --help       shows this text
  --version    shows the version

Commands:
</source>
        <translation>使い方: orvane-cli [--card DIR] [--verbose] COMMAND [ARGS]
Docomo SH-01B 携帯電話のカードにある音楽ライブラリを管理します。

オプション:
  --card DIR   カードフォルダー (WM_SYSTEM/ldb.db を含むフォルダー) またはカードの
               ルート。指定しなければ、マウントされているリムーバブルボリュームを
               検索します
  --verbose    ウィンドウが各段階で表示するお知らせも表示します
  --help       この説明を表示します
  --version    バージョンを表示します

コマンド:
</translation>
    </message>
    <message>
        <source>orvane-cli: to repair it, run: orvane-cli check --repair
</source>
        <translation>orvane-cli: 修復するには、orvane-cli check --repair を実行してください
</translation>
    </message>
    <message>
        <source>export DEST [VPATH...]
                      copies songs from the card into a folder, with the library&apos;s names in their tags</source>
        <translation>export DEST [VPATH...]
                      カードの曲を、ライブラリの名前をタグに入れてフォルダーにコピーします</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli export DEST [VPATH...]
VPATH names songs as ls prints them (20, SID_20, /Album/7, /Artist/3, /Genre/2, /Playlist/12);
without one, every song of the library is copied.
</source>
        <translation>orvane-cli: 使い方: orvane-cli export DEST [VPATH...]
VPATH は ls の表示どおりに曲を指定します (20、SID_20、/Album/7、/Artist/3、/Genre/2、/Playlist/12)。
指定がなければライブラリのすべての曲をコピーします。
</translation>
    </message>
    <message>
        <source>orvane-cli: %1 names no song of the library; nothing was copied
</source>
        <translation>orvane-cli: %1 はライブラリのどの曲も指していません。何もコピーしませんでした
</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n song(s) to %1
</source>
        <translation>
            <numerusform>%n 曲を %1 にコピーしました
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) were there already
</source>
        <translation>
            <numerusform>%n 曲はすでにありました
</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist: %1
</source>
        <translation>プレイリスト: %1
</translation>
    </message>
    <message>
        <source>orvane-cli: cancelled; the songs copied so far stay
</source>
        <translation>orvane-cli: キャンセルしました。それまでにコピーした曲は残ります
</translation>
    </message>
    <message>
        <source>
Exit status: 0 done, 1 the operation failed, 2 a usage error, 128 + N stopped by signal N (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP).
</source>
        <translation>
終了ステータス: 0 完了、1 操作に失敗、2 使い方の誤り、128 + N シグナル N で停止 (130 Ctrl+C、143 SIGTERM、129 SIGHUP)。
</translation>
    </message>
    <message>
        <source>orvane-cli: stopped by %1: what was under way was finished or taken back, and the card&apos;s library and song files agree.
</source>
        <translation>orvane-cli: %1 で停止しました: 処理中だったものは完了させるか元に戻しました。カードのライブラリと曲のファイルは一致しています。
</translation>
    </message>
    <message>
        <source>%1 changed, to replace
</source>
        <translation>%1 曲のファイルが変更されています（置き換えます）
</translation>
    </message>
    <message>
        <source>%1 replaced
</source>
        <translation>%1 曲を置き換えました
</translation>
    </message>
    <message>
        <source>edit SONG... [--title T] [--artist A] [--album B] [--album-artist C] [--genre G]
                      gives the songs (keys as ls prints them) the values set</source>
        <translation>edit SONG... [--title T] [--artist A] [--album B] [--album-artist C] [--genre G]
                      曲 (キーは ls の表示どおり) に指定した値を設定します</translation>
    </message>
    <message>
        <source>orvane-cli: usage: orvane-cli edit SONG... [--title T] [--artist A] [--album B] [--album-artist C] [--genre G]
(at least one value; SONG as ls prints it, SID_12, or its number)
</source>
        <translation>orvane-cli: 使い方: orvane-cli edit SONG... [--title T] [--artist A] [--album B] [--album-artist C] [--genre G]
(値を一つ以上指定します。SONG は ls の表示どおりの SID_12 か、その番号です)
</translation>
    </message>
    <message numerus="yes">
        <source>Edited %n song(s)
</source>
        <translation>
            <numerusform>%n 曲を編集しました
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The edit of %n song(s) is kept unsaved; the card still holds them as they were
</source>
        <translation>
            <numerusform>%n 曲の編集は保存されずに残っています。カードには元のままの曲があります
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commands</name>
    <message>
        <source>Are you want to delete this song?</source>
        <translation>この曲を削除しますか?</translation>
    </message>
    <message>
        <source>Are you want to delete this artist (songs and albums will deleted too)?</source>
        <translation>このアーティストを削除しますか? (曲とアルバムも削除されます)</translation>
    </message>
    <message>
        <source>Are you want to delete this album (songs will deleted too)?</source>
        <translation>このアルバムを削除しますか? (曲も削除されます)</translation>
    </message>
    <message>
        <source>Are you want to delete this genre (songs and albums will deleted too)?</source>
        <translation>このジャンルを削除しますか? (曲とアルバムも削除されます)</translation>
    </message>
    <message>
        <source>Are you want to delete this playlist?</source>
        <translation>このプレイリストを削除しますか?</translation>
    </message>
    <message>
        <source>No song will be deleted.</source>
        <translation>曲は削除されません。</translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) and their files on the card will be deleted. The files go when the library is written back to the card.</source>
        <translation>
            <numerusform>%n 曲と、カード上のそのファイルが削除されます。ファイルは、ライブラリをカードに書き戻すときに削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist of %n song(s) will be deleted; the next question asks whether its songs go too.</source>
        <translation>
            <numerusform>%n 曲のプレイリストが削除されます。曲も削除するかどうかは、次に確認します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n song(s) and every file in the card&apos;s song folder will be deleted. The files go when the library is written back to the card.</source>
        <translation>
            <numerusform>すべての曲 (%n 曲) と、カードの曲フォルダーのすべてのファイルが削除されます。ファイルは、ライブラリをカードに書き戻すときに削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The library holds no songs. Every file in the card&apos;s song folder will be deleted when the library is written back to the card.</source>
        <translation>ライブラリに曲はありません。ライブラリをカードに書き戻すときに、カードの曲フォルダーのすべてのファイルが削除されます。</translation>
    </message>
    <message>
        <source>The library will be written back to the card.</source>
        <translation>ライブラリをカードに書き戻します。</translation>
    </message>
    <message numerus="yes">
        <source>The library will be written back to the card, and %n song file(s) deleted from it.</source>
        <translation>
            <numerusform>ライブラリをカードに書き戻し、カードから曲のファイル %n 個を削除します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Removable media rescanned for phone sd card</source>
        <translation>携帯電話の SD カードを探して、リムーバブルメディアを再スキャンしました</translation>
    </message>
    <message>
        <source>Database not found automatically, use offline connection.</source>
        <translation>データベースを自動的に見つけられませんでした。[フォルダーからデータベースに接続] を使ってください。</translation>
    </message>
    <message>
        <source>Invalid folder structure, put db file into WM_SYSTEM directory.</source>
        <translation>フォルダーの構成が正しくありません。データベースファイルを WM_SYSTEM フォルダーに置いてください。</translation>
    </message>
    <message>
        <source>%1
The library stays open with all your changes. Check the card, then disconnect again.</source>
        <translation>%1
ライブラリは、変更をすべて保ったまま開いています。カードを確認してから、もう一度切断してください。</translation>
    </message>
    <message>
        <source>The library was written to the card, but the card did not confirm that it keeps it: %1
Check the card before you remove it. Song files waiting to be deleted are deleted at the next connect.</source>
        <translation>ライブラリをカードに書き込みましたが、カードに保存されたことを確認できませんでした: %1
カードを取り外す前に確認してください。削除待ちの曲のファイルは、次に接続したときに削除されます。</translation>
    </message>
    <message numerus="yes">
        <source>The library was written to the card, but %n song file(s) it no longer names could not be deleted from the card; the next connect tries again.
%1</source>
        <translation>
            <numerusform>ライブラリをカードに書き込みましたが、ライブラリから参照されなくなった曲のファイル %n 個をカードから削除できませんでした。次に接続したときにもう一度試みます。
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1
Write your library over it anyway? What changed on the card since you connected will be lost.</source>
        <translation>%1
それでもライブラリを上書きしますか? 接続してからカード上で変更された内容は失われます。</translation>
    </message>
    <message>
        <source>The library could not be written back to the card.
Quit anyway? Your changes are kept on this computer as an unsaved library, and the card keeps its previous one.</source>
        <translation>ライブラリをカードに書き戻せませんでした。
それでも終了しますか? 変更は保存されていないライブラリとしてこのコンピューターに残り、カードには以前のライブラリが残ります。</translation>
    </message>
    <message>
        <source>Your changes are kept in %1.
The next connect to this card names it again, and takes off the card the songs this session copied.</source>
        <translation>変更は %1 に保存されています。
次にこのカードに接続したときにもう一度その場所を表示し、このセッションでコピーした曲をカードから取り除きます。</translation>
    </message>
    <message>
        <source>No phone card is known, so there is nothing to eject.</source>
        <translation>携帯電話のカードが見つかっていないため、取り出すものはありません。</translation>
    </message>
    <message>
        <source>%1 is not a removable volume, so it was not ejected.</source>
        <translation>%1 はリムーバブルボリュームではないため、取り出しませんでした。</translation>
    </message>
    <message>
        <source>The card was ejected; you can take it out now</source>
        <translation>カードを取り出しました。取り外してかまいません</translation>
    </message>
    <message>
        <source>The card was unmounted; you can take it out now</source>
        <translation>カードをアンマウントしました。取り外してかまいません</translation>
    </message>
    <message>
        <source>The card at %1 was not ejected and stays mounted.<byte value="xd"/>
%2</source>
        <translation>%1 のカードは取り出されず、マウントされたままです。<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Could not read the current name: %1</source>
        <translation>現在の名前を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Delete tracks too?</source>
        <translation>曲も削除しますか?</translation>
    </message>
    <message>
        <source>Deleting the song failed: %1</source>
        <translation>曲を削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Deleting the artist failed: %1</source>
        <translation>アーティストを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Deleting the album failed: %1</source>
        <translation>アルバムを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Deleting the genre failed: %1</source>
        <translation>ジャンルを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>Deleting the playlist failed: %1</source>
        <translation>プレイリストを削除できませんでした: %1</translation>
    </message>
    <message>
        <source>You must connect to database first.</source>
        <translation>先にデータベースに接続してください。</translation>
    </message>
    <message>
        <source>Are you want to clear entire music library?
(This operation will erase all records, and delete all associated files)</source>
        <translation>音楽ライブラリ全体を消去しますか?
(すべてのレコードが消去され、関連するファイルもすべて削除されます)</translation>
    </message>
    <message>
        <source>Clearing database...</source>
        <translation>データベースを消去しています...</translation>
    </message>
    <message>
        <source>The library could not be cleared; nothing was deleted.
%1</source>
        <translation>ライブラリを消去できませんでした。何も削除していません。
%1</translation>
    </message>
    <message>
        <source>Database cleared, deleting files...</source>
        <translation>データベースを消去しました。ファイルを削除しています...</translation>
    </message>
    <message>
        <source>Complete. You library is empty now</source>
        <translation>完了しました。ライブラリは空になりました</translation>
    </message>
    <message>
        <source>The library is empty, but the card&apos;s song folder could not be made again.
%1</source>
        <translation>ライブラリは空になりましたが、カードの曲フォルダーを作り直せませんでした。
%1</translation>
    </message>
    <message>
        <source>No suitable files found.</source>
        <translation>適切なファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Clearing database</source>
        <translation>データベースを消去しています</translation>
    </message>
    <message numerus="yes">
        <source>%n song file(s) could not be deleted from the card; the first: %1</source>
        <translation>
            <numerusform>曲のファイル %n 個をカードから削除できませんでした。最初のファイル: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Your changes are kept in %1.
The next connect to this card names it again.</source>
        <translation>変更は %1 に保存されています。
次にこのカードに接続したときに、もう一度その場所を表示します。</translation>
    </message>
    <message>
        <source>The playlist changed since it was listed, so nothing was changed. Look at it again and repeat.</source>
        <translation>一覧を表示してからプレイリストが変更されたため、何も変更していません。もう一度表示してからやり直してください。</translation>
    </message>
    <message>
        <source>Could not read the playlist %1: %2</source>
        <translation>プレイリスト %1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>it is larger than any playlist (%1 bytes); choose the playlist file itself</source>
        <translation>プレイリストとしては大きすぎます (%1 バイト)。プレイリストのファイルそのものを選んでください</translation>
    </message>
    <message>
        <source>it is a folder; choose a playlist file</source>
        <translation>フォルダーです。プレイリストのファイルを選んでください</translation>
    </message>
    <message>
        <source>%1 is not a playlist file: Orvane reads .m3u, .m3u8, .pls and .xspf playlists.</source>
        <translation>%1 はプレイリストのファイルではありません。Orvane が読み込めるのは .m3u、.m3u8、.pls、.xspf のプレイリストです。</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <translation>このコンピューター上のファイルではありません</translation>
    </message>
    <message>
        <source>it names no file, and no song of the library has its title and artist</source>
        <translation>ファイルを指しておらず、そのタイトルとアーティストの曲もライブラリにありません</translation>
    </message>
    <message>
        <source>no such file, and no song of the library has its title and artist</source>
        <translation>ファイルがなく、そのタイトルとアーティストの曲もライブラリにありません</translation>
    </message>
    <message>
        <source>a file on the card that the library does not list; Tools &gt; Check card... takes it in</source>
        <translation>ライブラリに登録されていないカード上のファイルです。[ツール] &gt; [カードのチェック...] で登録できます</translation>
    </message>
    <message>
        <source>its file was not imported</source>
        <translation>ファイルはインポートされませんでした</translation>
    </message>
    <message>
        <source>%1 added, %2 not found</source>
        <translation>%1 件を追加、%2 件が見つかりません</translation>
    </message>
    <message>
        <source>A playlist cannot be exported into the card&apos;s song folder %1: choose another folder.</source>
        <translation>カードの曲フォルダー %1 にはプレイリストをエクスポートできません。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Could not write the playlist %1: %2</source>
        <translation>プレイリスト %1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>the song&apos;s file is not on the card</source>
        <translation>曲のファイルがカードにありません</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>項目 %1</translation>
    </message>
    <message>
        <source>it names no song of the library</source>
        <translation>ライブラリのどの曲も指していません</translation>
    </message>
    <message>
        <source>Copying songs</source>
        <translation>曲をコピーしています</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
To repair it, choose Tools &gt; Check card...</source>
        <translation>%1<byte value="xd"/>
修復するには、[ツール] &gt; [カードのチェック...] を選んでください。</translation>
    </message>
    <message>
        <source>Copying songs to the computer</source>
        <translation>曲をコンピューターにコピー中</translation>
    </message>
    <message>
        <source>Songs cannot be copied into the card&apos;s folder %1: choose a folder on the computer.</source>
        <translation>カードのフォルダー %1 には曲をコピーできません。コンピューター上のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Every free name for %1 is taken in %2.</source>
        <translation>%2 では %1 に使える名前がすべて使われています。</translation>
    </message>
    <message>
        <source>copied as it is: its header could not be read to write the library&apos;s values into it</source>
        <translation>そのままコピーしました: ライブラリの値を書き込むためのヘッダーを読めませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n song(s)?</source>
        <translation>
            <numerusform>選択した %n 曲を削除しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n album(s)? Their songs will be deleted too.</source>
        <translation>
            <numerusform>選択した %n 個のアルバムを削除しますか? (曲も削除されます)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n artist(s)? Their albums and songs will be deleted too.</source>
        <translation>
            <numerusform>選択した %n 人のアーティストを削除しますか? (アルバムと曲も削除されます)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n genre(s)? Their albums and songs will be deleted too.</source>
        <translation>
            <numerusform>選択した %n 個のジャンルを削除しますか? (アルバムと曲も削除されます)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete these %n playlist(s)?</source>
        <translation>
            <numerusform>選択した %n 個のプレイリストを削除しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlists hold %n song(s) in all; the next question asks whether their songs go too.</source>
        <translation>
            <numerusform>プレイリストには合わせて %n 曲が入っています。曲も削除するかどうかは、次に確認します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleting failed, and nothing was deleted: %1</source>
        <translation>削除できませんでした。何も削除していません: %1</translation>
    </message>
    <message numerus="yes">
        <source>Undo edit of %n song(s)</source>
        <translation>
            <numerusform>%n 曲の編集を元に戻す</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo edit of %n song(s)</source>
        <translation>
            <numerusform>%n 曲の編集をやり直す</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo edit</source>
        <translation>編集を元に戻す</translation>
    </message>
    <message>
        <source>Redo edit</source>
        <translation>編集をやり直す</translation>
    </message>
    <message numerus="yes">
        <source>Undo delete of %n song(s)</source>
        <translation>
            <numerusform>%n 曲の削除を元に戻す</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo delete of %n song(s)</source>
        <translation>
            <numerusform>%n 曲の削除をやり直す</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo delete</source>
        <translation>削除を元に戻す</translation>
    </message>
    <message>
        <source>Redo delete</source>
        <translation>削除をやり直す</translation>
    </message>
    <message>
        <source>Undo clear of the library</source>
        <translation>ライブラリの消去を元に戻す</translation>
    </message>
    <message>
        <source>Redo clear of the library</source>
        <translation>ライブラリの消去をやり直す</translation>
    </message>
    <message numerus="yes">
        <source>Undo import of %n song(s)</source>
        <translation>
            <numerusform>%n 曲のインポートを元に戻す</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redo import of %n song(s)</source>
        <translation>
            <numerusform>%n 曲のインポートをやり直す</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>インポートを元に戻す</translation>
    </message>
    <message>
        <source>Redo import</source>
        <translation>インポートをやり直す</translation>
    </message>
    <message>
        <source>Undo folder synchronization</source>
        <translation>フォルダーの同期を元に戻す</translation>
    </message>
    <message>
        <source>Redo folder synchronization</source>
        <translation>フォルダーの同期をやり直す</translation>
    </message>
    <message>
        <source>Undo playlist change</source>
        <translation>プレイリストの変更を元に戻す</translation>
    </message>
    <message>
        <source>Redo playlist change</source>
        <translation>プレイリストの変更をやり直す</translation>
    </message>
    <message>
        <source>Could not take the change back: %1</source>
        <translation>変更を元に戻せませんでした: %1</translation>
    </message>
    <message>
        <source>Could not make the change again: %1</source>
        <translation>変更をやり直せませんでした: %1</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>新しいプレイリスト</translation>
    </message>
    <message>
        <source>Name of the new playlist:</source>
        <translation>新しいプレイリストの名前:</translation>
    </message>
    <message>
        <source>Another playlist is named &quot;%1&quot; already. Make one more of that name?</source>
        <translation>「%1」という名前のプレイリストはすでにあります。同じ名前でもう 1 つ作成しますか?</translation>
    </message>
    <message>
        <source>The phone lists both under that name.</source>
        <translation>携帯電話では、どちらも同じ名前で表示されます。</translation>
    </message>
    <message>
        <source>Copy the playlist&apos;s songs beside it, or name their files on the card?</source>
        <translation>プレイリストの曲をその横にコピーしますか? それとも、カード上のファイルを指定しますか?</translation>
    </message>
    <message>
        <source>Copies play on any computer or player; the card&apos;s files play while the card is in this computer.</source>
        <translation>コピーはどのコンピューターやプレーヤーでも再生できます。カード上のファイルは、カードがこのコンピューターに挿入されている間だけ再生できます。</translation>
    </message>
    <message>
        <source>Name card files</source>
        <translation>カードのファイルを指定</translation>
    </message>
    <message>
        <source>Copy songs</source>
        <translation>曲をコピー</translation>
    </message>
</context>
<context>
    <name>convert</name>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: out of memory</source>
        <translation>「%1」を書き込めませんでした: メモリが足りません</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>「%1」を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>the ASF muxer wrote a header of an unexpected form</source>
        <translation>ASF マルチプレクサーが予期しない形式のヘッダーを書き込みました</translation>
    </message>
    <message>
        <source>the ASF muxer changed the size of its header</source>
        <translation>ASF マルチプレクサーがヘッダーのサイズを変えました</translation>
    </message>
    <message>
        <source>Could not read &quot;%1&quot; as audio: %2</source>
        <translation>「%1」をオーディオとして読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no audio.</source>
        <translation>「%1」にはオーディオがありません。</translation>
    </message>
    <message>
        <source>Music cannot be converted here: Orvane&apos;s FFmpeg module is not installed (looked for %1).</source>
        <translation>この環境では音楽を変換できません: Orvane の FFmpeg モジュールがインストールされていません (%1 を探しました)。</translation>
    </message>
    <message>
        <source>Music cannot be converted here: Orvane&apos;s FFmpeg module did not load: %1</source>
        <translation>この環境では音楽を変換できません: Orvane の FFmpeg モジュールを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>FFmpeg here has no Windows Media Audio 2 encoder</source>
        <translation>この環境の FFmpeg には Windows Media Audio 2 のエンコーダーがありません</translation>
    </message>
    <message>
        <source>the written file is no Windows Media Audio 2 file</source>
        <translation>書き込んだファイルが Windows Media Audio 2 のファイルになっていません</translation>
    </message>
    <message>
        <source>Could not decode &quot;%1&quot;: %2</source>
        <translation>「%1」をデコードできませんでした: %2</translation>
    </message>
    <message>
        <source>Could not convert &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>「%1」を「%2」に変換できませんでした: %3</translation>
    </message>
    <message>
        <source>The conversion of &quot;%1&quot; was cancelled.</source>
        <translation>「%1」の変換はキャンセルされました。</translation>
    </message>
    <message>
        <source>FFmpeg here has no Windows Media Audio 2 decoder</source>
        <translation>この環境の FFmpeg には Windows Media Audio 2 のデコーダーがありません</translation>
    </message>
    <message>
        <source>a file of that name is there already</source>
        <translation>その名前のファイルがすでにあります</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>The system&apos;s disk service (UDisks2) is not running; unmount the card with your file manager or the umount command instead.</source>
        <translation>システムのディスクサービス (UDisks2) が動作していません。代わりに、ファイルマネージャーか umount コマンドでカードをアンマウントしてください。</translation>
    </message>
    <message>
        <source>It is busy: a program still has files or folders open on it. Close them, then eject again.</source>
        <translation>使用中です: カード上のファイルやフォルダーを開いているプログラムがあります。それらを閉じてから、もう一度取り出してください。</translation>
    </message>
    <message>
        <source>The system did not allow it: %1</source>
        <translation>システムに許可されませんでした: %1</translation>
    </message>
    <message>
        <source>The system&apos;s disk service (UDisks2) answered: %1</source>
        <translation>システムのディスクサービス (UDisks2) の応答: %1</translation>
    </message>
    <message>
        <source>The system&apos;s message bus cannot be reached, so its disk service (UDisks2) cannot be asked; unmount the card with your file manager or the umount command instead.</source>
        <translation>システムのメッセージバスに接続できないため、ディスクサービス (UDisks2) を利用できません。代わりに、ファイルマネージャーか umount コマンドでカードをアンマウントしてください。</translation>
    </message>
    <message>
        <source>It was not mounted through the system&apos;s disk service (UDisks2); unmount it the way it was mounted.</source>
        <translation>システムのディスクサービス (UDisks2) を通じてマウントされたものではありません。マウントしたときと同じ方法でアンマウントしてください。</translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>If track has no metadata, or it&apos;s metadata for some reason can&apos;t used, text in this three fields will replace missed information.</source>
        <translation>曲にメタデータがない場合や、何らかの理由でメタデータを使えない場合は、次の 3 つの欄の文字列で足りない情報を補います。</translation>
    </message>
    <message>
        <source>Album title:</source>
        <translation>アルバム名:</translation>
    </message>
    <message>
        <source>Artist name:</source>
        <translation>アーティスト名:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>ジャンル:</translation>
    </message>
    <message>
        <source>Copy list</source>
        <translation>一覧をコピー</translation>
    </message>
    <message>
        <source>Folder synchronization</source>
        <translation>フォルダーの同期</translation>
    </message>
    <message>
        <source>Songs to add: %1</source>
        <translation>追加する曲: %1</translation>
    </message>
    <message>
        <source>Songs to remove: %1</source>
        <translation>削除する曲: %1</translation>
    </message>
    <message>
        <source>Already on the phone: %1</source>
        <translation>携帯電話に登録済み: %1</translation>
    </message>
    <message>
        <source>Left out, not music the phone can take: %1</source>
        <translation>対象外 (携帯電話で扱えない音楽): %1</translation>
    </message>
    <message>
        <source>Also remove songs that are not in the folder</source>
        <translation>フォルダーにない曲も削除する</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message>
        <source>Check card - %1</source>
        <translation>カードのチェック - %1</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>検出内容</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
    <message>
        <source>Nothing is wrong with the card.</source>
        <translation>カードに問題はありません。</translation>
    </message>
    <message numerus="yes">
        <source>No problem found; %n note(s) for information.</source>
        <translation>
            <numerusform>問題は見つかりませんでした。参考情報が %n 件あります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n problem(s).</source>
        <translation>
            <numerusform>%n 件の問題が見つかりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n problem(s); %1 for information.</source>
        <translation>
            <numerusform>%n 件の問題が見つかりました (ほかに %1)。</numerusform>
        </translation>
    </message>
    <message>
        <source>Repaired: no problem is left.</source>
        <translation>修復しました。問題は残っていません。</translation>
    </message>
    <message numerus="yes">
        <source>Repaired: no problem is left; %n note(s) for information.</source>
        <translation>
            <numerusform>修復しました。問題は残っていません (参考情報が %n 件あります)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repaired, but %n problem(s) left.</source>
        <translation>
            <numerusform>修復しましたが、%n 件の問題が残っています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repaired, but %n problem(s) left; %1 for information.</source>
        <translation>
            <numerusform>修復しましたが、%n 件の問題が残っています (ほかに %1)。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (%2, for information)</source>
        <translation>%1 (%2、参考情報)</translation>
    </message>
    <message>
        <source>Done by the repair</source>
        <translation>修復で行ったこと</translation>
    </message>
    <message>
        <source>The repair did not finish. %1</source>
        <translation>修復を完了できませんでした。%1</translation>
    </message>
    <message>
        <source>Repair the problems found on the card?</source>
        <translation>カードで見つかった問題を修復しますか?</translation>
    </message>
    <message>
        <source>Orvane keeps a backup of the card&apos;s library first. The repair changes the library only: it removes the records of missing songs and the records nothing uses, points broken records at the default names, and imports the song files the library does not list where they lie. It deletes no song file.</source>
        <translation>Orvane は、まずカードのライブラリのバックアップを作ります。修復で変更するのはライブラリだけです。見つからない曲のレコードとどこからも使われていないレコードを削除し、参照先が壊れているレコードを既定の名前に向け、ライブラリに載っていない曲のファイルをその場所のままインポートします。曲のファイルは削除しません。</translation>
    </message>
    <message>
        <source>Songs whose file changed, to replace: %1</source>
        <translation>ファイルが変更された曲（置き換えます）: %1</translation>
    </message>
</context>
<context>
    <name>import</name>
    <message>
        <source>Unable to add tracks - connect to database first.</source>
        <translation>曲を追加できません - 先にデータベースに接続してください。</translation>
    </message>
    <message>
        <source>Insufficent space for audio files. Free some space by deleting<byte value="xd"/>
unnesessary files, or chose less tracks to add.</source>
        <translation>オーディオファイル用の空き容量が足りません。不要なファイルを削除して<byte value="xd"/>
空き容量を増やすか、追加する曲を減らしてください。</translation>
    </message>
    <message>
        <source>Internal error occured.
</source>
        <translation>内部エラーが発生しました。
</translation>
    </message>
    <message>
        <source>Database update complete. You can browse and edit it while files are copying to appropriate locations in background</source>
        <translation>データベースの更新が完了しました。ファイルをバックグラウンドで所定の場所にコピーしている間も、ライブラリを表示、編集できます</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8, so it cannot be opened; rename it and import it again</source>
        <translation>名前が正しい UTF-8 ではないため開けません。名前を変更してから、もう一度インポートしてください</translation>
    </message>
    <message>
        <source>it is 2 GiB or larger, more than the library can hold</source>
        <translation>サイズが 2 GiB 以上あり、ライブラリで扱える大きさを超えています</translation>
    </message>
    <message>
        <source>header could not be read: %1</source>
        <translation>ヘッダーを読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>not a WMA 9 file: %1</source>
        <translation>WMA 9 のファイルではありません: %1</translation>
    </message>
    <message>
        <source>a number in it is too large for the library</source>
        <translation>ライブラリで扱えない大きな数値が含まれています</translation>
    </message>
    <message>
        <source>already in the library</source>
        <translation>すでにライブラリにあります</translation>
    </message>
    <message>
        <source>could not be copied: %1</source>
        <translation>コピーできませんでした: %1</translation>
    </message>
    <message>
        <source>the import was cancelled before its file was on the card</source>
        <translation>ファイルがカードに書き込まれる前にインポートがキャンセルされました</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not imported: %1.</source>
        <translation>
            <numerusform>インポートしなかったファイルが %n 個あります: %1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>スキップ %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the library</source>
        <translation>
            <numerusform>ライブラリに登録済み %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be copied</source>
        <translation>
            <numerusform>コピーできなかったもの %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>キャンセル %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every free name for %1 is taken on the card.</source>
        <translation>カード上で %1 に使える名前がすべて使われています。</translation>
    </message>
    <message numerus="yes">
        <source>Internal error occured.
%n file(s) could not be copied to the card, and their songs could not all be taken out of the library.
%1</source>
        <translation>
            <numerusform>内部エラーが発生しました。
%n 個のファイルをカードにコピーできず、その曲をすべてライブラリから取り除くこともできませんでした。
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied to the card and left out of the library.
%1</source>
        <translation>
            <numerusform>%n 個のファイルをカードにコピーできなかったため、ライブラリから除きました。
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchonization completed, now you can add even more tracks, or close session</source>
        <translation>同期が完了しました。さらに曲を追加するか、セッションを閉じてください</translation>
    </message>
    <message>
        <source>Orvane %1/%2/%3 %4</source>
        <translation>Orvane %1/%2/%3 %4</translation>
    </message>
    <message>
        <source>Could not keep %1 converted at %2: not enough free space (%3 bytes must stay free)</source>
        <translation>変換した %1 を %2 に保存できませんでした: 空き容量が足りません (%3 バイトの空きを残す必要があります)</translation>
    </message>
    <message numerus="yes">
        <source>Import cancelled: %n song(s) not put on the card and left out of the library</source>
        <translation>
            <numerusform>インポートをキャンセルしました: カードに書き込まれなかった %n 曲をライブラリから除きました</numerusform>
        </translation>
    </message>
    <message>
        <source>it cannot be read, so nothing was imported from it</source>
        <translation>読み取れないため、何もインポートしませんでした</translation>
    </message>
    <message>
        <source>it is a link that cannot be followed; nothing it leads to was imported</source>
        <translation>たどれないリンクのため、リンク先からは何もインポートしませんでした</translation>
    </message>
    <message>
        <source>its path on the card holds &quot;\&quot;, which the phone&apos;s library reads as a folder separator; rename the folder or file to import it</source>
        <translation>カード上のパスに「\」が含まれています。携帯電話のライブラリはこれをフォルダーの区切りとして読むため、インポートするにはフォルダーまたはファイルの名前を変更してください</translation>
    </message>
    <message>
        <source>its record could not be written to the library: %1</source>
        <translation>レコードをライブラリに書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>The record of %1 could not be written to the library: %2</source>
        <translation>%1 のレコードをライブラリに書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>not imported because the run was undone</source>
        <translation>実行が取り消されたため、インポートしませんでした</translation>
    </message>
    <message numerus="yes">
        <source>imported from a damaged file: the decoder skipped %n damaged packet(s)</source>
        <translation>
            <numerusform>破損したファイルからインポートしました: デコーダーが破損したパケット %n 個をスキップしました</numerusform>
        </translation>
    </message>
    <message>
        <source>imported from a damaged file: only %1 s of the %2 s it declares could be read</source>
        <translation>破損したファイルからインポートしました: ファイルに記録された長さ %2 秒のうち、%1 秒しか読み取れませんでした</translation>
    </message>
    <message numerus="yes">
        <source>imported from a damaged file: the decoder skipped %n damaged packet(s); only %1 s of the %2 s it declares could be read</source>
        <translation>
            <numerusform>破損したファイルからインポートしました: デコーダーが破損したパケット %n 個をスキップし、ファイルに記録された長さ %2 秒のうち、%1 秒しか読み取れませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) were imported from damaged file(s).</source>
        <translation>
            <numerusform>%n 曲を破損したファイルからインポートしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Database update complete. You can browse and edit it while files are copying in background; converted songs appear in the list as each conversion finishes</source>
        <translation>データベースの更新が完了しました。ファイルをバックグラウンドでコピーしている間も、ライブラリを表示、編集できます。変換する曲は、変換が終わるごとに一覧に加わります</translation>
    </message>
    <message>
        <source>its song names no file on the card</source>
        <translation>この曲のファイルがカードに記録されていません</translation>
    </message>
    <message>
        <source>its new content is damaged: the decoder had to skip part of it; its song keeps the file it has</source>
        <translation>新しい内容が破損しています（デコーダーが一部をスキップしました）。曲は今のファイルのままです</translation>
    </message>
</context>
<context>
    <name>library</name>
    <message>
        <source>Phone microSD card autodetected</source>
        <translation>携帯電話の microSD カードを自動検出しました</translation>
    </message>
    <message>
        <source>Press Connect button under File menu to start</source>
        <translation>[ファイル] メニューの [接続] を選んで開始してください</translation>
    </message>
    <message>
        <source>Closing database connection...</source>
        <translation>データベースとの接続を閉じています...</translation>
    </message>
    <message>
        <source>Please wait until the current operation has finished</source>
        <translation>現在の操作が終わるまでお待ちください</translation>
    </message>
    <message>
        <source>The card was removed; reinsert it, then Disconnect writes your changes back</source>
        <translation>カードが取り外されました。カードを挿し直してから [切断] を選ぶと、変更が書き戻されます</translation>
    </message>
    <message>
        <source>Could not write the library back to the card: %1
The card keeps its previous library.</source>
        <translation>ライブラリをカードに書き戻せませんでした: %1
カードには以前のライブラリが残っています。</translation>
    </message>
    <message>
        <source>Orvane keeps its working files in %1, which is on the card. Choose a folder on this computer for them (ORVANE_HOME), then connect again.</source>
        <translation>Orvane は作業用のファイルを %1 に保存しますが、これはカード上にあります。作業用のファイルを置くフォルダーをこのコンピューター上に指定してから (ORVANE_HOME)、もう一度接続してください。</translation>
    </message>
    <message>
        <source>The card&apos;s library %1 is in use by another Orvane (a window or orvane-cli, perhaps of another user). Close it first, then connect again.</source>
        <translation>カードのライブラリ %1 は、別の Orvane (ウィンドウまたは orvane-cli。ほかのユーザーのものかもしれません) が使用中です。先にそちらを閉じてから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>Could not reach the card&apos;s library. %1</source>
        <translation>カードのライブラリにアクセスできませんでした。%1</translation>
    </message>
    <message>
        <source>Could not make a folder for the working copy in %1: %2</source>
        <translation>%1 に作業用コピーのフォルダーを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not copy the library from the card. %1</source>
        <translation>カードからライブラリをコピーできませんでした。%1</translation>
    </message>
    <message>
        <source>The card&apos;s library %1 cannot be used: %2. Nothing on the card was changed.</source>
        <translation>カードのライブラリ %1 は使用できません: %2。カード上のものは何も変更していません。</translation>
    </message>
    <message>
        <source>Could not keep a backup of the card&apos;s library: %1</source>
        <translation>カードのライブラリのバックアップを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>A library left open by an earlier session was kept as %1</source>
        <translation>以前のセッションで開いたままになっていたライブラリを %1 として保存しました</translation>
    </message>
    <message>
        <source>A library left open by an earlier session stays at %1: %2</source>
        <translation>以前のセッションで開いたままになっていたライブラリは %1 に残っています: %2</translation>
    </message>
    <message>
        <source>Changes that were never written to this card are kept in %1</source>
        <translation>このカードに書き込まれなかった変更は %1 に保存されています</translation>
    </message>
    <message>
        <source>Could not create the folder %1: the card is not there any more (was the card removed?)</source>
        <translation>フォルダー %1 を作成できませんでした: カードがありません (カードが取り外されましたか?)</translation>
    </message>
    <message>
        <source>The folder %1 is not on the card any more (was the card removed?)</source>
        <translation>フォルダー %1 がカード上にありません (カードが取り外されましたか?)</translation>
    </message>
    <message>
        <source>%1
The library could not be opened again (%2); it is kept at %3 until the next connect.</source>
        <translation>%1
ライブラリをもう一度開けませんでした (%2)。次に接続するまで %3 に保存されています。</translation>
    </message>
    <message>
        <source>the working copy %1 still has a journal beside it</source>
        <translation>作業用コピー %1 の横にジャーナルが残っています</translation>
    </message>
    <message>
        <source>the card is not there any more (was it removed?)</source>
        <translation>カードがありません (取り外されましたか?)</translation>
    </message>
    <message>
        <source>The library written to the card does not read back as it was written: %1
The card may not keep what is written to it, and its library may be damaged now.</source>
        <translation>カードに書き込んだライブラリを読み戻すと、書き込んだ内容と一致しません: %1
カードが書き込まれた内容を保持できていない可能性があり、ライブラリが破損しているおそれがあります。</translation>
    </message>
    <message>
        <source>The card&apos;s library %1 was changed by another program, or by the phone, since it was connected. Writing this library back would lose those changes, so the card keeps its library as it is now.</source>
        <translation>カードのライブラリ %1 は、接続してから別のプログラムまたは携帯電話によって変更されています。このライブラリを書き戻すとその変更が失われるため、カードのライブラリは現在のまま残しています。</translation>
    </message>
    <message>
        <source>the journal beside it could not be finished: %1</source>
        <translation>横にあるジャーナルを完了できませんでした: %1</translation>
    </message>
    <message>
        <source>the journal beside it could not be finished</source>
        <translation>横にあるジャーナルを完了できませんでした</translation>
    </message>
    <message>
        <source>it could not be read back (%1)</source>
        <translation>読み戻せませんでした (%1)</translation>
    </message>
    <message>
        <source>the card gives back other bytes than were written (%1 bytes read, %2 written, the first difference at byte %3)</source>
        <translation>カードから読み戻したデータが書き込んだものと異なります (読み取り %1 バイト、書き込み %2 バイト、最初の違いは %3 バイト目)</translation>
    </message>
    <message>
        <source>it holds %1 songs where %2 were written</source>
        <translation>書き込んだのは %2 曲ですが、%1 曲になっています</translation>
    </message>
    <message>
        <source>its highest key is %1 where %2 was written</source>
        <translation>書き込んだ最大のキーは %2 ですが、%1 になっています</translation>
    </message>
    <message>
        <source>SQLite cannot read it (%1)</source>
        <translation>SQLite で読み取れません (%1)</translation>
    </message>
    <message>
        <source>it is damaged (SQLite finds: %1)</source>
        <translation>破損しています (SQLite の検出結果: %1)</translation>
    </message>
    <message numerus="yes">
        <source>it is not a phone music library: it has no %1 table(s)</source>
        <translation>
            <numerusform>携帯電話の音楽ライブラリではありません: テーブル %1 がありません</numerusform>
        </translation>
    </message>
    <message>
        <source>its key counter is missing (the dbinfo table has no row), so new records would take keys that are in use already</source>
        <translation>キーカウンターがありません (dbinfo テーブルに行がありません)。新しいレコードに使用中のキーが割り当てられてしまいます</translation>
    </message>
    <message>
        <source>its key counter (dbinfo.DB_Last_Key) is not set, so new records would take keys that are in use already</source>
        <translation>キーカウンター (dbinfo.DB_Last_Key) が設定されていません。新しいレコードに使用中のキーが割り当てられてしまいます</translation>
    </message>
    <message>
        <source>its key counter (dbinfo.DB_Last_Key) is %1, lower than the highest key in use, %2, so new records would take keys that are in use already</source>
        <translation>キーカウンター (dbinfo.DB_Last_Key) が %1 で、使用中の最大のキー %2 より小さくなっています。新しいレコードに使用中のキーが割り当てられてしまいます</translation>
    </message>
    <message>
        <source>the library is not open</source>
        <translation>ライブラリが開かれていません</translation>
    </message>
    <message>
        <source>open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>The library database failed: %1 (statement: %2)</source>
        <translation>ライブラリのデータベースでエラーが発生しました: %1 (ステートメント: %2)</translation>
    </message>
    <message>
        <source>no statement to run</source>
        <translation>実行するステートメントがありません</translation>
    </message>
    <message>
        <source>only one statement may be run here</source>
        <translation>ここで実行できるステートメントは 1 つだけです</translation>
    </message>
    <message numerus="yes">
        <source>the statement takes %n value(s) but was given %1</source>
        <translation>
            <numerusform>ステートメントには %n 個の値が必要ですが、%1 個が渡されました</numerusform>
        </translation>
    </message>
    <message>
        <source>The library has used up its record keys.</source>
        <translation>ライブラリのレコードキーを使い切りました。</translation>
    </message>
    <message>
        <source>The value %1 is not a usable number.</source>
        <translation>値 %1 は使用できる数値ではありません。</translation>
    </message>
    <message>
        <source>Did not delete the song file &quot;%1&quot; in &quot;%2&quot;: that path leads outside the card&apos;s song folder</source>
        <translation>「%2」の曲のファイル「%1」は削除しませんでした: そのパスはカードの曲フォルダーの外を指しています</translation>
    </message>
    <message>
        <source>Database updating</source>
        <translation>データベースを更新しています</translation>
    </message>
    <message>
        <source>Removing...</source>
        <translation>削除しています...</translation>
    </message>
    <message>
        <source>Removing files</source>
        <translation>ファイルを削除しています</translation>
    </message>
    <message>
        <source>Removing folders</source>
        <translation>フォルダーを削除しています</translation>
    </message>
    <message>
        <source>Reading files</source>
        <translation>ファイルを読み込んでいます</translation>
    </message>
    <message>
        <source>Files converting</source>
        <translation>ファイルを変換しています</translation>
    </message>
    <message>
        <source>Reading the card&apos;s library</source>
        <translation>カードのライブラリを読み込んでいます</translation>
    </message>
    <message>
        <source>Writing the library to the card</source>
        <translation>ライブラリをカードに書き込んでいます</translation>
    </message>
    <message numerus="yes">
        <source>Finished an earlier session that was cut short: deleted %n song file(s) from the card that no song names</source>
        <translation>
            <numerusform>中断された以前のセッションを完了しました: どの曲からも参照されていない曲のファイル %n 個をカードから削除しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The playlist has no entry %1: it holds %n entry(s).</source>
        <translation>
            <numerusform>プレイリストに項目 %1 はありません。項目は %n 件です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Orvane&apos;s note of an unfinished session on the card, %1, cannot be read; files that session copied may be left on the card (a check of the card lists them).</source>
        <translation>カードにある、完了しなかったセッションの Orvane の記録 %1 を読み取れません。そのセッションがコピーしたファイルがカードに残っているかもしれません (カードのチェックで一覧できます)。</translation>
    </message>
    <message>
        <source>The card&apos;s song folder %1 is a link (to %2). Orvane changes only what is on the card itself: make it a folder of the card, then connect again.</source>
        <translation>カードの曲フォルダー %1 はリンクです (リンク先: %2)。Orvane はカードそのものにあるものしか変更しません: カード上のフォルダーにしてから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>The card&apos;s library folder %1 is a link (to %2). Orvane changes only what is on the card itself: make it a folder of the card, then connect again.</source>
        <translation>カードのライブラリのフォルダー %1 はリンクです (リンク先: %2)。Orvane はカードそのものにあるものしか変更しません: カード上のフォルダーにしてから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>The card&apos;s library file %1 is a link (to %2). Orvane changes only what is on the card itself: put the library file itself in its place, then connect again.</source>
        <translation>カードのライブラリのファイル %1 はリンクです (リンク先: %2)。Orvane はカードそのものにあるものしか変更しません: その場所にライブラリのファイルそのものを置いてから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>Comparing files</source>
        <translation>ファイルを比較中</translation>
    </message>
    <message>
        <source>Comparing %1 of %2 files</source>
        <translation>%2 個中 %1 個のファイルを比較中</translation>
    </message>
    <message>
        <source>Replacing files</source>
        <translation>ファイルを置き換え中</translation>
    </message>
    <message>
        <source>copy of the whole library for undo</source>
        <translation>元に戻すためのライブラリ全体のコピー</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Docomo Orvane</source>
        <translation>Docomo Orvane</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>The number %1 does not fit a 32-bit integer.</source>
        <translation>数値 %1 は 32 ビット整数に収まりません。</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: not enough free space (%3 bytes must stay free)</source>
        <translation>%1 を %2 にコピーできませんでした: 空き容量が足りません (%3 バイトの空きを残す必要があります)</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: the copies were stopped</source>
        <translation>%1 を %2 にコピーできませんでした: コピーが中止されました</translation>
    </message>
    <message>
        <source>Files copying</source>
        <translation>ファイルをコピーしています</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2</source>
        <translation>%1 を %2 にコピーできませんでした</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2: they are the same file</source>
        <translation>%1 を %2 にコピーできませんでした: 同じファイルです</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 を読み取れませんでした</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Could not create a folder beside %1</source>
        <translation>%1 の横にフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>Could not remove the folder %1</source>
        <translation>フォルダー %1 を削除できませんでした</translation>
    </message>
    <message>
        <source>Could not rename %1 to %2</source>
        <translation>%1 の名前を %2 に変更できませんでした</translation>
    </message>
    <message>
        <source>Could not flush the folder %1</source>
        <translation>フォルダー %1 をフラッシュできませんでした</translation>
    </message>
    <message>
        <source>Could not flush the file system of %1</source>
        <translation>%1 のファイルシステムをフラッシュできませんでした</translation>
    </message>
    <message>
        <source>Could not lock the folder %1</source>
        <translation>フォルダー %1 をロックできませんでした</translation>
    </message>
    <message>
        <source>Could not create the folder %1: the card folder %2 is not there (was the card removed?)</source>
        <translation>フォルダー %1 を作成できませんでした: カードフォルダー %2 がありません (カードが取り外されましたか?)</translation>
    </message>
    <message>
        <source>Could not create the folder %1: a file of that name is in the way</source>
        <translation>フォルダー %1 を作成できませんでした: 同じ名前のファイルがあります</translation>
    </message>
    <message>
        <source>it is a named pipe (FIFO), not a regular file</source>
        <translation>通常のファイルではなく、名前付きパイプ (FIFO) です</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>通常のファイルではなく、フォルダーです</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>通常のファイルではなく、デバイスです</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>通常のファイルではなく、ソケットです</translation>
    </message>
    <message>
        <source>it is a special file, not a regular file</source>
        <translation>通常のファイルではなく、特殊ファイルです</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1
File version %2 (%3), internal name %4
</source>
        <translation>%1
ファイル バージョン %2 (%3)、内部名 %4
</translation>
    </message>
    <message>
        <source>Could not create %1</source>
        <translation>%1 を作成できませんでした</translation>
    </message>
    <message>
        <source>Left %1 alone: it is not inside %2, and Orvane changes nothing outside it</source>
        <translation>%1 には手を付けませんでした: %2 の中になく、Orvane はその外にあるものを何も変更しません</translation>
    </message>
    <message>
        <source>Left %1 alone: %2 is a link (to %3), and Orvane changes nothing outside %4</source>
        <translation>%1 には手を付けませんでした: %2 はリンク (リンク先: %3) で、Orvane は %4 の外にあるものを何も変更しません</translation>
    </message>
</context>
<context>
    <name>playlist_files</name>
    <message>
        <source>it is not well-formed XML (line %1: %2)</source>
        <translation>正しい形式の XML ではありません (%1 行目: %2)</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>Unknown Artist</source>
        <translation>不明なアーティスト</translation>
    </message>
    <message>
        <source>Unknown Album</source>
        <translation>不明なアルバム</translation>
    </message>
    <message>
        <source>Unknown Genre</source>
        <translation>不明なジャンル</translation>
    </message>
    <message>
        <source>Could not save the settings to %1</source>
        <translation>設定を %1 に保存できませんでした</translation>
    </message>
</context>
<context>
    <name>sync</name>
    <message>
        <source>The folder %1 cannot be read.</source>
        <translation>フォルダー %1 を読み取れません。</translation>
    </message>
    <message>
        <source>The link %1 cannot be followed: what it leads to is not there or cannot be read.</source>
        <translation>リンク %1 をたどれません: リンク先がないか、読み取れません。</translation>
    </message>
    <message>
        <source>%1
The folder is not synchronized: the song of a file that cannot be read would look gone from it.</source>
        <translation>%1
フォルダーは同期していません: 読み取れないファイルの曲は、フォルダーからなくなったように見えてしまうためです。</translation>
    </message>
    <message>
        <source>This card had no index of the files its songs came from: songs were matched by their tags, and synchronizing builds the index from them.</source>
        <translation>このカードには曲の取り込み元ファイルの記録がありませんでした。曲はタグで照合しました。同期するとタグから記録が作られます。</translation>
    </message>
    <message>
        <source>%1 songs were given their changed file.</source>
        <translation>%1 曲を変更後のファイルに置き換えました。</translation>
    </message>
    <message>
        <source>%1 songs kept their old file. The first, %2: %3</source>
        <translation>%1 曲は元のファイルのままです。最初の曲 %2: %3</translation>
    </message>
</context>
<context>
    <name>window_model</name>
    <message>
        <source>%1 [%2 - %3%]</source>
        <translation>%1 [%2 - %3%]</translation>
    </message>
    <message>
        <source>Docomo Orvane - music syncronization client for Docomo Sharp phones.<byte value="xd"/>
<byte value="xd"/>
                  &apos;Sets you free from WMP and MTP&apos;<byte value="xd"/>
<byte value="xd"/>
                           Version: </source>
        <translation>Docomo Orvane - Docomo のシャープ製携帯電話のための音楽同期クライアント<byte value="xd"/>
<byte value="xd"/>
                  「WMP と MTP からあなたを解放します」<byte value="xd"/>
<byte value="xd"/>
                           バージョン: </translation>
    </message>
    <message>
        <source> (beta 3)</source>
        <translation> (ベータ 3)</translation>
    </message>
    <message numerus="yes">
        <source>%1 free, %2 song(s)</source>
        <translation>
            <numerusform>空き %1、%2 曲</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>card not reachable, %1 song(s)</source>
        <translation>
            <numerusform>カードにアクセスできません、%1 曲</numerusform>
        </translation>
    </message>
    <message>
        <source>Insert the phone&apos;s card and choose File &gt; Connect (Ctrl+S)</source>
        <translation>携帯電話のカードを挿入し、[ファイル] &gt; [接続] (Ctrl+S) を選んでください</translation>
    </message>
    <message>
        <source>To add songs, drop files or folders here, or choose Database &gt; Import WMA files... (Ctrl+O)</source>
        <translation>曲を追加するには、ここにファイルやフォルダーをドロップするか、[データベース] &gt; [WMA ファイルのインポート...] (Ctrl+O) を選んでください</translation>
    </message>
    <message>
        <source>copied %1 of %2 files, %3 of %4</source>
        <translation>%1 / %2 個のファイルをコピーしました (%3 / %4)</translation>
    </message>
    <message>
        <source>converted %1 of %2 files</source>
        <translation>%1 / %2 個のファイルを変換しました</translation>
    </message>
    <message>
        <source>removed %1 of %2 songs</source>
        <translation>%1 / %2 曲を削除しました</translation>
    </message>
    <message>
        <source>deleted %1 of %2 files</source>
        <translation>%1 / %2 個のファイルを削除しました</translation>
    </message>
    <message>
        <source>removed %1 of %2 folders</source>
        <translation>%1 / %2 個のフォルダーを削除しました</translation>
    </message>
    <message>
        <source>read %1 of %2 files</source>
        <translation>%1 / %2 個のファイルを読み込みました</translation>
    </message>
    <message>
        <source>added %1 of %2 files to the library</source>
        <translation>%1 / %2 個のファイルをライブラリに追加しました</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 / %3</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
</context>
</TS>
