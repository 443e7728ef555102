<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>BoundedPicture</name>
    <message>
        <location filename="../src/model/boundedpicture.cpp" line="+28"/>
        <source>a shell&apos;s thumbnail</source>
        <translation>het kleine plaatje van een jasje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a shell&apos;s picture</source>
        <translation>het plaatje van een jasje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a picture of the picture library</source>
        <translation>een plaatje uit de plaatjesverzameling</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a mat picture</source>
        <translation>een matplaatje</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>A stored picture cannot be read</source>
        <translation>Een opgeslagen plaatje kan niet worden gelezen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The pictures stored in this file would need more memory than a file of its size can reasonably hold</source>
        <translation>De plaatjes in dit bestand zouden meer geheugen nodig hebben dan een bestand van deze grootte redelijkerwijs kan bevatten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A stored picture of %1 x %2 pixels is too large for %3</source>
        <translation>Een opgeslagen plaatje van %1 x %2 pixels is te groot voor %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>not enough memory</source>
        <translation>niet genoeg geheugen</translation>
    </message>
</context>
<context>
    <name>EditorApp</name>
    <message>
        <location filename="../src/editor/editorapp.cpp" line="+41"/>
        <source>The Kivo mat editor: make mats from your own pictures and set activities on them.</source>
        <translation>De Kivo-matteneditor: maak matten van je eigen plaatjes en zet er opdrachten op.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Starten, het eerste beeld tekenen, de benodigde tijd melden en afsluiten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A mat set (.kvm) to open.</source>
        <translation>Een mattenset (.kvm) om te openen.</translation>
    </message>
</context>
<context>
    <name>KVFile</name>
    <message>
        <location filename="../src/model/kvfile.cpp" line="+52"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kan niet worden geopend: %2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The file &quot;%1&quot; could not be opened.</source>
        <translation>Het bestand “%1” kon niet worden geopend.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; could not be saved.</source>
        <translation>Het bestand “%1” kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>KivoPrint</name>
    <message>
        <location filename="../src/raster/printpages.cpp" line="+198"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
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
        <translation>Geen geldig Kivo-matbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a Kivo program or mat-set file</source>
        <translation>Geen Kivo-programma- of mattensetbestand</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="-45"/>
        <source>--mat needs a mat ID</source>
        <translation>--mat heeft een mat-ID nodig</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--activity needs an activity number (1 for the first, 0 for none)</source>
        <translation>--activity heeft een opdrachtnummer nodig (1 voor de eerste, 0 voor geen)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolreport.cpp" line="-45"/>
        <source>--content needs a folder</source>
        <translation>--content heeft een map nodig</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolreport.cpp" line="-9"/>
        <location line="+17"/>
        <source>-o needs an output file</source>
        <translation>-o heeft een uitvoerbestand nodig</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--mat is required</source>
        <translation>--mat is verplicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o is required</source>
        <translation>-o is verplicht</translation>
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
        <translation>gebruik:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+93"/>
        <source>not a mat-set or program file</source>
        <translation>geen mattenset- of programmabestand</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no mat with ID %1</source>
        <translation>geen mat met ID %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>mat %1 has %n activities</source>
        <translation>
            <numerusform>mat %1 heeft %n opdracht</numerusform>
            <numerusform>mat %1 heeft %n opdrachten</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.cpp" line="-203"/>
        <source>sequence</source>
        <translation>volgorde</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>any order</source>
        <translation>willekeurige volgorde</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>finish on a target</source>
        <translation>eindigen op een doel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number sum</source>
        <translation>som</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spelling</source>
        <translation>spelling</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mat (ID)</source>
        <translation>Mat (ID)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activity</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands</source>
        <translation>Commando&apos;s</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stored Done</source>
        <translation>Opgeslagen: klaar</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <source>pass</source>
        <translation>geslaagd</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>fail</source>
        <translation>niet geslaagd</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>done</source>
        <translation>klaar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not done</source>
        <translation>niet klaar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, agrees</source>
        <translation>, klopt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, differs</source>
        <translation>, wijkt af</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n activities checked: %1 passed, %2 failed; %3 with a stored Done flag that differs</source>
        <translation>
            <numerusform>%n opdracht gecontroleerd: %1 geslaagd, %2 niet geslaagd; %3 met een afwijkend opgeslagen klaar-teken</numerusform>
            <numerusform>%n opdrachten gecontroleerd: %1 geslaagd, %2 niet geslaagd; %3 met een afwijkend opgeslagen klaar-teken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n activities skipped: %1 without a saved program, %2 without target squares</source>
        <translation>
            <numerusform>%n opdracht overgeslagen: %1 zonder opgeslagen programma, %2 zonder doelvakjes</numerusform>
            <numerusform>%n opdrachten overgeslagen: %1 zonder opgeslagen programma, %2 zonder doelvakjes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+67"/>
        <source>unknown option</source>
        <translation>onbekende optie</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.h" line="+13"/>
        <source>check [--json] FILE...</source>
        <translation>check [--json] FILE...</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcommand.cpp" line="-40"/>
        <source>Looks into, checks, draws, prints and rewrites Kivo files.</source>
        <translation>Bekijkt, controleert, tekent, drukt af en herschrijft Kivo-bestanden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the commands below, with its arguments.</source>
        <translation>Een van de commando&apos;s hieronder, met de bijbehorende argumenten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commands:</source>
        <translation>Commando&apos;s:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Activities are counted from 1, as the programs list them. Exit codes: 0 done, 1 a file was refused or could not be written, 2 wrong usage.</source>
        <translation>Opdrachten worden geteld vanaf 1, zoals de programma&apos;s ze tonen. Afsluitcodes: 0 klaar, 1 een bestand werd geweigerd of kon niet worden geschreven, 2 verkeerd gebruik.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekend commando &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/tool/toolprint.cpp" line="+153"/>
        <location line="+107"/>
        <location filename="../src/tool/toolreport.cpp" line="+72"/>
        <location line="+48"/>
        <source>cannot be written: %1</source>
        <translation>kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough memory</source>
        <translation>niet genoeg geheugen</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.cpp" line="-47"/>
        <location line="+41"/>
        <source>Not a Kivo file</source>
        <translation>Geen Kivo-bestand</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.h" line="+7"/>
        <source>info FILE        print a mat set, program file, gallery, shell or picture library as JSON</source>
        <translation>info FILE        toont een mattenset, programmabestand, galerij, jasje of plaatjesverzameling als JSON</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>resave IN OUT    write a Kivo file again in the newest layout (an older single shell becomes a one-shell gallery)</source>
        <translation>resave IN OUT    schrijft een Kivo-bestand opnieuw in de nieuwste indeling (een ouder los jasje wordt een galerij met één jasje)</translation>
    </message>
    <message>
        <location filename="../src/tool/tooljacket.cpp" line="+11"/>
        <location line="+3"/>
        <source>not a picture that can be read</source>
        <translation>geen plaatje dat kan worden gelezen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kivo jacket</source>
        <translation>Papieren Kivo-jasje</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the PDF page could not be started</source>
        <translation>de PDF-pagina kon niet worden begonnen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 needs a number</source>
        <translation>%1 heeft een getal nodig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--repeat must be a number from %1 to %2</source>
        <translation>--repeat moet een getal van %1 tot %2 zijn</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--offset must be a number from %1 to %2</source>
        <translation>--offset moet een getal van %1 tot %2 zijn</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>-o needs one output file</source>
        <translation>-o heeft één uitvoerbestand nodig</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolprint.cpp" line="-175"/>
        <location filename="../src/tool/toolrender.cpp" line="+60"/>
        <location filename="../src/tool/toolreport.cpp" line="-126"/>
        <source>unknown option %1</source>
        <translation>onbekende optie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only one PICTURE is taken</source>
        <translation>er wordt maar één PICTURE genomen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PICTURE and -o OUT.pdf are required</source>
        <translation>PICTURE en -o OUT.pdf zijn verplicht</translation>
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
        <translation>--page heeft mat, commands, commands-mat of view nodig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--name needs a text</source>
        <translation>--name heeft een tekst nodig</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolrender.cpp" line="+8"/>
        <location filename="../src/tool/toolreport.cpp" line="+4"/>
        <source>no file given</source>
        <translation>geen bestand opgegeven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--page is required</source>
        <translation>--page is verplicht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>only --page mat can be written as a PNG picture</source>
        <translation>alleen --page mat kan als PNG-plaatje worden geschreven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a PNG picture holds the mat of one file only</source>
        <translation>een PNG-plaatje bevat de mat van maar één bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o needs a file ending in .pdf or .png</source>
        <translation>-o heeft een bestand nodig dat eindigt op .pdf of .png</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the mat&apos;s picture %1 is missing</source>
        <translation>het plaatje van mat %1 ontbreekt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>printing needs a GUI application</source>
        <translation>afdrukken heeft een grafisch programma nodig</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>cannot draw: %1</source>
        <translation>kan niet tekenen: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/tool/toolreport.cpp" line="+92"/>
        <source>the PDF could not be begun</source>
        <translation>de PDF kon niet worden begonnen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>nothing was printed</source>
        <translation>er is niets afgedrukt</translation>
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
        <translation>--view heeft 3d, top of eye nodig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--size needs WIDTHxHEIGHT, each 16 to 4096</source>
        <translation>--size heeft BREEDTExHOOGTE nodig, elk 16 tot 4096</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>only one file can be drawn</source>
        <translation>er kan maar één bestand worden getekend</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>drawing needs a GUI application</source>
        <translation>tekenen heeft een grafisch programma nodig</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot draw:</source>
        <translation>kan niet tekenen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+22"/>
        <source>cannot be written</source>
        <translation>kan niet worden geschreven</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.h" line="+10"/>
        <source>render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] [--content DIR] -o OUT.png</source>
        <translation>render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] [--content DIR] -o OUT.png</translation>
    </message>
    <message>
        <location filename="../src/tool/toolreport.cpp" line="-104"/>
        <source>--names needs a file of names</source>
        <translation>--names heeft een bestand met namen nodig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--mats needs a mat-set file</source>
        <translation>--mats heeft een mattensetbestand nodig</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>-o needs a file ending in .html or .pdf</source>
        <translation>-o heeft een bestand nodig dat eindigt op .html of .pdf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot be read: %1</source>
        <translation>kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Class report</source>
        <translation>Klassenoverzicht</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>drawing the pictures needs a GUI application</source>
        <translation>het tekenen van de plaatjes heeft een grafisch programma nodig</translation>
    </message>
    <message>
        <location filename="../src/tool/toolreport.h" line="+14"/>
        <source>report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm] [--content DIR]</source>
        <translation>report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm] [--content DIR]</translation>
    </message>
    <message>
        <location filename="../src/tool/toolthumbnail.cpp" line="-93"/>
        <source>the mat picture %1 was not found</source>
        <translation>het matplaatje %1 is niet gevonden</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>the mat picture %1 could not be read</source>
        <translation>het matplaatje %1 kon niet worden gelezen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>FILE, OUT.png and SIZE are required</source>
        <translation>FILE, OUT.png en SIZE zijn verplicht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SIZE must be a number from 1 to %1</source>
        <translation>SIZE moet een getal van 1 tot %1 zijn</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file holds no mat</source>
        <translation>het bestand bevat geen mat</translation>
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
        <translation>Er kan geen OpenGL-context worden gemaakt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot make the OpenGL context current</source>
        <translation>De OpenGL-context kan niet actief worden gemaakt</translation>
    </message>
    <message>
        <location filename="../src/scene/matrender.cpp" line="+28"/>
        <source>no robot model in %1</source>
        <translation>geen robotmodel in %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the mat picture %1 could not be read</source>
        <translation>het matplaatje %1 kon niet worden gelezen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no OpenGL context</source>
        <translation>geen OpenGL-context</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing failed</source>
        <translation>tekenen mislukt</translation>
    </message>
