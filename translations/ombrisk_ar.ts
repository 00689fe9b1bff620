<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ولا غيرها</numerusform>
            <numerusform>وواحد آخر</numerusform>
            <numerusform>واثنان آخران</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>أُجهضت قراءة ملف المجاميع الاختبارية «%1»</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>يسرد ملف المجاميع الاختبارية «%1» %2 ملف، أكثر من %3 الذي تتسع له القائمة: تحقق منه على أجزاء</numerusform>
            <numerusform>يسرد ملف المجاميع الاختبارية «%1» %2 ملف، أكثر من %3 الذي تتسع له القائمة: تحقق منه على أجزاء</numerusform>
            <numerusform>يسرد ملف المجاميع الاختبارية «%1» %2 ملف، أكثر من %3 الذي تتسع له القائمة: تحقق منه على أجزاء</numerusform>
            <numerusform>يسرد ملف المجاميع الاختبارية «%1» %2 ملفات، أكثر من %3 الذي تتسع له القائمة: تحقق منه على أجزاء</numerusform>
            <numerusform>يسرد ملف المجاميع الاختبارية «%1» %2 ملفًا، أكثر من %3 الذي تتسع له القائمة: تحقق منه على أجزاء</numerusform>
            <numerusform>يسرد ملف المجاميع الاختبارية «%1» %2 ملف، أكثر من %3 الذي تتسع له القائمة: تحقق منه على أجزاء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»):
%1</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»):
%1</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»):
%1</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»):
%1</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»):
%1</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»):
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>أسطر ملف المجاميع الاختبارية لهذه الأسماء (%n) ستُقرأ بخلاف ذلك:
%1</numerusform>
            <numerusform>أسطر ملف المجاميع الاختبارية لهذه الأسماء (%n) ستُقرأ بخلاف ذلك:
%1</numerusform>
            <numerusform>أسطر ملف المجاميع الاختبارية لهذه الأسماء (%n) ستُقرأ بخلاف ذلك:
%1</numerusform>
            <numerusform>أسطر ملف المجاميع الاختبارية لهذه الأسماء (%n) ستُقرأ بخلاف ذلك:
%1</numerusform>
            <numerusform>أسطر ملف المجاميع الاختبارية لهذه الأسماء (%n) ستُقرأ بخلاف ذلك:
%1</numerusform>
            <numerusform>أسطر ملف المجاميع الاختبارية لهذه الأسماء (%n) ستُقرأ بخلاف ذلك:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>تتعذر قراءة ملف المجاميع الاختبارية «%1»: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>لا يسرد ملف المجاميع الاختبارية «%1» أي ملف: ليس فيه سطر فيه مجموع اختباري واسم ملف</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>يتعذر حفظ ملف المجاميع الاختبارية «%1». %2</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <translation>تغيّر أثناء قراءته</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>‏%1 وواحد آخر</numerusform>
            <numerusform>‏%1 واثنان آخران</numerusform>
            <numerusform>‏%1 و%n أخرى</numerusform>
            <numerusform>‏%1 و%n أخرى</numerusform>
            <numerusform>‏%1 و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>‏%1 و%2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-16 text</source>
        <extracomment>%1 the lines&apos; numbers (&quot;3, 5 and 8&quot;)</extracomment>
        <translation>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-16</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-16</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-16</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-16</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-16</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-16</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-16</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-16</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-16</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-16</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-8</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-8</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-8</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-8</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-8</numerusform>
            <numerusform>السطر %1 ليس نصًا بترميز UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-8</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-8</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-8</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-8</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-8</numerusform>
            <numerusform>الأسطر %1 ليست نصًا بترميز UTF-8</numerusform>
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
        <translation>اسم الملف «%1» في سطر الأوامر ليس بترميز UTF-8 صالح. أعد تسمية الملف لتفتحه في Ombrisk</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>يحتاج ‎--check‎ إلى ملف المجاميع الاختبارية المراد التحقق منه: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>يأخذ ‎--check‎ ملف مجاميع اختبارية واحدًا؛ «%1» اسم زائد</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo: خيار غير معروف «%1»
جرّب «dulo --help» لمزيد من المعلومات.
</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a list of checksums</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of a list of checksums</comment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>Also offered, when turned on in the windows: %1.</source>
        <comment>%1: the other checksums; wrapped when shown</comment>
        <translation>متاحة أيضًا عند تفعيلها في النوافذ: %1.</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>الاستخدام: dulo [خيار]... [ملف]...
     أو: dulo --check ملف-المجاميع
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>يحسب مجاميع %1 الاختبارية للملف في نافذة، ويقارنها بالمجموع الاختباري الذي نشره ناشره. لعدة ملفات أو لمجلد، تحسب نافذة القائمة المجاميع الاختبارية لكل ملف (تُقرأ المجلدات بكامل محتواها، ولا تُتبع الروابط الرمزية)؛ ومع ‎--check‎ تتحقق من كل ملف يسرده ملف المجاميع الاختبارية، كما يفعل sha256sum -c.</translation>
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
  -c, --check ملف-المجاميع
                 تحقق من الملفات التي يسردها ملف-المجاميع (أسطر GNU أو BSD
                 أو SFV، موقّعة أو لا)، مقروءة من مجلده
  --start        ابدأ العمل على الملف فورًا، كما يفعل أمر مدير الملفات
                 «احسب المجاميع الاختبارية»
  -h, --help     اعرض هذه المساعدة واخرج
  -v, --version  اعرض الإصدار واخرج
  --             نهاية الخيارات: المعطيات بعده ملفات، حتى لو بدأت بـ«-»

الملف الواحد الذي ليس مجلدًا يوضع في حقل اسم الملف في نافذة المجاميع
الاختبارية، ويقرؤه «ابدأ» (أو Enter). ملفان أو أكثر، أو مجلد، تفتح نافذة
القائمة، التي تبدأ فورًا كما يفعل التحقق. إلى جانب الخيارات أعلاه، تُقبل
خيارات Qt نفسها (مثل ‎-platform NAME‎ أو ‎-style NAME‎) قبل «--»؛ وأي معطى آخر
يبدأ بـ«-» خطأ.

