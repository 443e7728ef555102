<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>BoundedPicture</name>
    <message>
        <location filename="../src/model/boundedpicture.cpp" line="+28"/>
        <source>a shell&apos;s thumbnail</source>
        <translation>mały obrazek obudowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a shell&apos;s picture</source>
        <translation>obrazek obudowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a picture of the picture library</source>
        <translation>obrazek z biblioteki obrazków</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a mat picture</source>
        <translation>obrazek maty</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>A stored picture cannot be read</source>
        <translation>Nie można odczytać zapisanego obrazka</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The pictures stored in this file would need more memory than a file of its size can reasonably hold</source>
        <translation>Obrazki zapisane w tym pliku potrzebowałyby więcej pamięci, niż rozsądnie może zawierać plik tej wielkości</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A stored picture of %1 x %2 pixels is too large for %3</source>
        <translation>Zapisany obrazek o wymiarach %1 x %2 pikseli jest za duży dla %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
</context>
<context>
    <name>EditorApp</name>
    <message>
        <location filename="../src/editor/editorapp.cpp" line="+41"/>
        <source>The Kivo mat editor: make mats from your own pictures and set activities on them.</source>
        <translation>Edytor mat Kivo: zrób maty z własnych obrazków i przygotuj na nich zadania.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Uruchom, narysuj pierwszą klatkę, podaj potrzebny czas i zakończ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A mat set (.kvm) to open.</source>
        <translation>Zestaw mat (.kvm) do otwarcia.</translation>
    </message>
</context>
<context>
    <name>KVFile</name>
    <message>
        <location filename="../src/model/kvfile.cpp" line="+52"/>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The file &quot;%1&quot; could not be opened.</source>
        <translation>Nie udało się otworzyć pliku „%1”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; could not be saved.</source>
        <translation>Nie udało się zapisać pliku „%1”.</translation>
    </message>
</context>
<context>
    <name>KivoPrint</name>
    <message>
        <location filename="../src/raster/printpages.cpp" line="+198"/>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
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
        <translation>To nie jest poprawny plik maty Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a Kivo program or mat-set file</source>
        <translation>To nie jest plik programu ani zestawu mat Kivo</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="-45"/>
        <source>--mat needs a mat ID</source>
        <translation>--mat wymaga ID maty</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--activity needs an activity number (1 for the first, 0 for none)</source>
        <translation>--activity wymaga numeru zadania (1 dla pierwszego, 0 dla żadnego)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolreport.cpp" line="-45"/>
        <source>--content needs a folder</source>
        <translation>--content wymaga folderu</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolreport.cpp" line="-9"/>
        <location line="+17"/>
        <source>-o needs an output file</source>
        <translation>-o wymaga pliku wyjściowego</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--mat is required</source>
        <translation>brak --mat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o is required</source>
        <translation>brak -o</translation>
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
        <translation>użycie:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+93"/>
        <source>not a mat-set or program file</source>
        <translation>to nie jest plik zestawu mat ani programu</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no mat with ID %1</source>
        <translation>nie ma maty o ID %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>mat %1 has %n activities</source>
        <translation>
            <numerusform>mata %1 ma %n zadanie</numerusform>
            <numerusform>mata %1 ma %n zadania</numerusform>
            <numerusform>mata %1 ma %n zadań</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.cpp" line="-203"/>
        <source>sequence</source>
        <translation>kolejność</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>any order</source>
        <translation>dowolna kolejność</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>finish on a target</source>
        <translation>zakończ na celu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number sum</source>
        <translation>suma liczb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spelling</source>
        <translation>literowanie</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mat (ID)</source>
        <translation>Mata (ID)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activity</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stored Done</source>
        <translation>Zapisane: gotowe</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+14"/>
        <source>pass</source>
        <translation>zaliczone</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>fail</source>
        <translation>niezaliczone</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>done</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not done</source>
        <translation>niegotowe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, agrees</source>
        <translation>, zgadza się</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, differs</source>
        <translation>, różni się</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n activities checked: %1 passed, %2 failed; %3 with a stored Done flag that differs</source>
        <translation>
            <numerusform>Sprawdzono %n zadanie – zaliczone: %1, niezaliczone: %2; z innym zapisanym znacznikiem „gotowe”: %3</numerusform>
            <numerusform>Sprawdzono %n zadania – zaliczone: %1, niezaliczone: %2; z innym zapisanym znacznikiem „gotowe”: %3</numerusform>
            <numerusform>Sprawdzono %n zadań – zaliczone: %1, niezaliczone: %2; z innym zapisanym znacznikiem „gotowe”: %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n activities skipped: %1 without a saved program, %2 without target squares</source>
        <translation>
            <numerusform>Pominięto %n zadanie – bez zapisanego programu: %1, bez pól docelowych: %2</numerusform>
            <numerusform>Pominięto %n zadania – bez zapisanego programu: %1, bez pól docelowych: %2</numerusform>
            <numerusform>Pominięto %n zadań – bez zapisanego programu: %1, bez pól docelowych: %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+67"/>
        <source>unknown option</source>
        <translation>nieznana opcja</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.h" line="+13"/>
        <source>check [--json] FILE...</source>
        <translation>check [--json] FILE...</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcommand.cpp" line="-40"/>
        <source>Looks into, checks, draws, prints and rewrites Kivo files.</source>
        <translation>Przegląda, sprawdza, rysuje, drukuje i zapisuje na nowo pliki Kivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the commands below, with its arguments.</source>
        <translation>Jedno z poleceń poniżej, z jego argumentami.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Activities are counted from 1, as the programs list them. Exit codes: 0 done, 1 a file was refused or could not be written, 2 wrong usage.</source>
        <translation>Zadania są liczone od 1, tak jak pokazują je programy. Kody wyjścia: 0 gotowe, 1 plik został odrzucony lub nie dało się go zapisać, 2 złe użycie.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/tool/toolprint.cpp" line="+153"/>
        <location line="+107"/>
        <location filename="../src/tool/toolreport.cpp" line="+72"/>
        <location line="+48"/>
        <source>cannot be written: %1</source>
        <translation>nie można zapisać: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough memory</source>
        <translation>za mało pamięci</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.cpp" line="-47"/>
        <location line="+41"/>
        <source>Not a Kivo file</source>
        <translation>To nie jest plik Kivo</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.h" line="+7"/>
        <source>info FILE        print a mat set, program file, gallery, shell or picture library as JSON</source>
        <translation>info FILE        wypisuje zestaw mat, plik programu, galerię, obudowę lub bibliotekę obrazków jako JSON</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>resave IN OUT    write a Kivo file again in the newest layout (an older single shell becomes a one-shell gallery)</source>
        <translation>resave IN OUT    zapisuje plik Kivo na nowo w najnowszym układzie (starsza pojedyncza obudowa staje się galerią z jedną obudową)</translation>
    </message>
    <message>
        <location filename="../src/tool/tooljacket.cpp" line="+11"/>
        <location line="+3"/>
        <source>not a picture that can be read</source>
        <translation>to nie jest obrazek, który da się odczytać</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kivo jacket</source>
        <translation>Papierowa obudowa Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the PDF page could not be started</source>
        <translation>nie udało się zacząć strony PDF</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 needs a number</source>
        <translation>%1 wymaga liczby</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--repeat must be a number from %1 to %2</source>
        <translation>--repeat musi być liczbą od %1 do %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--offset must be a number from %1 to %2</source>
        <translation>--offset musi być liczbą od %1 do %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>-o needs one output file</source>
        <translation>-o wymaga jednego pliku wyjściowego</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolprint.cpp" line="-175"/>
        <location filename="../src/tool/toolrender.cpp" line="+60"/>
        <location filename="../src/tool/toolreport.cpp" line="-126"/>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only one PICTURE is taken</source>
        <translation>brany jest tylko jeden PICTURE</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PICTURE and -o OUT.pdf are required</source>
        <translation>PICTURE i -o OUT.pdf są wymagane</translation>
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
        <translation>--page wymaga mat, commands, commands-mat lub view</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--name needs a text</source>
        <translation>--name wymaga tekstu</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolrender.cpp" line="+8"/>
        <location filename="../src/tool/toolreport.cpp" line="+4"/>
        <source>no file given</source>
        <translation>nie podano pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--page is required</source>
        <translation>brak --page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>only --page mat can be written as a PNG picture</source>
        <translation>tylko --page mat można zapisać jako obrazek PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a PNG picture holds the mat of one file only</source>
        <translation>obrazek PNG zawiera matę tylko jednego pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o needs a file ending in .pdf or .png</source>
        <translation>-o wymaga pliku z końcówką .pdf lub .png</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the mat&apos;s picture %1 is missing</source>
        <translation>brakuje obrazka maty %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>printing needs a GUI application</source>
        <translation>drukowanie wymaga programu graficznego</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>cannot draw: %1</source>
        <translation>nie można narysować: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/tool/toolreport.cpp" line="+92"/>
        <source>the PDF could not be begun</source>
        <translation>nie udało się zacząć pliku PDF</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>nothing was printed</source>
        <translation>nic nie zostało wydrukowane</translation>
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
        <translation>--view wymaga 3d, top lub eye</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--size needs WIDTHxHEIGHT, each 16 to 4096</source>
        <translation>--size wymaga SZEROKOŚĆxWYSOKOŚĆ, każda od 16 do 4096</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>only one file can be drawn</source>
        <translation>można narysować tylko jeden plik</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>drawing needs a GUI application</source>
        <translation>rysowanie wymaga programu graficznego</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot draw:</source>
        <translation>nie można narysować:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+22"/>
        <source>cannot be written</source>
        <translation>nie można zapisać</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.h" line="+10"/>
        <source>render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] [--content DIR] -o OUT.png</source>
        <translation>render FILE --mat ID [--activity N] [--view 3d|top|eye] [--size WxH] [--content DIR] -o OUT.png</translation>
    </message>
    <message>
        <location filename="../src/tool/toolreport.cpp" line="-104"/>
        <source>--names needs a file of names</source>
        <translation>--names wymaga pliku z imionami</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--mats needs a mat-set file</source>
        <translation>--mats wymaga pliku zestawu mat</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>-o needs a file ending in .html or .pdf</source>
        <translation>-o wymaga pliku z końcówką .html lub .pdf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot be read: %1</source>
        <translation>nie można odczytać: %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Class report</source>
        <translation>Raport klasy</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>drawing the pictures needs a GUI application</source>
        <translation>rysowanie obrazków wymaga programu graficznego</translation>
    </message>
    <message>
        <location filename="../src/tool/toolreport.h" line="+14"/>
        <source>report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm] [--content DIR]</source>
        <translation>report FILE... -o OUT.html|OUT.pdf [--names LIST] [--mats SET.kvm] [--content DIR]</translation>
    </message>
    <message>
        <location filename="../src/tool/toolthumbnail.cpp" line="-93"/>
        <source>the mat picture %1 was not found</source>
        <translation>nie znaleziono obrazka maty %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>the mat picture %1 could not be read</source>
        <translation>nie udało się odczytać obrazka maty %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>FILE, OUT.png and SIZE are required</source>
        <translation>FILE, OUT.png i SIZE są wymagane</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SIZE must be a number from 1 to %1</source>
        <translation>SIZE musi być liczbą od 1 do %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file holds no mat</source>
        <translation>plik nie zawiera maty</translation>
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
        <translation>Nie można utworzyć kontekstu OpenGL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot make the OpenGL context current</source>
        <translation>Nie można uaktywnić kontekstu OpenGL</translation>
    </message>
    <message>
        <location filename="../src/scene/matrender.cpp" line="+28"/>
        <source>no robot model in %1</source>
        <translation>brak modelu robota w %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the mat picture %1 could not be read</source>
        <translation>nie udało się odczytać obrazka maty %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no OpenGL context</source>
        <translation>brak kontekstu OpenGL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing failed</source>
        <translation>rysowanie się nie udało</translation>
    </message>