</context>
<context>
    <name>ObjectLibrary</name>
    <message>
        <location filename="../src/scene/objectlibrary.cpp" line="+114"/>
        <source>Walls and fences</source>
        <translation>Muren en hekken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arches</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Busy street</source>
        <translation>Drukke straat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buildings</source>
        <translation>Gebouwen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>Voertuigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signs and lights</source>
        <translation>Borden en lichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trees</source>
        <translation>Bomen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Police van</source>
        <translation>Politiebusje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Police car</source>
        <translation>Politieauto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambulance</source>
        <translation>Ambulance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire engine</source>
        <translation>Brandweerauto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus</source>
        <translation>Bus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Street light</source>
        <translation>Lantaarnpaal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parking sign</source>
        <translation>Parkeerbord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop sign</source>
        <translation>Stopbord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority road sign</source>
        <translation>Voorrangsweg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give way sign</source>
        <translation>Voorrang verlenen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side road sign</source>
        <translation>Zijweg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No vehicles sign</source>
        <translation>Gesloten voor voertuigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry sign</source>
        <translation>Verboden in te rijden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No stopping sign</source>
        <translation>Stilstaan verboden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Children crossing sign</source>
        <translation>Let op, kinderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bumpy road sign</source>
        <translation>Hobbelige weg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footpath sign</source>
        <translation>Voetpad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle path sign</source>
        <translation>Fietspad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on red</source>
        <translation>Stoplicht op rood</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on amber</source>
        <translation>Stoplicht op oranje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on green</source>
        <translation>Stoplicht op groen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pine tree</source>
        <translation>Den</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tree</source>
        <translation>Boom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palm tree</source>
        <translation>Palmboom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apple tree</source>
        <translation>Appelboom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stone wall</source>
        <translation>Stenen muur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brick wall</source>
        <translation>Bakstenen muur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fence</source>
        <translation>Hek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gate</source>
        <translation>Poort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic cone</source>
        <translation>Pion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cones with a bar</source>
        <translation>Pionnen met een stang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped fence</source>
        <translation>Gestreept hek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red arch</source>
        <translation>Rode boog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue arch</source>
        <translation>Blauwe boog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green arch</source>
        <translation>Groene boog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow arch</source>
        <translation>Gele boog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped tunnel</source>
        <translation>Gestreepte tunnel</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Department store</source>
        <translation>Warenhuis</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Florist</source>
        <translation>Bloemenwinkel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flats</source>
        <translation>Flat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>House</source>
        <translation>Huis</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Post office</source>
        <translation>Postkantoor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel agents</source>
        <translation>Reisbureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hairdresser</source>
        <translation>Kapper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grocer</source>
        <translation>Kruidenier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>School</source>
        <translation>School</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Park</source>
        <translation>Park</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tea shop</source>
        <translation>Theehuis</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cafe</source>
        <translation>Café</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church</source>
        <translation>Kerk</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hospital</source>
        <translation>Ziekenhuis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shop</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>OpenGL</name>
    <message>
        <location filename="../src/widgets/glcheck.cpp" line="+78"/>
        <source>Kivo cannot show its 3D view on this computer: the graphics driver offers no OpenGL.
Install or update the graphics driver, then start Kivo again.</source>
        <translation>Kivo kan zijn 3D-beeld op deze computer niet tonen: het grafische stuurprogramma biedt geen OpenGL.
Installeer of werk het grafische stuurprogramma bij en start Kivo daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>PictureStream</name>
    <message>
        <location filename="../src/model/picturestream.cpp" line="+37"/>
        <source>The picture is too large to be stored</source>
        <translation>Het plaatje is te groot om op te slaan</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A stored picture has a damaged header</source>
        <translation>Een opgeslagen plaatje heeft een beschadigde kop</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A stored picture of %1 x %2 pixels needs more bytes than the %3 that are stored</source>
        <translation>Een opgeslagen plaatje van %1 x %2 pixels heeft meer bytes nodig dan de %3 die zijn opgeslagen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A stored picture of %1 x %2 pixels is too large</source>
        <translation>Een opgeslagen plaatje van %1 x %2 pixels is te groot</translation>
    </message>
</context>
<context>
    <name>PrintBitmap</name>
    <message>
        <location filename="../src/simapp/print/printbitmap.cpp" line="+26"/>
        <source>Printer busy... Please try again later.</source>
        <translation>De printer is bezig... Probeer het later nog eens.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+23"/>
        <location line="+21"/>
        <source>Printer corrupt or not installed.</source>
        <translation>De printer is kapot of niet geïnstalleerd.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Printing Aborted!</source>
        <translation>Afdrukken afgebroken!</translation>
    </message>
</context>
<context>
    <name>SimulatorApp</name>
    <message>
        <location filename="../src/simapp/simulatorapp.cpp" line="+40"/>
        <source>Kivo: write a short program for a small floor robot and watch it drive on a picture mat.</source>
        <translation>Kivo: schrijf een kort programma voor een kleine vloerrobot en kijk hoe hij over een plaatjesmat rijdt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Starten, het eerste beeld tekenen, de benodigde tijd melden en afsluiten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A program file (.kv1) to open, or a shell gallery (.ksg) to choose a shell from.</source>
        <translation>Een programmabestand (.kv1) om te openen, of een jasjesgalerij (.ksg) om een jasje uit te kiezen.</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/widgets/aboutfrm.cpp" line="+38"/>
        <source>About</source>
        <translation>Over Kivo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>www.lumo-learning.example</source>
        <translation>www.lumo-learning.example</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo support and downloads</source>
        <translation>Kivo: hulp en downloads</translation>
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
        <translation>versie </translation>
    </message>
