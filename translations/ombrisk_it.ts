<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>La lettura del file dei codici di controllo «%1» è stata interrotta</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>Il file dei codici di controllo «%1» elenca %2 file, più dei %3 che un elenco può contenere: verificarlo a parti</numerusform>
            <numerusform>Il file dei codici di controllo «%1» elenca %2 file, più dei %3 che un elenco può contenere: verificarlo a parti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>Un file SFV non può elencare questo nome (%n): verrebbe riletto come un commento («;» o «#» all&apos;inizio), troncato (uno spazio a un&apos;estremità), spezzato (un a capo) o marcato («*» all&apos;inizio, una «\»):
%1</numerusform>
            <numerusform>Un file SFV non può elencare questi nomi (%n): verrebbero riletti come un commento («;» o «#» all&apos;inizio), troncati (uno spazio a un&apos;estremità), spezzati (un a capo) o marcati («*» all&apos;inizio, una «\»):
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>La riga del file dei codici di controllo per questo nome (%n) verrebbe riletta diversamente:
%1</numerusform>
            <numerusform>Le righe del file dei codici di controllo per questi nomi (%n) verrebbero rilette diversamente:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere il file dei codici di controllo «%1»: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>Il file dei codici di controllo «%1» non elenca alcun file: non ha nessuna riga con un codice di controllo e un nome di file</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>Impossibile salvare il file dei codici di controllo «%1». %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>è stato modificato durante la lettura</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>la riga %1 non è testo UTF-16</numerusform>
            <numerusform>la riga %1 non è testo UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>le righe %1 non sono testo UTF-16</numerusform>
            <numerusform>le righe %1 non sono testo UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>la riga %1 non è testo UTF-8</numerusform>
            <numerusform>la riga %1 non è testo UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>le righe %1 non sono testo UTF-8</numerusform>
            <numerusform>le righe %1 non sono testo UTF-8</numerusform>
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
        <translation>Il nome del file «%1» nella riga di comando non è UTF-8 valido. Rinominare il file per aprirlo con Ombrisk</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check richiede il file dei codici di controllo da verificare: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check accetta un solo file dei codici di controllo; «%1» è un nome di troppo</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo: opzione sconosciuta &apos;%1&apos;
Usare &apos;dulo --help&apos; per ulteriori informazioni.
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
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>Disponibili anche, se attivati nelle finestre: %1.</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>Uso: dulo [OPZIONE]... [FILE]...
  o:  dulo --check FILE-DEI-CODICI
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>Calcola in una finestra i codici di controllo %1 di FILE e li confronta con il codice di controllo pubblicato dal suo editore. Per più file o una cartella, la finestra dell&apos;elenco calcola i codici di controllo di ogni file (le cartelle vengono lette per intero, i collegamenti simbolici non vengono seguiti); con --check verifica ogni file elencato in un file dei codici di controllo, come fa sha256sum -c.</translation>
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
  -c, --check FILE-DEI-CODICI
                 verifica i file elencati in FILE-DEI-CODICI (righe GNU, BSD
                 o SFV, firmate o no), letti dalla sua cartella
  --start        avvia subito la lettura di FILE, come fa «Calcola codici di
                 controllo» dei gestori di file
  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce
  --             fine delle opzioni: gli argomenti che seguono sono file,
                 anche se iniziano con «-»

Un FILE che non è una cartella va nella casella del nome del file della
finestra dei codici di controllo, e Avvia (o Invio) lo legge. Due o più, o una
cartella, aprono la finestra dell&apos;elenco, che parte subito, come una verifica.
Oltre alle opzioni sopra, vengono accettate quelle di Qt (come -platform NOME
o -style NOME) prima di «--»; qualsiasi altro argomento che inizia con «-» è
un errore.

La posizione delle finestre, i codici di controllo scelti e la cronologia dei
nomi dei file sono conservati in
${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (build %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo: impossibile scrivere sullo standard output: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>&amp;Nome del file</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>Scegliere i codici di controllo che la finestra mostra e calcola</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>Altri co&amp;dici</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>A&amp;tteso</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>Incollare il codice di controllo pubblicato o la sua riga</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>Calc&amp;ola</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>una cartella che non può essere letta: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un collegamento simbolico, non seguito</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>una pipe con nome (FIFO), non un file da leggere</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>un socket, non un file da leggere</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>un dispositivo a caratteri, non un file da leggere</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>un dispositivo a blocchi, non un file da leggere</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>una cartella già in lettura, non letta di nuovo</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>il suo nome non è UTF-8 valido</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>più grande di %1 MiB</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>modificato durante la lettura</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>più grande di %1 byte</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>non è un file di testo</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>Sal&amp;va file dei codici di controllo…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>Non verificato: la firma del file dei codici di controllo non è valida</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>Codici di controllo in conflitto: un&apos;altra riga dà a questo file un altro %1</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>Non verificato: %1 non è disponibile</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>%1 riga non può essere letta: la riga %2</numerusform>
            <numerusform>%1 riga non può essere letta: la riga %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>%1 righe non possono essere lette: le righe %2</numerusform>
            <numerusform>%1 righe non possono essere lette: le righe %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>I file e le cartelle indicati contengono %1 file, più dei %2 che un elenco può contenere: calcolarli a parti</numerusform>
            <numerusform>I file e le cartelle indicati contengono %1 file, più dei %2 che un elenco può contenere: calcolarli a parti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>%1 non verificato</numerusform>
            <numerusform>%1 non verificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>%1 riga non può essere letta</numerusform>
            <numerusform>%1 riga non può essere letta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>%1 righe non possono essere lette</numerusform>
            <numerusform>%1 righe non possono essere lette</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 voce si trova fuori dalla cartella del file dei codici di controllo</numerusform>
            <numerusform>%1 voce si trova fuori dalla cartella del file dei codici di controllo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 voci si trovano fuori dalla cartella del file dei codici di controllo</numerusform>
            <numerusform>%1 voci si trovano fuori dalla cartella del file dei codici di controllo</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Illeggibile: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Saltato: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <extracomment>the list window&apos;s status line: files that matched</extracomment>
        <translation>
            <numerusform>%1 corretto</numerusform>
            <numerusform>%1 corretti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <translation>
            <numerusform>%1 ERRATO</numerusform>
            <numerusform>%1 ERRATI</numerusform>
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
            <numerusform>%1 mancante</numerusform>
            <numerusform>%1 mancanti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>%1 illeggibile</numerusform>
            <numerusform>%1 illeggibili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>%1 saltato</numerusform>
            <numerusform>%1 saltati</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>la firma del file dei codici di controllo non è valida</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 file: %2</numerusform>
            <numerusform> %1 file: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 file: %2</numerusform>
            <numerusform> %1 file: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 file, %2</numerusform>
            <numerusform> %1 file, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 file, %2</numerusform>
            <numerusform> %1 file, %2</numerusform>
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
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>Non è un file regolare né un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>Impossibile leggere il file «%1». È stato modificato durante la lettura: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>è cresciuto da %1 a %2 byte</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>si è ridotto da %1 a %2 byte</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>è stato scritto (la dimensione è la stessa, la data di modifica no)</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>Impossibile calcolare %1 del file «%2». %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>OpenSSL non lo offre: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>OpenSSL non li offre: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>Impossibile leggere il file «%1». È terminato dopo %2 di %3 byte; è stato modificato durante la lettura</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> Verifica della firma</translation>
    </message>
    <message numerus="yes">
        <source>1 second</source>
        <translation>
            <numerusform>1 secondo</numerusform>
            <numerusform>1 secondo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 secondi</numerusform>
            <numerusform>%1 secondi</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>gpg non ha risposto entro %1</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 non contiene alcuna firma OpenPGP</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>GnuPG (gpg) non è installato</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 è firmato da %2</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 è firmato da %2, una chiave non certificata</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 è firmato da una chiave sconosciuta, ID della chiave %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 è firmato da una chiave sconosciuta, impronta digitale %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 ha una firma non valida</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 è firmato da %2, la cui chiave è revocata</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 è firmato da %2, la cui chiave è scaduta</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 è firmato da %2, ma la firma è scaduta</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 non è firmato</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>Impossibile verificare la firma di %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>%n valida, da una chiave certificata</numerusform>
            <numerusform>%n valida, da una chiave certificata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>%n valide, da chiavi certificate</numerusform>
            <numerusform>%n valide, da chiavi certificate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>%n valida, da una chiave non certificata</numerusform>
            <numerusform>%n valida, da una chiave non certificata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>%n valide, da chiavi non certificate</numerusform>
            <numerusform>%n valide, da chiavi non certificate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>%n da una chiave sconosciuta:</numerusform>
            <numerusform>%n da una chiave sconosciuta:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>%n da chiavi sconosciute:</numerusform>
            <numerusform>%n da chiavi sconosciute:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    ID della chiave %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>%n da una chiave scaduta</numerusform>
            <numerusform>%n da una chiave scaduta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>%n da chiavi scadute</numerusform>
            <numerusform>%n da chiavi scadute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>%n scaduta</numerusform>
            <numerusform>%n scaduta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>%n scadute</numerusform>
            <numerusform>%n scadute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>%n che non è stato possibile verificare</numerusform>
            <numerusform>%n che non è stato possibile verificare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>%n da una chiave revocata</numerusform>
            <numerusform>%n da una chiave revocata</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>%n da chiavi revocate</numerusform>
            <numerusform>%n da chiavi revocate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>%n non valida</numerusform>
            <numerusform>%n non valide</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1 e un&apos;altra firma</numerusform>
            <numerusform>%1 e un&apos;altra firma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1 e altre %n firme</numerusform>
            <numerusform>%1 e altre %n firme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1, e un&apos;altra firma</numerusform>
            <numerusform>%1, e un&apos;altra firma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1, e altre %n firme</numerusform>
            <numerusform>%1, e altre %n firme</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID della chiave: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Impronta digitale: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>Firmato il %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>Letto da %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>Per verificarla, importare una volta la chiave dell&apos;editore (gpg --import, o il pacchetto del portachiavi della distribuzione) e confrontarne l&apos;impronta digitale con quella pubblicata sul sito dell&apos;editore.</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>%n altra firma:</numerusform>
            <numerusform>%n altra firma:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>%n altre firme:</numerusform>
            <numerusform>%n altre firme:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Firma valida</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Avviso sulla firma</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Firma non valida</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>Calcola i codici di controllo dei file e li verifica con i codici di controllo e le firme forniti dai loro editori.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Usa %1.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>Apre la pagina web dell&apos;autore</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> In attesa che termini la lettura precedente di %1</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> Elaborato %1 byte in %2</numerusform>
            <numerusform> Elaborati %1 byte in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> Elaborato %1 byte in %2, a una velocità media di %3 byte/s</numerusform>
            <numerusform> Elaborati %1 byte in %2, a una velocità media di %3 byte/s</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> Calcolo: %1 di %2 MB</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> Calcolo: %1 di %2 MB, %3 MB/s</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> Calcolo: %1 di %2 MB, %3 MB/s, %4 rimanenti</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> Calcolo in corso</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> Elaborazione interrotta dall&apos;utente.</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>Altri codici di controllo</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>Attiva il codice di controllo e calcola di nuovo</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>Codice di controllo %1</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>File dei codici di controllo (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Codice di controllo atteso</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Sfoglia per scegliere il file</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>Scegliere un file dei codici di controllo</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>Scegliere un file dei codici di controllo che elenchi questo file</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>Verifica i&amp;l file che elenca</numerusform>
            <numerusform>Verifica i&amp;l file che elenca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>Verifica i %1 file che &amp;elenca</numerusform>
            <numerusform>Verifica i %1 file che &amp;elenca</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>File %1</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>, %1 di %2 MB, %3 MB/s</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>Questo file o cartella non può essere letto (%n); il file dei codici di controllo non lo conterrà:
%1

Salvarlo senza?</numerusform>
            <numerusform>Questi file e cartelle non possono essere letti (%n); il file dei codici di controllo non li conterrà:
%1

Salvarlo senza di essi?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>Un file SFV non può elencare questo nome (%n): verrebbe riletto come un commento («;» o «#» all&apos;inizio), troncato (uno spazio a un&apos;estremità), spezzato (un a capo) o marcato («*» all&apos;inizio, una «\»).
%1

Salvare invece i codici CRC32 come righe GNU («&lt;codice&gt;  &lt;nome&gt;», che rhash -c legge)?</numerusform>
            <numerusform>Un file SFV non può elencare questi nomi (%n): verrebbero riletti come un commento («;» o «#» all&apos;inizio), troncati (uno spazio a un&apos;estremità), spezzati (un a capo) o marcati («*» all&apos;inizio, una «\»).
%1

Salvare invece i codici CRC32 come righe GNU («&lt;codice&gt;  &lt;nome&gt;», che rhash -c legge)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>Salva come righe &amp;GNU</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> Ricerca dei file</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> Lettura di %1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>Rilasciare qui file, cartelle o un file dei codici di controllo</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>Salva i codici di controllo dei file in un file dei codici di controllo che altri possono verificare</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>Una verifica usa il codice di controllo indicato da ogni riga del file dei codici di controllo</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>Scegliere almeno un codice di controllo da calcolare</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> Esame di %1 file</numerusform>
            <numerusform> Esame di %1 file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Verifica del file %1 di %2</numerusform>
            <numerusform> Verifica del file %1 di %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Calcolo del file %1 di %2</numerusform>
            <numerusform> Calcolo del file %1 di %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>, %1 di %2 MB, %3 MB/s, %4 rimanenti</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>&amp;Copia risultati</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>Copia &amp;righe dei codici di controllo</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>Salva file dei codici di controllo</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> Salvato il codice %1 di 1 file in %2</numerusform>
            <numerusform> Salvato il codice %1 di 1 file in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> Salvati i codici %1 di %2 file in %3</numerusform>
            <numerusform> Salvati i codici %1 di %2 file in %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>Non verificato</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>Questa voce si trova fuori dalla cartella del file dei codici di controllo</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>Il codice %1 del file è %2; il file dei codici di controllo indica %3</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>Il codice %1 del file è %2, come indica il file dei codici di controllo</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>Corretto</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>ERRATO</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>Mancante</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>Illeggibile</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>Saltato</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>il file è in sola lettura</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>Il file delle impostazioni «%1» è in sola lettura. Le impostazioni che contiene vengono usate, ma le loro modifiche non verranno salvate</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>\u deve essere seguito da quattro cifre esadecimali</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>sequenza di escape sconosciuta \%1 in un testo</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>un testo non è chiuso con &quot;</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>testo inatteso dopo il valore</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>str(2): deve essere seguito da un testo tra virgolette</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>dword: deve essere seguito da una a otto cifre esadecimali</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>il valore deve essere un testo tra virgolette, dword:, str(2): o un altro tipo:</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>la riga contiene un carattere di controllo (codice %1)</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>una riga di chiave deve terminare con ]</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>il nome della chiave ha una parte vuota</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>c&apos;è un valore prima della prima riga [chiave]</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>una riga deve essere una [chiave], o il nome di un valore tra virgolette (o @) seguito da =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>il nome del valore deve essere seguito da =</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@ (il valore senza nome)</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>il valore %1 compare due volte in [%2]</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>il file è più grande di %1 MiB</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>il file termina a metà di questa riga (troncato, o salvato senza un a capo finale)</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>questa versione del formato delle impostazioni non è conosciuta</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>la prima riga deve essere «%1»</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>la riga non è testo UTF-8 valido</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>impossibile creare la sua cartella «%1»: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>impossibile usare la sua cartella «%1»: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>è un collegamento a «%1»: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>nessun nome libero con cui conservarlo</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile impostare i dati per «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>Impossibile impostare i dati per «%1». Le impostazioni non sono state salvate in «%2»: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>Impossibile leggere il file delle impostazioni «%1»: %2. Le impostazioni non possono essere salvate finché non sarà possibile leggerlo</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>Il file delle impostazioni «%1» è danneggiato alla riga %2: %3. Viene lasciato com&apos;è; il prossimo salvataggio lo conserverà come «%4» e ne scriverà uno nuovo</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>impossibile leggere la riga %1 (%2)</numerusform>
            <numerusform>impossibile leggere la riga %1 (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>impossibile leggere %1 righe, la prima delle quali è la riga %2 (%3)</numerusform>
            <numerusform>impossibile leggere %1 righe, la prima delle quali è la riga %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>Il file delle impostazioni «%1» è danneggiato: %2. Vengono usati gli altri valori; il file viene lasciato com&apos;è, e il prossimo salvataggio lo conserverà come «%3» e ne scriverà uno nuovo con i valori che è stato possibile leggere</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>il suo file di blocco «%1» è rimasto bloccato da un altro programma per %2 secondi</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>impossibile bloccare il suo file di blocco «%1»: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>impossibile mettere da parte il file danneggiato: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>Il file delle impostazioni «%1» era danneggiato: %2. È stato conservato come «%3» e ne è stato scritto uno nuovo con i valori che è stato possibile leggere</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>Il file delle impostazioni «%1» era danneggiato alla riga %2 (%3). È stato conservato come «%4» e ne è stato scritto uno nuovo</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>Non è stato possibile leggere per intero il file delle impostazioni «%1». È stato conservato come «%2» e ne è stato scritto uno nuovo</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile ottenere i dati per «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (build %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Freeware di Quenlar
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1. Non è stato possibile leggere per intero il file delle impostazioni «%2». Viene lasciato com&apos;è; il prossimo salvataggio lo conserverà come «%3» e ne scriverà uno nuovo</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (build %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>Interrompere davvero?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>Corrisponde</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Non corrisponde</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>Copia come riga di codice di controllo</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>Avv&amp;ia</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>Non è un codice di controllo</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>Elencato per un altro file: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>Nessuna riga per %1</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>Nessuna riga per %1 (in %2)</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 non è disponibile</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>%1 non è disponibile (da %2)</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>Codici di controllo in conflitto</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>Codici di controllo in conflitto (da %1)</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 non sono stati calcolati</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>%1 non sono stati calcolati (da %2)</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>%1 non è stato calcolato</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>%1 non è stato calcolato (da %2)</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>Non corrisponde a %1</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>Non corrisponde a %1 (da %2)</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>Corrisponde a %1</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>Corrisponde a %1 (da %2)</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>Non affidabile: firma non valida (da %1)</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>impossibile leggere il file</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>%1 non è stato letto</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify richiede un file: lo standard input non può essere riletto per i suoi file dei codici di controllo e delle firme</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect non fornisce alcun codice di controllo</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>nessun file dei codici di controllo accanto a %1 lo elenca; indicare il codice di controllo atteso con --expect</translation>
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
        <translation>Usare &apos;dulosum --help&apos; per ulteriori informazioni.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>«%1» non è UTF-8 valido: indicarlo con un nome che lo sia</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>l&apos;opzione &apos;%1&apos; è ambigua</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opzione non riconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opzione non valida -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>codice di controllo sconosciuto &apos;%1&apos;: scegliere tra %2</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>--verify e --check non possono essere combinati</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>l&apos;opzione --tag non ha senso quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>le opzioni --binary e --text non hanno senso quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>l&apos;opzione --zero non è supportata quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>l&apos;opzione --recursive non ha senso quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag non supporta la modalità --text</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>l&apos;opzione --ignore-missing ha senso solo quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>l&apos;opzione --status ha senso solo quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>l&apos;opzione --warn ha senso solo quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>l&apos;opzione --quiet ha senso solo quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>l&apos;opzione --strict ha senso solo quando si verificano i codici di controllo</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>l&apos;opzione --expect ha senso solo con --verify</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify verifica un solo file</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>l&apos;opzione &apos;--%1&apos; richiede un argomento</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>l&apos;opzione &apos;--%1&apos; non accetta argomenti</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>l&apos;opzione richiede un argomento -- &apos;%1&apos;</translation>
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
        <translation>Uso: dulosum [OPZIONE]... [FILE]...
  o:  dulosum -c [OPZIONE]... [FILE DEI CODICI]...
  o:  dulosum --verify FILE [--expect CODICE]
Stampa o verifica codici di controllo, e le firme dei file dei codici di
controllo.
Senza FILE, o quando FILE è -, legge lo standard input.

  -a, --algorithm=NOME  il codice di controllo da stampare (SHA-256 se non
                        indicato); ripeterlo per altri, una riga per codice
                        e file
  -b, --binary          marca le righe per la modalità binaria (&apos;*&apos;)
  -c, --check           verifica i file elencati nei file dei codici (cercati
                        dalla cartella corrente), e le firme dei file dei
                        codici
      --tag             stampa righe in stile BSD
  -t, --text            legge in modalità testo (predefinita)
  -z, --zero            termina ogni riga con NUL, non con un a capo, e lascia
                        i nomi senza escape
  -r, --recursive       legge le cartelle e il loro contenuto (i collegamenti
                        non vengono seguiti)
      --verify=FILE     giudica un download in base ai file dei codici e alle
                        firme che gli stanno accanto
      --expect=TESTO    con --verify: il codice con cui confrontare invece

Le cinque opzioni seguenti sono utili solo quando si verificano i codici:
      --ignore-missing  non fallisce né riporta lo stato per i file mancanti
      --quiet           non stampa OK per ogni file verificato con successo
      --status          non stampa nulla, il codice di uscita indica l&apos;esito
      --strict          esce con un codice diverso da zero per le righe di
                        codice formattate in modo errato
  -w, --warn            avvisa delle righe di codice formattate in modo errato

      --help            mostra questo aiuto ed esce
      --version         mostra le informazioni sulla versione ed esce

Codici di controllo: %1.
Stato di uscita: 0 se ogni file è stato letto (e verificato come corretto), 1
altrimenti; 130 se interrotto. --verify: 0 se corrisponde, 1 se non
corrisponde, c&apos;è un conflitto o una firma non valida, 2 se non c&apos;era nulla con
cui confrontare o il file non poteva essere letto.
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>non è un file dei codici di controllo</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1: %2: riga di codice di controllo %3 formattata in modo errato</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: nessuna riga di codice di controllo formattata correttamente</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>ATTENZIONE: 1 riga è formattata in modo errato</numerusform>
            <numerusform>ATTENZIONE: 1 riga è formattata in modo errato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>ATTENZIONE: %1 righe sono formattate in modo errato</numerusform>
            <numerusform>ATTENZIONE: %1 righe sono formattate in modo errato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>ATTENZIONE: 1 file elencato non può essere letto</numerusform>
            <numerusform>ATTENZIONE: 1 file elencato non può essere letto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>ATTENZIONE: %1 file elencati non possono essere letti</numerusform>
            <numerusform>ATTENZIONE: %1 file elencati non possono essere letti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>ATTENZIONE: 1 codice di controllo calcolato NON corrisponde</numerusform>
            <numerusform>ATTENZIONE: 1 codice di controllo calcolato NON corrisponde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>ATTENZIONE: %1 codici di controllo calcolati NON corrispondono</numerusform>
            <numerusform>ATTENZIONE: %1 codici di controllo calcolati NON corrispondono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>ATTENZIONE: 1 file elencato non è stato verificato</numerusform>
            <numerusform>ATTENZIONE: 1 file elencato non è stato verificato</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>ATTENZIONE: %1 file elencati non sono stati verificati</numerusform>
            <numerusform>ATTENZIONE: %1 file elencati non sono stati verificati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1: nessun file è stato verificato</translation>
    </message>
</context>
</TS>