</context>
<context>
    <name>ObjectLibrary</name>
    <message>
        <location filename="../src/scene/objectlibrary.cpp" line="+114"/>
        <source>Walls and fences</source>
        <translation>Mury i płoty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arches</source>
        <translation>Łuki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Busy street</source>
        <translation>Ruchliwa ulica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buildings</source>
        <translation>Budynki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>Pojazdy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signs and lights</source>
        <translation>Znaki i światła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trees</source>
        <translation>Drzewa</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Police van</source>
        <translation>Furgonetka policyjna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Police car</source>
        <translation>Radiowóz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambulance</source>
        <translation>Karetka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire engine</source>
        <translation>Wóz strażacki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Taxi</source>
        <translation>Taksówka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bus</source>
        <translation>Autobus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Street light</source>
        <translation>Latarnia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parking sign</source>
        <translation>Znak parkingu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop sign</source>
        <translation>Znak stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority road sign</source>
        <translation>Droga z pierwszeństwem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give way sign</source>
        <translation>Ustąp pierwszeństwa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side road sign</source>
        <translation>Droga podporządkowana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No vehicles sign</source>
        <translation>Zakaz ruchu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry sign</source>
        <translation>Zakaz wjazdu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No stopping sign</source>
        <translation>Zakaz zatrzymywania się</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Children crossing sign</source>
        <translation>Uwaga, dzieci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bumpy road sign</source>
        <translation>Nierówna droga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footpath sign</source>
        <translation>Droga dla pieszych</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle path sign</source>
        <translation>Droga dla rowerów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on red</source>
        <translation>Światło czerwone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on amber</source>
        <translation>Światło żółte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on green</source>
        <translation>Światło zielone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pine tree</source>
        <translation>Sosna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palm tree</source>
        <translation>Palma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apple tree</source>
        <translation>Jabłoń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stone wall</source>
        <translation>Kamienny mur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brick wall</source>
        <translation>Ceglany mur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fence</source>
        <translation>Płot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gate</source>
        <translation>Brama</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic cone</source>
        <translation>Pachołek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cones with a bar</source>
        <translation>Pachołki z poprzeczką</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped fence</source>
        <translation>Płot w paski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red arch</source>
        <translation>Czerwony łuk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue arch</source>
        <translation>Niebieski łuk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green arch</source>
        <translation>Zielony łuk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow arch</source>
        <translation>Żółty łuk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunnel</source>
        <translation>Tunel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped tunnel</source>
        <translation>Tunel w paski</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Department store</source>
        <translation>Dom towarowy</translation>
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
        <translation>Kwiaciarnia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flats</source>
        <translation>Blok</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>House</source>
        <translation>Dom</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Post office</source>
        <translation>Poczta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel agents</source>
        <translation>Biuro podróży</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hairdresser</source>
        <translation>Fryzjer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Garage</source>
        <translation>Warsztat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grocer</source>
        <translation>Sklep spożywczy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>School</source>
        <translation>Szkoła</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Park</source>
        <translation>Park</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tea shop</source>
        <translation>Herbaciarnia</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cafe</source>
        <translation>Kawiarnia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church</source>
        <translation>Kościół</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hospital</source>
        <translation>Szpital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shop</source>
        <translation>Sklep</translation>
    </message>
</context>
<context>
    <name>OpenGL</name>
    <message>
        <location filename="../src/widgets/glcheck.cpp" line="+78"/>
        <source>Kivo cannot show its 3D view on this computer: the graphics driver offers no OpenGL.
Install or update the graphics driver, then start Kivo again.</source>
        <translation>Kivo nie może pokazać widoku 3D na tym komputerze: sterownik grafiki nie obsługuje OpenGL.
Zainstaluj lub zaktualizuj sterownik grafiki, a potem uruchom Kivo jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>PictureStream</name>
    <message>
        <location filename="../src/model/picturestream.cpp" line="+37"/>
        <source>The picture is too large to be stored</source>
        <translation>Obrazek jest za duży, żeby go zapisać</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A stored picture has a damaged header</source>
        <translation>Zapisany obrazek ma uszkodzony nagłówek</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A stored picture of %1 x %2 pixels needs more bytes than the %3 that are stored</source>
        <translation>Zapisany obrazek o wymiarach %1 x %2 pikseli potrzebuje więcej bajtów niż zapisane %3</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A stored picture of %1 x %2 pixels is too large</source>
        <translation>Zapisany obrazek o wymiarach %1 x %2 pikseli jest za duży</translation>
    </message>
</context>
<context>
    <name>PrintBitmap</name>
    <message>
        <location filename="../src/simapp/print/printbitmap.cpp" line="+26"/>
        <source>Printer busy... Please try again later.</source>
        <translation>Drukarka jest zajęta... Spróbuj ponownie później.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+23"/>
        <location line="+21"/>
        <source>Printer corrupt or not installed.</source>
        <translation>Drukarka jest uszkodzona lub niezainstalowana.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Printing Aborted!</source>
        <translation>Drukowanie przerwane!</translation>
    </message>