</context>
<context>
    <name>TActivityCheck</name>
    <message>
        <location filename="../src/sim/activitycheck.cpp" line="+256"/>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="+200"/>
        <source>Score: %d/%d</source>
        <translation>Punten: %d/%d</translation>
    </message>
</context>
<context>
    <name>TActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/activityfrm.cpp" line="+155"/>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply changes</source>
        <translation>Wijzigingen toepassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Don&apos;t apply changes</source>
        <translation>Wijzigingen niet toepassen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity type</source>
        <translation>Soort opdracht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select type of activity</source>
        <translation>Kies de soort opdracht</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit squares in any order</source>
        <translation>Vakjes in willekeurige volgorde bezoeken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit squares in sequence</source>
        <translation>Vakjes op volgorde bezoeken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arithmetic</source>
        <translation>Rekenen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling activity</source>
        <translation>Spellingsopdracht</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sum total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate clockwise</source>
        <translation>Met de klok mee draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Tegen de klok in draaien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set home square</source>
        <translation>Startvakje kiezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Assen tonen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add audio instructions</source>
        <translation>Gesproken uitleg toevoegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Een opgenomen geluidsbestand toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Zelf uitleg inspreken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Gesproken uitleg afspelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Geluidsbestand verwijderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+417"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>The mat&apos;s picture &quot;%1&quot; cannot be opened: %2</source>
        <translation>Het plaatje “%1” van de mat kan niet worden geopend: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Klik links op het plaatje om een vakje te kiezen of niet meer te kiezen. Klik rechts om een markering te zetten. Ctrl + linksklik kiest het startvakje</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Instructions for the activity</source>
        <translation>Uitleg bij de opdracht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter instructions for the activity</source>
        <translation>Schrijf de uitleg bij de opdracht</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>How the child will see it</source>
        <translation>Zo ziet het kind het</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target squares</source>
        <translation>Doelvakjes</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+228"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Kivo mat editor</source>
        <translation>Kivo-matteneditor</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Set the answer for the sum</source>
        <translation>Kies de uitkomst van de som</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound file (*.mp3 *.wma)</source>
        <translation>Geluidsbestand (*.mp3 *.wma)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+8"/>
        <source>The sound could not be copied to &quot;%1&quot;.</source>
        <translation>Het geluid kon niet worden gekopieerd naar “%1”.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 could not be made</source>
        <translation>De map %1 kon niet worden gemaakt</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The help pages are not installed.</source>
        <translation>De hulppagina&apos;s zijn niet geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>TActivityPanel</name>
    <message>
        <location filename="../src/simapp/panels/activitypanel.cpp" line="+28"/>
        <source>Activity</source>
        <translation>Opdracht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next activity</source>
        <translation>Volgende opdracht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous activity</source>
        <translation>Vorige opdracht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to start</source>
        <translation>Terug naar het begin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play audio instructions</source>
        <translation>Gesproken uitleg afspelen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show instructions for the activity</source>
        <translation>Toon de uitleg bij de opdracht</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Activity page</source>
        <translation>Opdrachtpagina</translation>
    </message>
</context>
<context>
    <name>TBitmapPPFrm</name>
    <message>
        <location filename="../src/simapp/print/bitmapppfrm.cpp" line="+13"/>
        <source>Printer busy... Please try again later.</source>
        <translation>De printer is bezig... Probeer het later nog eens.</translation>
    </message>
</context>
<context>
    <name>TBoardViewController</name>
    <message>
        <location filename="../src/widgets/boardviewcontroller.cpp" line="+243"/>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>TClassReport</name>
    <message>
        <location filename="../src/raster/reportpage.cpp" line="+152"/>
        <source>%1, activity %2</source>
        <translation>%1, opdracht %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not tried</source>
        <translation>niet geprobeerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solved</source>
        <translation>gelukt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not solved</source>
        <translation>niet gelukt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 command</source>
        <translation>1 commando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 commands</source>
        <translation>%1 commando&apos;s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, fewest %2</source>
        <translation>%1, minste %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the robot runs into an object</source>
        <translation>de robot botst ergens tegenaan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on an earlier version of this mat, which differs</source>
        <translation>gemaakt op een oudere, andere versie van deze mat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>checked against the file&apos;s own copy of the mat</source>
        <translation>gecontroleerd met de mat uit het bestand zelf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 solved (%3 tried)</source>
        <translation>%1 van %2 gelukt (%3 geprobeerd)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Click a column&apos;s head to sort by it; click again to turn the order round.</source>
        <translation>Klik op de kop van een kolom om erop te sorteren; klik nog eens om de volgorde om te draaien.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+129"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+128"/>
        <source>no program of 40 commands or fewer</source>
        <translation>geen programma van 40 commando&apos;s of minder</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+128"/>
        <source>fewest commands: %1</source>
        <translation>minste commando&apos;s: %1</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+144"/>
        <source>This file cannot be read: %1</source>
        <translation>Dit bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>the robot&apos;s path</source>
        <translation>de route van de robot</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+156"/>
        <source>Solved</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>None of the files holds a program for an activity.</source>
        <translation>Geen van de bestanden bevat een programma voor een opdracht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files that could not be read: %1. Their rows say why.</source>
        <translation>Bestanden die niet konden worden gelezen: %1. In hun rijen staat waarom.</translation>
    </message>
    <message>
        <location filename="../src/simapp/classreporthtml.cpp" line="+54"/>
        <source>Class report</source>
        <translation>Klassenoverzicht</translation>
    </message>
</context>
<context>
    <name>TClassReportFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/classreportfrm.cpp" line="+29"/>
        <location line="+1"/>
        <source>Class report</source>
        <translation>Klassenoverzicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The class&apos;s programs, activity by activity</source>
        <translation>De programma&apos;s van de klas, opdracht voor opdracht</translation>
    </message>
</context>
<context>
    <name>TCommandListEditor</name>
    <message>
        <location filename="../src/sim/commandlisteditor.cpp" line="+108"/>
        <source>Delete command </source>
        <translation>Commando wissen: </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete all commands in the list?</source>
        <translation>Alle commando&apos;s in de lijst wissen?</translation>
    </message>
</context>
<context>
    <name>TCommandPPFrm</name>
    <message>
        <location filename="../src/simapp/print/commandppfrm.cpp" line="+21"/>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printer busy. Try again later.</source>
        <translation>De printer is bezig. Probeer het later nog eens.</translation>
    </message>
</context>
<context>
    <name>TEditActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/editactivityfrm.cpp" line="+32"/>
        <source>The mat has no activity %1.</source>
        <translation>De mat heeft geen opdracht %1.</translation>
    </message>
</context>
<context>
    <name>TEditCommands</name>
    <message>
        <location filename="../src/simapp/commands/editcommands.cpp" line="+18"/>
        <location line="+36"/>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+35"/>
        <source>Redo</source>
        <translation>Opnieuw doen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Undo %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo %1</source>
        <translation>Opnieuw doen: %1</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/editfrm.cpp" line="+15"/>
        <source>Change command</source>
        <translation>Commando veranderen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move back</source>
        <translation>Achteruit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn right</source>
        <translation>Rechtsaf draaien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn left</source>
        <translation>Linksaf draaien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TEditHomeFrm</name>
    <message>
        <location filename="../src/mattools/edithomefrm.cpp" line="+114"/>
        <location line="+26"/>
        <source>Click on the picture to set the home square</source>
        <translation>Klik op het plaatje om het startvakje te kiezen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Klik links op het plaatje om een vakje te kiezen of niet meer te kiezen. Klik rechts om een markering te zetten. Ctrl + linksklik kiest het startvakje</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rotate right</source>
        <translation>Naar rechts draaien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate left</source>
        <translation>Naar links draaien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rotate clockwise</source>
        <translation>Met de klok mee draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Tegen de klok in draaien</translation>
    </message>
