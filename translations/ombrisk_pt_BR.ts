<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Checklist</name>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading the checksum file &quot;%1&quot; was aborted</source>
        <translation>A leitura do arquivo de somas de verificação &quot;%1&quot; foi interrompida</translation>
    </message>
    <message numerus="yes">
        <source>The checksum file &quot;%1&quot; lists %2 files, more than the %3 a list can hold: check it in parts</source>
        <extracomment>%1 the checksum file&apos;s name, %2 how many files it lists, %3 the most a list holds</extracomment>
        <translation>
            <numerusform>O arquivo de somas de verificação &quot;%1&quot; lista %2 arquivos, mais que os %3 que uma lista comporta: verifique-o em partes</numerusform>
            <numerusform>O arquivo de somas de verificação &quot;%1&quot; lista %2 arquivos, mais que os %3 que uma lista comporta: verifique-o em partes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;):
%1</source>
        <translation>
            <numerusform>Um arquivo SFV não pode listar estes nomes (%n): seriam lidos de volta como comentário (&quot;;&quot; ou &quot;#&quot; no início), cortados (um espaço em uma das pontas), quebrados (uma quebra de linha) ou marcados (&quot;*&quot; no início, uma &quot;\&quot;):
%1</numerusform>
            <numerusform>Um arquivo SFV não pode listar estes nomes (%n): seriam lidos de volta como comentário (&quot;;&quot; ou &quot;#&quot; no início), cortados (um espaço em uma das pontas), quebrados (uma quebra de linha) ou marcados (&quot;*&quot; no início, uma &quot;\&quot;):
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The checksum file&apos;s lines of these names (%n) would read back otherwise:
%1</source>
        <translation>
            <numerusform>As linhas do arquivo de somas de verificação destes nomes (%n) seriam lidas de outra forma:
%1</numerusform>
            <numerusform>As linhas do arquivo de somas de verificação destes nomes (%n) seriam lidas de outra forma:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the checksum file &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler o arquivo de somas de verificação &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The checksum file &quot;%1&quot; lists no files: it has no line of a checksum and a file name</source>
        <translation>O arquivo de somas de verificação &quot;%1&quot; não lista nenhum arquivo: não tem nenhuma linha com uma soma de verificação e um nome de arquivo</translation>
    </message>
    <message>
        <source>Cannot save the checksum file &quot;%1&quot;. %2</source>
        <translation>Não foi possível salvar o arquivo de somas de verificação &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>ChecksumFile</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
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
            <numerusform>a linha %1 não é texto UTF-16</numerusform>
            <numerusform>as linhas %1 não são texto UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-16 text</source>
        <translation>
            <numerusform>a linha %1 não é texto UTF-16</numerusform>
            <numerusform>as linhas %1 não são texto UTF-16</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>line %1 is not UTF-8 text</source>
        <translation>
            <numerusform>a linha %1 não é texto UTF-8</numerusform>
            <numerusform>as linhas %1 não são texto UTF-8</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>lines %1 are not UTF-8 text</source>
        <translation>
            <numerusform>a linha %1 não é texto UTF-8</numerusform>
            <numerusform>as linhas %1 não são texto UTF-8</numerusform>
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
        <translation>O nome de arquivo &quot;%1&quot; na linha de comando não é UTF-8 válido. Renomeie o arquivo para abri-lo com o Ombrisk</translation>
    </message>
    <message>
        <source>--check needs the checksum file to check: dulo --check SHA256SUMS</source>
        <translation>--check precisa do arquivo de somas de verificação a verificar: dulo --check SHA256SUMS</translation>
    </message>
    <message>
        <source>--check takes one checksum file; &quot;%1&quot; is one more name</source>
        <translation>--check aceita um arquivo de somas de verificação; &quot;%1&quot; é um nome a mais</translation>
    </message>
    <message>
        <source>dulo: unknown option &apos;%1&apos;
Try &apos;dulo --help&apos; for more information.
</source>
        <translation>dulo: opção desconhecida &apos;%1&apos;
Tente &apos;dulo --help&apos; para mais informações.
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
        <translation>Também disponíveis, quando ativadas nas janelas: %1.</translation>
    </message>
    <message>
        <source>Usage: dulo [OPTION]... [FILE]...
  or:  dulo --check CHECKSUM-FILE
</source>
        <translation>Uso: dulo [OPÇÃO]... [ARQUIVO]...
  ou:  dulo --check ARQUIVO-DE-SOMAS
</translation>
    </message>
    <message>
        <source>Computes the %1 checksums of FILE in a window, and compares them with the checksum its publisher printed. For several files or a folder, the list window calculates the checksums of every file (folders read through, symbolic links not followed); with --check it checks every file a checksum file lists, as sha256sum -c does.</source>
        <comment>%1: the checksums a first start calculates; wrapped when shown</comment>
        <translation>Calcula as somas de verificação %1 de ARQUIVO em uma janela e as compara com a soma de verificação publicada por quem o distribui. Para vários arquivos ou uma pasta, a janela de lista calcula as somas de verificação de cada arquivo (pastas são percorridas, links simbólicos não são seguidos); com --check, verifica cada arquivo listado em um arquivo de somas de verificação, como faz o sha256sum -c.</translation>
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
  -c, --check ARQUIVO-DE-SOMAS
                 verifica os arquivos que ARQUIVO-DE-SOMAS lista (linhas GNU,
                 BSD ou SFV, assinadas ou não), lidos a partir da pasta dele
  --start        inicia a execução sobre ARQUIVO de imediato, como faz o
                 &quot;Calcular somas de verificação&quot; dos gerenciadores de arquivos
  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai
  --             fim das opções: os argumentos depois dele são arquivos, mesmo
                 que comecem com &quot;-&quot;

Um ARQUIVO que não seja uma pasta vai para a caixa de nome de arquivo da janela
de somas de verificação, e Iniciar (ou Enter) o lê. Dois ou mais, ou uma pasta,
abrem a janela de lista, que começa de imediato, como faz uma verificação. Além
das opções acima, as do próprio Qt (como -platform NOME ou -style NOME) são
aceitas antes de &quot;--&quot;; qualquer outro argumento que comece com &quot;-&quot; é um erro.

As posições das janelas, as somas de verificação escolhidas e o histórico de
nomes de arquivo ficam em
${XDG_CONFIG_HOME:-$HOME/.config}/Quenlar/settings.reg.
</translation>
    </message>
    <message>
        <source>%1 %2 (build %3)</source>
        <comment>the program, its version and its build</comment>
        <translation>%1 %2 (compilação %3)</translation>
    </message>
    <message>
        <source>dulo: cannot write to standard output: %1
</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;</extracomment>
        <translation>dulo: não foi possível escrever na saída padrão: %1
</translation>
    </message>
</context>
<context>
    <name>DuloMainForm</name>
    <message>
        <source>&amp;File name</source>
        <translation>&amp;Nome do arquivo</translation>
    </message>
    <message>
        <source>Choose the checksums the window shows and calculates</source>
        <translation>Escolha as somas de verificação que a janela mostra e calcula</translation>
    </message>
    <message>
        <source>Mo&amp;re checksums</source>
        <comment>A button that opens a menu of the other checksums to show</comment>
        <translation>Mais s&amp;omas</translation>
    </message>
    <message>
        <source>&amp;Expected</source>
        <comment>The caption of the field for the checksum the publisher gives</comment>
        <translation>&amp;Esperada</translation>
    </message>
    <message>
        <source>Paste the published checksum or its line</source>
        <comment>Shown in the empty Expected field; its line: the checksum file&apos;s line for the file</comment>
        <translation>Cole a soma de verificação publicada ou a linha dela</translation>
    </message>
    <message>
        <source>Calc&amp;ulate</source>
        <comment>A verb: the button beside the verdict turns the checksum on and calculates again</comment>
        <translation>Calc&amp;ular</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>a folder that cannot be read: %1</source>
        <translation>uma pasta que não pode ser lida: %1</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>um link simbólico, não seguido</translation>
    </message>
    <message>
        <source>a named pipe (FIFO), not a file to read</source>
        <translation>um pipe nomeado (FIFO), não um arquivo a ler</translation>
    </message>
    <message>
        <source>a socket, not a file to read</source>
        <translation>um socket, não um arquivo a ler</translation>
    </message>
    <message>
        <source>a character device, not a file to read</source>
        <translation>um dispositivo de caractere, não um arquivo a ler</translation>
    </message>
    <message>
        <source>a block device, not a file to read</source>
        <translation>um dispositivo de bloco, não um arquivo a ler</translation>
    </message>
    <message>
        <source>a folder already being read, not read again</source>
        <translation>uma pasta que já está sendo lida, não lida de novo</translation>
    </message>
    <message>
        <source>its name is not valid UTF-8</source>
        <translation>o nome não é UTF-8 válido</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>maior que %1 MiB</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>foi alterado enquanto era lido</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>maior que %1 bytes</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>não é um arquivo de texto</translation>
    </message>
</context>
<context>
    <name>ListMainForm</name>
    <message>
        <source>Sa&amp;ve checksum file…</source>
        <comment>A button: saves the list&apos;s checksums as a checksum file; the dots: it asks for the name</comment>
        <translation>Sal&amp;var arquivo de somas…</translation>
    </message>
</context>
<context>
    <name>ListRows</name>
    <message>
        <source>Not checked: the checksum file&apos;s signature is bad</source>
        <translation>Não verificado: a assinatura do arquivo de somas de verificação é inválida</translation>
    </message>
    <message>
        <source>Conflicting checksums: another line gives this file another %1</source>
        <translation>Somas de verificação conflitantes: outra linha dá a este arquivo outro %1</translation>
    </message>
    <message>
        <source>Not checked: %1 is not offered</source>
        <translation>Não verificado: %1 não está disponível</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read: line %2</source>
        <translation>
            <numerusform>%1 linha não pôde ser lida: linha %2</numerusform>
            <numerusform>%1 linhas não puderam ser lidas: linhas %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read: lines %2</source>
        <translation>
            <numerusform>%1 linha não pôde ser lida: linha %2</numerusform>
            <numerusform>%1 linhas não puderam ser lidas: linhas %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The files and folders given hold %1 files, more than the %2 a list can hold: hash them in parts</source>
        <translation>
            <numerusform>Os arquivos e pastas indicados contêm %1 arquivos, mais que os %2 que uma lista comporta: calcule-os em partes</numerusform>
            <numerusform>Os arquivos e pastas indicados contêm %1 arquivos, mais que os %2 que uma lista comporta: calcule-os em partes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 not checked</source>
        <translation>
            <numerusform>%1 não verificado</numerusform>
            <numerusform>%1 não verificados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line could not be read</source>
        <translation>
            <numerusform>%1 linha não pôde ser lida</numerusform>
            <numerusform>%1 linhas não puderam ser lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read</source>
        <translation>
            <numerusform>%1 linha não pôde ser lida</numerusform>
            <numerusform>%1 linhas não puderam ser lidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entry lies outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 entrada fica fora da pasta do arquivo de somas de verificação</numerusform>
            <numerusform>%1 entradas ficam fora da pasta do arquivo de somas de verificação</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries lie outside the checksum file&apos;s folder</source>
        <translation>
            <numerusform>%1 entrada fica fora da pasta do arquivo de somas de verificação</numerusform>
            <numerusform>%1 entradas ficam fora da pasta do arquivo de somas de verificação</numerusform>
        </translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>Ilegível: %1</translation>
    </message>
    <message>
        <source>Passed over: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 byte</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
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
            <numerusform>%1 FALHOU</numerusform>
            <numerusform>%1 FALHARAM</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 for %2, %3/s</source>
        <extracomment>%1 the bytes read, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>%1 em %2, %3/s</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 the bytes read, %2 the time taken</extracomment>
        <translation>%1 em %2</translation>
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
            <numerusform>%1 ilegível</numerusform>
            <numerusform>%1 ilegíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 passed over</source>
        <translation>
            <numerusform>%1 ignorado</numerusform>
            <numerusform>%1 ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>the checksum file&apos;s signature is bad</source>
        <translation>a assinatura do arquivo de somas de verificação é inválida</translation>
    </message>
    <message numerus="yes">
        <source> %1 file: %2</source>
        <extracomment>%1 the files listed, %2 what became of them (&quot;12 OK, 1 FAILED&quot;)</extracomment>
        <translation>
            <numerusform> %1 arquivo: %2</numerusform>
            <numerusform> %1 arquivos: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files: %2</source>
        <translation>
            <numerusform> %1 arquivo: %2</numerusform>
            <numerusform> %1 arquivos: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 file, %2</source>
        <extracomment>%1 the files read, %2 the bytes, the time and what was not read</extracomment>
        <translation>
            <numerusform> %1 arquivo, %2</numerusform>
            <numerusform> %1 arquivos, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %1 files, %2</source>
        <translation>
            <numerusform> %1 arquivo, %2</numerusform>
            <numerusform> %1 arquivos, %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunErrors</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>Not a regular file or block device</source>
        <translation>Não é um arquivo comum nem um dispositivo de bloco</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It changed while it was read: %2</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;. Ele foi alterado enquanto era lido: %2</translation>
    </message>
    <message>
        <source>it grew from %1 to %2 bytes</source>
        <translation>cresceu de %1 para %2 bytes</translation>
    </message>
    <message>
        <source>it shrank from %1 to %2 bytes</source>
        <translation>encolheu de %1 para %2 bytes</translation>
    </message>
    <message>
        <source>it was written to (its size is the same, its modification time is not)</source>
        <translation>foi gravado (o tamanho é o mesmo, a data de modificação não)</translation>
    </message>
    <message>
        <source>Cannot calculate %1 of file &quot;%2&quot;. %3</source>
        <translation>Não foi possível calcular %1 do arquivo &quot;%2&quot;. %3</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>OpenSSL does not offer it: %1</source>
        <extracomment>%1 is OpenSSL&apos;s reason; the checksums&apos; names stand before it</extracomment>
        <translation>O OpenSSL não o oferece: %1</translation>
    </message>
    <message>
        <source>OpenSSL does not offer them: %1</source>
        <translation>O OpenSSL não os oferece: %1</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. It ended after %2 of %3 bytes; it was changed while it was read</source>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;. Ele terminou após %2 de %3 bytes; foi alterado enquanto era lido</translation>
    </message>
</context>
<context>
    <name>Signature</name>
    <message>
        <source> Checking the signature</source>
        <translation> Verificando a assinatura</translation>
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
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>gpg did not answer within %1</source>
        <translation>O gpg não respondeu em %1</translation>
    </message>
    <message>
        <source>%1 holds no OpenPGP signature</source>
        <translation>%1 não contém nenhuma assinatura OpenPGP</translation>
    </message>
    <message>
        <source>GnuPG (gpg) is not installed</source>
        <translation>O GnuPG (gpg) não está instalado</translation>
    </message>
    <message>
        <source>%1 is signed by %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the signer (name and e-mail)</extracomment>
        <translation>%1 está assinado por %2</translation>
    </message>
    <message>
        <source>%1 is signed by %2, a key you have not certified</source>
        <translation>%1 está assinado por %2, uma chave que você não certificou</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, key ID %2</source>
        <extracomment>%1 is the signed file&apos;s name, %2 the key&apos;s grouped hex</extracomment>
        <translation>%1 está assinado por uma chave desconhecida, ID da chave %2</translation>
    </message>
    <message>
        <source>%1 is signed by an unknown key, fingerprint %2</source>
        <translation>%1 está assinado por uma chave desconhecida, impressão digital %2</translation>
    </message>
    <message>
        <source>%1 has a bad signature</source>
        <translation>%1 tem uma assinatura inválida</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key is revoked</source>
        <translation>%1 está assinado por %2, cuja chave foi revogada</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose key has expired</source>
        <translation>%1 está assinado por %2, cuja chave expirou</translation>
    </message>
    <message>
        <source>%1 is signed by %2, whose signature has expired</source>
        <translation>%1 está assinado por %2, cuja assinatura expirou</translation>
    </message>
    <message>
        <source>%1 is not signed</source>
        <translation>%1 não está assinado</translation>
    </message>
    <message>
        <source>The signature of %1 could not be checked: %2</source>
        <translation>A assinatura de %1 não pôde ser verificada: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have certified</source>
        <translation>
            <numerusform>%n válida, por uma chave que você certificou</numerusform>
            <numerusform>%n válidas, por chaves que você certificou</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have certified</source>
        <translation>
            <numerusform>%n válida, por uma chave que você certificou</numerusform>
            <numerusform>%n válidas, por chaves que você certificou</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by a key you have not certified</source>
        <translation>
            <numerusform>%n válida, por uma chave que você não certificou</numerusform>
            <numerusform>%n válidas, por chaves que você não certificou</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n good, by keys you have not certified</source>
        <translation>
            <numerusform>%n válida, por uma chave que você não certificou</numerusform>
            <numerusform>%n válidas, por chaves que você não certificou</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by an unknown key:</source>
        <translation>
            <numerusform>%n por uma chave desconhecida:</numerusform>
            <numerusform>%n por chaves desconhecidas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by unknown keys:</source>
        <translation>
            <numerusform>%n por uma chave desconhecida:</numerusform>
            <numerusform>%n por chaves desconhecidas:</numerusform>
        </translation>
    </message>
    <message>
        <source>    key ID %1</source>
        <translation>    ID da chave %1</translation>
    </message>
    <message numerus="yes">
        <source>%n by a key that has expired</source>
        <translation>
            <numerusform>%n por uma chave que expirou</numerusform>
            <numerusform>%n por chaves que expiraram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by keys that have expired</source>
        <translation>
            <numerusform>%n por uma chave que expirou</numerusform>
            <numerusform>%n por chaves que expiraram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that has expired</source>
        <translation>
            <numerusform>%n que expirou</numerusform>
            <numerusform>%n que expiraram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that have expired</source>
        <translation>
            <numerusform>%n que expirou</numerusform>
            <numerusform>%n que expiraram</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that could not be checked</source>
        <translation>
            <numerusform>%n que não pôde ser verificada</numerusform>
            <numerusform>%n que não puderam ser verificadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by a revoked key</source>
        <translation>
            <numerusform>%n por uma chave revogada</numerusform>
            <numerusform>%n por chaves revogadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n by revoked keys</source>
        <translation>
            <numerusform>%n por uma chave revogada</numerusform>
            <numerusform>%n por chaves revogadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bad</source>
        <translation>
            <numerusform>%n inválida</numerusform>
            <numerusform>%n inválidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signature</source>
        <extracomment>%1 is the sentence about the first signature</extracomment>
        <translation>
            <numerusform>%1 e mais %n assinatura</numerusform>
            <numerusform>%1 e mais %n assinaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other signatures</source>
        <translation>
            <numerusform>%1 e mais %n assinatura</numerusform>
            <numerusform>%1 e mais %n assinaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signature</source>
        <translation>
            <numerusform>%1, e mais %n assinatura</numerusform>
            <numerusform>%1, e mais %n assinaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, and %n other signatures</source>
        <translation>
            <numerusform>%1, e mais %n assinatura</numerusform>
            <numerusform>%1, e mais %n assinaturas</numerusform>
        </translation>
    </message>
    <message>
        <source>Key ID: %1</source>
        <translation>ID da chave: %1</translation>
    </message>
    <message>
        <source>Fingerprint: %1</source>
        <translation>Impressão digital: %1</translation>
    </message>
    <message>
        <source>Signed on %1</source>
        <translation>Assinado em %1</translation>
    </message>
    <message>
        <source>Read from %1</source>
        <translation>Lido de %1</translation>
    </message>
    <message>
        <source>To check it, import the publisher&apos;s key once (gpg --import, or the distribution&apos;s keyring package) and compare its fingerprint with the one on the publisher&apos;s site.</source>
        <translation>Para verificá-la, importe a chave de quem publica uma vez (gpg --import, ou o pacote de chaveiro da distribuição) e compare a impressão digital dela com a do site de quem publica.</translation>
    </message>
    <message numerus="yes">
        <source>%n other signature:</source>
        <translation>
            <numerusform>Mais %n assinatura:</numerusform>
            <numerusform>Mais %n assinaturas:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other signatures:</source>
        <translation>
            <numerusform>Mais %n assinatura:</numerusform>
            <numerusform>Mais %n assinaturas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SignatureRow</name>
    <message>
        <source>Good signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Assinatura válida</translation>
    </message>
    <message>
        <source>Signature warning</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Aviso de assinatura</translation>
    </message>
    <message>
        <source>Bad signature</source>
        <extracomment>The accessible name of the signature row&apos;s mark</extracomment>
        <translation>Assinatura inválida</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The box&apos;s heading: the program&apos;s name and its version, such as &quot;Ombrisk 1.0.0 (build 3)&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Calculates the checksums of files and checks them against the checksums and signatures their publishers give.</source>
        <translation>Calcula as somas de verificação de arquivos e as confere com as somas de verificação e assinaturas dadas por quem os publica.</translation>
    </message>
    <message>
        <source>Uses %1.</source>
        <translation>Usa %1.</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page</source>
        <translation>Abre a página web do desenvolvedor</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TBackgroundRun</name>
    <message>
        <source> Waiting for the earlier read of %1 to return</source>
        <translation> Aguardando o retorno da leitura anterior de %1</translation>
    </message>
</context>
<context>
    <name>TCalculation</name>
    <message numerus="yes">
        <source> Processed %1 bytes for %2</source>
        <extracomment>%1 the bytes, %2 the time taken</extracomment>
        <translation>
            <numerusform> Processado %1 byte em %2</numerusform>
            <numerusform> Processados %1 bytes em %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Processed %1 bytes for %2, with average rate %3 bytes/sec</source>
        <extracomment>%1 the bytes, %2 the time taken, %3 the bytes per second</extracomment>
        <translation>
            <numerusform> Processado %1 byte em %2, com taxa média de %3 bytes/s</numerusform>
            <numerusform> Processados %1 bytes em %2, com taxa média de %3 bytes/s</numerusform>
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
        <translation> Calculando %1 de %2 MB, %3 MB/s, faltam %4</translation>
    </message>
    <message>
        <source> Calculating</source>
        <translation> Calculando</translation>
    </message>
    <message>
        <source> Processing aborted by user!</source>
        <translation> Processamento interrompido pelo usuário!</translation>
    </message>
</context>
<context>
    <name>TDuloMainForm</name>
    <message>
        <source>More checksums</source>
        <translation>Mais somas de verificação</translation>
    </message>
    <message>
        <source>Turn the checksum on and calculate again</source>
        <translation>Ativar a soma de verificação e calcular novamente</translation>
    </message>
    <message>
        <source>%1 checksum</source>
        <extracomment>The accessible name of a result field; %1 is the checksum&apos;s name, such as SHA-256</extracomment>
        <translation>Soma de verificação %1</translation>
    </message>
    <message>
        <source>Checksum files (%1)</source>
        <extracomment>A file dialog&apos;s filter: %1 is the patterns of the checksum files&apos; names</extracomment>
        <translation>Arquivos de somas de verificação (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Expected checksum</source>
        <translation>Soma de verificação esperada</translation>
    </message>
    <message>
        <source>Browse for the file</source>
        <translation>Procurar o arquivo</translation>
    </message>
    <message>
        <source>Choose a checksum file</source>
        <translation>Escolha um arquivo de somas de verificação</translation>
    </message>
    <message>
        <source>Choose a checksum file that lists this file</source>
        <translation>Escolha um arquivo de somas de verificação que liste este arquivo</translation>
    </message>
    <message numerus="yes">
        <source>Check the file it &amp;lists</source>
        <extracomment>A button beside Close; %1 is how many files the named checksum file lists</extracomment>
        <translation>
            <numerusform>Verificar o arquivo &amp;listado</numerusform>
            <numerusform>Verificar o arquivo &amp;listado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Check the %1 files it &amp;lists</source>
        <translation>
            <numerusform>Verificar o %1 arquivo &amp;listado</numerusform>
            <numerusform>Verificar os %1 arquivos &amp;listados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Arquivo %1</translation>
    </message>
</context>
<context>
    <name>TListMainForm</name>
    <message>
        <source>Open files</source>
        <translation>Abrir arquivos</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is</extracomment>
        <translation>Todos os arquivos (*)</translation>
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
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>These files and folders could not be read (%n); the checksum file will lack them:
%1

Save it without them?</source>
        <translation>
            <numerusform>Estes arquivos e pastas não puderam ser lidos (%n); faltarão no arquivo de somas de verificação:
%1

Salvá-lo sem eles?</numerusform>
            <numerusform>Estes arquivos e pastas não puderam ser lidos (%n); faltarão no arquivo de somas de verificação:
%1

Salvá-lo sem eles?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message numerus="yes">
        <source>An SFV file cannot list these names (%n): they would read back as a comment (&quot;;&quot; or &quot;#&quot; first), cut (a blank at either end), broken (a line break) or marked (&quot;*&quot; first, a &quot;\&quot;).
%1

Save the CRC32 checksums as GNU lines instead (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, which rhash -c reads)?</source>
        <translation>
            <numerusform>Um arquivo SFV não pode listar estes nomes (%n): seriam lidos de volta como comentário (&quot;;&quot; ou &quot;#&quot; no início), cortados (um espaço em uma das pontas), quebrados (uma quebra de linha) ou marcados (&quot;*&quot; no início, uma &quot;\&quot;).
%1

Salvar as somas de verificação CRC32 como linhas GNU (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, que o rhash -c lê)?</numerusform>
            <numerusform>Um arquivo SFV não pode listar estes nomes (%n): seriam lidos de volta como comentário (&quot;;&quot; ou &quot;#&quot; no início), cortados (um espaço em uma das pontas), quebrados (uma quebra de linha) ou marcados (&quot;*&quot; no início, uma &quot;\&quot;).
%1

Salvar as somas de verificação CRC32 como linhas GNU (&quot;&lt;checksum&gt;  &lt;name&gt;&quot;, que o rhash -c lê)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Save as &amp;GNU lines</source>
        <translation>Salvar como linhas &amp;GNU</translation>
    </message>
    <message>
        <source> Looking for the files</source>
        <extracomment>The status line while the files to calculate are looked for</extracomment>
        <translation> Procurando os arquivos</translation>
    </message>
    <message>
        <source> Reading %1</source>
        <translation> Lendo %1</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Drop files, folders or a checksum file here</source>
        <translation>Solte aqui arquivos, pastas ou um arquivo de somas de verificação</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Save the files&apos; checksums as a checksum file that others can check</source>
        <translation>Salvar as somas de verificação dos arquivos em um arquivo de somas que outros possam verificar</translation>
    </message>
    <message>
        <source>A check uses the checksum each line of the checksum file gives</source>
        <translation>Uma verificação usa a soma de verificação que cada linha do arquivo de somas dá</translation>
    </message>
    <message>
        <source>Choose at least one checksum to calculate</source>
        <translation>Escolha pelo menos uma soma de verificação a calcular</translation>
    </message>
    <message numerus="yes">
        <source> Looking at %1 files</source>
        <extracomment>The status line while the files are looked for; %1 is how many are found so far</extracomment>
        <translation>
            <numerusform> Examinando %1 arquivo</numerusform>
            <numerusform> Examinando %1 arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Checking file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Verificando o arquivo %1 de %2</numerusform>
            <numerusform> Verificando o arquivo %1 de %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Calculating file %1 of %2</source>
        <extracomment>The status line during a run: %1 is the file being read, of %2 files in all</extracomment>
        <translation>
            <numerusform> Calculando o arquivo %1 de %2</numerusform>
            <numerusform> Calculando o arquivo %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 of %2 MB, %3 MB/s, %4 left</source>
        <extracomment>Follows the status line&apos;s file count: megabytes read of all, the rate, and the time left</extracomment>
        <translation>, %1 de %2 MB, %3 MB/s, faltam %4</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>&amp;Copiar resultados</translation>
    </message>
    <message>
        <source>&amp;Copy checksum lines</source>
        <translation>Copiar &amp;linhas de soma de verificação</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Save checksum file</source>
        <translation>Salvar arquivo de somas de verificação</translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of 1 file in %2</source>
        <extracomment>The status line after a save: %1 is the checksum&apos;s name (SHA-256), %2 how many files, %3 the file saved</extracomment>
        <translation>
            <numerusform> Soma %1 de 1 arquivo salva em %2</numerusform>
            <numerusform> Soma %1 de 1 arquivo salva em %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Saved the %1 of %2 files in %3</source>
        <translation>
            <numerusform> Soma %1 de %2 arquivo salva em %3</numerusform>
            <numerusform> Somas %1 de %2 arquivos salvas em %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TListModel</name>
    <message>
        <source>Not checked</source>
        <translation>Não verificado</translation>
    </message>
    <message>
        <source>This entry lies outside the checksum file&apos;s folder</source>
        <translation>Esta entrada fica fora da pasta do arquivo de somas de verificação</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2; the checksum file gives %3</source>
        <translation>O %1 do arquivo é %2; o arquivo de somas de verificação indica %3</translation>
    </message>
    <message>
        <source>The file&apos;s %1 is %2, as the checksum file gives</source>
        <translation>O %1 do arquivo é %2, como indica o arquivo de somas de verificação</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <extracomment>A row&apos;s result in the list window, as sha256sum -c calls it; copied lines keep the English word</extracomment>
        <translation>FALHOU</translation>
    </message>
    <message>
        <source>Missing</source>
        <extracomment>A row&apos;s result in the list window: the file listed is not there</extracomment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <extracomment>A row&apos;s result in the list window: the file could not be read</extracomment>
        <translation>Ilegível</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column heading in the list window: the file&apos;s name</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A column heading in the list window: the file&apos;s size in bytes</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>A column heading in the list window: OK, FAILED, Missing...</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Passed over</source>
        <extracomment>In a row&apos;s checksum column: passed over on purpose (a symbolic link, a special file)</extracomment>
        <translation>Ignorado</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is read-only. The settings in it are used, but changes to them will not be saved</source>
        <translation>O arquivo de configurações &quot;%1&quot; é somente leitura. As configurações nele são usadas, mas as alterações não serão salvas</translation>
    </message>
    <message>
        <source>\u must be followed by four hexadecimal digits</source>
        <translation>\u deve ser seguido de quatro dígitos hexadecimais</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a text</source>
        <translation>escape desconhecido \%1 em um texto</translation>
    </message>
    <message>
        <source>a text is not closed with &quot;</source>
        <translation>um texto não foi fechado com &quot;</translation>
    </message>
    <message>
        <source>unexpected text after the value</source>
        <translation>texto inesperado após o valor</translation>
    </message>
    <message>
        <source>str(2): must be followed by a quoted text</source>
        <translation>str(2): deve ser seguido de um texto entre aspas</translation>
    </message>
    <message>
        <source>dword: must be followed by one to eight hexadecimal digits</source>
        <translation>dword: deve ser seguido de um a oito dígitos hexadecimais</translation>
    </message>
    <message>
        <source>the value must be a quoted text, dword:, str(2): or another type:</source>
        <translation>o valor deve ser um texto entre aspas, dword:, str(2): ou outro tipo:</translation>
    </message>
    <message>
        <source>a control character (code %1) stands in the line</source>
        <translation>há um caractere de controle (código %1) na linha</translation>
    </message>
    <message>
        <source>a key line must end with ]</source>
        <translation>uma linha de chave deve terminar com ]</translation>
    </message>
    <message>
        <source>the key name has an empty part</source>
        <translation>o nome da chave tem uma parte vazia</translation>
    </message>
    <message>
        <source>a value stands before the first [key] line</source>
        <translation>há um valor antes da primeira linha [chave]</translation>
    </message>
    <message>
        <source>a line must be a [key], or a value name in quotes (or @) followed by =</source>
        <translation>uma linha deve ser uma [chave], ou um nome de valor entre aspas (ou @) seguido de =</translation>
    </message>
    <message>
        <source>= must follow the value name</source>
        <translation>= deve vir depois do nome do valor</translation>
    </message>
    <message>
        <source>@ (the unnamed value)</source>
        <translation>@ (o valor sem nome)</translation>
    </message>
    <message>
        <source>the value %1 stands twice in [%2]</source>
        <translation>o valor %1 aparece duas vezes em [%2]</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is larger than %1 MiB</source>
        <translation>o arquivo é maior que %1 MiB</translation>
    </message>
    <message>
        <source>the file ends in the middle of this line (cut short, or saved without a final line end)</source>
        <translation>o arquivo termina no meio desta linha (cortado, ou salvo sem uma quebra de linha final)</translation>
    </message>
    <message>
        <source>this version of the settings format is not known</source>
        <translation>esta versão do formato de configurações é desconhecida</translation>
    </message>
    <message>
        <source>the first line must be &quot;%1&quot;</source>
        <translation>a primeira linha deve ser &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the line is not valid UTF-8 text</source>
        <translation>a linha não é texto UTF-8 válido</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be made: %2</source>
        <translation>a pasta dele &quot;%1&quot; não pode ser criada: %2</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; cannot be used: %2</source>
        <translation>a pasta dele &quot;%1&quot; não pode ser usada: %2</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;: %2</source>
        <translation>é um link para &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no free name to keep it under</source>
        <translation>não há um nome livre para guardá-lo</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Falha ao definir dados para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;. The settings were not saved to &quot;%2&quot;: %3</source>
        <translation>Falha ao definir dados para &apos;%1&apos;. As configurações não foram salvas em &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Cannot read the settings file &quot;%1&quot;: %2. The settings cannot be saved until it can be read</source>
        <translation>Não foi possível ler o arquivo de configurações &quot;%1&quot;: %2. As configurações não podem ser salvas até que ele possa ser lido</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged at line %2: %3. It is left as it is; the next save keeps it as &quot;%4&quot; and writes a new one</source>
        <translation>O arquivo de configurações &quot;%1&quot; está danificado na linha %2: %3. Ele é deixado como está; o próximo salvamento o guarda como &quot;%4&quot; e grava um novo</translation>
    </message>
    <message numerus="yes">
        <source>line %1 could not be read (%2)</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong in it</extracomment>
        <translation>
            <numerusform>a linha %1 não pôde ser lida (%2)</numerusform>
            <numerusform>a linha %1 não pôde ser lida (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 lines could not be read, the first of them line %2 (%3)</source>
        <extracomment>%1 how many lines, %2 the first one&apos;s number, %3 what is wrong in it</extracomment>
        <translation>
            <numerusform>%1 linha não pôde ser lida, a primeira delas a linha %2 (%3)</numerusform>
            <numerusform>%1 linhas não puderam ser lidas, a primeira delas a linha %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is damaged: %2. The other values are used; the file is left as it is, and the next save keeps it as &quot;%3&quot; and writes a new one with the values that could be read</source>
        <translation>O arquivo de configurações &quot;%1&quot; está danificado: %2. Os outros valores são usados; o arquivo é deixado como está, e o próximo salvamento o guarda como &quot;%3&quot; e grava um novo com os valores que puderam ser lidos</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; stayed locked by another program for %2 seconds</source>
        <translation>o arquivo de trava dele &quot;%1&quot; ficou travado por outro programa por %2 segundos</translation>
    </message>
    <message>
        <source>its lock file &quot;%1&quot; cannot be locked: %2</source>
        <translation>o arquivo de trava dele &quot;%1&quot; não pode ser travado: %2</translation>
    </message>
    <message>
        <source>the damaged file could not be kept aside: %1</source>
        <translation>o arquivo danificado não pôde ser guardado à parte: %1</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged: %2. It was kept as &quot;%3&quot; and a new one was written with the values that could be read</source>
        <translation>O arquivo de configurações &quot;%1&quot; estava danificado: %2. Ele foi guardado como &quot;%3&quot; e um novo foi gravado com os valores que puderam ser lidos</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; was damaged at line %2 (%3). It was kept as &quot;%4&quot; and a new one was written</source>
        <translation>O arquivo de configurações &quot;%1&quot; estava danificado na linha %2 (%3). Ele foi guardado como &quot;%4&quot; e um novo foi gravado</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read whole. It was kept as &quot;%2&quot; and a new one was written</source>
        <translation>O arquivo de configurações &quot;%1&quot; não pôde ser lido por inteiro. Ele foi guardado como &quot;%2&quot; e um novo foi gravado</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Falha ao obter dados para &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TUtilMainForm</name>
    <message>
        <source>%1 (build %2)</source>
        <translation>%1 (compilação %2)</translation>
    </message>
    <message>
        <source>Freeware by Quenlar
www.quenlar.example</source>
        <extracomment>The link below the buttons; the second line is the maker&apos;s web address</extracomment>
        <translation>Freeware da Quenlar
www.quenlar.example</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>The accessible name of the status bar&apos;s panel that shows how far a run is</extracomment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The accessible name of the status bar&apos;s panel with the status line</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1. The settings file &quot;%2&quot; could not be read whole. It is left as it is; the next save keeps it as &quot;%3&quot; and writes a new one</source>
        <extracomment>%1 is what went wrong, %2 the settings file&apos;s name, %3 the name it is kept under</extracomment>
        <translation>%1. O arquivo de configurações &quot;%2&quot; não pôde ser lido por inteiro. Ele é deixado como está; o próximo salvamento o guarda como &quot;%3&quot; e grava um novo</translation>
    </message>
    <message>
        <source>v%1 (build %2 )</source>
        <extracomment>The version in the window&apos;s title: %1 is the release (1.0.0), %2 the build number</extracomment>
        <translation>v%1 (compilação %2 )</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>The caption of Start while a run goes on: a verb</extracomment>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Confirm</source>
        <extracomment>The title of the question whether to abort the run</extracomment>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>You really want to abort?</source>
        <translation>Deseja mesmo interromper?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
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
        <translation>Corresponde</translation>
    </message>
    <message>
        <source>Mismatch</source>
        <translation>Não corresponde</translation>
    </message>
    <message>
        <source>Copy as checksum line</source>
        <extracomment>In a checksum field&apos;s context menu: copies &quot;&lt;checksum&gt; &lt;file name&gt;&quot;</extracomment>
        <translation>Copiar como linha de soma de verificação</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Not a checksum</source>
        <translation>Não é uma soma de verificação</translation>
    </message>
    <message>
        <source>Listed for another file: %1</source>
        <translation>Listada para outro arquivo: %1</translation>
    </message>
    <message>
        <source>No line for %1</source>
        <translation>Nenhuma linha para %1</translation>
    </message>
    <message>
        <source>No line for %1 (in %2)</source>
        <translation>Nenhuma linha para %1 (em %2)</translation>
    </message>
    <message>
        <source>%1 is not offered</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 não está disponível</translation>
    </message>
    <message>
        <source>%1 is not offered (from %2)</source>
        <translation>%1 não está disponível (de %2)</translation>
    </message>
    <message>
        <source>Conflicting checksums</source>
        <translation>Somas de verificação conflitantes</translation>
    </message>
    <message>
        <source>Conflicting checksums (from %1)</source>
        <translation>Somas de verificação conflitantes (de %1)</translation>
    </message>
    <message>
        <source>%1 were not calculated</source>
        <extracomment>%1 is checksum names joined (&quot;SHA-256 and SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>%1 não foram calculados</translation>
    </message>
    <message>
        <source>%1 were not calculated (from %2)</source>
        <translation>%1 não foram calculados (de %2)</translation>
    </message>
    <message>
        <source>%1 was not calculated</source>
        <translation>%1 não foi calculado</translation>
    </message>
    <message>
        <source>%1 was not calculated (from %2)</source>
        <translation>%1 não foi calculado (de %2)</translation>
    </message>
    <message>
        <source>Does not match %1</source>
        <extracomment>%1 is checksum names (&quot;SHA-256 or SHA3-256&quot;), %2 the checksum files</extracomment>
        <translation>Não corresponde a %1</translation>
    </message>
    <message>
        <source>Does not match %1 (from %2)</source>
        <translation>Não corresponde a %1 (de %2)</translation>
    </message>
    <message>
        <source>Matches %1</source>
        <extracomment>%1 is a checksum&apos;s name (&quot;SHA-256&quot;), %2 the checksum files</extracomment>
        <translation>Corresponde a %1</translation>
    </message>
    <message>
        <source>Matches %1 (from %2)</source>
        <translation>Corresponde a %1 (de %2)</translation>
    </message>
    <message>
        <source>Cannot be trusted: bad signature (from %1)</source>
        <translation>Não confiável: assinatura inválida (de %1)</translation>
    </message>
</context>
<context>
    <name>VerifyDownload</name>
    <message>
        <source>the file could not be read</source>
        <translation>o arquivo não pôde ser lido</translation>
    </message>
    <message>
        <source>%1 was not read</source>
        <translation>%1 não foi lido</translation>
    </message>
    <message>
        <source>--verify needs a file: standard input cannot be read again for its checksum and signature files</source>
        <translation>--verify precisa de um arquivo: a entrada padrão não pode ser lida de novo para os arquivos de soma de verificação e de assinatura dela</translation>
    </message>
    <message>
        <source>--expect gives no checksum</source>
        <translation>--expect não dá nenhuma soma de verificação</translation>
    </message>
    <message>
        <source>--expect: %1</source>
        <translation>--expect: %1</translation>
    </message>
    <message>
        <source>no checksum file beside %1 lists it; give the expected checksum with --expect</source>
        <translation>nenhum arquivo de somas de verificação ao lado de %1 o lista; indique a soma de verificação esperada com --expect</translation>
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
        <translation>Tente &apos;dulosum --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid UTF-8: name it by a name that is</source>
        <translation>&quot;%1&quot; não é UTF-8 válido: indique-o por um nome que seja</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>a opção &apos;%1&apos; é ambígua</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opção inválida -- &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown checksum &apos;%1&apos;: choose from %2</source>
        <translation>soma de verificação desconhecida &apos;%1&apos;: escolha entre %2</translation>
    </message>
    <message>
        <source>--verify and --check cannot be combined</source>
        <translation>--verify e --check não podem ser combinadas</translation>
    </message>
    <message>
        <source>the --tag option is meaningless when verifying checksums</source>
        <translation>a opção --tag não faz sentido ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>the --binary and --text options are meaningless when verifying checksums</source>
        <translation>as opções --binary e --text não fazem sentido ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>the --zero option is not supported when verifying checksums</source>
        <translation>a opção --zero não é suportada ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>the --recursive option is meaningless when verifying checksums</source>
        <translation>a opção --recursive não faz sentido ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>--tag does not support --text mode</source>
        <translation>--tag não suporta o modo --text</translation>
    </message>
    <message>
        <source>the --ignore-missing option is meaningful only when verifying checksums</source>
        <translation>a opção --ignore-missing só faz sentido ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>the --status option is meaningful only when verifying checksums</source>
        <translation>a opção --status só faz sentido ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>the --warn option is meaningful only when verifying checksums</source>
        <translation>a opção --warn só faz sentido ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>the --quiet option is meaningful only when verifying checksums</source>
        <translation>a opção --quiet só faz sentido ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>the --strict option is meaningful only when verifying checksums</source>
        <translation>a opção --strict só faz sentido ao verificar somas de verificação</translation>
    </message>
    <message>
        <source>the --expect option is meaningful only with --verify</source>
        <translation>a opção --expect só faz sentido com --verify</translation>
    </message>
    <message>
        <source>--verify checks one file</source>
        <translation>--verify verifica um arquivo</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; requires an argument</source>
        <translation>a opção &apos;--%1&apos; requer um argumento</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; doesn&apos;t allow an argument</source>
        <translation>a opção &apos;--%1&apos; não permite argumento</translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation>a opção requer um argumento -- &apos;%1&apos;</translation>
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
        <translation>Uso: dulosum [OPÇÃO]... [ARQUIVO]...
  ou:  dulosum -c [OPÇÃO]... [ARQUIVO DE SOMAS]...
  ou:  dulosum --verify ARQUIVO [--expect SOMA]
Mostra ou verifica somas de verificação e as assinaturas de arquivos de somas.
Sem ARQUIVO, ou quando ARQUIVO é -, lê a entrada padrão.

  -a, --algorithm=NOME  a soma de verificação a mostrar (SHA-256 se não for
                        indicada); repita para mais, uma linha por soma
                        e arquivo
  -b, --binary          marca as linhas para o modo binário (&apos;*&apos;)
  -c, --check           verifica os arquivos que os arquivos de somas listam
                        (a partir da pasta atual) e as assinaturas dos
                        arquivos de somas
      --tag             mostra linhas no estilo BSD
  -t, --text            lê em modo texto (o padrão)
  -z, --zero            termina cada linha com NUL, não com nova linha, e deixa
                        os nomes sem escape
  -r, --recursive       lê pastas e o que elas contêm (links não são seguidos)
      --verify=ARQUIVO  julga um download pelos arquivos de somas e assinaturas
                        ao lado dele
      --expect=TEXTO    com --verify: a soma de verificação a comparar no lugar

As cinco opções a seguir só são úteis ao verificar somas de verificação:
      --ignore-missing  não falha nem informa status para arquivos ausentes
      --quiet           não mostra OK para cada arquivo verificado com sucesso
      --status          não mostra nada, o código de saída indica o sucesso
      --strict          sai com código não zero para linhas de soma malformadas
  -w, --warn            avisa sobre linhas de soma de verificação malformadas

      --help            mostra esta ajuda e sai
      --version         mostra as informações de versão e sai

Somas de verificação: %1.
Status de saída: 0 quando todo arquivo foi lido (e verificado OK), 1 caso
contrário; 130 quando interrompido. --verify: 0 se corresponder, 1 se não
corresponder, houver conflito ou assinatura inválida, 2 quando não havia com o
que comparar ou o arquivo não pôde ser lido.
</translation>
    </message>
    <message>
        <source>it is not a checksum file</source>
        <translation>não é um arquivo de somas de verificação</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>%1: %2: improperly formatted %3 checksum line</source>
        <translation>%1: %2: linha de soma de verificação %3 malformada</translation>
    </message>
    <message>
        <source>%1: no properly formatted checksum lines found</source>
        <translation>%1: nenhuma linha de soma de verificação bem formada encontrada</translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 line is improperly formatted</source>
        <translation>
            <numerusform>AVISO: 1 linha está malformada</numerusform>
            <numerusform>AVISO: 1 linha está malformada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 lines are improperly formatted</source>
        <translation>
            <numerusform>AVISO: %1 linha está malformada</numerusform>
            <numerusform>AVISO: %1 linhas estão malformadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file could not be read</source>
        <translation>
            <numerusform>AVISO: 1 arquivo listado não pôde ser lido</numerusform>
            <numerusform>AVISO: 1 arquivo listado não pôde ser lido</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files could not be read</source>
        <translation>
            <numerusform>AVISO: %1 arquivo listado não pôde ser lido</numerusform>
            <numerusform>AVISO: %1 arquivos listados não puderam ser lidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 computed checksum did NOT match</source>
        <translation>
            <numerusform>AVISO: 1 soma de verificação calculada NÃO correspondeu</numerusform>
            <numerusform>AVISO: 1 soma de verificação calculada NÃO correspondeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 computed checksums did NOT match</source>
        <translation>
            <numerusform>AVISO: %1 soma de verificação calculada NÃO correspondeu</numerusform>
            <numerusform>AVISO: %1 somas de verificação calculadas NÃO corresponderam</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: 1 listed file was not checked</source>
        <translation>
            <numerusform>AVISO: 1 arquivo listado não foi verificado</numerusform>
            <numerusform>AVISO: 1 arquivo listado não foi verificado</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WARNING: %1 listed files were not checked</source>
        <translation>
            <numerusform>AVISO: %1 arquivo listado não foi verificado</numerusform>
            <numerusform>AVISO: %1 arquivos listados não foram verificados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no file was verified</source>
        <translation>%1: nenhum arquivo foi verificado</translation>
    </message>
</context>
</TS>
