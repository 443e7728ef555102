<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BoundedPicture</name>
    <message>
        <location filename="../src/model/boundedpicture.cpp" line="+28"/>
        <source>a shell&apos;s thumbnail</source>
        <translation>a miniatura de uma capa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a shell&apos;s picture</source>
        <translation>a imagem de uma capa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a picture of the picture library</source>
        <translation>uma imagem da biblioteca de imagens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a mat picture</source>
        <translation>uma imagem de tapete</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>A stored picture cannot be read</source>
        <translation>Não é possível ler uma imagem guardada</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The pictures stored in this file would need more memory than a file of its size can reasonably hold</source>
        <translation>As imagens guardadas neste arquivo precisariam de mais memória do que um arquivo deste tamanho pode conter de forma razoável</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A stored picture of %1 x %2 pixels is too large for %3</source>
        <translation>Uma imagem guardada de %1 x %2 pixels é grande demais para %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
</context>
<context>
    <name>EditorApp</name>
    <message>
        <location filename="../src/editor/editorapp.cpp" line="+41"/>
        <source>The Kivo mat editor: make mats from your own pictures and set activities on them.</source>
        <translation>O editor de tapetes do Kivo: faça tapetes com suas próprias imagens e crie atividades neles.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Iniciar, desenhar o primeiro quadro, informar o tempo gasto e sair.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A mat set (.kvm) to open.</source>
        <translation>Um conjunto de tapetes (.kvm) para abrir.</translation>
    </message>
</context>
<context>
    <name>KVFile</name>
    <message>
        <location filename="../src/model/kvfile.cpp" line="+52"/>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The file &quot;%1&quot; could not be opened.</source>
        <translation>Não foi possível abrir o arquivo “%1”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; could not be saved.</source>
        <translation>Não foi possível salvar o arquivo “%1”.</translation>
    </message>
</context>
<context>
    <name>KivoPrint</name>
    <message>
        <location filename="../src/raster/printpages.cpp" line="+198"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>KivoTool</name>
    <message>
        <location filename="../src/sim/classreportbuilder.cpp" line="+54"/>
        <location filename="../src/tool/matfileoptions.cpp" line="+84"/>
        <location filename="../src/tool/toolinfo.cpp" line="+220"/>
        <location line="+69"/>
        <location filename="../src/tool/toolreport.cpp" line="+97"/>
        <location line="+4"/>
        <location line="+3"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+122"/>
        <source>Not a valid Kivo mat file</source>
        <translation>Não é um arquivo de tapete do Kivo válido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a Kivo program or mat-set file</source>
        <translation>Não é um arquivo de programa nem de conjunto de tapetes do Kivo</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="-45"/>
        <source>--mat needs a mat ID</source>
        <translation>--mat precisa de um ID de tapete</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--activity needs an activity number (1 for the first, 0 for none)</source>
        <translation>--activity precisa de um número de atividade (1 para a primeira, 0 para nenhuma)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolreport.cpp" line="-45"/>
        <source>--content needs a folder</source>
        <translation>--content precisa de uma pasta</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolreport.cpp" line="-9"/>
        <location line="+17"/>
        <source>-o needs an output file</source>
        <translation>-o precisa de um arquivo de saída</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--mat is required</source>
        <translation>falta --mat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o is required</source>
        <translation>falta -o</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../src/tool/toolcheck.cpp" line="+225"/>
        <location line="+8"/>
        <location filename="../src/tool/toolcommand.cpp" line="+40"/>
        <location line="+51"/>
        <location filename="../src/tool/toolinfo.cpp" line="+37"/>
        <location filename="../src/tool/tooljacket.cpp" line="+33"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="-84"/>
        <source>usage:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+93"/>
        <source>not a mat-set or program file</source>
        <translation>não é um arquivo de conjunto de tapetes nem de programa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no mat with ID %1</source>
        <translation>nenhum tapete com o ID %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>mat %1 has %n activities</source>
        <translation>
            <numerusform>o tapete %1 tem %n atividade</numerusform>
            <numerusform>o tapete %1 tem %n atividades</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.cpp" line="-203"/>
        <source>sequence</source>
        <translation>sequência</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>any order</source>
        <translation>qualquer ordem</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>finish on a target</source>
        <translation>terminar num alvo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number sum</source>
        <translation>soma de números</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spelling</source>
        <translation>soletrar</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mat (ID)</source>
        <translation>Tapete (ID)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stored Done</source>
        <translation>Concluída (guardado)</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <source>pass</source>
        <translation>aprovada</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>fail</source>
        <translation>reprovada</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>done</source>
        <translation>concluída</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not done</source>
        <translation>não concluída</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, agrees</source>
        <translation>, confere</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, differs</source>
        <translation>, é diferente</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n activities checked: %1 passed, %2 failed; %3 with a stored Done flag that differs</source>
        <translation>
            <numerusform>%n atividade verificada: aprovadas %1, reprovadas %2; com a marca de concluída guardada diferente: %3</numerusform>
            <numerusform>%n atividades verificadas: aprovadas %1, reprovadas %2; com a marca de concluída guardada diferente: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n activities skipped: %1 without a saved program, %2 without target squares</source>
        <translation>
            <numerusform>%n atividade pulada: %1 sem programa salvo, %2 sem casas-alvo</numerusform>
            <numerusform>%n atividades puladas: %1 sem programa salvo, %2 sem casas-alvo</numerusform>
        </translation>
    </message>
    <message>
        <location line="+67"/>
        <source>unknown option</source>
        <translation>opção desconhecida</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.h" line="+13"/>
        <source>check [--json] FILE...</source>
        <translation>check [--json] FILE...</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcommand.cpp" line="-40"/>
        <source>Looks into, checks, draws, prints and rewrites Kivo files.</source>
        <translation>Examina, verifica, desenha, imprime e regrava arquivos do Kivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the commands below, with its arguments.</source>
        <translation>Um dos comandos abaixo, com seus argumentos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commands:</source>
        <translation>Comandos:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Activities are counted from 1, as the programs list them. Exit codes: 0 done, 1 a file was refused or could not be written, 2 wrong usage.</source>
        <translation>As atividades são contadas a partir de 1, como os programas as mostram. Códigos de saída: 0 concluído, 1 um arquivo foi recusado ou não pôde ser gravado, 2 uso errado.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/tool/toolprint.cpp" line="+153"/>
        <location line="+107"/>
        <location filename="../src/tool/toolreport.cpp" line="+72"/>
        <location line="+48"/>
        <source>cannot be written: %1</source>
        <translation>não pode ser gravado: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.cpp" line="-47"/>
        <location line="+41"/>
        <source>Not a Kivo file</source>
        <translation>Não é um arquivo do Kivo</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.h" line="+7"/>
        <source>info FILE        print a mat set, program file, gallery, shell or picture library as JSON</source>
        <translation>info FILE        mostra um conjunto de tapetes, arquivo de programa, galeria, capa ou biblioteca de imagens como JSON</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>resave IN OUT    write a Kivo file again in the newest layout (an older single shell becomes a one-shell gallery)</source>
        <translation>resave IN OUT    grava de novo um arquivo do Kivo no formato mais novo (uma capa avulsa antiga vira uma galeria com uma capa)</translation>
    </message>
    <message>
        <location filename="../src/tool/tooljacket.cpp" line="+11"/>
        <location line="+3"/>
        <source>not a picture that can be read</source>
        <translation>não é uma imagem que possa ser lida</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kivo jacket</source>
        <translation>Capa de papel do Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the PDF page could not be started</source>
        <translation>não foi possível começar a página do PDF</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 needs a number</source>
        <translation>%1 precisa de um número</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--repeat must be a number from %1 to %2</source>
        <translation>--repeat deve ser um número de %1 a %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--offset must be a number from %1 to %2</source>
        <translation>--offset deve ser um número de %1 a %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>-o needs one output file</source>
        <translation>-o precisa de um único arquivo de saída</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolprint.cpp" line="-175"/>
        <location filename="../src/tool/toolrender.cpp" line="+60"/>
        <location filename="../src/tool/toolreport.cpp" line="-126"/>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only one PICTURE is taken</source>
        <translation>só uma PICTURE é usada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PICTURE and -o OUT.pdf are required</source>
        <translation>PICTURE e -o OUT.pdf são obrigatórios</translation>
    </message>
    <message>
        <location filename="../src/tool/tooljacket.h" line="+11"/>
        <source>jacket PICTURE [--repeat N] [--offset MM] -o OUT.pdf</source>
        <translation>jacket PICTURE [--repeat N] [--offset MM] -o OUT.pdf</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="-15"/>
        <location line="+10"/>
        <source>--page needs mat, commands, commands-mat or view</source>
        <translation>--page precisa de mat, commands, commands-mat ou view</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--name needs a text</source>
        <translation>--name precisa de um texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolrender.cpp" line="+8"/>
        <location filename="../src/tool/toolreport.cpp" line="+4"/>
        <source>no file given</source>
        <translation>nenhum arquivo informado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--page is required</source>
        <translation>falta --page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>only --page mat can be written as a PNG picture</source>
        <translation>só --page mat pode ser gravado como imagem PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a PNG picture holds the mat of one file only</source>
        <translation>uma imagem PNG contém o tapete de um só arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o needs a file ending in .pdf or .png</source>
        <translation>-o precisa de um arquivo terminado em .pdf ou .png</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the mat&apos;s picture %1 is missing</source>
        <translation>a imagem do tapete %1 está faltando</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>printing needs a GUI application</source>
        <translation>imprimir precisa de um aplicativo gráfico</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>cannot draw: %1</source>
        <translation>não é possível desenhar: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/tool/toolreport.cpp" line="+92"/>
        <source>the PDF could not be begun</source>
        <translation>não foi possível começar o PDF</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>nothing was printed</source>
        <translation>nada foi impresso</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.h" line="+14"/>
        <source>print FILE... --mat ID [--activity N] --page mat|commands|commands-mat|view [--name TEXT] [--content DIR] -o OUT.pdf|OUT.png</source>
        <translation>print FILE... --mat ID [--activity N] --page mat|commands|commands-mat|view [--name TEXT] [--content DIR] -o OUT.pdf|OUT.png</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.cpp" line="-27"/>
        <location line="+8"/>
        <source>--view needs 3d, top or eye</source>
        <translation>--view precisa de 3d, top ou eye</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--size needs WIDTHxHEIGHT, each 16 to 4096</source>
        <translation>--size precisa de LARGURAxALTURA, cada uma de 16 a 4096</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>only one file can be drawn</source>
        <translation>só é possível desenhar um arquivo</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>drawing needs a GUI application</source>
        <translation>desenhar precisa de um aplicativo gráfico</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot draw:</source>
        <translation>não é possível desenhar:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+22"/>
        <source>cannot be written</source>
        <translation>não pode ser gravado</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.h" line="+10"/>
        <source>render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] [--content DIR] -o OUT.png</source>
        <translation>render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] [--content DIR] -o OUT.png</translation>
    </message>
    <message>
        <location filename="../src/tool/toolreport.cpp" line="-104"/>
        <source>--names needs a file of names</source>
        <translation>--names precisa de um arquivo com nomes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--mats needs a mat-set file</source>
        <translation>--mats precisa de um arquivo de conjunto de tapetes</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>-o needs a file ending in .html or .pdf</source>
        <translation>-o precisa de um arquivo terminado em .html ou .pdf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>drawing the pictures needs a GUI application</source>
        <translation>desenhar as imagens precisa de um aplicativo gráfico</translation>
    </message>
    <message>
        <location filename="../src/tool/toolreport.h" line="+14"/>
        <source>report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm] [--content DIR]</source>
        <translation>report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm] [--content DIR]</translation>
    </message>
    <message>
        <location filename="../src/tool/toolthumbnail.cpp" line="-93"/>
        <source>the mat picture %1 was not found</source>
        <translation>a imagem de tapete %1 não foi encontrada</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>the mat picture %1 could not be read</source>
        <translation>não foi possível ler a imagem de tapete %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>FILE, OUT.png and SIZE are required</source>
        <translation>FILE, OUT.png e SIZE são obrigatórios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SIZE must be a number from 1 to %1</source>
        <translation>SIZE deve ser um número de 1 a %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file holds no mat</source>
        <translation>o arquivo não contém nenhum tapete</translation>
    </message>
    <message>
        <location filename="../src/tool/toolthumbnail.h" line="+15"/>
        <source>thumbnail FILE OUT.png SIZE</source>
        <translation>thumbnail FILE OUT.png SIZE</translation>
    </message>