تُحفظ أماكن النوافذ والمجاميع الاختبارية المختارة وتاريخ أسماء الملفات في
${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (البناء %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo: تتعذر الكتابة إلى المخرج القياسي: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>ا&amp;سم الملف</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>اختر المجاميع الاختبارية التي تعرضها النافذة وتحسبها</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>مجاميع أ&amp;خرى</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>ال&amp;متوقع</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>الصق المجموع الاختباري المنشور أو سطره</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>ا&amp;حسب</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>مجلد تتعذر قراءته: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>رابط رمزي، لا يُتبع</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>أنبوب مسمّى (FIFO)، ليس ملفًا للقراءة</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>مقبس، ليس ملفًا للقراءة</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>جهاز محرفي، ليس ملفًا للقراءة</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>جهاز كتلي، ليس ملفًا للقراءة</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>مجلد تجري قراءته بالفعل، لا يُقرأ مرة أخرى</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>اسمه ليس بترميز UTF-8 صالح</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>أكبر من %1 م.بايت</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>تغيّر أثناء قراءته</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ليس ملفًا نصيًا</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>ليس ملفًا نصيًا</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>احفظ &amp;ملف المجاميع الاختبارية…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>لم يُتحقق منه: توقيع ملف المجاميع الاختبارية سيئ</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>مجاميع اختبارية متعارضة: سطر آخر يعطي هذا الملف %1 آخر</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>لم يُتحقق منه: %1 غير متاح</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>‏%1 وواحد آخر</numerusform>
            <numerusform>‏%1 واثنان آخران</numerusform>
            <numerusform>‏%1 و%n أخرى</numerusform>
            <numerusform>‏%1 و%n أخرى</numerusform>
            <numerusform>‏%1 و%n أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>‏%1 و%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>تعذرت قراءة %1 سطر: السطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 سطر: السطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 سطر: السطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 أسطر: السطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 سطرًا: السطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 سطر: السطر %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>تعذرت قراءة %1 سطر: الأسطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 سطر: الأسطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 سطر: الأسطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 أسطر: الأسطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 سطرًا: الأسطر %2</numerusform>
            <numerusform>تعذرت قراءة %1 سطر: الأسطر %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>تحوي الملفات والمجلدات المعطاة %1 ملف، أكثر من %2 الذي تتسع له القائمة: احسبها على أجزاء</numerusform>
            <numerusform>تحوي الملفات والمجلدات المعطاة %1 ملف، أكثر من %2 الذي تتسع له القائمة: احسبها على أجزاء</numerusform>
            <numerusform>تحوي الملفات والمجلدات المعطاة %1 ملف، أكثر من %2 الذي تتسع له القائمة: احسبها على أجزاء</numerusform>
            <numerusform>تحوي الملفات والمجلدات المعطاة %1 ملفات، أكثر من %2 الذي تتسع له القائمة: احسبها على أجزاء</numerusform>
            <numerusform>تحوي الملفات والمجلدات المعطاة %1 ملفًا، أكثر من %2 الذي تتسع له القائمة: احسبها على أجزاء</numerusform>
            <numerusform>تحوي الملفات والمجلدات المعطاة %1 ملف، أكثر من %2 الذي تتسع له القائمة: احسبها على أجزاء</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>‏%1 لم يُتحقق منها</numerusform>
            <numerusform>‏%1 لم يُتحقق منها</numerusform>
            <numerusform>‏%1 لم يُتحقق منها</numerusform>
            <numerusform>‏%1 لم يُتحقق منها</numerusform>
            <numerusform>‏%1 لم يُتحقق منها</numerusform>
            <numerusform>‏%1 لم يُتحقق منها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>‏%1 سطر تعذرت قراءته</numerusform>
            <numerusform>‏%1 سطر تعذرت قراءته</numerusform>
            <numerusform>‏%1 سطر تعذرت قراءته</numerusform>
            <numerusform>‏%1 أسطر تعذرت قراءته</numerusform>
            <numerusform>‏%1 سطرًا تعذرت قراءته</numerusform>
            <numerusform>‏%1 سطر تعذرت قراءته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>‏%1 سطر تعذرت قراءتها</numerusform>
            <numerusform>‏%1 سطر تعذرت قراءتها</numerusform>
            <numerusform>‏%1 سطر تعذرت قراءتها</numerusform>
            <numerusform>‏%1 أسطر تعذرت قراءتها</numerusform>
            <numerusform>‏%1 سطرًا تعذرت قراءتها</numerusform>
            <numerusform>‏%1 سطر تعذرت قراءتها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
            <numerusform>‏%1 خارج مجلد ملف المجاميع الاختبارية</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>تتعذر قراءته: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>متجاوَز: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>‏%1 بايت</numerusform>
            <numerusform>‏%1 بايت</numerusform>
            <numerusform>‏%1 بايت</numerusform>
            <numerusform>‏%1 بايتات</numerusform>
            <numerusform>‏%1 بايتًا</numerusform>
            <numerusform>‏%1 بايت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>‏%1 بايت</numerusform>
            <numerusform>‏%1 بايت</numerusform>
            <numerusform>‏%1 بايت</numerusform>
            <numerusform>‏%1 بايتات</numerusform>
            <numerusform>‏%1 بايتًا</numerusform>
            <numerusform>‏%1 بايت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OK</source>
        <extracomment>the list window&apos;s status line: files that matched</extracomment>
        <translation>
            <numerusform>‏%1 سليم</numerusform>
            <numerusform>‏%1 سليم</numerusform>
            <numerusform>‏%1 سليم</numerusform>
            <numerusform>‏%1 سليم</numerusform>
            <numerusform>‏%1 سليم</numerusform>
            <numerusform>‏%1 سليم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 FAILED</source>
        <translation>
            <numerusform>‏%1 فاشل</numerusform>
            <numerusform>‏%1 فاشل</numerusform>
            <numerusform>‏%1 فاشل</numerusform>
            <numerusform>‏%1 فاشل</numerusform>
            <numerusform>‏%1 فاشل</numerusform>
            <numerusform>‏%1 فاشل</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for %2, %3/s</source>
        <extracomment>%1 the bytes read, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>‏%1 في %2، %3/ث</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the bytes read, %2 the time taken</extracomment>
        <translation>‏%1 في %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 missing</source>
        <translation>
            <numerusform>‏%1 مفقود</numerusform>
            <numerusform>‏%1 مفقود</numerusform>
            <numerusform>‏%1 مفقود</numerusform>
            <numerusform>‏%1 مفقود</numerusform>
            <numerusform>‏%1 مفقود</numerusform>
            <numerusform>‏%1 مفقود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 unreadable</source>
        <translation>
            <numerusform>‏%1 تتعذر قراءته</numerusform>
            <numerusform>‏%1 تتعذر قراءته</numerusform>
            <numerusform>‏%1 تتعذر قراءته</numerusform>
            <numerusform>‏%1 تتعذر قراءته</numerusform>
            <numerusform>‏%1 تتعذر قراءته</numerusform>
            <numerusform>‏%1 تتعذر قراءته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>‏%1 متجاوَز</numerusform>
            <numerusform>‏%1 متجاوَز</numerusform>
            <numerusform>‏%1 متجاوَز</numerusform>
            <numerusform>‏%1 متجاوَز</numerusform>
            <numerusform>‏%1 متجاوَز</numerusform>
            <numerusform>‏%1 متجاوَز</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>توقيع ملف المجاميع الاختبارية سيئ</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> ‏%1 ملف: %2</numerusform>
            <numerusform> ‏%1 ملف: %2</numerusform>
            <numerusform> ‏%1 ملف: %2</numerusform>
            <numerusform> ‏%1 ملفات: %2</numerusform>
            <numerusform> ‏%1 ملفًا: %2</numerusform>
            <numerusform> ‏%1 ملف: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> ‏%1 ملف: %2</numerusform>
            <numerusform> ‏%1 ملف: %2</numerusform>
            <numerusform> ‏%1 ملف: %2</numerusform>
            <numerusform> ‏%1 ملفات: %2</numerusform>
            <numerusform> ‏%1 ملفًا: %2</numerusform>
            <numerusform> ‏%1 ملف: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> ‏%1 ملف، %2</numerusform>
            <numerusform> ‏%1 ملف، %2</numerusform>
            <numerusform> ‏%1 ملف، %2</numerusform>
            <numerusform> ‏%1 ملفات، %2</numerusform>
            <numerusform> ‏%1 ملفًا، %2</numerusform>
            <numerusform> ‏%1 ملف، %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> ‏%1 ملف، %2</numerusform>
            <numerusform> ‏%1 ملف، %2</numerusform>
            <numerusform> ‏%1 ملف، %2</numerusform>
            <numerusform> ‏%1 ملفات، %2</numerusform>
            <numerusform> ‏%1 ملفًا، %2</numerusform>
            <numerusform> ‏%1 ملف، %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>between the items of a list, as in &quot;12 OK, 1 FAILED&quot;; keep the space after it where the language has one</extracomment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>RunErrors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>يتعذر فتح الملف «%1». %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>ليس ملفًا عاديًا ولا جهازًا كتليًا</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>تتعذر قراءة الملف «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>تتعذر قراءة الملف «%1». تغيّر أثناء قراءته: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>زاد حجمه من %1 إلى %2 بايت</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>نقص حجمه من %1 إلى %2 بايت</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>كُتب فيه (حجمه كما هو، ووقت تعديله تغيّر)</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>يتعذر حساب %1 للملف «%2». %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>‏%1 و%2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>لا يتيحه OpenSSL: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>لا يتيحها OpenSSL: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>تتعذر قراءة الملف «%1». انتهى بعد %2 من %3 بايت؛ لقد تغيّر أثناء قراءته</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> يجري التحقق من التوقيع</translation>
    </message>
    <message numerus="yes">
        <source>1 second</source>
        <translation>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانية واحدة</numerusform>
            <numerusform>ثانية واحدة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 seconds</source>
        <translation>
            <numerusform>‏%1 ثانية</numerusform>
            <numerusform>‏%1 ثانية</numerusform>
            <numerusform>‏%1 ثانية</numerusform>
            <numerusform>‏%1 ثوانٍ</numerusform>
            <numerusform>‏%1 ثانيةً</numerusform>
            <numerusform>‏%1 ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>لم يستجب gpg خلال %1</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>لا يحوي %1 توقيع OpenPGP</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>‏GnuPG (gpg) غير مثبّت</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>‏%1 موقّع من %2</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>‏%1 موقّع من %2، بمفتاح لم تصادق عليه</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>‏%1 موقّع بمفتاح مجهول، معرّف المفتاح %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>‏%1 موقّع بمفتاح مجهول، البصمة %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>توقيع %1 سيئ</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>‏%1 موقّع من %2، ومفتاحه مُبطَل</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>‏%1 موقّع من %2، وقد انتهت صلاحية مفتاحه</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>‏%1 موقّع من %2، وقد انتهت صلاحية توقيعه</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>‏%1 غير موقّع</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>تعذر التحقق من توقيع %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>توقيع سليم، بمفتاح صادقت عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح صادقت عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح صادقت عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح صادقت عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح صادقت عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح صادقت عليه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>لا توقيعات سليمة</numerusform>
            <numerusform>توقيع سليم، بمفتاح صادقت عليه</numerusform>
            <numerusform>توقيعان سليمان، بمفتاحين صادقت عليهما</numerusform>
            <numerusform>‏%n توقيعات سليمة، بمفاتيح صادقت عليها</numerusform>
            <numerusform>‏%n توقيعًا سليمًا، بمفاتيح صادقت عليها</numerusform>
            <numerusform>‏%n توقيع سليم، بمفاتيح صادقت عليها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>توقيع سليم، بمفتاح لم تصادق عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح لم تصادق عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح لم تصادق عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح لم تصادق عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح لم تصادق عليه</numerusform>
            <numerusform>توقيع سليم، بمفتاح لم تصادق عليه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>لا توقيعات سليمة</numerusform>
            <numerusform>توقيع سليم، بمفتاح لم تصادق عليه</numerusform>
            <numerusform>توقيعان سليمان، بمفتاحين لم تصادق عليهما</numerusform>
            <numerusform>‏%n توقيعات سليمة، بمفاتيح لم تصادق عليها</numerusform>
            <numerusform>‏%n توقيعًا سليمًا، بمفاتيح لم تصادق عليها</numerusform>
            <numerusform>‏%n توقيع سليم، بمفاتيح لم تصادق عليها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>توقيع بمفتاح مجهول:</numerusform>
            <numerusform>توقيع بمفتاح مجهول:</numerusform>
            <numerusform>توقيع بمفتاح مجهول:</numerusform>
            <numerusform>توقيع بمفتاح مجهول:</numerusform>
            <numerusform>توقيع بمفتاح مجهول:</numerusform>
            <numerusform>توقيع بمفتاح مجهول:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>لا توقيعات بمفاتيح مجهولة:</numerusform>
            <numerusform>توقيع بمفتاح مجهول:</numerusform>
            <numerusform>توقيعان بمفتاحين مجهولين:</numerusform>
            <numerusform>‏%n توقيعات بمفاتيح مجهولة:</numerusform>
            <numerusform>‏%n توقيعًا بمفاتيح مجهولة:</numerusform>
            <numerusform>‏%n توقيع بمفاتيح مجهولة:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    معرّف المفتاح %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>توقيع بمفتاح انتهت صلاحيته</numerusform>
            <numerusform>توقيع بمفتاح انتهت صلاحيته</numerusform>
            <numerusform>توقيع بمفتاح انتهت صلاحيته</numerusform>
            <numerusform>توقيع بمفتاح انتهت صلاحيته</numerusform>
            <numerusform>توقيع بمفتاح انتهت صلاحيته</numerusform>
            <numerusform>توقيع بمفتاح انتهت صلاحيته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>لا توقيعات بمفاتيح انتهت صلاحيتها</numerusform>
            <numerusform>توقيع بمفتاح انتهت صلاحيته</numerusform>
            <numerusform>توقيعان بمفتاحين انتهت صلاحيتهما</numerusform>
            <numerusform>‏%n توقيعات بمفاتيح انتهت صلاحيتها</numerusform>
            <numerusform>‏%n توقيعًا بمفاتيح انتهت صلاحيتها</numerusform>
            <numerusform>‏%n توقيع بمفاتيح انتهت صلاحيتها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>توقيع انتهت صلاحيته</numerusform>
            <numerusform>توقيع انتهت صلاحيته</numerusform>
            <numerusform>توقيع انتهت صلاحيته</numerusform>
            <numerusform>توقيع انتهت صلاحيته</numerusform>
            <numerusform>توقيع انتهت صلاحيته</numerusform>
            <numerusform>توقيع انتهت صلاحيته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>لا توقيعات انتهت صلاحيتها</numerusform>
            <numerusform>توقيع انتهت صلاحيته</numerusform>
            <numerusform>توقيعان انتهت صلاحيتهما</numerusform>
            <numerusform>‏%n توقيعات انتهت صلاحيتها</numerusform>
            <numerusform>‏%n توقيعًا انتهت صلاحيتها</numerusform>
            <numerusform>‏%n توقيع انتهت صلاحيتها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>لا توقيعات تعذر التحقق منها</numerusform>
            <numerusform>توقيع تعذر التحقق منه</numerusform>
            <numerusform>توقيعان تعذر التحقق منهما</numerusform>
            <numerusform>‏%n توقيعات تعذر التحقق منها</numerusform>
            <numerusform>‏%n توقيعًا تعذر التحقق منها</numerusform>
            <numerusform>‏%n توقيع تعذر التحقق منها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>توقيع بمفتاح مُبطَل</numerusform>
            <numerusform>توقيع بمفتاح مُبطَل</numerusform>
            <numerusform>توقيع بمفتاح مُبطَل</numerusform>
            <numerusform>توقيع بمفتاح مُبطَل</numerusform>
            <numerusform>توقيع بمفتاح مُبطَل</numerusform>
            <numerusform>توقيع بمفتاح مُبطَل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>لا توقيعات بمفاتيح مُبطَلة</numerusform>
            <numerusform>توقيع بمفتاح مُبطَل</numerusform>
            <numerusform>توقيعان بمفتاحين مُبطَلين</numerusform>
            <numerusform>‏%n توقيعات بمفاتيح مُبطَلة</numerusform>
            <numerusform>‏%n توقيعًا بمفاتيح مُبطَلة</numerusform>
            <numerusform>‏%n توقيع بمفاتيح مُبطَلة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>لا توقيعات سيئة</numerusform>
            <numerusform>توقيع سيئ</numerusform>
            <numerusform>توقيعان سيئان</numerusform>
            <numerusform>‏%n توقيعات سيئة</numerusform>
            <numerusform>‏%n توقيعًا سيئًا</numerusform>
            <numerusform>‏%n توقيع سيئ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>‏%1 وتوقيع آخر</numerusform>
            <numerusform>‏%1 وتوقيعان آخران</numerusform>
            <numerusform>‏%1 و%n توقيعات أخرى</numerusform>
            <numerusform>‏%1 و%n توقيعًا آخر</numerusform>
            <numerusform>‏%1 و%n توقيع آخر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>‏%1 وتوقيع آخر</numerusform>
            <numerusform>‏%1 وتوقيعان آخران</numerusform>
            <numerusform>‏%1 و%n توقيعات أخرى</numerusform>
            <numerusform>‏%1 و%n توقيعًا آخر</numerusform>
            <numerusform>‏%1 و%n توقيع آخر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>‏%1، وتوقيع آخر</numerusform>
            <numerusform>‏%1، وتوقيعان آخران</numerusform>
            <numerusform>‏%1، و%n توقيعات أخرى</numerusform>
            <numerusform>‏%1، و%n توقيعًا آخر</numerusform>
            <numerusform>‏%1، و%n توقيع آخر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1</numerusform>
            <numerusform>‏%1، وتوقيع آخر</numerusform>
            <numerusform>‏%1، وتوقيعان آخران</numerusform>
            <numerusform>‏%1، و%n توقيعات أخرى</numerusform>
            <numerusform>‏%1، و%n توقيعًا آخر</numerusform>
            <numerusform>‏%1، و%n توقيع آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>معرّف المفتاح: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>البصمة: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>وُقّع في %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>مقروء من %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>للتحقق منه، استورد مفتاح الناشر مرة واحدة (gpg --import، أو حزمة حلقة المفاتيح في التوزيعة) وقارن بصمته بالبصمة المنشورة في موقع الناشر.</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>توقيع آخر:</numerusform>
            <numerusform>توقيع آخر:</numerusform>
            <numerusform>توقيع آخر:</numerusform>
            <numerusform>توقيع آخر:</numerusform>
            <numerusform>توقيع آخر:</numerusform>
            <numerusform>توقيع آخر:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>لا توقيعات أخرى:</numerusform>
            <numerusform>توقيع آخر:</numerusform>
            <numerusform>توقيعان آخران:</numerusform>
            <numerusform>‏%n توقيعات أخرى:</numerusform>
            <numerusform>‏%n توقيعًا آخر:</numerusform>
            <numerusform>‏%n توقيع آخر:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>توقيع سليم</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>تحذير بشأن التوقيع</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>توقيع سيئ</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>عن %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>يحسب المجاميع الاختبارية للملفات ويقارنها بالمجاميع الاختبارية والتوقيعات التي يعطيها ناشروها.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>يستخدم %1.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>يفتح صفحة الصانع على الوب</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> في انتظار عودة القراءة السابقة لـ%1</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> عولج %1 بايت في %2</numerusform>
            <numerusform> عولج %1 بايت في %2</numerusform>
            <numerusform> عولج %1 بايت في %2</numerusform>
            <numerusform> عولج %1 بايتات في %2</numerusform>
            <numerusform> عولج %1 بايتًا في %2</numerusform>
            <numerusform> عولج %1 بايت في %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> عولج %1 بايت في %2، بمعدل وسطي %3 بايت/ث</numerusform>
            <numerusform> عولج %1 بايت في %2، بمعدل وسطي %3 بايت/ث</numerusform>
            <numerusform> عولج %1 بايت في %2، بمعدل وسطي %3 بايت/ث</numerusform>
            <numerusform> عولج %1 بايتات في %2، بمعدل وسطي %3 بايت/ث</numerusform>
            <numerusform> عولج %1 بايتًا في %2، بمعدل وسطي %3 بايت/ث</numerusform>
            <numerusform> عولج %1 بايت في %2، بمعدل وسطي %3 بايت/ث</numerusform>
        </translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB</source>
        <extracomment>%1 the megabytes read, %2 the file&apos;s</extracomment>
        <translation> يجري الحساب %1 من %2 م.بايت</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s</source>
        <extracomment>%3 the megabytes per second</extracomment>
        <translation> يجري الحساب %1 من %2 م.بايت، %3 م.بايت/ث</translation>
    </message>
    <message>
        <source> Calculating %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>%3 the megabytes per second, %4 the time left</extracomment>
        <translation> يجري الحساب %1 من %2 م.بايت، %3 م.بايت/ث، بقي %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> يجري الحساب</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> أجهض المستخدم المعالجة!</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>مجاميع اختبارية أخرى</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>فعّل المجموع الاختباري واحسب من جديد</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>مجموع %1 الاختباري</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>ملفات المجاميع الاختبارية (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>المجموع الاختباري المتوقع</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>تصفّح بحثًا عن الملف</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>اختر ملف مجاميع اختبارية</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>اختر ملف مجاميع اختبارية يسرد هذا الملف</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>&amp;تحقق من الملف المدرج فيه</numerusform>
            <numerusform>&amp;تحقق من الملف المدرج فيه</numerusform>
            <numerusform>&amp;تحقق من الملف المدرج فيه</numerusform>
            <numerusform>&amp;تحقق من الملف المدرج فيه</numerusform>
            <numerusform>&amp;تحقق من الملف المدرج فيه</numerusform>
            <numerusform>&amp;تحقق من الملف المدرج فيه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>تحقق من %1 ملف مدرجة &amp;فيه</numerusform>
            <numerusform>تحقق من %1 ملف مدرجة &amp;فيه</numerusform>
            <numerusform>تحقق من %1 ملف مدرجة &amp;فيه</numerusform>
            <numerusform>تحقق من %1 ملفات مدرجة &amp;فيه</numerusform>
            <numerusform>تحقق من %1 ملفًا مدرجة &amp;فيه</numerusform>
            <numerusform>تحقق من %1 ملف مدرجة &amp;فيه</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>ملف %1</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>افتح ملفات</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, and the rate</extracomment>
        <translation>، %1 من %2 م.بايت، %3 م.بايت/ث</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <extracomment>The window&apos;s title: %1 is the file or folder named, %2 the program&apos;s name</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ولا غيرها</numerusform>
            <numerusform>وواحد آخر</numerusform>
            <numerusform>واثنان آخران</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
            <numerusform>و%n أخرى</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>تعذرت قراءة هذه الملفات والمجلدات (%n)؛ سيخلو منها ملف المجاميع الاختبارية:
%1

أتحفظه دونها؟</numerusform>
            <numerusform>تعذرت قراءة هذه الملفات والمجلدات (%n)؛ سيخلو منها ملف المجاميع الاختبارية:
%1

أتحفظه دونها؟</numerusform>
            <numerusform>تعذرت قراءة هذه الملفات والمجلدات (%n)؛ سيخلو منها ملف المجاميع الاختبارية:
%1

أتحفظه دونها؟</numerusform>
            <numerusform>تعذرت قراءة هذه الملفات والمجلدات (%n)؛ سيخلو منها ملف المجاميع الاختبارية:
%1

أتحفظه دونها؟</numerusform>
            <numerusform>تعذرت قراءة هذه الملفات والمجلدات (%n)؛ سيخلو منها ملف المجاميع الاختبارية:
%1

أتحفظه دونها؟</numerusform>
            <numerusform>تعذرت قراءة هذه الملفات والمجلدات (%n)؛ سيخلو منها ملف المجاميع الاختبارية:
%1

أتحفظه دونها؟</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ا&amp;حفظ</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»).
%1

أتحفظ مجاميع CRC32 الاختبارية أسطرَ GNU بدلًا من ذلك («&lt;checksum&gt;  &lt;name&gt;»، التي يقرؤها rhash -c)؟</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»).
%1

أتحفظ مجاميع CRC32 الاختبارية أسطرَ GNU بدلًا من ذلك («&lt;checksum&gt;  &lt;name&gt;»، التي يقرؤها rhash -c)؟</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»).
%1

