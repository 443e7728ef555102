<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BoundedPicture</name>
    <message>
        <location filename="../src/model/boundedpicture.cpp" line="+28"/>
        <source>a shell&apos;s thumbnail</source>
        <translation>la miniature d’une coque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a shell&apos;s picture</source>
        <translation>l’image d’une coque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a picture of the picture library</source>
        <translation>une image de la bibliothèque d’images</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a mat picture</source>
        <translation>une image de tapis</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>A stored picture cannot be read</source>
        <translation>Une image enregistrée ne peut pas être lue</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The pictures stored in this file would need more memory than a file of its size can reasonably hold</source>
        <translation>Les images de ce fichier demanderaient plus de mémoire qu’un fichier de cette taille ne peut raisonnablement en contenir</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>A stored picture of %1 x %2 pixels is too large for %3</source>
        <translation>Une image enregistrée de %1 x %2 pixels est trop grande pour %3</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>not enough memory</source>
        <translation>pas assez de mémoire</translation>
    </message>
</context>
<context>
    <name>EditorApp</name>
    <message>
        <location filename="../src/editor/editorapp.cpp" line="+41"/>
        <source>The Kivo mat editor: make mats from your own pictures and set activities on them.</source>
        <translation>L’éditeur de tapis Kivo : crée des tapis avec tes propres images et ajoute-leur des activités.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Démarrer, dessiner la première image, indiquer le temps qu’il a fallu et quitter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A mat set (.kvm) to open.</source>
        <translation>Un jeu de tapis (.kvm) à ouvrir.</translation>
    </message>