</context>
<context>
    <name>MatRender</name>
    <message>
        <location filename="../src/scene/gl/offscreenrenderer.cpp" line="+61"/>
        <source>Cannot create an OpenGL context</source>
        <translation>Não é possível criar um contexto OpenGL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot make the OpenGL context current</source>
        <translation>Não é possível ativar o contexto OpenGL</translation>
    </message>
    <message>
        <location filename="../src/scene/matrender.cpp" line="+28"/>
        <source>no robot model in %1</source>
        <translation>nenhum modelo de robô em %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the mat picture %1 could not be read</source>
        <translation>não foi possível ler a imagem de tapete %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no OpenGL context</source>
        <translation>nenhum contexto OpenGL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing failed</source>
        <translation>falha ao desenhar</translation>
    </message>
</context>
<context>
    <name>ObjectLibrary</name>
    <message>
        <location filename="../src/scene/objectlibrary.cpp" line="+114"/>
        <source>Walls and fences</source>
        <translation>Muros e cercas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arches</source>
        <translation>Arcos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Busy street</source>
        <translation>Rua movimentada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buildings</source>
        <translation>Prédios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>Veículos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signs and lights</source>
        <translation>Placas e semáforos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trees</source>
        <translation>Árvores</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Police van</source>
        <translation>Furgão da polícia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Police car</source>
        <translation>Carro de polícia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambulance</source>
        <translation>Ambulância</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire engine</source>
        <translation>Caminhão de bombeiros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taxi</source>
        <translation>Táxi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus</source>
        <translation>Ônibus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Street light</source>
        <translation>Poste de luz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parking sign</source>
        <translation>Placa de estacionamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop sign</source>
        <translation>Placa de pare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority road sign</source>
        <translation>Placa de via preferencial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give way sign</source>
        <translation>Placa de dê a preferência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side road sign</source>
        <translation>Placa de via lateral</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No vehicles sign</source>
        <translation>Placa de trânsito proibido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry sign</source>
        <translation>Placa de sentido proibido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No stopping sign</source>
        <translation>Placa de proibido parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Children crossing sign</source>
        <translation>Placa de área escolar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bumpy road sign</source>
        <translation>Placa de pista irregular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footpath sign</source>
        <translation>Placa de calçada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle path sign</source>
        <translation>Placa de ciclovia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on red</source>
        <translation>Semáforo no vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on amber</source>
        <translation>Semáforo no amarelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on green</source>
        <translation>Semáforo no verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pine tree</source>
        <translation>Pinheiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tree</source>
        <translation>Árvore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palm tree</source>
        <translation>Palmeira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apple tree</source>
        <translation>Macieira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stone wall</source>
        <translation>Muro de pedra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brick wall</source>
        <translation>Muro de tijolos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fence</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gate</source>
        <translation>Portão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cones with a bar</source>
        <translation>Cones com barra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped fence</source>
        <translation>Cerca listrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red arch</source>
        <translation>Arco vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue arch</source>
        <translation>Arco azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green arch</source>
        <translation>Arco verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow arch</source>
        <translation>Arco amarelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunnel</source>
        <translation>Túnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped tunnel</source>
        <translation>Túnel listrado</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Department store</source>
        <translation>Loja de departamentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Florist</source>
        <translation>Floricultura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flats</source>
        <translation>Prédio de apartamentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Post office</source>
        <translation>Correios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel agents</source>
        <translation>Agência de viagens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hairdresser</source>
        <translation>Cabeleireiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Garage</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grocer</source>
        <translation>Mercearia</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>School</source>
        <translation>Escola</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Park</source>
        <translation>Parque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tea shop</source>
        <translation>Casa de chá</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cafe</source>
        <translation>Café</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church</source>
        <translation>Igreja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hospital</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shop</source>
        <translation>Loja</translation>
    </message>
</context>
<context>
    <name>OpenGL</name>
    <message>
        <location filename="../src/widgets/glcheck.cpp" line="+78"/>
        <source>Kivo cannot show its 3D view on this computer: the graphics driver offers no OpenGL.
Install or update the graphics driver, then start Kivo again.</source>
        <translation>O Kivo não consegue mostrar a visão 3D neste computador: o driver gráfico não oferece OpenGL.
Instale ou atualize o driver gráfico e depois abra o Kivo de novo.</translation>
    </message>
</context>
<context>
    <name>PictureStream</name>
    <message>
        <location filename="../src/model/picturestream.cpp" line="+37"/>
        <source>The picture is too large to be stored</source>
        <translation>A imagem é grande demais para ser guardada</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A stored picture has a damaged header</source>
        <translation>Uma imagem guardada tem o cabeçalho danificado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A stored picture of %1 x %2 pixels needs more bytes than the %3 that are stored</source>
        <translation>Uma imagem guardada de %1 x %2 pixels precisa de mais bytes do que os %3 guardados</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A stored picture of %1 x %2 pixels is too large</source>
        <translation>Uma imagem guardada de %1 x %2 pixels é grande demais</translation>
    </message>
