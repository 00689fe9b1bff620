<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>Odczyt pliku sum kontrolnych „%1” został przerwany</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>Plik sum kontrolnych „%1” wymienia %2 plików, więcej niż %3, które mieści lista: sprawdź go w częściach</numerusform>
            <numerusform>Plik sum kontrolnych „%1” wymienia %2 plików, więcej niż %3, które mieści lista: sprawdź go w częściach</numerusform>
            <numerusform>Plik sum kontrolnych „%1” wymienia %2 plików, więcej niż %3, które mieści lista: sprawdź go w częściach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>Plik SFV nie może wymieniać tych nazw (%n): zostałyby odczytane jako komentarz (na początku „;” lub „#”), obcięte (odstęp na początku lub końcu), podzielone (znak końca wiersza) lub oznaczone (na początku „*”, znak „\”):
%1</numerusform>
            <numerusform>Plik SFV nie może wymieniać tych nazw (%n): zostałyby odczytane jako komentarz (na początku „;” lub „#”), obcięte (odstęp na początku lub końcu), podzielone (znak końca wiersza) lub oznaczone (na początku „*”, znak „\”):
%1</numerusform>
            <numerusform>Plik SFV nie może wymieniać tych nazw (%n): zostałyby odczytane jako komentarz (na początku „;” lub „#”), obcięte (odstęp na początku lub końcu), podzielone (znak końca wiersza) lub oznaczone (na początku „*”, znak „\”):
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>Wiersze pliku sum kontrolnych z tymi nazwami (%n) zostałyby odczytane inaczej:
%1</numerusform>
            <numerusform>Wiersze pliku sum kontrolnych z tymi nazwami (%n) zostałyby odczytane inaczej:
%1</numerusform>
            <numerusform>Wiersze pliku sum kontrolnych z tymi nazwami (%n) zostałyby odczytane inaczej:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>Nie można odczytać pliku sum kontrolnych „%1”: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>Plik sum kontrolnych „%1” nie wymienia żadnych plików: nie zawiera ani jednego wiersza z sumą kontrolną i nazwą pliku</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku sum kontrolnych „%1”. %2</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>wiersz %1 nie jest tekstem UTF-16</numerusform>
            <numerusform>wiersze %1 nie są tekstem UTF-16</numerusform>
            <numerusform>wiersze %1 nie są tekstem UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>wiersz %1 nie jest tekstem UTF-16</numerusform>
            <numerusform>wiersze %1 nie są tekstem UTF-16</numerusform>
            <numerusform>wiersze %1 nie są tekstem UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>wiersz %1 nie jest tekstem UTF-8</numerusform>
            <numerusform>wiersze %1 nie są tekstem UTF-8</numerusform>
            <numerusform>wiersze %1 nie są tekstem UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>wiersz %1 nie jest tekstem UTF-8</numerusform>
            <numerusform>wiersze %1 nie są tekstem UTF-8</numerusform>
            <numerusform>wiersze %1 nie są tekstem UTF-8</numerusform>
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
        <translation>Nazwa pliku „%1” w wierszu poleceń nie jest prawidłowym tekstem UTF-8. Zmień nazwę pliku, aby otworzyć go w programie Ombrisk</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check wymaga pliku sum kontrolnych do sprawdzenia: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check przyjmuje jeden plik sum kontrolnych; „%1” to o jedną nazwę za dużo</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo: nieznana opcja &apos;%1&apos;
Polecenie &apos;dulo --help&apos; wyświetli więcej informacji.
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
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>Dostępne także po włączeniu w oknach: %1.</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>Użycie: dulo [OPCJA]... [PLIK]...
  lub:  dulo --check PLIK-SUM
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>Oblicza sumy kontrolne %1 PLIKU w oknie i porównuje je z sumą kontrolną podaną przez wydawcę. Dla kilku plików lub katalogu okno listy oblicza sumy kontrolne każdego pliku (katalogi są przeglądane, dowiązania symboliczne nie są śledzone); z opcją --check sprawdza każdy plik wymieniony w pliku sum kontrolnych, tak jak sha256sum -c.</translation>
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
  -c, --check PLIK-SUM
                 sprawdza pliki wymienione w PLIKU-SUM (wiersze GNU, BSD lub
                 SFV, podpisane lub nie), odczytywane z jego katalogu
  --start        od razu rozpoczyna obliczanie PLIKU, tak jak polecenie
                 „Oblicz sumy kontrolne” menedżerów plików
  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla wersję i kończy działanie
  --             koniec opcji: argumenty po nim są plikami, nawet jeśli
                 zaczynają się od „-”

Jeden PLIK, który nie jest katalogiem, trafia do pola nazwy pliku okna sum
kontrolnych, a przycisk Rozpocznij (lub Enter) go odczytuje. Dwa lub więcej
albo katalog otwierają okno listy, które zaczyna od razu, tak jak sprawdzanie.
Oprócz powyższych opcji przed „--” przyjmowane są opcje samego Qt (takie jak
-platform NAZWA lub -style NAZWA); każdy inny argument zaczynający się od „-”
jest błędem.

Położenie okien, wybrane sumy kontrolne i historia nazw plików są przechowywane
w ${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (kompilacja %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo: nie można pisać na standardowe wyjście: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>&amp;Nazwa pliku</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>Wybór sum kontrolnych wyświetlanych i obliczanych w oknie</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>&amp;Więcej sum</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>&amp;Oczekiwana</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>Wklej opublikowaną sumę kontrolną lub jej wiersz</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>Obl&amp;icz</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>katalog, którego nie można odczytać: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>dowiązanie symboliczne, nie jest śledzone</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>potok nazwany (FIFO), nie plik do odczytu</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>gniazdo, nie plik do odczytu</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>urządzenie znakowe, nie plik do odczytu</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>urządzenie blokowe, nie plik do odczytu</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>katalog jest już odczytywany, nie jest odczytywany ponownie</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>jego nazwa nie jest prawidłowym tekstem UTF-8</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>większy niż %1 MiB</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>zmienił się podczas odczytu</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>nie jest plikiem tekstowym</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>większy niż %1 bajtów</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>nie jest plikiem tekstowym</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>Zapisz plik sum &amp;kontrolnych…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>Niesprawdzony: podpis pliku sum kontrolnych jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>Sprzeczne sumy kontrolne: inny wiersz podaje dla tego pliku inną sumę %1</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>Niesprawdzony: suma %1 nie jest dostępna</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>Nie można odczytać %1 wiersza: wiersz %2</numerusform>
            <numerusform>Nie można odczytać %1 wierszy: wiersze %2</numerusform>
            <numerusform>Nie można odczytać %1 wierszy: wiersze %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>Nie można odczytać %1 wiersza: wiersz %2</numerusform>
            <numerusform>Nie można odczytać %1 wierszy: wiersze %2</numerusform>
            <numerusform>Nie można odczytać %1 wierszy: wiersze %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>Podane pliki i katalogi zawierają %1 plików, więcej niż %2, które mieści lista: oblicz je w częściach</numerusform>
            <numerusform>Podane pliki i katalogi zawierają %1 plików, więcej niż %2, które mieści lista: oblicz je w częściach</numerusform>
            <numerusform>Podane pliki i katalogi zawierają %1 plików, więcej niż %2, które mieści lista: oblicz je w częściach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>%1 niesprawdzony</numerusform>
            <numerusform>%1 niesprawdzone</numerusform>
            <numerusform>%1 niesprawdzonych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>Nie można odczytać %1 wiersza</numerusform>
            <numerusform>Nie można odczytać %1 wierszy</numerusform>
            <numerusform>Nie można odczytać %1 wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>Nie można odczytać %1 wiersza</numerusform>
            <numerusform>Nie można odczytać %1 wierszy</numerusform>
            <numerusform>Nie można odczytać %1 wierszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 wpis leży poza katalogiem pliku sum kontrolnych</numerusform>
            <numerusform>%1 wpisy leżą poza katalogiem pliku sum kontrolnych</numerusform>
            <numerusform>%1 wpisów leży poza katalogiem pliku sum kontrolnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 wpis leży poza katalogiem pliku sum kontrolnych</numerusform>
            <numerusform>%1 wpisy leżą poza katalogiem pliku sum kontrolnych</numerusform>
            <numerusform>%1 wpisów leży poza katalogiem pliku sum kontrolnych</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Nieczytelny: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Pominięty: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 bajt</numerusform>
            <numerusform>%1 bajty</numerusform>
            <numerusform>%1 bajtów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <extracomment>the list window&apos;s status line: files that matched</extracomment>
        <translation>
            <numerusform>%1 OK</numerusform>
            <numerusform>%1 OK</numerusform>
            <numerusform>%1 OK</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <translation>
            <numerusform>%1 BŁĄD</numerusform>
            <numerusform>%1 BŁĘDY</numerusform>
            <numerusform>%1 BŁĘDÓW</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for %2, %3/s</source>
        <extracomment>%1 the bytes read, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>%1 w %2, %3/s</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the bytes read, %2 the time taken</extracomment>
        <translation>%1 w %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <translation>
            <numerusform>%1 brakujący</numerusform>
            <numerusform>%1 brakujące</numerusform>
            <numerusform>%1 brakujących</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>%1 nieczytelny</numerusform>
            <numerusform>%1 nieczytelne</numerusform>
            <numerusform>%1 nieczytelnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>%1 pominięty</numerusform>
            <numerusform>%1 pominięte</numerusform>
            <numerusform>%1 pominiętych</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>podpis pliku sum kontrolnych jest nieprawidłowy</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 plik: %2</numerusform>
            <numerusform> %1 pliki: %2</numerusform>
            <numerusform> %1 plików: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 plik: %2</numerusform>
            <numerusform> %1 pliki: %2</numerusform>
            <numerusform> %1 plików: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 plik, %2</numerusform>
            <numerusform> %1 pliki, %2</numerusform>
            <numerusform> %1 plików, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 plik, %2</numerusform>
            <numerusform> %1 pliki, %2</numerusform>
            <numerusform> %1 plików, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunErrors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>To nie jest zwykły plik ani urządzenie blokowe</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>Nie można odczytać pliku „%1”. Zmienił się podczas odczytu: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>urósł z %1 do %2 bajtów</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>zmalał z %1 do %2 bajtów</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>zapisano do niego (rozmiar jest ten sam, czas modyfikacji nie)</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>Nie można obliczyć sumy %1 pliku „%2”. %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>OpenSSL jej nie udostępnia: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>OpenSSL ich nie udostępnia: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>Nie można odczytać pliku „%1”. Skończył się po %2 z %3 bajtów; zmienił się podczas odczytu</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> Sprawdzanie podpisu</translation>
    </message>
    <message numerus="yes">
        <source>1 second</source>
        <translation>
            <numerusform>1 sekundy</numerusform>
            <numerusform>1 sekundy</numerusform>
            <numerusform>1 sekundy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 sekundy</numerusform>
            <numerusform>%1 sekund</numerusform>
            <numerusform>%1 sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>gpg nie odpowiedział w ciągu %1</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 nie zawiera podpisu OpenPGP</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>GnuPG (gpg) nie jest zainstalowany</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 jest podpisany przez %2</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 jest podpisany przez %2, kluczem, którego nie poświadczono</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 jest podpisany nieznanym kluczem, identyfikator klucza %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 jest podpisany nieznanym kluczem, odcisk %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 ma nieprawidłowy podpis</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 jest podpisany przez %2, którego klucz został unieważniony</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 jest podpisany przez %2, którego klucz wygasł</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 jest podpisany przez %2, ale podpis wygasł</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 nie jest podpisany</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>Nie można sprawdzić podpisu %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>%n prawidłowy, złożony kluczem, który poświadczono</numerusform>
            <numerusform>%n prawidłowe, złożone kluczami, które poświadczono</numerusform>
            <numerusform>%n prawidłowych, złożonych kluczami, które poświadczono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>%n prawidłowy, złożony kluczem, który poświadczono</numerusform>
            <numerusform>%n prawidłowe, złożone kluczami, które poświadczono</numerusform>
            <numerusform>%n prawidłowych, złożonych kluczami, które poświadczono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>%n prawidłowy, złożony kluczem, którego nie poświadczono</numerusform>
            <numerusform>%n prawidłowe, złożone kluczami, których nie poświadczono</numerusform>
            <numerusform>%n prawidłowych, złożonych kluczami, których nie poświadczono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>%n prawidłowy, złożony kluczem, którego nie poświadczono</numerusform>
            <numerusform>%n prawidłowe, złożone kluczami, których nie poświadczono</numerusform>
            <numerusform>%n prawidłowych, złożonych kluczami, których nie poświadczono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>%n złożony nieznanym kluczem:</numerusform>
            <numerusform>%n złożone nieznanymi kluczami:</numerusform>
            <numerusform>%n złożonych nieznanymi kluczami:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>%n złożony nieznanym kluczem:</numerusform>
            <numerusform>%n złożone nieznanymi kluczami:</numerusform>
            <numerusform>%n złożonych nieznanymi kluczami:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    identyfikator klucza %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>%n złożony kluczem, który wygasł</numerusform>
            <numerusform>%n złożone kluczami, które wygasły</numerusform>
            <numerusform>%n złożonych kluczami, które wygasły</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>%n złożony kluczem, który wygasł</numerusform>
            <numerusform>%n złożone kluczami, które wygasły</numerusform>
            <numerusform>%n złożonych kluczami, które wygasły</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>%n wygasły</numerusform>
            <numerusform>%n wygasłe</numerusform>
            <numerusform>%n wygasłych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>%n wygasły</numerusform>
            <numerusform>%n wygasłe</numerusform>
            <numerusform>%n wygasłych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>%n, którego nie można było sprawdzić</numerusform>
            <numerusform>%n, których nie można było sprawdzić</numerusform>
            <numerusform>%n, których nie można było sprawdzić</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>%n złożony unieważnionym kluczem</numerusform>
            <numerusform>%n złożone unieważnionymi kluczami</numerusform>
            <numerusform>%n złożonych unieważnionymi kluczami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>%n złożony unieważnionym kluczem</numerusform>
            <numerusform>%n złożone unieważnionymi kluczami</numerusform>
            <numerusform>%n złożonych unieważnionymi kluczami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>%n nieprawidłowy</numerusform>
            <numerusform>%n nieprawidłowe</numerusform>
            <numerusform>%n nieprawidłowych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1 oraz %n inny podpis</numerusform>
            <numerusform>%1 oraz %n inne podpisy</numerusform>
            <numerusform>%1 oraz %n innych podpisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1 oraz %n inny podpis</numerusform>
            <numerusform>%1 oraz %n inne podpisy</numerusform>
            <numerusform>%1 oraz %n innych podpisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1, oraz %n inny podpis</numerusform>
            <numerusform>%1, oraz %n inne podpisy</numerusform>
            <numerusform>%1, oraz %n innych podpisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1, oraz %n inny podpis</numerusform>
            <numerusform>%1, oraz %n inne podpisy</numerusform>
            <numerusform>%1, oraz %n innych podpisów</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Identyfikator klucza: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Odcisk: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>Podpisano %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>Odczytano z %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>Aby go sprawdzić, zaimportuj jednorazowo klucz wydawcy (gpg --import lub pakiet z kluczami dystrybucji) i porównaj jego odcisk z podanym na stronie wydawcy.</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>%n inny podpis:</numerusform>
            <numerusform>%n inne podpisy:</numerusform>
            <numerusform>%n innych podpisów:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>%n inny podpis:</numerusform>
            <numerusform>%n inne podpisy:</numerusform>
            <numerusform>%n innych podpisów:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Prawidłowy podpis</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Ostrzeżenie o podpisie</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Nieprawidłowy podpis</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>Oblicza sumy kontrolne plików i sprawdza je z sumami kontrolnymi i podpisami podanymi przez ich wydawców.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Używa: %1.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>Otwiera stronę internetową producenta</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> Oczekiwanie na zakończenie wcześniejszego odczytu %1</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> Przetworzono %1 bajt w %2</numerusform>
            <numerusform> Przetworzono %1 bajty w %2</numerusform>
            <numerusform> Przetworzono %1 bajtów w %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> Przetworzono %1 bajt w %2, średnia prędkość %3 bajtów/s</numerusform>
            <numerusform> Przetworzono %1 bajty w %2, średnia prędkość %3 bajtów/s</numerusform>
            <numerusform> Przetworzono %1 bajtów w %2, średnia prędkość %3 bajtów/s</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> Obliczanie: %1 z %2 MB</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> Obliczanie: %1 z %2 MB, %3 MB/s</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> Obliczanie: %1 z %2 MB, %3 MB/s, pozostało %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> Obliczanie</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> Przetwarzanie przerwane przez użytkownika.</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>Więcej sum kontrolnych</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>Włącza sumę kontrolną i oblicza ponownie</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>Suma kontrolna %1</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>Pliki sum kontrolnych (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Oczekiwana suma kontrolna</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Wybór pliku</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>Wybór pliku sum kontrolnych</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>Wybór pliku sum kontrolnych, który wymienia ten plik</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>Sprawdź plik z &amp;listy</numerusform>
            <numerusform>Sprawdź plik z &amp;listy</numerusform>
            <numerusform>Sprawdź plik z &amp;listy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>Sprawdź %1 plik z &amp;listy</numerusform>
            <numerusform>Sprawdź %1 pliki z &amp;listy</numerusform>
            <numerusform>Sprawdź %1 plików z &amp;listy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Plik %1</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>Otwórz pliki</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>, %1 z %2 MB, %3 MB/s</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>Nie można odczytać tych plików i katalogów (%n); plik sum kontrolnych nie będzie ich zawierał:
%1

Zapisać go bez nich?</numerusform>
            <numerusform>Nie można odczytać tych plików i katalogów (%n); plik sum kontrolnych nie będzie ich zawierał:
%1

Zapisać go bez nich?</numerusform>
            <numerusform>Nie można odczytać tych plików i katalogów (%n); plik sum kontrolnych nie będzie ich zawierał:
%1

Zapisać go bez nich?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>Plik SFV nie może wymieniać tych nazw (%n): zostałyby odczytane jako komentarz (na początku „;” lub „#”), obcięte (odstęp na początku lub końcu), podzielone (znak końca wiersza) lub oznaczone (na początku „*”, znak „\”).
%1

Zapisać sumy kontrolne CRC32 jako wiersze GNU („&lt;checksum&gt;  &lt;name&gt;”, które odczytuje rhash -c)?</numerusform>
            <numerusform>Plik SFV nie może wymieniać tych nazw (%n): zostałyby odczytane jako komentarz (na początku „;” lub „#”), obcięte (odstęp na początku lub końcu), podzielone (znak końca wiersza) lub oznaczone (na początku „*”, znak „\”).
%1

Zapisać sumy kontrolne CRC32 jako wiersze GNU („&lt;checksum&gt;  &lt;name&gt;”, które odczytuje rhash -c)?</numerusform>
            <numerusform>Plik SFV nie może wymieniać tych nazw (%n): zostałyby odczytane jako komentarz (na początku „;” lub „#”), obcięte (odstęp na początku lub końcu), podzielone (znak końca wiersza) lub oznaczone (na początku „*”, znak „\”).
%1

Zapisać sumy kontrolne CRC32 jako wiersze GNU („&lt;checksum&gt;  &lt;name&gt;”, które odczytuje rhash -c)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>Zapisz jako wiersze &amp;GNU</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> Wyszukiwanie plików</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> Odczytywanie %1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>Upuść tutaj pliki, katalogi lub plik sum kontrolnych</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Podpis</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>Zapisuje sumy kontrolne plików jako plik sum kontrolnych, który inni mogą sprawdzić</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>Sprawdzanie używa sumy kontrolnej podanej w każdym wierszu pliku sum kontrolnych</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>Wybierz co najmniej jedną sumę kontrolną do obliczenia</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> Wyszukiwanie plików: %1</numerusform>
            <numerusform> Wyszukiwanie plików: %1</numerusform>
            <numerusform> Wyszukiwanie plików: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Sprawdzanie pliku %1 z %2</numerusform>
            <numerusform> Sprawdzanie pliku %1 z %2</numerusform>
            <numerusform> Sprawdzanie pliku %1 z %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Obliczanie pliku %1 z %2</numerusform>
            <numerusform> Obliczanie pliku %1 z %2</numerusform>
            <numerusform> Obliczanie pliku %1 z %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>, %1 z %2 MB, %3 MB/s, pozostało %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>Skopiuj &amp;wyniki</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>Skopiuj wiersze &amp;sum kontrolnych</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>Zapis pliku sum kontrolnych</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> Zapisano sumę %1 1 pliku w %2</numerusform>
            <numerusform> Zapisano sumę %1 1 pliku w %2</numerusform>
            <numerusform> Zapisano sumę %1 1 pliku w %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> Zapisano sumy %1 %2 pliku w %3</numerusform>
            <numerusform> Zapisano sumy %1 %2 plików w %3</numerusform>
            <numerusform> Zapisano sumy %1 %2 plików w %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>Niesprawdzony</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>Ten wpis leży poza katalogiem pliku sum kontrolnych</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>Suma %1 pliku to %2; plik sum kontrolnych podaje %3</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>Suma %1 pliku to %2, tak jak podaje plik sum kontrolnych</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>BŁĄD</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>Nieczytelny</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>Pominięty</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>Plik ustawień „%1” jest tylko do odczytu. Zawarte w nim ustawienia są używane, ale ich zmiany nie zostaną zapisane</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>po \u muszą następować cztery cyfry szesnastkowe</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>nieznana sekwencja \%1 w tekście</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>tekst nie jest zamknięty znakiem &quot;</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>nieoczekiwany tekst po wartości</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>po str(2): musi następować tekst w cudzysłowie</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>po dword: musi następować od jednej do ośmiu cyfr szesnastkowych</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>wartość musi być tekstem w cudzysłowie, dword:, str(2): lub innym typem:</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>w wierszu występuje znak sterujący (kod %1)</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>wiersz klucza musi kończyć się znakiem ]</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>nazwa klucza ma pustą część</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>wartość występuje przed pierwszym wierszem [klucz]</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>wiersz musi być [kluczem] lub nazwą wartości w cudzysłowie (albo @), po której następuje =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>po nazwie wartości musi następować =</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@ (wartość bez nazwy)</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>wartość %1 występuje dwa razy w [%2]</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>plik jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>plik kończy się w środku tego wiersza (jest obcięty lub zapisany bez końcowego znaku końca wiersza)</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>ta wersja formatu ustawień jest nieznana</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>pierwszy wiersz musi brzmieć „%1”</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>wiersz nie jest prawidłowym tekstem UTF-8</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>nie można utworzyć jego katalogu „%1”: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>nie można użyć jego katalogu „%1”: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>jest dowiązaniem do „%1”: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>brak wolnej nazwy, pod którą można go zachować</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie można ustawić danych dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>Nie można ustawić danych dla &apos;%1&apos;. Ustawienia nie zostały zapisane w „%2”: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>Nie można odczytać pliku ustawień „%1”: %2. Ustawień nie można zapisać, dopóki nie da się go odczytać</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>Plik ustawień „%1” jest uszkodzony w wierszu %2: %3. Pozostaje bez zmian; przy następnym zapisie zostanie zachowany jako „%4” i zapisany zostanie nowy</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>nie można odczytać wiersza %1 (%2)</numerusform>
            <numerusform>nie można odczytać wiersza %1 (%2)</numerusform>
            <numerusform>nie można odczytać wiersza %1 (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>nie można odczytać %1 wiersza, pierwszy z nich to wiersz %2 (%3)</numerusform>
            <numerusform>nie można odczytać %1 wierszy, pierwszy z nich to wiersz %2 (%3)</numerusform>
            <numerusform>nie można odczytać %1 wierszy, pierwszy z nich to wiersz %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>Plik ustawień „%1” jest uszkodzony: %2. Pozostałe wartości są używane; plik pozostaje bez zmian, a przy następnym zapisie zostanie zachowany jako „%3” i zapisany zostanie nowy z wartościami, które udało się odczytać</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>jego plik blokady „%1” był zablokowany przez inny program przez %2 s</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>nie można zablokować jego pliku blokady „%1”: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>nie można było odłożyć uszkodzonego pliku: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>Plik ustawień „%1” był uszkodzony: %2. Zachowano go jako „%3” i zapisano nowy z wartościami, które udało się odczytać</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>Plik ustawień „%1” był uszkodzony w wierszu %2 (%3). Zachowano go jako „%4” i zapisano nowy</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>Nie można było odczytać całego pliku ustawień „%1”. Zachowano go jako „%2” i zapisano nowy</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie można pobrać danych dla &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (kompilacja %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Freeware od Quenlar
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>Stan</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1. Nie można było odczytać całego pliku ustawień „%2”. Pozostaje bez zmian; przy następnym zapisie zostanie zachowany jako „%3” i zapisany zostanie nowy</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (kompilacja %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>Na pewno przerwać?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>Zgodne</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Niezgodne</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>Skopiuj jako wiersz sumy kontrolnej</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>&amp;Rozpocznij</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>To nie jest suma kontrolna</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>Podana dla innego pliku: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>Brak wiersza dla %1</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>Brak wiersza dla %1 (w %2)</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>Suma %1 nie jest dostępna</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>Suma %1 nie jest dostępna (według %2)</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>Sprzeczne sumy kontrolne</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>Sprzeczne sumy kontrolne (według %1)</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>Nie obliczono sum %1</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>Nie obliczono sum %1 (według %2)</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>Nie obliczono sumy %1</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>Nie obliczono sumy %1 (według %2)</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>Niezgodna z %1</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>Niezgodna z %1 (według %2)</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>Zgodna z %1</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>Zgodna z %1 (według %2)</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>Niewiarygodne: nieprawidłowy podpis (według %1)</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>nie odczytano %1</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify wymaga pliku: standardowego wejścia nie można odczytać ponownie w celu sprawdzenia jego sum kontrolnych i podpisów</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect nie podaje sumy kontrolnej</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>żaden plik sum kontrolnych obok %1 go nie wymienia; podaj oczekiwaną sumę kontrolną za pomocą --expect</translation>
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
        <translation>Polecenie &apos;dulosum --help&apos; wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>„%1” nie jest prawidłowym tekstem UTF-8: podaj nazwę, która nim jest</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>opcja &apos;%1&apos; jest niejednoznaczna</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>nierozpoznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>nieprawidłowa opcja -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>nieznana suma kontrolna &apos;%1&apos;: do wyboru są %2</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>nie można łączyć --verify i --check</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>opcja --tag nie ma sensu przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>opcje --binary i --text nie mają sensu przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>opcja --zero nie jest obsługiwana przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>opcja --recursive nie ma sensu przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag nie obsługuje trybu --text</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>opcja --ignore-missing ma sens tylko przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>opcja --status ma sens tylko przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>opcja --warn ma sens tylko przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>opcja --quiet ma sens tylko przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>opcja --strict ma sens tylko przy sprawdzaniu sum kontrolnych</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>opcja --expect ma sens tylko z --verify</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify sprawdza jeden plik</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>opcja &apos;--%1&apos; wymaga argumentu</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>opcja &apos;--%1&apos; nie przyjmuje argumentu</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>opcja wymaga argumentu -- &apos;%1&apos;</translation>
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
        <translation>Użycie: dulosum [OPCJA]... [PLIK]...
  lub:  dulosum -c [OPCJA]... [PLIK SUM]...
  lub:  dulosum --verify PLIK [--expect SUMA]
Wyświetla lub sprawdza sumy kontrolne oraz podpisy plików sum kontrolnych.
Bez PLIKU lub gdy PLIK to -, czyta standardowe wejście.

  -a, --algorithm=NAZWA suma kontrolna do wyświetlenia (domyślnie SHA-256);
                        podana ponownie dodaje kolejne, po jednym wierszu na
                        sumę i plik
  -b, --binary          oznacza wiersze dla trybu binarnego (&apos;*&apos;)
  -c, --check           sprawdza pliki wymienione w plikach sum kontrolnych
                        (szukane od bieżącego katalogu) oraz podpisy plików
                        sum kontrolnych
      --tag             wyświetla wiersze w stylu BSD
  -t, --text            czyta w trybie tekstowym (domyślnie)
  -z, --zero            kończy każdy wiersz znakiem NUL, nie znakiem nowego
                        wiersza, i nie stosuje sekwencji ucieczki w nazwach
  -r, --recursive       czyta katalogi i ich zawartość (dowiązania nie są
                        śledzone)
      --verify=PLIK     ocenia jeden pobrany plik na podstawie plików sum
                        kontrolnych i podpisów obok niego
      --expect=TEKST    z --verify: suma kontrolna do porównania zamiast nich

Poniższe pięć opcji jest przydatnych tylko przy sprawdzaniu sum kontrolnych:
      --ignore-missing  nie zgłasza błędu ani stanu dla brakujących plików
      --quiet           nie wyświetla OK dla każdego pomyślnie sprawdzonego
                        pliku
      --status          nic nie wyświetla, kod wyjścia wskazuje powodzenie
      --strict          kończy z kodem niezerowym przy źle sformatowanych
                        wierszach
  -w, --warn            ostrzega o źle sformatowanych wierszach sum kontrolnych

      --help            wyświetla tę pomoc i kończy działanie
      --version         wyświetla informacje o wersji i kończy działanie

Sumy kontrolne: %1.
Kod wyjścia: 0, gdy każdy plik został odczytany (i sprawdzony jako OK),
w przeciwnym razie 1; 130 po przerwaniu. --verify: 0 przy zgodności,
1 przy niezgodności, sprzeczności lub nieprawidłowym podpisie, 2, gdy nie było
z czym porównać lub nie można było odczytać pliku.
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>to nie jest plik sum kontrolnych</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1: %2: nieprawidłowo sformatowany wiersz sumy kontrolnej %3</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: nie znaleziono prawidłowo sformatowanych wierszy sum kontrolnych</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>OSTRZEŻENIE: 1 wiersz jest nieprawidłowo sformatowany</numerusform>
            <numerusform>OSTRZEŻENIE: 1 wiersz jest nieprawidłowo sformatowany</numerusform>
            <numerusform>OSTRZEŻENIE: 1 wiersz jest nieprawidłowo sformatowany</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>OSTRZEŻENIE: %1 wiersz jest nieprawidłowo sformatowany</numerusform>
            <numerusform>OSTRZEŻENIE: %1 wiersze są nieprawidłowo sformatowane</numerusform>
            <numerusform>OSTRZEŻENIE: %1 wierszy jest nieprawidłowo sformatowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>OSTRZEŻENIE: nie można odczytać 1 wymienionego pliku</numerusform>
            <numerusform>OSTRZEŻENIE: nie można odczytać 1 wymienionego pliku</numerusform>
            <numerusform>OSTRZEŻENIE: nie można odczytać 1 wymienionego pliku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>OSTRZEŻENIE: nie można odczytać %1 wymienionego pliku</numerusform>
            <numerusform>OSTRZEŻENIE: nie można odczytać %1 wymienionych plików</numerusform>
            <numerusform>OSTRZEŻENIE: nie można odczytać %1 wymienionych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>OSTRZEŻENIE: 1 obliczona suma kontrolna NIE jest zgodna</numerusform>
            <numerusform>OSTRZEŻENIE: 1 obliczona suma kontrolna NIE jest zgodna</numerusform>
            <numerusform>OSTRZEŻENIE: 1 obliczona suma kontrolna NIE jest zgodna</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>OSTRZEŻENIE: %1 obliczona suma kontrolna NIE jest zgodna</numerusform>
            <numerusform>OSTRZEŻENIE: %1 obliczone sumy kontrolne NIE są zgodne</numerusform>
            <numerusform>OSTRZEŻENIE: %1 obliczonych sum kontrolnych NIE jest zgodnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>OSTRZEŻENIE: 1 wymieniony plik nie został sprawdzony</numerusform>
            <numerusform>OSTRZEŻENIE: 1 wymieniony plik nie został sprawdzony</numerusform>
            <numerusform>OSTRZEŻENIE: 1 wymieniony plik nie został sprawdzony</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>OSTRZEŻENIE: %1 wymieniony plik nie został sprawdzony</numerusform>
            <numerusform>OSTRZEŻENIE: %1 wymienione pliki nie zostały sprawdzone</numerusform>
            <numerusform>OSTRZEŻENIE: %1 wymienionych plików nie zostało sprawdzonych</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1: nie zweryfikowano żadnego pliku</translation>
    </message>
</context>
</TS>
