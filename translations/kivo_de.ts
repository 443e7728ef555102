<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BoundedPicture</name>
    <message>
        <location filename="../src/model/boundedpicture.cpp" line="+28"/>
        <source>a shell&apos;s thumbnail</source>
        <translation>das kleine Bild einer Hülle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a shell&apos;s picture</source>
        <translation>das Bild einer Hülle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a picture of the picture library</source>
        <translation>ein Bild der Bildersammlung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a mat picture</source>
        <translation>ein Mattenbild</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>A stored picture cannot be read</source>
        <translation>Ein gespeichertes Bild kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The pictures stored in this file would need more memory than a file of its size can reasonably hold</source>
        <translation>Die Bilder in dieser Datei bräuchten mehr Speicher, als eine Datei dieser Größe sinnvoll enthalten kann</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A stored picture of %1 x %2 pixels is too large for %3</source>
        <translation>Ein gespeichertes Bild mit %1 x %2 Pixeln ist zu groß für %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>EditorApp</name>
    <message>
        <location filename="../src/editor/editorapp.cpp" line="+41"/>
        <source>The Kivo mat editor: make mats from your own pictures and set activities on them.</source>
        <translation>Der Kivo-Matten-Editor: Mach Matten aus deinen eigenen Bildern und stell Aufgaben darauf.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Starten, das erste Bild zeichnen, die Zeit dafür melden und beenden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A mat set (.kvm) to open.</source>
        <translation>Ein Mattensatz (.kvm) zum Öffnen.</translation>
    </message>
</context>
<context>
    <name>KVFile</name>
    <message>
        <location filename="../src/model/kvfile.cpp" line="+52"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The file &quot;%1&quot; could not be opened.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; could not be saved.</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>KivoPrint</name>
    <message>
        <location filename="../src/raster/printpages.cpp" line="+198"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>KivoTool</name>
    <message>
        <location filename="../src/tool/toolcheck.cpp" line="+30"/>
        <source>sequence</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>any order</source>
        <translation>beliebige Reihenfolge</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>finish on a target</source>
        <translation>auf einem Ziel enden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number sum</source>
        <translation>Zahlensumme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spelling</source>
        <translation>Buchstabieren</translation>
    </message>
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
        <translation>Keine gültige Kivo-Mattendatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a Kivo program or mat-set file</source>
        <translation>Keine Kivo-Programmdatei und keine Mattendatei</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.cpp" line="+75"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mat (ID)</source>
        <translation>Matte (ID)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activity</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stored Done</source>
        <translation>Gespeichert erledigt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not done</source>
        <translation>nicht erledigt</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+14"/>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>fail</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, agrees</source>
        <translation>, stimmt überein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, differs</source>
        <translation>, weicht ab</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n activities checked: %1 passed, %2 failed; %3 with a stored Done flag that differs</source>
        <translation>
            <numerusform>%n Aufgabe geprüft: %1 bestanden, %2 nicht bestanden; %3 mit abweichendem gespeichertem Erledigt-Zeichen</numerusform>
            <numerusform>%n Aufgaben geprüft: %1 bestanden, %2 nicht bestanden; %3 mit abweichendem gespeichertem Erledigt-Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n activities skipped: %1 without a saved program, %2 without target squares</source>
        <translation>
            <numerusform>%n Aufgabe übersprungen: %1 ohne gespeichertes Programm, %2 ohne Zielfelder</numerusform>
            <numerusform>%n Aufgaben übersprungen: %1 ohne gespeichertes Programm, %2 ohne Zielfelder</numerusform>
        </translation>
    </message>
    <message>
        <location line="+67"/>
        <source>unknown option</source>
        <translation>unbekannte Option</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="-10"/>
        <location filename="../src/tool/toolcheck.cpp" line="+1"/>
        <location line="+8"/>
        <location filename="../src/tool/toolcommand.cpp" line="+40"/>
        <location line="+51"/>
        <location filename="../src/tool/toolinfo.cpp" line="+37"/>
        <location filename="../src/tool/tooljacket.cpp" line="+33"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="-84"/>
        <source>usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcommand.cpp" line="-40"/>
        <source>Looks into, checks, draws, prints and rewrites Kivo files.</source>
        <translation>Schaut in Kivo-Dateien, prüft, zeichnet, druckt und schreibt sie neu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the commands below, with its arguments.</source>
        <translation>Einer der Befehle unten, mit seinen Angaben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Activities are counted from 1, as the programs list them. Exit codes: 0 done, 1 a file was refused or could not be written, 2 wrong usage.</source>
        <translation>Aufgaben werden ab 1 gezählt, wie die Programme sie zeigen. Rückgabewerte: 0 fertig, 1 eine Datei wurde abgelehnt oder konnte nicht geschrieben werden, 2 falscher Aufruf.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/tool/toolprint.cpp" line="+153"/>
        <location line="+107"/>
        <location filename="../src/tool/toolreport.cpp" line="+35"/>
        <location line="+48"/>
        <source>cannot be written: %1</source>
        <translation>kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.cpp" line="-47"/>
        <location line="+41"/>
        <source>Not a Kivo file</source>
        <translation>Keine Kivo-Datei</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="-35"/>
        <source>--mat needs a mat ID</source>
        <translation>--mat braucht eine Matten-ID</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.cpp" line="+41"/>
        <location line="+8"/>
        <source>--view needs 3d, top or eye</source>
        <translation>--view braucht 3d, top oder eye</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--size needs WIDTHxHEIGHT, each 16 to 4096</source>
        <translation>--size braucht BREITExHÖHE, jeweils 16 bis 4096</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+6"/>
        <source>--activity needs an activity number (1 for the first, 0 for none)</source>
        <translation>--activity braucht eine Aufgabennummer (1 für die erste, 0 für keine)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolreport.cpp" line="-128"/>
        <source>--content needs a folder</source>
        <translation>--content braucht einen Ordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolreport.cpp" line="-9"/>
        <location line="+17"/>
        <source>-o needs an output file</source>
        <translation>-o braucht eine Ausgabedatei</translation>
    </message>
    <message>
        <location filename="../src/tool/tooljacket.cpp" line="+11"/>
        <location line="+3"/>
        <source>not a picture that can be read</source>
        <translation>kein Bild, das gelesen werden kann</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kivo jacket</source>
        <translation>Kivo-Hülle aus Papier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the PDF page could not be started</source>
        <translation>die PDF-Seite konnte nicht begonnen werden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 needs a number</source>
        <translation>%1 braucht eine Zahl</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--repeat must be a number from %1 to %2</source>
        <translation>--repeat muss eine Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--offset must be a number from %1 to %2</source>
        <translation>--offset muss eine Zahl von %1 bis %2 sein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>-o needs one output file</source>
        <translation>-o braucht eine Ausgabedatei</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolprint.cpp" line="-175"/>
        <location filename="../src/tool/toolrender.cpp" line="+3"/>
        <location filename="../src/tool/toolreport.cpp" line="-6"/>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only one PICTURE is taken</source>
        <translation>nur ein PICTURE wird genommen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PICTURE and -o OUT.pdf are required</source>
        <translation>PICTURE und -o OUT.pdf werden gebraucht</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.cpp" line="+4"/>
        <source>only one file can be drawn</source>
        <translation>es kann nur eine Datei gezeichnet werden</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="-15"/>
        <location line="+10"/>
        <source>--page needs mat, commands, commands-mat or view</source>
        <translation>--page braucht mat, commands, commands-mat oder view</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--name needs a text</source>
        <translation>--name braucht einen Text</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolrender.cpp" line="+4"/>
        <location filename="../src/tool/toolreport.cpp" line="+4"/>
        <source>no file given</source>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+10"/>
        <source>--mat is required</source>
        <translation>--mat fehlt</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="+2"/>
        <source>--page is required</source>
        <translation>--page fehlt</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+2"/>
        <source>-o is required</source>
        <translation>-o fehlt</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="+5"/>
        <source>only --page mat can be written as a PNG picture</source>
        <translation>nur --page mat kann als PNG-Bild geschrieben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a PNG picture holds the mat of one file only</source>
        <translation>ein PNG-Bild enthält nur die Matte einer Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o needs a file ending in .pdf or .png</source>
        <translation>-o braucht eine Datei mit der Endung .pdf oder .png</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+30"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+93"/>
        <source>not a mat-set or program file</source>
        <translation>keine Mattendatei und keine Programmdatei</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="+27"/>
        <source>the mat&apos;s picture %1 is missing</source>
        <translation>das Bild der Matte %1 fehlt</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>printing needs a GUI application</source>
        <translation>zum Drucken braucht es eine grafische Anwendung</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+9"/>
        <source>no mat with ID %1</source>
        <translation>keine Matte mit der ID %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>mat %1 has %n activities</source>
        <translation>
            <numerusform>Matte %1 hat %n Aufgabe</numerusform>
            <numerusform>Matte %1 hat %n Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="+76"/>
        <source>cannot draw: %1</source>
        <translation>kann nicht zeichnen: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/tool/toolreport.cpp" line="+92"/>
        <source>the PDF could not be begun</source>
        <translation>das PDF konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>nothing was printed</source>
        <translation>es wurde nichts gedruckt</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.cpp" line="+23"/>
        <source>drawing needs a GUI application</source>
        <translation>zum Zeichnen braucht es eine grafische Anwendung</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot draw:</source>
        <translation>kann nicht zeichnen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+22"/>
        <source>cannot be written</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/tool/toolthumbnail.cpp" line="-93"/>
        <source>the mat picture %1 was not found</source>
        <translation>das Mattenbild %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>the mat picture %1 could not be read</source>
        <translation>das Mattenbild %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>FILE, OUT.png and SIZE are required</source>
        <translation>FILE, OUT.png und SIZE fehlen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SIZE must be a number from 1 to %1</source>
        <translation>SIZE muss eine Zahl von 1 bis %1 sein</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file holds no mat</source>
        <translation>die Datei enthält keine Matte</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.h" line="+13"/>
        <source>check [--json] FILE...</source>
        <translation>check [--json] FILE...</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.h" line="+7"/>
        <source>info FILE        print a mat set, program file, gallery, shell or picture library as JSON</source>
        <translation>info FILE        gibt eine Mattendatei, Programmdatei, Galerie, Hülle oder Bildersammlung als JSON aus</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>resave IN OUT    write a Kivo file again in the newest layout (an older single shell becomes a one-shell gallery)</source>
        <translation>resave IN OUT    schreibt eine Kivo-Datei im neuesten Format neu (eine ältere einzelne Hülle wird zu einer Galerie mit einer Hülle)</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.h" line="+10"/>
        <source>render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] [--content DIR] -o OUT.png</source>
        <translation>render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] [--content DIR] -o OUT.png</translation>
    </message>
    <message>
        <location filename="../src/tool/toolthumbnail.h" line="+15"/>
        <source>thumbnail FILE OUT.png SIZE</source>
        <translation>thumbnail FILE OUT.png SIZE</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.h" line="+14"/>
        <source>print FILE... --mat ID [--activity N] --page mat|commands|commands-mat|view [--name TEXT] [--content DIR] -o OUT.pdf|OUT.png</source>
        <translation>print FILE... --mat ID [--activity N] --page mat|commands|commands-mat|view [--name TEXT] [--content DIR] -o OUT.pdf|OUT.png</translation>
    </message>
    <message>
        <location filename="../src/tool/tooljacket.h" line="+11"/>
        <source>jacket PICTURE [--repeat N] [--offset MM] -o OUT.pdf</source>
        <translation>jacket PICTURE [--repeat N] [--offset MM] -o OUT.pdf</translation>
    </message>
    <message>
        <location filename="../src/tool/toolreport.cpp" line="-104"/>
        <source>--names needs a file of names</source>
        <translation>--names braucht eine Datei mit Namen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--mats needs a mat-set file</source>
        <translation>--mats braucht eine Matten-Datei</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>-o needs a file ending in .html or .pdf</source>
        <translation>-o braucht eine Datei mit der Endung .html oder .pdf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Class report</source>
        <translation>Bericht für die Klasse</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>drawing the pictures needs a GUI application</source>
        <translation>zum Zeichnen der Bilder braucht es eine grafische Anwendung</translation>
    </message>
    <message>
        <location filename="../src/tool/toolreport.h" line="+14"/>
        <source>report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm] [--content DIR]</source>
        <translation>report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm] [--content DIR]</translation>
    </message>