</context>
<context>
    <name>PrintBitmap</name>
    <message>
        <location filename="../src/simapp/print/printbitmap.cpp" line="+26"/>
        <source>Printer busy... Please try again later.</source>
        <translation>A impressora está ocupada... Tente de novo mais tarde.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+23"/>
        <location line="+21"/>
        <source>Printer corrupt or not installed.</source>
        <translation>A impressora está com defeito ou não está instalada.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Printing Aborted!</source>
        <translation>Impressão cancelada!</translation>
    </message>
</context>
<context>
    <name>SimulatorApp</name>
    <message>
        <location filename="../src/simapp/simulatorapp.cpp" line="+40"/>
        <source>Kivo: write a short program for a small floor robot and watch it drive on a picture mat.</source>
        <translation>Kivo: escreva um programa curto para um pequeno robô de chão e veja-o andar num tapete com desenhos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Iniciar, desenhar o primeiro quadro, informar o tempo gasto e sair.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A program file (.kv1) to open, or a shell gallery (.ksg) to choose a shell from.</source>
        <translation>Um arquivo de programa (.kv1) para abrir, ou uma galeria de capas (.ksg) para escolher uma capa.</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/widgets/aboutfrm.cpp" line="+38"/>
        <source>About</source>
        <translation>Sobre o Kivo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>www.lumo-learning.example</source>
        <translation>www.lumo-learning.example</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo support and downloads</source>
        <translation>Kivo: ajuda e downloads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lumo Learning, Unit 4, The Old School
email: kivo@lumo-learning.example</source>
        <translation>Lumo Learning, Unit 4, The Old School
e-mail: kivo@lumo-learning.example</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>version </source>
        <translation>versão </translation>
    </message>
</context>
<context>
    <name>TActivityCheck</name>
    <message>
        <location filename="../src/sim/activitycheck.cpp" line="+256"/>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="+200"/>
        <source>Score: %d/%d</source>
        <translation>Pontos: %d/%d</translation>
    </message>
</context>
<context>
    <name>TActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/activityfrm.cpp" line="+155"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply changes</source>
        <translation>Aplicar as mudanças</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Don&apos;t apply changes</source>
        <translation>Não aplicar as mudanças</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity type</source>
        <translation>Tipo de atividade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select type of activity</source>
        <translation>Escolha o tipo de atividade</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit squares in any order</source>
        <translation>Visitar casas em qualquer ordem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit squares in sequence</source>
        <translation>Visitar casas em sequência</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arithmetic</source>
        <translation>Contas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling activity</source>
        <translation>Atividade de soletrar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sum total</source>
        <translation>Total da soma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set home square</source>
        <translation>Definir a casa inicial</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Mostrar os eixos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add audio instructions</source>
        <translation>Adicionar instruções faladas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Adicionar um arquivo de som pronto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Gravar suas próprias instruções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Ouvir as instruções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Remover o arquivo de som</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+417"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>The mat&apos;s picture &quot;%1&quot; cannot be opened: %2</source>
        <translation>Não é possível abrir a imagem “%1” do tapete: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Clique com o botão esquerdo na imagem para marcar ou desmarcar uma casa. Clique com o botão direito para pôr um marcador. Ctrl + clique esquerdo define a casa inicial</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Instructions for the activity</source>
        <translation>Instruções da atividade</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter instructions for the activity</source>
        <translation>Escreva as instruções da atividade</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>How the child will see it</source>
        <translation>Como a criança vai ver</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Move up</source>
        <translation>Para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Para baixo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target squares</source>
        <translation>Casas-alvo</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+228"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Kivo mat editor</source>
        <translation>Editor de tapetes do Kivo</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Set the answer for the sum</source>
        <translation>Defina o resultado da conta</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound file (*.mp3 *.wma)</source>
        <translation>Arquivo de som (*.mp3 *.wma)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+8"/>
        <source>The sound could not be copied to &quot;%1&quot;.</source>
        <translation>Não foi possível copiar o som para “%1”.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 could not be made</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The help pages are not installed.</source>
        <translation>As páginas de ajuda não estão instaladas.</translation>
    </message>
</context>
<context>
    <name>TActivityPanel</name>
    <message>
        <location filename="../src/simapp/panels/activitypanel.cpp" line="+28"/>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next activity</source>
        <translation>Próxima atividade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous activity</source>
        <translation>Atividade anterior</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to start</source>
        <translation>Voltar ao começo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play audio instructions</source>
        <translation>Ouvir as instruções</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show instructions for the activity</source>
        <translation>Mostrar as instruções da atividade</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Activity page</source>
        <translation>Página da atividade</translation>
    </message>
</context>
<context>
    <name>TBitmapPPFrm</name>
    <message>
        <location filename="../src/simapp/print/bitmapppfrm.cpp" line="+13"/>
        <source>Printer busy... Please try again later.</source>
        <translation>A impressora está ocupada... Tente de novo mais tarde.</translation>
    </message>
</context>
<context>
    <name>TBoardViewController</name>
    <message>
        <location filename="../src/widgets/boardviewcontroller.cpp" line="+243"/>
        <source>An unexpected error occurred.</source>
        <translation>Aconteceu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>TClassReport</name>
    <message>
        <location filename="../src/raster/reportpage.cpp" line="+152"/>
        <source>%1, activity %2</source>
        <translation>%1, atividade %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not tried</source>
        <translation>não tentada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solved</source>
        <translation>resolvida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not solved</source>
        <translation>não resolvida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 command</source>
        <translation>1 comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 commands</source>
        <translation>%1 comandos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, fewest %2</source>
        <translation>%1, no mínimo %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the robot runs into an object</source>
        <translation>o robô bate em alguma coisa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on an earlier version of this mat, which differs</source>
        <translation>feito numa versão anterior e diferente deste tapete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>checked against the file&apos;s own copy of the mat</source>
        <translation>verificado com a cópia do tapete que está no próprio arquivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 solved (%3 tried)</source>
        <translation>Resolvidas: %1 de %2 (tentadas: %3)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Click a column&apos;s head to sort by it; click again to turn the order round.</source>
        <translation>Clique no cabeçalho de uma coluna para ordenar por ela; clique de novo para inverter a ordem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+129"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+128"/>
        <source>no program of 40 commands or fewer</source>
        <translation>nenhum programa com 40 comandos ou menos</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+128"/>
        <source>fewest commands: %1</source>
        <translation>menos comandos: %1</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+144"/>
        <source>This file cannot be read: %1</source>
        <translation>Não é possível ler este arquivo: %1</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>the robot&apos;s path</source>
        <translation>o caminho do robô</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+156"/>
        <source>Solved</source>
        <translation>Resolvida</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>None of the files holds a program for an activity.</source>
        <translation>Nenhum dos arquivos tem um programa para uma atividade.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files that could not be read: %1. Their rows say why.</source>
        <translation>Arquivos que não puderam ser lidos: %1. As linhas deles dizem por quê.</translation>
    </message>
    <message>
        <location filename="../src/simapp/classreporthtml.cpp" line="+54"/>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
</context>
<context>
    <name>TClassReportFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/classreportfrm.cpp" line="+29"/>
        <location line="+1"/>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The class&apos;s programs, activity by activity</source>
        <translation>Os programas da turma, atividade por atividade</translation>
    </message>
</context>
<context>
    <name>TCommandListEditor</name>
    <message>
        <location filename="../src/sim/commandlisteditor.cpp" line="+108"/>
        <source>Delete command </source>
        <translation>Apagar o comando </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete all commands in the list?</source>
        <translation>Apagar todos os comandos da lista?</translation>
    </message>
</context>
<context>
    <name>TCommandPPFrm</name>
    <message>
        <location filename="../src/simapp/print/commandppfrm.cpp" line="+21"/>
        <source>Print preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printer busy. Try again later.</source>
        <translation>A impressora está ocupada. Tente de novo mais tarde.</translation>
    </message>
</context>
<context>
    <name>TEditActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/editactivityfrm.cpp" line="+32"/>
        <source>The mat has no activity %1.</source>
        <translation>O tapete não tem a atividade %1.</translation>
    </message>
</context>
<context>
    <name>TEditCommands</name>
    <message>
        <location filename="../src/simapp/commands/editcommands.cpp" line="+18"/>
        <location line="+36"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+35"/>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Undo %1</source>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo %1</source>
        <translation>Refazer: %1</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/editfrm.cpp" line="+15"/>
        <source>Change command</source>
        <translation>Mudar o comando</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move forward</source>
        <translation>Para frente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn right</source>
        <translation>Virar à direita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn left</source>
        <translation>Virar à esquerda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TEditHomeFrm</name>
    <message>
        <location filename="../src/mattools/edithomefrm.cpp" line="+114"/>
        <location line="+26"/>
        <source>Click on the picture to set the home square</source>
        <translation>Clique na imagem para definir a casa inicial</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Clique com o botão esquerdo na imagem para marcar ou desmarcar uma casa. Clique com o botão direito para pôr um marcador. Ctrl + clique esquerdo define a casa inicial</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rotate right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rotate clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
