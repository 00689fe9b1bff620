<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>チェックサムファイル「%1」の読み込みを中止しました</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>チェックサムファイル「%1」には %2 個のファイルが記載されており、リストに入る上限の %3 個を超えています。分割して検証してください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>SFV ファイルには次の名前（%n 件）を記載できません。読み戻すと、コメント（先頭が &quot;;&quot; か &quot;#&quot;）、切り詰め（両端に空白）、分断（改行を含む）、印付き（先頭が &quot;*&quot;、または &quot;\&quot; を含む）として扱われます:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>次の名前（%n 件）のチェックサムファイルの行は、読み戻すと別の内容になります:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>チェックサムファイル「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>チェックサムファイル「%1」にはファイルが記載されていません。チェックサムとファイル名の行がありません</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>チェックサムファイル「%1」を保存できません。%2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>読み込み中に変更されました</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>%1 行目は UTF-16 テキストではありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>%1 行目は UTF-16 テキストではありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>%1 行目は UTF-8 テキストではありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>%1 行目は UTF-8 テキストではありません</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Checksums</name>
    <message>
        <source>&amp;CRC32</source>
        <translation>&amp;CRC32</translation>
    </message>
    <message>
        <source>&amp;MD5</source>
        <translation>&amp;MD5</translation>
    </message>
    <message>
        <source>&amp;SHA-1</source>
        <translation>&amp;SHA-1</translation>
    </message>
    <message>
        <source>SHA-&amp;256</source>
        <translation>SHA-&amp;256</translation>
    </message>
    <message>
        <source>SHA-&amp;512</source>
        <translation>SHA-&amp;512</translation>
    </message>
    <message>
        <source>&amp;BLAKE2b</source>
        <translation>&amp;BLAKE2b</translation>
    </message>
    <message>
        <source>SHA-38&amp;4</source>
        <translation>SHA-38&amp;4</translation>
    </message>
    <message>
        <source>SH&amp;A3-256</source>
        <translation>SH&amp;A3-256</translation>
    </message>
    <message>
        <source>S&amp;HA3-512</source>
        <translation>S&amp;HA3-512</translation>
    </message>
    <message>
        <source>BLA&amp;KE3</source>
        <translation>BLA&amp;KE3</translation>
    </message>
    <message>
        <source>&amp;XXH3</source>
        <translation>&amp;XXH3</translation>
    </message>
    <message>
        <source>XXH12&amp;8</source>
        <translation>XXH12&amp;8</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file name &quot;%1&quot; on the command line is not valid UTF-8. Rename the file to open it with Ombrisk</source>
        <translation>コマンドラインのファイル名「%1」は有効な UTF-8 ではありません。Ombrisk で開くにはファイル名を変更してください</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check には検証するチェックサムファイルが必要です: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check に指定できるチェックサムファイルは 1 つだけです。「%1」は余分な名前です</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo: 不明なオプション &apos;%1&apos; です
詳しくは &apos;dulo --help&apos; を実行してください。
</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of checksums</comment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of checksums</comment>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>ウィンドウで有効にすると、次も使えます: %1。</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>使用法: dulo [OPTION]... [FILE]...
  または: dulo --check CHECKSUM-FILE
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>ウィンドウで FILE の %1 チェックサムを計算し、公開元が示したチェックサムと比較します。複数のファイルやフォルダーの場合は、リストウィンドウがすべてのファイルのチェックサムを計算します（フォルダーの中まで読み、シンボリックリンクはたどりません）。--check を付けると、sha256sum -c と同じように、チェックサムファイルに記載されたすべてのファイルを検証します。</translation>
    </message>
    <message>
        <source>
  -c, --check CHECKSUM-FILE
                 check the files CHECKSUM-FILE lists (GNU, BSD or SFV lines,
                 signed or not), read from its folder
  --start        start the run on FILE at once, as the file managers&apos;
                 &quot;Calculate checksums&quot; does
  -h, --help     show this help and exit
  -v, --version  show the version and exit
  --             end of the options: the arguments after it are files, even
                 if they begin with &quot;-&quot;

One FILE that is not a folder goes into the checksum window&apos;s file name box,
and Start (or Enter) reads it. Two or more, or a folder, open the list
window, which starts at once, as a check does. Besides the options above,
Qt&apos;s own (such as -platform NAME or -style NAME) are taken before &quot;--&quot;;
any other argument that begins with &quot;-&quot; is an error.