</context>
<context>
    <name>MatRender</name>
    <message>
        <location filename="../src/scene/gl/offscreenrenderer.cpp" line="+61"/>
        <source>Cannot create an OpenGL context</source>
        <translation>Es kann kein OpenGL-Kontext angelegt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot make the OpenGL context current</source>
        <translation>Der OpenGL-Kontext kann nicht aktiviert werden</translation>
    </message>
    <message>
        <location filename="../src/scene/matrender.cpp" line="+28"/>
        <source>no robot model in %1</source>
        <translation>kein Robotermodell in %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the mat picture %1 could not be read</source>
        <translation>das Mattenbild %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no OpenGL context</source>
        <translation>kein OpenGL-Kontext</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing failed</source>
        <translation>Zeichnen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ObjectLibrary</name>
    <message>
        <location filename="../src/scene/objectlibrary.cpp" line="+114"/>
        <source>Walls and fences</source>
        <translation>Mauern und Zäune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arches</source>
        <translation>Bögen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Busy street</source>
        <translation>Belebte Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buildings</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signs and lights</source>
        <translation>Schilder und Ampeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trees</source>
        <translation>Bäume</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Police van</source>
        <translation>Polizeibus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Police car</source>
        <translation>Polizeiauto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambulance</source>
        <translation>Krankenwagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire engine</source>
        <translation>Feuerwehrauto</translation>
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
        <translation>Straßenlaterne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parking sign</source>
        <translation>Parkschild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop sign</source>
        <translation>Stoppschild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority road sign</source>
        <translation>Vorfahrtsstraße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give way sign</source>
        <translation>Vorfahrt achten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side road sign</source>
        <translation>Einmündung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No vehicles sign</source>
        <translation>Durchfahrt verboten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry sign</source>
        <translation>Einfahrt verboten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No stopping sign</source>
        <translation>Halteverbot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Children crossing sign</source>
        <translation>Achtung Kinder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bumpy road sign</source>
        <translation>Unebene Fahrbahn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footpath sign</source>
        <translation>Gehweg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle path sign</source>
        <translation>Radweg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on red</source>
        <translation>Ampel auf Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on amber</source>
        <translation>Ampel auf Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on green</source>
        <translation>Ampel auf Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pine tree</source>
        <translation>Tanne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palm tree</source>
        <translation>Palme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apple tree</source>
        <translation>Apfelbaum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stone wall</source>
        <translation>Steinmauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brick wall</source>
        <translation>Ziegelmauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fence</source>
        <translation>Zaun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gate</source>
        <translation>Tor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic cone</source>
        <translation>Pylon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cones with a bar</source>
        <translation>Pylonen mit Stange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped fence</source>
        <translation>Gestreifte Absperrung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red arch</source>
        <translation>Roter Bogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue arch</source>
        <translation>Blauer Bogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green arch</source>
        <translation>Grüner Bogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow arch</source>
        <translation>Gelber Bogen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped tunnel</source>
        <translation>Gestreifter Tunnel</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Department store</source>
        <translation>Kaufhaus</translation>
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
        <translation>Blumenladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flats</source>
        <translation>Wohnhaus</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Post office</source>
        <translation>Post</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel agents</source>
        <translation>Reisebüro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hairdresser</source>
        <translation>Friseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Garage</source>
        <translation>Werkstatt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grocer</source>
        <translation>Lebensmittelladen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>School</source>
        <translation>Schule</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Park</source>
        <translation>Park</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tea shop</source>
        <translation>Teestube</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cafe</source>
        <translation>Café</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church</source>
        <translation>Kirche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hospital</source>
        <translation>Krankenhaus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shop</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>OpenGL</name>
    <message>
        <location filename="../src/widgets/glcheck.cpp" line="+78"/>
        <source>Kivo cannot show its 3D view on this computer: the graphics driver offers no OpenGL.
Install or update the graphics driver, then start Kivo again.</source>
        <translation>Kivo kann seine 3D-Ansicht auf diesem Computer nicht zeigen: Der Grafiktreiber bietet kein OpenGL.
Installiere oder aktualisiere den Grafiktreiber und starte Kivo dann neu.</translation>
    </message>