</context>
<context>
    <name>TExitFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/exitfrm.cpp" line="+39"/>
        <source>Exit program</source>
        <translation>Programma afsluiten</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What would you like to do?</source>
        <translation>Wat wil je doen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+23"/>
        <source>Listen</source>
        <translation>Luisteren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Kivo&apos;s activities?</source>
        <translation>Kivo&apos;s opdrachten opslaan?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this shell to the &quot;Shell Gallery&quot;</source>
        <translation>Dit jasje aan de “Jasjesgalerij” toevoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this drawing to &quot;My textures gallery&quot;?</source>
        <translation>Deze tekening aan “Mijn plaatjes” toevoegen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save and close</source>
        <translation>Opslaan en sluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close without saving</source>
        <translation>Sluiten zonder opslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The shell could not be added to the gallery.</source>
        <translation>Het jasje kon niet aan de galerij worden toegevoegd.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The drawing could not be added to your pictures.</source>
        <translation>De tekening kon niet aan je plaatjes worden toegevoegd.</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <location filename="../src/simapp/commands/filecommands.cpp" line="+29"/>
        <source>Re-open</source>
        <translation>Opnieuw openen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Een bestand openen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Het bestand opslaan</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check a class&apos;s files…</source>
        <translation>Bestanden van een klas controleren…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See which activities each child&apos;s program file solves</source>
        <translation>Bekijk welke opdrachten het programmabestand van elk kind oplost</translation>
    </message>
</context>
<context>
    <name>TGLInfoFrm</name>
    <message>
        <location filename="../src/widgets/glinfofrm.cpp" line="+71"/>
        <source>OpenGL information</source>
        <translation>OpenGL-informatie</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OpenGL vendor :</source>
        <translation>Leverancier:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graphics card :</source>
        <translation>Videokaart:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acceleration :</source>
        <translation>Versnelling:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version Info :</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>close</source>
        <translation>sluiten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Generic Software Driver</source>
        <translation>Algemeen softwarestuurprogramma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installable Client Driver</source>
        <translation>Installeerbaar clientstuurprogramma</translation>
    </message>
</context>
<context>
    <name>TGalleryFrm</name>
    <message>
        <location filename="../src/shell/galleryfrm.cpp" line="+60"/>
        <source>Choose a shell for Kivo</source>
        <translation>Kies een jasje voor Kivo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kivo Shells</source>
        <translation>Kivo-jasjes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Kivo shells</source>
        <translation>Mijn Kivo-jasjes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shell</source>
        <translation>Gekozen jasje wissen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply colours to Kivo</source>
        <translation>Kleuren op Kivo zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close  without making any changes</source>
        <translation>Sluiten zonder iets te veranderen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Delete this shell? This cannot be undone.</source>
        <translation>Dit jasje wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No colour schemes available</source>
        <translation>Geen kleuren beschikbaar</translation>
    </message>
