<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>La lecture du fichier de sommes de contrôle «&#xa0;%1&#xa0;» a été interrompue</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>Le fichier de sommes de contrôle «&#xa0;%1&#xa0;» liste %2 fichier, plus que les %3 qu’une liste peut contenir&#xa0;: vérifiez-le en plusieurs parties</numerusform>
            <numerusform>Le fichier de sommes de contrôle «&#xa0;%1&#xa0;» liste %2 fichiers, plus que les %3 qu’une liste peut contenir&#xa0;: vérifiez-le en plusieurs parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>Un fichier SFV ne peut pas lister ce nom (%n)&#xa0;: il serait relu comme un commentaire («&#xa0;;&#xa0;» ou «&#xa0;#&#xa0;» en tête), tronqué (une espace à l’une des extrémités), coupé (un saut de ligne) ou marqué («&#xa0;*&#xa0;» en tête, une «&#xa0;\&#xa0;»)&#xa0;:
%1</numerusform>
            <numerusform>Un fichier SFV ne peut pas lister ces noms (%n)&#xa0;: ils seraient relus comme un commentaire («&#xa0;;&#xa0;» ou «&#xa0;#&#xa0;» en tête), tronqués (une espace à l’une des extrémités), coupés (un saut de ligne) ou marqués («&#xa0;*&#xa0;» en tête, une «&#xa0;\&#xa0;»)&#xa0;:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>La ligne du fichier de sommes de contrôle pour ce nom (%n) serait relue autrement&#xa0;:
%1</numerusform>
            <numerusform>Les lignes du fichier de sommes de contrôle pour ces noms (%n) seraient relues autrement&#xa0;:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de sommes de contrôle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>Le fichier de sommes de contrôle «&#xa0;%1&#xa0;» ne liste aucun fichier&#xa0;: il n’a aucune ligne avec une somme de contrôle et un nom de fichier</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>Impossible d’enregistrer le fichier de sommes de contrôle «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>il a été modifié pendant la lecture</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>la ligne %1 n’est pas du texte UTF-16</numerusform>
            <numerusform>la ligne %1 n’est pas du texte UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>les lignes %1 ne sont pas du texte UTF-16</numerusform>
            <numerusform>les lignes %1 ne sont pas du texte UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>la ligne %1 n’est pas du texte UTF-8</numerusform>
            <numerusform>la ligne %1 n’est pas du texte UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>les lignes %1 ne sont pas du texte UTF-8</numerusform>
            <numerusform>les lignes %1 ne sont pas du texte UTF-8</numerusform>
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
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» de la ligne de commande n’est pas en UTF-8 valide. Renommez le fichier pour l’ouvrir avec Ombrisk</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check a besoin du fichier de sommes de contrôle à vérifier&#xa0;: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check prend un seul fichier de sommes de contrôle&#xa0;; «&#xa0;%1&#xa0;» est un nom de trop</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo&#xa0;: option inconnue «&#xa0;%1&#xa0;»
Saisissez «&#xa0;dulo --help&#xa0;» pour plus d’informations.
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
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>Également proposées, une fois activées dans les fenêtres&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>Utilisation&#xa0;: dulo [OPTION]... [FICHIER]...
         ou&#xa0;: dulo --check FICHIER-DE-SOMMES
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>Calcule les sommes de contrôle %1 de FICHIER dans une fenêtre et les compare à la somme de contrôle publiée par son éditeur. Pour plusieurs fichiers ou un dossier, la fenêtre de liste calcule les sommes de contrôle de chaque fichier (les dossiers sont parcourus, les liens symboliques ne sont pas suivis)&#xa0;; avec --check, elle vérifie chaque fichier listé par un fichier de sommes de contrôle, comme sha256sum -c.</translation>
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
  -c, --check FICHIER-DE-SOMMES
                 vérifier les fichiers listés par FICHIER-DE-SOMMES (lignes
                 GNU, BSD ou SFV, signé ou non), lus depuis son dossier
  --start        lancer aussitôt le calcul sur FICHIER, comme le fait
                 «&#xa0;Calculer les sommes de contrôle&#xa0;» des gestionnaires de
                 fichiers
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
  --             fin des options&#xa0;: les arguments qui suivent sont des
                 fichiers, même s’ils commencent par «&#xa0;-&#xa0;»

