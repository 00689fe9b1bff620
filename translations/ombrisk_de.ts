<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>Das Lesen der Prüfsummendatei „%1“ wurde abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>Die Prüfsummendatei „%1“ führt %2 Datei auf, mehr als die %3, die eine Liste fassen kann: Prüfen Sie sie in Teilen</numerusform>
            <numerusform>Die Prüfsummendatei „%1“ führt %2 Dateien auf, mehr als die %3, die eine Liste fassen kann: Prüfen Sie sie in Teilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>Eine SFV-Datei kann diesen Namen (%n) nicht aufführen: Er würde als Kommentar gelesen („;“ oder „#“ am Anfang), gekürzt (ein Leerzeichen an einem Ende), zerteilt (ein Zeilenumbruch) oder markiert („*“ am Anfang, ein „\“):
%1</numerusform>
            <numerusform>Eine SFV-Datei kann diese Namen (%n) nicht aufführen: Sie würden als Kommentar gelesen („;“ oder „#“ am Anfang), gekürzt (ein Leerzeichen an einem Ende), zerteilt (ein Zeilenumbruch) oder markiert („*“ am Anfang, ein „\“):
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>Die Zeile der Prüfsummendatei für diesen Namen (%n) würde beim Einlesen anders verstanden:
%1</numerusform>
            <numerusform>Die Zeilen der Prüfsummendatei für diese Namen (%n) würden beim Einlesen anders verstanden:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>Die Prüfsummendatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>Die Prüfsummendatei „%1“ führt keine Dateien auf: Sie enthält keine Zeile mit einer Prüfsumme und einem Dateinamen</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>Die Prüfsummendatei „%1“ kann nicht gespeichert werden. %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>sie wurde während des Lesens geändert</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>Zeile %1 ist kein UTF-16-Text</numerusform>
            <numerusform>Zeile %1 ist kein UTF-16-Text</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>Zeilen %1 sind kein UTF-16-Text</numerusform>
            <numerusform>Zeilen %1 sind kein UTF-16-Text</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>Zeile %1 ist kein UTF-8-Text</numerusform>
            <numerusform>Zeile %1 ist kein UTF-8-Text</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>Zeilen %1 sind kein UTF-8-Text</numerusform>
            <numerusform>Zeilen %1 sind kein UTF-8-Text</numerusform>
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
        <translation>Der Dateiname „%1“ auf der Befehlszeile ist kein gültiges UTF-8. Benennen Sie die Datei um, um sie mit Ombrisk zu öffnen</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check braucht die zu prüfende Prüfsummendatei: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check nimmt eine Prüfsummendatei; „%1“ ist ein Name zu viel</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo: unbekannte Option „%1“
„dulo --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of checksums</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of checksums</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>Außerdem angeboten, wenn in den Fenstern eingeschaltet: %1.</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>Aufruf: dulo [OPTION]... [DATEI]...
  oder: dulo --check PRÜFSUMMENDATEI
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>Berechnet die Prüfsummen %1 von DATEI in einem Fenster und vergleicht sie mit der Prüfsumme, die ihr Herausgeber angibt. Für mehrere Dateien oder einen Ordner berechnet das Listenfenster die Prüfsummen jeder Datei (Ordner werden durchlaufen, symbolischen Verknüpfungen wird nicht gefolgt); mit --check prüft es jede Datei, die eine Prüfsummendatei aufführt, wie sha256sum -c.</translation>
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
  -c, --check PRÜFSUMMENDATEI
                 die Dateien prüfen, die PRÜFSUMMENDATEI aufführt (GNU-,
                 BSD- oder SFV-Zeilen, signiert oder nicht), aus ihrem Ordner
                 gelesen
  --start        den Lauf für DATEI sofort starten, wie es „Prüfsummen
                 berechnen“ der Dateimanager tut
  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden
  --             Ende der Optionen: Die folgenden Argumente sind Dateien,
                 auch wenn sie mit „-“ beginnen

Eine DATEI, die kein Ordner ist, kommt in das Feld Dateiname des
Prüfsummenfensters, und Starten (oder die Eingabetaste) liest sie. Zwei oder
mehr, oder ein Ordner, öffnen das Listenfenster, das sofort startet, wie bei
einer Prüfung. Neben den obigen Optionen werden die von Qt (etwa -platform NAME
oder -style NAME) vor „--“ angenommen; jedes andere Argument, das mit „-“
beginnt, ist ein Fehler.

Die Fensterpositionen, die gewählten Prüfsummen und der Verlauf der Dateinamen
werden in ${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg gespeichert.
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (Build %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo: Schreiben in die Standardausgabe nicht möglich: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>&amp;Dateiname</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>Wählen Sie die Prüfsummen, die das Fenster anzeigt und berechnet</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>&amp;Weitere Prüfsummen</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>&amp;Erwartet</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>Veröffentlichte Prüfsumme oder ihre Zeile einfügen</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>Be&amp;rechnen</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>ein Ordner, der nicht gelesen werden kann: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>eine symbolische Verknüpfung, der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>eine benannte Pipe (FIFO), keine lesbare Datei</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>ein Socket, keine lesbare Datei</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>ein zeichenorientiertes Gerät, keine lesbare Datei</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>ein blockorientiertes Gerät, keine lesbare Datei</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>ein Ordner, der bereits gelesen wird, nicht erneut gelesen</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>sein Name ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>während des Lesens geändert</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>es ist keine Textdatei</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Bytes</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>keine Textdatei</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>Prüfsummendatei s&amp;peichern…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>Nicht geprüft: Die Signatur der Prüfsummendatei ist ungültig</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>Widersprüchliche Prüfsummen: Eine andere Zeile gibt für diese Datei eine andere %1-Prüfsumme an</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>Nicht geprüft: %1 wird nicht angeboten</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>%1 Zeile konnte nicht gelesen werden: Zeile %2</numerusform>
            <numerusform>%1 Zeile konnte nicht gelesen werden: Zeile %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>%1 Zeile konnte nicht gelesen werden: Zeile %2</numerusform>
            <numerusform>%1 Zeilen konnten nicht gelesen werden: Zeilen %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>Die angegebenen Dateien und Ordner enthalten %1 Datei, mehr als die %2, die eine Liste fassen kann: Berechnen Sie sie in Teilen</numerusform>
            <numerusform>Die angegebenen Dateien und Ordner enthalten %1 Dateien, mehr als die %2, die eine Liste fassen kann: Berechnen Sie sie in Teilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>%1 nicht geprüft</numerusform>
            <numerusform>%1 nicht geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>%1 Zeile konnte nicht gelesen werden</numerusform>
            <numerusform>%1 Zeile konnte nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>%1 Zeile konnte nicht gelesen werden</numerusform>
            <numerusform>%1 Zeilen konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 Eintrag liegt außerhalb des Ordners der Prüfsummendatei</numerusform>
            <numerusform>%1 Eintrag liegt außerhalb des Ordners der Prüfsummendatei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 Eintrag liegt außerhalb des Ordners der Prüfsummendatei</numerusform>
            <numerusform>%1 Einträge liegen außerhalb des Ordners der Prüfsummendatei</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Übergangen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <extracomment>the list window&apos;s status line: files that matched</extracomment>
        <translation>
            <numerusform>%1 OK</numerusform>
            <numerusform>%1 OK</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <translation>
            <numerusform>%1 FEHLSCHLAG</numerusform>
            <numerusform>%1 FEHLSCHLÄGE</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for %2, %3/s</source>
        <extracomment>%1 the bytes read, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>%1 in %2, %3/s</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the bytes read, %2 the time taken</extracomment>
        <translation>%1 in %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <translation>
            <numerusform>%1 fehlt</numerusform>
            <numerusform>%1 fehlen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>%1 nicht lesbar</numerusform>
            <numerusform>%1 nicht lesbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>%1 übergangen</numerusform>
            <numerusform>%1 übergangen</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>die Signatur der Prüfsummendatei ist ungültig</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 Datei: %2</numerusform>
            <numerusform> %1 Datei: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 Datei: %2</numerusform>
            <numerusform> %1 Dateien: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 Datei, %2</numerusform>
            <numerusform> %1 Datei, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 Datei, %2</numerusform>
            <numerusform> %1 Dateien, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between the items of a list, as in &quot;12 OK, 1 FAILED&quot;; keep the space after it where the language has one</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>RunErrors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>Weder eine reguläre Datei noch ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. Sie wurde während des Lesens geändert: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>sie ist von %1 auf %2 Bytes gewachsen</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>sie ist von %1 auf %2 Bytes geschrumpft</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>in sie wurde geschrieben (ihre Größe ist gleich, ihre Änderungszeit nicht)</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>%1 der Datei „%2“ kann nicht berechnet werden. %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>OpenSSL bietet sie nicht an: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>OpenSSL bietet sie nicht an: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. Sie endete nach %2 von %3 Bytes; sie wurde während des Lesens geändert</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> Signatur wird geprüft</translation>
    </message>
    <message numerus="yes">
        <source>1 second</source>
        <translation>
            <numerusform>1 Sekunde</numerusform>
            <numerusform>1 Sekunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>gpg hat nicht innerhalb von %1 geantwortet</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 enthält keine OpenPGP-Signatur</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>GnuPG (gpg) ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 ist von %2 signiert</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 ist von %2 signiert, einem Schlüssel, den Sie nicht beglaubigt haben</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 ist von einem unbekannten Schlüssel signiert, Schlüssel-ID %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 ist von einem unbekannten Schlüssel signiert, Fingerabdruck %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 hat eine ungültige Signatur</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 ist von %2 signiert, dessen Schlüssel widerrufen ist</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 ist von %2 signiert, dessen Schlüssel abgelaufen ist</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 ist von %2 signiert, aber die Signatur ist abgelaufen</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 ist nicht signiert</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>Die Signatur von %1 konnte nicht geprüft werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>%n gültige, von einem Schlüssel, den Sie beglaubigt haben</numerusform>
            <numerusform>%n gültige, von einem Schlüssel, den Sie beglaubigt haben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>%n gültige, von Schlüsseln, die Sie beglaubigt haben</numerusform>
            <numerusform>%n gültige, von Schlüsseln, die Sie beglaubigt haben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>%n gültige, von einem Schlüssel, den Sie nicht beglaubigt haben</numerusform>
            <numerusform>%n gültige, von einem Schlüssel, den Sie nicht beglaubigt haben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>%n gültige, von Schlüsseln, die Sie nicht beglaubigt haben</numerusform>
            <numerusform>%n gültige, von Schlüsseln, die Sie nicht beglaubigt haben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>%n von einem unbekannten Schlüssel:</numerusform>
            <numerusform>%n von einem unbekannten Schlüssel:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>%n von unbekannten Schlüsseln:</numerusform>
            <numerusform>%n von unbekannten Schlüsseln:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    Schlüssel-ID %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>%n von einem abgelaufenen Schlüssel</numerusform>
            <numerusform>%n von einem abgelaufenen Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>%n von abgelaufenen Schlüsseln</numerusform>
            <numerusform>%n von abgelaufenen Schlüsseln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>%n abgelaufene</numerusform>
            <numerusform>%n abgelaufene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>%n abgelaufene</numerusform>
            <numerusform>%n abgelaufene</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>%n, die nicht geprüft werden konnte</numerusform>
            <numerusform>%n, die nicht geprüft werden konnten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>%n von einem widerrufenen Schlüssel</numerusform>
            <numerusform>%n von einem widerrufenen Schlüssel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>%n von widerrufenen Schlüsseln</numerusform>
            <numerusform>%n von widerrufenen Schlüsseln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>%n ungültige</numerusform>
            <numerusform>%n ungültige</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1 und %n weitere Signatur</numerusform>
            <numerusform>%1 und %n weitere Signatur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1 und %n weitere Signatur</numerusform>
            <numerusform>%1 und %n weitere Signaturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1, und %n weitere Signatur</numerusform>
            <numerusform>%1, und %n weitere Signatur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1, und %n weitere Signatur</numerusform>
            <numerusform>%1, und %n weitere Signaturen</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Schlüssel-ID: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Fingerabdruck: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>Signiert am %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>Gelesen aus %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>Um sie zu prüfen, importieren Sie einmalig den Schlüssel des Herausgebers (gpg --import oder das Schlüsselbund-Paket der Distribution) und vergleichen Sie seinen Fingerabdruck mit dem auf der Website des Herausgebers.</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>%n weitere Signatur:</numerusform>
            <numerusform>%n weitere Signatur:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>%n weitere Signatur:</numerusform>
            <numerusform>%n weitere Signaturen:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Gültige Signatur</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Signaturwarnung</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Ungültige Signatur</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>Berechnet die Prüfsummen von Dateien und prüft sie anhand der Prüfsummen und Signaturen, die ihre Herausgeber angeben.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Verwendet %1.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>Öffnet die Webseite des Herstellers</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> Warten, bis das vorige Lesen von %1 zurückkehrt</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> %1 Byte in %2 verarbeitet</numerusform>
            <numerusform> %1 Bytes in %2 verarbeitet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> %1 Byte in %2 verarbeitet, durchschnittlich %3 Bytes/s</numerusform>
            <numerusform> %1 Bytes in %2 verarbeitet, durchschnittlich %3 Bytes/s</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> Berechnung: %1 von %2 MB</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> Berechnung: %1 von %2 MB, %3 MB/s</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> Berechnung: %1 von %2 MB, %3 MB/s, noch %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> Berechnung läuft</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> Verarbeitung vom Benutzer abgebrochen!</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>Weitere Prüfsummen</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>Prüfsumme einschalten und erneut berechnen</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>%1-Prüfsumme</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>Prüfsummendateien (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Erwartete Prüfsumme</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>Prüfsummendatei auswählen</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>Eine Prüfsummendatei auswählen, die diese Datei aufführt</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>Die aufgeführte Datei &amp;prüfen</numerusform>
            <numerusform>Die aufgeführte Datei &amp;prüfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>Die %1 aufgeführte Datei &amp;prüfen</numerusform>
            <numerusform>Die %1 aufgeführten Dateien &amp;prüfen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-Datei</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>, %1 von %2 MB, %3 MB/s</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>Dieser Eintrag konnte nicht gelesen werden (%n); er wird in der Prüfsummendatei fehlen:
%1

Ohne ihn speichern?</numerusform>
            <numerusform>Diese Dateien und Ordner konnten nicht gelesen werden (%n); sie werden in der Prüfsummendatei fehlen:
%1

Ohne sie speichern?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>Eine SFV-Datei kann diesen Namen (%n) nicht aufführen: Er würde als Kommentar gelesen („;“ oder „#“ am Anfang), gekürzt (ein Leerzeichen an einem Ende), zerteilt (ein Zeilenumbruch) oder markiert („*“ am Anfang, ein „\“).
%1

Die CRC32-Prüfsummen stattdessen als GNU-Zeilen speichern („&lt;Prüfsumme&gt;  &lt;Name&gt;“, die rhash -c liest)?</numerusform>
            <numerusform>Eine SFV-Datei kann diese Namen (%n) nicht aufführen: Sie würden als Kommentar gelesen („;“ oder „#“ am Anfang), gekürzt (ein Leerzeichen an einem Ende), zerteilt (ein Zeilenumbruch) oder markiert („*“ am Anfang, ein „\“).
%1

Die CRC32-Prüfsummen stattdessen als GNU-Zeilen speichern („&lt;Prüfsumme&gt;  &lt;Name&gt;“, die rhash -c liest)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>Als &amp;GNU-Zeilen speichern</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> Dateien werden gesucht</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> %1 wird gelesen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>Dateien, Ordner oder eine Prüfsummendatei hier ablegen</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signatur</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>Die Prüfsummen der Dateien als Prüfsummendatei speichern, die andere prüfen können</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>Eine Prüfung verwendet die Prüfsumme, die jede Zeile der Prüfsummendatei angibt</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>Wählen Sie mindestens eine zu berechnende Prüfsumme</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> %1 Datei wird untersucht</numerusform>
            <numerusform> %1 Dateien werden untersucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Datei %1 von %2 wird geprüft</numerusform>
            <numerusform> Datei %1 von %2 wird geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Datei %1 von %2 wird berechnet</numerusform>
            <numerusform> Datei %1 von %2 wird berechnet</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>, %1 von %2 MB, %3 MB/s, noch %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>Ergebnisse k&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>Prüfsummen&amp;zeilen kopieren</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>Prüfsummendatei speichern</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> %1-Prüfsumme von 1 Datei in %2 gespeichert</numerusform>
            <numerusform> %1-Prüfsumme von 1 Datei in %2 gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> %1-Prüfsumme von %2 Datei in %3 gespeichert</numerusform>
            <numerusform> %1-Prüfsummen von %2 Dateien in %3 gespeichert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>Dieser Eintrag liegt außerhalb des Ordners der Prüfsummendatei</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>Die %1-Prüfsumme der Datei ist %2; die Prüfsummendatei gibt %3 an</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>Die %1-Prüfsumme der Datei ist %2, wie in der Prüfsummendatei angegeben</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>FEHLSCHLAG</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>Übergangen</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>Die Einstellungsdatei „%1“ ist schreibgeschützt. Ihre Einstellungen werden verwendet, aber Änderungen daran werden nicht gespeichert</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>auf \u müssen vier Hexadezimalziffern folgen</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>unbekannte Escape-Sequenz \%1 in einem Text</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>ein Text ist nicht mit &quot; abgeschlossen</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>unerwarteter Text nach dem Wert</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>auf str(2): muss ein Text in Anführungszeichen folgen</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>auf dword: müssen ein bis acht Hexadezimalziffern folgen</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>der Wert muss ein Text in Anführungszeichen, dword:, str(2): oder ein anderer Typ: sein</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>in der Zeile steht ein Steuerzeichen (Code %1)</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>eine Schlüsselzeile muss mit ] enden</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>der Schlüsselname hat einen leeren Teil</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>ein Wert steht vor der ersten [Schlüssel]-Zeile</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>eine Zeile muss ein [Schlüssel] sein oder ein Wertname in Anführungszeichen (oder @), gefolgt von =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>auf den Wertnamen muss = folgen</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@ (der unbenannte Wert)</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>der Wert %1 steht zweimal in [%2]</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>die Datei endet mitten in dieser Zeile (abgeschnitten oder ohne abschließendes Zeilenende gespeichert)</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>diese Version des Einstellungsformats ist unbekannt</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>die erste Zeile muss „%1“ lauten</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>die Zeile ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>ihr Ordner „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>ihr Ordner „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>sie ist eine Verknüpfung auf „%1“: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>kein freier Name, unter dem sie aufbewahrt werden kann</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>Daten für „%1“ konnten nicht gesetzt werden. Die Einstellungen wurden nicht in „%2“ gespeichert: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht gelesen werden: %2. Die Einstellungen können erst gespeichert werden, wenn sie gelesen werden kann</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>Die Einstellungsdatei „%1“ ist in Zeile %2 beschädigt: %3. Sie bleibt unverändert; beim nächsten Speichern wird sie als „%4“ aufbewahrt und eine neue geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>Zeile %1 konnte nicht gelesen werden (%2)</numerusform>
            <numerusform>Zeile %1 konnte nicht gelesen werden (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>%1 Zeile konnte nicht gelesen werden, als erste Zeile %2 (%3)</numerusform>
            <numerusform>%1 Zeilen konnten nicht gelesen werden, die erste davon Zeile %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt: %2. Die übrigen Werte werden verwendet; die Datei bleibt unverändert, und beim nächsten Speichern wird sie als „%3“ aufbewahrt und eine neue mit den lesbaren Werten geschrieben</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>ihre Sperrdatei „%1“ blieb %2 Sekunden lang von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>ihre Sperrdatei „%1“ kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>die beschädigte Datei konnte nicht beiseitegelegt werden: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>Die Einstellungsdatei „%1“ war beschädigt: %2. Sie wurde als „%3“ aufbewahrt und eine neue mit den lesbaren Werten geschrieben</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>Die Einstellungsdatei „%1“ war in Zeile %2 beschädigt (%3). Sie wurde als „%4“ aufbewahrt und eine neue geschrieben</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>Die Einstellungsdatei „%1“ konnte nicht vollständig gelesen werden. Sie wurde als „%2“ aufbewahrt und eine neue geschrieben</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (Build %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Freeware von Quenlar
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1. Die Einstellungsdatei „%2“ konnte nicht vollständig gelesen werden. Sie bleibt unverändert; beim nächsten Speichern wird sie als „%3“ aufbewahrt und eine neue geschrieben</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (Build %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>Wollen Sie wirklich abbrechen?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>Übereinstimmung</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Keine Übereinstimmung</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>Als Prüfsummenzeile kopieren</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>S&amp;tarten</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>Keine Prüfsumme</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>Für eine andere Datei aufgeführt: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>Keine Zeile für %1</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>Keine Zeile für %1 (in %2)</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 wird nicht angeboten</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>%1 wird nicht angeboten (aus %2)</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>Widersprüchliche Prüfsummen</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>Widersprüchliche Prüfsummen (aus %1)</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 wurden nicht berechnet</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>%1 wurden nicht berechnet (aus %2)</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>%1 wurde nicht berechnet</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>%1 wurde nicht berechnet (aus %2)</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>Stimmt nicht mit %1 überein</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>Stimmt nicht mit %1 überein (aus %2)</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>Stimmt mit %1 überein</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>Stimmt mit %1 überein (aus %2)</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>Nicht vertrauenswürdig: ungültige Signatur (aus %1)</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>%1 wurde nicht gelesen</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify braucht eine Datei: Die Standardeingabe kann für ihre Prüfsummen- und Signaturdateien nicht erneut gelesen werden</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect gibt keine Prüfsumme an</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>keine Prüfsummendatei neben %1 führt sie auf; geben Sie die erwartete Prüfsumme mit --expect an</translation>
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
        <translation>„dulosum --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>„%1“ ist kein gültiges UTF-8: Geben Sie einen Namen an, der es ist</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>Option „%1“ ist mehrdeutig</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>ungültige Option -- „%1“</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>unbekannte Prüfsumme „%1“: Wählen Sie aus %2</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>--verify und --check können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>die Option --tag ist beim Prüfen von Prüfsummen bedeutungslos</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>die Optionen --binary und --text sind beim Prüfen von Prüfsummen bedeutungslos</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>die Option --zero wird beim Prüfen von Prüfsummen nicht unterstützt</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>die Option --recursive ist beim Prüfen von Prüfsummen bedeutungslos</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag unterstützt den Modus --text nicht</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>die Option --ignore-missing ist nur beim Prüfen von Prüfsummen sinnvoll</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>die Option --status ist nur beim Prüfen von Prüfsummen sinnvoll</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>die Option --warn ist nur beim Prüfen von Prüfsummen sinnvoll</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>die Option --quiet ist nur beim Prüfen von Prüfsummen sinnvoll</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>die Option --strict ist nur beim Prüfen von Prüfsummen sinnvoll</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>die Option --expect ist nur mit --verify sinnvoll</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify prüft eine einzige Datei</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>Option „--%1“ erfordert ein Argument</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>Option „--%1“ erlaubt kein Argument</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>Option erfordert ein Argument -- „%1“</translation>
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
        <translation>Aufruf: dulosum [OPTION]... [DATEI]...
  oder: dulosum -c [OPTION]... [PRÜFSUMMENDATEI]...
  oder: dulosum --verify DATEI [--expect PRÜFSUMME]
Prüfsummen und die Signaturen von Prüfsummendateien ausgeben oder prüfen.
Ohne DATEI oder wenn DATEI - ist, wird die Standardeingabe gelesen.

  -a, --algorithm=NAME  die auszugebende Prüfsumme (SHA-256, wenn nicht
                        angegeben); mehrfach angeben für mehrere, eine Zeile je
                        Prüfsumme und Datei
  -b, --binary          die Zeilen für den Binärmodus markieren („*“)
  -c, --check           die Dateien prüfen, die die Prüfsummendateien aufführen
                        (vom aktuellen Ordner aus gefunden), und die Signaturen
                        der Prüfsummendateien
      --tag             Zeilen im BSD-Stil ausgeben
  -t, --text            im Textmodus lesen (Standard)
  -z, --zero            jede Zeile mit NUL statt Zeilenumbruch beenden und
                        Namen nicht maskieren
  -r, --recursive       Ordner und ihren Inhalt lesen (Verknüpfungen werden
                        nicht verfolgt)
      --verify=DATEI    einen Download anhand der Prüfsummendateien und
                        Signaturen daneben beurteilen
      --expect=TEXT     mit --verify: die Prüfsumme, mit der stattdessen
                        verglichen wird

Die folgenden fünf Optionen sind nur beim Prüfen von Prüfsummen nützlich:
      --ignore-missing  bei fehlenden Dateien nicht scheitern und keinen Status
                        melden
      --quiet           nicht OK für jede erfolgreich geprüfte Datei ausgeben
      --status          nichts ausgeben, der Rückgabewert zeigt den Erfolg
      --strict          bei falsch formatierten Prüfsummenzeilen mit einem
                        Wert ungleich null beenden
  -w, --warn            vor falsch formatierten Prüfsummenzeilen warnen

      --help            diese Hilfe anzeigen und beenden
      --version         Versionsinformation anzeigen und beenden

Prüfsummen: %1.
Rückgabewert: 0, wenn jede Datei gelesen (und mit OK geprüft) wurde, sonst 1;
130 bei Unterbrechung. --verify: 0 bei Übereinstimmung, 1 bei Abweichung,
Widerspruch oder ungültiger Signatur, 2, wenn es nichts zum Vergleichen gab
oder die Datei nicht gelesen werden konnte.
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>es ist keine Prüfsummendatei</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1: %2: falsch formatierte %3-Prüfsummenzeile</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: keine korrekt formatierten Prüfsummenzeilen gefunden</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>WARNUNG: 1 Zeile ist falsch formatiert</numerusform>
            <numerusform>WARNUNG: 1 Zeile ist falsch formatiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>WARNUNG: %1 Zeile ist falsch formatiert</numerusform>
            <numerusform>WARNUNG: %1 Zeilen sind falsch formatiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>WARNUNG: 1 aufgeführte Datei konnte nicht gelesen werden</numerusform>
            <numerusform>WARNUNG: 1 aufgeführte Datei konnte nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>WARNUNG: %1 aufgeführte Datei konnte nicht gelesen werden</numerusform>
            <numerusform>WARNUNG: %1 aufgeführte Dateien konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>WARNUNG: 1 berechnete Prüfsumme stimmte NICHT überein</numerusform>
            <numerusform>WARNUNG: 1 berechnete Prüfsumme stimmte NICHT überein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>WARNUNG: %1 berechnete Prüfsumme stimmte NICHT überein</numerusform>
            <numerusform>WARNUNG: %1 berechnete Prüfsummen stimmten NICHT überein</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>WARNUNG: 1 aufgeführte Datei wurde nicht geprüft</numerusform>
            <numerusform>WARNUNG: 1 aufgeführte Datei wurde nicht geprüft</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>WARNUNG: %1 aufgeführte Datei wurde nicht geprüft</numerusform>
            <numerusform>WARNUNG: %1 aufgeführte Dateien wurden nicht geprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1: keine Datei wurde geprüft</translation>
    </message>
</context>
</TS>