</context>
<context>
    <name>TImportFrm</name>
    <message>
        <location filename="../src/editor/dialogs/importfrm.cpp" line="+12"/>
        <source>Import mats</source>
        <translation>Matten importeren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Import selected</source>
        <translation>Keuze importeren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Overzicht</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Index page</source>
        <translation>Overzichtspagina</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>3D Objects</source>
        <translation>3D-voorwerpen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete selected mat</source>
        <translation>Gekozen mat wissen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the index</source>
        <translation>Overzicht tonen</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+109"/>
        <source>Extra mats</source>
        <translation>Extra matten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You can only delete your own mats</source>
        <translation>Je kunt alleen je eigen matten wissen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [</source>
        <translation>Gekozen mat wissen [</translation>
    </message>
</context>
<context>
    <name>TInsertCmdFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/insertcmdfrm.cpp" line="+14"/>
        <source>Insert a new command</source>
        <translation>Nieuw commando invoegen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Move forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move back</source>
        <translation>Achteruit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn right</source>
        <translation>Rechtsaf draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn left</source>
        <translation>Linksaf draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
</context>
<context>
    <name>TIntroFrm</name>
    <message>
        <location filename="../src/editor/dialogs/introfrm.cpp" line="+30"/>
        <source>Would you like to add a new mat?</source>
        <translation>Wil je een nieuwe mat maken?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask me again</source>
        <translation>Niet meer vragen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>TKVActivitiesPanel</name>
    <message>
        <location filename="../src/editor/panels/activitiespanel.cpp" line="+9"/>
        <source>Activities</source>
        <translation>Opdrachten</translation>
    </message>
</context>
<context>
    <name>TKVColorFrm</name>
    <message>
        <location filename="../src/shell/kvcolorfrm.cpp" line="+233"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Kivo&apos;s kleuren veranderen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pick a colour for Kivo&apos;s body</source>
        <translation>Kies een kleur voor Kivo&apos;s lijf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colout for the black stripes</source>
        <translation>Kies een kleur voor de zwarte strepen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colour for Kivo&apos;s head</source>
        <translation>Kies een kleur voor Kivo&apos;s kop</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Default colours</source>
        <translation>Gewone kleuren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More colours</source>
        <translation>Meer kleuren</translation>
    </message>
</context>
<context>
    <name>TKVCommand</name>
    <message>
        <location filename="../src/model/kvcommand.cpp" line="+29"/>
        <source>Move forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move back</source>
        <translation>Achteruit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn right</source>
        <translation>Rechtsaf draaien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn left</source>
        <translation>Linksaf draaien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
</context>
<context>
    <name>TKVDesignFrm</name>
    <message>
        <location filename="../src/shell/kvdesignfrm.cpp" line="+61"/>
        <source>Kivo Shell Designer</source>
        <translation>Kivo-jasjes ontwerpen</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Add Kivo&apos;s colour scheme to the shell gallery</source>
        <translation>Kivo&apos;s kleuren in de jasjesgalerij zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Kivo&apos;s kleuren terugzetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply texture</source>
        <translation>Plaatje op Kivo zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove texture</source>
        <translation>Plaatje van Kivo halen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Kivos&apos;s colours</source>
        <translation>Kivo&apos;s kleuren kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern generator</source>
        <translation>Patronen tekenen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warp the picture</source>
        <translation>Plaatje vervormen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+283"/>
        <source>Add your own picture</source>
        <translation>Eigen plaatje toevoegen</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Start a new blank picture</source>
        <translation>Nieuw leeg plaatje beginnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Undo last change</source>
        <translation>Laatste verandering ongedaan maken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile the picture</source>
        <translation>Plaatje herhalen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Kivo&apos;s buttons</source>
        <translation>Kivo&apos;s knoppen tonen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print a shell for Kivo</source>
        <translation>Een jasje voor Kivo afdrukken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Draw lines</source>
        <translation>Lijnen tekenen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill with colour</source>
        <translation>Vullen met kleur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line width</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set line width</source>
        <translation>Lijndikte kiezen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use symmetrical drawing</source>
        <translation>Symmetrisch tekenen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symmetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set symmetry</source>
        <translation>Symmetrie kiezen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply colours to Kivo</source>
        <translation>Kleuren op Kivo zetten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the designer without making any changes</source>
        <translation>Sluiten zonder iets te veranderen</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Plaatjes (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Het plaatje %1 kan niet worden gelezen: %2</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TKVDocument</name>
    <message>
        <location filename="../src/model/kvdocument.cpp" line="+23"/>
        <source>%1 was changed by another program since it was opened or saved here. Do you want to overwrite it, save your work under another name, or cancel?</source>
        <translation>%1 is door een ander programma veranderd sinds het hier is geopend of opgeslagen. Wil je het overschrijven, je werk onder een andere naam opslaan of annuleren?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Kivo 1</source>
        <translation>Kivo 1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>%1 is veranderd.<byte value="xd"/>Wil je de wijzigingen opslaan?</translation>
    </message>
    <message>
        <location filename="../src/widgets/ondiskquestion.cpp" line="+12"/>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
</context>
<context>
    <name>TKVEditFrm</name>
    <message>
        <location filename="../src/editor/commands/editorcommandparts.cpp" line="+52"/>
        <source>Click on the picture to set the start square</source>
        <translation>Klik op het plaatje om het startvakje te kiezen</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+57"/>
        <location filename="../src/editor/editorquestions.cpp" line="+21"/>
        <source>Kivo mat editor</source>
        <translation>Kivo-matteneditor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a valid Kivo mat file</source>
        <translation>Geen geldig Kivo-matbestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The current file has changes. Do you want to save the changes?</source>
        <translation>Het bestand is veranderd. Wil je de wijzigingen opslaan?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close program</source>
        <translation>Programma sluiten</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Undo %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo %1</source>
        <translation>Opnieuw doen: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo</source>
        <translation>Opnieuw doen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Place %1</source>
        <translation>%1 neerzetten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move %1</source>
        <translation>%1 verschuiven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn %1</source>
        <translation>%1 draaien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip %1</source>
        <translation>%1 spiegelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete %1</source>
        <translation>%1 wissen</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 could not be read when the editor started. Replace it with the mats shown here?</source>
        <translation>%1 kon niet worden gelezen toen de editor startte. Vervangen door de matten die je hier ziet?</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Import mat %1</source>
        <translation>Mat %1 importeren</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The mat picture could not be saved: %1</source>
        <translation>Het plaatje van de mat kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>Add mat %1</source>
        <translation>Mat %1 toevoegen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete mat %1</source>
        <translation>Mat %1 wissen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Move mat %1</source>
        <translation>Mat %1 verschuiven</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change the ID of mat %1</source>
        <translation>ID van mat %1 veranderen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rename mat %1</source>
        <translation>Mat %1 een andere naam geven</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Move home square</source>
        <translation>Startvakje verschuiven</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Edit activity %1</source>
        <translation>Opdracht %1 bewerken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visit square %1 (%2)</source>
        <translation>Vakje %1 bezoeken (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit square %1</source>
        <translation>Vakje %1 bezoeken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avoid square %1 (%2)</source>
        <translation>Vakje %1 vermijden (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avoid square %1</source>
        <translation>Vakje %1 vermijden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause on square %1 (%2)</source>
        <translation>Pauze op vakje %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause on square %1</source>
        <translation>Pauze op vakje %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete activity %1</source>
        <translation>Opdracht %1 wissen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Move activity %1</source>
        <translation>Opdracht %1 verschuiven</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>The sound file could not be copied: %1</source>
        <translation>Het geluidsbestand kon niet worden gekopieerd: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove sound</source>
        <translation>Geluid weghalen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Give sound %1</source>
        <translation>Geluid %1 kiezen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Hide axes</source>
        <translation>Assen verbergen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Store perspective view</source>
        <translation>3D-beeld onthouden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Store plan view</source>
        <translation>Bovenaanzicht onthouden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The instructions name squares, but the square names are not shown: tick &quot;Show axes&quot; so the child can find them.</source>
        <translation>De uitleg noemt vakjes, maar de namen van de vakjes zijn niet te zien: vink “Assen tonen” aan, zodat het kind ze kan vinden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The objects on this mat show only while no activity is chosen: the child will not see them during the activities.</source>
        <translation>De voorwerpen op deze mat zijn alleen te zien zolang er geen opdracht gekozen is: tijdens de opdrachten ziet het kind ze niet.</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity %1</source>
        <translation>Opdracht %1</translation>
    </message>
    <message>
        <location filename="../src/editor/editorquestions.cpp" line="+6"/>
        <source>Kivo mat files(*.kvm)</source>
        <translation>Kivo-matbestanden (*.kvm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound file(*.mp3, *.wma)</source>
        <translation>Geluidsbestand (*.mp3, *.wma)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Een opgenomen geluidsbestand toevoegen</translation>
    </message>
    <message>
        <location filename="../src/editor/editorguard.cpp" line="+22"/>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+178"/>
        <source>3D Objects</source>
        <translation>3D-voorwerpen</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+25"/>
        <source>New activity</source>
        <translation>Nieuwe opdracht</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+40"/>
        <source>Help index</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help contents</source>
        <translation>Inhoud van de help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Over Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>OpenGL-info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>What the child will not see</source>
        <translation>Wat het kind niet ziet</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+119"/>
        <source>Show grid</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide grid</source>
        <translation>Raster verbergen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change grid colour</source>
        <translation>Rasterkleur veranderen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Assen tonen</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="-83"/>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Main</source>
        <translation>Hoofdbalk</translation>
    </message>
</context>
<context>
    <name>TKVEditorActivityCommands</name>
    <message>
        <location filename="../src/editor/commands/editoractivitycommands.cpp" line="+21"/>
        <source>Create a new activity</source>
        <translation>Een nieuwe opdracht maken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New activity</source>
        <translation>Nieuwe opdracht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected activity</source>
        <translation>Gekozen opdracht bewerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected activity</source>
        <translation>Gekozen opdracht wissen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the selected activity</source>
        <translation>Het startvakje van de gekozen opdracht kiezen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity up the list</source>
        <translation>Gekozen opdracht omhoog schuiven in de lijst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity down the list</source>
        <translation>Gekozen opdracht omlaag schuiven in de lijst</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Delete %1 from %2?</source>
        <translation>%1 uit %2 wissen?</translation>
    </message>
</context>
<context>
    <name>TKVEditorBoard</name>
    <message>
        <location filename="../src/editor/editorboard.cpp" line="+27"/>
        <source>Mat view</source>
        <translation>Matweergave</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Linkermuisknop: draaien.  Rechtermuisknop: verschuiven.  Muiswiel: zoomen.</translation>
    </message>
</context>
<context>
    <name>TKVEditorFileCommands</name>
    <message>
        <location filename="../src/editor/commands/editorfilecommands.cpp" line="+21"/>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Mat</source>
        <translation>Mat importeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>Kivo is gesloten voordat je werk was opgeslagen. Wil je het terug?</translation>
    </message>
</context>
<context>
    <name>TKVEditorMatCommands</name>
    <message>
        <location filename="../src/editor/commands/editormatcommands.cpp" line="+30"/>
        <source>Add new Lumo mat</source>
        <translation>Nieuwe Lumo-mat toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a new mat</source>
        <translation>Een nieuwe mat maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New mat</source>
        <translation>Nieuwe mat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete selected mat</source>
        <translation>Gekozen mat wissen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current mat</source>
        <translation>Deze mat wissen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the mat</source>
        <translation>Het startvakje van de mat kiezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re-name the selected mat</source>
        <translation>Gekozen mat een andere naam geven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat up the list</source>
        <translation>Gekozen mat omhoog schuiven in de lijst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat down the list</source>
        <translation>Gekozen mat omlaag schuiven in de lijst</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mat ID</source>
        <translation>Mat-ID</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Can&apos;t delete defaults mats</source>
        <translation>De meegeleverde matten kunnen niet worden gewist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [%1]</source>
        <translation>Gekozen mat wissen [%1]</translation>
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
        <translation>Een opgenomen geluidsbestand toevoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Zelf uitleg inspreken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Gesproken uitleg afspelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Geluidsbestand verwijderen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add audio instructions</source>
        <translation>Gesproken uitleg toevoegen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The folder %1 could not be made</source>
        <translation>De map %1 kon niet worden gemaakt</translation>
    </message>
</context>
<context>
    <name>TKVEditorViewMenus</name>
    <message>
        <location filename="../src/editor/commands/editorviewmenus.cpp" line="+78"/>
        <source>Show grid</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Assen tonen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use current view for perspective view </source>
        <translation>Dit beeld als 3D-beeld gebruiken </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use current view for plan view</source>
        <translation>Dit beeld als bovenaanzicht gebruiken</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete selected object</source>
        <translation>Gekozen voorwerp wissen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Gekozen voorwerp 45 graden draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertical</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap objects to the grid</source>
        <translation>Voorwerpen aan het raster vastzetten</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Grid colour</source>
        <translation>Rasterkleur</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+32"/>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set grid options</source>
        <translation>Raster instellen</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+86"/>
        <location line="+1"/>
        <source>View defaults</source>
        <translation>Standaardbeelden</translation>
    </message>
</context>
<context>
    <name>TKVExitPrompts</name>
    <message>
        <location filename="../src/simapp/closequery.cpp" line="+96"/>
        <source>Do you want to save your work?</source>
        <translation>Wil je je werk opslaan?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit program</source>
        <translation>Programma afsluiten</translation>
    </message>
</context>
<context>
    <name>TKVHelpWindow</name>
    <message>
        <location filename="../src/widgets/kvhelpwindow.cpp" line="+40"/>
        <location line="+83"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+152"/>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Type a word to find</source>
        <translation>Typ een woord om te zoeken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Index</source>
        <translation>Overzicht</translation>
    </message>
</context>
<context>
    <name>TKVInfoPanel</name>
    <message>
        <location filename="../src/editor/panels/infopanel.cpp" line="+12"/>
        <source>Activity information</source>
        <translation>Informatie over de opdracht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Instructions</source>
        <translation>Uitleg</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target squares</source>
        <translation>Doelvakjes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat with no activities</source>
        <translation>Mat zonder opdrachten</translation>
    </message>
</context>
<context>
    <name>TKVJacketFrm</name>
    <message>
        <location filename="../src/shell/kvjacketfrm.cpp" line="+55"/>
        <source>Print a shell for Kivo</source>
        <translation>Een jasje voor Kivo afdrukken</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move the pattern up or down</source>
        <translation>Het patroon omhoog of omlaag schuiven</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern repeat</source>
        <translation>Hoe vaak het patroon terugkomt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Print..</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Kivo jacket</source>
        <translation>Papieren Kivo-jasje</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The jacket could not be printed on %1.</source>
        <translation>Het jasje kon niet worden afgedrukt op %1.</translation>
    </message>
</context>
<context>
    <name>TKVLanguageMenu</name>
    <message>
        <location filename="../src/widgets/kvlanguagemenu.cpp" line="+13"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Taal van het systeem</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The new language is used from the next start of the program.</source>
        <translation>De nieuwe taal wordt gebruikt vanaf de volgende keer dat je het programma start.</translation>
    </message>
</context>
<context>
    <name>TKVListenButton</name>
    <message>
        <location filename="../src/widgets/kvlistenbutton.cpp" line="+20"/>
        <location line="+2"/>
        <source>Listen</source>
        <translation>Luisteren</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Hear the instructions as a child will hear them</source>
        <translation>Luister naar de uitleg zoals een kind die hoort</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Er is geen spraakdienst gevonden, dus de uitleg kan niet worden voorgelezen.</translation>
    </message>
</context>
<context>
    <name>TKVMatsPanel</name>
    <message>
        <location filename="../src/editor/panels/matspanel.cpp" line="+10"/>
        <source>Mats</source>
        <translation>Matten</translation>
    </message>
</context>
<context>
    <name>TKVProgram</name>
    <message>
        <location filename="../src/model/programfile.cpp" line="+38"/>
        <source>Not a valid file</source>
        <translation>Geen geldig bestand</translation>
    </message>
</context>
<context>
    <name>TKVReader</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+93"/>
        <source>The file ends too early</source>
        <translation>Het bestand houdt te vroeg op</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>A stored size is negative</source>
        <translation>Een opgeslagen grootte is negatief</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A stored size of %1 bytes is larger than the %2 bytes left in the file</source>
        <translation>Een opgeslagen grootte van %1 bytes is groter dan de %2 bytes die nog in het bestand over zijn</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>A stored text has a negative length</source>
        <translation>Een opgeslagen tekst heeft een negatieve lengte</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file says it holds %1 %2, but only %3 bytes are left</source>
        <translation>Het bestand zegt %1 %2 te bevatten, maar er zijn nog maar %3 bytes over</translation>
    </message>
</context>
<context>
    <name>TKVRecovery</name>
    <message>
        <location filename="../src/model/kvrecovery.cpp" line="+139"/>
        <source>the recovery folder cannot be used</source>
        <translation>de herstelmap kan niet worden gebruikt</translation>
    </message>
</context>
<context>
    <name>TKVSkins</name>
    <message>
        <location filename="../src/widgets/kvskins.cpp" line="+62"/>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast</source>
        <translation>Hoog contrast</translation>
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
        <translation>Beeldkwaliteit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fastest</source>
        <translation>Snelste</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The new view quality applies when Kivo starts again.</source>
        <translation>De nieuwe beeldkwaliteit wordt gebruikt vanaf de volgende keer dat je Kivo start.</translation>
    </message>
</context>
<context>
    <name>TKVWriter</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="-131"/>
        <source>Could not write the file: %1</source>
        <translation>Het bestand kon niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>TKivoBoard</name>
    <message>
        <location filename="../src/simapp/kivoboard.cpp" line="+48"/>
        <source>3D view</source>
        <translation>3D-beeld</translation>
    </message>
</context>
<context>
    <name>TKivoFrm</name>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+252"/>
        <source>The mat&apos;s picture &quot;%1&quot; could not be found.</source>
        <translation>Het plaatje “%1” van de mat is niet gevonden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No sound output was found, so sounds cannot be played.</source>
        <translation>Er is geen geluidsuitvoer gevonden, dus er kunnen geen geluiden worden afgespeeld.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Er is geen spraakdienst gevonden, dus de uitleg kan niet worden voorgelezen.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>This program was made on an earlier version of the mat &quot;%1&quot;.</source>
        <translation>Dit programma is gemaakt op een oudere versie van de mat “%1”.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shell designer</source>
        <translation>Jasje ontwerpen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Kivo&apos;s kleuren veranderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell gallery</source>
        <translation>Jasjesgalerij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shell for Kivo</source>
        <translation>Kies een jasje voor Kivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Kivo&apos;s kleuren terugzetten</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="-109"/>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print..</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;View</source>
        <translation>Bee&amp;ld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Toolbars</source>
        <translation>W&amp;erkbalken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mat</source>
        <translation>&amp;Mat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Activity</source>
        <translation>Op&amp;dracht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+10"/>
        <source>Main</source>
        <translation>Hoofdbalk</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to rotate the 3d view</source>
        <translation>Draai het 3D-beeld met de muis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pan</source>
        <translation>Verschuiven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to pan the 3d view</source>
        <translation>Verschuif het 3D-beeld met de muis</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Use the mouse to rotate or pan the view</source>
        <translation>Draai of verschuif het beeld met de muis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Linkermuisknop: draaien.  Rechtermuisknop: verschuiven.  Muiswiel: zoomen.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>Kivo is gesloten voordat je werk was opgeslagen. Wil je het terug?</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoguard.cpp" line="+21"/>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoquestions.cpp" line="+39"/>
        <source>Kivo files (*.kv1)</source>
        <translation>Kivo-bestanden (*.kv1)</translation>
    </message>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+34"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+114"/>
        <source>Well done!</source>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+11"/>
        <source>Try again</source>
        <translation>Probeer het nog eens</translation>
    </message>
</context>
<context>
    <name>TKivoHelp</name>
    <message>
        <location filename="../src/simapp/kivohelp.cpp" line="+26"/>
        <source>Help contents</source>
        <translation>Inhoud van de help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help index</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo Shell Designer</source>
        <translation>Kivo-jasjes ontwerpen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On-line video tutorials</source>
        <translation>Uitlegfilmpjes op internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Over Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>OpenGL-info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>TLargeButtons</name>
    <message>
        <location filename="../src/simapp/largebuttons.cpp" line="+86"/>
        <source>Large buttons (whiteboard)</source>
        <translation>Grote knoppen (digibord)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bigger buttons and text for a finger on a whiteboard</source>
        <translation>Grotere knoppen en letters voor je vinger op het digibord</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close %1</source>
        <translation>%1 sluiten</translation>
    </message>
</context>
<context>
    <name>TLargerText</name>
    <message>
        <location filename="../src/widgets/largertext.cpp" line="+100"/>
        <source>Larger text</source>
        <translation>Grotere letters</translation>
    </message>
</context>
<context>
    <name>TLoadPicFrm</name>
    <message>
        <location filename="../src/shell/loadpicfrm.cpp" line="+231"/>
        <source>Choose the part of the picture to use</source>
        <translation>Kies het stuk van het plaatje dat je wilt gebruiken</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to start</source>
        <translation>Terug naar het begin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TMatCommands</name>
    <message>
        <location filename="../src/simapp/commands/matcommands.cpp" line="+35"/>
        <location line="+18"/>
        <source>Add a new mat</source>
        <translation>Een nieuwe mat maken</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Set home square</source>
        <translation>Startvakje kiezen</translation>
    </message>
</context>
<context>
    <name>TMatPPFrm</name>
    <message>
        <location filename="../src/simapp/print/matppfrm.cpp" line="+14"/>
        <source>Printer busy. Try again later.</source>
        <translation>De printer is bezig. Probeer het later nog eens.</translation>
    </message>
</context>
<context>
    <name>TNameEdit</name>
    <message>
        <location filename="../src/editor/dialogs/nameedit.cpp" line="+12"/>
        <source>Re-name the selected mat</source>
        <translation>Gekozen mat een andere naam geven</translation>
    </message>
</context>
<context>
    <name>TNameFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/namefrm.cpp" line="+11"/>
        <source>Enter your name</source>
        <translation>Schrijf je naam</translation>
    </message>
</context>
<context>
    <name>TNewLumoMatFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newlumomatfrm.cpp" line="+14"/>
        <source>New Lumo mat</source>
        <translation>Nieuwe Lumo-mat</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat name</source>
        <translation>Naam van de mat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mat picture file</source>
        <translation>Plaatjesbestand van de mat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X Squares</source>
        <translation>Vakjes in X-richting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y Squares</source>
        <translation>Vakjes in Y-richting</translation>
    </message>
</context>
<context>
    <name>TNewMatFrm</name>
    <message>
        <location filename="../src/mattools/newmatfrm.cpp" line="+100"/>
        <location line="+60"/>
        <source>Choose a picture</source>
        <translation>Kies een plaatje</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)</source>
        <translation>Alle plaatjes (*.png *.jpg *.jpeg *.bmp);;PNG-plaatje (*.png);;JPEG-plaatje (*.jpg);;JPEG-plaatje (*.jpeg);;Bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create a new mat</source>
        <translation>Een nieuwe mat maken</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. Enter a name for the new mat</source>
        <translation>1. Geef de nieuwe mat een naam</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This name will appear in the list of additional mats in the main program.</source>
        <translation>Deze naam komt in de lijst met extra matten.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2. Choose a picture for the new mat.</source>
        <translation>2. Kies een plaatje voor de nieuwe mat.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>X squares</source>
        <translation>Vakjes breed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Y squares</source>
        <translation>Vakjes hoog</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click and drag to move the grid</source>
        <translation>Klik en sleep om het raster te verschuiven</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play audio instructions</source>
        <translation>Gesproken uitleg afspelen</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>There is already a mat called </source>
        <translation>Er is al een mat met de naam </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose another name</source>
        <translation>Kies een andere naam</translation>
    </message>
</context>
<context>
    <name>TNewTaskFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newtaskfrm.cpp" line="+30"/>
        <source>Create a new activity</source>
        <translation>Een nieuwe opdracht maken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate clockwise</source>
        <translation>Met de klok mee draaien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Tegen de klok in draaien</translation>
    </message>
</context>
<context>
    <name>TNumberInputFrm</name>
    <message>
        <location filename="../src/editor/dialogs/numberinputfrm.cpp" line="+49"/>
        <source>Number:</source>
        <translation>Getal:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number</source>
        <translation>Getal</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>‘%1’ is geen geldig heel getal</translation>
    </message>
</context>
<context>
    <name>TObjectCommands</name>
    <message>
        <location filename="../src/simapp/commands/objectcommands.cpp" line="+16"/>
        <source>Delete selected object</source>
        <translation>Gekozen voorwerp wissen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Gekozen voorwerp 45 graden draaien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip vertical</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snap objects to the grid</source>
        <translation>Voorwerpen aan het raster vastzetten</translation>
    </message>
</context>
<context>
    <name>TObjectLibraryPanel</name>
    <message>
        <location filename="../src/widgets/objectlibrarypanel.cpp" line="+330"/>
        <source>3D Objects</source>
        <translation>3D-voorwerpen</translation>
    </message>
</context>
<context>
    <name>TObjectWords</name>
    <message>
        <location filename="../src/scene/objectwords.cpp" line="+13"/>
        <source>No object selected</source>
        <translation>Geen voorwerp gekozen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 on square %2</source>
        <translation>%1 op vakje %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on square %2, facing %3</source>
        <translation>%1 op vakje %2, wijst %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tab selects the next object. The arrow keys move it a square, R turns it and F flips it.</source>
        <translation>Tab kiest het volgende voorwerp. Met de pijltjes schuif je het een vakje op, R draait het en F kantelt het.</translation>
    </message>
</context>
<context>
    <name>TOptionsCommands</name>
    <message>
        <location filename="../src/simapp/commands/optionscommands.cpp" line="+20"/>
        <source>Set speed</source>
        <translation>Snelheid instellen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set pause time</source>
        <translation>Pauzetijd instellen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show index pictures</source>
        <translation>Plaatjes in het overzicht tonen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play &quot;Well Done&quot; sound</source>
        <translation>Geluid “Goed gedaan” afspelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &quot;Try again&quot;</source>
        <translation>“Probeer het nog eens” tonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a run that misses the activity, show and say &quot;Try again&quot;</source>
        <translation>Na een rit die de opdracht niet haalt, “Probeer het nog eens” tonen en zeggen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keypad 5 and Enter run the program</source>
        <translation>Numeriek toetsenblok 5 en Enter starten het programma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad 5 and keypad Enter do all the commands in the list</source>
        <translation>5 en Enter op het numerieke toetsenblok doen alle commando&apos;s in de lijst</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Read instructions aloud</source>
        <translation>Uitleg voorlezen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An activity without a recording has its instructions read aloud</source>
        <translation>Bij een opdracht zonder opname wordt de uitleg voorgelezen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toolbars at top</source>
        <translation>Werkbalken boven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars at bottom</source>
        <translation>Werkbalken onder</translation>
    </message>
</context>
<context>
    <name>TPathView</name>
    <message>
        <location filename="../src/simapp/pathview.cpp" line="+13"/>
        <source>Show the robot&apos;s path</source>
        <translation>De route van de robot tonen</translation>
    </message>
</context>
<context>
    <name>TPrintAbortFrm</name>
    <message>
        <location filename="../src/simapp/print/printabortfrm.cpp" line="+12"/>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing Page %1:%2 - %3%</source>
        <translation>Pagina %1:%2 afdrukken - %3%</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <location filename="../src/simapp/print/printcommands.cpp" line="+65"/>
        <source>Mat</source>
        <translation>Mat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Command list + activity</source>
        <translation>Commandolijst + opdracht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command list + mat</source>
        <translation>Commandolijst + mat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo</source>
        <translation>Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer setup</source>
        <translation>Printer instellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print command list and activity</source>
        <translation>Commandolijst en opdracht afdrukken</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewFrm</name>
    <message>
        <location filename="../src/simapp/print/printpreviewfrm.cpp" line="+17"/>
        <source>Close the print preview</source>
        <translation>Afdrukvoorbeeld sluiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print..</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
</context>
<context>
    <name>TProgramPanel</name>
    <message>
        <location filename="../src/simapp/panels/programpanel.cpp" line="+93"/>
        <source>Do all the commands in the list</source>
        <translation>Alle commando&apos;s in de lijst doen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return to start</source>
        <translation>Terug naar de start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete all the commands in the list</source>
        <translation>Alle commando&apos;s in de lijst wissen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected command</source>
        <translation>Gekozen commando wissen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert a command after the selected command</source>
        <translation>Een commando invoegen na het gekozen commando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the selected command</source>
        <translation>Gekozen commando veranderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show steps</source>
        <translation>Stappen tonen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete all</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete command</source>
        <translation>Commando wissen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert command</source>
        <translation>Commando invoegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change command</source>
        <translation>Commando veranderen</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+36"/>
        <source>Navigation</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The arrow keys add Kivo&apos;s steps; Return runs the program.</source>
        <translation>De pijltjestoetsen geven Kivo stappen; Enter start het programma.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands</source>
        <translation>Commando&apos;s</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Command list</source>
        <translation>Commandolijst</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 of %2: %3</source>
        <translation>%1 van %2: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Add command</source>
        <translation>Commando toevoegen</translation>
    </message>
</context>
<context>
    <name>TProgramRunner</name>
    <message>
        <location filename="../src/sim/programrunner.cpp" line="+228"/>
        <source>Commands</source>
        <translation>Commando&apos;s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command %d of %d</source>
        <translation>Commando %d van %d</translation>
    </message>
</context>
<context>
    <name>TProgramUndo</name>
    <message>
        <location filename="../src/sim/programundo.cpp" line="+136"/>
        <source>Place object</source>
        <translation>Voorwerp neerzetten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Voorwerp wissen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flip object</source>
        <translation>Voorwerp spiegelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn object</source>
        <translation>Voorwerp draaien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move object</source>
        <translation>Voorwerp verschuiven</translation>
    </message>
</context>
<context>
    <name>TRobotNarrator</name>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+14"/>
        <source>Kivo bumped into something</source>
        <translation>Kivo botste ergens tegenaan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kivo bumped into something: %1</source>
        <translation>Kivo botste ergens tegenaan: %1</translation>
    </message>
</context>
<context>
    <name>TRobotWords</name>
    <message>
        <location filename="../src/sim/robotwords.cpp" line="+36"/>
        <source>Kivo is off the mat %1</source>
        <translation>Kivo staat niet op mat %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kivo is on square %1 on %2, turning</source>
        <translation>Kivo staat op vakje %1 op %2 en draait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo is on square %1 on %2, facing %3</source>
        <translation>Kivo staat op vakje %1 op %2 en kijkt %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ahead is the edge of the mat.</source>
        <translation>Voor Kivo is de rand van de mat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ahead is square %1.</source>
        <translation>Voor Kivo is vakje %1.</translation>
    </message>
</context>
<context>
    <name>TShellPalette</name>
    <message>
        <location filename="../src/shell/shellpalette.cpp" line="+15"/>
        <source>Click to set the colour</source>
        <translation>Klik om de kleur te kiezen</translation>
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
        <translation>Draaien met de linkermuisknop, verschuiven met de rechtermuisknop</translation>
    </message>
</context>
<context>
    <name>TSoundFrm</name>
    <message>
        <location filename="../src/editor/dialogs/soundfrm.cpp" line="+51"/>
        <source>Record instructions</source>
        <translation>Uitleg opnemen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+159"/>
        <source>Set output filename</source>
        <translation>Bestandsnaam kiezen</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+172"/>
        <source>Output filename: </source>
        <translation>Bestandsnaam: </translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+60"/>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+38"/>
        <location line="+142"/>
        <location line="+49"/>
        <location line="+16"/>
        <location line="+13"/>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+38"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Microphone volume</source>
        <translation>Microfoonvolume</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mixer</source>
        <translation>Mengpaneel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording levels</source>
        <translation>Opnameniveaus</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recording status</source>
        <translation>Stand van de opname</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+23"/>
        <source>Play back</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="+59"/>
        <location line="+110"/>
        <source>No microphone found</source>
        <translation>Geen microfoon gevonden</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>sound files(*.wma)</source>
        <translation>geluidsbestanden (*.wma)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Waiting for the microphone...</source>
        <translation>Wachten op de microfoon...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording %1</source>
        <translation>Opname %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused %1</source>
        <translation>Gepauzeerd %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Verdergaan</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The recording could not be saved: %1</source>
        <translation>De opname kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="-115"/>
        <source>The recording stopped: the microphone could not be read</source>
        <translation>De opname is gestopt: de microfoon kon niet worden gelezen</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Set speed</source>
        <translation>Snelheid instellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed </source>
        <translation>Snelheid </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Set pause time</source>
        <translation>Pauzetijd instellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause time</source>
        <translation>Pauzetijd</translation>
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
        <translation>Doelvakje instellen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Square properties</source>
        <translation> Vakje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the square</source>
        <translation>Het vakje bezoeken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avoid the square</source>
        <translation>Het vakje vermijden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause on the square</source>
        <translation>Pauze op het vakje</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Marker style</source>
        <translation> Markering</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No marker</source>
        <translation>Geen markering</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Square</source>
        <translation>Vierkant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cross</source>
        <translation>Kruis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tick</source>
        <translation>Vinkje</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numerical value</source>
        <translation>Getal</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set numerical value for the selected square</source>
        <translation>Getal voor het gekozen vakje kiezen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Set a numerical value for the square</source>
        <translation>Een getal voor het vakje kiezen</translation>
    </message>
</context>
<context>
    <name>TSquareWords</name>
    <message>
        <location filename="../src/model/squarewords.cpp" line="+26"/>
        <source>right</source>
        <translation>naar rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up</source>
        <translation>naar boven</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>naar links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>naar beneden</translation>
    </message>
</context>
<context>
    <name>TTexturePanel</name>
    <message>
        <location filename="../src/shell/texturepanel.cpp" line="+129"/>
        <source>Add the selected picture to the drawing area</source>
        <translation>Gekozen plaatje op het tekenvlak zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add selected picture to Kivo</source>
        <translation>Gekozen plaatje op Kivo zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the current picture to the gallery</source>
        <translation>Dit plaatje in de galerij zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected thumbnail</source>
        <translation>Gekozen miniatuur wissen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Double click to add the picture to the drawing area</source>
        <translation>Dubbelklik om het plaatje op het tekenvlak te zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textures</source>
        <translation>Plaatjes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Textures</source>
        <translation>Mijn plaatjes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add to drawing area</source>
        <translation>Op het tekenvlak zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Kivo</source>
        <translation>Op Kivo zetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected thumbnail</source>
        <translation>Gekozen miniatuur wissen</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>There is no picture to add.</source>
        <translation>Er is geen plaatje om toe te voegen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>Het plaatje kon niet worden opgeslagen als “%1”.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Delete this thumbnail?<byte value="xd"/>
This cannot be undone.</source>
        <translation>Deze miniatuur wissen?<byte value="xd"/>
Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>TUserTextureLib</name>
    <message>
        <location filename="../src/model/usertexturelib.cpp" line="+17"/>
        <source>Not a valid texure library file</source>
        <translation>Geen geldig bestand met een plaatjesverzameling</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <location filename="../src/simapp/commands/viewcommands.cpp" line="+33"/>
        <source>Show a 3D view</source>
        <translation>3D-beeld tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show a top view</source>
        <translation>Bovenaanzicht tonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Kivo&apos;s eye view</source>
        <translation>Kijken met Kivo&apos;s ogen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other..</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show grid</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Assen tonen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy 3D display</source>
        <translation>3D-beeld kopiëren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset the view</source>
        <translation>Beeld terugzetten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole mat again</source>
        <translation>De hele mat weer tonen</translation>
    </message>
</context>
<context>
    <name>TWarningFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/warningfrm.cpp" line="+31"/>
        <source>The real Kivo can only hold 40 commands.</source>
        <translation>De echte Kivo kan maar 40 commando&apos;s onthouden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to continue?</source>
        <translation>Wil je verdergaan?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Don&apos;t ask again</source>
        <translation>Niet meer vragen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>TWarpFrm</name>
    <message>
        <location filename="../src/shell/warpfrm.cpp" line="+127"/>
        <source>Warp the picture</source>
        <translation>Plaatje vervormen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tool</source>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warp</source>
        <translation>Duwen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom</source>
        <translation>Vergroten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl right</source>
        <translation>Naar rechts draaien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl left</source>
        <translation>Naar links draaien</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set brush size</source>
        <translation>Penseelgrootte kiezen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Wat is er nieuw</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What&apos;s new in Kivo</source>
        <translation>Nieuw in Kivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Don&apos;t show this again</source>
        <translation>Dit niet meer tonen</translation>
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
        <translation>Het deel dat geluid opneemt ontbreekt (%1). Installeer Kivo opnieuw om geluid te kunnen opnemen.</translation>
    </message>
    <message>
        <location filename="../src/wmaencoder/ffmpegwmaencoder.cpp" line="+147"/>
        <location line="+26"/>
        <location line="+126"/>
        <source>encoding failed</source>
        <translation>omzetten mislukt</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+157"/>
        <source>writing failed</source>
        <translation>schrijven mislukt</translation>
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
        <translation>geen geheugen meer vrij</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>unsupported sound format</source>
        <translation>geluidsindeling wordt niet ondersteund</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>this system has no WMA encoder</source>
        <translation>dit systeem heeft geen WMA-encoder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this system cannot write ASF files</source>
        <translation>dit systeem kan geen ASF-bestanden schrijven</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the WMA encoder could not be opened</source>
        <translation>de WMA-encoder kon niet worden geopend</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the WMA encoder could not be set up</source>
        <translation>de WMA-encoder kon niet worden ingesteld</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the file&apos;s header could not be written</source>
        <translation>de kop van het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the file&apos;s index could not be written</source>
        <translation>de index van het bestand kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>TbzPatternFrm</name>
    <message>
        <location filename="../src/shell/bzpatternfrm.cpp" line="+230"/>
        <source>Pattern generator</source>
        <translation>Patronen tekenen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag the small blue boxes to create the pattern</source>
        <translation>Sleep aan de kleine blauwe blokjes om het patroon te maken</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move up in the list</source>
        <translation>Omhoog in de lijst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down in the list</source>
        <translation>Omlaag in de lijst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shape</source>
        <translation>Gekozen vorm wissen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click to edit or delete a shape</source>
        <translation>Klik om een vorm te veranderen of te wissen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click a colour for the line. Right-click a colour to fill the shape.</source>
        <translation>Klik op een kleur voor de lijn. Klik rechts op een kleur om de vorm te vullen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a new shape</source>
        <translation>Nieuwe vorm toevoegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the background colour</source>
        <translation>Achtergrondkleur veranderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete all shapes</source>
        <translation>Alle vormen wissen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line width</source>
        <translation>Lijndikte</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set the line width</source>
        <translation>Lijndikte kiezen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Symmetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Set the symmetry</source>
        <translation>Symmetrie kiezen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern only</source>
        <translation>Alleen het patroon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern + background</source>
        <translation>Patroon + achtergrond</translation>
    </message>
</context>
<context>
    <name>UserMats</name>
    <message>
        <location filename="../src/simapp/usermats.cpp" line="+62"/>
        <source>The new mat has no picture.</source>
        <translation>De nieuwe mat heeft geen plaatje.</translation>
    </message>
</context>
<context>
    <name>kvfile</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+1"/>
        <source>Cannot save %1: %2</source>
        <translation>%1 kan niet worden opgeslagen: %2</translation>
    </message>
</context>
</TS>
