<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>Se interrumpió la lectura del archivo de sumas de verificación «%1»</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>El archivo de sumas de verificación «%1» enumera %2 archivos, más de los %3 que admite una lista: compruébelo por partes</numerusform>
            <numerusform>El archivo de sumas de verificación «%1» enumera %2 archivos, más de los %3 que admite una lista: compruébelo por partes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>Un archivo SFV no puede enumerar este nombre (%n): se leería como un comentario (con «;» o «#» al principio), recortado (con un espacio en un extremo), partido (con un salto de línea) o marcado (con «*» al principio, o una «\»):
%1</numerusform>
            <numerusform>Un archivo SFV no puede enumerar estos nombres (%n): se leerían como un comentario (con «;» o «#» al principio), recortados (con un espacio en un extremo), partidos (con un salto de línea) o marcados (con «*» al principio, o una «\»):
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>La línea del archivo de sumas de verificación para este nombre (%n) se leería de otra manera:
%1</numerusform>
            <numerusform>Las líneas del archivo de sumas de verificación para estos nombres (%n) se leerían de otra manera:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>No se puede leer el archivo de sumas de verificación «%1»: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>El archivo de sumas de verificación «%1» no enumera ningún archivo: no tiene ninguna línea con una suma de verificación y un nombre de archivo</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>No se puede guardar el archivo de sumas de verificación «%1». %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>la línea %1 no es texto UTF-16</numerusform>
            <numerusform>la línea %1 no es texto UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>las líneas %1 no son texto UTF-16</numerusform>
            <numerusform>las líneas %1 no son texto UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>la línea %1 no es texto UTF-8</numerusform>
            <numerusform>la línea %1 no es texto UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>las líneas %1 no son texto UTF-8</numerusform>
            <numerusform>las líneas %1 no son texto UTF-8</numerusform>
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
        <translation>El nombre de archivo «%1» de la línea de órdenes no es UTF-8 válido. Cambie el nombre del archivo para abrirlo con Ombrisk</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check necesita el archivo de sumas de verificación que comprobar: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check admite un solo archivo de sumas de verificación; «%1» es un nombre de más</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo: opción desconocida &apos;%1&apos;
Pruebe &apos;dulo --help&apos; para más información.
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
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>También disponibles, si se activan en las ventanas: %1.</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>Uso: dulo [OPCIÓN]... [ARCHIVO]...
  o:   dulo --check ARCHIVO-DE-SUMAS
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>Calcula en una ventana las sumas de verificación %1 de ARCHIVO y las compara con la suma de verificación que publicó su editor. Para varios archivos o una carpeta, la ventana de lista calcula las sumas de verificación de cada archivo (recorriendo las carpetas, sin seguir los enlaces simbólicos); con --check comprueba cada archivo que enumera un archivo de sumas de verificación, como hace sha256sum -c.</translation>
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
  -c, --check ARCHIVO-DE-SUMAS
                 comprueba los archivos que enumera ARCHIVO-DE-SUMAS (líneas
                 GNU, BSD o SFV, firmadas o no), leídos desde su carpeta
  --start        empieza en el acto a leer ARCHIVO, como hace «Calcular sumas
                 de verificación» en los gestores de archivos
  -h, --help     muestra esta ayuda y termina
  -v, --version  muestra la versión y termina
  --             fin de las opciones: los argumentos que siguen son archivos,
                 aunque empiecen por «-»

Un ARCHIVO que no sea una carpeta va al campo del nombre de archivo de la
ventana de sumas de verificación, e Iniciar (o Intro) lo lee. Dos o más, o una
carpeta, abren la ventana de lista, que empieza en el acto, como una
comprobación. Además de las opciones anteriores, se admiten las de Qt (como
-platform NOMBRE o -style NOMBRE) antes de «--»; cualquier otro argumento
que empiece por «-» es un error.

La posición de las ventanas, las sumas de verificación elegidas y el historial
de nombres de archivo se guardan en
${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (compilación %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo: no se puede escribir en la salida estándar: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>&amp;Nombre del archivo</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>Elija las sumas de verificación que la ventana muestra y calcula</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>Más s&amp;umas</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>&amp;Esperada</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>Pegue la suma de verificación publicada o su línea</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>Calcula&amp;r</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>una carpeta que no se puede leer: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un enlace simbólico, no seguido</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>una tubería con nombre (FIFO), no un archivo que leer</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>un socket, no un archivo que leer</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>un dispositivo de caracteres, no un archivo que leer</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>un dispositivo de bloques, no un archivo que leer</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>una carpeta que ya se está leyendo, no se lee de nuevo</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>su nombre no es UTF-8 válido</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>mayor de %1 MiB</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>cambió mientras se leía</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>mayor de %1 bytes</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>G&amp;uardar archivo de sumas de verificación…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>Sin comprobar: la firma del archivo de sumas de verificación es incorrecta</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>Sumas de verificación en conflicto: otra línea da a este archivo otra suma %1</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>Sin comprobar: %1 no está disponible</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>%1 línea no se pudo leer: la línea %2</numerusform>
            <numerusform>%1 línea no se pudo leer: la línea %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>%1 líneas no se pudieron leer: las líneas %2</numerusform>
            <numerusform>%1 líneas no se pudieron leer: las líneas %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>Los archivos y carpetas indicados contienen %1 archivos, más de los %2 que admite una lista: calcule sus sumas por partes</numerusform>
            <numerusform>Los archivos y carpetas indicados contienen %1 archivos, más de los %2 que admite una lista: calcule sus sumas por partes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>%1 sin comprobar</numerusform>
            <numerusform>%1 sin comprobar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>%1 línea no se pudo leer</numerusform>
            <numerusform>%1 línea no se pudo leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>%1 líneas no se pudieron leer</numerusform>
            <numerusform>%1 líneas no se pudieron leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 entrada está fuera de la carpeta del archivo de sumas de verificación</numerusform>
            <numerusform>%1 entrada está fuera de la carpeta del archivo de sumas de verificación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 entradas están fuera de la carpeta del archivo de sumas de verificación</numerusform>
            <numerusform>%1 entradas están fuera de la carpeta del archivo de sumas de verificación</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Ilegible: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Omitido: %1</translation>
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
            <numerusform>%1 bytes</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <extracomment>the list window&apos;s status line: files that matched</extracomment>
        <translation>
            <numerusform>%1 correcto</numerusform>
            <numerusform>%1 correctos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <translation>
            <numerusform>%1 FALLIDO</numerusform>
            <numerusform>%1 FALLIDOS</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for %2, %3/s</source>
        <extracomment>%1 the bytes read, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>%1 en %2, %3/s</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the bytes read, %2 the time taken</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <translation>
            <numerusform>%1 ausente</numerusform>
            <numerusform>%1 ausentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>%1 ilegible</numerusform>
            <numerusform>%1 ilegibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>%1 omitido</numerusform>
            <numerusform>%1 omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>la firma del archivo de sumas de verificación es incorrecta</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 archivo: %2</numerusform>
            <numerusform> %1 archivo: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 archivos: %2</numerusform>
            <numerusform> %1 archivos: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 archivo, %2</numerusform>
            <numerusform> %1 archivo, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 archivos, %2</numerusform>
            <numerusform> %1 archivos, %2</numerusform>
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
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>No es un archivo regular ni un dispositivo de bloques</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>No se puede leer el archivo «%1». Cambió mientras se leía: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>creció de %1 a %2 bytes</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>se redujo de %1 a %2 bytes</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>se escribió en él (su tamaño es el mismo, su fecha de modificación no)</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>No se puede calcular %1 del archivo «%2». %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>OpenSSL no la ofrece: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>OpenSSL no las ofrece: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>No se puede leer el archivo «%1». Terminó tras %2 de %3 bytes; se modificó mientras se leía</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> Comprobando la firma</translation>
    </message>
    <message numerus="yes">
        <source>1 second</source>
        <translation>
            <numerusform>1 segundo</numerusform>
            <numerusform>1 segundo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 segundos</numerusform>
            <numerusform>%1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>gpg no respondió en %1</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 no contiene ninguna firma OpenPGP</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>GnuPG (gpg) no está instalado</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 está firmado por %2</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 está firmado por %2, una clave que usted no ha certificado</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 está firmado por una clave desconocida, ID de clave %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 está firmado por una clave desconocida, huella digital %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 tiene una firma incorrecta</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 está firmado por %2, cuya clave está revocada</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 está firmado por %2, cuya clave ha caducado</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 está firmado por %2, pero la firma ha caducado</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 no está firmado</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>No se pudo comprobar la firma de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>%n buena, de una clave que usted ha certificado</numerusform>
            <numerusform>%n buena, de una clave que usted ha certificado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>%n buenas, de claves que usted ha certificado</numerusform>
            <numerusform>%n buenas, de claves que usted ha certificado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>%n buena, de una clave que usted no ha certificado</numerusform>
            <numerusform>%n buena, de una clave que usted no ha certificado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>%n buenas, de claves que usted no ha certificado</numerusform>
            <numerusform>%n buenas, de claves que usted no ha certificado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>%n de una clave desconocida:</numerusform>
            <numerusform>%n de una clave desconocida:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>%n de claves desconocidas:</numerusform>
            <numerusform>%n de claves desconocidas:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    ID de clave %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>%n de una clave que ha caducado</numerusform>
            <numerusform>%n de una clave que ha caducado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>%n de claves que han caducado</numerusform>
            <numerusform>%n de claves que han caducado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>%n que ha caducado</numerusform>
            <numerusform>%n que ha caducado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>%n que han caducado</numerusform>
            <numerusform>%n que han caducado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>%n que no se pudo comprobar</numerusform>
            <numerusform>%n que no se pudieron comprobar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>%n de una clave revocada</numerusform>
            <numerusform>%n de una clave revocada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>%n de claves revocadas</numerusform>
            <numerusform>%n de claves revocadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>%n incorrecta</numerusform>
            <numerusform>%n incorrectas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1 y otra firma</numerusform>
            <numerusform>%1 y otra firma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1 y otras %n firmas</numerusform>
            <numerusform>%1 y otras %n firmas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1, y otra firma</numerusform>
            <numerusform>%1, y otra firma</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1, y otras %n firmas</numerusform>
            <numerusform>%1, y otras %n firmas</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID de clave: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Huella digital: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>Firmado el %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>Leído de %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>Para comprobarla, importe una vez la clave del editor (gpg --import, o el paquete del anillo de claves de la distribución) y compare su huella digital con la que figura en el sitio web del editor.</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>%n firma más:</numerusform>
            <numerusform>%n firma más:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>%n firmas más:</numerusform>
            <numerusform>%n firmas más:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Firma correcta</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Advertencia de firma</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Firma incorrecta</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>Calcula las sumas de verificación de los archivos y las comprueba con las sumas de verificación y las firmas que dan sus editores.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Usa %1.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>Abre la página web del autor</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> Esperando a que termine la lectura anterior de %1</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> Procesado %1 byte en %2</numerusform>
            <numerusform> Procesados %1 bytes en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> Procesado %1 byte en %2, a una velocidad media de %3 bytes/s</numerusform>
            <numerusform> Procesados %1 bytes en %2, a una velocidad media de %3 bytes/s</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> Calculando %1 de %2 MB</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> Calculando %1 de %2 MB, %3 MB/s</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> Calculando %1 de %2 MB, %3 MB/s, quedan %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> Calculando</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> ¡Proceso interrumpido por el usuario!</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>Más sumas de verificación</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>Activar la suma de verificación y calcularla de nuevo</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>Suma de verificación %1</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>Archivos de sumas de verificación (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Suma de verificación esperada</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Buscar el archivo</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>Elija un archivo de sumas de verificación</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>Elija un archivo de sumas de verificación que enumere este archivo</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>Comprobar e&amp;l archivo que enumera</numerusform>
            <numerusform>Comprobar e&amp;l archivo que enumera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>Comprobar l&amp;os %1 archivos que enumera</numerusform>
            <numerusform>Comprobar l&amp;os %1 archivos que enumera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Archivo %1</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>Abrir archivos</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>, %1 de %2 MB, %3 MB/s</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>No se pudo leer este archivo o carpeta (%n); faltará en el archivo de sumas de verificación:
%1

¿Guardarlo sin él?</numerusform>
            <numerusform>No se pudieron leer estos archivos y carpetas (%n); faltarán en el archivo de sumas de verificación:
%1

¿Guardarlo sin ellos?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>Un archivo SFV no puede enumerar este nombre (%n): se leería como un comentario (con «;» o «#» al principio), recortado (con un espacio en un extremo), partido (con un salto de línea) o marcado (con «*» al principio, o una «\»).
%1

¿Guardar en su lugar las sumas CRC32 como líneas GNU («&lt;suma&gt;  &lt;nombre&gt;», que rhash -c lee)?</numerusform>
            <numerusform>Un archivo SFV no puede enumerar estos nombres (%n): se leerían como un comentario (con «;» o «#» al principio), recortados (con un espacio en un extremo), partidos (con un salto de línea) o marcados (con «*» al principio, o una «\»).
%1

¿Guardar en su lugar las sumas CRC32 como líneas GNU («&lt;suma&gt;  &lt;nombre&gt;», que rhash -c lee)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>Guardar como líneas &amp;GNU</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> Buscando los archivos</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> Leyendo %1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>Suelte aquí archivos, carpetas o un archivo de sumas de verificación</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>Guardar las sumas de verificación de los archivos en un archivo de sumas de verificación que otros puedan comprobar</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>Una comprobación usa la suma de verificación que da cada línea del archivo de sumas de verificación</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>Elija al menos una suma de verificación que calcular</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> Examinando %1 archivo</numerusform>
            <numerusform> Examinando %1 archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Comprobando el archivo %1 de %2</numerusform>
            <numerusform> Comprobando el archivo %1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Calculando el archivo %1 de %2</numerusform>
            <numerusform> Calculando el archivo %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>, %1 de %2 MB, %3 MB/s, quedan %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>&amp;Copiar resultados</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>Copiar &amp;líneas de sumas de verificación</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>Guardar archivo de sumas de verificación</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> Guardada la suma %1 de 1 archivo en %2</numerusform>
            <numerusform> Guardada la suma %1 de 1 archivo en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> Guardadas las sumas %1 de %2 archivos en %3</numerusform>
            <numerusform> Guardadas las sumas %1 de %2 archivos en %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>Esta entrada está fuera de la carpeta del archivo de sumas de verificación</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>La suma %1 del archivo es %2; el archivo de sumas de verificación indica %3</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>La suma %1 del archivo es %2, como indica el archivo de sumas de verificación</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>FALLIDO</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>Ilegible</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>Omitido</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>El archivo de configuración «%1» es de solo lectura. Se usa la configuración que contiene, pero sus cambios no se guardarán</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>\u debe ir seguido de cuatro dígitos hexadecimales</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>secuencia de escape desconocida \%1 en un texto</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>un texto no está cerrado con &quot;</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texto inesperado tras el valor</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>str(2): debe ir seguido de un texto entre comillas</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>dword: debe ir seguido de uno a ocho dígitos hexadecimales</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>el valor debe ser un texto entre comillas, dword:, str(2): u otro tipo:</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>la línea contiene un carácter de control (código %1)</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>una línea de clave debe terminar en ]</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>el nombre de la clave tiene una parte vacía</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>hay un valor antes de la primera línea [clave]</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>una línea debe ser una [clave], o un nombre de valor entre comillas (o @) seguido de =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>el nombre del valor debe ir seguido de =</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@ (el valor sin nombre)</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>el valor %1 aparece dos veces en [%2]</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>el archivo es mayor de %1 MiB</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>el archivo termina a mitad de esta línea (cortado, o guardado sin un salto de línea final)</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>esta versión del formato de configuración es desconocida</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>la primera línea debe ser «%1»</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>la línea no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>no se puede crear su carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>no se puede usar su carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>es un enlace a «%1»: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>no hay ningún nombre libre con el que guardarlo</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron establecer los datos de «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>No se pudieron establecer los datos de «%1». La configuración no se guardó en «%2»: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>No se puede leer el archivo de configuración «%1»: %2. La configuración no se podrá guardar hasta que se pueda leer</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>El archivo de configuración «%1» está dañado en la línea %2: %3. Se deja como está; al guardar la próxima vez se conservará como «%4» y se escribirá uno nuevo</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>no se pudo leer la línea %1 (%2)</numerusform>
            <numerusform>no se pudo leer la línea %1 (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>no se pudieron leer %1 líneas, la primera de ellas la línea %2 (%3)</numerusform>
            <numerusform>no se pudieron leer %1 líneas, la primera de ellas la línea %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>El archivo de configuración «%1» está dañado: %2. Se usan los demás valores; el archivo se deja como está, y al guardar la próxima vez se conservará como «%3» y se escribirá uno nuevo con los valores que se pudieron leer</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>su archivo de bloqueo «%1» siguió bloqueado por otro programa durante %2 segundos</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>no se puede bloquear su archivo de bloqueo «%1»: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>no se pudo apartar el archivo dañado: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>El archivo de configuración «%1» estaba dañado: %2. Se conservó como «%3» y se escribió uno nuevo con los valores que se pudieron leer</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>El archivo de configuración «%1» estaba dañado en la línea %2 (%3). Se conservó como «%4» y se escribió uno nuevo</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>No se pudo leer entero el archivo de configuración «%1». Se conservó como «%2» y se escribió uno nuevo</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron obtener los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (compilación %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Software gratuito de Quenlar
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1. No se pudo leer entero el archivo de configuración «%2». Se deja como está; al guardar la próxima vez se conservará como «%3» y se escribirá uno nuevo</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (compilación %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>¿Seguro que quiere interrumpir?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>Coincide</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>No coincide</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>Copiar como línea de suma de verificación</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>No es una suma de verificación</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>Corresponde a otro archivo: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>Ninguna línea para %1</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>Ninguna línea para %1 (en %2)</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 no está disponible</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>%1 no está disponible (según %2)</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>Sumas de verificación en conflicto</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>Sumas de verificación en conflicto (según %1)</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>No se calcularon %1</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>No se calcularon %1 (según %2)</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>No se calculó %1</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>No se calculó %1 (según %2)</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>No coincide con %1</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>No coincide con %1 (según %2)</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>Coincide con %1</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>Coincide con %1 (según %2)</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>No es de fiar: firma incorrecta (según %1)</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>no se leyó %1</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify necesita un archivo: la entrada estándar no se puede volver a leer para sus archivos de sumas de verificación y de firma</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect no da ninguna suma de verificación</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>ningún archivo de sumas de verificación junto a %1 lo enumera; indique la suma de verificación esperada con --expect</translation>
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
        <translation>Pruebe &apos;dulosum --help&apos; para más información.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>«%1» no es UTF-8 válido: llámelo por un nombre que lo sea</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>la opción &apos;%1&apos; es ambigua</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opción no válida -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>suma de verificación desconocida &apos;%1&apos;: elija entre %2</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>--verify y --check no se pueden combinar</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>la opción --tag no tiene sentido al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>las opciones --binary y --text no tienen sentido al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>la opción --zero no se admite al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>la opción --recursive no tiene sentido al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag no admite el modo --text</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>la opción --ignore-missing solo tiene sentido al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>la opción --status solo tiene sentido al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>la opción --warn solo tiene sentido al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>la opción --quiet solo tiene sentido al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>la opción --strict solo tiene sentido al comprobar sumas de verificación</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>la opción --expect solo tiene sentido con --verify</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify comprueba un solo archivo</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>la opción &apos;--%1&apos; requiere un argumento</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>la opción &apos;--%1&apos; no admite ningún argumento</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>la opción requiere un argumento -- &apos;%1&apos;</translation>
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
        <translation>Uso: dulosum [OPCIÓN]... [ARCHIVO]...
  o:   dulosum -c [OPCIÓN]... [ARCHIVO DE SUMAS]...
  o:   dulosum --verify ARCHIVO [--expect SUMA]
Muestra o comprueba sumas de verificación, y las firmas de los archivos de
sumas de verificación.
Sin ARCHIVO, o cuando ARCHIVO es -, lee la entrada estándar.

  -a, --algorithm=NOMBRE
                        la suma de verificación que mostrar (SHA-256 si no se
                        indica); repítala para más, una línea por suma y
                        archivo
  -b, --binary          marca las líneas para el modo binario (&apos;*&apos;)
  -c, --check           comprueba los archivos que enumeran los archivos de
                        sumas (buscados desde la carpeta actual), y las firmas
                        de los archivos de sumas
      --tag             muestra líneas al estilo BSD
  -t, --text            lee en modo texto (predeterminado)
  -z, --zero            termina cada línea con NUL, no con salto de línea, y
                        deja los nombres sin escapar
  -r, --recursive       lee las carpetas y su contenido (sin seguir enlaces)
      --verify=ARCHIVO  juzga una descarga por los archivos de sumas y las
                        firmas que hay junto a ella
      --expect=TEXTO    con --verify: la suma con la que comparar en su lugar

Las cinco opciones siguientes solo son útiles al comprobar sumas:
      --ignore-missing  no falla ni informa del estado de archivos ausentes
      --quiet           no muestra OK por cada archivo comprobado con éxito
      --status          no muestra nada, el código de salida indica el éxito
      --strict          sale con código distinto de cero si hay líneas de
                        suma con formato incorrecto
  -w, --warn            avisa de las líneas de suma con formato incorrecto

      --help            muestra esta ayuda y termina
      --version         muestra la información de versión y termina

Sumas de verificación: %1.
Estado de salida: 0 si se leyeron todos los archivos (y su comprobación fue
correcta), 1 en otro caso; 130 si se interrumpió. --verify: 0 si coincide, 1 si
no coincide, hay un conflicto o una firma incorrecta, 2 si no había nada con
que comparar o no se pudo leer el archivo.
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>no es un archivo de sumas de verificación</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1: %2: línea de suma de verificación %3 con formato incorrecto</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: no se encontró ninguna línea de suma de verificación con formato correcto</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>AVISO: 1 línea tiene un formato incorrecto</numerusform>
            <numerusform>AVISO: 1 línea tiene un formato incorrecto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>AVISO: %1 líneas tienen un formato incorrecto</numerusform>
            <numerusform>AVISO: %1 líneas tienen un formato incorrecto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>AVISO: 1 archivo de la lista no se pudo leer</numerusform>
            <numerusform>AVISO: 1 archivo de la lista no se pudo leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>AVISO: %1 archivos de la lista no se pudieron leer</numerusform>
            <numerusform>AVISO: %1 archivos de la lista no se pudieron leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>AVISO: 1 suma de verificación calculada NO coincidió</numerusform>
            <numerusform>AVISO: 1 suma de verificación calculada NO coincidió</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>AVISO: %1 sumas de verificación calculadas NO coincidieron</numerusform>
            <numerusform>AVISO: %1 sumas de verificación calculadas NO coincidieron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>AVISO: 1 archivo de la lista no se comprobó</numerusform>
            <numerusform>AVISO: 1 archivo de la lista no se comprobó</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>AVISO: %1 archivos de la lista no se comprobaron</numerusform>
            <numerusform>AVISO: %1 archivos de la lista no se comprobaron</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1: no se verificó ningún archivo</translation>
    </message>
</context>
</TS>