أتحفظ مجاميع CRC32 الاختبارية أسطرَ GNU بدلًا من ذلك («&lt;checksum&gt;  &lt;name&gt;»، التي يقرؤها rhash -c)؟</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»).
%1

أتحفظ مجاميع CRC32 الاختبارية أسطرَ GNU بدلًا من ذلك («&lt;checksum&gt;  &lt;name&gt;»، التي يقرؤها rhash -c)؟</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»).
%1

أتحفظ مجاميع CRC32 الاختبارية أسطرَ GNU بدلًا من ذلك («&lt;checksum&gt;  &lt;name&gt;»، التي يقرؤها rhash -c)؟</numerusform>
            <numerusform>لا يمكن لملف SFV أن يسرد هذه الأسماء (%n): ستُقرأ عند إعادة قراءتها تعليقًا (يبدأ بـ«;» أو «#»)، أو مقطوعة (فراغ في أحد طرفيها)، أو مكسورة (فاصل أسطر)، أو معلَّمة (تبدأ بـ«*»، أو فيها «\»).
%1

أتحفظ مجاميع CRC32 الاختبارية أسطرَ GNU بدلًا من ذلك («&lt;checksum&gt;  &lt;name&gt;»، التي يقرؤها rhash -c)؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>احفظ أسطر &amp;GNU</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> يجري البحث عن الملفات</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> تجري قراءة %1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>أفلت هنا ملفات أو مجلدات أو ملف مجاميع اختبارية</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>التوقيع</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>احفظ المجاميع الاختبارية للملفات في ملف مجاميع اختبارية يستطيع الآخرون التحقق منه</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>يستخدم التحقق المجموع الاختباري الذي يعطيه كل سطر من ملف المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>اختر مجموعًا اختباريًا واحدًا على الأقل لحسابه</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> يجري فحص %1 ملف</numerusform>
            <numerusform> يجري فحص %1 ملف</numerusform>
            <numerusform> يجري فحص %1 ملف</numerusform>
            <numerusform> يجري فحص %1 ملفات</numerusform>
            <numerusform> يجري فحص %1 ملفًا</numerusform>
            <numerusform> يجري فحص %1 ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> يجري التحقق من الملف %1 من %2</numerusform>
            <numerusform> يجري التحقق من الملف %1 من %2</numerusform>
            <numerusform> يجري التحقق من الملف %1 من %2</numerusform>
            <numerusform> يجري التحقق من الملف %1 من %2</numerusform>
            <numerusform> يجري التحقق من الملف %1 من %2</numerusform>
            <numerusform> يجري التحقق من الملف %1 من %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> يجري حساب الملف %1 من %2</numerusform>
            <numerusform> يجري حساب الملف %1 من %2</numerusform>
            <numerusform> يجري حساب الملف %1 من %2</numerusform>
            <numerusform> يجري حساب الملف %1 من %2</numerusform>
            <numerusform> يجري حساب الملف %1 من %2</numerusform>
            <numerusform> يجري حساب الملف %1 من %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>، %1 من %2 م.بايت، %3 م.بايت/ث، بقي %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>ا&amp;نسخ النتائج</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>انسخ &amp;سطور المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>حدّد ال&amp;كل</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>احفظ ملف المجاميع الاختبارية</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> حُفظ %1 لملف واحد في %2</numerusform>
            <numerusform> حُفظ %1 لملف واحد في %2</numerusform>
            <numerusform> حُفظ %1 لملف واحد في %2</numerusform>
            <numerusform> حُفظ %1 لملف واحد في %2</numerusform>
            <numerusform> حُفظ %1 لملف واحد في %2</numerusform>
            <numerusform> حُفظ %1 لملف واحد في %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> حُفظ %1 لـ%2 ملف في %3</numerusform>
            <numerusform> حُفظ %1 لـ%2 ملف في %3</numerusform>
            <numerusform> حُفظ %1 لـ%2 ملف في %3</numerusform>
            <numerusform> حُفظ %1 لـ%2 ملفات في %3</numerusform>
            <numerusform> حُفظ %1 لـ%2 ملفًا في %3</numerusform>
            <numerusform> حُفظ %1 لـ%2 ملف في %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>لم يُتحقق منه</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>يقع هذا المدخل خارج مجلد ملف المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>‏%1 للملف هو %2؛ ويعطي ملف المجاميع الاختبارية %3</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>‏%1 للملف هو %2، كما يعطيه ملف المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>سليم</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>فاشل</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>مفقود</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>تتعذر قراءته</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>متجاوَز</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>ملف الإعدادات «%1» للقراءة فقط. تُستخدم الإعدادات التي فيه، لكن تغييراتها لن تُحفظ</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>يجب أن تلي \u أربعةُ أرقام ست عشرية</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>تهريب غير معروف \%1 في نص</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>نص غير مغلق بـ&quot;</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>نص غير متوقع بعد القيمة</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>يجب أن يلي str(2):‎ نص بين علامتي اقتباس</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>يجب أن يلي dword:‎ من رقم إلى ثمانية أرقام ست عشرية</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>يجب أن تكون القيمة نصًا بين علامتي اقتباس، أو dword:‎ أو str(2):‎ أو type:‎ آخر</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>في السطر محرف تحكّم (الرمز %1)</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>يجب أن ينتهي سطر المفتاح بـ]</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>في اسم المفتاح جزء فارغ</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>قيمة تسبق أول سطر [مفتاح]</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>يجب أن يكون السطر [مفتاحًا]، أو اسم قيمة بين علامتي اقتباس (أو @) يليه =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>يجب أن تلي = اسمَ القيمة</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>‏@ (القيمة غير المسمّاة)</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>القيمة %1 مكررة في [%2]</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>الملف أكبر من %1 م.بايت</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>ينتهي الملف في منتصف هذا السطر (مقطوع، أو حُفظ دون نهاية سطر أخيرة)</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>هذا الإصدار من تنسيق الإعدادات غير معروف</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>يجب أن يكون السطر الأول «%1»</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>السطر ليس نصًا بترميز UTF-8 صالح</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>يتعذر إنشاء مجلده «%1»: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>يتعذر استخدام مجلده «%1»: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>إنه رابط إلى «%1»: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>لا اسم متاح لحفظه باسمه</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>فشل تعيين بيانات «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>فشل تعيين بيانات «%1». لم تُحفظ الإعدادات في «%2»: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>تتعذر قراءة ملف الإعدادات «%1»: %2. لا يمكن حفظ الإعدادات حتى تمكن قراءته</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>ملف الإعدادات «%1» تالف في السطر %2: %3. تُرك كما هو؛ وعند الحفظ التالي يُحتفظ به باسم «%4» ويُكتب ملف جديد</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>تعذرت قراءة السطر %1 (%2)</numerusform>
            <numerusform>تعذرت قراءة السطر %1 (%2)</numerusform>
            <numerusform>تعذرت قراءة السطر %1 (%2)</numerusform>
            <numerusform>تعذرت قراءة السطر %1 (%2)</numerusform>
            <numerusform>تعذرت قراءة السطر %1 (%2)</numerusform>
            <numerusform>تعذرت قراءة السطر %1 (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>تعذرت قراءة %1 سطر، أولها السطر %2 (%3)</numerusform>
            <numerusform>تعذرت قراءة %1 سطر، أولها السطر %2 (%3)</numerusform>
            <numerusform>تعذرت قراءة %1 سطر، أولها السطر %2 (%3)</numerusform>
            <numerusform>تعذرت قراءة %1 أسطر، أولها السطر %2 (%3)</numerusform>
            <numerusform>تعذرت قراءة %1 سطرًا، أولها السطر %2 (%3)</numerusform>
            <numerusform>تعذرت قراءة %1 سطر، أولها السطر %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>ملف الإعدادات «%1» تالف: %2. تُستخدم القيم الأخرى؛ ويُترك الملف كما هو، وعند الحفظ التالي يُحتفظ به باسم «%3» ويُكتب ملف جديد بالقيم التي أمكنت قراءتها</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>بقي ملف قفله «%1» مقفلًا من برنامج آخر مدة %2 ثانية</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>يتعذر قفل ملف قفله «%1»: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>تعذر إبعاد الملف التالف: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>كان ملف الإعدادات «%1» تالفًا: %2. احتُفظ به باسم «%3» وكُتب ملف جديد بالقيم التي أمكنت قراءتها</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>كان ملف الإعدادات «%1» تالفًا في السطر %2 (%3). احتُفظ به باسم «%4» وكُتب ملف جديد</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>تعذرت قراءة ملف الإعدادات «%1» كاملًا. احتُفظ به باسم «%2» وكُتب ملف جديد</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>فشل جلب بيانات «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>نوع بيانات غير صالح لـ«%1»</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>‏%1 (البناء %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>برنامج مجاني من Quenlar
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>شريط الحالة</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>‏%1. تعذرت قراءة ملف الإعدادات «%2» كاملًا. تُرك كما هو؛ وعند الحفظ التالي يُحتفظ به باسم «%3» ويُكتب ملف جديد</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>الإصدار %1 (البناء %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>أجهِض</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>أتريد حقًا الإجهاض؟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>TVerifier</name>
    <message>
        <source>Match</source>
        <extracomment>The accessible name of the verdict&apos;s mark: the checksums agree, or they differ</extracomment>
        <translation>متطابق</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>غير متطابق</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>انسخ كسطر مجموع اختباري</translation>
    </message>
</context>
<context>
    <name>UtilMainForm</name>
    <message>
        <source>&amp;Start</source>
        <comment>A verb: starts the run; while it runs, the button says Abort</comment>
        <translation>ا&amp;بدأ</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>A verb: closes the window</comment>
        <translation>أغلق</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>تتعذر قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>‏%1 أو %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>‏%1 و%2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>ليس مجموعًا اختباريًا</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>مدرج لملف آخر: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>لا سطر لـ%1</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>لا سطر لـ%1 (في %2)</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>‏%1 غير متاح</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>‏%1 غير متاح (من %2)</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>مجاميع اختبارية متعارضة</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>مجاميع اختبارية متعارضة (من %1)</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>لم تُحسب %1</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>لم تُحسب %1 (من %2)</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>لم يُحسب %1</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>لم يُحسب %1 (من %2)</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>لا يطابق %1</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>لا يطابق %1 (من %2)</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>يطابق %1</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>يطابق %1 (من %2)</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>لا يمكن الوثوق به: توقيع سيئ (من %1)</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>تعذرت قراءة الملف</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>لم يُقرأ %1</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>يحتاج ‎--verify‎ إلى ملف: لا يمكن قراءة المدخل القياسي مرة أخرى لملفات مجاميعه الاختبارية وتوقيعاته</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>لا يعطي ‎--expect‎ أي مجموع اختباري</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>‎--expect‎: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>لا يسرده أي ملف مجاميع اختبارية بجانب %1؛ أعط المجموع الاختباري المتوقع بـ‎--expect‎</translation>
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
        <translation>جرّب «dulosum --help» لمزيد من المعلومات.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>«%1» ليس بترميز UTF-8 صالح: سمِّه باسم صالح</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>الخيار «%1» ملتبس</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>خيار غير صالح -- «%1»</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>مجموع اختباري غير معروف «%1»: اختر من %2</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>لا يمكن الجمع بين ‎--verify‎ و‎--check‎</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>لا معنى للخيار ‎--tag‎ عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>لا معنى للخيارين ‎--binary‎ و‎--text‎ عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>الخيار ‎--zero‎ غير مدعوم عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>لا معنى للخيار ‎--recursive‎ عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>لا يدعم ‎--tag‎ الوضع ‎--text‎</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>للخيار ‎--ignore-missing‎ معنى فقط عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>للخيار ‎--status‎ معنى فقط عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>للخيار ‎--warn‎ معنى فقط عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>للخيار ‎--quiet‎ معنى فقط عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>للخيار ‎--strict‎ معنى فقط عند التحقق من المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>للخيار ‎--expect‎ معنى فقط مع ‎--verify‎</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>يتحقق ‎--verify‎ من ملف واحد</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>الخيار «--%1» يتطلب معطى</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>الخيار «--%1» لا يقبل معطى</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>الخيار يتطلب معطى -- «%1»</translation>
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
        <translation>الاستخدام: dulosum [خيار]... [ملف]...
     أو: dulosum -c [خيار]... [ملف المجاميع]...
     أو: dulosum --verify ملف [--expect مجموع]
اطبع المجاميع الاختبارية أو تحقق منها، ومن توقيعات ملفات المجاميع الاختبارية.
دون ملف، أو حين يكون الملف -، اقرأ المدخل القياسي.

  -a, --algorithm=اسم   المجموع الاختباري المطبوع (SHA-256 ما لم يُعطَ)؛ أعطه
                        مرة أخرى للمزيد، سطر لكل مجموع اختباري وملف
  -b, --binary          علّم الأسطر للوضع الثنائي (&apos;*&apos;)
  -c, --check           تحقق من الملفات التي تسردها ملفات المجاميع الاختبارية
                        (انطلاقًا من المجلد الحالي)، ومن توقيعات ملفات
                        المجاميع الاختبارية
      --tag             اطبع أسطرًا بنمط BSD
  -t, --text            اقرأ في الوضع النصي (المبدئي)
  -z, --zero            أنهِ كل سطر بـNUL لا بسطر جديد، واترك الأسماء
                        دون تهريب
  -r, --recursive       اقرأ المجلدات وما تحويه (لا تُتبع الروابط)
      --verify=ملف      احكم على تنزيل واحد بملفات المجاميع الاختبارية
                        والتوقيعات التي بجانبه
      --expect=نص       مع ‎--verify‎: المجموع الاختباري للمقارنة بدلًا منها

الخيارات الخمسة التالية مفيدة فقط عند التحقق من المجاميع الاختبارية:
      --ignore-missing  لا تفشل ولا تُبلغ عن حالة الملفات المفقودة
      --quiet           لا تطبع OK لكل ملف نجح التحقق منه
      --status          لا تُخرج شيئًا، رمز الحالة يُظهر النجاح
      --strict          اخرج برمز غير صفري عند أسطر مجاميع سيئة التنسيق
  -w, --warn            حذّر من أسطر المجاميع الاختبارية سيئة التنسيق

      --help            اعرض هذه المساعدة واخرج
      --version         اعرض معلومات الإصدار واخرج

المجاميع الاختبارية: %1.
حالة الخروج: 0 حين يُقرأ كل ملف (ويكون التحقق سليمًا)، و1 خلاف ذلك؛
و130 عند المقاطعة. ‎--verify‎: 0 عند التطابق، و1 عند عدم التطابق أو التعارض
أو التوقيع السيئ، و2 حين لا يوجد ما يُقارن به أو تتعذر قراءة الملف.
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>ليس ملف مجاميع اختبارية</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>المدخل القياسي</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1: %2: سطر مجموع %3 اختباري سيئ التنسيق</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: لم يُعثر على أسطر مجاميع اختبارية سليمة التنسيق</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>تحذير: سطر واحد سيئ التنسيق</numerusform>
            <numerusform>تحذير: سطر واحد سيئ التنسيق</numerusform>
            <numerusform>تحذير: سطر واحد سيئ التنسيق</numerusform>
            <numerusform>تحذير: سطر واحد سيئ التنسيق</numerusform>
            <numerusform>تحذير: سطر واحد سيئ التنسيق</numerusform>
            <numerusform>تحذير: سطر واحد سيئ التنسيق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>تحذير: %1 سطر سيئة التنسيق</numerusform>
            <numerusform>تحذير: %1 سطر سيئة التنسيق</numerusform>
            <numerusform>تحذير: %1 سطر سيئة التنسيق</numerusform>
            <numerusform>تحذير: %1 أسطر سيئة التنسيق</numerusform>
            <numerusform>تحذير: %1 سطرًا سيئة التنسيق</numerusform>
            <numerusform>تحذير: %1 سطر سيئة التنسيق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>تحذير: تعذرت قراءة ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: تعذرت قراءة ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: تعذرت قراءة ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: تعذرت قراءة ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: تعذرت قراءة ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: تعذرت قراءة ملف واحد مُدرج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>تحذير: تعذرت قراءة %1 ملف مُدرجة</numerusform>
            <numerusform>تحذير: تعذرت قراءة %1 ملف مُدرجة</numerusform>
            <numerusform>تحذير: تعذرت قراءة %1 ملف مُدرجة</numerusform>
            <numerusform>تحذير: تعذرت قراءة %1 ملفات مُدرجة</numerusform>
            <numerusform>تحذير: تعذرت قراءة %1 ملفًا مُدرجة</numerusform>
            <numerusform>تحذير: تعذرت قراءة %1 ملف مُدرجة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>تحذير: مجموع اختباري محسوب واحد لم يتطابق</numerusform>
            <numerusform>تحذير: مجموع اختباري محسوب واحد لم يتطابق</numerusform>
            <numerusform>تحذير: مجموع اختباري محسوب واحد لم يتطابق</numerusform>
            <numerusform>تحذير: مجموع اختباري محسوب واحد لم يتطابق</numerusform>
            <numerusform>تحذير: مجموع اختباري محسوب واحد لم يتطابق</numerusform>
            <numerusform>تحذير: مجموع اختباري محسوب واحد لم يتطابق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>تحذير: %1 مجموع اختباري محسوب لم تتطابق</numerusform>
            <numerusform>تحذير: %1 مجموع اختباري محسوب لم تتطابق</numerusform>
            <numerusform>تحذير: %1 مجموع اختباري محسوب لم تتطابق</numerusform>
            <numerusform>تحذير: %1 مجاميع اختبارية محسوبة لم تتطابق</numerusform>
            <numerusform>تحذير: %1 مجموعًا اختباريًا محسوبًا لم تتطابق</numerusform>
            <numerusform>تحذير: %1 مجموع اختباري محسوب لم تتطابق</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>تحذير: لم يُتحقق من ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: لم يُتحقق من ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: لم يُتحقق من ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: لم يُتحقق من ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: لم يُتحقق من ملف واحد مُدرج</numerusform>
            <numerusform>تحذير: لم يُتحقق من ملف واحد مُدرج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>تحذير: لم يُتحقق من %1 ملف مُدرجة</numerusform>
            <numerusform>تحذير: لم يُتحقق من %1 ملف مُدرجة</numerusform>
            <numerusform>تحذير: لم يُتحقق من %1 ملف مُدرجة</numerusform>
            <numerusform>تحذير: لم يُتحقق من %1 ملفات مُدرجة</numerusform>
            <numerusform>تحذير: لم يُتحقق من %1 ملفًا مُدرجة</numerusform>
            <numerusform>تحذير: لم يُتحقق من %1 ملف مُدرجة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1: لم يُتحقق من أي ملف</translation>
    </message>
</context>
</TS>