The windows&apos; places, the chosen checksums and the file name history are kept
in ${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.
</source>
        <comment>lines of at most 79 columns</comment>
        <translation>
  -c, --check CHECKSUM-FILE
                 CHECKSUM-FILE に記載されたファイルを、そのフォルダー
                 から読んで検証する（GNU、BSD、SFV 形式の行、署名の
                 有無は問わない）
  --start        ファイルマネージャーの「チェックサムを計算」と同じく、
                 FILE の処理をすぐに開始する
  -h, --help     このヘルプを表示して終了する
  -v, --version  バージョンを表示して終了する
  --             オプションの終わり: これ以降の引数は &quot;-&quot; で始まって
                 いてもファイルとして扱う

フォルダーではない FILE を 1 つ指定すると、チェックサムウィンドウの
ファイル名欄に入り、「開始」（または Enter）で読み込みます。2 つ以上
のファイルかフォルダーを指定するとリストウィンドウが開き、検証と同じ
ようにすぐに開始します。上記のオプションのほか、Qt 自身のオプション
（-platform NAME や -style NAME など）も &quot;--&quot; より前なら受け付けます。
&quot;-&quot; で始まるその他の引数はエラーになります。

ウィンドウの位置、選択したチェックサム、ファイル名の履歴は
${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg に保存されます。
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (ビルド %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo: 標準出力に書き込めません: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>ファイル名(&amp;F)</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>ウィンドウに表示して計算するチェックサムを選択します</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>その他のチェックサム(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>期待値(&amp;E)</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>公開されたチェックサムまたはその行を貼り付け</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>計算(&amp;U)</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>読み込めないフォルダー: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>シンボリックリンク（たどりません）</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>名前付きパイプ (FIFO) で、読み込むファイルではありません</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>ソケットで、読み込むファイルではありません</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>キャラクターデバイスで、読み込むファイルではありません</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>ブロックデバイスで、読み込むファイルではありません</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>読み込み中のフォルダーのため、再度は読みません</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>名前が有効な UTF-8 ではありません</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>%1 MiB を超えています</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>読み込み中に変更されました</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>テキストファイルではありません</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1 バイトを超えています</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>テキストファイルではありません</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>チェックサムファイルを保存(&amp;V)…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>未検証: チェックサムファイルの署名が不正です</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>チェックサムが矛盾しています: 別の行がこのファイルに別の %1 を示しています</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>未検証: %1 は利用できません</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>%1 行を読み込めませんでした: %2 行目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>%1 行を読み込めませんでした: %2 行目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>指定したファイルとフォルダーには %1 個のファイルがあり、リストに入る上限の %2 個を超えています。分割して計算してください</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>未検証 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>%1 行を読み込めませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>%1 行を読み込めませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 件の項目がチェックサムファイルのフォルダーの外にあります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 件の項目がチェックサムファイルのフォルダーの外にあります</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>読み込み不可: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>スキップ: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>%1 バイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 バイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <extracomment>the list window&apos;s status line: files that matched</extracomment>
        <translation>
            <numerusform>成功 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <translation>
            <numerusform>失敗 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for %2, %3/s</source>
        <extracomment>%1 the bytes read, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>%1、所要 %2、%3/秒</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the bytes read, %2 the time taken</extracomment>
        <translation>%1、所要 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <translation>
            <numerusform>欠落 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>読み込み不可 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>スキップ %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>チェックサムファイルの署名が不正です</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 個のファイル: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 個のファイル: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 個のファイル、%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 個のファイル、%2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between the items of a list, as in &quot;12 OK, 1 FAILED&quot;; keep the space after it where the language has one</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>RunErrors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>通常のファイルでもブロックデバイスでもありません</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を読み込めません。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>ファイル「%1」を読み込めません。読み込み中に変更されました: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>%1 バイトから %2 バイトに増えました</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>%1 バイトから %2 バイトに減りました</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>書き込まれました（サイズは同じですが、更新日時が異なります）</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>ファイル「%2」の %1 を計算できません。%3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>OpenSSL では利用できません: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>OpenSSL では利用できません: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>ファイル「%1」を読み込めません。%3 バイト中 %2 バイトで終わりました。読み込み中に変更されています</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> 署名を検証しています</translation>
    </message>
    <message numerus="yes">
        <source>1 second</source>
        <translation>
            <numerusform>1 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>gpg から %1以内に応答がありませんでした</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 には OpenPGP 署名がありません</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>GnuPG (gpg) がインストールされていません</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 は %2 によって署名されています</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 は %2 によって署名されています（あなたが証明していない鍵）</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 は不明な鍵で署名されています（鍵 ID %2）</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 は不明な鍵で署名されています（フィンガープリント %2）</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 の署名は不正です</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 は %2 によって署名されていますが、その鍵は失効しています</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 は %2 によって署名されていますが、その鍵は期限切れです</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 は %2 によって署名されていますが、その署名は期限切れです</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 は署名されていません</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>%1 の署名を検証できませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>正しい署名 %n 件（証明済みの鍵）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>正しい署名 %n 件（証明済みの鍵）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>正しい署名 %n 件（未証明の鍵）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>正しい署名 %n 件（未証明の鍵）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>不明な鍵による署名 %n 件:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>不明な鍵による署名 %n 件:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    鍵 ID %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>期限切れの鍵による署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>期限切れの鍵による署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>期限切れの署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>期限切れの署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>検証できなかった署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>失効した鍵による署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>失効した鍵による署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>不正な署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1、ほかに署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1、ほかに署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1、ほかに署名 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1、ほかに署名 %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>鍵 ID: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>フィンガープリント: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>署名日時: %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>読み込み元: %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>検証するには、公開元の鍵を一度インポートし（gpg --import、またはディストリビューションのキーリングパッケージ）、そのフィンガープリントを公開元のサイトに載っているものと照合してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>ほかの署名 %n 件:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>ほかの署名 %n 件:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>正しい署名</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>署名の警告</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>不正な署名</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>ファイルのチェックサムを計算し、公開元が示すチェックサムや署名と照合します。</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>%1 を使用しています。</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>開発元の Web ページを開きます</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> 前回の %1 の読み込みが終わるのを待っています</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> %1 バイトを %2 で処理しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> %1 バイトを %2 で処理しました（平均 %3 バイト/秒）</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> 計算中 %1 / %2 MB</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> 計算中 %1 / %2 MB、%3 MB/s</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> 計算中 %1 / %2 MB、%3 MB/s、残り %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> 計算中</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> ユーザーが処理を中止しました</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>その他のチェックサム</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>このチェックサムを有効にして再計算します</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>%1 チェックサム</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>チェックサムファイル (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>期待されるチェックサム</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>ファイルを参照</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>チェックサムファイルを選択</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>このファイルが記載されたチェックサムファイルを選択</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>記載されたファイルを検証(&amp;L)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>記載された %1 個のファイルを検証(&amp;L)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 ファイル</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>、%1 / %2 MB、%3 MB/s</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>次のファイルとフォルダー（%n 件）を読み込めなかったため、チェックサムファイルには含まれません:
%1

これらを除いて保存しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>SFV ファイルには次の名前（%n 件）を記載できません。読み戻すと、コメント（先頭が &quot;;&quot; か &quot;#&quot;）、切り詰め（両端に空白）、分断（改行を含む）、印付き（先頭が &quot;*&quot;、または &quot;\&quot; を含む）として扱われます。
%1

代わりに CRC32 チェックサムを GNU 形式の行（rhash -c が読める &quot;&lt;チェックサム&gt;  &lt;名前&gt;&quot;）で保存しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>GNU 形式の行で保存(&amp;G)</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> ファイルを探しています</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> %1 を読み込んでいます</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>ファイル、フォルダー、チェックサムファイルをここにドロップ</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>署名</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>ファイルのチェックサムを、ほかの人が検証できるチェックサムファイルとして保存します</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>検証には、チェックサムファイルの各行にあるチェックサムを使います</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>計算するチェックサムを 1 つ以上選択してください</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> %1 個のファイルを確認中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> ファイルを検証中 (%1 / %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> ファイルを計算中 (%1 / %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>、%1 / %2 MB、%3 MB/s、残り %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>結果をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>チェックサム行をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>チェックサムファイルを保存</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> 1 個のファイルの %1 を %2 に保存しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> %2 個のファイルの %1 を %3 に保存しました</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>未検証</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>この項目はチェックサムファイルのフォルダーの外にあります</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>このファイルの %1 は %2 ですが、チェックサムファイルでは %3 です</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>このファイルの %1 は %2 で、チェックサムファイルと一致します</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>成功</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>欠落</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>読み込み不可</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>結果</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>スキップ</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>設定ファイル「%1」は読み取り専用です。その設定は使われますが、変更は保存されません</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>\u の後には 16 進数 4 桁が必要です</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>テキストに不明なエスケープ \%1 があります</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>テキストが &quot; で閉じられていません</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>値の後に予期しないテキストがあります</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>str(2): の後には引用符で囲んだテキストが必要です</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>dword: の後には 16 進数 1～8 桁が必要です</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>値は引用符で囲んだテキスト、dword:、str(2):、またはその他の「型:」でなければなりません</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>行に制御文字（コード %1）があります</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>キーの行は ] で終わらなければなりません</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>キー名に空の部分があります</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>最初の [キー] 行より前に値があります</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>行は [キー] か、引用符で囲んだ値の名前（または @）に = が続くものでなければなりません</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>値の名前の後には = が必要です</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@（名前のない値）</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>値 %1 が [%2] に 2 回あります</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>ファイルが %1 MiB を超えています</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>ファイルがこの行の途中で終わっています（途中で切れているか、最後の改行なしで保存されています）</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>この設定形式のバージョンは不明です</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>最初の行は「%1」でなければなりません</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>行が有効な UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>フォルダー「%1」を作成できません: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>フォルダー「%1」を使用できません: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>「%1」へのリンクです: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>保存に使える空き名がありません</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>「%1」のデータを設定できませんでした。設定は「%2」に保存されませんでした: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>設定ファイル「%1」を読み込めません: %2。読み込めるようになるまで設定は保存できません</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>設定ファイル「%1」は %2 行目が壊れています: %3。ファイルはそのままにしてあります。次回の保存時に「%4」として残し、新しいファイルを書き込みます</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>%1 行目を読み込めませんでした（%2）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>%1 行を読み込めませんでした。最初は %2 行目です（%3）</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>設定ファイル「%1」は壊れています: %2。ほかの値は使われます。ファイルはそのままにしてあり、次回の保存時に「%3」として残し、読み込めた値で新しいファイルを書き込みます</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>ロックファイル「%1」がほかのプログラムによって %2 秒間ロックされたままでした</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>ロックファイル「%1」をロックできません: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>壊れたファイルを別に残せませんでした: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>設定ファイル「%1」は壊れていました: %2。「%3」として残し、読み込めた値で新しいファイルを書き込みました</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>設定ファイル「%1」は %2 行目が壊れていました（%3）。「%4」として残し、新しいファイルを書き込みました</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>設定ファイル「%1」を全部は読み込めませんでした。「%2」として残し、新しいファイルを書き込みました</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>「%1」のデータを取得できませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータ型が無効です</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (ビルド %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Quenlar のフリーウェア
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1。設定ファイル「%2」を全部は読み込めませんでした。ファイルはそのままにしてあります。次回の保存時に「%3」として残し、新しいファイルを書き込みます</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (ビルド %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>確認</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>本当に中止しますか?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>一致</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>不一致</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>チェックサム行としてコピー</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 と %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>チェックサムではありません</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>別のファイルの行です: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>%1 の行がありません</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>%1 の行がありません（%2 内）</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 は利用できません</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>%1 は利用できません（%2 より）</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>チェックサムが矛盾しています</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>チェックサムが矛盾しています（%1 より）</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 は計算されていません</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>%1 は計算されていません（%2 より）</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>%1 は計算されていません</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>%1 は計算されていません（%2 より）</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 と一致しません</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>%1 と一致しません（%2 より）</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 と一致します</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>%1 と一致します（%2 より）</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>信頼できません: 署名が不正です（%1 より）</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>%1 は読み込まれませんでした</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify にはファイルが必要です。チェックサムファイルと署名ファイルのために標準入力を再度読むことはできません</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect にチェックサムがありません</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>%1 と同じ場所に、これを記載したチェックサムファイルがありません。--expect で期待されるチェックサムを指定してください</translation>
    </message>
</context>
<context>
    <name>dulosum</name>
    <message>
        <source>%1: %2</source>
        <comment>the progress, then the file being read</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Try &apos;dulosum --help&apos; for more information.</source>
        <translation>詳しくは &apos;dulosum --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>&quot;%1&quot; は有効な UTF-8 ではありません: 有効な名前で指定してください</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>オプション &apos;%1&apos; は曖昧です</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>オプション &apos;%1&apos; を認識できません</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>無効なオプション -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>不明なチェックサム &apos;%1&apos; です: %2 から選んでください</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>--verify と --check は同時に指定できません</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>チェックサムを検証するときに --tag オプションは意味がありません</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>チェックサムを検証するときに --binary と --text オプションは意味がありません</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>チェックサムを検証するときに --zero オプションはサポートされていません</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>チェックサムを検証するときに --recursive オプションは意味がありません</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag は --text モードをサポートしていません</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>--ignore-missing オプションはチェックサムを検証するときのみ意味があります</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>--status オプションはチェックサムを検証するときのみ意味があります</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>--warn オプションはチェックサムを検証するときのみ意味があります</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>--quiet オプションはチェックサムを検証するときのみ意味があります</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>--strict オプションはチェックサムを検証するときのみ意味があります</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>--expect オプションは --verify と一緒に使うときのみ意味があります</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify で検証できるのは 1 つのファイルだけです</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>オプション &apos;--%1&apos; には引数が必要です</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>オプション &apos;--%1&apos; は引数を取りません</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>オプションには引数が必要です -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: dulosum [OPTION]... [FILE]...
  or:  dulosum -c [OPTION]... [CHECKSUM FILE]...
  or:  dulosum --verify FILE [--expect CHECKSUM]
Print or check checksums, and the signatures of checksum files.
With no FILE, or when FILE is -, read standard input.

  -a, --algorithm=NAME  the checksum to print (SHA-256 unless given); give it
                        again for more, one line per checksum and file
  -b, --binary          mark the lines for binary mode (&apos;*&apos;)
  -c, --check           check the files the checksum files list (found from
                        the current folder), and the checksum files&apos;
                        signatures
      --tag             print BSD-style lines
  -t, --text            read in text mode (the default)
  -z, --zero            end each line with NUL, not newline, and leave names
                        unescaped
  -r, --recursive       read folders and what they hold (links are not followed)
      --verify=FILE     judge one download by the checksum files and signatures
                        beside it
      --expect=TEXT     with --verify: the checksum to compare with instead

The following five options are useful only when checking checksums:
      --ignore-missing  don&apos;t fail or report status for missing files
      --quiet           don&apos;t print OK for each successfully checked file
      --status          don&apos;t output anything, status code shows success
      --strict          exit non-zero for improperly formatted checksum lines
  -w, --warn            warn about improperly formatted checksum lines

      --help            display this help and exit
      --version         output version information and exit

Checksums: %1.
Exit status: 0 when every file was read (and checked OK), 1 otherwise;
130 when interrupted. --verify: 0 on a match, 1 on a mismatch, a conflict or a
bad signature, 2 when there was nothing to compare with or the file could not
be read.
</source>
        <translation>使用法: dulosum [OPTION]... [FILE]...
  または: dulosum -c [OPTION]... [CHECKSUM FILE]...
  または: dulosum --verify FILE [--expect CHECKSUM]
チェックサム、およびチェックサムファイルの署名を表示または検証します。
FILE の指定がないか - の場合は、標準入力から読み込みます。

  -a, --algorithm=NAME  表示するチェックサム（指定がなければ SHA-256）。
                        複数回指定すると、チェックサムとファイルごとに 1 行
  -b, --binary          行にバイナリーモードの印 (&apos;*&apos;) を付ける
  -c, --check           チェックサムファイルに記載されたファイル（現在の
                        フォルダーから探す）と、チェックサムファイルの
                        署名を検証する
      --tag             BSD 形式の行を表示する
  -t, --text            テキストモードで読み込む（デフォルト）
  -z, --zero            各行を改行ではなく NUL で終え、名前をエスケープ
                        しない
  -r, --recursive       フォルダーとその中身を読む（リンクはたどらない）
      --verify=FILE     横にあるチェックサムファイルと署名で、ダウンロード
                        した 1 つのファイルを判定する
      --expect=TEXT     --verify と一緒に: 代わりに比較するチェックサム

次の 5 つのオプションはチェックサムを検証するときのみ有用です:
      --ignore-missing  存在しないファイルについて失敗やステータスを報告
                        しない
      --quiet           正常に検証できたファイルごとの OK を表示しない
      --status          何も出力しない。終了コードで成否を示す
      --strict          不適切な形式のチェックサム行があれば 0 以外で終了
  -w, --warn            不適切な形式のチェックサム行について警告する

      --help            このヘルプを表示して終了する
      --version         バージョン情報を表示して終了する

チェックサム: %1。
終了ステータス: すべてのファイルを読めた（かつ検証で OK だった）場合は 0、
それ以外は 1、中断されたときは 130。--verify: 一致で 0、不一致・矛盾・不正な
署名で 1、比較対象がないかファイルを読めなかったときは 2。
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>チェックサムファイルではありません</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1: %2: %3 チェックサム行の形式が不適切です</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: 適切な形式のチェックサム行が見つかりません</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>警告: 1 行の形式が不適切です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>警告: %1 行の形式が不適切です</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>警告: 記載されたファイルのうち 1 個を読み込めませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>警告: 記載されたファイルのうち %1 個を読み込めませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>警告: 計算したチェックサムのうち 1 個が一致しませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>警告: 計算したチェックサムのうち %1 個が一致しませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>警告: 記載されたファイルのうち 1 個を検証しませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>警告: 記載されたファイルのうち %1 個を検証しませんでした</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1: 検証されたファイルはありません</translation>
    </message>
</context>
</TS>
