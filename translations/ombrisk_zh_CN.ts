<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及其他 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>已中止读取校验和文件“%1”</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>校验和文件“%1”列出了 %2 个文件，超过了列表最多可容纳的 %3 个：请分批检查</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>SFV 文件无法列出以下名称（%n 个）：读回时它们会被当作注释（以“;”或“#”开头）、被截断（两端有空白）、被拆开（含换行符）或被当作标记（以“*”开头，或含“\”）：
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>以下名称（%n 个）在校验和文件中的行读回时会变样：
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>无法读取校验和文件“%1”：%2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>校验和文件“%1”未列出任何文件：其中没有包含校验和与文件名的行</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>无法保存校验和文件“%1”。%2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>读取时被更改</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及其他 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>第 %1 行不是 UTF-16 文本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>第 %1 行不是 UTF-16 文本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>第 %1 行不是 UTF-8 文本</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>第 %1 行不是 UTF-8 文本</numerusform>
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
        <translation>命令行中的文件名“%1”不是有效的 UTF-8。请重命名该文件后再用 Ombrisk 打开</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check 需要指定要检查的校验和文件：dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check 只接受一个校验和文件；“%1”是多余的名称</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo：未知选项“%1”
请尝试执行“dulo --help”来获取更多信息。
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
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>在窗口中启用后还可使用：%1。</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>用法：dulo [选项]... [文件]...
  或：  dulo --check 校验和文件
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>在窗口中计算文件的 %1 校验和，并与其发布者公布的校验和进行比较。对于多个文件或一个文件夹，列表窗口会计算其中每个文件的校验和（读取文件夹的内容，不跟随符号链接）；使用 --check 时，会像 sha256sum -c 那样检查校验和文件列出的每个文件。</translation>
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
  -c, --check 校验和文件
                 检查校验和文件列出的文件（GNU、BSD 或 SFV 格式的行，
                 签名与否均可），从校验和文件所在的文件夹读取
  --start        立即对文件开始运行，如同文件管理器中的
                 “计算校验和”
  -h, --help     显示此帮助信息并退出
  -v, --version  显示版本信息并退出
  --             选项结束：其后的参数都是文件，即使它们
                 以“-”开头

一个不是文件夹的文件会填入校验和窗口的文件名框，按“开始”
（或回车键）即读取它。两个或更多文件，或一个文件夹，会打开列表
窗口，并像检查时一样立即开始。除上述选项外，“--”之前还接受
Qt 自己的选项（如 -platform NAME 或 -style NAME）；其他以“-”
开头的参数都是错误。