</context>
<context>
    <name>SimulatorApp</name>
    <message>
        <location filename="../src/simapp/simulatorapp.cpp" line="+40"/>
        <source>Kivo: write a short program for a small floor robot and watch it drive on a picture mat.</source>
        <translation>Kivo: napisz krótki program dla małego robota podłogowego i zobacz, jak jeździ po macie z obrazkiem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Uruchom, narysuj pierwszą klatkę, podaj potrzebny czas i zakończ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A program file (.kv1) to open, or a shell gallery (.ksg) to choose a shell from.</source>
        <translation>Plik programu (.kv1) do otwarcia albo galeria obudów (.ksg), z której wybierzesz obudowę.</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/widgets/aboutfrm.cpp" line="+38"/>
        <source>About</source>
        <translation>O programie Kivo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>www.lumo-learning.example</source>
        <translation>www.lumo-learning.example</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo support and downloads</source>
        <translation>Kivo: pomoc i pliki do pobrania</translation>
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
        <translation>wersja </translation>
    </message>
</context>
<context>
    <name>TActivityCheck</name>
    <message>
        <location filename="../src/sim/activitycheck.cpp" line="+256"/>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="+200"/>
        <source>Score: %d/%d</source>
        <translation>Punkty: %d/%d</translation>
    </message>
</context>
<context>
    <name>TActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/activityfrm.cpp" line="+155"/>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply changes</source>
        <translation>Zastosuj zmiany</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Don&apos;t apply changes</source>
        <translation>Nie stosuj zmian</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity type</source>
        <translation>Rodzaj zadania</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select type of activity</source>
        <translation>Wybierz rodzaj zadania</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit squares in any order</source>
        <translation>Odwiedź pola w dowolnej kolejności</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit squares in sequence</source>
        <translation>Odwiedź pola po kolei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arithmetic</source>
        <translation>Liczenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling activity</source>
        <translation>Zadanie z literowania</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sum total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate clockwise</source>
        <translation>Obróć zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Obróć przeciwnie do ruchu wskazówek zegara</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set home square</source>
        <translation>Ustaw pole startowe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Pokaż osie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add audio instructions</source>
        <translation>Dodaj nagraną instrukcję</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Dodaj gotowy plik dźwiękowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Nagraj własną instrukcję</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Odtwórz instrukcję</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Usuń plik dźwiękowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+417"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>The mat&apos;s picture &quot;%1&quot; cannot be opened: %2</source>
        <translation>Nie można otworzyć obrazka maty „%1”: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Kliknij lewym przyciskiem na obrazku, aby zaznaczyć pole lub je odznaczyć. Kliknij prawym, aby dodać znacznik. Ctrl + lewy przycisk ustawia pole startowe</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Instructions for the activity</source>
        <translation>Instrukcja do zadania</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter instructions for the activity</source>
        <translation>Wpisz instrukcję do zadania</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>How the child will see it</source>
        <translation>Tak zobaczy to dziecko</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Move up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target squares</source>
        <translation>Pola docelowe</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+228"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Kivo mat editor</source>
        <translation>Edytor mat Kivo</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Set the answer for the sum</source>
        <translation>Ustaw wynik działania</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound file (*.mp3 *.wma)</source>
        <translation>Plik dźwiękowy (*.mp3 *.wma)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+8"/>
        <source>The sound could not be copied to &quot;%1&quot;.</source>
        <translation>Nie udało się skopiować dźwięku do „%1”.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 could not be made</source>
        <translation>Nie udało się utworzyć folderu %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The help pages are not installed.</source>
        <translation>Strony pomocy nie są zainstalowane.</translation>
    </message>
</context>
<context>
    <name>TActivityPanel</name>
    <message>
        <location filename="../src/simapp/panels/activitypanel.cpp" line="+28"/>
        <source>Activity</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next activity</source>
        <translation>Następne zadanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous activity</source>
        <translation>Poprzednie zadanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to start</source>
        <translation>Wróć na początek</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play audio instructions</source>
        <translation>Odtwórz instrukcję</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show instructions for the activity</source>
        <translation>Pokaż instrukcję do zadania</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Activity page</source>
        <translation>Strona zadania</translation>
    </message>
</context>
<context>
    <name>TBitmapPPFrm</name>
    <message>
        <location filename="../src/simapp/print/bitmapppfrm.cpp" line="+13"/>
        <source>Printer busy... Please try again later.</source>
        <translation>Drukarka jest zajęta... Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>TBoardViewController</name>
    <message>
        <location filename="../src/widgets/boardviewcontroller.cpp" line="+243"/>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>TClassReport</name>
    <message>
        <location filename="../src/raster/reportpage.cpp" line="+152"/>
        <source>%1, activity %2</source>
        <translation>%1, zadanie %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not tried</source>
        <translation>nie próbowano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solved</source>
        <translation>rozwiązane</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not solved</source>
        <translation>nierozwiązane</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 command</source>
        <translation>1 polecenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 commands</source>
        <translation>Poleceń: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, fewest %2</source>
        <translation>%1, najmniej %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the robot runs into an object</source>
        <translation>robot na coś wjeżdża</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on an earlier version of this mat, which differs</source>
        <translation>zrobione na starszej, innej wersji tej maty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>checked against the file&apos;s own copy of the mat</source>
        <translation>sprawdzone z matą zapisaną w samym pliku</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 solved (%3 tried)</source>
        <translation>Rozwiązane: %1 z %2 (próby: %3)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Click a column&apos;s head to sort by it; click again to turn the order round.</source>
        <translation>Kliknij nagłówek kolumny, aby według niej posortować; kliknij jeszcze raz, aby odwrócić kolejność.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+129"/>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+128"/>
        <source>no program of 40 commands or fewer</source>
        <translation>brak programu z 40 lub mniej poleceniami</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+128"/>
        <source>fewest commands: %1</source>
        <translation>najmniej poleceń: %1</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+144"/>
        <source>This file cannot be read: %1</source>
        <translation>Nie można odczytać tego pliku: %1</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>the robot&apos;s path</source>
        <translation>droga robota</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+156"/>
        <source>Solved</source>
        <translation>Rozwiązane</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>None of the files holds a program for an activity.</source>
        <translation>Żaden z plików nie zawiera programu do zadania.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files that could not be read: %1. Their rows say why.</source>
        <translation>Pliki, których nie udało się odczytać: %1. Ich wiersze mówią dlaczego.</translation>
    </message>
    <message>
        <location filename="../src/simapp/classreporthtml.cpp" line="+54"/>
        <source>Class report</source>
        <translation>Raport klasy</translation>
    </message>
</context>
<context>
    <name>TClassReportFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/classreportfrm.cpp" line="+29"/>
        <location line="+1"/>
        <source>Class report</source>
        <translation>Raport klasy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The class&apos;s programs, activity by activity</source>
        <translation>Programy klasy, zadanie po zadaniu</translation>
    </message>
</context>
<context>
    <name>TCommandListEditor</name>
    <message>
        <location filename="../src/sim/commandlisteditor.cpp" line="+108"/>
        <source>Delete command </source>
        <translation>Usuń polecenie </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete all commands in the list?</source>
        <translation>Usunąć wszystkie polecenia z listy?</translation>
    </message>
</context>
<context>
    <name>TCommandPPFrm</name>
    <message>
        <location filename="../src/simapp/print/commandppfrm.cpp" line="+21"/>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printer busy. Try again later.</source>
        <translation>Drukarka jest zajęta. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>TEditActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/editactivityfrm.cpp" line="+32"/>
        <source>The mat has no activity %1.</source>
        <translation>Mata nie ma zadania %1.</translation>
    </message>
</context>
<context>
    <name>TEditCommands</name>
    <message>
        <location filename="../src/simapp/commands/editcommands.cpp" line="+18"/>
        <location line="+36"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+35"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/editfrm.cpp" line="+15"/>
        <source>Change command</source>
        <translation>Zmień polecenie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move back</source>
        <translation>Do tyłu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn right</source>
        <translation>Skręć w prawo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn left</source>
        <translation>Skręć w lewo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TEditHomeFrm</name>
    <message>
        <location filename="../src/mattools/edithomefrm.cpp" line="+114"/>
        <location line="+26"/>
        <source>Click on the picture to set the home square</source>
        <translation>Kliknij na obrazku, aby ustawić pole startowe</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Kliknij lewym przyciskiem na obrazku, aby zaznaczyć pole lub je odznaczyć. Kliknij prawym, aby dodać znacznik. Ctrl + lewy przycisk ustawia pole startowe</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rotate clockwise</source>
        <translation>Obróć zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Obróć przeciwnie do ruchu wskazówek zegara</translation>
    </message>