</context>
<context>
    <name>PictureStream</name>
    <message>
        <location filename="../src/model/picturestream.cpp" line="+37"/>
        <source>The picture is too large to be stored</source>
        <translation>Das Bild ist zu groß zum Speichern</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A stored picture has a damaged header</source>
        <translation>Ein gespeichertes Bild hat einen beschädigten Kopf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A stored picture of %1 x %2 pixels needs more bytes than the %3 that are stored</source>
        <translation>Ein gespeichertes Bild mit %1 x %2 Pixeln braucht mehr Bytes als die %3 gespeicherten</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A stored picture of %1 x %2 pixels is too large</source>
        <translation>Ein gespeichertes Bild mit %1 x %2 Pixeln ist zu groß</translation>
    </message>
</context>
<context>
    <name>PrintBitmap</name>
    <message>
        <location filename="../src/simapp/print/printbitmap.cpp" line="+26"/>
        <source>Printer busy... Please try again later.</source>
        <translation>Der Drucker ist beschäftigt... Bitte versuch es später noch mal.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+23"/>
        <location line="+21"/>
        <source>Printer corrupt or not installed.</source>
        <translation>Der Drucker ist defekt oder nicht installiert.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Printing Aborted!</source>
        <translation>Drucken abgebrochen!</translation>
    </message>
</context>
<context>
    <name>SimulatorApp</name>
    <message>
        <location filename="../src/simapp/simulatorapp.cpp" line="+40"/>
        <source>Kivo: write a short program for a small floor robot and watch it drive on a picture mat.</source>
        <translation>Kivo: Schreib ein kurzes Programm für einen kleinen Bodenroboter und sieh zu, wie er auf einer Bildmatte fährt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Starten, das erste Bild zeichnen, die Zeit dafür melden und beenden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A program file (.kv1) to open, or a shell gallery (.ksg) to choose a shell from.</source>
        <translation>Eine Programmdatei (.kv1) zum Öffnen oder eine Hüllen-Galerie (.ksg), um daraus eine Hülle zu wählen.</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/widgets/aboutfrm.cpp" line="+38"/>
        <source>About</source>
        <translation>Über Kivo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>www.lumo-learning.example</source>
        <translation>www.lumo-learning.example</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo support and downloads</source>
        <translation>Kivo: Hilfe und Downloads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lumo Learning, Unit 4, The Old School
email: kivo@lumo-learning.example</source>
        <translation>Lumo Learning, Unit 4, The Old School
E-Mail: kivo@lumo-learning.example</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>TActivityCheck</name>
    <message>
        <location filename="../src/sim/activitycheck.cpp" line="+256"/>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="+200"/>
        <source>Score: %d/%d</source>
        <translation>Punkte: %d/%d</translation>
    </message>
</context>
<context>
    <name>TActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/activityfrm.cpp" line="+155"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Don&apos;t apply changes</source>
        <translation>Änderungen nicht übernehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity type</source>
        <translation>Art der Aufgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select type of activity</source>
        <translation>Wähle die Art der Aufgabe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit squares in any order</source>
        <translation>Felder in beliebiger Reihenfolge besuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit squares in sequence</source>
        <translation>Felder der Reihe nach besuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arithmetic</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling activity</source>
        <translation>Buchstabieraufgabe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sum total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set home square</source>
        <translation>Startfeld festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Achsen zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add audio instructions</source>
        <translation>Gesprochene Anleitung hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Fertige Tondatei hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Eigene Anleitung aufnehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Gesprochene Anleitung abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Tondatei entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+417"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>The mat&apos;s picture &quot;%1&quot; cannot be opened: %2</source>
        <translation>Das Bild der Matte „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Linksklick auf das Bild wählt ein Feld aus oder ab. Rechtsklick setzt eine Markierung. Strg + Linksklick legt das Startfeld fest</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Instructions for the activity</source>
        <translation>Anleitung zur Aufgabe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter instructions for the activity</source>
        <translation>Schreib die Anleitung zur Aufgabe</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>How the child will see it</source>
        <translation>So sieht es das Kind</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target squares</source>
        <translation>Zielfelder</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+228"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Kivo mat editor</source>
        <translation>Kivo-Matteneditor</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Set the answer for the sum</source>
        <translation>Lege das Ergebnis der Rechnung fest</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound file (*.mp3 *.wma)</source>
        <translation>Tondatei (*.mp3 *.wma)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+8"/>
        <source>The sound could not be copied to &quot;%1&quot;.</source>
        <translation>Der Ton konnte nicht nach „%1“ kopiert werden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 could not be made</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The help pages are not installed.</source>
        <translation>Die Hilfeseiten sind nicht installiert.</translation>
    </message>
</context>
<context>
    <name>TActivityPanel</name>
    <message>
        <location filename="../src/simapp/panels/activitypanel.cpp" line="+28"/>
        <source>Activity</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next activity</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous activity</source>
        <translation>Vorige Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to start</source>
        <translation>Zurück zum Anfang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play audio instructions</source>
        <translation>Gesprochene Anleitung abspielen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show instructions for the activity</source>
        <translation>Zeig die Anleitung zur Aufgabe</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Activity page</source>
        <translation>Aufgabenseite</translation>
    </message>
</context>
<context>
    <name>TBitmapPPFrm</name>
    <message>
        <location filename="../src/simapp/print/bitmapppfrm.cpp" line="+13"/>
        <source>Printer busy... Please try again later.</source>
        <translation>Der Drucker ist beschäftigt... Bitte versuch es später noch mal.</translation>
    </message>
</context>
<context>
    <name>TBoardViewController</name>
    <message>
        <location filename="../src/widgets/boardviewcontroller.cpp" line="+243"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TClassReport</name>
    <message>
        <location filename="../src/raster/reportpage.cpp" line="+152"/>
        <source>%1, activity %2</source>
        <translation>%1, Aufgabe %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not tried</source>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solved</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not solved</source>
        <translation>nicht gelöst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 command</source>
        <translation>1 Befehl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 commands</source>
        <translation>%1 Befehle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, fewest %2</source>
        <translation>%1, am wenigsten %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the robot runs into an object</source>
        <translation>der Roboter fährt gegen etwas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on an earlier version of this mat, which differs</source>
        <translation>auf einer älteren, anderen Fassung dieser Matte gemacht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>checked against the file&apos;s own copy of the mat</source>
        <translation>mit der Matte aus der Datei selbst geprüft</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 solved (%3 tried)</source>
        <translation>%1 von %2 gelöst (%3 versucht)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Click a column&apos;s head to sort by it; click again to turn the order round.</source>
        <translation>Klicke auf den Kopf einer Spalte, um danach zu sortieren; klicke noch einmal, um die Reihenfolge umzudrehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+129"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+128"/>
        <source>no program of 40 commands or fewer</source>
        <translation>kein Programm mit 40 Befehlen oder weniger</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+128"/>
        <source>fewest commands: %1</source>
        <translation>am wenigsten Befehle: %1</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+144"/>
        <source>This file cannot be read: %1</source>
        <translation>Diese Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>the robot&apos;s path</source>
        <translation>der Weg des Roboters</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+156"/>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>None of the files holds a program for an activity.</source>
        <translation>Keine der Dateien enthält ein Programm für eine Aufgabe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files that could not be read: %1. Their rows say why.</source>
        <translation>Dateien, die nicht gelesen werden konnten: %1. Ihre Zeilen sagen, warum.</translation>
    </message>
    <message>
        <location filename="../src/simapp/classreporthtml.cpp" line="+54"/>
        <source>Class report</source>
        <translation>Bericht für die Klasse</translation>
    </message>
</context>
<context>
    <name>TClassReportFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/classreportfrm.cpp" line="+29"/>
        <location line="+1"/>
        <source>Class report</source>
        <translation>Bericht für die Klasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The class&apos;s programs, activity by activity</source>
        <translation>Die Programme der Klasse, Aufgabe für Aufgabe</translation>
    </message>
</context>
<context>
    <name>TCommandListEditor</name>
    <message>
        <location filename="../src/sim/commandlisteditor.cpp" line="+108"/>
        <source>Delete command </source>
        <translation>Befehl löschen: </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete all commands in the list?</source>
        <translation>Alle Befehle der Liste löschen?</translation>
    </message>