</context>
<context>
    <name>TExitFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/exitfrm.cpp" line="+39"/>
        <source>Exit program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What would you like to do?</source>
        <translation>O que você quer fazer?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+23"/>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Kivo&apos;s activities?</source>
        <translation>Salvar as atividades do Kivo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this shell to the &quot;Shell Gallery&quot;</source>
        <translation>Adicionar esta capa à “Galeria de capas”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this drawing to &quot;My textures gallery&quot;?</source>
        <translation>Adicionar este desenho a “Minhas imagens”?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save and close</source>
        <translation>Salvar e fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close without saving</source>
        <translation>Fechar sem salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The shell could not be added to the gallery.</source>
        <translation>Não foi possível adicionar a capa à galeria.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The drawing could not be added to your pictures.</source>
        <translation>Não foi possível adicionar o desenho às suas imagens.</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <location filename="../src/simapp/commands/filecommands.cpp" line="+29"/>
        <source>Re-open</source>
        <translation>Abrir de novo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Abrir um arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Salvar o arquivo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check a class&apos;s files…</source>
        <translation>Verificar os arquivos de uma turma…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See which activities each child&apos;s program file solves</source>
        <translation>Veja quais atividades o arquivo de programa de cada criança resolve</translation>
    </message>
</context>
<context>
    <name>TGLInfoFrm</name>
    <message>
        <location filename="../src/widgets/glinfofrm.cpp" line="+71"/>
        <source>OpenGL information</source>
        <translation>Informações do OpenGL</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OpenGL vendor :</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graphics card :</source>
        <translation>Placa de vídeo:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acceleration :</source>
        <translation>Aceleração:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version Info :</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>close</source>
        <translation>fechar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Generic Software Driver</source>
        <translation>Driver de software genérico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installable Client Driver</source>
        <translation>Driver de cliente instalável</translation>
    </message>
</context>
<context>
    <name>TGalleryFrm</name>
    <message>
        <location filename="../src/shell/galleryfrm.cpp" line="+60"/>
        <source>Choose a shell for Kivo</source>
        <translation>Escolha uma capa para o Kivo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kivo Shells</source>
        <translation>Capas do Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Kivo shells</source>
        <translation>Minhas capas do Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shell</source>
        <translation>Apagar a capa escolhida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply colours to Kivo</source>
        <translation>Aplicar as cores no Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close  without making any changes</source>
        <translation>Fechar sem mudar nada</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Delete this shell? This cannot be undone.</source>
        <translation>Apagar esta capa? Não dá para desfazer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No colour schemes available</source>
        <translation>Nenhuma cor disponível</translation>
    </message>