</context>
<context>
    <name>TExitFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/exitfrm.cpp" line="+39"/>
        <source>Exit program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What would you like to do?</source>
        <translation>Co chcesz zrobić?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+23"/>
        <source>Listen</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Kivo&apos;s activities?</source>
        <translation>Zapisać zadania Kivo?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this shell to the &quot;Shell Gallery&quot;</source>
        <translation>Dodaj tę obudowę do „Galerii obudów”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this drawing to &quot;My textures gallery&quot;?</source>
        <translation>Dodać ten rysunek do „Moich obrazków”?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save and close</source>
        <translation>Zapisz i zamknij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close without saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The shell could not be added to the gallery.</source>
        <translation>Nie udało się dodać obudowy do galerii.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The drawing could not be added to your pictures.</source>
        <translation>Nie udało się dodać rysunku do twoich obrazków.</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <location filename="../src/simapp/commands/filecommands.cpp" line="+29"/>
        <source>Re-open</source>
        <translation>Otwórz ponownie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Zapisz ten plik</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check a class&apos;s files…</source>
        <translation>Sprawdź pliki klasy…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See which activities each child&apos;s program file solves</source>
        <translation>Zobacz, które zadania rozwiązuje plik programu każdego dziecka</translation>
    </message>
</context>
<context>
    <name>TGLInfoFrm</name>
    <message>
        <location filename="../src/widgets/glinfofrm.cpp" line="+71"/>
        <source>OpenGL information</source>
        <translation>Informacje o OpenGL</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OpenGL vendor :</source>
        <translation>Producent:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graphics card :</source>
        <translation>Karta graficzna:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acceleration :</source>
        <translation>Przyspieszenie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version Info :</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>close</source>
        <translation>zamknij</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Generic Software Driver</source>
        <translation>Ogólny sterownik programowy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installable Client Driver</source>
        <translation>Instalowalny sterownik klienta</translation>
    </message>
</context>
<context>
    <name>TGalleryFrm</name>
    <message>
        <location filename="../src/shell/galleryfrm.cpp" line="+60"/>
        <source>Choose a shell for Kivo</source>
        <translation>Wybierz obudowę dla Kivo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kivo Shells</source>
        <translation>Obudowy Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Kivo shells</source>
        <translation>Moje obudowy Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shell</source>
        <translation>Usuń wybraną obudowę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply colours to Kivo</source>
        <translation>Nałóż kolory na Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close  without making any changes</source>
        <translation>Zamknij bez zmian</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Delete this shell? This cannot be undone.</source>
        <translation>Usunąć tę obudowę? Tego nie da się cofnąć.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No colour schemes available</source>
        <translation>Brak kolorów</translation>
    </message>