</context>
<context>
    <name>TCommandPPFrm</name>
    <message>
        <location filename="../src/simapp/print/commandppfrm.cpp" line="+21"/>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printer busy. Try again later.</source>
        <translation>Der Drucker ist beschäftigt. Versuch es später noch mal.</translation>
    </message>
</context>
<context>
    <name>TEditActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/editactivityfrm.cpp" line="+32"/>
        <source>The mat has no activity %1.</source>
        <translation>Die Matte hat keine Aufgabe %1.</translation>
    </message>
</context>
<context>
    <name>TEditCommands</name>
    <message>
        <location filename="../src/simapp/commands/editcommands.cpp" line="+18"/>
        <location line="+36"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+35"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/editfrm.cpp" line="+15"/>
        <source>Change command</source>
        <translation>Befehl ändern</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move back</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn right</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn left</source>
        <translation>Links drehen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TEditHomeFrm</name>
    <message>
        <location filename="../src/mattools/edithomefrm.cpp" line="+114"/>
        <location line="+26"/>
        <source>Click on the picture to set the home square</source>
        <translation>Klick auf das Bild, um das Startfeld festzulegen</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Linksklick auf das Bild wählt ein Feld aus oder ab. Rechtsklick setzt eine Markierung. Strg + Linksklick legt das Startfeld fest</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rotate clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
</context>
<context>
    <name>TExitFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/exitfrm.cpp" line="+39"/>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What would you like to do?</source>
        <translation>Was möchtest du tun?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+23"/>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Kivo&apos;s activities?</source>
        <translation>Kivos Aufgaben speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this shell to the &quot;Shell Gallery&quot;</source>
        <translation>Diese Hülle zur „Hüllen-Galerie“ hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this drawing to &quot;My textures gallery&quot;?</source>
        <translation>Dieses Bild zu „Meine Bilder“ hinzufügen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save and close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close without saving</source>
        <translation>Schließen ohne Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The shell could not be added to the gallery.</source>
        <translation>Die Hülle konnte nicht in die Galerie gelegt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The drawing could not be added to your pictures.</source>
        <translation>Das Bild konnte nicht zu deinen Bildern gelegt werden.</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <location filename="../src/simapp/commands/filecommands.cpp" line="+29"/>
        <source>Re-open</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Eine Datei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Die Datei speichern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check a class&apos;s files…</source>
        <translation>Dateien einer Klasse prüfen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See which activities each child&apos;s program file solves</source>
        <translation>Sieh nach, welche Aufgaben die Programmdatei jedes Kindes löst</translation>
    </message>
</context>
<context>
    <name>TGLInfoFrm</name>
    <message>
        <location filename="../src/widgets/glinfofrm.cpp" line="+71"/>
        <source>OpenGL information</source>
        <translation>OpenGL-Informationen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OpenGL vendor :</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graphics card :</source>
        <translation>Grafikkarte:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acceleration :</source>
        <translation>Beschleunigung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version Info :</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Generic Software Driver</source>
        <translation>Allgemeiner Softwaretreiber</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installable Client Driver</source>
        <translation>Installierbarer Client-Treiber</translation>
    </message>
</context>
<context>
    <name>TGalleryFrm</name>
    <message>
        <location filename="../src/shell/galleryfrm.cpp" line="+60"/>
        <source>Choose a shell for Kivo</source>
        <translation>Wähle eine Hülle für Kivo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kivo Shells</source>
        <translation>Kivo-Hüllen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Kivo shells</source>
        <translation>Meine Kivo-Hüllen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shell</source>
        <translation>Ausgewählte Hülle löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply colours to Kivo</source>
        <translation>Farben auf Kivo übertragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close  without making any changes</source>
        <translation>Schließen, ohne etwas zu ändern</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Delete this shell? This cannot be undone.</source>
        <translation>Diese Hülle löschen? Das kann man nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No colour schemes available</source>
        <translation>Keine Farben vorhanden</translation>
    </message>