Un seul FICHIER qui n’est pas un dossier va dans le champ Nom du fichier de la
fenêtre des sommes de contrôle, et Démarrer (ou Entrée) le lit. Deux ou plus,
ou un dossier, ouvrent la fenêtre de liste, qui démarre aussitôt, comme une
vérification. Outre les options ci-dessus, celles de Qt (comme -platform NOM
ou -style NOM) sont acceptées avant «&#xa0;--&#xa0;»&#xa0;; tout autre argument qui commence
par «&#xa0;-&#xa0;» est une erreur.

Les positions des fenêtres, les sommes de contrôle choisies et l’historique des
noms de fichiers sont conservés dans
${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (compilation %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo&#xa0;: impossible d’écrire sur la sortie standard&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>&amp;Nom du fichier</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>Choisir les sommes de contrôle que la fenêtre affiche et calcule</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>Autres s&amp;ommes de contrôle</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>&amp;Valeur attendue</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>Collez la somme de contrôle publiée ou sa ligne</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>Calc&amp;uler</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>un dossier illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un lien symbolique, non suivi</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>un tube nommé (FIFO), pas un fichier à lire</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>un socket, pas un fichier à lire</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>un périphérique caractère, pas un fichier à lire</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>un périphérique bloc, pas un fichier à lire</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>un dossier déjà en cours de lecture, non relu</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>son nom n’est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>plus de %1 Mio</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>modifié pendant la lecture</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n’est pas un fichier texte</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>pas un fichier texte</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>&amp;Enregistrer les sommes de contrôle…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>Non vérifié&#xa0;: la signature du fichier de sommes de contrôle est invalide</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>Sommes de contrôle contradictoires&#xa0;: une autre ligne donne à ce fichier une autre somme %1</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>Non vérifié&#xa0;: %1 n’est pas proposé</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>%1 ligne n’a pas pu être lue&#xa0;: ligne %2</numerusform>
            <numerusform>%1 ligne n’a pas pu être lue&#xa0;: ligne %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>%1 ligne n’a pas pu être lue&#xa0;: ligne %2</numerusform>
            <numerusform>%1 lignes n’ont pas pu être lues&#xa0;: lignes %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>Les fichiers et dossiers donnés contiennent %1 fichier, plus que les %2 qu’une liste peut contenir&#xa0;: calculez-les en plusieurs parties</numerusform>
            <numerusform>Les fichiers et dossiers donnés contiennent %1 fichiers, plus que les %2 qu’une liste peut contenir&#xa0;: calculez-les en plusieurs parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>%1 non vérifié</numerusform>
            <numerusform>%1 non vérifiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>%1 ligne n’a pas pu être lue</numerusform>
            <numerusform>%1 ligne n’a pas pu être lue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>%1 ligne n’a pas pu être lue</numerusform>
            <numerusform>%1 lignes n’ont pas pu être lues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 entrée se trouve hors du dossier du fichier de sommes de contrôle</numerusform>
            <numerusform>%1 entrée se trouve hors du dossier du fichier de sommes de contrôle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 entrée se trouve hors du dossier du fichier de sommes de contrôle</numerusform>
            <numerusform>%1 entrées se trouvent hors du dossier du fichier de sommes de contrôle</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Ignoré&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 octet</numerusform>
            <numerusform>%1 octets</numerusform>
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
            <numerusform>%1 ÉCHEC</numerusform>
            <numerusform>%1 ÉCHECS</numerusform>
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
            <numerusform>%1 manquant</numerusform>
            <numerusform>%1 manquants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>%1 illisible</numerusform>
            <numerusform>%1 illisibles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>%1 ignoré</numerusform>
            <numerusform>%1 ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>la signature du fichier de sommes de contrôle est invalide</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 fichier&#xa0;: %2</numerusform>
            <numerusform> %1 fichier&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 fichier&#xa0;: %2</numerusform>
            <numerusform> %1 fichiers&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 fichier, %2</numerusform>
            <numerusform> %1 fichier, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 fichier, %2</numerusform>
            <numerusform> %1 fichiers, %2</numerusform>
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
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>Ni un fichier ordinaire, ni un périphérique bloc</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». Il a été modifié pendant la lecture&#xa0;: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>il est passé de %1 à %2 octets</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>il a diminué de %1 à %2 octets</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>il a été modifié (sa taille est la même, sa date de modification non)</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>Impossible de calculer %1 pour le fichier «&#xa0;%2&#xa0;». %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>OpenSSL ne la propose pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>OpenSSL ne les propose pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;». Il s’est terminé après %2 octets sur %3&#xa0;; il a été modifié pendant la lecture</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> Vérification de la signature</translation>
    </message>
    <message numerus="yes">
        <source>1 second</source>
        <translation>
            <numerusform>1 seconde</numerusform>
            <numerusform>1 seconde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>gpg n’a pas répondu en %1</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 ne contient aucune signature OpenPGP</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>GnuPG (gpg) n’est pas installé</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 est signé par %2</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 est signé par %2, une clé que vous n’avez pas certifiée</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 est signé par une clé inconnue, identifiant de clé %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 est signé par une clé inconnue, empreinte %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 a une signature invalide</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 est signé par %2, dont la clé est révoquée</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 est signé par %2, dont la clé a expiré</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 est signé par %2, mais la signature a expiré</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 n’est pas signé</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>La signature de %1 n’a pas pu être vérifiée&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>%n valide, par une clé que vous avez certifiée</numerusform>
            <numerusform>%n valide, par une clé que vous avez certifiée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>%n valide, par des clés que vous avez certifiées</numerusform>
            <numerusform>%n valides, par des clés que vous avez certifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>%n valide, par une clé que vous n’avez pas certifiée</numerusform>
            <numerusform>%n valide, par une clé que vous n’avez pas certifiée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>%n valide, par des clés que vous n’avez pas certifiées</numerusform>
            <numerusform>%n valides, par des clés que vous n’avez pas certifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>%n par une clé inconnue&#xa0;:</numerusform>
            <numerusform>%n par une clé inconnue&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>%n par des clés inconnues&#xa0;:</numerusform>
            <numerusform>%n par des clés inconnues&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    identifiant de clé %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>%n par une clé expirée</numerusform>
            <numerusform>%n par une clé expirée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>%n par des clés expirées</numerusform>
            <numerusform>%n par des clés expirées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>%n expirée</numerusform>
            <numerusform>%n expirée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>%n expirée</numerusform>
            <numerusform>%n expirées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>%n qui n’a pas pu être vérifiée</numerusform>
            <numerusform>%n qui n’ont pas pu être vérifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>%n par une clé révoquée</numerusform>
            <numerusform>%n par une clé révoquée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>%n par des clés révoquées</numerusform>
            <numerusform>%n par des clés révoquées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>%n invalide</numerusform>
            <numerusform>%n invalides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1 et %n autre signature</numerusform>
            <numerusform>%1 et %n autre signature</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1 et %n autre signature</numerusform>
            <numerusform>%1 et %n autres signatures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1, et %n autre signature</numerusform>
            <numerusform>%1, et %n autre signature</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1, et %n autre signature</numerusform>
            <numerusform>%1, et %n autres signatures</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>Identifiant de clé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Empreinte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>Signé le %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>Lu depuis %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>Pour la vérifier, importez une fois la clé de l’éditeur (gpg --import, ou le paquet de trousseau de la distribution) et comparez son empreinte avec celle publiée sur le site de l’éditeur.</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>%n autre signature&#xa0;:</numerusform>
            <numerusform>%n autre signature&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>%n autre signature&#xa0;:</numerusform>
            <numerusform>%n autres signatures&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Signature valide</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Avertissement de signature</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Signature invalide</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>Calcule les sommes de contrôle de fichiers et les vérifie à l’aide des sommes de contrôle et des signatures fournies par leurs éditeurs.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Utilise %1.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>Ouvre la page web du concepteur</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> En attente de la fin de la lecture précédente de %1</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> %1 octet traité en %2</numerusform>
            <numerusform> %1 octets traités en %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> %1 octet traité en %2, à %3 octets/s en moyenne</numerusform>
            <numerusform> %1 octets traités en %2, à %3 octets/s en moyenne</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> Calcul&#xa0;: %1 sur %2 Mo</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> Calcul&#xa0;: %1 sur %2 Mo, %3 Mo/s</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> Calcul&#xa0;: %1 sur %2 Mo, %3 Mo/s, reste %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> Calcul en cours</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> Traitement interrompu par l’utilisateur&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>Autres sommes de contrôle</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>Activer la somme de contrôle et recalculer</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>Somme de contrôle %1</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>Fichiers de sommes de contrôle (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Somme de contrôle attendue</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>Choisir un fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>Choisir un fichier de sommes de contrôle qui liste ce fichier</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>Vérifier le fichier &amp;listé</numerusform>
            <numerusform>Vérifier le fichier &amp;listé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>Vérifier le %1 fichier &amp;listé</numerusform>
            <numerusform>Vérifier les %1 fichiers &amp;listés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fichier %1</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>, %1 sur %2 Mo, %3 Mo/s</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>Ce fichier ou dossier n’a pas pu être lu (%n)&#xa0;; il manquera dans le fichier de sommes de contrôle&#xa0;:
%1

Enregistrer sans lui&#xa0;?</numerusform>
            <numerusform>Ces fichiers et dossiers n’ont pas pu être lus (%n)&#xa0;; ils manqueront dans le fichier de sommes de contrôle&#xa0;:
%1

Enregistrer sans eux&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>Un fichier SFV ne peut pas lister ce nom (%n)&#xa0;: il serait relu comme un commentaire («&#xa0;;&#xa0;» ou «&#xa0;#&#xa0;» en tête), tronqué (une espace à l’une des extrémités), coupé (un saut de ligne) ou marqué («&#xa0;*&#xa0;» en tête, une «&#xa0;\&#xa0;»).
%1

Enregistrer plutôt les sommes CRC32 en lignes GNU («&#xa0;&lt;somme&gt;  &lt;nom&gt;&#xa0;», que rhash -c lit)&#xa0;?</numerusform>
            <numerusform>Un fichier SFV ne peut pas lister ces noms (%n)&#xa0;: ils seraient relus comme un commentaire («&#xa0;;&#xa0;» ou «&#xa0;#&#xa0;» en tête), tronqués (une espace à l’une des extrémités), coupés (un saut de ligne) ou marqués («&#xa0;*&#xa0;» en tête, une «&#xa0;\&#xa0;»).
%1

Enregistrer plutôt les sommes CRC32 en lignes GNU («&#xa0;&lt;somme&gt;  &lt;nom&gt;&#xa0;», que rhash -c lit)&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>Enregistrer en lignes &amp;GNU</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> Recherche des fichiers</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> Lecture de %1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>Déposez ici des fichiers, des dossiers ou un fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>Enregistrer les sommes de contrôle des fichiers dans un fichier que d’autres peuvent vérifier</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>Une vérification utilise la somme de contrôle donnée par chaque ligne du fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>Choisissez au moins une somme de contrôle à calculer</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> Examen de %1 fichier</numerusform>
            <numerusform> Examen de %1 fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Vérification du fichier %1 sur %2</numerusform>
            <numerusform> Vérification du fichier %1 sur %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Calcul du fichier %1 sur %2</numerusform>
            <numerusform> Calcul du fichier %1 sur %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>, %1 sur %2 Mo, %3 Mo/s, reste %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>Copier les &amp;résultats</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>Copier les &amp;lignes de sommes de contrôle</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>Enregistrer le fichier de sommes de contrôle</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> Somme %1 de 1 fichier enregistrée dans %2</numerusform>
            <numerusform> Somme %1 de 1 fichier enregistrée dans %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> Somme %1 de %2 fichier enregistrée dans %3</numerusform>
            <numerusform> Sommes %1 de %2 fichiers enregistrées dans %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>Cette entrée se trouve hors du dossier du fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>La somme %1 du fichier est %2&#xa0;; le fichier de sommes de contrôle donne %3</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>La somme %1 du fichier est %2, comme l’indique le fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>Ignoré</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» est en lecture seule. Ses paramètres sont utilisés, mais leurs modifications ne seront pas enregistrées</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>\u doit être suivi de quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>séquence d’échappement inconnue \%1 dans un texte</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>un texte n’est pas fermé par &quot;</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texte inattendu après la valeur</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>str(2): doit être suivi d’un texte entre guillemets</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>dword: doit être suivi d’un à huit chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>la valeur doit être un texte entre guillemets, dword:, str(2): ou un autre type:</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>la ligne contient un caractère de contrôle (code %1)</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>une ligne de clé doit se terminer par ]</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>le nom de clé a une partie vide</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>une valeur précède la première ligne [clé]</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>une ligne doit être une [clé], ou un nom de valeur entre guillemets (ou @) suivi de =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>= doit suivre le nom de valeur</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@ (la valeur sans nom)</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>la valeur %1 apparaît deux fois dans [%2]</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>le fichier dépasse %1 Mio</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>le fichier se termine au milieu de cette ligne (tronqué, ou enregistré sans fin de ligne finale)</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>cette version du format des paramètres est inconnue</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>la première ligne doit être «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>la ligne n’est pas du texte UTF-8 valide</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>son dossier «&#xa0;%1&#xa0;» ne peut pas être créé&#xa0;: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>son dossier «&#xa0;%1&#xa0;» ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>c’est un lien vers «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>aucun nom libre pour le conserver</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible de définir les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>Impossible de définir les données de «&#xa0;%1&#xa0;». Les paramètres n’ont pas été enregistrés dans «&#xa0;%2&#xa0;»&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>Impossible de lire le fichier de paramètres «&#xa0;%1&#xa0;»&#xa0;: %2. Les paramètres ne pourront pas être enregistrés tant qu’il ne pourra pas être lu</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» est endommagé à la ligne %2&#xa0;: %3. Il est laissé tel quel&#xa0;; le prochain enregistrement le conservera sous «&#xa0;%4&#xa0;» et en écrira un nouveau</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>la ligne %1 n’a pas pu être lue (%2)</numerusform>
            <numerusform>la ligne %1 n’a pas pu être lue (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>%1 ligne n’a pas pu être lue, la première étant la ligne %2 (%3)</numerusform>
            <numerusform>%1 lignes n’ont pas pu être lues, la première étant la ligne %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» est endommagé&#xa0;: %2. Les autres valeurs sont utilisées&#xa0;; le fichier est laissé tel quel, et le prochain enregistrement le conservera sous «&#xa0;%3&#xa0;» et en écrira un nouveau avec les valeurs qui ont pu être lues</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» est resté verrouillé par un autre programme pendant %2 secondes</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>son fichier de verrou «&#xa0;%1&#xa0;» ne peut pas être verrouillé&#xa0;: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>le fichier endommagé n’a pas pu être mis de côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» était endommagé&#xa0;: %2. Il a été conservé sous «&#xa0;%3&#xa0;» et un nouveau a été écrit avec les valeurs qui ont pu être lues</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» était endommagé à la ligne %2 (%3). Il a été conservé sous «&#xa0;%4&#xa0;» et un nouveau a été écrit</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» n’a pas pu être lu en entier. Il a été conservé sous «&#xa0;%2&#xa0;» et un nouveau a été écrit</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible d’obtenir les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (compilation %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Logiciel gratuit de Quenlar
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1. Le fichier de paramètres «&#xa0;%2&#xa0;» n’a pas pu être lu en entier. Il est laissé tel quel&#xa0;; le prochain enregistrement le conservera sous «&#xa0;%3&#xa0;» et en écrira un nouveau</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (compilation %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>Voulez-vous vraiment interrompre&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Pas de correspondance</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>Copier comme ligne de somme de contrôle</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>Pas une somme de contrôle</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>Listée pour un autre fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>Aucune ligne pour %1</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>Aucune ligne pour %1 (dans %2)</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 n’est pas proposé</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>%1 n’est pas proposé (d’après %2)</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>Sommes de contrôle contradictoires</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>Sommes de contrôle contradictoires (d’après %1)</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 n’ont pas été calculés</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>%1 n’ont pas été calculés (d’après %2)</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>%1 n’a pas été calculé</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>%1 n’a pas été calculé (d’après %2)</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>Ne correspond pas à %1</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>Ne correspond pas à %1 (d’après %2)</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>Correspond à %1</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>Correspond à %1 (d’après %2)</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>Non fiable&#xa0;: signature invalide (d’après %1)</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>%1 n’a pas été lu</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify a besoin d’un fichier&#xa0;: l’entrée standard ne peut pas être relue pour ses fichiers de sommes de contrôle et de signature</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect ne donne aucune somme de contrôle</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect&#xa0;: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>aucun fichier de sommes de contrôle à côté de %1 ne le liste&#xa0;; donnez la somme de contrôle attendue avec --expect</translation>
    </message>
</context>
<context>
    <name>dulosum</name>
    <message>
        <source>%1: %2</source>
        <comment>the progress, then the file being read</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Try &apos;dulosum --help&apos; for more information.</source>
        <translation>Saisissez «&#xa0;dulosum --help&#xa0;» pour plus d’informations.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas en UTF-8 valide&#xa0;: donnez-lui un nom qui l’est</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>l’option «&#xa0;%1&#xa0;» est ambiguë</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>option non reconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>option non valide -- «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>somme de contrôle inconnue «&#xa0;%1&#xa0;»&#xa0;: choisissez parmi %2</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>--verify et --check ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>l’option --tag n’a pas de sens lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>les options --binary et --text n’ont pas de sens lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>l’option --zero n’est pas prise en charge lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>l’option --recursive n’a pas de sens lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag ne prend pas en charge le mode --text</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>l’option --ignore-missing n’a de sens que lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>l’option --status n’a de sens que lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>l’option --warn n’a de sens que lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>l’option --quiet n’a de sens que lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>l’option --strict n’a de sens que lors de la vérification des sommes de contrôle</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>l’option --expect n’a de sens qu’avec --verify</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify vérifie un seul fichier</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>l’option «&#xa0;--%1&#xa0;» nécessite un argument</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>l’option «&#xa0;--%1&#xa0;» ne prend pas d’argument</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>l’option nécessite un argument -- «&#xa0;%1&#xa0;»</translation>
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
        <translation>Utilisation&#xa0;: dulosum [OPTION]... [FICHIER]...
         ou&#xa0;: dulosum -c [OPTION]... [FICHIER-DE-SOMMES]...
         ou&#xa0;: dulosum --verify FICHIER [--expect SOMME]
Affiche ou vérifie des sommes de contrôle, et les signatures des fichiers de
sommes de contrôle. Sans FICHIER, ou quand FICHIER est -, lit l’entrée standard.

  -a, --algorithm=NOM   la somme de contrôle à afficher (SHA-256 par défaut)&#xa0;;
                        la répéter pour en avoir plus, une ligne par somme et
                        par fichier
  -b, --binary          marquer les lignes pour le mode binaire («&#xa0;*&#xa0;»)
  -c, --check           vérifier les fichiers listés par les fichiers de sommes
                        (trouvés depuis le dossier courant), et les signatures
                        des fichiers de sommes
      --tag             afficher des lignes de style BSD
  -t, --text            lire en mode texte (par défaut)
  -z, --zero            terminer chaque ligne par NUL au lieu d’un saut de
                        ligne, et ne pas échapper les noms
  -r, --recursive       lire les dossiers et leur contenu (les liens ne sont
                        pas suivis)
      --verify=FICHIER  juger un téléchargement d’après les fichiers de sommes
                        et les signatures placés à côté
      --expect=TEXTE    avec --verify&#xa0;: la somme de contrôle à comparer à la
                        place

Les cinq options suivantes ne servent que pour vérifier des sommes de contrôle&#xa0;:
      --ignore-missing  ne pas échouer ni signaler d’état pour les fichiers
                        manquants
      --quiet           ne pas afficher OK pour chaque fichier vérifié
      --status          ne rien afficher, le code de sortie indique la réussite
      --strict          sortir avec un code non nul pour les lignes de somme de
                        contrôle mal formatées
  -w, --warn            avertir des lignes de somme de contrôle mal formatées

      --help            afficher cette aide et quitter
      --version         afficher les informations de version et quitter

Sommes de contrôle&#xa0;: %1.
Code de sortie&#xa0;: 0 si chaque fichier a été lu (et vérifié OK), 1 sinon&#xa0;;
130 en cas d’interruption. --verify&#xa0;: 0 en cas de correspondance, 1 en cas de
différence, de conflit ou de signature invalide, 2 s’il n’y avait rien à
comparer ou si le fichier n’a pas pu être lu.
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>ce n’est pas un fichier de sommes de contrôle</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1&#xa0;: %2&#xa0;: ligne de somme de contrôle %3 mal formatée</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1&#xa0;: aucune ligne de somme de contrôle correctement formatée</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: 1 ligne est mal formatée</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: 1 ligne est mal formatée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: %1 ligne est mal formatée</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: %1 lignes sont mal formatées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: 1 fichier listé n’a pas pu être lu</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: 1 fichier listé n’a pas pu être lu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: %1 fichier listé n’a pas pu être lu</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: %1 fichiers listés n’ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: 1 somme de contrôle calculée ne correspondait PAS</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: 1 somme de contrôle calculée ne correspondait PAS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: %1 somme de contrôle calculée ne correspondait PAS</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: %1 sommes de contrôle calculées ne correspondaient PAS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: 1 fichier listé n’a pas été vérifié</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: 1 fichier listé n’a pas été vérifié</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>AVERTISSEMENT&#xa0;: %1 fichier listé n’a pas été vérifié</numerusform>
            <numerusform>AVERTISSEMENT&#xa0;: %1 fichiers listés n’ont pas été vérifiés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1&#xa0;: aucun fichier n’a été vérifié</translation>
    </message>
</context>
</TS>