</context>
<context>
    <name>TImportFrm</name>
    <message>
        <location filename="../src/editor/dialogs/importfrm.cpp" line="+12"/>
        <source>Import mats</source>
        <translation>Importuj maty</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Import selected</source>
        <translation>Importuj wybrane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Spis</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Index page</source>
        <translation>Strona spisu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>3D Objects</source>
        <translation>Obiekty 3D</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete selected mat</source>
        <translation>Usuń wybraną matę</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the index</source>
        <translation>Pokaż spis</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+109"/>
        <source>Extra mats</source>
        <translation>Dodatkowe maty</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You can only delete your own mats</source>
        <translation>Możesz usuwać tylko własne maty</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [</source>
        <translation>Usuń wybraną matę [</translation>
    </message>
</context>
<context>
    <name>TInsertCmdFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/insertcmdfrm.cpp" line="+14"/>
        <source>Insert a new command</source>
        <translation>Wstaw nowe polecenie</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Move forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move back</source>
        <translation>Do tyłu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn right</source>
        <translation>Skręć w prawo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn left</source>
        <translation>Skręć w lewo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>TIntroFrm</name>
    <message>
        <location filename="../src/editor/dialogs/introfrm.cpp" line="+30"/>
        <source>Would you like to add a new mat?</source>
        <translation>Chcesz dodać nową matę?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask me again</source>
        <translation>Nie pytaj więcej</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>TKVActivitiesPanel</name>
    <message>
        <location filename="../src/editor/panels/activitiespanel.cpp" line="+9"/>
        <source>Activities</source>
        <translation>Zadania</translation>
    </message>
</context>
<context>
    <name>TKVColorFrm</name>
    <message>
        <location filename="../src/shell/kvcolorfrm.cpp" line="+233"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Zmień kolory Kivo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pick a colour for Kivo&apos;s body</source>
        <translation>Wybierz kolor tułowia Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colout for the black stripes</source>
        <translation>Wybierz kolor czarnych pasków</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colour for Kivo&apos;s head</source>
        <translation>Wybierz kolor głowy Kivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Default colours</source>
        <translation>Zwykłe kolory</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More colours</source>
        <translation>Więcej kolorów</translation>
    </message>
</context>
<context>
    <name>TKVCommand</name>
    <message>
        <location filename="../src/model/kvcommand.cpp" line="+29"/>
        <source>Move forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move back</source>
        <translation>Do tyłu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn right</source>
        <translation>Skręć w prawo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn left</source>
        <translation>Skręć w lewo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
</context>
<context>
    <name>TKVDesignFrm</name>
    <message>
        <location filename="../src/shell/kvdesignfrm.cpp" line="+61"/>
        <source>Kivo Shell Designer</source>
        <translation>Projektowanie obudów Kivo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Add Kivo&apos;s colour scheme to the shell gallery</source>
        <translation>Dodaj kolory Kivo do galerii obudów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Przywróć zwykłe kolory Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply texture</source>
        <translation>Nałóż obrazek na Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove texture</source>
        <translation>Zdejmij obrazek z Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Kivos&apos;s colours</source>
        <translation>Wybierz kolory Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern generator</source>
        <translation>Rysowanie wzorów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warp the picture</source>
        <translation>Wygnij obrazek</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+283"/>
        <source>Add your own picture</source>
        <translation>Dodaj własny obrazek</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Start a new blank picture</source>
        <translation>Zacznij nowy pusty obrazek</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Undo last change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile the picture</source>
        <translation>Powtórz obrazek jak kafelki</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Kivo&apos;s buttons</source>
        <translation>Pokaż przyciski Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print a shell for Kivo</source>
        <translation>Wydrukuj obudowę dla Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Draw lines</source>
        <translation>Rysuj linie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill with colour</source>
        <translation>Wypełnij kolorem</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line width</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set line width</source>
        <translation>Ustaw grubość linii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use symmetrical drawing</source>
        <translation>Rysuj symetrycznie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symmetry</source>
        <translation>Symetria</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set symmetry</source>
        <translation>Ustaw symetrię</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply colours to Kivo</source>
        <translation>Nałóż kolory na Kivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the designer without making any changes</source>
        <translation>Zamknij projektowanie bez zmian</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Obrazki (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Nie można odczytać obrazka %1: %2</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TKVDocument</name>
    <message>
        <location filename="../src/model/kvdocument.cpp" line="+23"/>
        <source>%1 was changed by another program since it was opened or saved here. Do you want to overwrite it, save your work under another name, or cancel?</source>
        <translation>Plik %1 został zmieniony przez inny program, odkąd go tu otwarto lub zapisano. Chcesz go nadpisać, zapisać swoją pracę pod inną nazwą czy anulować?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Kivo 1</source>
        <translation>Kivo 1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>Plik %1 został zmieniony.<byte value="xd"/>Chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <location filename="../src/widgets/ondiskquestion.cpp" line="+12"/>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
</context>
<context>
    <name>TKVEditFrm</name>
    <message>
        <location filename="../src/editor/commands/editorcommandparts.cpp" line="+52"/>
        <source>Click on the picture to set the start square</source>
        <translation>Kliknij na obrazku, aby ustawić pole startowe</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+57"/>
        <location filename="../src/editor/editorquestions.cpp" line="+21"/>
        <source>Kivo mat editor</source>
        <translation>Edytor mat Kivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a valid Kivo mat file</source>
        <translation>To nie jest poprawny plik maty Kivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The current file has changes. Do you want to save the changes?</source>
        <translation>Plik został zmieniony. Chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Place %1</source>
        <translation>Postaw %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move %1</source>
        <translation>Przesuń %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn %1</source>
        <translation>Obróć %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip %1</source>
        <translation>Odbij %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 could not be read when the editor started. Replace it with the mats shown here?</source>
        <translation>Nie udało się odczytać pliku %1 przy uruchamianiu edytora. Zastąpić go matami widocznymi tutaj?</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Import mat %1</source>
        <translation>Importuj matę %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The mat picture could not be saved: %1</source>
        <translation>Nie udało się zapisać obrazka maty: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>Add mat %1</source>
        <translation>Dodaj matę %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete mat %1</source>
        <translation>Usuń matę %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Move mat %1</source>
        <translation>Przesuń matę %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change the ID of mat %1</source>
        <translation>Zmień ID maty %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rename mat %1</source>
        <translation>Zmień nazwę maty %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Move home square</source>
        <translation>Przesuń pole startowe</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Edit activity %1</source>
        <translation>Zmień zadanie %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visit square %1 (%2)</source>
        <translation>Odwiedź pole %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit square %1</source>
        <translation>Odwiedź pole %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avoid square %1 (%2)</source>
        <translation>Omiń pole %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avoid square %1</source>
        <translation>Omiń pole %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause on square %1 (%2)</source>
        <translation>Pauza na polu %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause on square %1</source>
        <translation>Pauza na polu %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete activity %1</source>
        <translation>Usuń zadanie %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Move activity %1</source>
        <translation>Przesuń zadanie %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>The sound file could not be copied: %1</source>
        <translation>Nie udało się skopiować pliku dźwiękowego: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove sound</source>
        <translation>Usuń dźwięk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Give sound %1</source>
        <translation>Wybierz dźwięk %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Hide axes</source>
        <translation>Ukryj osie</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Store perspective view</source>
        <translation>Zapamiętaj widok 3D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Store plan view</source>
        <translation>Zapamiętaj widok z góry</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The instructions name squares, but the square names are not shown: tick &quot;Show axes&quot; so the child can find them.</source>
        <translation>Instrukcja wymienia pola, ale nazw pól nie widać: zaznacz „Pokaż osie”, aby dziecko mogło je znaleźć.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The objects on this mat show only while no activity is chosen: the child will not see them during the activities.</source>
        <translation>Obiekty na tej macie są widoczne tylko wtedy, gdy nie wybrano żadnego zadania: podczas zadań dziecko ich nie zobaczy.</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity %1</source>
        <translation>Zadanie %1</translation>
    </message>
    <message>
        <location filename="../src/editor/editorquestions.cpp" line="+6"/>
        <source>Kivo mat files(*.kvm)</source>
        <translation>Pliki mat Kivo (*.kvm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound file(*.mp3, *.wma)</source>
        <translation>Plik dźwiękowy (*.mp3, *.wma)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Dodaj gotowy plik dźwiękowy</translation>
    </message>
    <message>
        <location filename="../src/editor/editorguard.cpp" line="+22"/>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+178"/>
        <source>3D Objects</source>
        <translation>Obiekty 3D</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+25"/>
        <source>New activity</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+40"/>
        <source>Help index</source>
        <translation>Hasła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>O programie Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>Informacje o OpenGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>What the child will not see</source>
        <translation>Czego dziecko nie zobaczy</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+119"/>
        <source>Show grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide grid</source>
        <translation>Ukryj siatkę</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change grid colour</source>
        <translation>Zmień kolor siatki</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Pokaż osie</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="-83"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Main</source>
        <translation>Główny pasek</translation>
    </message>
</context>
<context>
    <name>TKVEditorActivityCommands</name>
    <message>
        <location filename="../src/editor/commands/editoractivitycommands.cpp" line="+21"/>
        <source>Create a new activity</source>
        <translation>Utwórz nowe zadanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New activity</source>
        <translation>Nowe zadanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected activity</source>
        <translation>Edytuj wybrane zadanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected activity</source>
        <translation>Usuń wybrane zadanie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the selected activity</source>
        <translation>Ustaw pole startowe wybranego zadania</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity up the list</source>
        <translation>Przesuń wybrane zadanie w górę listy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity down the list</source>
        <translation>Przesuń wybrane zadanie w dół listy</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Delete %1 from %2?</source>
        <translation>Usunąć %1 z maty %2?</translation>
    </message>
</context>
<context>
    <name>TKVEditorBoard</name>
    <message>
        <location filename="../src/editor/editorboard.cpp" line="+27"/>
        <source>Mat view</source>
        <translation>Widok maty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Lewy przycisk myszy: obracanie.  Prawy przycisk myszy: przesuwanie.  Kółko myszy: powiększanie.</translation>
    </message>
</context>
<context>
    <name>TKVEditorFileCommands</name>
    <message>
        <location filename="../src/editor/commands/editorfilecommands.cpp" line="+21"/>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Mat</source>
        <translation>Importuj matę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>Kivo zamknął się, zanim twoja praca została zapisana. Chcesz ją odzyskać?</translation>
    </message>
</context>
<context>
    <name>TKVEditorMatCommands</name>
    <message>
        <location filename="../src/editor/commands/editormatcommands.cpp" line="+30"/>
        <source>Add new Lumo mat</source>
        <translation>Dodaj nową matę Lumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a new mat</source>
        <translation>Dodaj nową matę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New mat</source>
        <translation>Nowa mata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete selected mat</source>
        <translation>Usuń wybraną matę</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current mat</source>
        <translation>Usuń tę matę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the mat</source>
        <translation>Ustaw pole startowe maty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re-name the selected mat</source>
        <translation>Zmień nazwę wybranej maty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat up the list</source>
        <translation>Przesuń wybraną matę w górę listy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat down the list</source>
        <translation>Przesuń wybraną matę w dół listy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mat ID</source>
        <translation>ID maty</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Can&apos;t delete defaults mats</source>
        <translation>Nie można usunąć dołączonych mat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [%1]</source>
        <translation>Usuń wybraną matę [%1]</translation>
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
        <translation>Dodaj gotowy plik dźwiękowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Nagraj własną instrukcję</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Odtwórz instrukcję</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Usuń plik dźwiękowy</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add audio instructions</source>
        <translation>Dodaj nagraną instrukcję</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The folder %1 could not be made</source>
        <translation>Nie udało się utworzyć folderu %1</translation>
    </message>
</context>
<context>
    <name>TKVEditorViewMenus</name>
    <message>
        <location filename="../src/editor/commands/editorviewmenus.cpp" line="+78"/>
        <source>Show grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Pokaż osie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use current view for perspective view </source>
        <translation>Użyj tego widoku jako widoku 3D </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use current view for plan view</source>
        <translation>Użyj tego widoku jako widoku z góry</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete selected object</source>
        <translation>Usuń wybrany obiekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Obróć wybrany obiekt o 45 stopni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertical</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap objects to the grid</source>
        <translation>Przyciągaj obiekty do siatki</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Grid colour</source>
        <translation>Kolor siatki</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+32"/>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set grid options</source>
        <translation>Ustaw siatkę</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+86"/>
        <location line="+1"/>
        <source>View defaults</source>
        <translation>Widoki domyślne</translation>
    </message>
</context>
<context>
    <name>TKVExitPrompts</name>
    <message>
        <location filename="../src/simapp/closequery.cpp" line="+96"/>
        <source>Do you want to save your work?</source>
        <translation>Chcesz zapisać swoją pracę?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit program</source>
        <translation>Zamknij program</translation>
    </message>
</context>
<context>
    <name>TKVHelpWindow</name>
    <message>
        <location filename="../src/widgets/kvhelpwindow.cpp" line="+40"/>
        <location line="+83"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+152"/>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Type a word to find</source>
        <translation>Wpisz słowo do wyszukania</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Index</source>
        <translation>Spis</translation>
    </message>
</context>
<context>
    <name>TKVInfoPanel</name>
    <message>
        <location filename="../src/editor/panels/infopanel.cpp" line="+12"/>
        <source>Activity information</source>
        <translation>Informacje o zadaniu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Instructions</source>
        <translation>Instrukcja</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target squares</source>
        <translation>Pola docelowe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat with no activities</source>
        <translation>Mata bez zadań</translation>
    </message>
</context>
<context>
    <name>TKVJacketFrm</name>
    <message>
        <location filename="../src/shell/kvjacketfrm.cpp" line="+55"/>
        <source>Print a shell for Kivo</source>
        <translation>Wydrukuj obudowę dla Kivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move the pattern up or down</source>
        <translation>Przesuń wzór w górę lub w dół</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern repeat</source>
        <translation>Ile razy powtarza się wzór</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Print..</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Kivo jacket</source>
        <translation>Papierowa obudowa Kivo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The jacket could not be printed on %1.</source>
        <translation>Nie udało się wydrukować obudowy na %1.</translation>
    </message>
</context>
<context>
    <name>TKVLanguageMenu</name>
    <message>
        <location filename="../src/widgets/kvlanguagemenu.cpp" line="+13"/>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The new language is used from the next start of the program.</source>
        <translation>Nowy język będzie używany od następnego uruchomienia programu.</translation>
    </message>
</context>
<context>
    <name>TKVListenButton</name>
    <message>
        <location filename="../src/widgets/kvlistenbutton.cpp" line="+20"/>
        <location line="+2"/>
        <source>Listen</source>
        <translation>Posłuchaj</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Hear the instructions as a child will hear them</source>
        <translation>Posłuchaj instrukcji tak, jak usłyszy ją dziecko</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Nie znaleziono usługi mowy, więc instrukcji nie można przeczytać na głos.</translation>
    </message>
</context>
<context>
    <name>TKVMatsPanel</name>
    <message>
        <location filename="../src/editor/panels/matspanel.cpp" line="+10"/>
        <source>Mats</source>
        <translation>Maty</translation>
    </message>
</context>
<context>
    <name>TKVProgram</name>
    <message>
        <location filename="../src/model/programfile.cpp" line="+38"/>
        <source>Not a valid file</source>
        <translation>To nie jest poprawny plik</translation>
    </message>
</context>
<context>
    <name>TKVReader</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+93"/>
        <source>The file ends too early</source>
        <translation>Plik kończy się za wcześnie</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>A stored size is negative</source>
        <translation>Zapisany rozmiar jest ujemny</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A stored size of %1 bytes is larger than the %2 bytes left in the file</source>
        <translation>Zapisany rozmiar %1 bajtów jest większy niż %2 bajtów, które zostały w pliku</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>A stored text has a negative length</source>
        <translation>Zapisany tekst ma ujemną długość</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file says it holds %1 %2, but only %3 bytes are left</source>
        <translation>Plik podaje, że zawiera %1 %2, ale zostało tylko %3 bajtów</translation>
    </message>
</context>
<context>
    <name>TKVRecovery</name>
    <message>
        <location filename="../src/model/kvrecovery.cpp" line="+139"/>
        <source>the recovery folder cannot be used</source>
        <translation>nie można użyć folderu do odzyskiwania</translation>
    </message>
</context>
<context>
    <name>TKVSkins</name>
    <message>
        <location filename="../src/widgets/kvskins.cpp" line="+62"/>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast</source>
        <translation>Wysoki kontrast</translation>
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
        <translation>Jakość obrazu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Automatic</source>
        <translation>Automatyczna</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fastest</source>
        <translation>Najszybsza</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The new view quality applies when Kivo starts again.</source>
        <translation>Nowa jakość obrazu będzie używana od następnego uruchomienia Kivo.</translation>
    </message>
</context>
<context>
    <name>TKVWriter</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="-131"/>
        <source>Could not write the file: %1</source>
        <translation>Nie udało się zapisać pliku: %1</translation>
    </message>
</context>
<context>
    <name>TKivoBoard</name>
    <message>
        <location filename="../src/simapp/kivoboard.cpp" line="+48"/>
        <source>3D view</source>
        <translation>Widok 3D</translation>
    </message>
</context>
<context>
    <name>TKivoFrm</name>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+252"/>
        <source>The mat&apos;s picture &quot;%1&quot; could not be found.</source>
        <translation>Nie znaleziono obrazka maty „%1”.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No sound output was found, so sounds cannot be played.</source>
        <translation>Nie znaleziono wyjścia dźwięku, więc nie można odtwarzać dźwięków.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Nie znaleziono usługi mowy, więc instrukcji nie można przeczytać na głos.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>This program was made on an earlier version of the mat &quot;%1&quot;.</source>
        <translation>Ten program został zrobiony na starszej wersji maty „%1”.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shell designer</source>
        <translation>Projektowanie obudowy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Zmień kolory Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell gallery</source>
        <translation>Galeria obudów</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shell for Kivo</source>
        <translation>Wybierz obudowę dla Kivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Przywróć zwykłe kolory Kivo</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="-109"/>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print..</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Toolbars</source>
        <translation>Pa&amp;ski narzędzi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mat</source>
        <translation>&amp;Mata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Activity</source>
        <translation>&amp;Zadanie</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+10"/>
        <source>Main</source>
        <translation>Główny pasek</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to rotate the 3d view</source>
        <translation>Obracaj widok 3D myszą</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pan</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to pan the 3d view</source>
        <translation>Przesuwaj widok 3D myszą</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Use the mouse to rotate or pan the view</source>
        <translation>Obracaj lub przesuwaj widok myszą</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Lewy przycisk myszy: obracanie.  Prawy przycisk myszy: przesuwanie.  Kółko myszy: powiększanie.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>Kivo zamknął się, zanim twoja praca została zapisana. Chcesz ją odzyskać?</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoguard.cpp" line="+21"/>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoquestions.cpp" line="+39"/>
        <source>Kivo files (*.kv1)</source>
        <translation>Pliki Kivo (*.kv1)</translation>
    </message>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+34"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+114"/>
        <source>Well done!</source>
        <translation>Brawo!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+11"/>
        <source>Try again</source>
        <translation>Spróbuj jeszcze raz</translation>
    </message>
</context>
<context>
    <name>TKivoHelp</name>
    <message>
        <location filename="../src/simapp/kivohelp.cpp" line="+26"/>
        <source>Help contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help index</source>
        <translation>Hasła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo Shell Designer</source>
        <translation>Projektowanie obudów Kivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On-line video tutorials</source>
        <translation>Filmy z instrukcjami w internecie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>O programie Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>Informacje o OpenGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>TLargeButtons</name>
    <message>
        <location filename="../src/simapp/largebuttons.cpp" line="+86"/>
        <source>Large buttons (whiteboard)</source>
        <translation>Duże przyciski (tablica)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bigger buttons and text for a finger on a whiteboard</source>
        <translation>Większe przyciski i napisy dla palca na tablicy</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close %1</source>
        <translation>Zamknij %1</translation>
    </message>
</context>
<context>
    <name>TLargerText</name>
    <message>
        <location filename="../src/widgets/largertext.cpp" line="+100"/>
        <source>Larger text</source>
        <translation>Większy tekst</translation>
    </message>
</context>
<context>
    <name>TLoadPicFrm</name>
    <message>
        <location filename="../src/shell/loadpicfrm.cpp" line="+231"/>
        <source>Choose the part of the picture to use</source>
        <translation>Wybierz część obrazka, której chcesz użyć</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Crop</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to start</source>
        <translation>Wróć na początek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TMatCommands</name>
    <message>
        <location filename="../src/simapp/commands/matcommands.cpp" line="+35"/>
        <location line="+18"/>
        <source>Add a new mat</source>
        <translation>Dodaj nową matę</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Set home square</source>
        <translation>Ustaw pole startowe</translation>
    </message>
</context>
<context>
    <name>TMatPPFrm</name>
    <message>
        <location filename="../src/simapp/print/matppfrm.cpp" line="+14"/>
        <source>Printer busy. Try again later.</source>
        <translation>Drukarka jest zajęta. Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>TNameEdit</name>
    <message>
        <location filename="../src/editor/dialogs/nameedit.cpp" line="+12"/>
        <source>Re-name the selected mat</source>
        <translation>Zmień nazwę wybranej maty</translation>
    </message>
</context>
<context>
    <name>TNameFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/namefrm.cpp" line="+11"/>
        <source>Enter your name</source>
        <translation>Wpisz swoje imię</translation>
    </message>
</context>
<context>
    <name>TNewLumoMatFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newlumomatfrm.cpp" line="+14"/>
        <source>New Lumo mat</source>
        <translation>Nowa mata Lumo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat name</source>
        <translation>Nazwa maty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mat picture file</source>
        <translation>Plik obrazka maty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X Squares</source>
        <translation>Pola w poziomie (X)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y Squares</source>
        <translation>Pola w pionie (Y)</translation>
    </message>
</context>
<context>
    <name>TNewMatFrm</name>
    <message>
        <location filename="../src/mattools/newmatfrm.cpp" line="+100"/>
        <location line="+60"/>
        <source>Choose a picture</source>
        <translation>Wybierz obrazek</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)</source>
        <translation>Wszystkie obrazki (*.png *.jpg *.jpeg *.bmp);;Obrazek PNG (*.png);;Obrazek JPEG (*.jpg);;Obrazek JPEG (*.jpeg);;Bitmapa (*.bmp)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create a new mat</source>
        <translation>Utwórz nową matę</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. Enter a name for the new mat</source>
        <translation>1. Nadaj nowej macie nazwę</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This name will appear in the list of additional mats in the main program.</source>
        <translation>Ta nazwa pojawi się na liście dodatkowych mat.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2. Choose a picture for the new mat.</source>
        <translation>2. Wybierz obrazek dla nowej maty.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>X squares</source>
        <translation>Pola w poziomie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Y squares</source>
        <translation>Pola w pionie</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click and drag to move the grid</source>
        <translation>Kliknij i przeciągnij, aby przesunąć siatkę</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play audio instructions</source>
        <translation>Odtwórz instrukcję</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>There is already a mat called </source>
        <translation>Jest już mata o nazwie </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose another name</source>
        <translation>Wybierz inną nazwę</translation>
    </message>
</context>
<context>
    <name>TNewTaskFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newtaskfrm.cpp" line="+30"/>
        <source>Create a new activity</source>
        <translation>Utwórz nowe zadanie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate clockwise</source>
        <translation>Obróć zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Obróć przeciwnie do ruchu wskazówek zegara</translation>
    </message>
</context>
<context>
    <name>TNumberInputFrm</name>
    <message>
        <location filename="../src/editor/dialogs/numberinputfrm.cpp" line="+49"/>
        <source>Number:</source>
        <translation>Liczba:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest poprawną liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>TObjectCommands</name>
    <message>
        <location filename="../src/simapp/commands/objectcommands.cpp" line="+16"/>
        <source>Delete selected object</source>
        <translation>Usuń wybrany obiekt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Obróć wybrany obiekt o 45 stopni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip vertical</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snap objects to the grid</source>
        <translation>Przyciągaj obiekty do siatki</translation>
    </message>
</context>
<context>
    <name>TObjectLibraryPanel</name>
    <message>
        <location filename="../src/widgets/objectlibrarypanel.cpp" line="+330"/>
        <source>3D Objects</source>
        <translation>Obiekty 3D</translation>
    </message>
</context>
<context>
    <name>TObjectWords</name>
    <message>
        <location filename="../src/scene/objectwords.cpp" line="+13"/>
        <source>No object selected</source>
        <translation>Nie wybrano żadnego obiektu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 on square %2</source>
        <translation>%1 na polu %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on square %2, facing %3</source>
        <translation>%1 na polu %2, zwrócony %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tab selects the next object. The arrow keys move it a square, R turns it and F flips it.</source>
        <translation>Tab wybiera następny obiekt. Strzałki przesuwają go o jedno pole, R go obraca, a F przewraca.</translation>
    </message>
</context>
<context>
    <name>TOptionsCommands</name>
    <message>
        <location filename="../src/simapp/commands/optionscommands.cpp" line="+20"/>
        <source>Set speed</source>
        <translation>Ustaw prędkość</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set pause time</source>
        <translation>Ustaw czas pauzy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show index pictures</source>
        <translation>Pokaż obrazki w spisie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play &quot;Well Done&quot; sound</source>
        <translation>Odtwórz dźwięk „Brawo”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &quot;Try again&quot;</source>
        <translation>Pokaż „Spróbuj jeszcze raz”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a run that misses the activity, show and say &quot;Try again&quot;</source>
        <translation>Po przejeździe, który nie wykonał zadania, pokaż i powiedz „Spróbuj jeszcze raz”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keypad 5 and Enter run the program</source>
        <translation>Klawisz 5 i Enter na klawiaturze numerycznej uruchamiają program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad 5 and keypad Enter do all the commands in the list</source>
        <translation>Klawisz 5 i Enter na klawiaturze numerycznej wykonują wszystkie polecenia z listy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Read instructions aloud</source>
        <translation>Czytaj instrukcję na głos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An activity without a recording has its instructions read aloud</source>
        <translation>Instrukcja zadania bez nagrania jest czytana na głos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toolbars at top</source>
        <translation>Paski narzędzi na górze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars at bottom</source>
        <translation>Paski narzędzi na dole</translation>
    </message>
</context>
<context>
    <name>TPathView</name>
    <message>
        <location filename="../src/simapp/pathview.cpp" line="+13"/>
        <source>Show the robot&apos;s path</source>
        <translation>Pokaż drogę robota</translation>
    </message>
</context>
<context>
    <name>TPrintAbortFrm</name>
    <message>
        <location filename="../src/simapp/print/printabortfrm.cpp" line="+12"/>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing Page %1:%2 - %3%</source>
        <translation>Drukowanie strony %1:%2 - %3%</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <location filename="../src/simapp/print/printcommands.cpp" line="+65"/>
        <source>Mat</source>
        <translation>Mata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Command list + activity</source>
        <translation>Lista poleceń + zadanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command list + mat</source>
        <translation>Lista poleceń + mata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo</source>
        <translation>Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer setup</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print command list and activity</source>
        <translation>Wydrukuj listę poleceń i zadanie</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewFrm</name>
    <message>
        <location filename="../src/simapp/print/printpreviewfrm.cpp" line="+17"/>
        <source>Close the print preview</source>
        <translation>Zamknij podgląd wydruku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print..</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
</context>
<context>
    <name>TProgramPanel</name>
    <message>
        <location filename="../src/simapp/panels/programpanel.cpp" line="+93"/>
        <source>Do all the commands in the list</source>
        <translation>Wykonaj wszystkie polecenia z listy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return to start</source>
        <translation>Wróć na start</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete all the commands in the list</source>
        <translation>Usuń wszystkie polecenia z listy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected command</source>
        <translation>Usuń wybrane polecenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert a command after the selected command</source>
        <translation>Wstaw polecenie po wybranym poleceniu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the selected command</source>
        <translation>Zmień wybrane polecenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show steps</source>
        <translation>Pokaż kroki</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete command</source>
        <translation>Usuń polecenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert command</source>
        <translation>Wstaw polecenie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change command</source>
        <translation>Zmień polecenie</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+36"/>
        <source>Navigation</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The arrow keys add Kivo&apos;s steps; Return runs the program.</source>
        <translation>Strzałki dodają kroki Kivo; Enter uruchamia program.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Command list</source>
        <translation>Lista poleceń</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 of %2: %3</source>
        <translation>%1 z %2: %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Add command</source>
        <translation>Dodaj polecenie</translation>
    </message>
</context>
<context>
    <name>TProgramRunner</name>
    <message>
        <location filename="../src/sim/programrunner.cpp" line="+228"/>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command %d of %d</source>
        <translation>Polecenie %d z %d</translation>
    </message>
</context>
<context>
    <name>TProgramUndo</name>
    <message>
        <location filename="../src/sim/programundo.cpp" line="+136"/>
        <source>Place object</source>
        <translation>Postaw obiekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Usuń obiekt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flip object</source>
        <translation>Odbij obiekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn object</source>
        <translation>Obróć obiekt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move object</source>
        <translation>Przesuń obiekt</translation>
    </message>
</context>
<context>
    <name>TRobotNarrator</name>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+14"/>
        <source>Kivo bumped into something</source>
        <translation>Kivo na coś wpadł</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kivo bumped into something: %1</source>
        <translation>Kivo na coś wpadł: %1</translation>
    </message>
</context>
<context>
    <name>TRobotWords</name>
    <message>
        <location filename="../src/sim/robotwords.cpp" line="+36"/>
        <source>Kivo is off the mat %1</source>
        <translation>Kivo jest poza matą %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kivo is on square %1 on %2, turning</source>
        <translation>Kivo jest na polu %1 maty %2 i się obraca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo is on square %1 on %2, facing %3</source>
        <translation>Kivo jest na polu %1 maty %2 i patrzy %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ahead is the edge of the mat.</source>
        <translation>Przed Kivo jest brzeg maty.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ahead is square %1.</source>
        <translation>Przed Kivo jest pole %1.</translation>
    </message>
</context>
<context>
    <name>TShellPalette</name>
    <message>
        <location filename="../src/shell/shellpalette.cpp" line="+15"/>
        <source>Click to set the colour</source>
        <translation>Kliknij, aby wybrać kolor</translation>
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
        <translation>Obracaj lewym przyciskiem myszy, przesuwaj prawym</translation>
    </message>
</context>
<context>
    <name>TSoundFrm</name>
    <message>
        <location filename="../src/editor/dialogs/soundfrm.cpp" line="+51"/>
        <source>Record instructions</source>
        <translation>Nagraj instrukcję</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+159"/>
        <source>Set output filename</source>
        <translation>Ustaw nazwę pliku</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+172"/>
        <source>Output filename: </source>
        <translation>Nazwa pliku: </translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+60"/>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+38"/>
        <location line="+142"/>
        <location line="+49"/>
        <location line="+16"/>
        <location line="+13"/>
        <source>Pause</source>
        <translation>Pauza</translation>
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
        <translation>Głośność mikrofonu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mixer</source>
        <translation>Mikser</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording levels</source>
        <translation>Poziomy nagrywania</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recording status</source>
        <translation>Stan nagrywania</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+23"/>
        <source>Play back</source>
        <translation>Odsłuchaj</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="+59"/>
        <location line="+110"/>
        <source>No microphone found</source>
        <translation>Nie znaleziono mikrofonu</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>sound files(*.wma)</source>
        <translation>pliki dźwiękowe (*.wma)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Waiting for the microphone...</source>
        <translation>Czekam na mikrofon...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording %1</source>
        <translation>Nagrywanie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused %1</source>
        <translation>Pauza %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The recording could not be saved: %1</source>
        <translation>Nie udało się zapisać nagrania: %1</translation>
    </message>
    <message>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="-115"/>
        <source>The recording stopped: the microphone could not be read</source>
        <translation>Nagrywanie się zatrzymało: nie udało się odczytać mikrofonu</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Set speed</source>
        <translation>Ustaw prędkość</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed </source>
        <translation>Prędkość </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Set pause time</source>
        <translation>Ustaw czas pauzy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause time</source>
        <translation>Czas pauzy</translation>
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
        <translation>Ustaw pole docelowe</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Square properties</source>
        <translation> Pole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the square</source>
        <translation>Odwiedź pole</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avoid the square</source>
        <translation>Omiń pole</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause on the square</source>
        <translation>Pauza na polu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Marker style</source>
        <translation> Znacznik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No marker</source>
        <translation>Bez znacznika</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cross</source>
        <translation>Krzyżyk</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tick</source>
        <translation>Ptaszek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numerical value</source>
        <translation>Wartość liczbowa</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set numerical value for the selected square</source>
        <translation>Ustaw wartość liczbową wybranego pola</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Set a numerical value for the square</source>
        <translation>Ustaw wartość liczbową pola</translation>
    </message>
</context>
<context>
    <name>TSquareWords</name>
    <message>
        <location filename="../src/model/squarewords.cpp" line="+26"/>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up</source>
        <translation>w górę</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>w dół</translation>
    </message>
</context>
<context>
    <name>TTexturePanel</name>
    <message>
        <location filename="../src/shell/texturepanel.cpp" line="+129"/>
        <source>Add the selected picture to the drawing area</source>
        <translation>Połóż wybrany obrazek na polu rysowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add selected picture to Kivo</source>
        <translation>Nałóż wybrany obrazek na Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the current picture to the gallery</source>
        <translation>Dodaj ten obrazek do galerii</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected thumbnail</source>
        <translation>Usuń wybraną miniaturę</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Double click to add the picture to the drawing area</source>
        <translation>Kliknij dwa razy, aby położyć obrazek na polu rysowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textures</source>
        <translation>Obrazki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Textures</source>
        <translation>Moje obrazki</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add to drawing area</source>
        <translation>Połóż na polu rysowania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Kivo</source>
        <translation>Nałóż na Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected thumbnail</source>
        <translation>Usuń wybraną miniaturę</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>There is no picture to add.</source>
        <translation>Nie ma obrazka do dodania.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>Nie udało się zapisać obrazka jako „%1”.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Delete this thumbnail?<byte value="xd"/>
This cannot be undone.</source>
        <translation>Usunąć tę miniaturę?<byte value="xd"/>
Tego nie da się cofnąć.</translation>
    </message>
</context>
<context>
    <name>TUserTextureLib</name>
    <message>
        <location filename="../src/model/usertexturelib.cpp" line="+17"/>
        <source>Not a valid texure library file</source>
        <translation>To nie jest poprawny plik biblioteki obrazków</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <location filename="../src/simapp/commands/viewcommands.cpp" line="+33"/>
        <source>Show a 3D view</source>
        <translation>Pokaż widok 3D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show a top view</source>
        <translation>Pokaż widok z góry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Kivo&apos;s eye view</source>
        <translation>Patrz oczami Kivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other..</source>
        <translation>Inne...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show grid</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Pokaż osie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy 3D display</source>
        <translation>Kopiuj obraz 3D</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset the view</source>
        <translation>Przywróć widok</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole mat again</source>
        <translation>Pokaż znowu całą matę</translation>
    </message>
</context>
<context>
    <name>TWarningFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/warningfrm.cpp" line="+31"/>
        <source>The real Kivo can only hold 40 commands.</source>
        <translation>Prawdziwy Kivo może zapamiętać tylko 40 poleceń.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to continue?</source>
        <translation>Chcesz kontynuować?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Don&apos;t ask again</source>
        <translation>Nie pytaj więcej</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>TWarpFrm</name>
    <message>
        <location filename="../src/shell/warpfrm.cpp" line="+127"/>
        <source>Warp the picture</source>
        <translation>Wygnij obrazek</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warp</source>
        <translation>Przesuwanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom</source>
        <translation>Powiększanie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl right</source>
        <translation>Skręcanie w prawo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl left</source>
        <translation>Skręcanie w lewo</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set brush size</source>
        <translation>Ustaw wielkość pędzla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Co nowego</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What&apos;s new in Kivo</source>
        <translation>Co nowego w Kivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj więcej</translation>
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
        <translation>Brakuje części, która nagrywa dźwięki (%1). Zainstaluj Kivo jeszcze raz, aby nagrywać dźwięki.</translation>
    </message>
    <message>
        <location filename="../src/wmaencoder/ffmpegwmaencoder.cpp" line="+147"/>
        <location line="+26"/>
        <location line="+126"/>
        <source>encoding failed</source>
        <translation>kodowanie się nie udało</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+157"/>
        <source>writing failed</source>
        <translation>zapis się nie udał</translation>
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
        <translation>brak wolnej pamięci</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>unsupported sound format</source>
        <translation>nieobsługiwany format dźwięku</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>this system has no WMA encoder</source>
        <translation>ten system nie ma kodera WMA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this system cannot write ASF files</source>
        <translation>ten system nie umie zapisywać plików ASF</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the WMA encoder could not be opened</source>
        <translation>nie udało się otworzyć kodera WMA</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the WMA encoder could not be set up</source>
        <translation>nie udało się ustawić kodera WMA</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the file&apos;s header could not be written</source>
        <translation>nie udało się zapisać nagłówka pliku</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the file&apos;s index could not be written</source>
        <translation>nie udało się zapisać indeksu pliku</translation>
    </message>
</context>
<context>
    <name>TbzPatternFrm</name>
    <message>
        <location filename="../src/shell/bzpatternfrm.cpp" line="+230"/>
        <source>Pattern generator</source>
        <translation>Rysowanie wzorów</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag the small blue boxes to create the pattern</source>
        <translation>Przeciągaj małe niebieskie kwadraciki, aby utworzyć wzór</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move up in the list</source>
        <translation>W górę listy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down in the list</source>
        <translation>W dół listy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shape</source>
        <translation>Usuń wybrany kształt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click to edit or delete a shape</source>
        <translation>Kliknij, aby zmienić lub usunąć kształt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click a colour for the line. Right-click a colour to fill the shape.</source>
        <translation>Kliknij kolor linii. Kliknij kolor prawym przyciskiem, aby wypełnić kształt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a new shape</source>
        <translation>Dodaj nowy kształt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the background colour</source>
        <translation>Zmień kolor tła</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete all shapes</source>
        <translation>Usuń wszystkie kształty</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line width</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set the line width</source>
        <translation>Ustaw grubość linii</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Symmetry</source>
        <translation>Symetria</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Set the symmetry</source>
        <translation>Ustaw symetrię</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern only</source>
        <translation>Tylko wzór</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern + background</source>
        <translation>Wzór + tło</translation>
    </message>
</context>
<context>
    <name>UserMats</name>
    <message>
        <location filename="../src/simapp/usermats.cpp" line="+62"/>
        <source>The new mat has no picture.</source>
        <translation>Nowa mata nie ma obrazka.</translation>
    </message>
</context>
<context>
    <name>kvfile</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+1"/>
        <source>Cannot save %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
</TS>