</context>
<context>
    <name>TImportFrm</name>
    <message>
        <location filename="../src/editor/dialogs/importfrm.cpp" line="+12"/>
        <source>Import mats</source>
        <translation>Matten importieren</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Import selected</source>
        <translation>Auswahl importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Index page</source>
        <translation>Übersichtsseite</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>3D Objects</source>
        <translation>3D-Objekte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete selected mat</source>
        <translation>Ausgewählte Matte löschen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the index</source>
        <translation>Übersicht zeigen</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+109"/>
        <source>Extra mats</source>
        <translation>Weitere Matten</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You can only delete your own mats</source>
        <translation>Du kannst nur deine eigenen Matten löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [</source>
        <translation>Ausgewählte Matte löschen [</translation>
    </message>
</context>
<context>
    <name>TInsertCmdFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/insertcmdfrm.cpp" line="+14"/>
        <source>Insert a new command</source>
        <translation>Neuen Befehl einfügen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Move forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move back</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn right</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn left</source>
        <translation>Links drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>TIntroFrm</name>
    <message>
        <location filename="../src/editor/dialogs/introfrm.cpp" line="+30"/>
        <source>Would you like to add a new mat?</source>
        <translation>Möchtest du eine neue Matte anlegen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TKVActivitiesPanel</name>
    <message>
        <location filename="../src/editor/panels/activitiespanel.cpp" line="+9"/>
        <source>Activities</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>TKVColorFrm</name>
    <message>
        <location filename="../src/shell/kvcolorfrm.cpp" line="+233"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Kivos Farben ändern</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pick a colour for Kivo&apos;s body</source>
        <translation>Wähle eine Farbe für Kivos Körper</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colout for the black stripes</source>
        <translation>Wähle eine Farbe für die schwarzen Streifen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colour for Kivo&apos;s head</source>
        <translation>Wähle eine Farbe für Kivos Kopf</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Default colours</source>
        <translation>Normale Farben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More colours</source>
        <translation>Weitere Farben</translation>
    </message>
</context>
<context>
    <name>TKVCommand</name>
    <message>
        <location filename="../src/model/kvcommand.cpp" line="+29"/>
        <source>Move forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move back</source>
        <translation>Rückwärts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn right</source>
        <translation>Rechts drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn left</source>
        <translation>Links drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>TKVDesignFrm</name>
    <message>
        <location filename="../src/shell/kvdesignfrm.cpp" line="+61"/>
        <source>Kivo Shell Designer</source>
        <translation>Kivo-Hüllen gestalten</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Add Kivo&apos;s colour scheme to the shell gallery</source>
        <translation>Kivos Farben in die Hüllen-Galerie legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Kivos Farben zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply texture</source>
        <translation>Bild auf Kivo legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove texture</source>
        <translation>Bild von Kivo nehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Kivos&apos;s colours</source>
        <translation>Kivos Farben wählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern generator</source>
        <translation>Muster malen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warp the picture</source>
        <translation>Bild verbiegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+283"/>
        <source>Add your own picture</source>
        <translation>Eigenes Bild dazunehmen</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Start a new blank picture</source>
        <translation>Neues leeres Bild anfangen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Undo last change</source>
        <translation>Letzte Änderung zurücknehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile the picture</source>
        <translation>Bild kacheln</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Kivo&apos;s buttons</source>
        <translation>Kivos Knöpfe zeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print a shell for Kivo</source>
        <translation>Eine Hülle für Kivo drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Draw lines</source>
        <translation>Linien malen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill with colour</source>
        <translation>Mit Farbe füllen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set line width</source>
        <translation>Linienbreite einstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use symmetrical drawing</source>
        <translation>Symmetrisch malen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symmetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set symmetry</source>
        <translation>Symmetrie einstellen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply colours to Kivo</source>
        <translation>Farben auf Kivo übertragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the designer without making any changes</source>
        <translation>Schließen, ohne etwas zu ändern</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TKVDocument</name>
    <message>
        <location filename="../src/model/kvdocument.cpp" line="+23"/>
        <source>%1 was changed by another program since it was opened or saved here. Do you want to overwrite it, save your work under another name, or cancel?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet oder gespeichert wurde. Willst du es überschreiben, deine Arbeit unter einem anderen Namen speichern oder abbrechen?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Kivo 1</source>
        <translation>Kivo 1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Untitled</source>
        <translation>Ohne Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>%1 wurde geändert.<byte value="xd"/>Möchtest du die Änderungen speichern?</translation>
    </message>
    <message>
        <location filename="../src/widgets/ondiskquestion.cpp" line="+12"/>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
</context>
<context>
    <name>TKVEditFrm</name>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+57"/>
        <location filename="../src/editor/editorquestions.cpp" line="+21"/>
        <source>Kivo mat editor</source>
        <translation>Kivo-Matteneditor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a valid Kivo mat file</source>
        <translation>Keine gültige Kivo-Mattendatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The current file has changes. Do you want to save the changes?</source>
        <translation>Die Datei wurde geändert. Möchtest du die Änderungen speichern?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close program</source>
        <translation>Programm schließen</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Place %1</source>
        <translation>%1 hinstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn %1</source>
        <translation>%1 drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip %1</source>
        <translation>%1 kippen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 could not be read when the editor started. Replace it with the mats shown here?</source>
        <translation>%1 konnte beim Start des Editors nicht gelesen werden. Soll es durch die Matten hier ersetzt werden?</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Import mat %1</source>
        <translation>Matte %1 importieren</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The mat picture could not be saved: %1</source>
        <translation>Das Mattenbild konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>Add mat %1</source>
        <translation>Matte %1 hinzufügen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete mat %1</source>
        <translation>Matte %1 löschen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Move mat %1</source>
        <translation>Matte %1 verschieben</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change the ID of mat %1</source>
        <translation>ID von Matte %1 ändern</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rename mat %1</source>
        <translation>Matte %1 umbenennen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Move home square</source>
        <translation>Startfeld verschieben</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>New activity</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Edit activity %1</source>
        <translation>Aufgabe %1 ändern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visit square %1 (%2)</source>
        <translation>Besuche Feld %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit square %1</source>
        <translation>Besuche Feld %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avoid square %1 (%2)</source>
        <translation>Meide Feld %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avoid square %1</source>
        <translation>Meide Feld %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause on square %1 (%2)</source>
        <translation>Pause auf Feld %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause on square %1</source>
        <translation>Pause auf Feld %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete activity %1</source>
        <translation>Aufgabe %1 löschen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Move activity %1</source>
        <translation>Aufgabe %1 verschieben</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>The sound file could not be copied: %1</source>
        <translation>Die Tondatei konnte nicht kopiert werden: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove sound</source>
        <translation>Ton entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Give sound %1</source>
        <translation>Ton %1 wählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Show grid</source>
        <translation>Gitter zeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide grid</source>
        <translation>Gitter ausblenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change grid colour</source>
        <translation>Gitterfarbe ändern</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Achsen zeigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide axes</source>
        <translation>Achsen ausblenden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Store perspective view</source>
        <translation>3D-Ansicht merken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Store plan view</source>
        <translation>Draufsicht merken</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The instructions name squares, but the square names are not shown: tick &quot;Show axes&quot; so the child can find them.</source>
        <translation>Die Anleitung nennt Felder, aber die Feldnamen sind nicht zu sehen: Kreuze &quot;Achsen zeigen&quot; an, damit das Kind sie findet.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The objects on this mat show only while no activity is chosen: the child will not see them during the activities.</source>
        <translation>Die Gegenstände auf dieser Matte sind nur zu sehen, solange keine Aufgabe gewählt ist: Bei den Aufgaben sieht das Kind sie nicht.</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity %1</source>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <location filename="../src/editor/editorquestions.cpp" line="+6"/>
        <source>Kivo mat files(*.kvm)</source>
        <translation>Kivo-Mattendateien (*.kvm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound file(*.mp3, *.wma)</source>
        <translation>Tondatei (*.mp3, *.wma)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Fertige Tondatei hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/editor/editorguard.cpp" line="+22"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+178"/>
        <source>3D Objects</source>
        <translation>3D-Objekte</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Help index</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help contents</source>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>OpenGL-Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>What the child will not see</source>
        <translation>Was das Kind nicht sieht</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Main</source>
        <translation>Hauptleiste</translation>
    </message>
    <message>
        <location filename="../src/editor/commands/editorcommandparts.cpp" line="+52"/>
        <source>Click on the picture to set the start square</source>
        <translation>Klick auf das Bild, um das Startfeld festzulegen</translation>
    </message>
</context>
<context>
    <name>TKVEditorActivityCommands</name>
    <message>
        <location filename="../src/editor/commands/editoractivitycommands.cpp" line="+21"/>
        <source>Create a new activity</source>
        <translation>Neue Aufgabe anlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New activity</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected activity</source>
        <translation>Ausgewählte Aufgabe ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected activity</source>
        <translation>Ausgewählte Aufgabe löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the selected activity</source>
        <translation>Startfeld der ausgewählten Aufgabe festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity up the list</source>
        <translation>Ausgewählte Aufgabe in der Liste nach oben schieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity down the list</source>
        <translation>Ausgewählte Aufgabe in der Liste nach unten schieben</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Delete %1 from %2?</source>
        <translation>Lösche %1 aus %2?</translation>
    </message>
</context>
<context>
    <name>TKVEditorBoard</name>
    <message>
        <location filename="../src/editor/editorboard.cpp" line="+27"/>
        <source>Mat view</source>
        <translation>Mattenansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Linke Maustaste: drehen.  Rechte Maustaste: verschieben.  Mausrad: zoomen.</translation>
    </message>
</context>
<context>
    <name>TKVEditorFileCommands</name>
    <message>
        <location filename="../src/editor/commands/editorfilecommands.cpp" line="+21"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Mat</source>
        <translation>Matte importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>Kivo wurde beendet, bevor deine Arbeit gespeichert war. Möchtest du sie zurückhaben?</translation>
    </message>
</context>
<context>
    <name>TKVEditorMatCommands</name>
    <message>
        <location filename="../src/editor/commands/editormatcommands.cpp" line="+30"/>
        <source>Add new Lumo mat</source>
        <translation>Neue Lumo-Matte hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a new mat</source>
        <translation>Neue Matte anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New mat</source>
        <translation>Neue Matte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete selected mat</source>
        <translation>Ausgewählte Matte löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current mat</source>
        <translation>Diese Matte löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the mat</source>
        <translation>Startfeld der Matte festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re-name the selected mat</source>
        <translation>Ausgewählte Matte umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat up the list</source>
        <translation>Ausgewählte Matte in der Liste nach oben schieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat down the list</source>
        <translation>Ausgewählte Matte in der Liste nach unten schieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mat ID</source>
        <translation>Matten-ID</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Can&apos;t delete defaults mats</source>
        <translation>Die mitgelieferten Matten können nicht gelöscht werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [%1]</source>
        <translation>Ausgewählte Matte löschen [%1]</translation>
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
        <translation>Fertige Tondatei hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Eigene Anleitung aufnehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Gesprochene Anleitung abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Tondatei entfernen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add audio instructions</source>
        <translation>Gesprochene Anleitung hinzufügen</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The folder %1 could not be made</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>TKVEditorViewMenus</name>
    <message>
        <location filename="../src/editor/commands/editorviewmenus.cpp" line="+78"/>
        <source>Show grid</source>
        <translation>Gitter zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Achsen zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use current view for perspective view </source>
        <translation>Diese Ansicht als 3D-Ansicht nehmen </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use current view for plan view</source>
        <translation>Diese Ansicht als Draufsicht nehmen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete selected object</source>
        <translation>Ausgewähltes Objekt löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Ausgewähltes Objekt um 45 Grad drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertical</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap objects to the grid</source>
        <translation>Objekte am Gitter ausrichten</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Grid colour</source>
        <translation>Gitterfarbe</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+32"/>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set grid options</source>
        <translation>Gitter einstellen</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+86"/>
        <location line="+1"/>
        <source>View defaults</source>
        <translation>Standardansichten</translation>
    </message>
</context>
<context>
    <name>TKVExitPrompts</name>
    <message>
        <location filename="../src/simapp/closequery.cpp" line="+96"/>
        <source>Do you want to save your work?</source>
        <translation>Möchtest du deine Arbeit speichern?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
</context>
<context>
    <name>TKVHelpWindow</name>
    <message>
        <location filename="../src/widgets/kvhelpwindow.cpp" line="+40"/>
        <location line="+83"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+152"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Type a word to find</source>
        <translation>Tipp ein Wort zum Suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Index</source>
        <translation>Stichwörter</translation>
    </message>
</context>
<context>
    <name>TKVInfoPanel</name>
    <message>
        <location filename="../src/editor/panels/infopanel.cpp" line="+12"/>
        <source>Activity information</source>
        <translation>Infos zur Aufgabe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target squares</source>
        <translation>Zielfelder</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat with no activities</source>
        <translation>Matte ohne Aufgaben</translation>
    </message>
</context>
<context>
    <name>TKVJacketFrm</name>
    <message>
        <location filename="../src/shell/kvjacketfrm.cpp" line="+55"/>
        <source>Print a shell for Kivo</source>
        <translation>Eine Hülle für Kivo drucken</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move the pattern up or down</source>
        <translation>Das Muster nach oben oder unten schieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern repeat</source>
        <translation>Wie oft das Muster kommt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Print..</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Kivo jacket</source>
        <translation>Kivo-Hülle aus Papier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The jacket could not be printed on %1.</source>
        <translation>Die Hülle konnte nicht auf %1 gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>TKVLanguageMenu</name>
    <message>
        <location filename="../src/widgets/kvlanguagemenu.cpp" line="+13"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The new language is used from the next start of the program.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start des Programms.</translation>
    </message>
</context>
<context>
    <name>TKVListenButton</name>
    <message>
        <location filename="../src/widgets/kvlistenbutton.cpp" line="+20"/>
        <location line="+2"/>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Hear the instructions as a child will hear them</source>
        <translation>Hör dir die Anleitung so an, wie ein Kind sie hört</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Es gibt keine Sprachausgabe, darum kann die Anleitung nicht vorgelesen werden.</translation>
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
        <translation>Keine gültige Datei</translation>
    </message>
</context>
<context>
    <name>TKVReader</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+93"/>
        <source>The file ends too early</source>
        <translation>Die Datei endet zu früh</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>A stored size is negative</source>
        <translation>Eine gespeicherte Größe ist negativ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A stored size of %1 bytes is larger than the %2 bytes left in the file</source>
        <translation>Eine gespeicherte Größe von %1 Bytes ist größer als die %2 Bytes, die in der Datei übrig sind</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>A stored text has a negative length</source>
        <translation>Ein gespeicherter Text hat eine negative Länge</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file says it holds %1 %2, but only %3 bytes are left</source>
        <translation>Die Datei gibt an, %1 %2 zu enthalten, aber es sind nur noch %3 Bytes übrig</translation>
    </message>
</context>
<context>
    <name>TKVRecovery</name>
    <message>
        <location filename="../src/model/kvrecovery.cpp" line="+139"/>
        <source>the recovery folder cannot be used</source>
        <translation>der Ordner zur Wiederherstellung kann nicht benutzt werden</translation>
    </message>
</context>
<context>
    <name>TKVSkins</name>
    <message>
        <location filename="../src/widgets/kvskins.cpp" line="+62"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast</source>
        <translation>Starke Farben</translation>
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
        <translation>Bildqualität</translation>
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
        <translation>Schnellste</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The new view quality applies when Kivo starts again.</source>
        <translation>Die neue Bildqualität gilt ab dem nächsten Start von Kivo.</translation>
    </message>
</context>
<context>
    <name>TKVWriter</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="-131"/>
        <source>Could not write the file: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>TKivoBoard</name>
    <message>
        <location filename="../src/simapp/kivoboard.cpp" line="+48"/>
        <source>3D view</source>
        <translation>3D-Ansicht</translation>
    </message>
</context>
<context>
    <name>TKivoFrm</name>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+252"/>
        <source>The mat&apos;s picture &quot;%1&quot; could not be found.</source>
        <translation>Das Bild &quot;%1&quot; für die Matte wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No sound output was found, so sounds cannot be played.</source>
        <translation>Es wurde keine Tonausgabe gefunden, deshalb können keine Töne abgespielt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Es gibt keine Sprachausgabe, darum kann die Anleitung nicht vorgelesen werden.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>This program was made on an earlier version of the mat &quot;%1&quot;.</source>
        <translation>Dieses Programm wurde mit einer älteren Fassung der Matte &quot;%1&quot; gemacht.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shell designer</source>
        <translation>Hülle gestalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Kivos Farben ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell gallery</source>
        <translation>Hüllen-Galerie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shell for Kivo</source>
        <translation>Wähle eine Hülle für Kivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Kivos Farben zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="-109"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print..</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Toolbars</source>
        <translation>&amp;Werkzeugleisten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mat</source>
        <translation>&amp;Matte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Activity</source>
        <translation>Auf&amp;gabe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+10"/>
        <source>Main</source>
        <translation>Hauptleiste</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to rotate the 3d view</source>
        <translation>Dreh die 3D-Ansicht mit der Maus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to pan the 3d view</source>
        <translation>Verschieb die 3D-Ansicht mit der Maus</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Use the mouse to rotate or pan the view</source>
        <translation>Dreh oder verschieb die Ansicht mit der Maus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Linke Maustaste: drehen.  Rechte Maustaste: verschieben.  Mausrad: zoomen.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>Kivo wurde beendet, bevor deine Arbeit gespeichert war. Möchtest du sie zurückhaben?</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoguard.cpp" line="+21"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoquestions.cpp" line="+39"/>
        <source>Kivo files (*.kv1)</source>
        <translation>Kivo-Dateien (*.kv1)</translation>
    </message>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+34"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+114"/>
        <source>Well done!</source>
        <translation>Super gemacht!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+11"/>
        <source>Try again</source>
        <translation>Versuch es noch mal</translation>
    </message>
</context>
<context>
    <name>TKivoHelp</name>
    <message>
        <location filename="../src/simapp/kivohelp.cpp" line="+26"/>
        <source>Help contents</source>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help index</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo Shell Designer</source>
        <translation>Kivo-Hüllen gestalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On-line video tutorials</source>
        <translation>Lernvideos im Internet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>OpenGL-Info</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TLargeButtons</name>
    <message>
        <location filename="../src/simapp/largebuttons.cpp" line="+86"/>
        <source>Large buttons (whiteboard)</source>
        <translation>Große Knöpfe (Tafel)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bigger buttons and text for a finger on a whiteboard</source>
        <translation>Größere Knöpfe und Schrift für deinen Finger an der Tafel</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close %1</source>
        <translation>%1 schließen</translation>
    </message>
</context>
<context>
    <name>TLargerText</name>
    <message>
        <location filename="../src/widgets/largertext.cpp" line="+100"/>
        <source>Larger text</source>
        <translation>Größere Schrift</translation>
    </message>
</context>
<context>
    <name>TLoadPicFrm</name>
    <message>
        <location filename="../src/shell/loadpicfrm.cpp" line="+231"/>
        <source>Choose the part of the picture to use</source>
        <translation>Wähle den Teil des Bildes, den du nehmen möchtest</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to start</source>
        <translation>Zurück zum Anfang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TMatCommands</name>
    <message>
        <location filename="../src/simapp/commands/matcommands.cpp" line="+35"/>
        <location line="+18"/>
        <source>Add a new mat</source>
        <translation>Neue Matte anlegen</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Set home square</source>
        <translation>Startfeld festlegen</translation>
    </message>
</context>
<context>
    <name>TMatPPFrm</name>
    <message>
        <location filename="../src/simapp/print/matppfrm.cpp" line="+14"/>
        <source>Printer busy. Try again later.</source>
        <translation>Der Drucker ist beschäftigt. Versuch es später noch mal.</translation>
    </message>
</context>
<context>
    <name>TNameEdit</name>
    <message>
        <location filename="../src/editor/dialogs/nameedit.cpp" line="+12"/>
        <source>Re-name the selected mat</source>
        <translation>Ausgewählte Matte umbenennen</translation>
    </message>
</context>
<context>
    <name>TNameFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/namefrm.cpp" line="+11"/>
        <source>Enter your name</source>
        <translation>Schreib deinen Namen</translation>
    </message>
</context>
<context>
    <name>TNewLumoMatFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newlumomatfrm.cpp" line="+14"/>
        <source>New Lumo mat</source>
        <translation>Neue Lumo-Matte</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat name</source>
        <translation>Name der Matte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mat picture file</source>
        <translation>Bilddatei der Matte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X Squares</source>
        <translation>Felder in X-Richtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y Squares</source>
        <translation>Felder in Y-Richtung</translation>
    </message>
</context>
<context>
    <name>TNewMatFrm</name>
    <message>
        <location filename="../src/mattools/newmatfrm.cpp" line="+101"/>
        <source>All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)</source>
        <translation>Alle Bilder (*.png *.jpg *.jpeg *.bmp);;PNG-Bild (*.png);;JPEG-Bild (*.jpg);;JPEG-Bild (*.jpeg);;Bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create a new mat</source>
        <translation>Neue Matte anlegen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. Enter a name for the new mat</source>
        <translation>1. Gib der neuen Matte einen Namen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This name will appear in the list of additional mats in the main program.</source>
        <translation>Dieser Name steht dann in der Liste der weiteren Matten.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2. Choose a picture for the new mat.</source>
        <translation>2. Wähle ein Bild für die neue Matte.</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+60"/>
        <source>Choose a picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>X squares</source>
        <translation>Felder quer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Y squares</source>
        <translation>Felder hoch</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click and drag to move the grid</source>
        <translation>Klicken und ziehen, um das Gitter zu verschieben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play audio instructions</source>
        <translation>Gesprochene Anleitung abspielen</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>There is already a mat called </source>
        <translation>Es gibt schon eine Matte mit dem Namen </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose another name</source>
        <translation>Bitte wähle einen anderen Namen</translation>
    </message>
</context>
<context>
    <name>TNewTaskFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newtaskfrm.cpp" line="+30"/>
        <source>Create a new activity</source>
        <translation>Neue Aufgabe anlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
</context>
<context>
    <name>TNumberInputFrm</name>
    <message>
        <location filename="../src/editor/dialogs/numberinputfrm.cpp" line="+49"/>
        <source>Number:</source>
        <translation>Zahl:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>TObjectCommands</name>
    <message>
        <location filename="../src/simapp/commands/objectcommands.cpp" line="+16"/>
        <source>Delete selected object</source>
        <translation>Ausgewähltes Objekt löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Ausgewähltes Objekt um 45 Grad drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip vertical</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snap objects to the grid</source>
        <translation>Objekte am Gitter ausrichten</translation>
    </message>
</context>
<context>
    <name>TObjectLibraryPanel</name>
    <message>
        <location filename="../src/widgets/objectlibrarypanel.cpp" line="+330"/>
        <source>3D Objects</source>
        <translation>3D-Objekte</translation>
    </message>
</context>
<context>
    <name>TObjectWords</name>
    <message>
        <location filename="../src/scene/objectwords.cpp" line="+13"/>
        <source>No object selected</source>
        <translation>Kein Objekt ausgewählt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 on square %2</source>
        <translation>%1 auf Feld %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on square %2, facing %3</source>
        <translation>%1 auf Feld %2, zeigt %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tab selects the next object. The arrow keys move it a square, R turns it and F flips it.</source>
        <translation>Tab wählt das nächste Objekt. Mit den Pfeiltasten schiebst du es ein Feld weiter, R dreht es und F kippt es.</translation>
    </message>
</context>
<context>
    <name>TOptionsCommands</name>
    <message>
        <location filename="../src/simapp/commands/optionscommands.cpp" line="+20"/>
        <source>Set speed</source>
        <translation>Tempo einstellen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set pause time</source>
        <translation>Pausenlänge einstellen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show index pictures</source>
        <translation>Bilder in der Übersicht zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play &quot;Well Done&quot; sound</source>
        <translation>„Super gemacht“ abspielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &quot;Try again&quot;</source>
        <translation>„Versuch es noch mal“ zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a run that misses the activity, show and say &quot;Try again&quot;</source>
        <translation>Nach einem Lauf, der die Aufgabe nicht schafft, „Versuch es noch mal“ zeigen und sagen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keypad 5 and Enter run the program</source>
        <translation>Ziffernblock 5 und Enter starten das Programm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad 5 and keypad Enter do all the commands in the list</source>
        <translation>Ziffernblock 5 und Enter auf dem Ziffernblock führen alle Befehle der Liste aus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Read instructions aloud</source>
        <translation>Anleitung vorlesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An activity without a recording has its instructions read aloud</source>
        <translation>Bei einer Aufgabe ohne Aufnahme wird die Anleitung vorgelesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toolbars at top</source>
        <translation>Werkzeugleisten oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars at bottom</source>
        <translation>Werkzeugleisten unten</translation>
    </message>
</context>
<context>
    <name>TPathView</name>
    <message>
        <location filename="../src/simapp/pathview.cpp" line="+13"/>
        <source>Show the robot&apos;s path</source>
        <translation>Den Weg des Roboters zeigen</translation>
    </message>
</context>
<context>
    <name>TPrintAbortFrm</name>
    <message>
        <location filename="../src/simapp/print/printabortfrm.cpp" line="+12"/>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing Page %1:%2 - %3%</source>
        <translation>Drucke Seite %1:%2 - %3%</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <location filename="../src/simapp/print/printcommands.cpp" line="+65"/>
        <source>Mat</source>
        <translation>Matte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Command list + activity</source>
        <translation>Befehlsliste + Aufgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command list + mat</source>
        <translation>Befehlsliste + Matte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo</source>
        <translation>Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print command list and activity</source>
        <translation>Befehlsliste und Aufgabe drucken</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewFrm</name>
    <message>
        <location filename="../src/simapp/print/printpreviewfrm.cpp" line="+39"/>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Close the print preview</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print..</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
</context>
<context>
    <name>TProgramPanel</name>
    <message>
        <location filename="../src/simapp/panels/programpanel.cpp" line="+93"/>
        <source>Do all the commands in the list</source>
        <translation>Alle Befehle der Liste ausführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return to start</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete all the commands in the list</source>
        <translation>Alle Befehle der Liste löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected command</source>
        <translation>Ausgewählten Befehl löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert a command after the selected command</source>
        <translation>Befehl nach dem ausgewählten einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the selected command</source>
        <translation>Ausgewählten Befehl ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show steps</source>
        <translation>Schritte zeigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete command</source>
        <translation>Befehl löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert command</source>
        <translation>Befehl einfügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change command</source>
        <translation>Befehl ändern</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+36"/>
        <source>Navigation</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The arrow keys add Kivo&apos;s steps; Return runs the program.</source>
        <translation>Die Pfeiltasten geben Kivo Schritte; die Eingabetaste startet das Programm.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Command list</source>
        <translation>Befehlsliste</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 of %2: %3</source>
        <translation>%1 von %2: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Add command</source>
        <translation>Befehl anfügen</translation>
    </message>
</context>
<context>
    <name>TProgramRunner</name>
    <message>
        <location filename="../src/sim/programrunner.cpp" line="+228"/>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command %d of %d</source>
        <translation>Befehl %d von %d</translation>
    </message>
</context>
<context>
    <name>TProgramUndo</name>
    <message>
        <location filename="../src/sim/programundo.cpp" line="+136"/>
        <source>Place object</source>
        <translation>Objekt hinstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flip object</source>
        <translation>Objekt kippen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn object</source>
        <translation>Objekt drehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move object</source>
        <translation>Objekt verschieben</translation>
    </message>
</context>
<context>
    <name>TRobotNarrator</name>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+14"/>
        <source>Kivo bumped into something</source>
        <translation>Kivo ist gegen etwas gestoßen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kivo bumped into something: %1</source>
        <translation>Kivo ist gegen etwas gestoßen: %1</translation>
    </message>
</context>
<context>
    <name>TRobotWords</name>
    <message>
        <location filename="../src/sim/robotwords.cpp" line="+36"/>
        <source>Kivo is off the mat %1</source>
        <translation>Kivo ist nicht auf der Matte %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kivo is on square %1 on %2, turning</source>
        <translation>Kivo ist auf Feld %1 auf %2 und dreht sich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo is on square %1 on %2, facing %3</source>
        <translation>Kivo ist auf Feld %1 auf %2 und schaut %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ahead is the edge of the mat.</source>
        <translation>Vor Kivo ist der Rand der Matte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ahead is square %1.</source>
        <translation>Vor Kivo ist Feld %1.</translation>
    </message>
</context>
<context>
    <name>TShellPalette</name>
    <message>
        <location filename="../src/shell/shellpalette.cpp" line="+15"/>
        <source>Click to set the colour</source>
        <translation>Klick, um die Farbe zu wählen</translation>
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
        <translation>Mit der linken Maustaste drehen, mit der rechten Maustaste verschieben</translation>
    </message>
</context>
<context>
    <name>TSoundFrm</name>
    <message>
        <location filename="../src/editor/dialogs/soundfrm.cpp" line="+51"/>
        <source>Record instructions</source>
        <translation>Anleitung aufnehmen</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+159"/>
        <source>Set output filename</source>
        <translation>Dateinamen festlegen</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+172"/>
        <source>Output filename: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+60"/>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+38"/>
        <location line="+142"/>
        <location line="+49"/>
        <location line="+16"/>
        <location line="+13"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+38"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Microphone volume</source>
        <translation>Mikrofon-Lautstärke</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mixer</source>
        <translation>Mischpult</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording levels</source>
        <translation>Aufnahmepegel</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recording status</source>
        <translation>Stand der Aufnahme</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+23"/>
        <source>Play back</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="+59"/>
        <location line="+110"/>
        <source>No microphone found</source>
        <translation>Kein Mikrofon gefunden</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>sound files(*.wma)</source>
        <translation>Tondateien (*.wma)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Waiting for the microphone...</source>
        <translation>Warte auf das Mikrofon...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording %1</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused %1</source>
        <translation>Pause %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The recording could not be saved: %1</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="-115"/>
        <source>The recording stopped: the microphone could not be read</source>
        <translation>Die Aufnahme wurde beendet: Das Mikrofon konnte nicht gelesen werden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Set speed</source>
        <translation>Tempo einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed </source>
        <translation>Tempo </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Set pause time</source>
        <translation>Pausenlänge einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause time</source>
        <translation>Pausenlänge</translation>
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
        <translation>Zielfeld einstellen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Square properties</source>
        <translation> Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the square</source>
        <translation>Feld besuchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avoid the square</source>
        <translation>Feld meiden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause on the square</source>
        <translation>Pause auf dem Feld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Marker style</source>
        <translation> Markierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No marker</source>
        <translation>Keine Markierung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tick</source>
        <translation>Haken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numerical value</source>
        <translation>Zahlenwert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set numerical value for the selected square</source>
        <translation>Zahlenwert für das ausgewählte Feld festlegen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Set a numerical value for the square</source>
        <translation>Zahlenwert für das Feld festlegen</translation>
    </message>
</context>
<context>
    <name>TSquareWords</name>
    <message>
        <location filename="../src/model/squarewords.cpp" line="+26"/>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>nach unten</translation>
    </message>
</context>
<context>
    <name>TTexturePanel</name>
    <message>
        <location filename="../src/shell/texturepanel.cpp" line="+129"/>
        <source>Add the selected picture to the drawing area</source>
        <translation>Ausgewähltes Bild auf die Malfläche legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add selected picture to Kivo</source>
        <translation>Ausgewähltes Bild auf Kivo legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the current picture to the gallery</source>
        <translation>Dieses Bild in die Galerie legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected thumbnail</source>
        <translation>Ausgewähltes kleines Bild löschen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Double click to add the picture to the drawing area</source>
        <translation>Doppelklick legt das Bild auf die Malfläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Textures</source>
        <translation>Meine Bilder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add to drawing area</source>
        <translation>Auf die Malfläche legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Kivo</source>
        <translation>Auf Kivo legen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected thumbnail</source>
        <translation>Ausgewähltes kleines Bild löschen</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>There is no picture to add.</source>
        <translation>Es gibt kein Bild zum Hinzufügen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>Das Bild konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Delete this thumbnail?<byte value="xd"/>
This cannot be undone.</source>
        <translation>Dieses kleine Bild löschen?<byte value="xd"/>
Das kann man nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>TUserTextureLib</name>
    <message>
        <location filename="../src/model/usertexturelib.cpp" line="+17"/>
        <source>Not a valid texure library file</source>
        <translation>Keine gültige Bildersammlungsdatei</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <location filename="../src/simapp/commands/viewcommands.cpp" line="+33"/>
        <source>Show a 3D view</source>
        <translation>3D-Ansicht zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show a top view</source>
        <translation>Ansicht von oben zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Kivo&apos;s eye view</source>
        <translation>Mit Kivos Augen sehen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other..</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show grid</source>
        <translation>Gitter zeigen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Achsen zeigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy 3D display</source>
        <translation>3D-Bild kopieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset the view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole mat again</source>
        <translation>Wieder die ganze Matte zeigen</translation>
    </message>
</context>
<context>
    <name>TWarningFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/warningfrm.cpp" line="+31"/>
        <source>The real Kivo can only hold 40 commands.</source>
        <translation>Der echte Kivo kann nur 40 Befehle speichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to continue?</source>
        <translation>Möchtest du weitermachen?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Don&apos;t ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>TWarpFrm</name>
    <message>
        <location filename="../src/shell/warpfrm.cpp" line="+127"/>
        <source>Warp the picture</source>
        <translation>Bild verbiegen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warp</source>
        <translation>Schieben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set brush size</source>
        <translation>Pinselgröße einstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Was ist neu</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What&apos;s new in Kivo</source>
        <translation>Neu in Kivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr zeigen</translation>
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
        <location filename="../src/wmaencoder/ffmpegwmaencoder.cpp" line="+147"/>
        <location line="+26"/>
        <location line="+126"/>
        <source>encoding failed</source>
        <translation>Umwandeln fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+157"/>
        <source>writing failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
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
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>unsupported sound format</source>
        <translation>Tonformat wird nicht unterstützt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>this system has no WMA encoder</source>
        <translation>dieses System hat keinen WMA-Kodierer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this system cannot write ASF files</source>
        <translation>dieses System kann keine ASF-Dateien schreiben</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the WMA encoder could not be opened</source>
        <translation>der WMA-Kodierer konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the WMA encoder could not be set up</source>
        <translation>der WMA-Kodierer konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the file&apos;s header could not be written</source>
        <translation>der Dateikopf konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the file&apos;s index could not be written</source>
        <translation>der Dateiindex konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/editor/sound/wmawriter.cpp" line="+50"/>
        <source>The sound encoder that records sounds is missing (%1). Install Kivo again to record sounds.</source>
        <translation>Der Teil, der Töne aufnimmt, fehlt (%1). Installiere Kivo noch einmal, dann kannst du Töne aufnehmen.</translation>
    </message>
</context>
<context>
    <name>TbzPatternFrm</name>
    <message>
        <location filename="../src/shell/bzpatternfrm.cpp" line="+230"/>
        <source>Pattern generator</source>
        <translation>Muster malen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag the small blue boxes to create the pattern</source>
        <translation>Zieh an den kleinen blauen Kästchen, um das Muster zu formen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move up in the list</source>
        <translation>In der Liste nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down in the list</source>
        <translation>In der Liste nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shape</source>
        <translation>Ausgewählte Form löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click to edit or delete a shape</source>
        <translation>Klick, um eine Form zu ändern oder zu löschen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click a colour for the line. Right-click a colour to fill the shape.</source>
        <translation>Klick auf eine Farbe für die Linie. Ein Rechtsklick auf eine Farbe füllt die Form.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a new shape</source>
        <translation>Neue Form dazunehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the background colour</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete all shapes</source>
        <translation>Alle Formen löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set the line width</source>
        <translation>Linienbreite einstellen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Symmetry</source>
        <translation>Symmetrie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Set the symmetry</source>
        <translation>Symmetrie einstellen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern only</source>
        <translation>Nur das Muster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern + background</source>
        <translation>Muster + Hintergrund</translation>
    </message>
</context>
<context>
    <name>UserMats</name>
    <message>
        <location filename="../src/simapp/usermats.cpp" line="+62"/>
        <source>The new mat has no picture.</source>
        <translation>Die neue Matte hat kein Bild.</translation>
    </message>
</context>
<context>
    <name>kvfile</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+1"/>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
</TS>
