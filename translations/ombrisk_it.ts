<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not UTF-16 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines %1 are not UTF-16 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines %1 are not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The file name &quot;%1&quot; on the command line is not valid UTF-8. Rename the file to open it with Ombrisk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of checksums</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of checksums</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>DuloMainForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>ListMainForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 line could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message>
        <source>%1, %2 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>MainForm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dulosum</name>
    <message>
        <source>%1: %2</source>
        <comment>the progress, then the file being read</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;dulosum --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