</context>
<context>
    <name>KVFile</name>
    <message>
        <location filename="../src/model/kvfile.cpp" line="+52"/>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d’ouvrir %1 : %2</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>The file &quot;%1&quot; could not be opened.</source>
        <translation>Le fichier « %1 » n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The file &quot;%1&quot; could not be saved.</source>
        <translation>Le fichier « %1 » n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>KivoPrint</name>
    <message>
        <location filename="../src/raster/printpages.cpp" line="+198"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>KivoTool</name>
    <message>
        <location filename="../src/tool/toolcheck.cpp" line="+30"/>
        <source>sequence</source>
        <translation>dans l’ordre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+8"/>
        <source>any order</source>
        <translation>dans n’importe quel ordre</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>finish on a target</source>
        <translation>finir sur une cible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>number sum</source>
        <translation>somme de nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>spelling</source>
        <translation>orthographe</translation>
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
        <translation>Ce n’est pas un fichier de tapis Kivo valide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not a Kivo program or mat-set file</source>
        <translation>Ce n’est ni un fichier de programme Kivo ni un fichier de tapis</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.cpp" line="+75"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mat (ID)</source>
        <translation>Tapis (ID)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stored Done</source>
        <translation>« Fait » enregistré</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>done</source>
        <translation>fait</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not done</source>
        <translation>pas fait</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+14"/>
        <source>pass</source>
        <translation>réussi</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>fail</source>
        <translation>échoué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, agrees</source>
        <translation>, concorde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, differs</source>
        <translation>, diffère</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n activities checked: %1 passed, %2 failed; %3 with a stored Done flag that differs</source>
        <translation>
            <numerusform>%n activité vérifiée (réussies : %1, échouées : %2 ; avec une marque « fait » enregistrée qui diffère : %3)</numerusform>
            <numerusform>%n activités vérifiées (réussies : %1, échouées : %2 ; avec une marque « fait » enregistrée qui diffère : %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%n activities skipped: %1 without a saved program, %2 without target squares</source>
        <translation>
            <numerusform>%n activité ignorée : %1 sans programme enregistré, %2 sans cases cibles</numerusform>
            <numerusform>%n activités ignorées : %1 sans programme enregistré, %2 sans cases cibles</numerusform>
        </translation>
    </message>
    <message>
        <location line="+67"/>
        <source>unknown option</source>
        <translation>option inconnue</translation>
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
        <translation>utilisation :</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcommand.cpp" line="-40"/>
        <source>Looks into, checks, draws, prints and rewrites Kivo files.</source>
        <translation>Examine, vérifie, dessine, imprime et réécrit les fichiers Kivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the commands below, with its arguments.</source>
        <translation>Une des commandes ci-dessous, avec ses arguments.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Activities are counted from 1, as the programs list them. Exit codes: 0 done, 1 a file was refused or could not be written, 2 wrong usage.</source>
        <translation>Les activités sont comptées à partir de 1, comme les programmes les affichent. Codes de sortie : 0 terminé, 1 un fichier a été refusé ou n’a pas pu être écrit, 2 mauvaise utilisation.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../src/tool/toolprint.cpp" line="+153"/>
        <location line="+107"/>
        <location filename="../src/tool/toolreport.cpp" line="+35"/>
        <location line="+48"/>
        <source>cannot be written: %1</source>
        <translation>ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough memory</source>
        <translation>pas assez de mémoire</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.cpp" line="-47"/>
        <location line="+41"/>
        <source>Not a Kivo file</source>
        <translation>Ce n’est pas un fichier Kivo</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="-35"/>
        <source>--mat needs a mat ID</source>
        <translation>--mat demande un ID de tapis</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.cpp" line="+41"/>
        <location line="+8"/>
        <source>--view needs 3d, top or eye</source>
        <translation>--view demande 3d, top ou eye</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--size needs WIDTHxHEIGHT, each 16 to 4096</source>
        <translation>--size demande LARGEURxHAUTEUR, chacune de 16 à 4096</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+6"/>
        <source>--activity needs an activity number (1 for the first, 0 for none)</source>
        <translation>--activity demande un numéro d’activité (1 pour la première, 0 pour aucune)</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolreport.cpp" line="-128"/>
        <source>--content needs a folder</source>
        <translation>--content demande un dossier</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolreport.cpp" line="-9"/>
        <location line="+17"/>
        <source>-o needs an output file</source>
        <translation>-o demande un fichier de sortie</translation>
    </message>
    <message>
        <location filename="../src/tool/tooljacket.cpp" line="+11"/>
        <location line="+3"/>
        <source>not a picture that can be read</source>
        <translation>ce n’est pas une image lisible</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Kivo jacket</source>
        <translation>Habillage papier Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the PDF page could not be started</source>
        <translation>la page PDF n’a pas pu être commencée</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 needs a number</source>
        <translation>%1 demande un nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--repeat must be a number from %1 to %2</source>
        <translation>--repeat doit être un nombre de %1 à %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--offset must be a number from %1 to %2</source>
        <translation>--offset doit être un nombre de %1 à %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>-o needs one output file</source>
        <translation>-o demande un seul fichier de sortie</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/tool/toolprint.cpp" line="-175"/>
        <location filename="../src/tool/toolrender.cpp" line="+3"/>
        <location filename="../src/tool/toolreport.cpp" line="-6"/>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>only one PICTURE is taken</source>
        <translation>une seule PICTURE est prise</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PICTURE and -o OUT.pdf are required</source>
        <translation>PICTURE et -o OUT.pdf sont obligatoires</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.cpp" line="+4"/>
        <source>only one file can be drawn</source>
        <translation>un seul fichier peut être dessiné</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="-15"/>
        <location line="+10"/>
        <source>--page needs mat, commands, commands-mat or view</source>
        <translation>--page demande mat, commands, commands-mat ou view</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--name needs a text</source>
        <translation>--name demande un texte</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/tool/toolrender.cpp" line="+4"/>
        <location filename="../src/tool/toolreport.cpp" line="+4"/>
        <source>no file given</source>
        <translation>aucun fichier indiqué</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+10"/>
        <source>--mat is required</source>
        <translation>--mat est obligatoire</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="+2"/>
        <source>--page is required</source>
        <translation>--page est obligatoire</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+2"/>
        <source>-o is required</source>
        <translation>-o est obligatoire</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="+5"/>
        <source>only --page mat can be written as a PNG picture</source>
        <translation>seul --page mat peut être écrit en image PNG</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a PNG picture holds the mat of one file only</source>
        <translation>une image PNG ne contient le tapis que d’un seul fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>-o needs a file ending in .pdf or .png</source>
        <translation>-o demande un fichier qui finit par .pdf ou .png</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+30"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+93"/>
        <source>not a mat-set or program file</source>
        <translation>ce n’est ni un fichier de tapis ni un fichier de programme</translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="+27"/>
        <source>the mat&apos;s picture %1 is missing</source>
        <translation>l’image du tapis %1 manque</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>printing needs a GUI application</source>
        <translation>l’impression demande une application graphique</translation>
    </message>
    <message>
        <location filename="../src/tool/matfileoptions.cpp" line="+9"/>
        <source>no mat with ID %1</source>
        <translation>aucun tapis avec l’ID %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>mat %1 has %n activities</source>
        <translation>
            <numerusform>le tapis %1 a %n activité</numerusform>
            <numerusform>le tapis %1 a %n activités</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/tool/toolprint.cpp" line="+76"/>
        <source>cannot draw: %1</source>
        <translation>impossible de dessiner : %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <location filename="../src/tool/toolreport.cpp" line="+92"/>
        <source>the PDF could not be begun</source>
        <translation>le PDF n’a pas pu être commencé</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>nothing was printed</source>
        <translation>rien n’a été imprimé</translation>
    </message>
    <message>
        <location filename="../src/tool/toolrender.cpp" line="+23"/>
        <source>drawing needs a GUI application</source>
        <translation>le dessin demande une application graphique</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>cannot draw:</source>
        <translation>impossible de dessiner :</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/tool/toolthumbnail.cpp" line="+22"/>
        <source>cannot be written</source>
        <translation>ne peut pas être écrit</translation>
    </message>
    <message>
        <location filename="../src/tool/toolthumbnail.cpp" line="-93"/>
        <source>the mat picture %1 was not found</source>
        <translation>l’image de tapis %1 est introuvable</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+9"/>
        <source>the mat picture %1 could not be read</source>
        <translation>l’image de tapis %1 n’a pas pu être lue</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>FILE, OUT.png and SIZE are required</source>
        <translation>FILE, OUT.png et SIZE sont obligatoires</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SIZE must be a number from 1 to %1</source>
        <translation>SIZE doit être un nombre de 1 à %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the file holds no mat</source>
        <translation>le fichier ne contient aucun tapis</translation>
    </message>
    <message>
        <location filename="../src/tool/toolcheck.h" line="+13"/>
        <source>check [--json] FILE...</source>
        <translation>check [--json] FILE...</translation>
    </message>
    <message>
        <location filename="../src/tool/toolinfo.h" line="+7"/>
        <source>info FILE        print a mat set, program file, gallery, shell or picture library as JSON</source>
        <translation>info FILE        affiche en JSON un jeu de tapis, un fichier de programme, une galerie, une coque ou une bibliothèque d’images</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>resave IN OUT    write a Kivo file again in the newest layout (an older single shell becomes a one-shell gallery)</source>
        <translation>resave IN OUT    réécrit un fichier Kivo dans le format le plus récent (une ancienne coque seule devient une galerie d’une coque)</translation>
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
        <translation>--names demande un fichier de noms</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--mats needs a mat-set file</source>
        <translation>--mats demande un fichier de jeu de tapis</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>-o needs a file ending in .html or .pdf</source>
        <translation>-o demande un fichier qui finit par .html ou .pdf</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>cannot be read: %1</source>
        <translation>ne peut pas être lu : %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Class report</source>
        <translation>Bilan de la classe</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>drawing the pictures needs a GUI application</source>
        <translation>dessiner les images demande une application graphique</translation>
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
        <translation>Impossible de créer un contexte OpenGL</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot make the OpenGL context current</source>
        <translation>Impossible d’activer le contexte OpenGL</translation>
    </message>
    <message>
        <location filename="../src/scene/matrender.cpp" line="+28"/>
        <source>no robot model in %1</source>
        <translation>aucun modèle de robot dans %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the mat picture %1 could not be read</source>
        <translation>l’image de tapis %1 n’a pas pu être lue</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>no OpenGL context</source>
        <translation>aucun contexte OpenGL</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>drawing failed</source>
        <translation>le dessin a échoué</translation>
    </message>
</context>
<context>
    <name>ObjectLibrary</name>
    <message>
        <location filename="../src/scene/objectlibrary.cpp" line="+114"/>
        <source>Walls and fences</source>
        <translation>Murs et barrières</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arches</source>
        <translation>Arches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Busy street</source>
        <translation>Rue animée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buildings</source>
        <translation>Bâtiments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Signs and lights</source>
        <translation>Panneaux et feux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trees</source>
        <translation>Arbres</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Police van</source>
        <translation>Fourgon de police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Police car</source>
        <translation>Voiture de police</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ambulance</source>
        <translation>Ambulance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire engine</source>
        <translation>Camion de pompiers</translation>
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
        <translation>Lampadaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parking sign</source>
        <translation>Panneau parking</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop sign</source>
        <translation>Panneau stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority road sign</source>
        <translation>Route prioritaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give way sign</source>
        <translation>Cédez le passage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side road sign</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No vehicles sign</source>
        <translation>Circulation interdite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No entry sign</source>
        <translation>Sens interdit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No stopping sign</source>
        <translation>Arrêt interdit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Children crossing sign</source>
        <translation>Attention enfants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bumpy road sign</source>
        <translation>Chaussée déformée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footpath sign</source>
        <translation>Chemin piéton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycle path sign</source>
        <translation>Piste cyclable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on red</source>
        <translation>Feu rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on amber</source>
        <translation>Feu orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic light on green</source>
        <translation>Feu vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pine tree</source>
        <translation>Sapin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Palm tree</source>
        <translation>Palmier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apple tree</source>
        <translation>Pommier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stone wall</source>
        <translation>Mur en pierre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brick wall</source>
        <translation>Mur en briques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fence</source>
        <translation>Barrière</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gate</source>
        <translation>Portail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Traffic cone</source>
        <translation>Plot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cones with a bar</source>
        <translation>Plots avec barre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped fence</source>
        <translation>Barrière rayée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red arch</source>
        <translation>Arche rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue arch</source>
        <translation>Arche bleue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green arch</source>
        <translation>Arche verte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow arch</source>
        <translation>Arche jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tunnel</source>
        <translation>Tunnel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Striped tunnel</source>
        <translation>Tunnel rayé</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Department store</source>
        <translation>Grand magasin</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Florist</source>
        <translation>Fleuriste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flats</source>
        <translation>Immeuble</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Post office</source>
        <translation>Poste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel agents</source>
        <translation>Agence de voyages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hairdresser</source>
        <translation>Coiffeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Garage</source>
        <translation>Garage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grocer</source>
        <translation>Épicerie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <source>School</source>
        <translation>École</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Park</source>
        <translation>Parc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tea shop</source>
        <translation>Salon de thé</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cafe</source>
        <translation>Café</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Church</source>
        <translation>Église</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hospital</source>
        <translation>Hôpital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shop</source>
        <translation>Magasin</translation>
    </message>
</context>
<context>
    <name>OpenGL</name>
    <message>
        <location filename="../src/widgets/glcheck.cpp" line="+78"/>
        <source>Kivo cannot show its 3D view on this computer: the graphics driver offers no OpenGL.
Install or update the graphics driver, then start Kivo again.</source>
        <translation>Kivo ne peut pas afficher sa vue 3D sur cet ordinateur : le pilote graphique ne propose pas OpenGL.
Installe ou mets à jour le pilote graphique, puis relance Kivo.</translation>
    </message>
</context>
<context>
    <name>PictureStream</name>
    <message>
        <location filename="../src/model/picturestream.cpp" line="+37"/>
        <source>The picture is too large to be stored</source>
        <translation>L’image est trop grande pour être enregistrée</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>A stored picture has a damaged header</source>
        <translation>Une image enregistrée a un en-tête abîmé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A stored picture of %1 x %2 pixels needs more bytes than the %3 that are stored</source>
        <translation>Une image enregistrée de %1 x %2 pixels demande plus d’octets que les %3 enregistrés</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A stored picture of %1 x %2 pixels is too large</source>
        <translation>Une image enregistrée de %1 x %2 pixels est trop grande</translation>
    </message>
</context>
<context>
    <name>PrintBitmap</name>
    <message>
        <location filename="../src/simapp/print/printbitmap.cpp" line="+26"/>
        <source>Printer busy... Please try again later.</source>
        <translation>L’imprimante est occupée... Réessaie plus tard.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+23"/>
        <location line="+21"/>
        <source>Printer corrupt or not installed.</source>
        <translation>L’imprimante est en panne ou n’est pas installée.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Printing Aborted!</source>
        <translation>Impression annulée !</translation>
    </message>
</context>
<context>
    <name>SimulatorApp</name>
    <message>
        <location filename="../src/simapp/simulatorapp.cpp" line="+40"/>
        <source>Kivo: write a short program for a small floor robot and watch it drive on a picture mat.</source>
        <translation>Kivo : écris un petit programme pour un petit robot de sol et regarde-le rouler sur un tapis illustré.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start, draw the first frame, report the time it took and quit.</source>
        <translation>Démarrer, dessiner la première image, indiquer le temps qu’il a fallu et quitter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A program file (.kv1) to open, or a shell gallery (.ksg) to choose a shell from.</source>
        <translation>Un fichier de programme (.kv1) à ouvrir, ou une galerie de coques (.ksg) pour y choisir une coque.</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <location filename="../src/widgets/aboutfrm.cpp" line="+38"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>www.lumo-learning.example</source>
        <translation>www.lumo-learning.example</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo support and downloads</source>
        <translation>Kivo : aide et téléchargements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lumo Learning, Unit 4, The Old School
email: kivo@lumo-learning.example</source>
        <translation>Lumo Learning, Unit 4, The Old School
E-mail : kivo@lumo-learning.example</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>version </source>
        <translation>version </translation>
    </message>
</context>
<context>
    <name>TActivityCheck</name>
    <message>
        <location filename="../src/sim/activitycheck.cpp" line="+256"/>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="+200"/>
        <source>Score: %d/%d</source>
        <translation>Score : %d/%d</translation>
    </message>
</context>
<context>
    <name>TActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/activityfrm.cpp" line="+155"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply changes</source>
        <translation>Appliquer les changements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Don&apos;t apply changes</source>
        <translation>Ne pas appliquer les changements</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Activity type</source>
        <translation>Type d’activité</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select type of activity</source>
        <translation>Choisis le type d’activité</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit squares in any order</source>
        <translation>Visiter les cases dans n’importe quel ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit squares in sequence</source>
        <translation>Visiter les cases dans l’ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arithmetic</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spelling activity</source>
        <translation>Activité d’orthographe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sum total</source>
        <translation>Somme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate clockwise</source>
        <translation>Tourner dans le sens des aiguilles d’une montre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Tourner dans le sens inverse des aiguilles d’une montre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set home square</source>
        <translation>Choisir la case de départ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Afficher les axes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add audio instructions</source>
        <translation>Ajouter une consigne orale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Ajouter un fichier son enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Enregistrer ta propre consigne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Écouter la consigne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Retirer le fichier son</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+417"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="-391"/>
        <source>The mat&apos;s picture &quot;%1&quot; cannot be opened: %2</source>
        <translation>L’image du tapis « %1 » ne peut pas être ouverte : %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Clic gauche sur l’image pour choisir ou retirer une case. Clic droit pour ajouter un repère. Ctrl + clic gauche pour choisir la case de départ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Instructions for the activity</source>
        <translation>Consigne de l’activité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter instructions for the activity</source>
        <translation>Écris la consigne de l’activité</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+3"/>
        <source>How the child will see it</source>
        <translation>Comme l’enfant le verra</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Target squares</source>
        <translation>Cases cibles</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+228"/>
        <location line="+8"/>
        <location line="+15"/>
        <source>Kivo mat editor</source>
        <translation>Éditeur de tapis Kivo</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Set the answer for the sum</source>
        <translation>Choisis le résultat du calcul</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound file (*.mp3 *.wma)</source>
        <translation>Fichier son (*.mp3 *.wma)</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+8"/>
        <source>The sound could not be copied to &quot;%1&quot;.</source>
        <translation>Le son n’a pas pu être copié vers « %1 ».</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The folder %1 could not be made</source>
        <translation>Le dossier %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The help pages are not installed.</source>
        <translation>Les pages d’aide ne sont pas installées.</translation>
    </message>
</context>
<context>
    <name>TActivityPanel</name>
    <message>
        <location filename="../src/simapp/panels/activitypanel.cpp" line="+28"/>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Next activity</source>
        <translation>Activité suivante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Previous activity</source>
        <translation>Activité précédente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reset to start</source>
        <translation>Revenir au début</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play audio instructions</source>
        <translation>Écouter la consigne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show instructions for the activity</source>
        <translation>Affiche la consigne de l’activité</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Activity page</source>
        <translation>Page de l’activité</translation>
    </message>
</context>
<context>
    <name>TBitmapPPFrm</name>
    <message>
        <location filename="../src/simapp/print/bitmapppfrm.cpp" line="+13"/>
        <source>Printer busy... Please try again later.</source>
        <translation>L’imprimante est occupée... Réessaie plus tard.</translation>
    </message>
</context>
<context>
    <name>TBoardViewController</name>
    <message>
        <location filename="../src/widgets/boardviewcontroller.cpp" line="+243"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
</context>
<context>
    <name>TClassReport</name>
    <message>
        <location filename="../src/raster/reportpage.cpp" line="+152"/>
        <source>%1, activity %2</source>
        <translation>%1, activité %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>not tried</source>
        <translation>pas essayé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>solved</source>
        <translation>réussi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>not solved</source>
        <translation>pas réussi</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 command</source>
        <translation>1 commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 commands</source>
        <translation>%1 commandes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, fewest %2</source>
        <translation>%1, le moins %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the robot runs into an object</source>
        <translation>le robot heurte un objet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>made on an earlier version of this mat, which differs</source>
        <translation>fait sur une version plus ancienne et différente de ce tapis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>checked against the file&apos;s own copy of the mat</source>
        <translation>vérifié avec la copie du tapis enregistrée dans le fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 solved (%3 tried)</source>
        <translation>%1 sur %2 réussies (%3 essayées)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Click a column&apos;s head to sort by it; click again to turn the order round.</source>
        <translation>Clique sur le titre d’une colonne pour trier ; clique encore pour inverser l’ordre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+129"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-124"/>
        <location line="+128"/>
        <source>no program of 40 commands or fewer</source>
        <translation>aucun programme de 40 commandes ou moins</translation>
    </message>
    <message>
        <location line="-127"/>
        <location line="+128"/>
        <source>fewest commands: %1</source>
        <translation>le moins de commandes : %1</translation>
    </message>
    <message>
        <location line="-114"/>
        <location line="+144"/>
        <source>This file cannot be read: %1</source>
        <translation>Ce fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <location line="-132"/>
        <source>the robot&apos;s path</source>
        <translation>le chemin du robot</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+156"/>
        <source>Solved</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>None of the files holds a program for an activity.</source>
        <translation>Aucun des fichiers ne contient de programme pour une activité.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Files that could not be read: %1. Their rows say why.</source>
        <translation>Fichiers qui n’ont pas pu être lus : %1. Leurs lignes disent pourquoi.</translation>
    </message>
    <message>
        <location filename="../src/simapp/classreporthtml.cpp" line="+54"/>
        <source>Class report</source>
        <translation>Bilan de la classe</translation>
    </message>
</context>
<context>
    <name>TClassReportFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/classreportfrm.cpp" line="+29"/>
        <location line="+1"/>
        <source>Class report</source>
        <translation>Bilan de la classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The class&apos;s programs, activity by activity</source>
        <translation>Les programmes de la classe, activité par activité</translation>
    </message>
</context>
<context>
    <name>TCommandListEditor</name>
    <message>
        <location filename="../src/sim/commandlisteditor.cpp" line="+108"/>
        <source>Delete command </source>
        <translation>Supprimer la commande </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete all commands in the list?</source>
        <translation>Supprimer toutes les commandes de la liste ?</translation>
    </message>
</context>
<context>
    <name>TCommandPPFrm</name>
    <message>
        <location filename="../src/simapp/print/commandppfrm.cpp" line="+21"/>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Printer busy. Try again later.</source>
        <translation>L’imprimante est occupée. Réessaie plus tard.</translation>
    </message>
</context>
<context>
    <name>TEditActivityFrm</name>
    <message>
        <location filename="../src/editor/dialogs/editactivityfrm.cpp" line="+32"/>
        <source>The mat has no activity %1.</source>
        <translation>Le tapis n’a pas d’activité %1.</translation>
    </message>
</context>
<context>
    <name>TEditCommands</name>
    <message>
        <location filename="../src/simapp/commands/editcommands.cpp" line="+18"/>
        <location line="+36"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-34"/>
        <location line="+35"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>TEditFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/editfrm.cpp" line="+15"/>
        <source>Change command</source>
        <translation>Changer la commande</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TEditHomeFrm</name>
    <message>
        <location filename="../src/mattools/edithomefrm.cpp" line="+114"/>
        <location line="+26"/>
        <source>Click on the picture to set the home square</source>
        <translation>Clique sur l’image pour choisir la case de départ</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Left click on the picture to select or de-select a square. Right click to add a marker. Control + Left click to set home square</source>
        <translation>Clic gauche sur l’image pour choisir ou retirer une case. Clic droit pour ajouter un repère. Ctrl + clic gauche pour choisir la case de départ</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Rotate right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Rotate clockwise</source>
        <translation>Tourner dans le sens des aiguilles d’une montre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Tourner dans le sens inverse des aiguilles d’une montre</translation>
    </message>
</context>
<context>
    <name>TExitFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/exitfrm.cpp" line="+39"/>
        <source>Exit program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>What would you like to do?</source>
        <translation>Que veux-tu faire ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+23"/>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save Kivo&apos;s activities?</source>
        <translation>Enregistrer les activités de Kivo ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this shell to the &quot;Shell Gallery&quot;</source>
        <translation>Ajouter cette coque à la « Galerie de coques »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add this drawing to &quot;My textures gallery&quot;?</source>
        <translation>Ajouter ce dessin à « Mes images » ?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save and close</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close without saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The shell could not be added to the gallery.</source>
        <translation>La coque n’a pas pu être ajoutée à la galerie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The drawing could not be added to your pictures.</source>
        <translation>Le dessin n’a pas pu être ajouté à tes images.</translation>
    </message>
</context>
<context>
    <name>TFileCommands</name>
    <message>
        <location filename="../src/simapp/commands/filecommands.cpp" line="+29"/>
        <source>Re-open</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open a file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the current file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check a class&apos;s files…</source>
        <translation>Vérifier les fichiers d’une classe…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See which activities each child&apos;s program file solves</source>
        <translation>Vois quelles activités le fichier de programme de chaque enfant réussit</translation>
    </message>
</context>
<context>
    <name>TGLInfoFrm</name>
    <message>
        <location filename="../src/widgets/glinfofrm.cpp" line="+71"/>
        <source>OpenGL information</source>
        <translation>Informations OpenGL</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OpenGL vendor :</source>
        <translation>Fabricant OpenGL :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Graphics card :</source>
        <translation>Carte graphique :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Acceleration :</source>
        <translation>Accélération :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version Info :</source>
        <translation>Version :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Generic Software Driver</source>
        <translation>Pilote logiciel générique</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Installable Client Driver</source>
        <translation>Pilote client installable</translation>
    </message>
</context>
<context>
    <name>TGalleryFrm</name>
    <message>
        <location filename="../src/shell/galleryfrm.cpp" line="+60"/>
        <source>Choose a shell for Kivo</source>
        <translation>Choisis une coque pour Kivo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Kivo Shells</source>
        <translation>Coques Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Kivo shells</source>
        <translation>Mes coques Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shell</source>
        <translation>Supprimer la coque choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply colours to Kivo</source>
        <translation>Mettre ces couleurs sur Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close  without making any changes</source>
        <translation>Fermer sans rien changer</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Delete this shell? This cannot be undone.</source>
        <translation>Supprimer cette coque ? Ce sera définitif.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No colour schemes available</source>
        <translation>Aucune couleur disponible</translation>
    </message>
</context>
<context>
    <name>TImportFrm</name>
    <message>
        <location filename="../src/editor/dialogs/importfrm.cpp" line="+12"/>
        <source>Import mats</source>
        <translation>Importer des tapis</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Import selected</source>
        <translation>Importer la sélection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Index page</source>
        <translation>Page du sommaire</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>3D Objects</source>
        <translation>Objets 3D</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete selected mat</source>
        <translation>Supprimer le tapis choisi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Show the index</source>
        <translation>Afficher le sommaire</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+109"/>
        <source>Extra mats</source>
        <translation>Autres tapis</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>You can only delete your own mats</source>
        <translation>Tu peux seulement supprimer tes propres tapis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [</source>
        <translation>Supprimer le tapis choisi [</translation>
    </message>
</context>
<context>
    <name>TInsertCmdFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/insertcmdfrm.cpp" line="+14"/>
        <source>Insert a new command</source>
        <translation>Insérer une nouvelle commande</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Move forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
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
        <translation>Veux-tu ajouter un nouveau tapis ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TKVActivitiesPanel</name>
    <message>
        <location filename="../src/editor/panels/activitiespanel.cpp" line="+9"/>
        <source>Activities</source>
        <translation>Activités</translation>
    </message>
</context>
<context>
    <name>TKVColorFrm</name>
    <message>
        <location filename="../src/shell/kvcolorfrm.cpp" line="+233"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Changer les couleurs de Kivo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Pick a colour for Kivo&apos;s body</source>
        <translation>Choisis une couleur pour le corps de Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colout for the black stripes</source>
        <translation>Choisis une couleur pour les rayures noires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick a colour for Kivo&apos;s head</source>
        <translation>Choisis une couleur pour la tête de Kivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Default colours</source>
        <translation>Couleurs de départ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More colours</source>
        <translation>Plus de couleurs</translation>
    </message>
</context>
<context>
    <name>TKVCommand</name>
    <message>
        <location filename="../src/model/kvcommand.cpp" line="+29"/>
        <source>Move forward</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move back</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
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
        <translation>Atelier des coques Kivo</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Add Kivo&apos;s colour scheme to the shell gallery</source>
        <translation>Mettre les couleurs de Kivo dans la galerie de coques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Remettre les couleurs de départ de Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply texture</source>
        <translation>Mettre l’image sur Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove texture</source>
        <translation>Enlever l’image de Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Kivos&apos;s colours</source>
        <translation>Choisir les couleurs de Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern generator</source>
        <translation>Dessiner un motif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warp the picture</source>
        <translation>Déformer l’image</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+283"/>
        <source>Add your own picture</source>
        <translation>Ajouter ta propre image</translation>
    </message>
    <message>
        <location line="-280"/>
        <source>Start a new blank picture</source>
        <translation>Commencer une nouvelle image vide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Undo last change</source>
        <translation>Annuler le dernier changement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tile the picture</source>
        <translation>Répéter l’image en mosaïque</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 x %1</source>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Kivo&apos;s buttons</source>
        <translation>Afficher les boutons de Kivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print a shell for Kivo</source>
        <translation>Imprimer une coque pour Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Draw lines</source>
        <translation>Dessiner des traits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fill with colour</source>
        <translation>Remplir de couleur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Line width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set line width</source>
        <translation>Choisir l’épaisseur du trait</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use symmetrical drawing</source>
        <translation>Dessiner en symétrie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symmetry</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set symmetry</source>
        <translation>Choisir la symétrie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply colours to Kivo</source>
        <translation>Mettre ces couleurs sur Kivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the designer without making any changes</source>
        <translation>Fermer l’atelier sans rien changer</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location line="+223"/>
        <source>The picture %1 cannot be read: %2</source>
        <translation>L’image %1 ne peut pas être lue : %2</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TKVDocument</name>
    <message>
        <location filename="../src/model/kvdocument.cpp" line="+23"/>
        <source>%1 was changed by another program since it was opened or saved here. Do you want to overwrite it, save your work under another name, or cancel?</source>
        <translation>%1 a été modifié par un autre programme depuis que tu l’as ouvert ou enregistré ici. Veux-tu l’écraser, enregistrer ton travail sous un autre nom ou annuler ?</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Kivo 1</source>
        <translation>Kivo 1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has changed.<byte value="xd"/>Do you want to save the changes?</source>
        <translation>%1 a été modifié.<byte value="xd"/>Veux-tu enregistrer les changements ?</translation>
    </message>
    <message>
        <location filename="../src/widgets/ondiskquestion.cpp" line="+12"/>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
</context>
<context>
    <name>TKVEditFrm</name>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+57"/>
        <location filename="../src/editor/editorquestions.cpp" line="+21"/>
        <source>Kivo mat editor</source>
        <translation>Éditeur de tapis Kivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not a valid Kivo mat file</source>
        <translation>Ce n’est pas un fichier de tapis Kivo valide</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The current file has changes. Do you want to save the changes?</source>
        <translation>Le fichier a été modifié. Veux-tu enregistrer les changements ?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close program</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Undo %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redo %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Place %1</source>
        <translation>Poser %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn %1</source>
        <translation>Tourner %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip %1</source>
        <translation>Retourner %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 could not be read when the editor started. Replace it with the mats shown here?</source>
        <translation>%1 n’a pas pu être lu au démarrage de l’éditeur. Le remplacer par les tapis affichés ici ?</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Import mat %1</source>
        <translation>Importer le tapis %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>The mat picture could not be saved: %1</source>
        <translation>L’image du tapis n’a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+17"/>
        <source>Add mat %1</source>
        <translation>Ajouter le tapis %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Delete mat %1</source>
        <translation>Supprimer le tapis %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Move mat %1</source>
        <translation>Déplacer le tapis %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Change the ID of mat %1</source>
        <translation>Changer l’ID du tapis %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Rename mat %1</source>
        <translation>Renommer le tapis %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Move home square</source>
        <translation>Déplacer la case de départ</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Edit activity %1</source>
        <translation>Modifier l’activité %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visit square %1 (%2)</source>
        <translation>Visiter la case %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit square %1</source>
        <translation>Visiter la case %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avoid square %1 (%2)</source>
        <translation>Éviter la case %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Avoid square %1</source>
        <translation>Éviter la case %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause on square %1 (%2)</source>
        <translation>Pause sur la case %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause on square %1</source>
        <translation>Pause sur la case %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Delete activity %1</source>
        <translation>Supprimer l’activité %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Move activity %1</source>
        <translation>Déplacer l’activité %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+4"/>
        <source>The sound file could not be copied: %1</source>
        <translation>Le fichier son n’a pas pu être copié : %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove sound</source>
        <translation>Retirer le son</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Give sound %1</source>
        <translation>Choisir le son %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Hide axes</source>
        <translation>Masquer les axes</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Store perspective view</source>
        <translation>Mémoriser la vue 3D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Store plan view</source>
        <translation>Mémoriser la vue de dessus</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The instructions name squares, but the square names are not shown: tick &quot;Show axes&quot; so the child can find them.</source>
        <translation>La consigne nomme des cases, mais les noms des cases ne sont pas affichés : coche « Afficher les axes » pour que l’enfant puisse les trouver.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The objects on this mat show only while no activity is chosen: the child will not see them during the activities.</source>
        <translation>Les objets de ce tapis ne s’affichent que si aucune activité n’est choisie : l’enfant ne les verra pas pendant les activités.</translation>
    </message>
    <message>
        <location line="-233"/>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity %1</source>
        <translation>Activité %1</translation>
    </message>
    <message>
        <location filename="../src/editor/editorquestions.cpp" line="+6"/>
        <source>Kivo mat files(*.kvm)</source>
        <translation>Fichiers de tapis Kivo (*.kvm)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound file(*.mp3, *.wma)</source>
        <translation>Fichier son (*.mp3, *.wma)</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add a pre-recorded sound file</source>
        <translation>Ajouter un fichier son enregistré</translation>
    </message>
    <message>
        <location filename="../src/editor/editorguard.cpp" line="+22"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+178"/>
        <source>3D Objects</source>
        <translation>Objets 3D</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+25"/>
        <source>New activity</source>
        <translation>Nouvelle activité</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="+40"/>
        <source>Help index</source>
        <translation>Index de l’aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help contents</source>
        <translation>Sommaire de l’aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>Infos OpenGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>What the child will not see</source>
        <translation>Ce que l’enfant ne verra pas</translation>
    </message>
    <message>
        <location filename="../src/editor/editordocument.cpp" line="+119"/>
        <source>Show grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hide grid</source>
        <translation>Masquer la grille</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Change grid colour</source>
        <translation>Changer la couleur de la grille</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Afficher les axes</translation>
    </message>
    <message>
        <location filename="../src/editor/kveditfrm.cpp" line="-83"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <location filename="../src/editor/commands/editorcommandparts.cpp" line="+52"/>
        <source>Click on the picture to set the start square</source>
        <translation>Clique sur l’image pour choisir la case de départ</translation>
    </message>
</context>
<context>
    <name>TKVEditorActivityCommands</name>
    <message>
        <location filename="../src/editor/commands/editoractivitycommands.cpp" line="+21"/>
        <source>Create a new activity</source>
        <translation>Créer une nouvelle activité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New activity</source>
        <translation>Nouvelle activité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit selected activity</source>
        <translation>Modifier l’activité choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected activity</source>
        <translation>Supprimer l’activité choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Départ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the selected activity</source>
        <translation>Choisir la case de départ de l’activité choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity up the list</source>
        <translation>Monter l’activité choisie dans la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected activity down the list</source>
        <translation>Descendre l’activité choisie dans la liste</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Delete %1 from %2?</source>
        <translation>Supprimer %1 de %2 ?</translation>
    </message>
</context>
<context>
    <name>TKVEditorBoard</name>
    <message>
        <location filename="../src/editor/editorboard.cpp" line="+27"/>
        <source>Mat view</source>
        <translation>Vue du tapis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Bouton gauche de la souris : tourner.  Bouton droit : déplacer.  Molette : zoomer.</translation>
    </message>
</context>
<context>
    <name>TKVEditorFileCommands</name>
    <message>
        <location filename="../src/editor/commands/editorfilecommands.cpp" line="+21"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Mat</source>
        <translation>Importer un tapis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>Kivo s’est fermé avant que ton travail soit enregistré. Veux-tu le récupérer ?</translation>
    </message>
</context>
<context>
    <name>TKVEditorMatCommands</name>
    <message>
        <location filename="../src/editor/commands/editormatcommands.cpp" line="+30"/>
        <source>Add new Lumo mat</source>
        <translation>Ajouter un nouveau tapis Lumo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a new mat</source>
        <translation>Ajouter un nouveau tapis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New mat</source>
        <translation>Nouveau tapis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete selected mat</source>
        <translation>Supprimer le tapis choisi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the current mat</source>
        <translation>Supprimer ce tapis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Home</source>
        <translation>Départ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the home square for the mat</source>
        <translation>Choisir la case de départ du tapis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Re-name the selected mat</source>
        <translation>Renommer le tapis choisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat up the list</source>
        <translation>Monter le tapis choisi dans la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected mat down the list</source>
        <translation>Descendre le tapis choisi dans la liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mat ID</source>
        <translation>ID du tapis</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Can&apos;t delete defaults mats</source>
        <translation>Les tapis fournis ne peuvent pas être supprimés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected mat [%1]</source>
        <translation>Supprimer le tapis choisi [%1]</translation>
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
        <translation>Ajouter un fichier son enregistré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record your own instructions</source>
        <translation>Enregistrer ta propre consigne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play audio instructions</source>
        <translation>Écouter la consigne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove audio file</source>
        <translation>Retirer le fichier son</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add audio instructions</source>
        <translation>Ajouter une consigne orale</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The folder %1 could not be made</source>
        <translation>Le dossier %1 n’a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>TKVEditorViewMenus</name>
    <message>
        <location filename="../src/editor/commands/editorviewmenus.cpp" line="+78"/>
        <source>Show grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show axes</source>
        <translation>Afficher les axes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Use current view for perspective view </source>
        <translation>Utiliser cette vue comme vue 3D </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use current view for plan view</source>
        <translation>Utiliser cette vue comme vue de dessus</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Delete selected object</source>
        <translation>Supprimer l’objet choisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Tourner l’objet choisi de 45 degrés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flip vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snap objects to the grid</source>
        <translation>Aligner les objets sur la grille</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Grid colour</source>
        <translation>Couleur de la grille</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+32"/>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set grid options</source>
        <translation>Régler la grille</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+86"/>
        <location line="+1"/>
        <source>View defaults</source>
        <translation>Vues par défaut</translation>
    </message>
</context>
<context>
    <name>TKVExitPrompts</name>
    <message>
        <location filename="../src/simapp/closequery.cpp" line="+96"/>
        <source>Do you want to save your work?</source>
        <translation>Veux-tu enregistrer ton travail ?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Exit program</source>
        <translation>Quitter le programme</translation>
    </message>
</context>
<context>
    <name>TKVHelpWindow</name>
    <message>
        <location filename="../src/widgets/kvhelpwindow.cpp" line="+40"/>
        <location line="+83"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+152"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Type a word to find</source>
        <translation>Tape un mot à chercher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>TKVInfoPanel</name>
    <message>
        <location filename="../src/editor/panels/infopanel.cpp" line="+12"/>
        <source>Activity information</source>
        <translation>Infos sur l’activité</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Instructions</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Target squares</source>
        <translation>Cases cibles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat with no activities</source>
        <translation>Tapis sans activité</translation>
    </message>
</context>
<context>
    <name>TKVJacketFrm</name>
    <message>
        <location filename="../src/shell/kvjacketfrm.cpp" line="+55"/>
        <source>Print a shell for Kivo</source>
        <translation>Imprimer une coque pour Kivo</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Move the pattern up or down</source>
        <translation>Monter ou descendre le motif</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pattern repeat</source>
        <translation>Répétition du motif</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Print..</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Kivo jacket</source>
        <translation>Habillage papier Kivo</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The jacket could not be printed on %1.</source>
        <translation>L’habillage n’a pas pu être imprimé sur %1.</translation>
    </message>
</context>
<context>
    <name>TKVLanguageMenu</name>
    <message>
        <location filename="../src/widgets/kvlanguagemenu.cpp" line="+13"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The system&apos;s language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>The new language is used from the next start of the program.</source>
        <translation>La nouvelle langue sera utilisée au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>TKVListenButton</name>
    <message>
        <location filename="../src/widgets/kvlistenbutton.cpp" line="+20"/>
        <location line="+2"/>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Hear the instructions as a child will hear them</source>
        <translation>Écoute la consigne comme l’enfant l’entendra</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Aucune voix de lecture n’a été trouvée, la consigne ne peut donc pas être lue à voix haute.</translation>
    </message>
</context>
<context>
    <name>TKVMatsPanel</name>
    <message>
        <location filename="../src/editor/panels/matspanel.cpp" line="+10"/>
        <source>Mats</source>
        <translation>Tapis</translation>
    </message>
</context>
<context>
    <name>TKVProgram</name>
    <message>
        <location filename="../src/model/programfile.cpp" line="+38"/>
        <source>Not a valid file</source>
        <translation>Ce n’est pas un fichier valide</translation>
    </message>
</context>
<context>
    <name>TKVReader</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+93"/>
        <source>The file ends too early</source>
        <translation>Le fichier se termine trop tôt</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>A stored size is negative</source>
        <translation>Une taille enregistrée est négative</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A stored size of %1 bytes is larger than the %2 bytes left in the file</source>
        <translation>Une taille enregistrée de %1 octets dépasse les %2 octets qui restent dans le fichier</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+12"/>
        <source>A stored text has a negative length</source>
        <translation>Un texte enregistré a une longueur négative</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file says it holds %1 %2, but only %3 bytes are left</source>
        <translation>Le fichier dit contenir %1 %2, mais il ne reste que %3 octets</translation>
    </message>
</context>
<context>
    <name>TKVRecovery</name>
    <message>
        <location filename="../src/model/kvrecovery.cpp" line="+139"/>
        <source>the recovery folder cannot be used</source>
        <translation>le dossier de récupération ne peut pas être utilisé</translation>
    </message>
</context>
<context>
    <name>TKVSkins</name>
    <message>
        <location filename="../src/widgets/kvskins.cpp" line="+62"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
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
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Best</source>
        <translation>La meilleure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fastest</source>
        <translation>La plus rapide</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The new view quality applies when Kivo starts again.</source>
        <translation>La nouvelle qualité d&apos;image sera utilisée au prochain démarrage de Kivo.</translation>
    </message>
</context>
<context>
    <name>TKVWriter</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="-131"/>
        <source>Could not write the file: %1</source>
        <translation>Le fichier n’a pas pu être écrit : %1</translation>
    </message>
</context>
<context>
    <name>TKivoBoard</name>
    <message>
        <location filename="../src/simapp/kivoboard.cpp" line="+48"/>
        <source>3D view</source>
        <translation>Vue 3D</translation>
    </message>
</context>
<context>
    <name>TKivoFrm</name>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+252"/>
        <source>The mat&apos;s picture &quot;%1&quot; could not be found.</source>
        <translation>L’image « %1 » du tapis est introuvable.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No sound output was found, so sounds cannot be played.</source>
        <translation>Aucune sortie son n’a été trouvée, les sons ne peuvent donc pas être joués.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No speech service was found, so instructions cannot be read aloud.</source>
        <translation>Aucune voix de lecture n’a été trouvée, la consigne ne peut donc pas être lue à voix haute.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>This program was made on an earlier version of the mat &quot;%1&quot;.</source>
        <translation>Ce programme a été fait sur une version plus ancienne du tapis « %1 ».</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shell designer</source>
        <translation>Atelier des coques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change Kivo&apos;s colours</source>
        <translation>Changer les couleurs de Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shell gallery</source>
        <translation>Galerie de coques</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a shell for Kivo</source>
        <translation>Choisis une coque pour Kivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reset Kivo&apos;s colours to default</source>
        <translation>Remettre les couleurs de départ de Kivo</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm_menus.cpp" line="-109"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print..</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Background colour</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d’outils</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Mat</source>
        <translation>&amp;Tapis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Activity</source>
        <translation>A&amp;ctivité</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivofrm.cpp" line="+10"/>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Rotate</source>
        <translation>Tourner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to rotate the 3d view</source>
        <translation>Tourne la vue 3D avec la souris</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Pan</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the mouse to pan the 3d view</source>
        <translation>Déplace la vue 3D avec la souris</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Use the mouse to rotate or pan the view</source>
        <translation>Tourne ou déplace la vue avec la souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.</source>
        <translation>Bouton gauche de la souris : tourner.  Bouton droit : déplacer.  Molette : zoomer.</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Kivo closed before your work was saved. Do you want it back?</source>
        <translation>Kivo s’est fermé avant que ton travail soit enregistré. Veux-tu le récupérer ?</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoguard.cpp" line="+21"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s’est produite.</translation>
    </message>
    <message>
        <location filename="../src/simapp/kivoquestions.cpp" line="+39"/>
        <source>Kivo files (*.kv1)</source>
        <translation>Fichiers Kivo (*.kv1)</translation>
    </message>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+34"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+114"/>
        <source>Well done!</source>
        <translation>Bravo !</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/widgets/kivoicons.cpp" line="+11"/>
        <source>Try again</source>
        <translation>Essaie encore</translation>
    </message>
</context>
<context>
    <name>TKivoHelp</name>
    <message>
        <location filename="../src/simapp/kivohelp.cpp" line="+26"/>
        <source>Help contents</source>
        <translation>Sommaire de l’aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help index</source>
        <translation>Index de l’aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo Shell Designer</source>
        <translation>Atelier des coques Kivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On-line video tutorials</source>
        <translation>Tutoriels vidéo en ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OpenGL info</source>
        <translation>Infos OpenGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TLargeButtons</name>
    <message>
        <location filename="../src/simapp/largebuttons.cpp" line="+86"/>
        <source>Large buttons (whiteboard)</source>
        <translation>Grands boutons (tableau blanc)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bigger buttons and text for a finger on a whiteboard</source>
        <translation>Des boutons et du texte plus grands pour ton doigt sur le tableau blanc</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close %1</source>
        <translation>Fermer %1</translation>
    </message>
</context>
<context>
    <name>TLargerText</name>
    <message>
        <location filename="../src/widgets/largertext.cpp" line="+100"/>
        <source>Larger text</source>
        <translation>Texte plus grand</translation>
    </message>
</context>
<context>
    <name>TLoadPicFrm</name>
    <message>
        <location filename="../src/shell/loadpicfrm.cpp" line="+231"/>
        <source>Choose the part of the picture to use</source>
        <translation>Choisis la partie de l’image à utiliser</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset to start</source>
        <translation>Revenir au début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TMatCommands</name>
    <message>
        <location filename="../src/simapp/commands/matcommands.cpp" line="+35"/>
        <location line="+18"/>
        <source>Add a new mat</source>
        <translation>Ajouter un nouveau tapis</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Set home square</source>
        <translation>Choisir la case de départ</translation>
    </message>
</context>
<context>
    <name>TMatPPFrm</name>
    <message>
        <location filename="../src/simapp/print/matppfrm.cpp" line="+14"/>
        <source>Printer busy. Try again later.</source>
        <translation>L’imprimante est occupée. Réessaie plus tard.</translation>
    </message>
</context>
<context>
    <name>TNameEdit</name>
    <message>
        <location filename="../src/editor/dialogs/nameedit.cpp" line="+12"/>
        <source>Re-name the selected mat</source>
        <translation>Renommer le tapis choisi</translation>
    </message>
</context>
<context>
    <name>TNameFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/namefrm.cpp" line="+11"/>
        <source>Enter your name</source>
        <translation>Écris ton nom</translation>
    </message>
</context>
<context>
    <name>TNewLumoMatFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newlumomatfrm.cpp" line="+14"/>
        <source>New Lumo mat</source>
        <translation>Nouveau tapis Lumo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mat name</source>
        <translation>Nom du tapis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mat picture file</source>
        <translation>Fichier image du tapis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X Squares</source>
        <translation>Cases en X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y Squares</source>
        <translation>Cases en Y</translation>
    </message>
</context>
<context>
    <name>TNewMatFrm</name>
    <message>
        <location filename="../src/mattools/newmatfrm.cpp" line="+101"/>
        <source>All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp)</source>
        <translation>Toutes les images (*.png *.jpg *.jpeg *.bmp);;Image PNG (*.png);;Image JPEG (*.jpg);;Image JPEG (*.jpeg);;Image bitmap (*.bmp)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Create a new mat</source>
        <translation>Créer un nouveau tapis</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1. Enter a name for the new mat</source>
        <translation>1. Donne un nom au nouveau tapis</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>This name will appear in the list of additional mats in the main program.</source>
        <translation>Ce nom apparaîtra dans la liste des autres tapis du programme principal.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2. Choose a picture for the new mat.</source>
        <translation>2. Choisis une image pour le nouveau tapis.</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+60"/>
        <source>Choose a picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>X squares</source>
        <translation>Cases en largeur</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Y squares</source>
        <translation>Cases en hauteur</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Click and drag to move the grid</source>
        <translation>Clique et glisse pour déplacer la grille</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Play audio instructions</source>
        <translation>Écouter la consigne</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>There is already a mat called </source>
        <translation>Il existe déjà un tapis appelé </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please choose another name</source>
        <translation>Choisis un autre nom</translation>
    </message>
</context>
<context>
    <name>TNewTaskFrm</name>
    <message>
        <location filename="../src/editor/dialogs/newtaskfrm.cpp" line="+30"/>
        <source>Create a new activity</source>
        <translation>Créer une nouvelle activité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate clockwise</source>
        <translation>Tourner dans le sens des aiguilles d’une montre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate anti-clockwise</source>
        <translation>Tourner dans le sens inverse des aiguilles d’une montre</translation>
    </message>
</context>
<context>
    <name>TNumberInputFrm</name>
    <message>
        <location filename="../src/editor/dialogs/numberinputfrm.cpp" line="+49"/>
        <source>Number:</source>
        <translation>Nombre :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>TObjectCommands</name>
    <message>
        <location filename="../src/simapp/commands/objectcommands.cpp" line="+16"/>
        <source>Delete selected object</source>
        <translation>Supprimer l’objet choisi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rotate selected object by 45 degrees</source>
        <translation>Tourner l’objet choisi de 45 degrés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flip vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snap objects to the grid</source>
        <translation>Aligner les objets sur la grille</translation>
    </message>
</context>
<context>
    <name>TObjectLibraryPanel</name>
    <message>
        <location filename="../src/widgets/objectlibrarypanel.cpp" line="+330"/>
        <source>3D Objects</source>
        <translation>Objets 3D</translation>
    </message>
</context>
<context>
    <name>TObjectWords</name>
    <message>
        <location filename="../src/scene/objectwords.cpp" line="+13"/>
        <source>No object selected</source>
        <translation>Aucun objet sélectionné</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 on square %2</source>
        <translation>%1 sur la case %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 on square %2, facing %3</source>
        <translation>%1 sur la case %2, tourné vers %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tab selects the next object. The arrow keys move it a square, R turns it and F flips it.</source>
        <translation>Tab choisit l’objet suivant. Les flèches le déplacent d’une case, R le tourne et F le renverse.</translation>
    </message>
</context>
<context>
    <name>TOptionsCommands</name>
    <message>
        <location filename="../src/simapp/commands/optionscommands.cpp" line="+20"/>
        <source>Set speed</source>
        <translation>Régler la vitesse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set pause time</source>
        <translation>Régler la durée de pause</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show index pictures</source>
        <translation>Afficher les images du sommaire</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Play &quot;Well Done&quot; sound</source>
        <translation>Jouer le son « Bravo »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &quot;Try again&quot;</source>
        <translation>Afficher « Essaie encore »</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>After a run that misses the activity, show and say &quot;Try again&quot;</source>
        <translation>Après un essai qui rate l’activité, afficher et dire « Essaie encore »</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keypad 5 and Enter run the program</source>
        <translation>Le 5 du pavé numérique et Entrée lancent le programme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keypad 5 and keypad Enter do all the commands in the list</source>
        <translation>Le 5 et Entrée du pavé numérique exécutent toutes les commandes de la liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Read instructions aloud</source>
        <translation>Lire la consigne à voix haute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An activity without a recording has its instructions read aloud</source>
        <translation>La consigne d’une activité sans enregistrement est lue à voix haute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Toolbars at top</source>
        <translation>Barres d’outils en haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbars at bottom</source>
        <translation>Barres d’outils en bas</translation>
    </message>
</context>
<context>
    <name>TPathView</name>
    <message>
        <location filename="../src/simapp/pathview.cpp" line="+13"/>
        <source>Show the robot&apos;s path</source>
        <translation>Afficher le chemin du robot</translation>
    </message>
</context>
<context>
    <name>TPrintAbortFrm</name>
    <message>
        <location filename="../src/simapp/print/printabortfrm.cpp" line="+12"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Printing Page %1:%2 - %3%</source>
        <translation>Impression de la page %1:%2 - %3%</translation>
    </message>
</context>
<context>
    <name>TPrintCommands</name>
    <message>
        <location filename="../src/simapp/print/printcommands.cpp" line="+65"/>
        <source>Mat</source>
        <translation>Tapis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Command list + activity</source>
        <translation>Liste de commandes + activité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command list + mat</source>
        <translation>Liste de commandes + tapis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo</source>
        <translation>Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printer setup</source>
        <translation>Configurer l’imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print command list and activity</source>
        <translation>Imprimer la liste de commandes et l’activité</translation>
    </message>
</context>
<context>
    <name>TPrintPreviewFrm</name>
    <message>
        <location filename="../src/simapp/print/printpreviewfrm.cpp" line="+39"/>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Close the print preview</source>
        <translation>Fermer l’aperçu avant impression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print..</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
</context>
<context>
    <name>TProgramPanel</name>
    <message>
        <location filename="../src/simapp/panels/programpanel.cpp" line="+93"/>
        <source>Do all the commands in the list</source>
        <translation>Exécuter toutes les commandes de la liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Return to start</source>
        <translation>Retour au départ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete all the commands in the list</source>
        <translation>Supprimer toutes les commandes de la liste</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete the selected command</source>
        <translation>Supprimer la commande choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Insert a command after the selected command</source>
        <translation>Insérer une commande après la commande choisie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Edit the selected command</source>
        <translation>Modifier la commande choisie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show steps</source>
        <translation>Afficher les étapes</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete command</source>
        <translation>Supprimer la commande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Insert command</source>
        <translation>Insérer une commande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change command</source>
        <translation>Changer la commande</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+36"/>
        <source>Navigation</source>
        <translation>Pilotage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The arrow keys add Kivo&apos;s steps; Return runs the program.</source>
        <translation>Les flèches ajoutent des pas à Kivo ; Entrée lance le programme.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Command list</source>
        <translation>Liste de commandes</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>%1 of %2: %3</source>
        <translation>%1 sur %2 : %3</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Add command</source>
        <translation>Ajouter une commande</translation>
    </message>
</context>
<context>
    <name>TProgramRunner</name>
    <message>
        <location filename="../src/sim/programrunner.cpp" line="+228"/>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Command %d of %d</source>
        <translation>Commande %d sur %d</translation>
    </message>
</context>
<context>
    <name>TProgramUndo</name>
    <message>
        <location filename="../src/sim/programundo.cpp" line="+136"/>
        <source>Place object</source>
        <translation>Poser l’objet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete object</source>
        <translation>Supprimer l’objet</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flip object</source>
        <translation>Retourner l’objet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn object</source>
        <translation>Tourner l’objet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move object</source>
        <translation>Déplacer l’objet</translation>
    </message>
</context>
<context>
    <name>TRobotNarrator</name>
    <message>
        <location filename="../src/simapp/robotnarrator.cpp" line="+14"/>
        <source>Kivo bumped into something</source>
        <translation>Kivo s’est cogné contre quelque chose</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kivo bumped into something: %1</source>
        <translation>Kivo s’est cogné contre quelque chose : %1</translation>
    </message>
</context>
<context>
    <name>TRobotWords</name>
    <message>
        <location filename="../src/sim/robotwords.cpp" line="+36"/>
        <source>Kivo is off the mat %1</source>
        <translation>Kivo est sorti du tapis %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kivo is on square %1 on %2, turning</source>
        <translation>Kivo est sur la case %1 du tapis %2 et tourne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kivo is on square %1 on %2, facing %3</source>
        <translation>Kivo est sur la case %1 du tapis %2 et regarde vers %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ahead is the edge of the mat.</source>
        <translation>Devant Kivo, il y a le bord du tapis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ahead is square %1.</source>
        <translation>Devant Kivo, il y a la case %1.</translation>
    </message>
</context>
<context>
    <name>TShellPalette</name>
    <message>
        <location filename="../src/shell/shellpalette.cpp" line="+15"/>
        <source>Click to set the colour</source>
        <translation>Clique pour choisir la couleur</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>RGB(%1, %2, %3)</source>
        <translation>RVB(%1, %2, %3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hex: %1</source>
        <translation>Hex : %1</translation>
    </message>
</context>
<context>
    <name>TShellPreview</name>
    <message>
        <location filename="../src/shell/shellpreview.cpp" line="+14"/>
        <source>Use the left mouse button to rotate and the right mouse button to pan</source>
        <translation>Bouton gauche de la souris pour tourner, bouton droit pour déplacer</translation>
    </message>
</context>
<context>
    <name>TSoundFrm</name>
    <message>
        <location filename="../src/editor/dialogs/soundfrm.cpp" line="+51"/>
        <source>Record instructions</source>
        <translation>Enregistrer la consigne</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+159"/>
        <source>Set output filename</source>
        <translation>Choisir le nom du fichier</translation>
    </message>
    <message>
        <location line="-158"/>
        <location line="+172"/>
        <source>Output filename: </source>
        <translation>Nom du fichier : </translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+60"/>
        <source>Record</source>
        <translation>Enregistrer</translation>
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
        <translation>Stop</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Microphone volume</source>
        <translation>Volume du micro</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mixer</source>
        <translation>Mixage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording levels</source>
        <translation>Niveaux d’enregistrement</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Recording status</source>
        <translation>État de l’enregistrement</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+23"/>
        <source>Play back</source>
        <translation>Réécouter</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="+59"/>
        <location line="+110"/>
        <source>No microphone found</source>
        <translation>Aucun micro trouvé</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>sound files(*.wma)</source>
        <translation>fichiers son (*.wma)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Waiting for the microphone...</source>
        <translation>En attente du micro...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Recording %1</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Paused %1</source>
        <translation>En pause %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The recording could not be saved: %1</source>
        <translation>L’enregistrement n’a pas pu être sauvegardé : %1</translation>
    </message>
    <message>
        <location filename="../src/editor/sound/soundrecorder.cpp" line="-115"/>
        <source>The recording stopped: the microphone could not be read</source>
        <translation>L’enregistrement s’est arrêté : le micro n’a pas pu être lu</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Set speed</source>
        <translation>Régler la vitesse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed </source>
        <translation>Vitesse </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Set pause time</source>
        <translation>Régler la durée de pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause time</source>
        <translation>Durée de pause</translation>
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
        <translation>Régler la case cible</translation>
    </message>
    <message>
        <location line="+15"/>
        <source> Square properties</source>
        <translation> Case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visit the square</source>
        <translation>Visiter la case</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avoid the square</source>
        <translation>Éviter la case</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause on the square</source>
        <translation>Pause sur la case</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Marker style</source>
        <translation> Repère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No marker</source>
        <translation>Pas de repère</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tick</source>
        <translation>Coche</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Numerical value</source>
        <translation>Valeur numérique</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set numerical value for the selected square</source>
        <translation>Choisir la valeur numérique de la case choisie</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Set a numerical value for the square</source>
        <translation>Choisir une valeur numérique pour la case</translation>
    </message>
</context>
<context>
    <name>TSquareWords</name>
    <message>
        <location filename="../src/model/squarewords.cpp" line="+26"/>
        <source>right</source>
        <translation>la droite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up</source>
        <translation>le haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>left</source>
        <translation>la gauche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>down</source>
        <translation>le bas</translation>
    </message>
</context>
<context>
    <name>TTexturePanel</name>
    <message>
        <location filename="../src/shell/texturepanel.cpp" line="+129"/>
        <source>Add the selected picture to the drawing area</source>
        <translation>Mettre l’image choisie sur la zone de dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add selected picture to Kivo</source>
        <translation>Mettre l’image choisie sur Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the current picture to the gallery</source>
        <translation>Ajouter cette image à la galerie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected thumbnail</source>
        <translation>Supprimer la miniature choisie</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Double click to add the picture to the drawing area</source>
        <translation>Double-clique pour mettre l’image sur la zone de dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Textures</source>
        <translation>Images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My Textures</source>
        <translation>Mes images</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add to drawing area</source>
        <translation>Mettre sur la zone de dessin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add to Kivo</source>
        <translation>Mettre sur Kivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected thumbnail</source>
        <translation>Supprimer la miniature choisie</translation>
    </message>
    <message>
        <location line="+207"/>
        <source>There is no picture to add.</source>
        <translation>Il n’y a pas d’image à ajouter.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The picture could not be saved as &quot;%1&quot;.</source>
        <translation>L’image n’a pas pu être enregistrée sous « %1 ».</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Delete this thumbnail?<byte value="xd"/>
This cannot be undone.</source>
        <translation>Supprimer cette miniature ?<byte value="xd"/>
Ce sera définitif.</translation>
    </message>
</context>
<context>
    <name>TUserTextureLib</name>
    <message>
        <location filename="../src/model/usertexturelib.cpp" line="+17"/>
        <source>Not a valid texure library file</source>
        <translation>Ce n’est pas un fichier de bibliothèque d’images valide</translation>
    </message>
</context>
<context>
    <name>TViewCommands</name>
    <message>
        <location filename="../src/simapp/commands/viewcommands.cpp" line="+33"/>
        <source>Show a 3D view</source>
        <translation>Afficher une vue 3D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show a top view</source>
        <translation>Afficher une vue de dessus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Kivo&apos;s eye view</source>
        <translation>Voir avec les yeux de Kivo</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Zoom out</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom in</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other..</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Show grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show axes</source>
        <translation>Afficher les axes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy 3D display</source>
        <translation>Copier l’image 3D</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Reset the view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the whole mat again</source>
        <translation>Revoir tout le tapis</translation>
    </message>
</context>
<context>
    <name>TWarningFrm</name>
    <message>
        <location filename="../src/simapp/dialogs/warningfrm.cpp" line="+31"/>
        <source>The real Kivo can only hold 40 commands.</source>
        <translation>Le vrai Kivo ne peut retenir que 40 commandes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to continue?</source>
        <translation>Veux-tu continuer ?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Don&apos;t ask again</source>
        <translation>Ne plus demander</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>TWarpFrm</name>
    <message>
        <location filename="../src/shell/warpfrm.cpp" line="+127"/>
        <source>Warp the picture</source>
        <translation>Déformer l’image</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Warp</source>
        <translation>Déformer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zoom</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl right</source>
        <translation>Tourbillon à droite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Twirl left</source>
        <translation>Tourbillon à gauche</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Set brush size</source>
        <translation>Choisir la taille du pinceau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Quoi de neuf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>What&apos;s new in Kivo</source>
        <translation>Quoi de neuf dans Kivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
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
        <translation>l’encodage a échoué</translation>
    </message>
    <message>
        <location line="-147"/>
        <location line="+157"/>
        <source>writing failed</source>
        <translation>l’écriture a échoué</translation>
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
        <translation>plus de mémoire libre</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>unsupported sound format</source>
        <translation>format de son non pris en charge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>this system has no WMA encoder</source>
        <translation>ce système n’a pas d’encodeur WMA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>this system cannot write ASF files</source>
        <translation>ce système ne peut pas écrire de fichiers ASF</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the WMA encoder could not be opened</source>
        <translation>l’encodeur WMA n’a pas pu être ouvert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the WMA encoder could not be set up</source>
        <translation>l’encodeur WMA n’a pas pu être configuré</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the file&apos;s header could not be written</source>
        <translation>l’en-tête du fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the file&apos;s index could not be written</source>
        <translation>l’index du fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <location filename="../src/editor/sound/wmawriter.cpp" line="+50"/>
        <source>The sound encoder that records sounds is missing (%1). Install Kivo again to record sounds.</source>
        <translation>L’outil qui enregistre les sons est absent (%1). Réinstalle Kivo pour pouvoir enregistrer des sons.</translation>
    </message>
</context>
<context>
    <name>TbzPatternFrm</name>
    <message>
        <location filename="../src/shell/bzpatternfrm.cpp" line="+230"/>
        <source>Pattern generator</source>
        <translation>Dessiner un motif</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Drag the small blue boxes to create the pattern</source>
        <translation>Tire les petits carrés bleus pour former le motif</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Move up in the list</source>
        <translation>Monter dans la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down in the list</source>
        <translation>Descendre dans la liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected shape</source>
        <translation>Supprimer la forme choisie</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click to edit or delete a shape</source>
        <translation>Clique pour modifier ou supprimer une forme</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Click a colour for the line. Right-click a colour to fill the shape.</source>
        <translation>Clique sur une couleur pour le trait. Clic droit sur une couleur pour remplir la forme.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a new shape</source>
        <translation>Ajouter une nouvelle forme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change the background colour</source>
        <translation>Changer la couleur du fond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete all shapes</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Line width</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Set the line width</source>
        <translation>Choisir l’épaisseur du trait</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Symmetry</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Set the symmetry</source>
        <translation>Choisir la symétrie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern only</source>
        <translation>Motif seul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pattern + background</source>
        <translation>Motif + fond</translation>
    </message>
</context>
<context>
    <name>UserMats</name>
    <message>
        <location filename="../src/simapp/usermats.cpp" line="+62"/>
        <source>The new mat has no picture.</source>
        <translation>Le nouveau tapis n’a pas d’image.</translation>
    </message>
</context>
<context>
    <name>kvfile</name>
    <message>
        <location filename="../src/model/kvstream.cpp" line="+1"/>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
    </message>
</context>
</TS>