窗口的位置、所选的校验和以及文件名历史保存在
${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg 中。
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2（构建 %3）</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo：无法写入标准输出：%1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>文件名(&amp;F)</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>选择窗口显示和计算的校验和</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>更多校验和(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>预期值(&amp;E)</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>粘贴公布的校验和或其所在行</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>计算(&amp;U)</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>无法读取的文件夹：%1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>符号链接，未跟随</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>命名管道（FIFO），不是可读取的文件</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>套接字，不是可读取的文件</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>字符设备，不是可读取的文件</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>块设备，不是可读取的文件</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>正在读取的文件夹，不再重复读取</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>其名称不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>大于 %1 MiB</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>读取时被更改</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>它不是文本文件</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>大于 %1 字节</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>不是文本文件</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>保存校验和文件(&amp;V)…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>未检查：校验和文件的签名无效</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>校验和冲突：另一行为此文件给出了不同的 %1</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>未检查：不提供 %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及其他 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>%1 行无法读取：第 %2 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>%1 行无法读取：第 %2 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>指定的文件和文件夹包含 %1 个文件，超过了列表最多可容纳的 %2 个：请分批计算</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>%1 个未检查</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>%1 行无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>%1 行无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 个条目位于校验和文件的文件夹之外</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 个条目位于校验和文件的文件夹之外</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>%1 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <extracomment>the list window&apos;s status line: files that matched</extracomment>
        <translation>
            <numerusform>%1 个成功</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <translation>
            <numerusform>%1 个失败</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for %2, %3/s</source>
        <extracomment>%1 the bytes read, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>%1，用时 %2，%3/秒</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the bytes read, %2 the time taken</extracomment>
        <translation>%1，用时 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <translation>
            <numerusform>%1 个缺失</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>%1 个无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>%1 个已跳过</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>校验和文件的签名无效</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 个文件：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 个文件：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 个文件，%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 个文件，%2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between the items of a list, as in &quot;12 OK, 1 FAILED&quot;; keep the space after it where the language has one</extracomment>
        <translation>，</translation>
    </message>
</context>
<context>
    <name>RunErrors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>不是普通文件或块设备</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>无法读取文件“%1”。读取时它被更改：%2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>从 %1 字节增大到 %2 字节</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>从 %1 字节缩小到 %2 字节</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>它被写入过（大小相同，但修改时间不同）</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>无法计算文件“%2”的 %1。%3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>OpenSSL 未提供：%1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>OpenSSL 未提供：%1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>无法读取文件“%1”。它在 %3 字节中的第 %2 字节处结束；读取时它被更改</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> 正在检查签名</translation>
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
        <translation>gpg 在 %1内未响应</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 不包含 OpenPGP 签名</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>未安装 GnuPG (gpg)</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 由 %2 签名</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 由 %2 签名，这是您尚未认证的密钥</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 由未知密钥签名，密钥 ID %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 由未知密钥签名，指纹 %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 的签名无效</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 由 %2 签名，其密钥已被吊销</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 由 %2 签名，其密钥已过期</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 由 %2 签名，但该签名已过期</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 未签名</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>无法检查 %1 的签名：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>%n 个有效签名，来自您已认证的密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>%n 个有效签名，来自您已认证的密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>%n 个有效签名，来自您未认证的密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>%n 个有效签名，来自您未认证的密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>%n 个来自未知密钥：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>%n 个来自未知密钥：</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    密钥 ID %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>%n 个来自已过期的密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>%n 个来自已过期的密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>%n 个已过期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>%n 个已过期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>%n 个无法检查</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>%n 个来自已吊销的密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>%n 个来自已吊销的密钥</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>%n 个无效</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1，另有 %n 个其他签名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1，另有 %n 个其他签名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1，另有 %n 个其他签名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1，另有 %n 个其他签名</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>密钥 ID：%1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>指纹：%1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>签名于 %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>读取自 %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>要检查它，请导入一次发布者的密钥（gpg --import，或发行版的密钥环软件包），并将其指纹与发布者网站上的指纹进行比较。</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>其他 %n 个签名：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>其他 %n 个签名：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>有效签名</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>签名警告</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>无效签名</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>计算文件的校验和，并与其发布者提供的校验和及签名进行核对。</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>使用 %1。</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>打开开发者的网页</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> 正在等待先前对 %1 的读取返回</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> 已处理 %1 字节，用时 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> 已处理 %1 字节，用时 %2，平均速率 %3 字节/秒</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> 正在计算 %1 / %2 MB</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> 正在计算 %1 / %2 MB，%3 MB/s</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> 正在计算 %1 / %2 MB，%3 MB/s，剩余 %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> 正在计算</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> 用户已中止处理！</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>更多校验和</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>启用此校验和并重新计算</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>%1 校验和</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>校验和文件 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>预期校验和</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>选择校验和文件</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>选择列出此文件的校验和文件</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>检查其中列出的文件(&amp;L)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>检查其中列出的 %1 个文件(&amp;L)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 文件</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>，%1 / %2 MB，%3 MB/s</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>及其他 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>无法读取以下文件和文件夹（%n 个），校验和文件中将缺少它们：
%1

是否在不包含它们的情况下保存？</numerusform>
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
            <numerusform>SFV 文件无法列出以下名称（%n 个）：读回时它们会被当作注释（以“;”或“#”开头）、被截断（两端有空白）、被拆开（含换行符）或被当作标记（以“*”开头，或含“\”）。
%1

是否改为以 GNU 格式的行（“&lt;校验和&gt;  &lt;名称&gt;”，rhash -c 可读取）保存 CRC32 校验和？</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>保存为 GNU 格式的行(&amp;G)</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> 正在查找文件</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> 正在读取 %1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>将文件、文件夹或校验和文件拖放到此处</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>将这些文件的校验和保存为他人可以检查的校验和文件</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>检查时使用校验和文件每行给出的校验和</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>请至少选择一种要计算的校验和</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> 正在查看 %1 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> 正在检查第 %1 个文件，共 %2 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> 正在计算第 %1 个文件，共 %2 个</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>，%1 / %2 MB，%3 MB/s，剩余 %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>复制结果(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>复制校验和行(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>保存校验和文件</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> 已将 1 个文件的 %1 保存到 %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> 已将 %2 个文件的 %1 保存到 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>此条目位于校验和文件的文件夹之外</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>该文件的 %1 为 %2；校验和文件给出的是 %3</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>该文件的 %1 为 %2，与校验和文件给出的一致</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>成功</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>失败</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>缺失</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>结果</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>已跳过</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>该文件为只读</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>设置文件“%1”为只读。将使用其中的设置，但对设置的更改不会被保存</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>\u 之后必须跟四个十六进制数字</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>文本中有未知的转义符 \%1</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>文本未以 &quot; 结束</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>值之后有意外的文本</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>str(2): 之后必须跟带引号的文本</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>dword: 之后必须跟一到八个十六进制数字</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>值必须是带引号的文本、dword:、str(2): 或其他“类型:”</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>该行中有控制字符（代码 %1）</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>键行必须以 ] 结尾</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>键名中有空的部分</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>在第一个 [键] 行之前出现了值</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>每行必须是 [键]，或者是带引号的值名（或 @）后跟 =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>值名之后必须是 =</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@（未命名的值）</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>值 %1 在 [%2] 中出现了两次</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>该文件为空</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>该文件大于 %1 MiB</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>文件在此行中间结束（被截断，或保存时末尾没有换行符）</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>未知的设置格式版本</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>第一行必须是“%1”</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>该行不是有效的 UTF-8 文本</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>无法创建其文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>无法使用其文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>它是指向“%1”的链接：%2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>没有可用的名称来保存它</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法为“%1”设置数据</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>无法为“%1”设置数据。设置未保存到“%2”：%3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>无法读取设置文件“%1”：%2。在能够读取它之前，设置无法保存</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>设置文件“%1”在第 %2 行损坏：%3。该文件保持原样；下次保存时会将其保留为“%4”并写入新文件</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>第 %1 行无法读取（%2）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>%1 行无法读取，第一个是第 %2 行（%3）</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>设置文件“%1”已损坏：%2。将使用其他值；该文件保持原样，下次保存时会将其保留为“%3”，并用能够读取的值写入新文件</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>其锁文件“%1”被另一个程序锁定了 %2 秒</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>无法锁定其锁文件“%1”：%2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>无法另外保留损坏的文件：%1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>设置文件“%1”已损坏：%2。已将其保留为“%3”，并用能够读取的值写入了新文件</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>设置文件“%1”在第 %2 行损坏（%3）。已将其保留为“%4”并写入了新文件</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>无法完整读取设置文件“%1”。已将其保留为“%2”并写入了新文件</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>无法获取“%1”的数据</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1”的数据类型无效</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1（构建 %2）</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Quenlar 出品的免费软件
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>进度</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>状态</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1。无法完整读取设置文件“%2”。该文件保持原样；下次保存时会将其保留为“%3”并写入新文件</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (构建 %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>中止</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>确认</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>确定要中止吗？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>匹配</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>不匹配</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>复制为校验和行</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>不是校验和</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>列出的是另一个文件：%1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>没有 %1 的行</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>没有 %1 的行（在 %2 中）</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>不提供 %1</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>不提供 %1（来自 %2）</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>校验和冲突</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>校验和冲突（来自 %1）</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>未计算 %1</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>未计算 %1（来自 %2）</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>未计算 %1</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>未计算 %1（来自 %2）</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>与 %1 不匹配</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>与 %1 不匹配（来自 %2）</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>与 %1 匹配</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>与 %1 匹配（来自 %2）</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>不可信：签名无效（来自 %1）</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>未读取 %1</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify 需要一个文件：无法为查找校验和文件与签名文件而再次读取标准输入</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect 未给出校验和</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect：%1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>%1 旁边没有列出它的校验和文件；请用 --expect 给出预期的校验和</translation>
    </message>
</context>
<context>
    <name>dulosum</name>
    <message>
        <source>%1: %2</source>
        <comment>the progress, then the file being read</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Try &apos;dulosum --help&apos; for more information.</source>
        <translation>请尝试执行“dulosum --help”来获取更多信息。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>“%1”不是有效的 UTF-8：请用有效的名称指定它</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>选项“%1”有歧义</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>无法识别的选项“%1”</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>无效的选项 -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>未知的校验和“%1”：请从 %2 中选择</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>--verify 和 --check 不能同时使用</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>--tag 选项在验证校验和时无意义</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>--binary 和 --text 选项在验证校验和时无意义</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>验证校验和时不支持 --zero 选项</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>--recursive 选项在验证校验和时无意义</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag 不支持 --text 模式</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>--ignore-missing 选项仅在验证校验和时有意义</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>--status 选项仅在验证校验和时有意义</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>--warn 选项仅在验证校验和时有意义</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>--quiet 选项仅在验证校验和时有意义</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>--strict 选项仅在验证校验和时有意义</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>--expect 选项仅在与 --verify 一起使用时有意义</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify 只检查一个文件</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>选项“--%1”需要一个参数</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>选项“--%1”不允许有参数</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>选项需要一个参数 -- &apos;%1&apos;</translation>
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
        <translation>用法：dulosum [选项]... [文件]...
  或：dulosum -c [选项]... [校验和文件]...
  或：dulosum --verify 文件 [--expect 校验和]
输出或检查校验和，以及校验和文件的签名。
如果没有指定文件，或者文件为 -，则从标准输入读取。

  -a, --algorithm=名称  要输出的校验和（未指定时为 SHA-256）；再次指定
                        可输出更多，每个校验和与文件各占一行
  -b, --binary          将行标记为二进制模式（&apos;*&apos;）
  -c, --check           检查校验和文件列出的文件（从当前文件夹查找），
                        以及校验和文件的签名
      --tag             输出 BSD 风格的行
  -t, --text            以文本模式读取（默认）
  -z, --zero            每行以 NUL 而非换行符结尾，且不转义名称
  -r, --recursive       读取文件夹及其中的内容（不跟随链接）
      --verify=文件     根据下载文件旁边的校验和文件和签名判断该文件
      --expect=文本     与 --verify 一起使用：改为与此校验和比较

以下五个选项仅在检查校验和时有用：
      --ignore-missing  遇到缺失的文件时不报告失败或状态
      --quiet           不为每个成功检查的文件输出 OK
      --status          不输出任何信息，由退出状态码表示成功与否
      --strict          遇到格式不正确的校验和行时以非零状态退出
  -w, --warn            对格式不正确的校验和行发出警告

      --help            显示此帮助信息并退出
      --version         显示版本信息并退出

校验和：%1。
退出状态：每个文件都已读取（且检查为 OK）时为 0，否则为 1；被中断时为 130。
--verify：匹配时为 0；不匹配、冲突或签名无效时为 1；没有可比较的对象或无法
读取文件时为 2。
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>它不是校验和文件</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1：%2：%3 校验和行格式不正确</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1：未找到格式正确的校验和行</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>警告：1 行格式不正确</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>警告：%1 行格式不正确</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>警告：1 个列出的文件无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>警告：%1 个列出的文件无法读取</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>警告：1 个计算出的校验和不匹配</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>警告：%1 个计算出的校验和不匹配</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>警告：1 个列出的文件未检查</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>警告：%1 个列出的文件未检查</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1：没有文件被验证</translation>
    </message>
</context>
</TS>
