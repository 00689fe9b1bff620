<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>Чтение файла контрольных сумм «%1» прервано</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>Файл контрольных сумм «%1» содержит %2 файл, больше, чем %3, которые вмещает список: проверьте его по частям</numerusform>
            <numerusform>Файл контрольных сумм «%1» содержит %2 файла, больше, чем %3, которые вмещает список: проверьте его по частям</numerusform>
            <numerusform>Файл контрольных сумм «%1» содержит %2 файлов, больше, чем %3, которые вмещает список: проверьте его по частям</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>Файл SFV не может содержать эти имена (%n): при чтении они станут комментарием (вначале «;» или «#»), обрезанными (пробел в начале или в конце), разорванными (перевод строки) или помеченными (вначале «*», символ «\»):
%1</numerusform>
            <numerusform>Файл SFV не может содержать эти имена (%n): при чтении они станут комментарием (вначале «;» или «#»), обрезанными (пробел в начале или в конце), разорванными (перевод строки) или помеченными (вначале «*», символ «\»):
%1</numerusform>
            <numerusform>Файл SFV не может содержать эти имена (%n): при чтении они станут комментарием (вначале «;» или «#»), обрезанными (пробел в начале или в конце), разорванными (перевод строки) или помеченными (вначале «*», символ «\»):
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>Строки файла контрольных сумм с этими именами (%n) при чтении будут поняты иначе:
%1</numerusform>
            <numerusform>Строки файла контрольных сумм с этими именами (%n) при чтении будут поняты иначе:
%1</numerusform>
            <numerusform>Строки файла контрольных сумм с этими именами (%n) при чтении будут поняты иначе:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>Не удалось прочитать файл контрольных сумм «%1»: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>Файл контрольных сумм «%1» не содержит файлов: в нём нет ни одной строки с контрольной суммой и именем файла</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>Не удалось сохранить файл контрольных сумм «%1». %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>он изменился во время чтения</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>строка %1 — не текст UTF-16</numerusform>
            <numerusform>строка %1 — не текст UTF-16</numerusform>
            <numerusform>строка %1 — не текст UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>строки %1 — не текст UTF-16</numerusform>
            <numerusform>строки %1 — не текст UTF-16</numerusform>
            <numerusform>строки %1 — не текст UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>строка %1 — не текст UTF-8</numerusform>
            <numerusform>строка %1 — не текст UTF-8</numerusform>
            <numerusform>строка %1 — не текст UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>строки %1 — не текст UTF-8</numerusform>
            <numerusform>строки %1 — не текст UTF-8</numerusform>
            <numerusform>строки %1 — не текст UTF-8</numerusform>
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
        <translation>Имя файла «%1» в командной строке — не UTF-8. Переименуйте файл, чтобы открыть его в Ombrisk</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check требует файл контрольных сумм для проверки: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check принимает один файл контрольных сумм; «%1» — лишнее имя</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo: неизвестный параметр «%1»
По команде «dulo --help» можно получить дополнительную информацию.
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
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>Также доступны, если включить их в окнах: %1.</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>Использование: dulo [ПАРАМЕТР]... [ФАЙЛ]...
          или: dulo --check ФАЙЛ-СУММ
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>Вычисляет в окне контрольные суммы %1 ФАЙЛА и сравнивает их с контрольной суммой, которую опубликовал его издатель. Для нескольких файлов или папки окно списка вычисляет контрольные суммы каждого файла (папки читаются целиком, по символьным ссылкам переход не выполняется); с --check проверяет каждый файл из файла контрольных сумм, как это делает sha256sum -c.</translation>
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
  -c, --check ФАЙЛ-СУММ
                 проверить файлы, перечисленные в ФАЙЛЕ-СУММ (строки GNU, BSD
                 или SFV, с подписью или без), читая их из его папки
  --start        сразу запустить обработку ФАЙЛА, как это делает пункт
                 «Вычислить контрольные суммы» в файловых менеджерах
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти
  --             конец параметров: аргументы после него — файлы, даже если
                 они начинаются с «-»

Один ФАЙЛ, не являющийся папкой, попадает в поле имени файла окна
контрольных сумм, и кнопка «Запустить» (или Enter) читает его. Два и более
файлов или папка открывают окно списка, которое сразу начинает работу, как
и при проверке. Кроме указанных выше параметров, до «--» принимаются
собственные параметры Qt (например, -platform ИМЯ или -style ИМЯ); любой
другой аргумент, начинающийся с «-», считается ошибкой.

Положение окон, выбранные контрольные суммы и история имён файлов хранятся
в ${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (сборка %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo: не удалось записать в стандартный вывод: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>&amp;Имя файла</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>Выбор контрольных сумм, которые окно показывает и вычисляет</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>&amp;Другие суммы</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>&amp;Ожидаемая</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>Вставьте опубликованную контрольную сумму или её строку</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>&amp;Вычислить</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>папка, которую не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>символьная ссылка, переход по ней не выполняется</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>именованный канал (FIFO), а не файл для чтения</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>сокет, а не файл для чтения</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>символьное устройство, а не файл для чтения</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>блочное устройство, а не файл для чтения</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>папка уже читается, повторно не читается</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>его имя — не UTF-8</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>больше %1 МиБ</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>изменился во время чтения</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>это не текстовый файл</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>больше %1 байт</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>не текстовый файл</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>&amp;Сохранить файл контрольных сумм…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>Не проверено: неверная подпись файла контрольных сумм</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>Противоречивые контрольные суммы: другая строка даёт этому файлу другое значение %1</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>Не проверено: %1 не поддерживается</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>Не удалось прочитать %1 строку: строку %2</numerusform>
            <numerusform>Не удалось прочитать %1 строки: строку %2</numerusform>
            <numerusform>Не удалось прочитать %1 строк: строку %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>Не удалось прочитать %1 строку: строки %2</numerusform>
            <numerusform>Не удалось прочитать %1 строки: строки %2</numerusform>
            <numerusform>Не удалось прочитать %1 строк: строки %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>Указанные файлы и папки содержат %1 файл, больше, чем %2, которые вмещает список: вычисляйте по частям</numerusform>
            <numerusform>Указанные файлы и папки содержат %1 файла, больше, чем %2, которые вмещает список: вычисляйте по частям</numerusform>
            <numerusform>Указанные файлы и папки содержат %1 файлов, больше, чем %2, которые вмещает список: вычисляйте по частям</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>%1 не проверен</numerusform>
            <numerusform>%1 не проверено</numerusform>
            <numerusform>%1 не проверено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>%1 строка не прочитана</numerusform>
            <numerusform>%1 строки не прочитаны</numerusform>
            <numerusform>%1 строк не прочитано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>%1 строка не прочитана</numerusform>
            <numerusform>%1 строки не прочитаны</numerusform>
            <numerusform>%1 строк не прочитано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 запись вне папки файла контрольных сумм</numerusform>
            <numerusform>%1 записи вне папки файла контрольных сумм</numerusform>
            <numerusform>%1 записей вне папки файла контрольных сумм</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 запись вне папки файла контрольных сумм</numerusform>
            <numerusform>%1 записи вне папки файла контрольных сумм</numerusform>
            <numerusform>%1 записей вне папки файла контрольных сумм</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Не читается: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 байт</numerusform>
            <numerusform>%1 байта</numerusform>
            <numerusform>%1 байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <extracomment>the list window&apos;s status line: files that matched</extracomment>
        <translation>
            <numerusform>%1 ЦЕЛ</numerusform>
            <numerusform>%1 ЦЕЛ</numerusform>
            <numerusform>%1 ЦЕЛ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <translation>
            <numerusform>%1 ПОВРЕЖДЁН</numerusform>
            <numerusform>%1 ПОВРЕЖДЁН</numerusform>
            <numerusform>%1 ПОВРЕЖДЁН</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for %2, %3/s</source>
        <extracomment>%1 the bytes read, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>%1 за %2, %3/с</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the bytes read, %2 the time taken</extracomment>
        <translation>%1 за %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <translation>
            <numerusform>%1 отсутствует</numerusform>
            <numerusform>%1 отсутствуют</numerusform>
            <numerusform>%1 отсутствуют</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>%1 не читается</numerusform>
            <numerusform>%1 не читаются</numerusform>
            <numerusform>%1 не читаются</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>%1 пропущен</numerusform>
            <numerusform>%1 пропущено</numerusform>
            <numerusform>%1 пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>неверная подпись файла контрольных сумм</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 файл: %2</numerusform>
            <numerusform> %1 файла: %2</numerusform>
            <numerusform> %1 файлов: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 файл: %2</numerusform>
            <numerusform> %1 файла: %2</numerusform>
            <numerusform> %1 файлов: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 файл, %2</numerusform>
            <numerusform> %1 файла, %2</numerusform>
            <numerusform> %1 файлов, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 файл, %2</numerusform>
            <numerusform> %1 файла, %2</numerusform>
            <numerusform> %1 файлов, %2</numerusform>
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
        <translation>Не удалось открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>Не обычный файл и не блочное устройство</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Не удалось прочитать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>Не удалось прочитать файл «%1». Он изменился во время чтения: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>его размер вырос с %1 до %2 байт</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>его размер уменьшился с %1 до %2 байт</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>в него была запись (размер тот же, время изменения — нет)</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>Не удалось вычислить %1 файла «%2». %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>OpenSSL её не поддерживает: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>OpenSSL их не поддерживает: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>Не удалось прочитать файл «%1». Он закончился после %2 из %3 байт; файл изменили во время чтения</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> Проверка подписи</translation>
    </message>
    <message numerus="yes">
        <source>1 second</source>
        <translation>
            <numerusform>1 секунду</numerusform>
            <numerusform>1 секунду</numerusform>
            <numerusform>1 секунду</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 секунду</numerusform>
            <numerusform>%1 секунды</numerusform>
            <numerusform>%1 секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>gpg не ответил за %1</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 не содержит подписи OpenPGP</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>GnuPG (gpg) не установлен</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 подписан: %2</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 подписан: %2, ключом, который вы не заверили</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 подписан неизвестным ключом, идентификатор ключа %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 подписан неизвестным ключом, отпечаток %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 имеет неверную подпись</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 подписан: %2, ключ отозван</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 подписан: %2, срок действия ключа истёк</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 подписан: %2, срок действия подписи истёк</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 не подписан</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>Не удалось проверить подпись %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>%n верная, ключом, который вы заверили</numerusform>
            <numerusform>%n верная, ключом, который вы заверили</numerusform>
            <numerusform>%n верная, ключом, который вы заверили</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>%n верная, ключами, которые вы заверили</numerusform>
            <numerusform>%n верные, ключами, которые вы заверили</numerusform>
            <numerusform>%n верных, ключами, которые вы заверили</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>%n верная, ключом, который вы не заверили</numerusform>
            <numerusform>%n верная, ключом, который вы не заверили</numerusform>
            <numerusform>%n верная, ключом, который вы не заверили</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>%n верная, ключами, которые вы не заверили</numerusform>
            <numerusform>%n верные, ключами, которые вы не заверили</numerusform>
            <numerusform>%n верных, ключами, которые вы не заверили</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>%n неизвестным ключом:</numerusform>
            <numerusform>%n неизвестным ключом:</numerusform>
            <numerusform>%n неизвестным ключом:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>%n неизвестными ключами:</numerusform>
            <numerusform>%n неизвестными ключами:</numerusform>
            <numerusform>%n неизвестными ключами:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    идентификатор ключа %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>%n ключом с истёкшим сроком действия</numerusform>
            <numerusform>%n ключом с истёкшим сроком действия</numerusform>
            <numerusform>%n ключом с истёкшим сроком действия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>%n ключами с истёкшим сроком действия</numerusform>
            <numerusform>%n ключами с истёкшим сроком действия</numerusform>
            <numerusform>%n ключами с истёкшим сроком действия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>%n с истёкшим сроком действия</numerusform>
            <numerusform>%n с истёкшим сроком действия</numerusform>
            <numerusform>%n с истёкшим сроком действия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>%n с истёкшим сроком действия</numerusform>
            <numerusform>%n с истёкшим сроком действия</numerusform>
            <numerusform>%n с истёкшим сроком действия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>%n не удалось проверить</numerusform>
            <numerusform>%n не удалось проверить</numerusform>
            <numerusform>%n не удалось проверить</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>%n отозванным ключом</numerusform>
            <numerusform>%n отозванным ключом</numerusform>
            <numerusform>%n отозванным ключом</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>%n отозванными ключами</numerusform>
            <numerusform>%n отозванными ключами</numerusform>
            <numerusform>%n отозванными ключами</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>%n неверная</numerusform>
            <numerusform>%n неверные</numerusform>
            <numerusform>%n неверных</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1 и ещё %n подпись</numerusform>
            <numerusform>%1 и ещё %n подписи</numerusform>
            <numerusform>%1 и ещё %n подписей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1 и ещё %n подпись</numerusform>
            <numerusform>%1 и ещё %n подписи</numerusform>
            <numerusform>%1 и ещё %n подписей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1, и ещё %n подпись</numerusform>
            <numerusform>%1, и ещё %n подписи</numerusform>
            <numerusform>%1, и ещё %n подписей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1, и ещё %n подпись</numerusform>
            <numerusform>%1, и ещё %n подписи</numerusform>
            <numerusform>%1, и ещё %n подписей</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Идентификатор ключа: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Отпечаток: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>Подписан %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>Прочитано из %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>Чтобы проверить подпись, один раз импортируйте ключ издателя (gpg --import или пакет связки ключей дистрибутива) и сравните его отпечаток с отпечатком на сайте издателя.</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>ещё %n подпись:</numerusform>
            <numerusform>ещё %n подписи:</numerusform>
            <numerusform>ещё %n подписей:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>ещё %n подпись:</numerusform>
            <numerusform>ещё %n подписи:</numerusform>
            <numerusform>ещё %n подписей:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Верная подпись</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Предупреждение о подписи</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Неверная подпись</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>Вычисляет контрольные суммы файлов и сверяет их с контрольными суммами и подписями, которые дают их издатели.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Использует %1.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>Открывает веб-страницу разработчика</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> Ожидание завершения предыдущего чтения %1</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> Обработан %1 байт за %2</numerusform>
            <numerusform> Обработано %1 байта за %2</numerusform>
            <numerusform> Обработано %1 байт за %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> Обработан %1 байт за %2, средняя скорость %3 байт/с</numerusform>
            <numerusform> Обработано %1 байта за %2, средняя скорость %3 байт/с</numerusform>
            <numerusform> Обработано %1 байт за %2, средняя скорость %3 байт/с</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> Вычисление: %1 из %2 МБ</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> Вычисление: %1 из %2 МБ, %3 МБ/с</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> Вычисление: %1 из %2 МБ, %3 МБ/с, осталось %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> Вычисление</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> Обработка прервана пользователем!</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>Другие контрольные суммы</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>Включить контрольную сумму и вычислить заново</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>Контрольная сумма %1</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>Файлы контрольных сумм (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Ожидаемая контрольная сумма</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>Выберите файл контрольных сумм</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>Выберите файл контрольных сумм, в котором указан этот файл</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>&amp;Проверить файл из списка</numerusform>
            <numerusform>&amp;Проверить файл из списка</numerusform>
            <numerusform>&amp;Проверить файл из списка</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>Проверить %1 &amp;файл из списка</numerusform>
            <numerusform>Проверить %1 &amp;файла из списка</numerusform>
            <numerusform>Проверить %1 &amp;файлов из списка</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Файл %1</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>Открыть файлы</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>, %1 из %2 МБ, %3 МБ/с</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>Эти файлы и папки (%n) не удалось прочитать; в файле контрольных сумм их не будет:
%1

Сохранить без них?</numerusform>
            <numerusform>Эти файлы и папки (%n) не удалось прочитать; в файле контрольных сумм их не будет:
%1

Сохранить без них?</numerusform>
            <numerusform>Эти файлы и папки (%n) не удалось прочитать; в файле контрольных сумм их не будет:
%1

Сохранить без них?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>Файл SFV не может содержать эти имена (%n): при чтении они станут комментарием (вначале «;» или «#»), обрезанными (пробел в начале или в конце), разорванными (перевод строки) или помеченными (вначале «*», символ «\»).
%1

Сохранить контрольные суммы CRC32 строками GNU («&lt;контрольная сумма&gt;  &lt;имя&gt;», их читает rhash -c)?</numerusform>
            <numerusform>Файл SFV не может содержать эти имена (%n): при чтении они станут комментарием (вначале «;» или «#»), обрезанными (пробел в начале или в конце), разорванными (перевод строки) или помеченными (вначале «*», символ «\»).
%1

Сохранить контрольные суммы CRC32 строками GNU («&lt;контрольная сумма&gt;  &lt;имя&gt;», их читает rhash -c)?</numerusform>
            <numerusform>Файл SFV не может содержать эти имена (%n): при чтении они станут комментарием (вначале «;» или «#»), обрезанными (пробел в начале или в конце), разорванными (перевод строки) или помеченными (вначале «*», символ «\»).
%1

Сохранить контрольные суммы CRC32 строками GNU («&lt;контрольная сумма&gt;  &lt;имя&gt;», их читает rhash -c)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>Сохранить строками &amp;GNU</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> Поиск файлов</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> Чтение %1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>Перетащите сюда файлы, папки или файл контрольных сумм</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>Сохранить контрольные суммы файлов в файл контрольных сумм, который смогут проверить другие</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>При проверке используется контрольная сумма, указанная в каждой строке файла контрольных сумм</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>Выберите хотя бы одну контрольную сумму для вычисления</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> Просмотрен %1 файл</numerusform>
            <numerusform> Просмотрено %1 файла</numerusform>
            <numerusform> Просмотрено %1 файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Проверка файла %1 из %2</numerusform>
            <numerusform> Проверка файла %1 из %2</numerusform>
            <numerusform> Проверка файла %1 из %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Вычисление файла %1 из %2</numerusform>
            <numerusform> Вычисление файла %1 из %2</numerusform>
            <numerusform> Вычисление файла %1 из %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>, %1 из %2 МБ, %3 МБ/с, осталось %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>&amp;Копировать результаты</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>Копировать с&amp;троки контрольных сумм</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>Сохранить файл контрольных сумм</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> Контрольная сумма %1 для 1 файла сохранена в %2</numerusform>
            <numerusform> Контрольная сумма %1 для 1 файла сохранена в %2</numerusform>
            <numerusform> Контрольная сумма %1 для 1 файла сохранена в %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> Контрольные суммы %1 для %2 файла сохранены в %3</numerusform>
            <numerusform> Контрольные суммы %1 для %2 файлов сохранены в %3</numerusform>
            <numerusform> Контрольные суммы %1 для %2 файлов сохранены в %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>Не проверено</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>Эта запись находится вне папки файла контрольных сумм</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>%1 файла — %2; в файле контрольных сумм — %3</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>%1 файла — %2, как и в файле контрольных сумм</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>ЦЕЛ</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>ПОВРЕЖДЁН</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>Не читается</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>Пропущен</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>Файл настроек «%1» доступен только для чтения. Настройки из него используются, но их изменения не будут сохранены</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>после \u должны следовать четыре шестнадцатеричные цифры</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>неизвестная escape-последовательность \%1 в тексте</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>текст не закрыт символом &quot;</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>лишний текст после значения</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>после str(2): должен следовать текст в кавычках</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>после dword: должны следовать от одной до восьми шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>значением должен быть текст в кавычках, dword:, str(2): или другой type:</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>в строке стоит управляющий символ (код %1)</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>строка ключа должна заканчиваться символом ]</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>в имени ключа есть пустая часть</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>значение стоит перед первой строкой [ключа]</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>строка должна быть [ключом] или именем значения в кавычках (или @), за которым следует =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>после имени значения должен следовать символ =</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@ (безымянное значение)</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>значение %1 встречается в [%2] дважды</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>файл больше %1 МиБ</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>файл заканчивается посреди этой строки (обрезан или сохранён без конца последней строки)</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>эта версия формата настроек неизвестна</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>первая строка должна быть «%1»</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>строка — не текст UTF-8</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>не удалось создать его папку «%1»: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>не удаётся использовать его папку «%1»: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>это ссылка на «%1»: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>нет свободного имени, чтобы сохранить его</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось задать данные для «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>Не удалось задать данные для «%1». Настройки не сохранены в «%2»: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>Не удалось прочитать файл настроек «%1»: %2. Настройки нельзя сохранить, пока его не удастся прочитать</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>Файл настроек «%1» повреждён в строке %2: %3. Он оставлен как есть; при следующем сохранении он будет сохранён как «%4», а вместо него записан новый</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>не удалось прочитать строку %1 (%2)</numerusform>
            <numerusform>не удалось прочитать строку %1 (%2)</numerusform>
            <numerusform>не удалось прочитать строку %1 (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>не удалось прочитать %1 строку, первая из них — строка %2 (%3)</numerusform>
            <numerusform>не удалось прочитать %1 строки, первая из них — строка %2 (%3)</numerusform>
            <numerusform>не удалось прочитать %1 строк, первая из них — строка %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>Файл настроек «%1» повреждён: %2. Остальные значения используются; файл оставлен как есть, а при следующем сохранении он будет сохранён как «%3» и записан новый со значениями, которые удалось прочитать</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>его файл блокировки «%1» был заблокирован другой программой в течение %2 с</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>не удалось заблокировать его файл блокировки «%1»: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>не удалось отложить повреждённый файл: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>Файл настроек «%1» был повреждён: %2. Он сохранён как «%3», и записан новый со значениями, которые удалось прочитать</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>Файл настроек «%1» был повреждён в строке %2 (%3). Он сохранён как «%4», и записан новый</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>Файл настроек «%1» не удалось прочитать полностью. Он сохранён как «%2», и записан новый</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не удалось получить данные для «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (сборка %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Бесплатная программа от Quenlar
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1. Файл настроек «%2» не удалось прочитать полностью. Он оставлен как есть; при следующем сохранении он будет сохранён как «%3», а вместо него записан новый</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (сборка %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>Вы действительно хотите прервать?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>Совпадает</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Не совпадает</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>Копировать как строку контрольной суммы</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>&amp;Запустить</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>Это не контрольная сумма</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>Указана для другого файла: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>Нет строки для %1</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>Нет строки для %1 (в %2)</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 не поддерживается</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>%1 не поддерживается (из %2)</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>Противоречивые контрольные суммы</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>Противоречивые контрольные суммы (из %1)</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>Контрольные суммы %1 не вычислены</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>Контрольные суммы %1 не вычислены (из %2)</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>Контрольная сумма %1 не вычислена</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>Контрольная сумма %1 не вычислена (из %2)</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>Не совпадает с %1</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>Не совпадает с %1 (из %2)</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>Совпадает с %1</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>Совпадает с %1 (из %2)</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>Доверять нельзя: неверная подпись (из %1)</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>файл не удалось прочитать</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>%1 не прочитан</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify требует файл: стандартный ввод нельзя прочитать повторно для файлов контрольных сумм и подписей</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect не задаёт контрольную сумму</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>ни один файл контрольных сумм рядом с %1 его не содержит; укажите ожидаемую контрольную сумму с помощью --expect</translation>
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
        <translation>По команде «dulosum --help» можно получить дополнительную информацию.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>«%1» — не UTF-8: дайте ему имя в UTF-8</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>двусмысленный параметр «%1»</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>параметр «%1» не распознан</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>недопустимый параметр -- «%1»</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>неизвестная контрольная сумма «%1»: выберите из %2</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>--verify и --check нельзя использовать вместе</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>параметр --tag бессмыслен при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>параметры --binary и --text бессмысленны при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>параметр --zero не поддерживается при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>параметр --recursive бессмыслен при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag не поддерживает режим --text</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>параметр --ignore-missing имеет смысл только при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>параметр --status имеет смысл только при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>параметр --warn имеет смысл только при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>параметр --quiet имеет смысл только при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>параметр --strict имеет смысл только при проверке контрольных сумм</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>параметр --expect имеет смысл только с --verify</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify проверяет один файл</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>для параметра «--%1» требуется аргумент</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>для параметра «--%1» нельзя использовать аргумент</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>параметр должен использоваться с аргументом -- «%1»</translation>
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
        <translation>Использование: dulosum [ПАРАМЕТР]... [ФАЙЛ]...
          или: dulosum -c [ПАРАМЕТР]... [ФАЙЛ СУММ]...
          или: dulosum --verify ФАЙЛ [--expect СУММА]
Печатает или проверяет контрольные суммы и подписи файлов контрольных сумм.
Если ФАЙЛ не задан или задан как -, читается стандартный ввод.

  -a, --algorithm=ИМЯ   контрольная сумма для печати (по умолчанию SHA-256);
                        повторите для нескольких: по строке на сумму и файл
  -b, --binary          помечать строки для двоичного режима («*»)
  -c, --check           проверить файлы из файлов контрольных сумм (ищутся от
                        текущей папки) и подписи файлов контрольных сумм
      --tag             печатать строки в стиле BSD
  -t, --text            читать в текстовом режиме (по умолчанию)
  -z, --zero            завершать строки символом NUL, а не переводом строки,
                        и не экранировать имена
  -r, --recursive       читать папки и их содержимое (по ссылкам не переходить)
      --verify=ФАЙЛ     оценить одну загрузку по файлам контрольных сумм и
                        подписям рядом с ней
      --expect=ТЕКСТ    с --verify: контрольная сумма для сравнения вместо них

Следующие пять параметров полезны только при проверке контрольных сумм:
      --ignore-missing  не завершаться ошибкой и не сообщать об отсутствующих
                        файлах
      --quiet           не печатать OK для каждого успешно проверенного файла
      --status          ничего не выводить, результат показывает код выхода
      --strict          выйти с ненулевым кодом при неправильных строках
                        контрольных сумм
  -w, --warn            предупреждать о неправильных строках контрольных сумм

      --help            показать эту справку и выйти
      --version         показать сведения о версии и выйти

Контрольные суммы: %1.
Код выхода: 0, если все файлы прочитаны (и проверка прошла успешно), иначе 1;
130 при прерывании. --verify: 0 при совпадении, 1 при несовпадении,
противоречии или неверной подписи, 2, если сравнивать не с чем или файл не
удалось прочитать.
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>это не файл контрольных сумм</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1: %2: неправильно составленная строка контрольной суммы %3</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: не найдено правильно составленных строк контрольных сумм</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: 1 строка имеет неправильный формат</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: 1 строка имеет неправильный формат</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: 1 строка имеет неправильный формат</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: %1 строка имеет неправильный формат</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: %1 строки имеют неправильный формат</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: %1 строк имеют неправильный формат</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: не удалось прочитать 1 файл из списка</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: не удалось прочитать 1 файл из списка</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: не удалось прочитать 1 файл из списка</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: не удалось прочитать %1 файл из списка</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: не удалось прочитать %1 файла из списка</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: не удалось прочитать %1 файлов из списка</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: НЕ совпала 1 вычисленная контрольная сумма</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: НЕ совпала 1 вычисленная контрольная сумма</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: НЕ совпала 1 вычисленная контрольная сумма</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: НЕ совпала %1 вычисленная контрольная сумма</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: НЕ совпали %1 вычисленные контрольные суммы</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: НЕ совпали %1 вычисленных контрольных сумм</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: 1 файл из списка не проверен</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: 1 файл из списка не проверен</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: 1 файл из списка не проверен</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: %1 файл из списка не проверен</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: %1 файла из списка не проверены</numerusform>
            <numerusform>ПРЕДУПРЕЖДЕНИЕ: %1 файлов из списка не проверены</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1: ни один файл не проверен</translation>
    </message>
</context>
</TS>