</context>
<context>
    <name>TImportFrm</name>
    <message>
        <location filename="../src/editor/dialogs/importfrm.cpp" line="+12"/>
        <source>Import mats</source>
        <translation>Importar tapetes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Import selected</source>
        <translation>Importar os escolhidos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TIndexPanel</name>
    <message>
        <location filename="../src/simapp/panels/indexpanel.cpp" line="+226"/>
        <location line="+9"/>
        <location line="+18"/>
        <location line="+31"/>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Index page</source>
        <translation>Página do índice</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>3D Objects</source>
        <translation>Objetos 3D</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete selected mat</source>
        <translation>Apagar o tapete escolhido</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the index</source>
        <translation>Mostrar o índice</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+109"/>
        <source>Extra mats</source>
        <translation>Mais tapetes</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You can only delete your own mats</source>
        <translation>Você só pode apagar os seus próprios tapetes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [</source>
        <translation>Apagar o tapete escolhido [</translation>
    </message>
</context>
<context>
    <name>TInsertCmdFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/insertcmdfrm.cpp" line="+14"/>
        <source>Insert a new command</source>
        <translation>Inserir um novo comando</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Move forward</source>
        <translation>Para frente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn right</source>
        <translation>Virar à direita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn left</source>
        <translation>Virar à esquerda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>TIntroFrm</name>
    <message>
        <location filename="../src/editor/dialogs/introfrm.cpp" line="+30"/>
        <source>Would you like to add a new mat?</source>
        <translation>Você quer criar um novo tapete?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask me again</source>
        <translation>Não perguntar de novo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>TKVActivitiesPanel</name>
    <message>
        <location filename="../src/editor/panels/activitiespanel.cpp" line="+9"/>
        <source>Activities</source>
        <translation>Atividades</translation>
    </message>
</context>
<context>
    <name>TKVColorFrm</name>
    <message>
        <location filename="../src/shell/kvcolorfrm.cpp" line="+233"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Mudar as cores do Kivo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pick a colour for Kivo&apos;s body</source>
        <translation>Escolha uma cor para o corpo do Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colout for the black stripes</source>
        <translation>Escolha uma cor para as listras pretas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colour for Kivo&apos;s head</source>
        <translation>Escolha uma cor para a cabeça do Kivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Default colours</source>
        <translation>Cores normais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More colours</source>
        <translation>Mais cores</translation>
    </message>
</context>
<context>
    <name>TKVCommand</name>
    <message>
        <location filename="../src/model/kvcommand.cpp" line="+29"/>
        <source>Move forward</source>
        <translation>Para frente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move back</source>
        <translation>Para trás</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn right</source>
        <translation>Virar à direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn left</source>
        <translation>Virar à esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>TKVDesignFrm</name>
    <message>
        <location filename="../src/shell/kvdesignfrm.cpp" line="+61"/>
        <source>Kivo Shell Designer</source>
        <translation>Criador de capas do Kivo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Add Kivo&apos;s colour scheme to the shell gallery</source>
        <translation>Pôr as cores do Kivo na galeria de capas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Voltar às cores normais do Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply texture</source>
        <translation>Pôr a imagem no Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove texture</source>
        <translation>Tirar a imagem do Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Kivos&apos;s colours</source>
        <translation>Escolher as cores do Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern generator</source>
        <translation>Criar padrões</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warp the picture</source>
        <translation>Deformar a imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+283"/>
        <source>Add your own picture</source>
        <translation>Adicionar sua própria imagem</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Start a new blank picture</source>
        <translation>Começar uma nova imagem em branco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Undo last change</source>
        <translation>Desfazer a última mudança</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile the picture</source>
        <translation>Repetir a imagem lado a lado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Kivo&apos;s buttons</source>
        <translation>Mostrar os botões do Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print a shell for Kivo</source>
        <translation>Imprimir uma capa para o Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Draw lines</source>
        <translation>Desenhar linhas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill with colour</source>
        <translation>Pintar com cor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line width</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set line width</source>
        <translation>Definir a espessura da linha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use symmetrical drawing</source>
        <translation>Desenhar com simetria</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symmetry</source>
        <translation>Simetria</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set symmetry</source>
        <translation>Definir a simetria</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply colours to Kivo</source>
        <translation>Aplicar as cores no Kivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the designer without making any changes</source>
        <translation>Fechar o criador sem mudar nada</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Não é possível ler a imagem %1: %2</translation>
    </message>
</context>
<context>
    <name>TKVDialog</name>
    <message>
        <location filename="../src/widgets/kvdialog.cpp" line="+42"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TKVDocument</name>
    <message>
        <location filename="../src/model/kvdocument.cpp" line="+23"/>
        <source>%1 was changed by another program since it was opened or saved here. Do you want to overwrite it, save your work under another name, or cancel?</source>
        <translation>%1 foi alterado por outro programa desde que foi aberto ou salvo aqui. Você quer substituir, salvar seu trabalho com outro nome ou cancelar?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Kivo 1</source>
        <translation>Kivo 1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>%1 foi alterado.<byte value="xd"/>Você quer salvar as mudanças?</translation>
    </message>
    <message>
        <location filename="../src/widgets/ondiskquestion.cpp" line="+12"/>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
</context>
<context>
    <name>TKVEditFrm</name>
    <message>
        <location filename="../src/editor/commands/editorcommandparts.cpp" line="+52"/>
        <source>Click on the picture to set the start square</source>
        <translation>Clique na imagem para definir a casa inicial</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+57"/>
        <location filename="../src/editor/editorquestions.cpp" line="+21"/>
        <source>Kivo mat editor</source>
        <translation>Editor de tapetes do Kivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a valid Kivo mat file</source>
        <translation>Não é um arquivo de tapete do Kivo válido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The current file has changes. Do you want to save the changes?</source>
        <translation>O arquivo foi alterado. Você quer salvar as mudanças?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close program</source>
        <translation>Fechar o programa</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Undo %1</source>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo %1</source>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Place %1</source>
        <translation>Colocar %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn %1</source>
        <translation>Girar %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip %1</source>
        <translation>Espelhar %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete %1</source>
        <translation>Apagar %1</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 could not be read when the editor started. Replace it with the mats shown here?</source>
        <translation>Não foi possível ler %1 quando o editor começou. Substituir pelos tapetes mostrados aqui?</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Import mat %1</source>
        <translation>Importar o tapete %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The mat picture could not be saved: %1</source>
        <translation>Não foi possível salvar a imagem do tapete: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>Add mat %1</source>
        <translation>Adicionar o tapete %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete mat %1</source>
        <translation>Apagar o tapete %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Move mat %1</source>
        <translation>Mover o tapete %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change the ID of mat %1</source>
        <translation>Mudar o ID do tapete %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rename mat %1</source>
        <translation>Renomear o tapete %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Move home square</source>
        <translation>Mover a casa inicial</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Edit activity %1</source>
        <translation>Editar a atividade %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visit square %1 (%2)</source>
        <translation>Visitar a casa %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit square %1</source>
        <translation>Visitar a casa %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avoid square %1 (%2)</source>
        <translation>Evitar a casa %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avoid square %1</source>
        <translation>Evitar a casa %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause on square %1 (%2)</source>
        <translation>Pausa na casa %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause on square %1</source>
        <translation>Pausa na casa %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete activity %1</source>
        <translation>Apagar a atividade %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Move activity %1</source>
        <translation>Mover a atividade %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>The sound file could not be copied: %1</source>
        <translation>Não foi possível copiar o arquivo de som: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove sound</source>
        <translation>Tirar o som</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Give sound %1</source>
        <translation>Escolher o som %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Hide axes</source>
        <translation>Esconder os eixos</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Store perspective view</source>
        <translation>Guardar a vista 3D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Store plan view</source>
        <translation>Guardar a vista de cima</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The instructions name squares, but the square names are not shown: tick &quot;Show axes&quot; so the child can find them.</source>
        <translation>As instruções falam de casas, mas os nomes das casas não aparecem: marque “Mostrar os eixos” para a criança poder encontrá-las.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The objects on this mat show only while no activity is chosen: the child will not see them during the activities.</source>
        <translation>Os objetos deste tapete só aparecem enquanto nenhuma atividade está escolhida: a criança não vai vê-los durante as atividades.</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity %1</source>
        <translation>Atividade %1</translation>
    </message>
    <message>
        <location filename="../src/editor/editorquestions.cpp" line="+6"/>
        <source>Kivo mat files(*.kvm)</source>
        <translation>Arquivos de tapete do Kivo (*.kvm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound file(*.mp3, *.wma)</source>
        <translation>Arquivo de som (*.mp3, *.wma)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Adicionar um arquivo de som pronto</translation>
    </message>
    <message>
        <location filename="../src/editor/editorguard.cpp" line="+22"/>
        <source>An unexpected error occurred.</source>
        <translation>Aconteceu um erro inesperado.</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+178"/>
        <source>3D Objects</source>
        <translation>Objetos 3D</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+25"/>
        <source>New activity</source>
        <translation>Nova atividade</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+40"/>
        <source>Help index</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help contents</source>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Sobre o Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>Informações do OpenGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>What the child will not see</source>
        <translation>O que a criança não vai ver</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+119"/>
        <source>Show grid</source>
        <translation>Mostrar a grade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide grid</source>
        <translation>Esconder a grade</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change grid colour</source>
        <translation>Mudar a cor da grade</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Mostrar os eixos</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="-83"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
</context>
<context>
    <name>TKVEditorActivityCommands</name>
    <message>
        <location filename="../src/editor/commands/editoractivitycommands.cpp" line="+21"/>
        <source>Create a new activity</source>
        <translation>Criar uma nova atividade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New activity</source>
        <translation>Nova atividade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected activity</source>
        <translation>Editar a atividade escolhida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected activity</source>
        <translation>Apagar a atividade escolhida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the selected activity</source>
        <translation>Definir a casa inicial da atividade escolhida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity up the list</source>
        <translation>Subir a atividade escolhida na lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity down the list</source>
        <translation>Descer a atividade escolhida na lista</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Delete %1 from %2?</source>
        <translation>Apagar %1 de %2?</translation>
    </message>
</context>
<context>
    <name>TKVEditorBoard</name>
    <message>
        <location filename="../src/editor/editorboard.cpp" line="+27"/>
        <source>Mat view</source>
        <translation>Vista do tapete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Botão esquerdo do mouse: girar.  Botão direito do mouse: mover.  Rodinha do mouse: zoom.</translation>
    </message>
</context>
<context>
    <name>TKVEditorFileCommands</name>
    <message>
        <location filename="../src/editor/commands/editorfilecommands.cpp" line="+21"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Mat</source>
        <translation>Importar tapete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>O Kivo fechou antes de o seu trabalho ser salvo. Você quer recuperá-lo?</translation>
    </message>
</context>
<context>
    <name>TKVEditorMatCommands</name>
    <message>
        <location filename="../src/editor/commands/editormatcommands.cpp" line="+30"/>
        <source>Add new Lumo mat</source>
        <translation>Adicionar novo tapete Lumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a new mat</source>
        <translation>Adicionar um novo tapete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New mat</source>
        <translation>Novo tapete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete selected mat</source>
        <translation>Apagar o tapete escolhido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current mat</source>
        <translation>Apagar este tapete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the mat</source>
        <translation>Definir a casa inicial do tapete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re-name the selected mat</source>
        <translation>Dar outro nome ao tapete escolhido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat up the list</source>
        <translation>Subir o tapete escolhido na lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat down the list</source>
        <translation>Descer o tapete escolhido na lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mat ID</source>
        <translation>ID do tapete</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Can&apos;t delete defaults mats</source>
        <translation>Não é possível apagar os tapetes que vêm com o programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [%1]</source>
        <translation>Apagar o tapete escolhido [%1]</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
</context>
<context>
    <name>TKVEditorSoundCommands</name>
    <message>
        <location filename="../src/editor/commands/editorsoundcommands.cpp" line="+32"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Adicionar um arquivo de som pronto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Gravar suas próprias instruções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Ouvir as instruções</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Remover o arquivo de som</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add audio instructions</source>
        <translation>Adicionar instruções faladas</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The folder %1 could not be made</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>TKVEditorViewMenus</name>
    <message>
        <location filename="../src/editor/commands/editorviewmenus.cpp" line="+78"/>
        <source>Show grid</source>
        <translation>Mostrar a grade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Mostrar os eixos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use current view for perspective view </source>
        <translation>Usar esta vista como vista 3D </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use current view for plan view</source>
        <translation>Usar esta vista como vista de cima</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete selected object</source>
        <translation>Apagar o objeto escolhido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Girar o objeto escolhido 45 graus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertical</source>
        <translation>Espelhar na vertical</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap objects to the grid</source>
        <translation>Encaixar os objetos na grade</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Grid colour</source>
        <translation>Cor da grade</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+32"/>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set grid options</source>
        <translation>Ajustar a grade</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+86"/>
        <location line="+1"/>
        <source>View defaults</source>
        <translation>Vistas padrão</translation>
    </message>
</context>
<context>
    <name>TKVExitPrompts</name>
    <message>
        <location filename="../src/simapp/closequery.cpp" line="+96"/>
        <source>Do you want to save your work?</source>
        <translation>Você quer salvar o seu trabalho?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit program</source>
        <translation>Sair do programa</translation>
    </message>
</context>
<context>
    <name>TKVHelpWindow</name>
    <message>
        <location filename="../src/widgets/kvhelpwindow.cpp" line="+40"/>
        <location line="+83"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+152"/>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Type a word to find</source>
        <translation>Digite uma palavra para procurar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
</context>
<context>
    <name>TKVInfoPanel</name>
    <message>
        <location filename="../src/editor/panels/infopanel.cpp" line="+12"/>
        <source>Activity information</source>
        <translation>Informações da atividade</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target squares</source>
        <translation>Casas-alvo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat with no activities</source>
        <translation>Tapete sem atividades</translation>
    </message>
</context>
<context>
    <name>TKVJacketFrm</name>
    <message>
        <location filename="../src/shell/kvjacketfrm.cpp" line="+55"/>
        <source>Print a shell for Kivo</source>
        <translation>Imprimir uma capa para o Kivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move the pattern up or down</source>
        <translation>Mover o padrão para cima ou para baixo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern repeat</source>
        <translation>Quantas vezes o padrão se repete</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Print..</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Kivo jacket</source>
        <translation>Capa de papel do Kivo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The jacket could not be printed on %1.</source>
        <translation>Não foi possível imprimir a capa em %1.</translation>
    </message>
</context>
<context>
    <name>TKVLanguageMenu</name>
    <message>
        <location filename="../src/widgets/kvlanguagemenu.cpp" line="+13"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The new language is used from the next start of the program.</source>
        <translation>O novo idioma será usado a partir da próxima vez que o programa for aberto.</translation>
    </message>
</context>
<context>
    <name>TKVListenButton</name>
    <message>
        <location filename="../src/widgets/kvlistenbutton.cpp" line="+20"/>
        <location line="+2"/>
        <source>Listen</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Hear the instructions as a child will hear them</source>
        <translation>Ouça as instruções como uma criança vai ouvi-las</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Nenhum serviço de fala foi encontrado, então as instruções não podem ser lidas em voz alta.</translation>
    </message>
</context>
<context>
    <name>TKVMatsPanel</name>
    <message>
        <location filename="../src/editor/panels/matspanel.cpp" line="+10"/>
        <source>Mats</source>
        <translation>Tapetes</translation>
    </message>
</context>
<context>
    <name>TKVProgram</name>
    <message>
        <location filename="../src/model/programfile.cpp" line="+38"/>
        <source>Not a valid file</source>
        <translation>Não é um arquivo válido</translation>
    </message>
</context>
<context>
    <name>TKVReader</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+93"/>
        <source>The file ends too early</source>
        <translation>O arquivo termina cedo demais</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>A stored size is negative</source>
        <translation>Um tamanho guardado é negativo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A stored size of %1 bytes is larger than the %2 bytes left in the file</source>
        <translation>Um tamanho guardado de %1 bytes é maior que os %2 bytes que restam no arquivo</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>A stored text has a negative length</source>
        <translation>Um texto guardado tem comprimento negativo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file says it holds %1 %2, but only %3 bytes are left</source>
        <translation>O arquivo diz que contém %1 %2, mas só restam %3 bytes</translation>
    </message>
</context>
<context>
    <name>TKVRecovery</name>
    <message>
        <location filename="../src/model/kvrecovery.cpp" line="+139"/>
        <source>the recovery folder cannot be used</source>
        <translation>a pasta de recuperação não pode ser usada</translation>
    </message>
</context>
<context>
    <name>TKVSkins</name>
    <message>
        <location filename="../src/widgets/kvskins.cpp" line="+62"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
    </message>
</context>
<context>
    <name>TKVStartupFolders</name>
    <message>
        <location filename="../src/model/startupfolders.cpp" line="+74"/>
        <source>MyKivo</source>
        <translation>MyKivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>kivo1</source>
        <translation>kivo1</translation>
    </message>
</context>
<context>
    <name>TKVViewQualityMenu</name>
    <message>
        <location filename="../src/widgets/kvviewqualitymenu.cpp" line="+23"/>
        <source>View quality</source>
        <translation>Qualidade da imagem</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>A melhor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fastest</source>
        <translation>A mais rápida</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The new view quality applies when Kivo starts again.</source>
        <translation>A nova qualidade da imagem será usada a partir da próxima vez que o Kivo for aberto.</translation>
    </message>
</context>
<context>
    <name>TKVWriter</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="-131"/>
        <source>Could not write the file: %1</source>
        <translation>Não foi possível gravar o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>TKivoBoard</name>
    <message>
        <location filename="../src/simapp/kivoboard.cpp" line="+48"/>
        <source>3D view</source>
        <translation>Vista 3D</translation>
    </message>
</context>
<context>
    <name>TKivoFrm</name>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+252"/>
        <source>The mat&apos;s picture &quot;%1&quot; could not be found.</source>
        <translation>A imagem “%1” do tapete não foi encontrada.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No sound output was found, so sounds cannot be played.</source>
        <translation>Nenhuma saída de som foi encontrada, então os sons não podem ser tocados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Nenhum serviço de fala foi encontrado, então as instruções não podem ser lidas em voz alta.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>This program was made on an earlier version of the mat &quot;%1&quot;.</source>
        <translation>Este programa foi feito numa versão anterior do tapete “%1”.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shell designer</source>
        <translation>Criar capa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Mudar as cores do Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell gallery</source>
        <translation>Galeria de capas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shell for Kivo</source>
        <translation>Escolha uma capa para o Kivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Voltar às cores normais do Kivo</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="-109"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print..</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barras de ferramentas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mat</source>
        <translation>&amp;Tapete</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Activity</source>
        <translation>Ati&amp;vidade</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+10"/>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to rotate the 3d view</source>
        <translation>Use o mouse para girar a vista 3D</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pan</source>
        <translation>Mover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to pan the 3d view</source>
        <translation>Use o mouse para mover a vista 3D</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Use the mouse to rotate or pan the view</source>
        <translation>Use o mouse para girar ou mover a vista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Botão esquerdo do mouse: girar.  Botão direito do mouse: mover.  Rodinha do mouse: zoom.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>O Kivo fechou antes de o seu trabalho ser salvo. Você quer recuperá-lo?</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoguard.cpp" line="+21"/>
        <source>An unexpected error occurred.</source>
        <translation>Aconteceu um erro inesperado.</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoquestions.cpp" line="+39"/>
        <source>Kivo files (*.kv1)</source>
        <translation>Arquivos do Kivo (*.kv1)</translation>
    </message>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+34"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+114"/>
        <source>Well done!</source>
        <translation>Muito bem!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+11"/>
        <source>Try again</source>
        <translation>Tente de novo</translation>
    </message>
</context>
<context>
    <name>TKivoHelp</name>
    <message>
        <location filename="../src/simapp/kivohelp.cpp" line="+26"/>
        <source>Help contents</source>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help index</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo Shell Designer</source>
        <translation>Criador de capas do Kivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On-line video tutorials</source>
        <translation>Vídeos explicativos na internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Sobre o Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>Informações do OpenGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>TLargeButtons</name>
    <message>
        <location filename="../src/simapp/largebuttons.cpp" line="+86"/>
        <source>Large buttons (whiteboard)</source>
        <translation>Botões grandes (lousa digital)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bigger buttons and text for a finger on a whiteboard</source>
        <translation>Botões e letras maiores para o seu dedo na lousa digital</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close %1</source>
        <translation>Fechar %1</translation>
    </message>
</context>
<context>
    <name>TLargerText</name>
    <message>
        <location filename="../src/widgets/largertext.cpp" line="+100"/>
        <source>Larger text</source>
        <translation>Texto maior</translation>
    </message>
</context>
<context>
    <name>TLoadPicFrm</name>
    <message>
        <location filename="../src/shell/loadpicfrm.cpp" line="+231"/>
        <source>Choose the part of the picture to use</source>
        <translation>Escolha a parte da imagem que você quer usar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to start</source>
        <translation>Voltar ao começo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TMatCommands</name>
    <message>
        <location filename="../src/simapp/commands/matcommands.cpp" line="+35"/>
        <location line="+18"/>
        <source>Add a new mat</source>
        <translation>Adicionar um novo tapete</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Set home square</source>
        <translation>Definir a casa inicial</translation>
    </message>
</context>
<context>
    <name>TMatPPFrm</name>
    <message>
        <location filename="../src/simapp/print/matppfrm.cpp" line="+14"/>
        <source>Printer busy. Try again later.</source>
        <translation>A impressora está ocupada. Tente de novo mais tarde.</translation>
    </message>
</context>
<context>
    <name>TNameEdit</name>
    <message>
        <location filename="../src/editor/dialogs/nameedit.cpp" line="+12"/>
        <source>Re-name the selected mat</source>
        <translation>Dar outro nome ao tapete escolhido</translation>
    </message>
</context>
<context>
    <name>TNameFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/namefrm.cpp" line="+11"/>
        <source>Enter your name</source>
        <translation>Escreva o seu nome</translation>
    </message>
</context>
<context>
    <name>TNewLumoMatFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newlumomatfrm.cpp" line="+14"/>
        <source>New Lumo mat</source>
        <translation>Novo tapete Lumo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat name</source>
        <translation>Nome do tapete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mat picture file</source>
        <translation>Arquivo de imagem do tapete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X Squares</source>
        <translation>Casas na direção X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y Squares</source>
        <translation>Casas na direção Y</translation>
    </message>
</context>
<context>
    <name>TNewMatFrm</name>
    <message>
        <location filename="../src/mattools/newmatfrm.cpp" line="+100"/>
        <location line="+60"/>
        <source>Choose a picture</source>
        <translation>Escolher uma imagem</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)</source>
        <translation>Todas as imagens (*.png *.jpg *.jpeg *.bmp);;Imagem PNG (*.png);;Imagem JPEG (*.jpg);;Imagem JPEG (*.jpeg);;Bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create a new mat</source>
        <translation>Criar um novo tapete</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. Enter a name for the new mat</source>
        <translation>1. Dê um nome ao novo tapete</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This name will appear in the list of additional mats in the main program.</source>
        <translation>Este nome vai aparecer na lista de mais tapetes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2. Choose a picture for the new mat.</source>
        <translation>2. Escolha uma imagem para o novo tapete.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>X squares</source>
        <translation>Casas na largura</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Y squares</source>
        <translation>Casas na altura</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click and drag to move the grid</source>
        <translation>Clique e arraste para mover a grade</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play audio instructions</source>
        <translation>Ouvir as instruções</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>There is already a mat called </source>
        <translation>Já existe um tapete chamado </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose another name</source>
        <translation>Escolha outro nome</translation>
    </message>
</context>
<context>
    <name>TNewTaskFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newtaskfrm.cpp" line="+30"/>
        <source>Create a new activity</source>
        <translation>Criar uma nova atividade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate clockwise</source>
        <translation>Girar no sentido horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Girar no sentido anti-horário</translation>
    </message>
</context>
<context>
    <name>TNumberInputFrm</name>
    <message>
        <location filename="../src/editor/dialogs/numberinputfrm.cpp" line="+49"/>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>TObjectCommands</name>
    <message>
        <location filename="../src/simapp/commands/objectcommands.cpp" line="+16"/>
        <source>Delete selected object</source>
        <translation>Apagar o objeto escolhido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Girar o objeto escolhido 45 graus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip vertical</source>
        <translation>Espelhar na vertical</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snap objects to the grid</source>
        <translation>Encaixar os objetos na grade</translation>
    </message>
</context>
<context>
    <name>TObjectLibraryPanel</name>
    <message>
        <location filename="../src/widgets/objectlibrarypanel.cpp" line="+330"/>
        <source>3D Objects</source>
        <translation>Objetos 3D</translation>
    </message>
</context>
<context>
    <name>TObjectWords</name>
    <message>
        <location filename="../src/scene/objectwords.cpp" line="+13"/>
        <source>No object selected</source>
        <translation>Nenhum objeto selecionado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 on square %2</source>
        <translation>%1 na casa %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on square %2, facing %3</source>
        <translation>%1 na casa %2, virado %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tab selects the next object. The arrow keys move it a square, R turns it and F flips it.</source>
        <translation>Tab escolhe o próximo objeto. As setas o movem uma casa, R o gira e F o tomba.</translation>
    </message>
</context>
<context>
    <name>TOptionsCommands</name>
    <message>
        <location filename="../src/simapp/commands/optionscommands.cpp" line="+20"/>
        <source>Set speed</source>
        <translation>Definir a velocidade</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set pause time</source>
        <translation>Definir o tempo de pausa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show index pictures</source>
        <translation>Mostrar as imagens no índice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play &quot;Well Done&quot; sound</source>
        <translation>Tocar o som “Muito bem”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &quot;Try again&quot;</source>
        <translation>Mostrar “Tente de novo”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a run that misses the activity, show and say &quot;Try again&quot;</source>
        <translation>Depois de uma volta que não cumpre a atividade, mostrar e dizer “Tente de novo”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keypad 5 and Enter run the program</source>
        <translation>5 e Enter do teclado numérico rodam o programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad 5 and keypad Enter do all the commands in the list</source>
        <translation>5 e Enter do teclado numérico fazem todos os comandos da lista</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Read instructions aloud</source>
        <translation>Ler as instruções em voz alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An activity without a recording has its instructions read aloud</source>
        <translation>Numa atividade sem gravação, as instruções são lidas em voz alta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toolbars at top</source>
        <translation>Barras de ferramentas em cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars at bottom</source>
        <translation>Barras de ferramentas embaixo</translation>
    </message>
</context>
<context>
    <name>TPathView</name>
    <message>
        <location filename="../src/simapp/pathview.cpp" line="+13"/>
        <source>Show the robot&apos;s path</source>
        <translation>Mostrar o caminho do robô</translation>
    </message>
</context>
<context>
    <name>TPrintAbortFrm</name>
    <message>
        <location filename="../src/simapp/print/printabortfrm.cpp" line="+12"/>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing Page %1:%2 - %3%</source>
        <translation>Imprimindo a página %1:%2 - %3%</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <location filename="../src/simapp/print/printcommands.cpp" line="+65"/>
        <source>Mat</source>
        <translation>Tapete</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Command list + activity</source>
        <translation>Lista de comandos + atividade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command list + mat</source>
        <translation>Lista de comandos + tapete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo</source>
        <translation>Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer setup</source>
        <translation>Configurar a impressora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print command list and activity</source>
        <translation>Imprimir a lista de comandos e a atividade</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewFrm</name>
    <message>
        <location filename="../src/simapp/print/printpreviewfrm.cpp" line="+17"/>
        <source>Close the print preview</source>
        <translation>Fechar a visualização da impressão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print..</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print preview</source>
        <translation>Visualizar impressão</translation>
    </message>
</context>
<context>
    <name>TProgramPanel</name>
    <message>
        <location filename="../src/simapp/panels/programpanel.cpp" line="+93"/>
        <source>Do all the commands in the list</source>
        <translation>Fazer todos os comandos da lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return to start</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete all the commands in the list</source>
        <translation>Apagar todos os comandos da lista</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected command</source>
        <translation>Apagar o comando escolhido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert a command after the selected command</source>
        <translation>Inserir um comando depois do comando escolhido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the selected command</source>
        <translation>Mudar o comando escolhido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show steps</source>
        <translation>Mostrar os passos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete all</source>
        <translation>Apagar tudo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete command</source>
        <translation>Apagar o comando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert command</source>
        <translation>Inserir um comando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change command</source>
        <translation>Mudar o comando</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+36"/>
        <source>Navigation</source>
        <translation>Controle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The arrow keys add Kivo&apos;s steps; Return runs the program.</source>
        <translation>As setas adicionam passos ao Kivo; Enter inicia o programa.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Command list</source>
        <translation>Lista de comandos</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 of %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Add command</source>
        <translation>Adicionar um comando</translation>
    </message>
</context>
<context>
    <name>TProgramRunner</name>
    <message>
        <location filename="../src/sim/programrunner.cpp" line="+228"/>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command %d of %d</source>
        <translation>Comando %d de %d</translation>
    </message>
</context>
<context>
    <name>TProgramUndo</name>
    <message>
        <location filename="../src/sim/programundo.cpp" line="+136"/>
        <source>Place object</source>
        <translation>Colocar um objeto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Apagar o objeto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flip object</source>
        <translation>Espelhar o objeto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn object</source>
        <translation>Girar o objeto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move object</source>
        <translation>Mover o objeto</translation>
    </message>
</context>
<context>
    <name>TRobotNarrator</name>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+14"/>
        <source>Kivo bumped into something</source>
        <translation>O Kivo bateu em alguma coisa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kivo bumped into something: %1</source>
        <translation>O Kivo bateu em alguma coisa: %1</translation>
    </message>
</context>
<context>
    <name>TRobotWords</name>
    <message>
        <location filename="../src/sim/robotwords.cpp" line="+36"/>
        <source>Kivo is off the mat %1</source>
        <translation>O Kivo está fora do tapete %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kivo is on square %1 on %2, turning</source>
        <translation>O Kivo está na casa %1 do tapete %2, virando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo is on square %1 on %2, facing %3</source>
        <translation>O Kivo está na casa %1 do tapete %2, olhando %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ahead is the edge of the mat.</source>
        <translation>Na frente do Kivo está a borda do tapete.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ahead is square %1.</source>
        <translation>Na frente do Kivo está a casa %1.</translation>
    </message>
</context>
<context>
    <name>TShellPalette</name>
    <message>
        <location filename="../src/shell/shellpalette.cpp" line="+15"/>
        <source>Click to set the colour</source>
        <translation>Clique para escolher a cor</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>RGB(%1, %2, %3)</source>
        <translation>RGB(%1, %2, %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hex: %1</source>
        <translation>Hex: %1</translation>
    </message>
</context>
<context>
    <name>TShellPreview</name>
    <message>
        <location filename="../src/shell/shellpreview.cpp" line="+14"/>
        <source>Use the left mouse button to rotate and the right mouse button to pan</source>
        <translation>Use o botão esquerdo do mouse para girar e o botão direito para mover</translation>
    </message>
</context>
<context>
    <name>TSoundFrm</name>
    <message>
        <location filename="../src/editor/dialogs/soundfrm.cpp" line="+51"/>
        <source>Record instructions</source>
        <translation>Gravar instruções</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+159"/>
        <source>Set output filename</source>
        <translation>Definir o nome do arquivo</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+172"/>
        <source>Output filename: </source>
        <translation>Nome do arquivo: </translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+60"/>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+38"/>
        <location line="+142"/>
        <location line="+49"/>
        <location line="+16"/>
        <location line="+13"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+38"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Microphone volume</source>
        <translation>Volume do microfone</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording levels</source>
        <translation>Níveis de gravação</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recording status</source>
        <translation>Estado da gravação</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+23"/>
        <source>Play back</source>
        <translation>Ouvir</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="+59"/>
        <location line="+110"/>
        <source>No microphone found</source>
        <translation>Nenhum microfone encontrado</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>sound files(*.wma)</source>
        <translation>arquivos de som (*.wma)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Waiting for the microphone...</source>
        <translation>Esperando o microfone...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording %1</source>
        <translation>Gravando %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused %1</source>
        <translation>Pausado %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The recording could not be saved: %1</source>
        <translation>Não foi possível salvar a gravação: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="-115"/>
        <source>The recording stopped: the microphone could not be read</source>
        <translation>A gravação parou: não foi possível ler o microfone</translation>
    </message>
</context>
<context>
    <name>TSpeedFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/speedfrm.cpp" line="+44"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Set speed</source>
        <translation>Definir a velocidade</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed </source>
        <translation>Velocidade </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Set pause time</source>
        <translation>Definir o tempo de pausa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause time</source>
        <translation>Tempo de pausa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>TSquarePropsFrm</name>
    <message>
        <location filename="../src/editor/dialogs/squarepropsfrm.cpp" line="+43"/>
        <source>Set target square properties</source>
        <translation>Ajustar a casa-alvo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Square properties</source>
        <translation> Casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the square</source>
        <translation>Visitar a casa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avoid the square</source>
        <translation>Evitar a casa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause on the square</source>
        <translation>Parar na casa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Marker style</source>
        <translation> Marcador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No marker</source>
        <translation>Sem marcador</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cross</source>
        <translation>Xis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tick</source>
        <translation>Visto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numerical value</source>
        <translation>Valor numérico</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set numerical value for the selected square</source>
        <translation>Definir o valor numérico da casa escolhida</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Set a numerical value for the square</source>
        <translation>Definir um valor numérico para a casa</translation>
    </message>
</context>
<context>
    <name>TSquareWords</name>
    <message>
        <location filename="../src/model/squarewords.cpp" line="+26"/>
        <source>right</source>
        <translation>para a direita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up</source>
        <translation>para cima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>para a esquerda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>para baixo</translation>
    </message>
</context>
<context>
    <name>TTexturePanel</name>
    <message>
        <location filename="../src/shell/texturepanel.cpp" line="+129"/>
        <source>Add the selected picture to the drawing area</source>
        <translation>Pôr a imagem escolhida na área de desenho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add selected picture to Kivo</source>
        <translation>Pôr a imagem escolhida no Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the current picture to the gallery</source>
        <translation>Pôr esta imagem na galeria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected thumbnail</source>
        <translation>Apagar a miniatura escolhida</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Double click to add the picture to the drawing area</source>
        <translation>Clique duas vezes para pôr a imagem na área de desenho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Textures</source>
        <translation>Minhas imagens</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add to drawing area</source>
        <translation>Pôr na área de desenho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Kivo</source>
        <translation>Pôr no Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected thumbnail</source>
        <translation>Apagar a miniatura escolhida</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>There is no picture to add.</source>
        <translation>Não há nenhuma imagem para adicionar.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>Não foi possível salvar a imagem como “%1”.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Delete this thumbnail?<byte value="xd"/>
This cannot be undone.</source>
        <translation>Apagar esta miniatura?<byte value="xd"/>
Não dá para desfazer.</translation>
    </message>
</context>
<context>
    <name>TUserTextureLib</name>
    <message>
        <location filename="../src/model/usertexturelib.cpp" line="+17"/>
        <source>Not a valid texure library file</source>
        <translation>Não é um arquivo de biblioteca de imagens válido</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <location filename="../src/simapp/commands/viewcommands.cpp" line="+33"/>
        <source>Show a 3D view</source>
        <translation>Mostrar uma vista 3D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show a top view</source>
        <translation>Mostrar uma vista de cima</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Kivo&apos;s eye view</source>
        <translation>Ver com os olhos do Kivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other..</source>
        <translation>Outra...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show grid</source>
        <translation>Mostrar a grade</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Mostrar os eixos</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy 3D display</source>
        <translation>Copiar a imagem 3D</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset the view</source>
        <translation>Voltar à vista inicial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole mat again</source>
        <translation>Mostrar o tapete inteiro de novo</translation>
    </message>
</context>
<context>
    <name>TWarningFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/warningfrm.cpp" line="+31"/>
        <source>The real Kivo can only hold 40 commands.</source>
        <translation>O Kivo de verdade só guarda 40 comandos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to continue?</source>
        <translation>Você quer continuar?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Don&apos;t ask again</source>
        <translation>Não perguntar de novo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>TWarpFrm</name>
    <message>
        <location filename="../src/shell/warpfrm.cpp" line="+127"/>
        <source>Warp the picture</source>
        <translation>Deformar a imagem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tool</source>
        <translation>Ferramenta</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warp</source>
        <translation>Empurrar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl right</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl left</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset</source>
        <translation>Voltar ao original</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set brush size</source>
        <translation>Definir o tamanho do pincel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TWhatsNewFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/whatsnewfrm.cpp" line="+21"/>
        <source>What&apos;s new</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What&apos;s new in Kivo</source>
        <translation>Novidades do Kivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar de novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TWmaWriter</name>
    <message>
        <location filename="../src/editor/sound/wmawriter.cpp" line="+50"/>
        <source>The sound encoder that records sounds is missing (%1). Install Kivo again to record sounds.</source>
        <translation>Está faltando a parte que grava os sons (%1). Instale o Kivo de novo para gravar sons.</translation>
    </message>
    <message>
        <location filename="../src/wmaencoder/ffmpegwmaencoder.cpp" line="+147"/>
        <location line="+26"/>
        <location line="+126"/>
        <source>encoding failed</source>
        <translation>falha na codificação</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+157"/>
        <source>writing failed</source>
        <translation>falha na gravação</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+48"/>
        <location line="+17"/>
        <location line="+11"/>
        <location line="+4"/>
        <location line="+10"/>
        <location line="+5"/>
        <source>out of memory</source>
        <translation>sem memória livre</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>unsupported sound format</source>
        <translation>formato de som não suportado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>this system has no WMA encoder</source>
        <translation>este sistema não tem codificador WMA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this system cannot write ASF files</source>
        <translation>este sistema não consegue gravar arquivos ASF</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the WMA encoder could not be opened</source>
        <translation>não foi possível abrir o codificador WMA</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the WMA encoder could not be set up</source>
        <translation>não foi possível configurar o codificador WMA</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the file&apos;s header could not be written</source>
        <translation>não foi possível gravar o cabeçalho do arquivo</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the file&apos;s index could not be written</source>
        <translation>não foi possível gravar o índice do arquivo</translation>
    </message>
</context>
<context>
    <name>TbzPatternFrm</name>
    <message>
        <location filename="../src/shell/bzpatternfrm.cpp" line="+230"/>
        <source>Pattern generator</source>
        <translation>Criar padrões</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag the small blue boxes to create the pattern</source>
        <translation>Arraste os quadradinhos azuis para formar o padrão</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move up in the list</source>
        <translation>Subir na lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down in the list</source>
        <translation>Descer na lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shape</source>
        <translation>Apagar a forma escolhida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click to edit or delete a shape</source>
        <translation>Clique para mudar ou apagar uma forma</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click a colour for the line. Right-click a colour to fill the shape.</source>
        <translation>Clique numa cor para a linha. Clique com o botão direito numa cor para pintar a forma.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a new shape</source>
        <translation>Adicionar uma nova forma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the background colour</source>
        <translation>Mudar a cor de fundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete all shapes</source>
        <translation>Apagar todas as formas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line width</source>
        <translation>Espessura da linha</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set the line width</source>
        <translation>Definir a espessura da linha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Symmetry</source>
        <translation>Simetria</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Set the symmetry</source>
        <translation>Definir a simetria</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern only</source>
        <translation>Só o padrão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern + background</source>
        <translation>Padrão + fundo</translation>
    </message>
</context>
<context>
    <name>UserMats</name>
    <message>
        <location filename="../src/simapp/usermats.cpp" line="+62"/>
        <source>The new mat has no picture.</source>
        <translation>O novo tapete não tem imagem.</translation>
    </message>
</context>
<context>
    <name>kvfile</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+1"/>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível salvar %1: %2</translation>
    </message>
</context>
</TS>
